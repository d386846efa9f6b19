#include "platform/Vektorbild.h"

#include "platform/Metadatei.h"
#include "platform/Textkodierung.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QSvgRenderer>
#include <QVarLengthArray>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include <sys/stat.h>

struct Vektorbild::Gerendert {
    QList<std::pair<QSize, QImage>> bilder;
};

namespace {

// ---- what the document may reference ----------------------------------------------------------

QString lokalerName(const QString& name)
{
    return name.section(u':', -1);
}

// Every url(...) in the value points into the document.
bool nurInnereUrls(const QString& wert)
{
    if (!wert.contains(QLatin1String("url"), Qt::CaseInsensitive))
        return true;
    static const QRegularExpression url(QStringLiteral("url\\s*\\(\\s*['\"]?([^'\")]*)"), QRegularExpression::CaseInsensitiveOption);
    auto it = url.globalMatch(wert);
    while (it.hasNext())
        if (!it.next().captured(1).trimmed().startsWith(u'#'))
            return false;
    return true;
}

// ---- data: pictures ---------------------------------------------------------------------------

// An A4 page at 600 dots per inch.
constexpr qint64 hoechstensPixel = qint64(4961) * 7016;

quint32 be16(const QByteArray& b, int p) { return quint8(b[p]) << 8 | quint8(b[p + 1]); }
quint32 le16(const QByteArray& b, int p) { return quint8(b[p]) | quint8(b[p + 1]) << 8; }
quint32 be32(const QByteArray& b, int p) { return be16(b, p) << 16 | be16(b, p + 2); }
quint32 le32(const QByteArray& b, int p) { return le16(b, p) | le16(b, p + 2) << 16; }

// A JPEG's size from its first start-of-frame marker.
QSize jpegGroesse(const QByteArray& b)
{
    int p = 2;
    while (p + 9 < b.size()) {
        if (quint8(b[p]) != 0xFF)
            return QSize();
        const int marke = quint8(b[p + 1]);
        if (marke == 0xFF) {
            ++p;
            continue;
        }
        if (marke >= 0xC0 && marke <= 0xCF && marke != 0xC4 && marke != 0xC8 && marke != 0xCC)
            return QSize(int(be16(b, p + 7)), int(be16(b, p + 5)));
        if (marke == 0xD8 || marke == 0x01 || (marke >= 0xD0 && marke <= 0xD7)) {
            p += 2;
            continue;
        }
        p += 2 + int(be16(b, p + 2));
    }
    return QSize();
}

// The format by the first bytes and the size from the header; no format when neither is known.
std::pair<const char*, QSize> bildKopf(const QByteArray& b)
{
    if (b.size() >= 24 && b.startsWith("\x89PNG\r\n\x1a\n") && b.mid(12, 4) == "IHDR")
        return {"PNG", QSize(int(qMin<quint32>(be32(b, 16), INT_MAX)), int(qMin<quint32>(be32(b, 20), INT_MAX)))};
    if (b.size() >= 4 && b.startsWith("\xFF\xD8\xFF"))
        return {"JPEG", jpegGroesse(b)};
    if (b.size() >= 26 && b.startsWith("BM")) {
        if (le32(b, 14) == 12)
            return {"BMP", QSize(int(le16(b, 18)), int(le16(b, 20)))};
        const qint64 h = qAbs(qint64(qint32(le32(b, 22))));
        return {"BMP", QSize(int(qint32(le32(b, 18))), int(qMin<qint64>(h, INT_MAX)))};
    }
    if (b.size() >= 10 && (b.startsWith("GIF87a") || b.startsWith("GIF89a")))
        return {"GIF", QSize(int(le16(b, 6)), int(le16(b, 8)))};
    return {nullptr, QSize()};
}

// The picture of a data: URI as a PNG data: URI, decoded in the format its first bytes name;
// empty when it is not a PNG, JPEG, BMP or GIF of at most restPixel pixels. Each picture decoded
// takes its pixels from restPixel, which starts at an A4 page at 600 dpi for the whole document,
// so that many pictures together cannot take more memory or time than one such page.
QString sicheresBild(const QString& uri, qint64& restPixel)
{
    const int komma = uri.indexOf(u',');
    if (komma < 0 || !uri.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return QString();
    const QString kopf = uri.left(komma).trimmed();
    const QByteArray nutzlast = uri.mid(komma + 1).toLatin1();
    const QByteArray bytes = kopf.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)
        ? QByteArray::fromBase64(nutzlast) : QByteArray::fromPercentEncoding(nutzlast);
    const auto [format, groesse] = bildKopf(bytes);
    if (!format || groesse.width() <= 0 || groesse.height() <= 0
        || qint64(groesse.width()) * groesse.height() > restPixel)
        return QString();
    restPixel -= qint64(groesse.width()) * groesse.height();
    const QImage bild = QImage::fromData(bytes, format);
    if (bild.isNull() || bild.width() > groesse.width() || bild.height() > groesse.height())
        return QString();
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "PNG"))
        return QString();
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// ---- the one pass over the document -----------------------------------------------------------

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

