#include "platform/Vektorbild.h"

#include "platform/Jpegscans.h"
#include "platform/Metadatei.h"
#include "platform/Textkodierung.h"
#include "platform/Zeichenaufwand.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDomDocument>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QSvgRenderer>
#include <QTimer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include <sys/stat.h>

// The renderings of a picture and its copies, kept in the run's store of renderings (below) under
// this one's identity; they go with it.
struct Vektorbild::Gerendert {
    Gerendert() = default;
    Gerendert(const Gerendert&) = delete;
    Gerendert& operator=(const Gerendert&) = delete;
    ~Gerendert();
};

namespace {

using Zeichenaufwand::Attribute;
using Zeichenaufwand::eigenschaft;
using Zeichenaufwand::gehrungsWert;
using Zeichenaufwand::Kosten;
using Zeichenaufwand::wert;
using Zeichenaufwand::zahl;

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

// A picture the document may show: its data: URI as QtSvg reads it, its pixels and the work of
// decoding them.
struct Datenbild {
    QString uri;
    qint64 pixel = 0;
    double arbeit = 0;
};

// The picture of a data: URI as a base64 data: URI of the same bytes, which QtSvg decodes once;
// empty when it is not a PNG, JPEG, BMP or GIF of at most restPixel pixels, or when Qt would not
// read its bytes as the format and size its header names (QtSvg lets Qt guess the format from the
// bytes, and must not take them for another, an SVG above all). Each picture takes its pixels
// from restPixel, which starts at an A4 page at 600 dpi for the whole document, so that many
// pictures together cannot take more memory than one such page: Qt decodes a PNG of 16 bits a
// channel at 8 bytes a pixel (twice the 4 of the others), so its pixels count twice.
Datenbild sicheresBild(const QString& uri, qint64& restPixel)
{
    const int komma = uri.indexOf(u',');
    if (komma < 0 || !uri.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return {};
    const QString kopf = uri.left(komma).trimmed();
    const QByteArray nutzlast = uri.mid(komma + 1).toLatin1();
    QByteArray bytes = kopf.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)
        ? QByteArray::fromBase64(nutzlast) : QByteArray::fromPercentEncoding(nutzlast);
    const auto [format, groesse] = bildKopf(bytes);
    // A JPEG of more scans than any camera or editor writes would hold QtSvg's decoder for
    // seconds. No ordinary file carries one: its bytes go nowhere, and a work beyond every budget
    // makes the pass refuse the whole document.
    if (format && qstrcmp(format, "JPEG") == 0 && Jpegscans::zuViele(bytes))
        return {QStringLiteral("data:,"), 0, std::numeric_limits<double>::infinity()};
    const qint64 pixel = qint64(groesse.width()) * groesse.height();
    const bool tief = format && qstrcmp(format, "PNG") == 0 && bytes.size() > 24 && quint8(bytes[24]) == 16;
    const qint64 anteil = tief ? 2 * pixel : pixel;
    if (!format || groesse.width() <= 0 || groesse.height() <= 0 || anteil > restPixel)
        return {};
    restPixel -= anteil;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer);
    if (leser.format() != QByteArray(format).toLower() || leser.size() != groesse)
        return {};
    return {QStringLiteral("data:image/%1;base64,").arg(QString::fromLatin1(leser.format())) + QString::fromLatin1(bytes.toBase64()),
            pixel, double(pixel) * (tief ? Zeichenaufwand::arbeitJePixel16Bit : Zeichenaufwand::arbeitJePixel)};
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

// A text without its escapes, as QtSvg's CSS reader takes a name: each backslash dropped, the
// character after it kept.
QString ohneEscapes(const QString& teil)
{
    QString s;
    for (qsizetype i = 0; i < teil.size(); ++i)
        s += teil[i] == u'\\' && i + 1 < teil.size() ? teil[++i] : teil[i];
    return s;
}

void entfernen(Attribute& a, const QString& name)
{
    a.removeIf([&](const std::pair<QString, QString>& x) { return x.first == name; });
}

// The presentation properties QtSvg reads from a style as it reads them from attributes.
const QSet<QString>& stilEigenschaften()
{
    static const QSet<QString> namen{
        QStringLiteral("color"), QStringLiteral("comp-op"), QStringLiteral("display"), QStringLiteral("fill"),
        QStringLiteral("fill-opacity"), QStringLiteral("fill-rule"), QStringLiteral("font-family"), QStringLiteral("font-size"),
        QStringLiteral("font-style"), QStringLiteral("font-variant"), QStringLiteral("font-weight"), QStringLiteral("image-rendering"),
        QStringLiteral("offset"), QStringLiteral("opacity"), QStringLiteral("stop-color"), QStringLiteral("stop-opacity"),
        QStringLiteral("stroke"), QStringLiteral("stroke-dasharray"), QStringLiteral("stroke-dashoffset"),
        QStringLiteral("stroke-linecap"), QStringLiteral("stroke-linejoin"), QStringLiteral("stroke-miterlimit"),
        QStringLiteral("stroke-opacity"), QStringLiteral("stroke-width"), QStringLiteral("text-anchor"),
        QStringLiteral("transform"), QStringLiteral("vector-effect"), QStringLiteral("visibility")};
    return namen;
}

// A style as QtSvg's CSS reader prepares it: escapes of hex digits as their character, comments as
// a space. True when an escape of another character is left (its backslash is dropped later).
bool stilVorbereiten(QString& stil)
{
    bool escape = false;
    for (qsizetype i = 0; i < stil.size(); ++i) {
        if (stil[i] == u'/' && i + 1 < stil.size() && stil[i + 1] == u'*') {
            const qsizetype ende = stil.indexOf(QLatin1String("*/"), i + 2);
            stil.replace(i, (ende < 0 ? stil.size() : ende + 2) - i, u' ');
            continue;
        }
        if (stil[i] != u'\\')
            continue;
        qsizetype n = 0;
        while (n < 6 && i + 1 + n < stil.size() && std::isxdigit(static_cast<unsigned char>(stil[i + 1 + n].toLatin1())))
            ++n;
        if (n == 0) {
            escape = true;
            ++i;
            continue;
        }
        stil.replace(i, n + 1, QChar(char16_t(QStringView(stil).sliced(i + 1, n).toUInt(nullptr, 16))));
    }
    return escape;
}

// A name as CSS takes one: letters, digits, '-' and '_', not starting with a digit.
bool cssName(const QString& name)
{
    static const QRegularExpression muster(QStringLiteral("^-?[A-Za-z_\\x{80}-\\x{FFFF}][A-Za-z0-9_\\-\\x{80}-\\x{FFFF}]*$"));
    return muster.match(name).hasMatch();
}

// The declarations of a style in order, as QtSvg's CSS reader takes them: a name, a colon and the
// value up to a semicolon outside quotes; what is not such a declaration (an empty one, too) ends
// the reading. Where an escape of another character than a hex digit is left, QtSvg's reader
// leaves out the value's last word in the last declaration (its last symbol).
QList<std::pair<QString, QString>> deklarationen(QString stil)
{
    const bool escape = stilVorbereiten(stil);
    QList<std::pair<QString, QString>> liste;
    QStringList teile;
    qsizetype anfang = 0;
    QChar zitat;
    for (qsizetype i = 0; i <= stil.size(); ++i) {
        const QChar c = i < stil.size() ? stil[i] : QChar(u';');
        if (i < stil.size() && c == u'\\') {
            ++i;
        } else if (!zitat.isNull()) {
            zitat = c == zitat ? QChar() : zitat;
        } else if (c == u'"' || c == u'\'') {
            zitat = c;
        } else if (c == u';') {
            teile.append(stil.mid(anfang, i - anfang));
            anfang = i + 1;
        }
    }
    if (teile.size() > 1 && teile.last().trimmed().isEmpty())
        teile.removeLast();
    for (const QString& teil : std::as_const(teile)) {
        const qsizetype doppelpunkt = teil.indexOf(u':');
        const QString name = (escape ? ohneEscapes(teil.left(doppelpunkt)) : teil.left(doppelpunkt)).trimmed();
        const QString wert = teil.mid(doppelpunkt + 1).trimmed();
        if (doppelpunkt < 0 || !cssName(name) || wert.isEmpty())
            break;
        liste.append({name, escape ? ohneEscapes(wert) : wert});
    }
    if (escape && !liste.isEmpty()) {
        QString& letzter = liste.last().second;
        letzter = letzter.left(std::max<qsizetype>(0, letzter.lastIndexOf(u' '))).trimmed();
    }
    return liste;
}

// The element's style written as its attributes, as QtSvg applies them: over the attributes, the
// last of a declaration repeated; a declaration QtSvg leaves empty unsets the property. The style
// goes, so that the count and QtSvg read the same attributes.
void stilAufloesen(Attribute& a)
{
    const QString stil = wert(a, QStringLiteral("style"));
    if (stil.isNull())
        return;
    entfernen(a, QStringLiteral("style"));
    for (const auto& [name, inhalt] : deklarationen(stil)) {
        if (!stilEigenschaften().contains(name))
            continue;
        if (inhalt.isEmpty())
            entfernen(a, name);
        else
            setze(a, name, inhalt);
    }
}

// The miter limit the element sets, lowered to hoechstensGehrung.
void gehrungBegrenzen(Attribute& a)
{
    const QString name = QStringLiteral("stroke-miterlimit");
    const QString grenze = wert(a, name).trimmed();
    if (!grenze.isEmpty() && grenze != QLatin1String("inherit"))
        setze(a, name, gehrungsWert(grenze));
}

// The font size the element sets, as the number QtSvg applies; left out where QtSvg would take the
// application's font (or the parent's) for it.
void schriftgroesseAufloesen(Attribute& a)
{
    const QString name = QStringLiteral("font-size");
    const QString groesse = wert(a, name);
    if (groesse.isNull())
        return;
    if (const std::optional<double> g = Zeichenaufwand::schriftgroesse(groesse))
        setze(a, name, zahl(*g));
    else
        entfernen(a, name);
}

// A vector-effect QtSvg would not read goes: the pen stays as the parent's, for QtSvg and the count.
void vektoreffektPruefen(Attribute& a)
{
    const QString name = QStringLiteral("vector-effect");
    const QString effekt = wert(a, name);
    if (!effekt.isNull() && !Zeichenaufwand::geraetestift(effekt))
        entfernen(a, name);
}

// A line join or cap QtSvg would not read goes: the pen keeps the parent's, for QtSvg and the count.
void fugeUndKappePruefen(Attribute& a)
{
    for (const auto& [name, gilt] : {std::pair{QStringLiteral("stroke-linejoin"), &Zeichenaufwand::fugenWert},
                                     std::pair{QStringLiteral("stroke-linecap"), &Zeichenaufwand::kappenWert}}) {
        const QString w = wert(a, name);
        if (!w.isNull() && !gilt(w))
            entfernen(a, name);
    }
}

// An element as it is written: its attributes in their order, or dropped with its content.
struct Element {
    QString name;
    Attribute attribute;
    bool weg = false;
    bool geclippt = false;
    // The work of decoding the picture it shows.
    double bildArbeit = 0;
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
        const Datenbild b = sicheresBild(z, restPixel);
        wert = b.uri;
        e.bildArbeit += b.arbeit;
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
    stilAufloesen(e.attribute);
    gehrungBegrenzen(e.attribute);
    schriftgroesseAufloesen(e.attribute);
    vektoreffektPruefen(e.attribute);
    fugeUndKappePruefen(e.attribute);
    if (tiefe == 1 && wert(e.attribute, QStringLiteral("font-size")).isNull())
        setze(e.attribute, QStringLiteral("font-size"), zahl(Zeichenaufwand::vorgabeSchrift));
    return e;
}

// The document checked and written anew, and its skeleton: the same without the drawn elements
// after the first. Drawn elements in a row under the same clips form a run.
struct Geprueft {
    QByteArray svg;
    QByteArray skelett;
    Vektorbild::Aufwand aufwand;
    bool geclippt = false;
    bool zeichnet = false;
    int laeufe = 0;
    // The pixels its pictures take when decoded (a 16-bit PNG's twice).
    qint64 bildpixel = 0;
};

// ---- the fonts of the texts ------------------------------------------------------------------

// A text's font as QtSvg applies it: the whole font-family value (a list, too, is one family to
// it), the weight as a number and the style; what an element does not set, its parent's. A text
// that names no family (none, or an empty one) is drawn in the program's own font.
struct Schnitt {
    QString familie;
    int gewicht = 400;
    QString stil = QStringLiteral("normal");
    QString schluessel() const { return familie + u'\n' + QString::number(gewicht) + u'\n' + stil; }
};

// A weight as CSS reads it, bolder and lighter from the parent's; the parent's where it is none.
int gewichtAus(const QString& wert, int eltern)
{
    if (wert == QLatin1String("normal"))
        return 400;
    if (wert == QLatin1String("bold"))
        return 700;
    if (wert == QLatin1String("bolder"))
        return eltern < 350 ? 400 : eltern < 550 ? 700 : 900;
    if (wert == QLatin1String("lighter"))
        return eltern < 550 ? 100 : eltern < 750 ? 400 : 700;
    bool ok = false;
    const int zahl = wert.toInt(&ok);
    return ok ? std::clamp(zahl, 1, 1000) : eltern;
}

Schnitt schnittVon(const Attribute& a, const Schnitt& eltern)
{
    Schnitt s = eltern;
    const QString familie = eigenschaft(a, QStringLiteral("font-family"));
    if (!familie.isEmpty() && familie != QLatin1String("inherit"))
        s.familie = familie;
    s.gewicht = gewichtAus(eigenschaft(a, QStringLiteral("font-weight")), eltern.gewicht);
    const QString stil = eigenschaft(a, QStringLiteral("font-style"));
    if (stil == QLatin1String("normal") || stil == QLatin1String("italic") || stil == QLatin1String("oblique"))
        s.stil = stil;
    return s;
}

// The font stated on an element, so that it holds wherever QtSvg draws the element (a use or a
// clip path draws it under other parents); no family where it names none.
void schnittSchreiben(Attribute& a, const Schnitt& s)
{
    if (s.familie.isEmpty())
        entfernen(a, QStringLiteral("font-family"));
    else
        setze(a, QStringLiteral("font-family"), s.familie);
    setze(a, QStringLiteral("font-weight"), QString::number(s.gewicht));
    setze(a, QStringLiteral("font-style"), s.stil);
}

// The scripts of the letters as the font look-up takes them: Latin, common and inherited letters
// (spaces, digits, accents) with the font's own.
using Schriften = std::bitset<QChar::ScriptCount>;
Schriften schriftenVon(QStringView text)
{
    Schriften s;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const QChar::Script schrift = QChar::script(c);
        s.set(schrift <= QChar::Script_Latin ? QChar::Script_Common : schrift);
    }
    return s;
}

