#include "platform/Vektorbild.h"

#include "platform/Metadatei.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>

namespace {

// ---- what the document may reference ----------------------------------------------------------

QString lokalerName(const QString& name)
{
    return name.section(u':', -1);
}

bool erlaubterVerweis(const QString& ziel)
{
    const QString z = ziel.trimmed();
    return z.startsWith(u'#') || z.startsWith(QLatin1String("data:image/"), Qt::CaseInsensitive);
}

// Every url(...) in the value points into the document.
bool nurInnereUrls(const QString& wert)
{
    static const QRegularExpression url(QStringLiteral("url\\s*\\(\\s*['\"]?([^'\")]*)"), QRegularExpression::CaseInsensitiveOption);
    auto it = url.globalMatch(wert);
    while (it.hasNext())
        if (!it.next().captured(1).trimmed().startsWith(u'#'))
            return false;
    return true;
}

QList<QDomElement> kinder(const QDomElement& e)
{
    QList<QDomElement> liste;
    for (QDomElement k = e.firstChildElement(); !k.isNull(); k = k.nextSiblingElement())
        liste.append(k);
    return liste;
}

// A rectangle with a negative extent (libwmf writes them for a flipped window) is made positive.
void rechteckNormalisieren(QDomElement& e)
{
    for (const auto& [pos, groesse] : {std::pair{"x", "width"}, std::pair{"y", "height"}}) {
        bool okP = false, okG = false;
        const double p = e.attribute(QLatin1String(pos)).toDouble(&okP);
        const double g = e.attribute(QLatin1String(groesse)).toDouble(&okG);
        if (okP && okG && g < 0) {
            e.setAttribute(QLatin1String(pos), p + g);
            e.setAttribute(QLatin1String(groesse), -g);
        }
    }
}

// Strips what would fetch or run anything; false when the element itself goes. A value that
// points outside the document becomes "none".
bool saeubern(QDomElement& e)
{
    static const QSet<QString> weg{QStringLiteral("script"), QStringLiteral("style"), QStringLiteral("foreignObject")};
    const QString name = lokalerName(e.tagName());
    if (weg.contains(name))
        return false;
    const QDomNamedNodeMap attribute = e.attributes();
    QStringList verweise, urls;
    for (int i = 0; i < attribute.count(); ++i) {
        const QDomAttr a = attribute.item(i).toAttr();
        if (lokalerName(a.name()) == QLatin1String("href") && !erlaubterVerweis(a.value()))
            verweise.append(a.name());
        else if (!nurInnereUrls(a.value()))
            urls.append(a.name());
    }
    if (!verweise.isEmpty() && (name == QLatin1String("image") || name == QLatin1String("use")))
        return false;
    for (const QString& a : verweise)
        e.removeAttribute(a);
    for (const QString& a : urls)
        e.setAttribute(a, QStringLiteral("none"));
    if (name == QLatin1String("rect"))
        rechteckNormalisieren(e);
    for (QDomElement k : kinder(e))
        if (!saeubern(k))
            e.removeChild(k);
    return true;
}

// ---- the parts of the document ----------------------------------------------------------------

const QSet<QString>& nichtGezeichnet()
{
    static const QSet<QString> namen{QStringLiteral("defs"), QStringLiteral("clipPath"), QStringLiteral("pattern"),
                                     QStringLiteral("linearGradient"), QStringLiteral("radialGradient"),
                                     QStringLiteral("mask"), QStringLiteral("symbol"), QStringLiteral("marker"),
                                     QStringLiteral("title"), QStringLiteral("desc"), QStringLiteral("metadata"),
                                     QStringLiteral("filter")};
    return namen;
}

bool istGruppe(const QString& name)
{
    return name == QLatin1String("svg") || name == QLatin1String("g") || name == QLatin1String("a")
        || name == QLatin1String("switch");
}

QString clipId(const QDomElement& e)
{
    static const QRegularExpression url(QStringLiteral("url\\s*\\(\\s*['\"]?#([^'\")]*)"));
    return url.match(e.attribute(QStringLiteral("clip-path"))).captured(1).trimmed();
}

// A drawn element, the elements above it that carry a clip path (outermost first) and a key that
// is equal for elements drawn under the same clips.
struct Blatt {
    QDomElement e;
    QList<QDomElement> traeger;
    QString schluessel;
};

void sammeln(const QDomElement& e, const QString& pfad, QList<QDomElement> traeger, QString schluessel, QList<Blatt>& blaetter)
{
    const QString name = lokalerName(e.tagName());
    if (nichtGezeichnet().contains(name))
        return;
    const QString id = clipId(e);
    const bool gruppe = istGruppe(name);
    if (!id.isEmpty()) {
        traeger.append(e);
        // The clip lies in the carrier's own space: its transform and, for a drawn element, its parent.
        schluessel += id + u'|' + e.attribute(QStringLiteral("transform")) + u'|' + (gruppe ? pfad : pfad.section(u'/', 0, -2)) + u';';
    }
    if (!gruppe) {
        blaetter.append({e, traeger, schluessel});
        return;
    }
    int i = 0;
    for (const QDomElement& k : kinder(e))
        sammeln(k, pfad + u'/' + QString::number(i++), traeger, schluessel, blaetter);
}

QHash<QString, QDomElement> nachId(const QDomElement& wurzel)
{
    QHash<QString, QDomElement> ids;
    QList<QDomElement> offen{wurzel};
    while (!offen.isEmpty()) {
        const QDomElement e = offen.takeLast();
        if (e.hasAttribute(QStringLiteral("id")))
            ids.insert(e.attribute(QStringLiteral("id")), e);
        offen.append(kinder(e));
    }
    return ids;
}

// The ids an element and everything in it reference (url(#id), href="#id").
QSet<QString> verweise(const QDomElement& e)
{
    static const QRegularExpression url(QStringLiteral("url\\s*\\(\\s*['\"]?#([^'\")]*)"));
    QSet<QString> ids;
    QList<QDomElement> offen{e};
    while (!offen.isEmpty()) {
        const QDomElement x = offen.takeLast();
        const QDomNamedNodeMap a = x.attributes();
        for (int i = 0; i < a.count(); ++i) {
            const QDomAttr at = a.item(i).toAttr();
            if (lokalerName(at.name()) == QLatin1String("href") && at.value().startsWith(u'#'))
                ids.insert(at.value().mid(1));
            auto it = url.globalMatch(at.value());
            while (it.hasNext())
                ids.insert(it.next().captured(1).trimmed());
        }
        offen.append(kinder(x));
    }
    return ids;
}

// Builds the documents of the parts: the root's attributes, the element's ancestors (without their
// other children) and the definitions the copied elements reference.
class Teildokument {
public:
    Teildokument(const QDomElement& wurzel, const QHash<QString, QDomElement>& ids) : m_ids(ids), m_wurzel(wurzel)
    {
        m_neu = m_doc.importNode(wurzel, false).toElement();
        m_doc.appendChild(m_neu);
        m_defs = m_doc.createElement(QStringLiteral("defs"));
        m_neu.appendChild(m_defs);
    }