// url(#id) in a value; the id is its first capture.
const QRegularExpression& innereUrl()
{
    static const QRegularExpression url(QStringLiteral("url\\s*\\(\\s*['\"]?#([^'\")]*)"));
    return url;
}

// The id a clip-path value points to (url(#id)); empty for none.
QString clipIdAus(const QString& wert)
{
    return innereUrl().match(wert).captured(1).trimmed();
}

// The part of a clip key one carrier adds: its clip lies in the carrier's own space, its
// transform and the place of the group the carrier is or lies in.
QString clipSchluessel(const QString& id, const QString& transform, const QString& ort)
{
    return id + u'|' + transform + u'|' + ort + u';';
}

// The characters the metafile's text placeholders stand for.
QString zurueck(QStringView text)
{
    QString s = text.toString();
    for (int k = 0; k < 5; ++k)
        s.replace(QChar(Metadatei::Platzhalter[k]), QChar(QLatin1Char(Metadatei::Ersetzt[k])));
    return s;
}

QString zahl(double wert)
{
    return QString::number(wert, 'g', 17);
}

using Attribute = QList<std::pair<QString, QString>>;

QString wert(const Attribute& a, const QString& name)
{
    for (const auto& [n, w] : a)
        if (n == name)
            return w;
    return QString();
}

void setze(Attribute& a, const QString& name, const QString& wert)
{
    for (auto& [n, w] : a)
        if (n == name) {
            w = wert;
            return;
        }
    a.append({name, wert});
}

// A rectangle with a negative extent (libwmf writes them for a flipped window) is made positive.
void rechteckNormalisieren(Attribute& a)
{
    for (const auto& [pos, groesse] : {std::pair{"x", "width"}, std::pair{"y", "height"}}) {
        bool okP = false, okG = false;
        const double p = wert(a, QLatin1String(pos)).toDouble(&okP);
        const double g = wert(a, QLatin1String(groesse)).toDouble(&okG);
        if (okP && okG && g < 0) {
            setze(a, QLatin1String(pos), zahl(p + g));
            setze(a, QLatin1String(groesse), zahl(-g));
        }
    }
}

// An element as it is written: its attributes in their order, or dropped with its content.
struct Element {
    QString name;
    Attribute attribute;
    bool weg = false;
    bool geclippt = false;
};

// A reference out of the document drops the attribute, or the whole element for a picture or a
// use; a data: picture is kept only as sicheresBild allows. A picture names no element: QtSvg
// takes any other reference of a picture for a file name.
bool verweisPruefen(Element& e, const QString& lokal, QString& wert, qint64& restPixel)
{
    const QString z = wert.trimmed();
    const bool bild = lokal == QLatin1String("image");
    if (z.startsWith(u'#') && !bild)
        return true;
    if (bild && z.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        wert = sicheresBild(z, restPixel);
        e.weg = wert.isEmpty();
        return !e.weg;
    }
    e.weg = e.weg || bild || lokal == QLatin1String("use");
    return false;
}