// The fonts the texts ask for: for each open element its font and whether its letters are drawn
// (in a text or a span); the scripts asked for in each font and the look-ups that makes.
struct Schriftwahl {
    static constexpr int N = Vektorbild::HoechstensTiefe + 2;
    std::array<Schnitt, N> schnitt;
    std::array<bool, N> traeger{};
    QHash<QString, Schriften> gefragt;
    int paare = 0;
};

// An element opened at depth t: its font, stated on it when it holds letters.
void schnittAnfang(Schriftwahl& w, int t, Element& e, const QString& lokal)
{
    w.schnitt[t] = schnittVon(e.attribute, w.schnitt[t - 1]);
    w.traeger[t] = lokal == QLatin1String("text") || lokal == QLatin1String("textArea") || lokal == QLatin1String("tspan");
    if (w.traeger[t])
        schnittSchreiben(e.attribute, w.schnitt[t]);
}

// Counts the look-ups that letters at depth t add in their font.
void schnittFuerText(Schriftwahl& w, int t, QStringView text)
{
    if (!w.traeger[t])
        return;
    Schriften& bekannt = w.gefragt[w.schnitt[t].schluessel()];
    const Schriften schriften = schriftenVon(text);
    w.paare += int((schriften & ~bekannt).count());
    bekannt |= schriften;
}