    // The copy of e's parent chain in the new document.
    QDomElement elternVon(const QDomElement& e)
    {
        QList<QDomElement> kette;
        for (QDomNode n = e.parentNode(); !n.isNull() && n != m_wurzel; n = n.parentNode())
            kette.prepend(n.toElement());
        // Only the chain of the element added last is shared, so the drawing order stays.
        QDomElement ort = m_neu;
        for (int k = 0; k < kette.size(); ++k) {
            if (k >= m_kette.size() || m_kette[k].first != kette[k]) {
                m_kette.resize(k);
                QDomElement kopie = m_doc.importNode(kette[k], false).toElement();
                ort.appendChild(kopie);
                m_kette.append({kette[k], kopie});
            }
            ort = m_kette[k].second;
        }
        return ort;
    }

    void anhaengen(const QDomElement& ort, const QDomNode& kopie)
    {
        QDomElement o = ort;
        o.appendChild(kopie);
    }

    void hinzufuegen(const QDomElement& e)
    {
        anhaengen(elternVon(e), m_doc.importNode(e, true));
        definitionen(verweise(e));
    }

    void definitionen(QSet<QString> offen)
    {
        while (!offen.isEmpty()) {
            const QString id = *offen.begin();
            offen.erase(offen.begin());
            if (m_kopiert.contains(id) || !m_ids.contains(id))
                continue;
            m_kopiert.insert(id);
            const QDomElement def = m_ids.value(id);
            m_defs.appendChild(m_doc.importNode(def, true));
            offen.unite(verweise(def));
        }
    }