Element element(const QXmlStreamReader& r, int tiefe, const QRectF& box, qint64& restPixel)
{
    static const QSet<QString> weg{QStringLiteral("script"), QStringLiteral("style"), QStringLiteral("foreignObject")};
    Element e;
    e.name = r.qualifiedName().toString();
    const QString lokal = lokalerName(e.name);
    e.weg = weg.contains(lokal) || (tiefe == 1 && lokal != QLatin1String("svg"));
    for (const QXmlStreamAttribute& a : r.attributes()) {
        const QString name = a.qualifiedName().toString();
        QString wert = zurueck(a.value());
        if (lokalerName(name) == QLatin1String("href") && !verweisPruefen(e, lokal, wert, restPixel))
            continue;
        if (!nurInnereUrls(wert))
            wert = QStringLiteral("none");
        e.geclippt = e.geclippt || (name == QLatin1String("clip-path") && wert != QLatin1String("none"));
        e.attribute.append({name, wert});
    }
    if (tiefe == 1) {
        setze(e.attribute, QStringLiteral("viewBox"),
              QStringLiteral("%1 %2 %3 %4").arg(zahl(box.x()), zahl(box.y()), zahl(box.width()), zahl(box.height())));
        setze(e.attribute, QStringLiteral("width"), zahl(box.width()));
        setze(e.attribute, QStringLiteral("height"), zahl(box.height()));
    } else if (lokal == QLatin1String("rect")) {
        rechteckNormalisieren(e.attribute);
    }
    return e;
}

// The document checked and written anew, and its skeleton: the same without the drawn elements
// after the first. Drawn elements in a row under the same clips form a run.
struct Geprueft {
    QByteArray svg;
    QByteArray skelett;
    bool geclippt = false;
    bool zeichnet = false;
    int laeufe = 0;
};

// State of the pass: the depth, elements dropped (from which depth), those inside elements that
// are not drawn or inside a drawn element, those left out of the skeleton; for each open group
// its path (child numbers) and the key of the clips it lies under; the key of the last drawn
// element; the pixels the document's pictures may still take.
struct Durchgang {
    int tiefe = 0;
    int elemente = 0;
    int wegAb = 0;
    int nichtGezeichnetAb = 0;
    int blattAb = 0;
    int skelettWegAb = 0;
    int blaetter = 0;
    qint64 restPixel = hoechstensPixel;
    std::array<int, Vektorbild::HoechstensTiefe + 2> kinder{};
    std::array<QString, Vektorbild::HoechstensTiefe + 2> pfad;
    std::array<QString, Vektorbild::HoechstensTiefe + 2> schluessel;
    QString letzterSchluessel;
};

// Notes where a kept element lies: its path and clip key for a group; for a drawn element also
// whether it starts a new run, and whether the skeleton leaves it out.
void einordnen(Durchgang& d, const Element& e, const QString& lokal, Geprueft& g)
{
    const int t = d.tiefe;
    const int nummer = d.kinder[t - 1]++;
    d.kinder[t] = 0;
    if (d.nichtGezeichnetAb || d.blattAb)
        return;
    const QString elternPfad = t == 1 ? QString() : d.pfad[t - 1];
    const QString pfad = t == 1 ? QString() : elternPfad + u'/' + QString::number(nummer);
    const bool gruppe = istGruppe(lokal);
    QString schluessel = t == 1 ? QString() : d.schluessel[t - 1];
    const QString id = clipIdAus(wert(e.attribute, QStringLiteral("clip-path")));
    if (!id.isEmpty())
        schluessel += clipSchluessel(id, wert(e.attribute, QStringLiteral("transform")), gruppe ? pfad : elternPfad);
    if (gruppe) {
        d.pfad[t] = pfad;
        d.schluessel[t] = schluessel;
        return;
    }
    d.blattAb = t;
    if (g.laeufe == 0 || schluessel != d.letzterSchluessel)
        ++g.laeufe;
    d.letzterSchluessel = schluessel;
    if (d.blaetter++ > 0)
        d.skelettWegAb = t;
}

void schreibeAnfang(QXmlStreamWriter& w, const Element& e)
{
    w.writeStartElement(e.name);
    for (const auto& [name, wert] : e.attribute)
        w.writeAttribute(name, wert);
}