// State of the pass: the depth, elements dropped (from which depth), those inside elements that
// are not drawn or inside a drawn element, those left out of the skeleton; for each open group
// its path (child numbers) and the key of the clips it lies under; the key of the last drawn
// element; the pixels the document's pictures may still take; what drawing costs (Kosten); the
// fonts the texts ask for (Schriftwahl).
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
    Kosten kosten;
    Schriftwahl schriften;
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

// The elements one draws again: the one a use shows, the clip path of a clip-path.
QStringList verweiseVon(const Element& e, const QString& lokal)
{
    QStringList ids;
    if (lokal == QLatin1String("use"))
        for (const auto& [name, w] : e.attribute)
            if (lokalerName(name) == QLatin1String("href") && w.trimmed().startsWith(u'#'))
                ids.append(w.trimmed().mid(1));
    const QString clipPfad = wert(e.attribute, QStringLiteral("clip-path"));
    const QString clip = clipPfad.isEmpty() ? QString() : clipIdAus(clipPfad);
    if (!clip.isEmpty())
        ids.append(clip);
    return ids;
}

// A look at the raw text before the XML reader's: no tag with more than HoechstensAttribute
// attributes (the reader compares each with all before it) and no attribute value or text longer
// than HoechstensWert characters.
bool vorpruefen(QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0, textAnfang = 0;
    const auto bisNach = [&](QStringView ende) {
        const qsizetype e = text.indexOf(ende, i);
        i = e < 0 ? n : e + ende.size();
    };
    while (i < n) {
        if (text[i] != u'<') {
            ++i;
            continue;
        }
        if (i - textAnfang > Vektorbild::HoechstensWert)
            return false;
        const QStringView rest = text.mid(i);
        if (rest.startsWith(u"<![CDATA[")) {   // part of the text around it
            bisNach(u"]]>");
            continue;
        }
        if (rest.startsWith(u"<!--"))
            bisNach(u"-->");
        else if (rest.startsWith(u"<?"))
            bisNach(u"?>");
        else if (rest.startsWith(u"<!")) {
            const qsizetype zu = text.indexOf(u'>', i);
            const bool klammer = text.first(zu < 0 ? n : zu).indexOf(u'[', i) >= 0;
            bisNach(klammer ? QStringView(u"]>") : QStringView(u">"));
        } else {
            int attribute = 0;
            for (++i; i < n && text[i] != u'>'; ++i) {
                const QChar c = text[i];
                if (c == u'"' || c == u'\'') {
                    const qsizetype zu = text.indexOf(c, i + 1);
                    if ((zu < 0 ? n : zu) - i - 1 > Vektorbild::HoechstensWert)
                        return false;
                    i = zu < 0 ? n - 1 : zu;
                } else if (c == u'=' && ++attribute > Vektorbild::HoechstensAttribute) {
                    return false;
                }
            }
            ++i;
        }
        textAnfang = i;
    }
    return n - textAnfang <= Vektorbild::HoechstensWert;
}

void schreibeAnfang(QXmlStreamWriter& w, const Element& e)
{
    w.writeStartElement(e.name);
    for (const auto& [name, wert] : e.attribute)
        w.writeAttribute(name, wert);
}

// Letters at the current depth, each in the font its text names.
void textSchreiben(Durchgang& d, QXmlStreamWriter& w, QXmlStreamWriter& s, QStringView text)
{
    schnittFuerText(d.schriften, d.tiefe, text);
    const QString zeichen = zurueck(text);
    w.writeCharacters(zeichen);
    Zeichenaufwand::kostenText(d.kosten, d.tiefe, text.size());
    if (!d.skelettWegAb)
        s.writeCharacters(zeichen);
}

// What the count read of an element's pen and font where it stands, written on an element that
// may be drawn elsewhere (by a use, as a clip path's shape): there QtSvg takes what the element
// does not set from the place it is drawn, which the count does not know.
void kontextFestschreiben(const Kosten& k, int t, Attribute& a, const QString& lokal)
{
    if (!k.verweisbar[t])
        return;
    if (lokal == QLatin1String("text") || lokal == QLatin1String("textArea") || lokal == QLatin1String("tspan")) {
        setze(a, QStringLiteral("font-size"), zahl(k.schrift[t]));
        return;
    }
    static const QSet<QString> formen{QStringLiteral("path"), QStringLiteral("polyline"), QStringLiteral("polygon"), QStringLiteral("line"),
                                      QStringLiteral("rect"), QStringLiteral("circle"), QStringLiteral("ellipse")};
    if (!formen.contains(lokal))
        return;
    if (k.strich[t] < 0) {
        setze(a, QStringLiteral("stroke"), QStringLiteral("none"));
        return;
    }
    setze(a, QStringLiteral("stroke-width"), zahl(k.strich[t]));
    setze(a, QStringLiteral("vector-effect"), k.geraetestift[t] ? QStringLiteral("non-scaling-stroke") : QStringLiteral("none"));
    setze(a, QStringLiteral("stroke-linejoin"), k.fuge[t]);
    setze(a, QStringLiteral("stroke-miterlimit"), zahl(k.gehrungsgrenze[t]));
    setze(a, QStringLiteral("stroke-dasharray"), k.muster[t]);
    setze(a, QStringLiteral("stroke-linecap"), k.kappe[t]);
}

bool anfang(const QXmlStreamReader& r, Durchgang& d, QXmlStreamWriter& w, QXmlStreamWriter& s, Geprueft& g, const QRectF& box)
{
    if (++d.tiefe > Vektorbild::HoechstensTiefe || ++d.elemente > Vektorbild::HoechstensElemente)
        return false;
    if (d.wegAb)
        return true;
    Element e = element(r, d.tiefe, box, d.restPixel);
    if (e.weg) {
        if (d.tiefe == 1)
            return false;
        d.wegAb = d.tiefe;
        return true;
    }
    const QString lokal = lokalerName(e.name);
    schnittAnfang(d.schriften, d.tiefe, e, lokal);
    Zeichenaufwand::kostenAnfang(d.kosten, d.tiefe, e.attribute, lokal, !nichtGezeichnet().contains(lokal), verweiseVon(e, lokal));
    kontextFestschreiben(d.kosten, d.tiefe, e.attribute, lokal);
    Zeichenaufwand::kostenBild(d.kosten, d.tiefe, e.bildArbeit);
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
        Zeichenaufwand::kostenEnde(d.kosten, d.tiefe);
    }
    for (int* ab : {&d.nichtGezeichnetAb, &d.blattAb, &d.skelettWegAb})
        if (*ab == d.tiefe)
            *ab = 0;
    --d.tiefe;
}