    QDomDocument& doc() { return m_doc; }
    QDomElement neueWurzel() const { return m_neu; }

private:
    const QHash<QString, QDomElement>& m_ids;
    QDomElement m_wurzel;
    QDomDocument m_doc;
    QDomElement m_neu;
    QDomElement m_defs;
    QList<std::pair<QDomElement, QDomElement>> m_kette;
    QSet<QString> m_kopiert;
};

std::shared_ptr<QSvgRenderer> renderer(const QByteArray& svg)
{
    auto r = std::make_shared<QSvgRenderer>(svg);
    return r->isValid() ? r : nullptr;
}

// The clip path of one carrier as a document of black shapes in the carrier's space.
std::shared_ptr<QSvgRenderer> clipDokument(const QDomElement& wurzel, const QHash<QString, QDomElement>& ids,
                                           const QDomElement& traeger)
{
    const QDomElement clip = ids.value(clipId(traeger));
    if (clip.isNull() || lokalerName(clip.tagName()) != QLatin1String("clipPath"))
        return nullptr;
    Teildokument t(wurzel, ids);
    QDomElement raum = t.doc().createElement(QStringLiteral("g"));
    raum.setAttribute(QStringLiteral("transform"), traeger.attribute(QStringLiteral("transform")));
    t.anhaengen(t.elternVon(traeger), raum);
    QDomElement innen = t.doc().createElement(QStringLiteral("g"));
    innen.setAttribute(QStringLiteral("transform"), clip.attribute(QStringLiteral("transform")));
    raum.appendChild(innen);
    for (const QDomElement& form : kinder(clip)) {
        QDomElement k = t.doc().importNode(form, true).toElement();
        const QString regel = k.attribute(QStringLiteral("clip-rule"), clip.attribute(QStringLiteral("clip-rule"), QStringLiteral("nonzero")));
        k.removeAttribute(QStringLiteral("clip-path"));
        k.removeAttribute(QStringLiteral("style"));
        k.setAttribute(QStringLiteral("fill"), QStringLiteral("#000000"));
        k.setAttribute(QStringLiteral("fill-rule"), regel);
        k.setAttribute(QStringLiteral("stroke"), QStringLiteral("none"));
        innen.appendChild(k);
    }
    return renderer(t.doc().toByteArray());
}

// Limits for the parts a hostile document could ask for.
constexpr int hoechstensTeile = 4096;
constexpr qint64 hoechstensBytes = 4 * Vektorbild::GroesseGrenze;

QList<Vektorbild::Teil> teile(const QDomElement& wurzel, const QList<Blatt>& blaetter)
{
    const QHash<QString, QDomElement> ids = nachId(wurzel);
    QList<Vektorbild::Teil> liste;
    qint64 bytes = 0;
    for (int i = 0; i < blaetter.size();) {
        int j = i;
        Teildokument t(wurzel, ids);
        for (; j < blaetter.size() && blaetter[j].schluessel == blaetter[i].schluessel; ++j)
            t.hinzufuegen(blaetter[j].e);
        const QByteArray svg = t.doc().toByteArray();
        bytes += svg.size();
        if (liste.size() >= hoechstensTeile || bytes > hoechstensBytes)
            return {};
        Vektorbild::Teil teil{renderer(svg), {}};
        if (!teil.inhalt)
            return {};
        for (const QDomElement& traeger : blaetter[i].traeger)
            if (auto c = clipDokument(wurzel, ids, traeger))
                teil.clips.append(c);
        liste.append(teil);
        i = j;
    }
    return liste;
}

QList<Vektorbild::Teil> svgTeile(const QByteArray& svg, const QRectF& box)
{
    QDomDocument gelesen;
    if (!gelesen.setContent(svg))
        return {};
    QDomElement wurzel = gelesen.documentElement();
    if (lokalerName(wurzel.tagName()) != QLatin1String("svg") || !saeubern(wurzel))
        return {};
    wurzel.setAttribute(QStringLiteral("viewBox"), QStringLiteral("%1 %2 %3 %4")
                                                       .arg(box.x(), 0, 'g', 17).arg(box.y(), 0, 'g', 17)
                                                       .arg(box.width(), 0, 'g', 17).arg(box.height(), 0, 'g', 17));
    wurzel.setAttribute(QStringLiteral("width"), box.width());
    wurzel.setAttribute(QStringLiteral("height"), box.height());
    QList<Blatt> blaetter;
    sammeln(wurzel, QString(), {}, QString(), blaetter);
    if (blaetter.isEmpty())
        return {};
    bool geclippt = false;
    for (const Blatt& b : blaetter)
        geclippt = geclippt || !b.schluessel.isEmpty();
    if (!geclippt) {
        QDomDocument sauber;
        sauber.appendChild(sauber.importNode(wurzel, true));
        Vektorbild::Teil teil{renderer(sauber.toByteArray()), {}};
        return teil.inhalt ? QList<Vektorbild::Teil>{teil} : QList<Vektorbild::Teil>{};
    }
    return teile(wurzel, blaetter);
}

// ---- outlines of clip paths -------------------------------------------------------------------

// A paint device that keeps the outline of everything filled on it.
class Umrissmaler : public QPaintEngine {
public:
    Umrissmaler() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & QPaintEngine::DirtyTransform)
            m_matrix = s.transform();
    }
    void drawPath(const QPainterPath& weg) override { m_umriss = m_umriss.united(m_matrix.map(weg)); }
    void drawPolygon(const QPointF* punkte, int anzahl, PolygonDrawMode modus) override
    {
        QPainterPath weg;
        weg.addPolygon(QPolygonF(QList<QPointF>(punkte, punkte + anzahl)));
        weg.closeSubpath();
        weg.setFillRule(modus == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        drawPath(weg);
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return QPaintEngine::User; }
    QPainterPath m_umriss;

private:
    QTransform m_matrix;
};