bool anfang(const QXmlStreamReader& r, Durchgang& d, QXmlStreamWriter& w, QXmlStreamWriter& s, Geprueft& g, const QRectF& box)
{
    if (++d.tiefe > Vektorbild::HoechstensTiefe || ++d.elemente > Vektorbild::HoechstensElemente)
        return false;
    if (d.wegAb)
        return true;
    const Element e = element(r, d.tiefe, box, d.restPixel);
    if (e.weg) {
        if (d.tiefe == 1)
            return false;
        d.wegAb = d.tiefe;
        return true;
    }
    const QString lokal = lokalerName(e.name);
    if (!d.nichtGezeichnetAb && nichtGezeichnet().contains(lokal))
        d.nichtGezeichnetAb = d.tiefe;
    g.zeichnet = g.zeichnet || (!d.nichtGezeichnetAb && !istGruppe(lokal));
    g.geclippt = g.geclippt || e.geclippt;
    einordnen(d, e, lokal, g);
    schreibeAnfang(w, e);
    if (!d.skelettWegAb)
        schreibeAnfang(s, e);
    return true;
}

void ende(Durchgang& d, QXmlStreamWriter& w, QXmlStreamWriter& s)
{
    if (d.wegAb == d.tiefe) {
        d.wegAb = 0;
    } else if (!d.wegAb) {
        w.writeEndElement();
        if (!d.skelettWegAb)
            s.writeEndElement();
    }
    for (int* ab : {&d.nichtGezeichnetAb, &d.blattAb, &d.skelettWegAb})
        if (*ab == d.tiefe)
            *ab = 0;
    --d.tiefe;
}

std::optional<Geprueft> pruefen(const QString& text, const QRectF& box)
{
    Geprueft g;
    QXmlStreamReader r(text);
    r.setNamespaceProcessing(false);
    QXmlStreamWriter w(&g.svg);
    QXmlStreamWriter s(&g.skelett);
    Durchgang d;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!anfang(r, d, w, s, g, box))
                return std::nullopt;
            break;
        case QXmlStreamReader::EndElement:
            ende(d, w, s);
            break;
        case QXmlStreamReader::Characters:
            if (d.wegAb || d.tiefe == 0)
                break;
            w.writeCharacters(zurueck(r.text()));
            if (!d.skelettWegAb)
                s.writeCharacters(zurueck(r.text()));
            break;
        default:   // declarations, comments, processing instructions, entity references: dropped
            break;
        }
    }
    if (r.hasError() || d.elemente == 0)
        return std::nullopt;
    return g;
}

// ---- the metafile's SVG as text ---------------------------------------------------------------

// libwmf writes the text's bytes as they are, in the font's code page, and everything else in
// ASCII: the whole document is decoded in that code page and the placeholder bytes become
// entities.
QString wmfText(const QByteArray& roh, int codepage)
{
    QString text;
    const QByteArray name = codepage == 932 ? QByteArray("Shift_JIS") : codepage == 936 ? QByteArray("GBK")
        : codepage == 950 ? QByteArray("Big5") : codepage == 437 ? QByteArray("IBM437")
        : codepage == 10000 ? QByteArray("macintosh") : "windows-" + QByteArray::number(codepage);
    QStringDecoder dekoder(name.constData());
    if (codepage != 1252 && codepage != 0 && dekoder.isValid())
        text = dekoder.decode(roh);
    else
        text = Textkodierung::aus1252(roh);
    const char* entitaeten[3] = {"&amp;", "&lt;", "&gt;"};
    for (int k = 0; k < 3; ++k)
        text.replace(QChar(Metadatei::WmfPlatzhalter[k]), QLatin1String(entitaeten[k]));
    return text;
}

// libemf2svg writes UTF-8; the > of 8-bit text came through as its byte.
QString emfText(const QByteArray& roh)
{
    QString text = QString::fromUtf8(roh);
    text.replace(QChar(Metadatei::EmfAnsiGroesser), QChar(Metadatei::Platzhalter[2]));
    return text;
}

// ---- the parts of the document ----------------------------------------------------------------

QList<QDomElement> kinder(const QDomElement& e)
{
    QList<QDomElement> liste;
    for (QDomElement k = e.firstChildElement(); !k.isNull(); k = k.nextSiblingElement())
        liste.append(k);
    return liste;
}