std::optional<Geprueft> pruefen(const QString& text, const QRectF& box, const QSizeF& mm)
{
    if (!vorpruefen(text))
        return std::nullopt;
    Geprueft g;
    QXmlStreamReader r(text);
    r.setNamespaceProcessing(false);
    QXmlStreamWriter w(&g.svg);
    QXmlStreamWriter s(&g.skelett);
    Durchgang d;
    Zeichenaufwand::druckgroesse(d.kosten, box, mm);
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
            textSchreiben(d, w, s, r.text());
            break;
        default:   // declarations, comments, processing instructions, entity references: dropped
            break;
        }
    }
    if (r.hasError() || d.elemente == 0)
        return std::nullopt;
    const std::optional<Vektorbild::Aufwand> aufwand = Zeichenaufwand::gesamtKosten(d.kosten);
    // A work that is not a number (shapes at infinite coordinates) is beyond every budget too.
    if (!aufwand || aufwand->punkte > Vektorbild::HoechstensPunkte || !(aufwand->arbeit <= Vektorbild::HoechstensArbeit))
        return std::nullopt;
    g.aufwand = *aufwand;
    g.aufwand.schriftpaare = d.schriften.paare;
    g.bildpixel = hoechstensPixel - d.restPixel;
    return g;
}

// ---- the metafile's SVG as text ---------------------------------------------------------------

// libwmf writes the text's bytes as they are, in the font's code page, and everything else in
// ASCII: the whole document is decoded in that code page and the placeholder bytes become
// entities.
QString wmfText(QByteArrayView roh, int codepage)
{
    QString text;
    const QByteArray name = codepage == 932 ? QByteArray("Shift_JIS") : codepage == 936 ? QByteArray("GBK")
        : codepage == 950 ? QByteArray("Big5") : codepage == 437 ? QByteArray("IBM437")
        : codepage == 10000 ? QByteArray("macintosh") : "windows-" + QByteArray::number(codepage);
    QStringDecoder dekoder(name.constData());
    if (codepage != 1252 && codepage != 0 && dekoder.isValid())
        text = dekoder.decode(roh);
    else
        text = Textkodierung::aus1252(QByteArray::fromRawData(roh.data(), roh.size()));
    const char* entitaeten[3] = {"&amp;", "&lt;", "&gt;"};
    for (int k = 0; k < 3; ++k)
        text.replace(QChar(Metadatei::WmfPlatzhalter[k]), QLatin1String(entitaeten[k]));
    return text;
}

// libemf2svg writes UTF-8; the > of 8-bit text came through as its byte.
QString emfText(QByteArrayView roh)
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

// The work the unions of a document's clips may take together, predicted for each union from the
// shapes it takes: about 1.5 s at the count's rate. It is the unions' own, whatever the count
// gives the drawing, so that a document the count puts high still draws its clips.
constexpr double hoechstensVereinigen = 4e8;

// The clips of a document are united for a picture of these pixels at RasterDpi, within the work
// left of hoechstensVereinigen.
struct Clipvereinigung {
    QSizeF pixel;
    double rest = 0;
};

std::optional<QPainterPath> umriss(QSvgRenderer& clip, Clipvereinigung& v);

// A part drawn under the clips of its carriers; none (no content) where uniting a clip's shapes
// would take more than the work left.
Vektorbild::Teil geclipptesTeil(std::shared_ptr<QSvgRenderer> inhalt, const QDomElement& wurzel,
                                const QHash<QString, QDomElement>& ids, const QList<QDomElement>& traeger, Clipvereinigung& v)
{
    Vektorbild::Teil teil{std::move(inhalt), {}};
    if (!teil.inhalt)
        return teil;
    for (const QDomElement& t : traeger)
        if (auto c = clipDokument(wurzel, ids, t)) {
            std::optional<QPainterPath> u = umriss(*c, v);
            if (!u)
                return {};
            teil.clips.append(std::move(*u));
        }
    return teil;
}

QList<Vektorbild::Teil> teile(const QDomElement& wurzel, const QList<Blatt>& blaetter, Clipvereinigung& v)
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
        const Vektorbild::Teil teil = geclipptesTeil(renderer(svg), wurzel, ids, blaetter[i].traeger, v);
        if (!teil.inhalt)
            return {};
        liste.append(teil);
        i = j;
    }
    return liste;
}

// ---- outlines of clip paths -------------------------------------------------------------------

// The shape with each cubic split into its chords (kurvensegmente), for pixels at RasterDpi of
// these many for each unit of it.
QPainterPath flach(const QPainterPath& weg, const QSizeF& proEinheit)
{
    const auto inPixel = [&](const QPointF& p) { return QPointF(p.x() * proEinheit.width(), p.y() * proEinheit.height()); };
    QPainterPath f;
    f.setFillRule(weg.fillRule());
    for (int i = 0; i < weg.elementCount(); ++i) {
        const QPainterPath::Element e = weg.elementAt(i);
        if (e.isMoveTo()) {
            f.moveTo(e);
        } else if (e.isLineTo() || i + 2 >= weg.elementCount()) {
            f.lineTo(e);
        } else {
            const QPointF a = f.currentPosition(), b = weg.elementAt(i), c = weg.elementAt(i + 1), d = weg.elementAt(i + 2);
            const int n = Zeichenaufwand::kurvensegmente(Zeichenaufwand::zweiteDifferenz(inPixel(a), inPixel(b), inPixel(c), inPixel(d)));
            for (int k = 1; k < n; ++k) {
                const double t = double(k) / n, s = 1 - t;
                f.lineTo(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
            }
            f.lineTo(d);
            i += 2;
        }
    }
    return f;
}

// A paint device that keeps the outline of everything filled on it, its curves split into chords
// for pixels at RasterDpi of these many for each of its units.
class Umrissmaler : public QPaintEngine {
public:
    explicit Umrissmaler(const QSizeF& proEinheit) : QPaintEngine(QPaintEngine::AllFeatures), m_proEinheit(proEinheit) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & QPaintEngine::DirtyTransform)
            m_matrix = s.transform();
    }
    void drawPath(const QPainterPath& weg) override
    {
        m_wege.append(m_matrix.map(weg));
        m_formen.append(flach(m_wege.last(), m_proEinheit));
    }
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
    // The shapes filled so far, each with its own fill rule: as filled, and split into chords.
    QList<QPainterPath> m_wege;
    QList<QPainterPath> m_formen;

private:
    QTransform m_matrix;
    QSizeF m_proEinheit;
};

// An edge of a shape as the union takes it, with its extent across and the points where other
// edges meet it.
struct Kante {
    QPointF von, nach;
    double links, rechts;
    double treffer = 0;
};

// The edges of the shape's polygons, each closed as it is filled.
void kantenDazu(const QPainterPath& weg, std::vector<Kante>& kanten)
{
    const auto dazu = [&](const QPointF& a, const QPointF& b) {
        kanten.push_back({a, b, std::min(a.x(), b.x()), std::max(a.x(), b.x())});
    };
    QPointF start, letzter;
    for (int i = 0; i < weg.elementCount(); ++i) {
        const QPointF p = weg.elementAt(i);
        const bool neu = weg.elementAt(i).isMoveTo();
        if (!neu || i > 0)
            dazu(letzter, neu ? start : p);
        start = neu ? p : start;
        letzter = p;
    }
    if (weg.elementCount() > 0)
        dazu(letzter, start);
}