class Umrissflaeche : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &m_maler; }
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: case PdmHeight: return 1 << 20;
        case PdmWidthMM: case PdmHeightMM: return (1 << 20) * 254 / 720;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 72;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
    QPainterPath umriss() const { return m_maler.m_umriss; }

private:
    mutable Umrissmaler m_maler;
};

QPainterPath umriss(QSvgRenderer& clip, const QRectF& ziel)
{
    Umrissflaeche flaeche;
    {
        QPainter p(&flaeche);
        clip.render(&p, ziel);
    }
    return flaeche.umriss();
}
}  // namespace

bool Vektorbild::istMetadatei(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray anfang = f.read(128);
    return Metadatei::art(reinterpret_cast<const unsigned char*>(anfang.constData()), std::size_t(anfang.size()))
        != Metadatei::Art::Keine;
}

Vektorbild Vektorbild::laden(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly) || f.size() > GroesseGrenze)
        return Vektorbild();
    return ausBytes(f.read(GroesseGrenze + 1));
}

Vektorbild Vektorbild::ausBytes(const QByteArray& daten)
{
    if (daten.size() > GroesseGrenze)
        return Vektorbild();
    const Metadatei::Svg svg = Metadatei::zuSvg(reinterpret_cast<const unsigned char*>(daten.constData()), std::size_t(daten.size()));
    if (svg.text.empty())
        return Vektorbild();
    return ausSvg(QByteArray::fromStdString(svg.text), QRectF(svg.boxX, svg.boxY, svg.boxB, svg.boxH),
                  QSizeF(svg.breiteMm, svg.hoeheMm));
}

Vektorbild Vektorbild::ausSvg(const QByteArray& svg, const QRectF& box, const QSizeF& mm)
{
    Vektorbild v;
    v.m_teile = svgTeile(svg, box);
    if (!v.isNull())
        v.m_mm = mm;
    return v;
}

void Vektorbild::male(QPainter& p, const QRectF& ziel) const
{
    if (ziel.width() >= 0 && ziel.height() >= 0) {
        maleUngespiegelt(p, ziel);
        return;
    }
    const QRectF r = ziel.normalized();
    p.save();
    p.translate(r.center());
    p.scale(ziel.width() < 0 ? -1 : 1, ziel.height() < 0 ? -1 : 1);
    maleUngespiegelt(p, QRectF(-r.width() / 2, -r.height() / 2, r.width(), r.height()));
    p.restore();
}

void Vektorbild::maleUngespiegelt(QPainter& p, const QRectF& ziel) const
{
    for (const Teil& t : m_teile) {
        p.save();
        for (const auto& clip : t.clips)
            p.setClipPath(umriss(*clip, ziel), p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        t.inhalt->render(&p, ziel);
        p.restore();
    }
}

QImage Vektorbild::bild(const QSize& pixel) const
{
    if (isNull() || pixel.isEmpty())
        return QImage();
    QImage b(pixel, QImage::Format_ARGB32_Premultiplied);
    if (b.isNull())
        return b;
    b.fill(Qt::transparent);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    male(p, QRectF(QPointF(0, 0), QSizeF(pixel)));
    return b;
}