QString clipId(const QDomElement& e)
{
    return clipIdAus(e.attribute(QStringLiteral("clip-path")));
}

// A drawn element, the elements above it that carry a clip path (outermost first) and a key that
// is equal for elements drawn under the same clips.
struct Blatt {
    QDomElement e;
    QList<QDomElement> traeger;
    QString schluessel;
};

// The drawn elements in document order, without recursion: each waiting element carries its path,
// its carriers and its key.
QList<Blatt> sammeln(const QDomElement& wurzel)
{
    struct Offen {
        QDomElement e;
        QString pfad;
        QList<QDomElement> traeger;
        QString schluessel;
    };
    QList<Blatt> blaetter;
    QList<Offen> offen{{wurzel, QString(), {}, QString()}};
    while (!offen.isEmpty()) {
        Offen o = offen.takeLast();
        const QString name = lokalerName(o.e.tagName());
        if (nichtGezeichnet().contains(name))
            continue;
        const QString id = clipId(o.e);
        const bool gruppe = istGruppe(name);
        if (!id.isEmpty()) {
            o.traeger.append(o.e);
            o.schluessel += clipSchluessel(id, o.e.attribute(QStringLiteral("transform")),
                                           gruppe ? o.pfad : o.pfad.section(u'/', 0, -2));
        }
        if (!gruppe) {
            blaetter.append({o.e, o.traeger, o.schluessel});
            continue;
        }
        const QList<QDomElement> k = kinder(o.e);
        for (int i = int(k.size()) - 1; i >= 0; --i)
            offen.append({k[i], o.pfad + u'/' + QString::number(i), o.traeger, o.schluessel});
    }
    return blaetter;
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
    QSet<QString> ids;
    QList<QDomElement> offen{e};
    while (!offen.isEmpty()) {
        const QDomElement x = offen.takeLast();
        const QDomNamedNodeMap a = x.attributes();
        for (int i = 0; i < a.count(); ++i) {
            const QDomAttr at = a.item(i).toAttr();
            if (lokalerName(at.name()) == QLatin1String("href") && at.value().startsWith(u'#'))
                ids.insert(at.value().mid(1));
            auto it = innereUrl().globalMatch(at.value());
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

// Clip outlines are kept for a square of this size and mapped onto the target when drawn.
constexpr double umrissMass = 65536;

QPainterPath umriss(QSvgRenderer& clip, const QRectF& ziel);

// A part drawn under the clips of its carriers.
Vektorbild::Teil geclipptesTeil(std::shared_ptr<QSvgRenderer> inhalt, const QDomElement& wurzel,
                                const QHash<QString, QDomElement>& ids, const QList<QDomElement>& traeger)
{
    Vektorbild::Teil teil{std::move(inhalt), {}};
    if (!teil.inhalt)
        return teil;
    for (const QDomElement& t : traeger)
        if (auto c = clipDokument(wurzel, ids, t))
            teil.clips.append(umriss(*c, QRectF(0, 0, umrissMass, umrissMass)));
    return teil;
}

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
        const Vektorbild::Teil teil = geclipptesTeil(renderer(svg), wurzel, ids, blaetter[i].traeger);
        if (!teil.inhalt)
            return {};
        liste.append(teil);
        i = j;
    }
    return liste;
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

QList<Vektorbild::Teil> svgTeile(const QString& text, const QRectF& box)
{
    const std::optional<Geprueft> g = pruefen(text, box);
    if (!g || !g->zeichnet)
        return {};
    if (!g->geclippt) {
        Vektorbild::Teil teil{renderer(g->svg), {}};
        return teil.inhalt ? QList<Vektorbild::Teil>{teil} : QList<Vektorbild::Teil>{};
    }
    // One run: the whole document under the clips of its first drawn element, which the skeleton
    // holds with everything around it. Several: a document for each.
    const bool einLauf = g->laeufe == 1;
    QDomDocument gelesen;
    if (!gelesen.setContent(einLauf ? g->skelett : g->svg))
        return {};
    const QDomElement wurzel = gelesen.documentElement();
    const QList<Blatt> blaetter = sammeln(wurzel);
    if (blaetter.isEmpty())
        return {};
    if (!einLauf)
        return teile(wurzel, blaetter);
    const Vektorbild::Teil teil = geclipptesTeil(renderer(g->svg), wurzel, nachId(wurzel), blaetter.first().traeger);
    return teil.inhalt ? QList<Vektorbild::Teil>{teil} : QList<Vektorbild::Teil>{};
}

// ---- the helper -------------------------------------------------------------------------------

// The most SVG the helper may hand back.
constexpr qint64 hoechstensAusgabe = 256 * 1024 * 1024;

struct Helfer {
    QString pfad;   // empty: the one beside the executable
    int laeufe = 0;
};

Helfer& helfer()
{
    static Helfer h;
    return h;
}

QString helferPfad()
{
    if (!helfer().pfad.isEmpty())
        return helfer().pfad;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/alarix-metafile");
}

// The helper's standard output once it has ended well; empty when it could not start, crashed,
// failed, ran out of time or said too much.
QByteArray helferLauf(const QByteArray& daten)
{
    QProcess p;
    p.setProgram(helferPfad());
    p.setStandardErrorFile(QProcess::nullDevice());
    ++helfer().laeufe;
    p.start(QIODevice::ReadWrite);
    const QDeadlineTimer frist(qint64(Vektorbild::HelferSekunden) * 1000);
    if (!p.waitForStarted(int(qMax<qint64>(1, frist.remainingTime()))))
        return QByteArray();
    p.write(daten);
    p.closeWriteChannel();
    QByteArray aus;
    while (p.state() != QProcess::NotRunning && !frist.hasExpired() && aus.size() <= hoechstensAusgabe) {
        p.waitForReadyRead(int(qMax<qint64>(1, frist.remainingTime())));
        aus += p.readAllStandardOutput();
    }
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(-1);
        return QByteArray();
    }
    aus += p.readAllStandardOutput();
    const bool gut = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && aus.size() <= hoechstensAusgabe;
    return gut ? aus : QByteArray();
}

// A box and a size the helper may hand back: an area, and no larger than the page.
bool passendeGroesse(const QRectF& box, const QSizeF& mm)
{
    return box.width() > 0 && box.height() > 0 && mm.width() > 0 && mm.height() > 0
        && mm.width() <= Metadatei::GroessteBreiteMm && mm.height() <= Metadatei::GroessteHoeheMm;
}

// The picture from the helper's output: its first line, then the SVG.
Vektorbild ausHelferausgabe(const QByteArray& aus)
{
    const int zeilenende = aus.indexOf('\n');
    const QList<QByteArray> kopf = aus.left(qMax(0, zeilenende)).split(' ');
    if (zeilenende < 0 || kopf.size() != 9 || kopf[0] != "ALARIX-SVG")
        return Vektorbild();
    double z[6] = {};
    bool ok = true;
    for (int i = 0; i < 6 && ok; ++i) {
        z[i] = kopf[i + 2].toDouble(&ok);
        ok = ok && std::isfinite(z[i]);
    }
    const int art = kopf[1].toInt(), codepage = kopf[8].toInt();
    const QRectF box(z[0], z[1], z[2], z[3]);
    const QSizeF mm(z[4], z[5]);
    if (!ok || (art != 1 && art != 2) || !passendeGroesse(box, mm))
        return Vektorbild();
    const QByteArray roh = aus.mid(zeilenende + 1);
    return Vektorbild::ausText(art == 1 ? emfText(roh) : wmfText(roh, codepage), box, mm);
}

// ---- conversions kept for the run -------------------------------------------------------------

// A file's identity: device, inode, size, modification and change time in nanoseconds.
using Kennung = std::tuple<quint64, quint64, qint64, qint64, qint64>;

std::map<Kennung, Vektorbild>& bekannte()
{
    static std::map<Kennung, Vektorbild> b;
    return b;
}

// A run keeps a few files' outcomes; more are forgotten together.
constexpr std::size_t hoechstensBekannte = 16;

// The identity of a regular file; nullopt when there is none.
std::optional<Kennung> kennung(const QString& pfad)
{
    struct stat s {};
    if (stat(QFile::encodeName(pfad).constData(), &s) != 0 || !S_ISREG(s.st_mode))
        return std::nullopt;
    return Kennung{quint64(s.st_dev), quint64(s.st_ino), qint64(s.st_size),
                   qint64(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec,
                   qint64(s.st_ctim.tv_sec) * 1000000000 + s.st_ctim.tv_nsec};
}
}  // namespace

bool Vektorbild::istMetadatei(const QString& pfad)
{
    QFile f(pfad);
    if (!kennung(pfad) || !f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray anfang = f.read(128);
    return Metadatei::art(reinterpret_cast<const unsigned char*>(anfang.constData()), std::size_t(anfang.size()))
        != Metadatei::Art::Keine;
}

Vektorbild Vektorbild::laden(const QString& pfad)
{
    const std::optional<Kennung> k = kennung(pfad);
    if (!k || std::get<2>(*k) > GroesseGrenze)
        return Vektorbild();
    const auto bekannt = bekannte().find(*k);
    if (bekannt != bekannte().end())
        return bekannt->second;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return Vektorbild();
    const Vektorbild v = ausBytes(f.read(GroesseGrenze + 1));
    if (bekannte().size() >= hoechstensBekannte)
        bekannte().clear();
    bekannte().emplace(*k, v);
    return v;
}

Vektorbild Vektorbild::ausBytes(const QByteArray& daten)
{
    if (daten.size() > GroesseGrenze
        || Metadatei::art(reinterpret_cast<const unsigned char*>(daten.constData()), std::size_t(daten.size()))
            == Metadatei::Art::Keine)
        return Vektorbild();
    const QByteArray aus = helferLauf(daten);
    return aus.isEmpty() ? Vektorbild() : ausHelferausgabe(aus);
}

Vektorbild Vektorbild::ausSvg(const QByteArray& svg, const QRectF& box, const QSizeF& mm)
{
    return ausText(QString::fromUtf8(svg), box, mm);
}

Vektorbild Vektorbild::ausText(const QString& svg, const QRectF& box, const QSizeF& mm)
{
    Vektorbild v;
    v.m_teile = svgTeile(svg, box);
    if (!v.isNull()) {
        v.m_mm = mm;
        v.m_gerendert = std::make_shared<Gerendert>();
    }
    return v;
}

void Vektorbild::Test::setzeHelfer(const QString& pfad)
{
    helfer().pfad = pfad;
    vergessen();
}

int Vektorbild::Test::helferLaeufe()
{
    return helfer().laeufe;
}

namespace {
// Renderings onto a raster in this run, for the tests.
int gerastert = 0;
}

int Vektorbild::Test::rasterLaeufe()
{
    return gerastert;
}

void Vektorbild::Test::vergessen()
{
    bekannte().clear();
}

void Vektorbild::male(QPainter& p, const QRectF& ziel) const
{
    if (p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster)
        ++gerastert;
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
    const QTransform aufZiel(ziel.width() / umrissMass, 0, 0, ziel.height() / umrissMass, ziel.x(), ziel.y());
    for (const Teil& t : m_teile) {
        p.save();
        for (const QPainterPath& clip : t.clips)
            p.setClipPath(aufZiel.map(clip), p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        t.inhalt->render(&p, ziel);
        p.restore();
    }
}

// The renderings a picture keeps (the sizes the run's surfaces ask for: screen, previews).
constexpr int hoechstensGerendert = 8;

QImage Vektorbild::bild(const QSize& pixel) const
{
    if (isNull() || pixel.isEmpty())
        return QImage();
    for (const auto& [groesse, b] : m_gerendert->bilder)
        if (groesse == pixel)
            return b;
    QImage b(pixel, QImage::Format_ARGB32_Premultiplied);
    if (b.isNull())
        return b;
    b.fill(Qt::transparent);
    {
        QPainter p(&b);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        male(p, QRectF(QPointF(0, 0), QSizeF(pixel)));
    }
    if (m_gerendert->bilder.size() >= hoechstensGerendert)
        m_gerendert->bilder.removeFirst();
    m_gerendert->bilder.append({pixel, b});
    return b;
}