// Whether two edges meet (cross, touch or overlap), their extents across already overlapping;
// where they cross between their ends, the height of the crossing joins hoehen.
bool treffen(const Kante& a, const Kante& b, std::vector<double>& hoehen)
{
    if (std::max(a.von.y(), a.nach.y()) < std::min(b.von.y(), b.nach.y())
        || std::max(b.von.y(), b.nach.y()) < std::min(a.von.y(), a.nach.y()))
        return false;
    const auto seite = [](const QPointF& o, const QPointF& p, const QPointF& q) {
        return (p.x() - o.x()) * (q.y() - o.y()) - (p.y() - o.y()) * (q.x() - o.x());
    };
    const double b1 = seite(a.von, a.nach, b.von), b2 = seite(a.von, a.nach, b.nach);
    const double a1 = seite(b.von, b.nach, a.von), a2 = seite(b.von, b.nach, a.nach);
    const auto vz = [](double k) { return (k > 0) - (k < 0); };
    if (vz(b1) * vz(b2) > 0 || vz(a1) * vz(a2) > 0)
        return false;
    if (a1 != 0 && a2 != 0 && b1 != 0 && b2 != 0)
        hoehen.push_back(a.von.y() + a1 / (a1 - a2) * (a.nach.y() - a.von.y()));
    return true;
}

// QPathClipper splits the edges of both shapes where they meet (each meeting point adds an edge to
// both; an edge met k times takes time with k squared), then takes scan lines between the heights
// of their points, each walking all edges, at most one for each height. Measured on pairs of
// crossing zigzags, random polygons, crossing bars, stacked bars and grids of rectangles: at most
// 1.8e-9 s for each height times each edge, 1.9e-8 s for the square of each edge's meeting points
// and 1.2e-6 s for each edge; with a margin, at the count's rate (2.7e8 a second):
constexpr double arbeitJeHoeheUndKante = 0.59;
constexpr double arbeitJeTrefferquadrat = 5.9;
constexpr double arbeitJeKante = 534;

// The work of uniting a and b (each pair of edges compared while counting a unit), counted only
// as far as it stays within rest (a larger result: beyond it). Shapes of boxes apart are put side
// by side.
double vereinigungsArbeit(const QPainterPath& a, const QPainterPath& b, double rest)
{
    if (!a.boundingRect().intersects(b.boundingRect()))
        return 0;
    std::vector<Kante> kanten;
    kantenDazu(a, kanten);
    kantenDazu(b, kanten);
    std::sort(kanten.begin(), kanten.end(), [](const Kante& x, const Kante& y) { return x.links < y.links; });
    std::vector<double> hoehen;
    for (const Kante& k : kanten)
        hoehen.push_back(k.von.y());
    double kantenZahl = double(a.elementCount() + b.elementCount()), quadrate = 0, vergleiche = 0;
    const auto arbeit = [&] { return arbeitJeKante * kantenZahl + arbeitJeTrefferquadrat * quadrate + vergleiche; };
    std::vector<Kante*> offen;
    for (Kante& k : kanten) {
        offen.erase(std::remove_if(offen.begin(), offen.end(), [&](const Kante* o) { return o->rechts < k.links; }), offen.end());
        for (Kante* o : offen)
            if (treffen(*o, k, hoehen)) {
                quadrate += 2 * o->treffer + 1 + 2 * k.treffer + 1;
                ++o->treffer, ++k.treffer;
                kantenZahl += 2;
            }
        vergleiche += double(offen.size()) + 1;
        if (arbeit() > rest)
            return arbeit();
        offen.push_back(&k);
    }
    std::sort(hoehen.begin(), hoehen.end());
    const double verschieden = double(std::unique(hoehen.begin(), hoehen.end()) - hoehen.begin());
    return arbeit() + arbeitJeHoeheUndKante * verschieden * kantenZahl + double(hoehen.size());
}

// The union of the shapes, each taken with its own fill rule: united in pairs, level by level,
// so that no outline grows by one shape at a time (which costs the square of their number); none
// where the work of the unions goes beyond what is left of rest (which keeps what is left).
std::optional<QPainterPath> vereinigt(QList<QPainterPath> formen, double& rest)
{
    if (formen.size() == 1)
        return QPainterPath().united(formen.first());
    while (formen.size() > 1) {
        QList<QPainterPath> paare;
        paare.reserve(formen.size() / 2 + 1);
        for (qsizetype i = 0; i + 1 < formen.size(); i += 2) {
            rest -= vereinigungsArbeit(formen[i], formen[i + 1], rest);
            if (rest < 0)
                return std::nullopt;
            paare.append(formen[i].united(formen[i + 1]));
        }
        if (formen.size() % 2)
            paare.append(formen.last());
        formen = std::move(paare);
    }
    return formen.isEmpty() ? QPainterPath() : formen.first();
}

class Umrissflaeche : public QPaintDevice {
public:
    explicit Umrissflaeche(const QSizeF& proEinheit) : m_maler(proEinheit) {}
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
    // One shape needs no union: it clips with its curves, which a print draws as finely as it
    // draws the shapes themselves.
    std::optional<QPainterPath> umriss(double& rest) const
    {
        if (m_maler.m_wege.size() == 1)
            return m_maler.m_wege.first();
        return vereinigt(m_maler.m_formen, rest);
    }

private:
    mutable Umrissmaler m_maler;
};

// The clip in the square of umrissMass units over the picture; none where uniting its shapes
// would take more than the work left.
std::optional<QPainterPath> umriss(QSvgRenderer& clip, Clipvereinigung& v)
{
    Umrissflaeche flaeche(v.pixel / umrissMass);
    {
        QPainter p(&flaeche);
        clip.render(&p, QRectF(0, 0, umrissMass, umrissMass));
    }
    return flaeche.umriss(v.rest);
}

// The parts of a checked document: the renderers parse it and decode its pictures.
QList<Vektorbild::Teil> teileAus(const std::optional<Geprueft>& g, const QSizeF& mm, Vektorbild::Aufwand& aufwand)
{
    if (!g || !g->zeichnet)
        return {};
    aufwand = g->aufwand;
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
    Clipvereinigung v{mm / 25.4 * Vektorbild::RasterDpi, hoechstensVereinigen};
    if (!einLauf)
        return teile(wurzel, blaetter, v);
    const Vektorbild::Teil teil = geclipptesTeil(renderer(g->svg), wurzel, nachId(wurzel), blaetter.first().traeger, v);
    return teil.inhalt ? QList<Vektorbild::Teil>{teil} : QList<Vektorbild::Teil>{};
}

// The parts of the document; the text is released once it is checked.
QList<Vektorbild::Teil> svgTeile(QString text, const QRectF& box, const QSizeF& mm, Vektorbild::Aufwand& aufwand)
{
    const std::optional<Geprueft> g = pruefen(text, box, mm);
    text = QString();
    return teileAus(g, mm, aufwand);
}

// ---- the helper -------------------------------------------------------------------------------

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

// What the helper has written so far, read into aus without going beyond one byte over the limit.
void ausgabeLesen(QProcess& p, QByteArray& aus)
{
    const qint64 n = qMin(p.bytesAvailable(), Vektorbild::HoechstensAusgabe + 1 - aus.size());
    if (n <= 0)
        return;
    const qsizetype bisher = aus.size();
    aus.resize(bisher + n);
    aus.resize(bisher + qMax<qint64>(0, p.read(aus.data() + bisher, n)));
}

// The helper's standard output once it has ended well; empty when it could not start, crashed,
// failed, ran out of time or said more than HoechstensAusgabe.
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
    while (p.state() != QProcess::NotRunning && !frist.hasExpired() && aus.size() <= Vektorbild::HoechstensAusgabe) {
        p.waitForReadyRead(int(qMax<qint64>(1, frist.remainingTime())));
        ausgabeLesen(p, aus);
    }
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(-1);
        return QByteArray();
    }
    ausgabeLesen(p, aus);
    const bool gut = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && p.bytesAvailable() == 0
        && aus.size() <= Vektorbild::HoechstensAusgabe;
    return gut ? aus : QByteArray();
}

// A box and a size the helper may hand back: an area, and no larger than the page.
bool passendeGroesse(const QRectF& box, const QSizeF& mm)
{
    return box.width() > 0 && box.height() > 0 && mm.width() > 0 && mm.height() > 0
        && mm.width() <= Metadatei::GroessteBreiteMm && mm.height() <= Metadatei::GroessteHoeheMm;
}

// The longest first line the helper writes (nine fields, numbers of at most 17 digits).
constexpr qsizetype hoechstensKopf = 256;

// What the helper's conversion gives: the document as ausText takes it, its box and its size.
struct Umwandlung {
    QString text;
    QRectF box;
    QSizeF mm;
};

// The conversion from the helper's output: its first line, then the SVG. The output is released
// as soon as it is decoded.
std::optional<Umwandlung> ausHelferausgabe(QByteArray aus)
{
    const qsizetype zeilenende = QByteArrayView(aus).first(qMin(aus.size(), hoechstensKopf + 1)).indexOf('\n');
    const QList<QByteArray> kopf = aus.left(qMax<qsizetype>(0, zeilenende)).split(' ');
    if (zeilenende < 0 || kopf.size() != 9 || kopf[0] != "ALARIX-SVG")
        return std::nullopt;
    double z[6] = {};
    bool ok = true;
    for (int i = 0; i < 6 && ok; ++i) {
        z[i] = kopf[i + 2].toDouble(&ok);
        ok = ok && std::isfinite(z[i]);
    }
    bool artOk = false, codepageOk = false;
    const int art = kopf[1].toInt(&artOk), codepage = kopf[8].toInt(&codepageOk);
    const QRectF box(z[0], z[1], z[2], z[3]);
    const QSizeF mm(z[4], z[5]);
    if (!ok || !artOk || (art != 1 && art != 2) || !codepageOk || !Metadatei::bekannteCodepage(codepage) || !passendeGroesse(box, mm))
        return std::nullopt;
    const QByteArrayView roh = QByteArrayView(aus).sliced(zeilenende + 1);
    Umwandlung u{art == 1 ? emfText(roh) : wmfText(roh, codepage), box, mm};
    aus = QByteArray();
    return u;
}

// The metafile in these bytes converted by the helper; nothing when it is refused.
std::optional<Umwandlung> umwandeln(const QByteArray& daten)
{
    const auto* roh = reinterpret_cast<const unsigned char*>(daten.constData());
    if (daten.size() > Vektorbild::GroesseGrenze || Metadatei::art(roh, std::size_t(daten.size())) == Metadatei::Art::Keine)
        return std::nullopt;
    // The checking pass would count at least these points: refused without converting.
    if (Metadatei::sicherePunkte(roh, std::size_t(daten.size())) > quint64(Vektorbild::HoechstensPunkte))
        return std::nullopt;
    QByteArray aus = helferLauf(daten);
    return aus.isEmpty() ? std::nullopt : ausHelferausgabe(std::move(aus));
}

}  // namespace

// What the trial's verdict builds: the picture of a checked document.
struct VektorbildZugang {
    static Vektorbild ausGeprueft(const std::optional<Geprueft>& g, const QSizeF& mm)
    {
        Vektorbild v;
        v.m_teile = teileAus(g, mm, v.m_aufwand);
        if (!v.isNull()) {
            v.m_mm = mm;
            v.m_gerendert = std::make_shared<Vektorbild::Gerendert>();
        }
        return v;
    }
};

namespace {

// ---- conversions kept for the run and their trials -------------------------------------------

// A file's identity: device, inode, size, modification and change time in nanoseconds.
using Kennung = std::tuple<quint64, quint64, qint64, qint64, qint64>;
using Urteil = Vektorbild::Urteil;
using Phase = Vektorbild::Test::Phase;

// A file converted in this run: its checked document until the trial's verdict, then the picture
// when the trial admitted it. probe is what the trial's phases read (a first line with the box and
// the size, then the conversion's document), kept until the last phase has started.
struct Bekannt {
    Kennung kennung;
    QString pfad;
    Urteil urteil = Urteil::Abgelehnt;
    Vektorbild bild;
    std::optional<Geprueft> geprueft;
    QSizeF mm;
    QByteArray probe;
    std::unique_ptr<QProcess> lauf;
    int phase = 0;
    QList<Phase> phasen;
    std::optional<Urteil> zurueckgehalten;
    qint64 bytes = 0;
    quint64 zuletzt = 0;
};

std::map<Kennung, Bekannt>& bekannte()
{
    static auto* b = new std::map<Kennung, Bekannt>;   // lives to the end of the run, as its processes do
    return *b;
}

// A run keeps a few files' outcomes; beyond them the least recently asked for go.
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

// The state of the trials of the run.
struct Proben {
    int laeufe = 0;
    int millisekunden = 0;   // 0: Vektorbild::ProbeMillisekunden
    qint64 bytes = 0;        // 0: Vektorbild::ProbeBytes
    bool halten = false;
    int warten = 0;          // laden is waiting for a verdict
    quint64 uhr = 0;
    QList<Phase> letzte;
    std::vector<std::function<void(const QString&)>> zuhoerer;
};

Proben& proben()
{
    static Proben p;
    return p;
}

// What a file keeps: its checked document and the trial's input until the verdict; once admitted
// what its renderers hold, taken as four times its document and four bytes for each pixel of its
// pictures.
qint64 behalten(const Bekannt& b)
{
    qint64 n = b.probe.size();
    if (b.geprueft)
        n += b.geprueft->svg.size() + b.geprueft->skelett.size();
    if (b.urteil == Urteil::Zugelassen && b.geprueft)
        n += 3 * (b.geprueft->svg.size() + b.geprueft->skelett.size()) + 4 * b.geprueft->bildpixel;
    return n;
}

// A trial's process ended: its signals go, it is killed and deleted later (never inside one of
// its own signals).
void laufBeenden(std::unique_ptr<QProcess>& lauf)
{
    if (!lauf)
        return;
    lauf->disconnect();
    if (lauf->state() != QProcess::NotRunning)
        lauf->kill();
    lauf.release()->deleteLater();
}

// Of the files kept, those asked for least recently go until the others than aktuell hold at
// most HoechstensBekannt bytes and there are at most hoechstensBekannte of them.
void aufraeumen(const Kennung& aktuell)
{
    auto& alle = bekannte();
    for (;;) {
        qint64 andere = 0;
        auto aeltestes = alle.end();
        for (auto it = alle.begin(); it != alle.end(); ++it) {
            if (it->first == aktuell)
                continue;
            andere += it->second.bytes;
            if (aeltestes == alle.end() || it->second.zuletzt < aeltestes->second.zuletzt)
                aeltestes = it;
        }
        if (aeltestes == alle.end() || (andere <= Vektorbild::HoechstensBekannt && alle.size() <= hoechstensBekannte))
            return;
        laufBeenden(aeltestes->second.lauf);
        alle.erase(aeltestes);
    }
}

QString probePfad()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/alarix-probezeichnung");
}

// The phases of a trial, in order: the raster at the largest size a surface makes, the print.
const char* const phasenNamen[2] = {"raster", "pdf"};

void phaseFertig(const Kennung& k, QProcess* p);

// Starts the trial's current phase; false when its process does not start.
bool phaseStarten(const Kennung& k, Bekannt& b)
{
    auto lauf = std::make_unique<QProcess>();
    QProcess* p = lauf.get();
    p->setProgram(probePfad());
    const Proben& pr = proben();
    p->setArguments({QString::fromLatin1(phasenNamen[b.phase]),
                     QString::number(pr.millisekunden > 0 ? pr.millisekunden : Vektorbild::ProbeMillisekunden),
                     QString::number(pr.bytes > 0 ? pr.bytes : Vektorbild::ProbeBytes)});
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(umgebung);
    p->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(p, &QProcess::finished, p, [k, p] { phaseFertig(k, p); });
    p->start(QIODevice::ReadWrite);
    if (!p->waitForStarted(Vektorbild::HelferSekunden * 1000))
        return false;
    // A phase that stalls is ended after the helper's time.
    QTimer::singleShot(Vektorbild::HelferSekunden * 1000, p, [p] { p->kill(); });
    p->write(b.probe);
    p->closeWriteChannel();
    if (b.phase == 1)
        b.probe = QByteArray();
    b.lauf = std::move(lauf);
    return true;
}

// The phase's figures from its process's line "ALARIX-PHASE <milliseconds> <bytes> <1 within|0>".
std::optional<Phase> phaseLesen(QProcess& p)
{
    const QList<QByteArray> teile = p.readAllStandardOutput().trimmed().split(' ');
    if (teile.size() != 4 || teile[0] != "ALARIX-PHASE")
        return std::nullopt;
    bool ok1 = false, ok2 = false;
    Phase f{teile[1].toDouble(&ok1) / 1000, teile[2].toLongLong(&ok2), teile[3] == "1"};
    return ok1 && ok2 ? std::optional<Phase>(f) : std::nullopt;
}

void melden(const QString& pfad)
{
    QTimer::singleShot(0, QCoreApplication::instance(), [pfad] {
        const auto zuhoerer = proben().zuhoerer;
        for (const auto& f : zuhoerer)
            f(pfad);
    });
}

// The verdict takes effect: an admitted document becomes the picture (its renderers built), and
// what only the trial needed goes.
void anwenden(Bekannt& b, Urteil u)
{
    if (u == Urteil::Zugelassen) {
        b.bild = VektorbildZugang::ausGeprueft(b.geprueft, b.mm);
        if (b.bild.isNull())
            u = Urteil::Abgelehnt;
    }
    b.urteil = u;
    b.bytes = behalten(b);
    b.geprueft.reset();
    if (u == Urteil::Abgelehnt)
        b.bytes = 0;
}

void urteilFaellen(Bekannt& b, Urteil u)
{
    b.probe = QByteArray();
    proben().letzte = b.phasen;
    if (proben().halten && proben().warten == 0) {
        b.zurueckgehalten = u;
        return;
    }
    anwenden(b, u);
    if (proben().warten == 0)
        melden(b.pfad);
}

void phaseFertig(const Kennung& k, QProcess* p)
{
    const auto it = bekannte().find(k);
    if (it == bekannte().end() || it->second.lauf.get() != p)
        return;
    Bekannt& b = it->second;
    const std::optional<Phase> f = phaseLesen(*p);
    const bool innerhalb = p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0 && f && f->innerhalb;
    if (f)
        b.phasen.append(*f);
    laufBeenden(b.lauf);
    if (innerhalb && b.phase == 0) {
        b.phase = 1;
        if (phaseStarten(k, b))
            return;
    }
    urteilFaellen(b, innerhalb && b.phase == 1 ? Urteil::Zugelassen : Urteil::Abgelehnt);
}

// The file converted and checked, its trial started; refused at once when it does not convert,
// the checking pass refuses it or the trial's process does not start.
Bekannt eintragen(const QString& pfad, const Kennung& k)
{
    Bekannt b;
    b.kennung = k;
    b.pfad = pfad;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return b;
    std::optional<Umwandlung> u = umwandeln(f.read(Vektorbild::GroesseGrenze + 1));
    if (!u)
        return b;
    b.geprueft = pruefen(u->text, u->box, u->mm);
    if (!b.geprueft || !b.geprueft->zeichnet) {
        b.geprueft.reset();
        return b;
    }
    b.mm = u->mm;
    b.probe = "ALARIX-PROBE";
    for (const double z : {u->box.x(), u->box.y(), u->box.width(), u->box.height(), u->mm.width(), u->mm.height()})
        b.probe += ' ' + QByteArray::number(z, 'g', 17);
    b.probe += '\n';
    b.probe += u->text.toUtf8();
    u.reset();
    b.urteil = Urteil::Offen;
    return b;
}

// The kept entry of the file at pfad, converted and its trial started the first time; nullptr for
// a file that is missing or too large.
Bekannt* eintrag(const QString& pfad)
{
    const std::optional<Kennung> k = kennung(pfad);
    if (!k || std::get<2>(*k) > Vektorbild::GroesseGrenze)
        return nullptr;
    auto it = bekannte().find(*k);
    if (it == bekannte().end()) {
        it = bekannte().emplace(*k, eintragen(pfad, *k)).first;
        Bekannt& b = it->second;
        proben().letzte.clear();
        if (b.urteil == Urteil::Offen) {
            ++proben().laeufe;
            b.phasen.clear();
            if (!phaseStarten(*k, b))
                urteilFaellen(b, Urteil::Abgelehnt);
        }
        b.bytes = behalten(b);
    }
    it->second.zuletzt = ++proben().uhr;
    aufraeumen(*k);
    return &bekannte().find(*k)->second;
}

// Waits for the trial of b to end; a verdict held back is taken too.
void abwarten(Bekannt& b)
{
    ++proben().warten;
    const QDeadlineTimer frist(qint64(Vektorbild::HelferSekunden) * 2000);
    while (b.urteil == Urteil::Offen && !b.zurueckgehalten && b.lauf) {
        QProcess* p = b.lauf.get();
        if (!p->waitForFinished(int(qMax<qint64>(1, frist.remainingTime()))) && b.lauf.get() == p) {
            p->kill();
            p->waitForFinished(-1);
        }
        if (b.lauf.get() == p)   // no finished signal came: the phase ends here
            phaseFertig(b.kennung, p);
    }
    if (b.zurueckgehalten) {
        anwenden(b, *b.zurueckgehalten);
        b.zurueckgehalten.reset();
    }
    --proben().warten;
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
    Bekannt* b = eintrag(pfad);
    if (!b)
        return Vektorbild();
    abwarten(*b);
    return b->urteil == Urteil::Zugelassen ? b->bild : Vektorbild();
}

Vektorbild::Urteil Vektorbild::urteil(const QString& pfad)
{
    const Bekannt* b = eintrag(pfad);
    if (!b)
        return Urteil::Abgelehnt;
    return b->zurueckgehalten ? Urteil::Offen : b->urteil;
}

void Vektorbild::beiUrteil(std::function<void(const QString& pfad)> f)
{
    proben().zuhoerer.push_back(std::move(f));
}

void Vektorbild::schriftenEinrichten()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    // The windows are laid out for the original's system font: it is the application font, drawn
    // in Liberation Sans, whose widths come closest to it.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QGuiApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
}

Vektorbild Vektorbild::ausBytes(const QByteArray& daten)
{
    std::optional<Umwandlung> u = umwandeln(daten);
    return u ? ausText(std::move(u->text), u->box, u->mm) : Vektorbild();
}

Vektorbild Vektorbild::ausSvg(const QByteArray& svg, const QRectF& box, const QSizeF& mm)
{
    return ausText(QString::fromUtf8(svg), box, mm);
}

Vektorbild Vektorbild::ausText(QString svg, const QRectF& box, const QSizeF& mm)
{
    Vektorbild v;
    v.m_teile = svgTeile(std::move(svg), box, mm, v.m_aufwand);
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

int Vektorbild::Test::probeLaeufe()
{
    return proben().laeufe;
}

QList<Vektorbild::Test::Phase> Vektorbild::Test::letzteProbe()
{
    return proben().letzte;
}

void Vektorbild::Test::setzeProbegrenzen(int millisekunden, qint64 bytes)
{
    proben().millisekunden = millisekunden;
    proben().bytes = bytes;
}

void Vektorbild::Test::urteileZurueckhalten(bool halten)
{
    proben().halten = halten;
    if (halten)
        return;
    for (auto& [k, b] : bekannte())
        if (b.zurueckgehalten) {
            anwenden(b, *b.zurueckgehalten);
            b.zurueckgehalten.reset();
            melden(b.pfad);
        }
}

void Vektorbild::Test::urteileAbwarten()
{
    for (auto& [k, b] : bekannte())
        while (b.lauf) {
            QProcess* p = b.lauf.get();
            p->waitForFinished(-1);
            if (b.lauf.get() == p)
                phaseFertig(k, p);
        }
    urteileZurueckhalten(false);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

qint64 Vektorbild::Test::bekannteBytes()
{
    qint64 n = 0;
    for (const auto& [k, b] : bekannte())
        n += b.bytes;
    return n;
}

// ---- renderings -------------------------------------------------------------------------------

namespace {
// Renderings onto a raster in this run, for the tests, and the sizes of the last of them.
int gerastert = 0;
QList<QSize> rastergroessen;
constexpr qsizetype hoechstensRastergroessen = 1024;

// The renderings the run keeps, of all pictures together: the least recently used first, at most
// Vektorbild::HoechstensGerendert bytes and hoechstensGerendert of them. The screen's rendering
// of the picture that asked for one last (Vektorbild::bildschirmbild) goes only when nothing else
// is left to make room for it.
struct Gerenderte {
    struct Eintrag {
        const void* von = nullptr;
        QImage bild;
        bool vorrang = false;
    };
    std::list<Eintrag> eintraege;
    qint64 bytes = 0;
};

constexpr std::size_t hoechstensGerendert = 32;

Gerenderte& gerenderte()
{
    static Gerenderte* g = new Gerenderte;   // lives to the end of the run, after the kept pictures
    return *g;
}

std::list<Gerenderte::Eintrag>::iterator entfernen(std::list<Gerenderte::Eintrag>::iterator it)
{
    gerenderte().bytes -= it->bild.sizeInBytes();
    return gerenderte().eintraege.erase(it);
}

// The rendering of von at this size, moved to the end of the store as the most recently used; a
// null image when none is kept.
QImage gerendertFinden(const void* von, const QSize& groesse)
{
    auto& e = gerenderte().eintraege;
    for (auto it = e.begin(); it != e.end(); ++it)
        if (it->von == von && it->bild.size() == groesse) {
            e.splice(e.end(), e, it);
            return e.back().bild;
        }
    return QImage();
}

// Makes room for bytes more by dropping the least recently used renderings but the screen's;
// false when there is no room without that one.
bool platzMachen(qint64 bytes)
{
    Gerenderte& g = gerenderte();
    const auto zuViel = [&] {
        return g.bytes + bytes > Vektorbild::HoechstensGerendert || g.eintraege.size() + 1 > hoechstensGerendert;
    };
    for (auto it = g.eintraege.begin(); it != g.eintraege.end() && zuViel();)
        it = it->vorrang ? std::next(it) : entfernen(it);
    return !zuViel();
}

// Keeps the rendering of von; with vorrang as the screen's, the place no other has from then on.
void gerendertBehalten(const void* von, const QImage& bild, bool vorrang)
{
    Gerenderte& g = gerenderte();
    const auto dieses = [&](const Gerenderte::Eintrag& e) { return e.von == von && e.bild.size() == bild.size(); };
    if (vorrang)
        for (Gerenderte::Eintrag& e : g.eintraege)
            e.vorrang = dieses(e);
    if (std::any_of(g.eintraege.begin(), g.eintraege.end(), dieses) || !platzMachen(bild.sizeInBytes()))
        return;
    g.eintraege.push_back({von, bild, vorrang});
    g.bytes += bild.sizeInBytes();
}

void gerendertVergessen(const void* von)
{
    auto& e = gerenderte().eintraege;
    for (auto it = e.begin(); it != e.end();)
        it = it->von == von ? entfernen(it) : std::next(it);
}
}  // namespace

Vektorbild::Gerendert::~Gerendert()
{
    gerendertVergessen(this);
}

int Vektorbild::Test::rasterLaeufe()
{
    return gerastert;
}

QList<QSize> Vektorbild::Test::rastergroessen()
{
    return ::rastergroessen;
}

qint64 Vektorbild::Test::behalteneBytes()
{
    return gerenderte().bytes;
}

void Vektorbild::Test::vergessen()
{
    for (auto& [k, b] : bekannte())
        laufBeenden(b.lauf);
    bekannte().clear();
    ::rastergroessen.clear();
}

void Vektorbild::male(QPainter& p, const QRectF& ziel) const
{
    if (p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster) {
        ++gerastert;
        if (::rastergroessen.size() >= hoechstensRastergroessen)
            ::rastergroessen.removeFirst();
        ::rastergroessen.append(p.deviceTransform().mapRect(ziel.normalized()).size().toSize());
    }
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

QSize Vektorbild::rastergrenze() const
{
    // Rounded as the surfaces round their pixels, so that a surface at RasterDpi gets the raster
    // at its own size, not one pixel short and stretched.
    const auto pixel = [](double mm) { return qMax(1, qRound(mm / 25.4 * RasterDpi)); };
    return QSize(pixel(m_mm.width()), pixel(m_mm.height()));
}

QImage Vektorbild::bild(const QSize& pixel) const
{
    return gerendertesBild(pixel, false);
}

QImage Vektorbild::bildschirmbild(const QSize& pixel) const
{
    return gerendertesBild(pixel, true);
}

QImage Vektorbild::gerendertesBild(const QSize& pixel, bool vorrang) const
{
    if (isNull() || pixel.isEmpty())
        return QImage();
    const QSize groesse = pixel.boundedTo(rastergrenze());
    QImage b = gerendertFinden(m_gerendert.get(), groesse);
    if (b.isNull()) {
        b = QImage(groesse, QImage::Format_ARGB32_Premultiplied);
        if (b.isNull())
            return b;
        b.fill(Qt::transparent);
        QPainter p(&b);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        male(p, QRectF(QPointF(0, 0), QSizeF(groesse)));
    }
    gerendertBehalten(m_gerendert.get(), b, vorrang);
    return b;
}
