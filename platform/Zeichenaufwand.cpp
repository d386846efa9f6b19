#include "platform/Zeichenaufwand.h"

#include <QByteArray>
#include <QPointF>
#include <QStringView>
#include <QVarLengthArray>
#include <QtMath>

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>

namespace Zeichenaufwand {

// ---- what the checked document and the count read alike ---------------------------------------

QString zahl(double wert)
{
    return QString::number(wert, 'g', 17);
}

QString wert(const Attribute& a, const QString& name)
{
    for (const auto& [n, w] : a)
        if (n == name)
            return w;
    return QString();
}

QString eigenschaft(const Attribute& a, const QString& name)
{
    return wert(a, name).trimmed();
}

// ---- what drawing the document costs ----------------------------------------------------------

namespace {

// A value's text as the bytes its numbers are read from: each character QtSvg skips as a space
// (any Unicode space) a space, so that the count reads the numbers QtSvg draws.
QByteArray zahlentext(const QString& wert)
{
    QByteArray text = wert.toLatin1();
    for (qsizetype i = 0; i < wert.size(); ++i)
        if (wert[i].isSpace())
            text[i] = ' ';
    return text;
}

// The numbers of a path's data, its points or a transform's arguments, read in order.
class Zahlenleser {
public:
    explicit Zahlenleser(QByteArray text) : m_text(std::move(text)), m_p(m_text.constData()), m_ende(m_p + m_text.size()) {}

    bool amEnde()
    {
        trennerWeg();
        return m_p >= m_ende;
    }
    // The next character when it is a letter (a path command), or 0.
    char befehl()
    {
        trennerWeg();
        if (m_p < m_ende && std::isalpha(static_cast<unsigned char>(*m_p)) && *m_p != 'e' && *m_p != 'E')
            return *m_p++;
        return 0;
    }
    // A number as QtSvg reads one: a sign, digits, a point, digits, an exponent. What makes no
    // finite number there (a sign or a point alone, an exponent beyond range) is 0, as there.
    bool zahl(double& z)
    {
        trennerWeg();
        const char* p = m_p;
        const char* anfang = p < m_ende && *p == '+' ? p + 1 : p;
        if (p < m_ende && (*p == '+' || *p == '-'))
            ++p;
        p = ziffernWeg(p);
        if (p < m_ende && *p == '.')
            p = ziffernWeg(p + 1);
        if (p == m_p)
            return false;
        if (p < m_ende && (*p == 'e' || *p == 'E')) {
            ++p;
            if (p < m_ende && (*p == '+' || *p == '-'))
                ++p;
            p = ziffernWeg(p);
        }
        const auto [ende, fehler] = std::from_chars(anfang, p, z);
        if (fehler != std::errc() || ende != p)
            z = 0;
        m_p = p;
        return true;
    }
    // An arc's flag: one digit, with or without a separator after it.
    bool flagge(double& z)
    {
        trennerWeg();
        if (m_p >= m_ende || (*m_p != '0' && *m_p != '1'))
            return false;
        z = *m_p++ - '0';
        return true;
    }
    // What is left after the numbers read (a unit).
    QByteArray rest() const { return QByteArray(m_p, m_ende - m_p).trimmed(); }
    bool punkt(QPointF& p)
    {
        double x = 0, y = 0;
        if (!zahl(x) || !zahl(y))
            return false;
        p = QPointF(x, y);
        return true;
    }

private:
    const char* ziffernWeg(const char* p) const
    {
        while (p < m_ende && *p >= '0' && *p <= '9')
            ++p;
        return p;
    }
    void trennerWeg()
    {
        while (m_p < m_ende && (*m_p == ' ' || *m_p == ',' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }
    QByteArray m_text;
    const char* m_p;
    const char* m_ende;
};

// The largest factor by which the transform stretches a length (bounded by the Frobenius norm).
double streckung(const QTransform& m)
{
    return std::sqrt(m.m11() * m.m11() + m.m12() * m.m12() + m.m21() * m.m21() + m.m22() * m.m22());
}

// The largest factor by which the transform stretches a length, exactly (its largest singular value).
double groessteStreckung(const QTransform& m)
{
    const double summe = m.m11() * m.m11() + m.m12() * m.m12() + m.m21() * m.m21() + m.m22() * m.m22();
    const double det = m.m11() * m.m22() - m.m12() * m.m21();
    return std::sqrt((summe + std::sqrt(std::max(0.0, summe * summe - 4 * det * det))) / 2);
}

// A transform attribute: its operations applied in order; the operations before an unreadable one.
QTransform transformAus(const QString& wert)
{
    QTransform t;
    const QByteArray text = zahlentext(wert);
    int pos = 0;
    while (pos < text.size()) {
        const int auf = text.indexOf('(', pos), zu = text.indexOf(')', pos);
        if (auf < 0 || zu < auf)
            break;
        const QByteArray name = text.mid(pos, auf - pos).trimmed().replace(',', "").trimmed();
        Zahlenleser l(text.mid(auf + 1, zu - auf - 1));
        QVarLengthArray<double, 6> a;
        double z = 0;
        while (a.size() < 6 && l.zahl(z))
            a.append(z);
        a.resize(6, 0.0);
        if (name == "matrix")
            t = QTransform(a[0], a[1], a[2], a[3], a[4], a[5]) * t;
        else if (name == "translate")
            t = QTransform::fromTranslate(a[0], a[1]) * t;
        else if (name == "scale")
            t = QTransform::fromScale(a[0], a[1] == 0 && l.amEnde() ? a[0] : a[1]) * t;
        else if (name == "rotate")
            t = QTransform().translate(a[1], a[2]).rotate(a[0]).translate(-a[1], -a[2]) * t;
        else if (name == "skewX")
            t = QTransform(1, 0, std::tan(qDegreesToRadians(a[0])), 1, 0, 0) * t;
        else if (name == "skewY")
            t = QTransform(1, std::tan(qDegreesToRadians(a[0])), 0, 1, 0, 0) * t;
        else
            break;
        pos = zu + 1;
    }
    return t;
}

// The largest second difference of the cubic QtSvg draws a quarter turn (or less) of a circle of
// radius 1 with.
constexpr double viertelkreisDifferenz = 0.461;

// The segments the raster engine draws a quarter turn of radius r pixels with: it flattens a
// cubic to within a quarter of a pixel, about 3 sqrt(r) segments, and splits it at most 9 times.
qint64 gezeichneteSegmente(double r)
{
    return std::isfinite(r) ? qint64(std::clamp(std::ceil(3 * std::sqrt(r)), 1.0, 512.0)) : 512;
}

// An arc as QtSvg draws it: one cubic for each quarter turn it starts (1 to 4) on an ellipse of
// this largest radius.
struct Bogen {
    int viertel;
    double radius;
};

// The arc from von to nach (SVG's arc from its ends, the radii made large enough to reach).
Bogen bogenAus(const QPointF& von, const QPointF& nach, double rx, double ry, double drehung, bool gross, bool positiv)
{
    const double phi = qDegreesToRadians(drehung), c = std::cos(phi), s = std::sin(phi);
    const double dx = (von.x() - nach.x()) / 2, dy = (von.y() - nach.y()) / 2;
    const double x1 = c * dx + s * dy, y1 = -s * dx + c * dy;
    rx = std::abs(rx), ry = std::abs(ry);
    const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    if (lambda > 1)
        rx *= std::sqrt(lambda), ry *= std::sqrt(lambda);
    const double zaehler = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double faktor = (gross == positiv ? -1 : 1) * std::sqrt(std::max(0.0, zaehler / (rx * rx * y1 * y1 + ry * ry * x1 * x1)));
    const double cx = faktor * rx * y1 / ry, cy = -faktor * ry * x1 / rx;
    const double anfang = std::atan2((y1 - cy) / ry, (x1 - cx) / rx), ende = std::atan2((-y1 - cy) / ry, (-x1 - cx) / rx);
    double winkel = ende - anfang;
    if (positiv && winkel < 0)
        winkel += 2 * M_PI;
    else if (!positiv && winkel > 0)
        winkel -= 2 * M_PI;
    // Zero radii: QtSvg's arithmetic makes no cubic of it, only its end.
    const double radius = std::isfinite(std::max(rx, ry)) ? std::max(rx, ry) : 0;
    if (!std::isfinite(winkel))
        return {4, radius};
    return {std::clamp(int(std::ceil(std::abs(winkel) / (M_PI / 2 + 0.001))), 1, 4), radius};
}

// The work of a round cap or join beyond its outline: an arc the raster engine flattens into
// curves and fills. Measured at 300 dpi on dashed lines with round caps (pens of 1 to 200 pixels,
// dashes of a hundredth of the pen to twice it, one to 20,000 dashes an outline) and on
// polylines of many short segments with round joins: 3 to 12 us a dash for pens up to 15
// pixels, growing with the pen (55 us at 60 pixels, 250 us at 200); with a margin, at the
// count's rate (2.67e8 a second), 1,000 and 500 for each pixel of the pen.
constexpr double arbeitJeRundung = 1000;
constexpr double arbeitJeRundungUndPixel = 500;

// One shape's outline as the pass reads it: its points mapped to pixels at the print's size,
// the length between them and the box they span.
class Umrisslaenge {
public:
    explicit Umrisslaenge(const QTransform& m) : m_matrix(m), m_streckung(streckung(m)) {}

    // A point the outline starts at or goes to in a straight line; ecke: one the union of clip
    // shapes takes as a corner (not a point of a polygon the outline is counted by).
    void neu(const QPointF& p, bool ecke = true)
    {
        ++m_teile;
        m_letzter = m_start = m_matrix.map(p);
        dazu(m_letzter);
        m_vereinigung += ecke;
    }
    void nach(const QPointF& p, bool ecke = true)
    {
        strecke(p);
        m_vereinigung += ecke;
    }
    // A cubic to p: its control points count as points of the outline, its chords for the union.
    void kubisch(const QPointF& c1, const QPointF& c2, const QPointF& p)
    {
        const QPointF von = m_letzter;
        for (const QPointF& q : {c1, c2, p})
            strecke(q);
        kurve(von, m_matrix.map(c1), m_matrix.map(c2), m_letzter);
    }
    // A quadratic curve to p, drawn as the cubic of the same shape.
    void quadratisch(const QPointF& c, const QPointF& p)
    {
        const QPointF von = m_letzter;
        for (const QPointF& q : {c, p})
            strecke(q);
        const QPointF k = m_matrix.map(c);
        kurve(von, von + 2 * (k - von) / 3, m_letzter + 2 * (k - m_letzter) / 3, m_letzter);
    }
    // Rounded corners of at most this radius (a rounded rectangle's, an ellipse's): each a
    // quarter turn the union takes as the chords of its cubic; no longer an upright rectangle.
    void rundungen(int anzahl, double radius)
    {
        m_schraeg = true;
        m_vereinigung += qint64(anzahl) * kurvensegmente(viertelkreisDifferenz * radius * m_streckung * (1 + 1e-6));
    }

private:
    void strecke(const QPointF& p)
    {
        const QPointF q = m_matrix.map(p);
        m_schraeg = m_schraeg || (q.x() != m_letzter.x() && q.y() != m_letzter.y());
        m_laenge += std::hypot(q.x() - m_letzter.x(), q.y() - m_letzter.y());
        m_letzter = q;
        dazu(q);
    }
    // The chords the union of clip shapes splits a cubic into, counted a millionth larger so that
    // the count is never below the chords the union's own arithmetic makes.
    void kurve(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d)
    {
        m_vereinigung += kurvensegmente(zweiteDifferenz(a, b, c, d) * (1 + 1e-6));
    }

public:
    void schliessen()
    {
        m_laenge += std::hypot(m_start.x() - m_letzter.x(), m_start.y() - m_letzter.y());
        m_letzter = m_start;
    }
    // An arc to p on an ellipse of these radii: at most the whole ellipse, within its radius,
    // drawn as its curves (one for each quarter turn it starts), each of the segments the raster
    // engine flattens it into and of the chords the union of clip shapes takes it as.
    void bogen(const QPointF& p, const Bogen& b)
    {
        const double r = b.radius * m_streckung;
        const QPointF von = m_letzter;
        strecke(p);
        m_laenge += 2 * M_PI * r;
        for (const QPointF& ecke : {von, m_letzter})
            umfassen(ecke, r);
        m_vereinigung += qint64(b.viertel) * kurvensegmente(viertelkreisDifferenz * r * (1 + 1e-6));
        m_punkte += b.viertel * gezeichneteSegmente(r);
    }
    // The points of this outline as the union of clip shapes takes them.
    qint64 vereinigungsPunkte() const { return m_vereinigung; }
    // An upright rectangle: at most five points, each side upright or level.
    bool rechteck() const { return !m_schraeg && m_punkte <= 5; }
    // The pen's joins, dashes and caps: a miter limit (0 for round or bevelled joins), the pixels
    // of the outline for each dash (0: a solid pen), whether the joins are round and whether the
    // dashes (or the open ends of a solid pen) end in round caps.
    void stiftform(double gehrung, double strichAbstand, bool rundeFugen, bool rundeKappen)
    {
        m_gehrung = gehrung;
        m_strichAbstand = strichAbstand;
        m_rundeFugen = rundeFugen;
        m_rundeKappen = rundeKappen;
    }
    // The points and the work of this outline drawn in a pen of strich pixels into the picture.
    // An upright rectangle near the picture (within its own size around it; a level or upright
    // line too) is filled span by span and its sides stroked along their length: its work is its
    // outline's length times the pen's width and the pixels it fills. Each dash is filled across
    // its own span (strichArbeit), not across the width the whole outline spans.
    Vektorbild::Aufwand aufwand(double strich, const QRectF& bild) const
    {
        const double rand = reichweite(strich) + 1;
        const double breite = std::min(m_rechts + rand, bild.right()) - std::max(m_links - rand, bild.left());
        const double hoehe = std::min(m_unten + rand, bild.bottom()) - std::max(m_oben - rand, bild.top());
        const double umriss = 2 * m_laenge + double(m_punkte) * M_PI * strich + gehrungsZugabe(strich);
        const QRectF umgebung = bild.adjusted(-bild.width(), -bild.height(), bild.width(), bild.height());
        const bool nahe = m_links >= umgebung.left() && m_rechts <= umgebung.right() && m_oben >= umgebung.top()
            && m_unten <= umgebung.bottom();
        if (!(breite > 0 && hoehe > 0))
            return {m_punkte, (umriss + striche() * strichUmriss(strich)) * 2};
        if (rechteck() && nahe)
            return {m_punkte, umriss * (strich + 4) + breite * hoehe / 2 + strichArbeit(strich) + rundungen(strich)};
        return {m_punkte, umriss * (breite + 2) + strichArbeit(strich) + rundungen(strich)};
    }
    // The same wherever the outline is drawn (a shape drawn again elsewhere): as if its box, no
    // larger than the picture, lay within the picture.
    Vektorbild::Aufwand aufwandUeberall(double strich, const QRectF& bild) const
    {
        const double rand = reichweite(strich) + 1;
        return aufwand(strich, QRectF(m_links - rand, m_oben - rand, std::min(m_rechts - m_links + 2 * rand, bild.width()),
                                      std::min(m_unten - m_oben + 2 * rand, bild.height())));
    }

private:
    // How far the pen's ink reaches beyond the outline: half the pen, a miter up to its limit
    // times that (beyond the limit QtSvg bevels the join).
    double reichweite(double strich) const { return std::max(1.0, m_gehrung) * strich / 2; }
    // The outline the pen adds beyond a round join at each point: a miter's two edges, each up to
    // its reach.
    double gehrungsZugabe(double strich) const { return double(m_punkte) * std::max(0.0, m_gehrung - M_PI) * strich; }
    // The outline each dash adds, a short segment of its own with its caps at the pen's width (its
    // length lies within the outline's).
    static double strichUmriss(double strich) { return 4 * strich + 2; }
    // The work of the dashes: each dash's outline filled across its own span, its length (at most
    // one period of the pattern) and its caps, as the raster engine fills the dashes of a line.
    double strichArbeit(double strich) const
    {
        const double spanne = std::min(m_strichAbstand, m_laenge) + strich + 2;
        return striche() * strichUmriss(strich) * spanne;
    }
    // The dashes of the outline (none for a solid pen).
    double striche() const { return m_strichAbstand > 0 ? m_laenge / m_strichAbstand + 1 : 0; }
    // The work of the round caps and joins in a pen of strich pixels, beyond their outline: the
    // caps of each dash (of each part of a solid outline), each point's join. An outline whose
    // ink lies beside the picture is not filled.
    double rundungen(double strich) const
    {
        const double kappen = m_rundeKappen ? (m_strichAbstand > 0 ? striche() : double(m_teile)) : 0;
        const double fugen = m_rundeFugen ? double(m_punkte) : 0;
        return (kappen + fugen) * (arbeitJeRundung + arbeitJeRundungUndPixel * strich);
    }
    void dazu(const QPointF& p) { ++m_punkte, umfassen(p, 0); }
    void umfassen(const QPointF& p, double r)
    {
        m_links = std::min(m_links, p.x() - r), m_rechts = std::max(m_rechts, p.x() + r);
        m_oben = std::min(m_oben, p.y() - r), m_unten = std::max(m_unten, p.y() + r);
    }
    QTransform m_matrix;
    double m_streckung;
    QPointF m_start, m_letzter;
    qint64 m_punkte = 0;
    qint64 m_vereinigung = 0;
    double m_laenge = 0;
    bool m_schraeg = false;
    double m_gehrung = 0;
    double m_strichAbstand = 0;
    bool m_rundeFugen = false;
    bool m_rundeKappen = false;
    qint64 m_teile = 0;
    double m_links = INFINITY, m_rechts = -INFINITY, m_oben = INFINITY, m_unten = -INFINITY;
};

// A path's data; reading stops where the data cannot be read, as QtSvg's does.
void wegLesen(const QString& d, Umrisslaenge& u)
{
    Zahlenleser l(zahlentext(d));
    // The last control point of the last curve, which a smooth one of its kind reflects (as QtSvg
    // does).
    QPointF aktuell, start, kontrolle;
    char befehl = 0, vorher = 0;
    while (!l.amEnde()) {
        if (const char b = l.befehl())
            befehl = b;
        else if (!befehl)
            return;
        const bool rel = std::islower(static_cast<unsigned char>(befehl));
        const QPointF basis = rel ? aktuell : QPointF();
        QPointF p, c;
        double z[5] = {};
        const char art = char(std::toupper(static_cast<unsigned char>(befehl)));
        const char davor = std::exchange(vorher, art);
        const bool glatt = art == 'T' ? davor == 'Q' || davor == 'T' : davor == 'C' || davor == 'S';
        switch (art) {
        case 'Z':
            u.schliessen();
            aktuell = start;
            befehl = 0;
            continue;
        case 'M':
            if (!l.punkt(p))
                return;
            aktuell = start = basis + p;
            u.neu(aktuell);
            befehl = rel ? 'l' : 'L';
            continue;
        case 'T':
            if (!l.punkt(p))
                return;
            kontrolle = glatt ? 2 * aktuell - kontrolle : aktuell;
            u.quadratisch(kontrolle, basis + p);
            aktuell = basis + p;
            continue;
        case 'L':
            if (!l.punkt(p))
                return;
            break;
        case 'H':
            if (!l.zahl(z[0]))
                return;
            p = QPointF(z[0], rel ? 0 : aktuell.y());
            break;
        case 'V':
            if (!l.zahl(z[0]))
                return;
            p = QPointF(rel ? 0 : aktuell.x(), z[0]);
            break;
        case 'C': case 'S': {
            const QPointF erste = glatt ? 2 * aktuell - kontrolle : aktuell;
            if ((art == 'C' && !l.punkt(c)) || !l.punkt(kontrolle) || !l.punkt(p))
                return;
            kontrolle += basis;
            u.kubisch(art == 'C' ? basis + c : erste, kontrolle, basis + p);
            aktuell = basis + p;
            continue;
        }
        case 'Q':
            if (!l.punkt(c) || !l.punkt(p))
                return;
            kontrolle = basis + c;
            u.quadratisch(kontrolle, basis + p);
            aktuell = basis + p;
            continue;
        case 'A':
            if (!l.zahl(z[0]) || !l.zahl(z[1]) || !l.zahl(z[2]) || !l.flagge(z[3]) || !l.flagge(z[4]) || !l.punkt(p))
                return;
            u.bogen(basis + p, bogenAus(aktuell, basis + p, z[0], z[1], z[2], z[3] != 0, z[4] != 0));
            aktuell = basis + p;
            continue;
        default:
            return;
        }
        aktuell = basis + p;
        u.nach(aktuell);
    }
}

// The points of a polyline or polygon.
void punkteLesen(const QString& punkte, bool geschlossen, Umrisslaenge& u)
{
    Zahlenleser l(zahlentext(punkte));
    QPointF p;
    for (bool erster = true; l.punkt(p); erster = false)
        erster ? u.neu(p) : u.nach(p);
    if (geschlossen)
        u.schliessen();
}

// A number attribute (0 where there is none); read as the path data are, QString::toDouble being
// slow for tens of thousands of elements.
double zahlAttribut(const Attribute& a, const char* name)
{
    double z = 0;
    return Zahlenleser(zahlentext(wert(a, QLatin1String(name)))).zahl(z) ? z : 0;
}

// The outline of a basic shape; false for an element that draws no shape.
bool formLesen(const QString& lokal, const Attribute& a, Umrisslaenge& u)
{
    if (lokal == QLatin1String("path")) {
        wegLesen(wert(a, QStringLiteral("d")), u);
    } else if (lokal == QLatin1String("polyline") || lokal == QLatin1String("polygon")) {
        punkteLesen(wert(a, QStringLiteral("points")), lokal == QLatin1String("polygon"), u);
    } else if (lokal == QLatin1String("line")) {
        u.neu(QPointF(zahlAttribut(a, "x1"), zahlAttribut(a, "y1")));
        u.nach(QPointF(zahlAttribut(a, "x2"), zahlAttribut(a, "y2")));
    } else if (lokal == QLatin1String("rect") || lokal == QLatin1String("image")) {
        const QRectF r(zahlAttribut(a, "x"), zahlAttribut(a, "y"), zahlAttribut(a, "width"), zahlAttribut(a, "height"));
        u.neu(r.topLeft());
        for (const QPointF& p : {r.topRight(), r.bottomRight(), r.bottomLeft()})
            u.nach(p);
        u.schliessen();
        // Rounded corners, each no rounder than half the rectangle.
        const double rund = std::max(std::abs(zahlAttribut(a, "rx")), std::abs(zahlAttribut(a, "ry")));
        if (lokal == QLatin1String("rect") && rund > 0)
            u.rundungen(4, std::min(rund, std::max(std::abs(r.width()), std::abs(r.height())) / 2));
    } else if (lokal == QLatin1String("circle") || lokal == QLatin1String("ellipse")) {
        // The polygon of 16 corners around it: its outline is longer than the ellipse's.
        const bool kreis = lokal == QLatin1String("circle");
        const double aussen = 1 / std::cos(M_PI / 16);
        const double rx = std::abs(zahlAttribut(a, kreis ? "r" : "rx")) * aussen, ry = std::abs(zahlAttribut(a, kreis ? "r" : "ry")) * aussen;
        const QPointF m(zahlAttribut(a, "cx"), zahlAttribut(a, "cy"));
        for (int k = 0; k < 16; ++k) {
            const QPointF p = m + QPointF(rx * std::cos(k * M_PI / 8), ry * std::sin(k * M_PI / 8));
            k == 0 ? u.neu(p, false) : u.nach(p, false);
        }
        u.schliessen();
        u.rundungen(4, std::max(rx, ry) / aussen);
    } else {
        return false;
    }
    return true;
}

// A length in user units (px, pt, pc, mm, cm, in as SVG takes them); other units as px.
double laengeAus(const QString& text, double vorgabe)
{
    Zahlenleser l(zahlentext(text));
    double z = 0;
    if (!l.zahl(z))
        return vorgabe;
    const QByteArray einheit = l.rest();
    const double faktor = einheit == "pt" ? 1.25 : einheit == "pc" ? 15 : einheit == "mm" ? 3.543307
        : einheit == "cm" ? 35.43307 : einheit == "in" ? 90 : 1;
    return std::abs(z) * faktor;
}

// The pen width an element draws with, in user units: 0 without a pen; vorgabe (the parent's
// width, negative when the parent has no pen) where it sets neither.
double strichbreite(const Attribute& a, double vorgabe)
{
    const QString stift = eigenschaft(a, QStringLiteral("stroke"));
    const QString breite = eigenschaft(a, QStringLiteral("stroke-width"));
    double b = breite.isEmpty() ? std::abs(vorgabe) : laengeAus(breite, std::abs(vorgabe));
    if (stift == QLatin1String("none") || (stift.isEmpty() && vorgabe < 0))
        b = -b;
    return b;
}

// The dashes a stroke-dasharray makes on each user unit of outline, at most: QtSvg repeats a list
// of odd length twice and skips a pattern of no length; the reader here may read numbers beyond
// where QtSvg stops (after two commas), so each start of the list counts as a pattern of its own.
// 0 for a solid pen.
double strichDichte(const QString& muster)
{
    Zahlenleser l(zahlentext(muster));
    double z = 0, summe = 0, dichte = 0;
    for (int n = 1; n <= 32 && l.zahl(z); ++n) {
        summe += std::max(0.0, z);
        if (summe > 0)
            dichte = std::max(dichte, n % 2 ? n / (2 * summe) : n / 2 / summe);
    }
    return dichte;
}

// The joins, caps and dashes of the pen at depth t, each inherited where the element sets none
// (or a value QtSvg does not read, which the checked document leaves out).
void stiftLesen(Kosten& k, int t, const Attribute& a)
{
    const QString fuge = wert(a, QStringLiteral("stroke-linejoin"));
    const QString grenze = eigenschaft(a, QStringLiteral("stroke-miterlimit"));
    const QString muster = eigenschaft(a, QStringLiteral("stroke-dasharray"));
    const auto erbt = [](const QString& w) { return w.isEmpty() || w == QLatin1String("inherit"); };
    k.fuge[t] = fugenWert(fuge) ? fuge : k.fuge[t - 1];
    k.gehrt[t] = k.fuge[t] != QLatin1String("round") && k.fuge[t] != QLatin1String("bevel");
    k.gehrungsgrenze[t] = erbt(grenze) ? k.gehrungsgrenze[t - 1] : gehrungsWert(grenze).toDouble();
    k.muster[t] = erbt(muster) ? k.muster[t - 1] : muster;
    const QString kappe = wert(a, QStringLiteral("stroke-linecap"));
    k.kappe[t] = kappenWert(kappe) ? kappe : k.kappe[t - 1];
    k.strichDichte[t] = erbt(muster) ? k.strichDichte[t - 1] : muster == QLatin1String("none") ? 0 : strichDichte(muster);
}

// The smallest factor by which the transform stretches a length.
double kleinsteStreckung(const QTransform& m)
{
    const double groesste = groessteStreckung(m);
    return groesste > 0 ? std::abs(m.m11() * m.m22() - m.m12() * m.m21()) / groesste : 0;
}

// The pen's joins and dashes at depth t for an outline in pixels: dashes lie in user units
// (a pen of no width or in device pixels draws them in pixels), so that a pixel of outline holds
// at most the dashes of the shortest length the transform makes of one.
void stiftformSetzen(Umrisslaenge& u, const Kosten& k, int t)
{
    const double streckung = k.geraetestift[t] ? 1 : kleinsteStreckung(k.matrix[t]);
    const double mass = k.strich[t] == 0 ? std::min(1.0, streckung) : streckung;
    const double dichte = k.strichDichte[t] > 0 ? k.strichDichte[t] / mass : 0;
    u.stiftform(k.gehrt[t] ? k.gehrungsgrenze[t] : 0, dichte > 0 ? 1 / dichte : 0, k.fuge[t] == QLatin1String("round"),
                k.kappe[t] == QLatin1String("round"));
}

}  // namespace

// A miter limit as the checked document gives it to QtSvg: its number (0 where it has none, as
// QtSvg reads it) no larger than hoechstensGehrung.
QString gehrungsWert(const QString& wert)
{
    double z = 0;
    Zahlenleser(zahlentext(wert)).zahl(z);
    return zahl(std::clamp(z, 0.0, hoechstensGehrung));
}

std::optional<double> schriftgroesse(const QString& wert)
{
    static const std::pair<QLatin1String, double> tabelle[] = {
        {QLatin1String("xx-small"), 6.9}, {QLatin1String("x-small"), 8.3}, {QLatin1String("small"), 10},
        {QLatin1String("medium"), 12}, {QLatin1String("large"), 14.4}, {QLatin1String("x-large"), 17.3},
        {QLatin1String("xx-large"), 20.7}};
    static const std::pair<QLatin1String, double> einheiten[] = {
        {QLatin1String("%"), 1}, {QLatin1String("px"), 1}, {QLatin1String("pc"), 1}, {QLatin1String("pt"), 1.25},
        {QLatin1String("mm"), 3.543307}, {QLatin1String("cm"), 35.43307}, {QLatin1String("in"), 90}};
    if (wert.isEmpty() || wert == QLatin1String("inherit") || wert == QLatin1String("none"))
        return std::nullopt;
    for (const auto& [name, groesse] : tabelle)
        if (wert == name)
            return groesse;
    QString text = wert.trimmed();
    double faktor = 1;
    for (const auto& [einheit, f] : einheiten)
        if (text.endsWith(einheit)) {
            text.chop(einheit.size());
            faktor = f;
            break;
        }
    double z = 0;
    if (text.startsWith(u',') || !Zahlenleser(zahlentext(text)).zahl(z) || !(z * faktor > 0))
        return std::nullopt;
    return std::min(z * faktor, 65535.0);
}

bool fugenWert(const QString& wert)
{
    return wert == QLatin1String("miter") || wert == QLatin1String("round") || wert == QLatin1String("bevel");
}

bool kappenWert(const QString& wert)
{
    return wert == QLatin1String("butt") || wert == QLatin1String("round") || wert == QLatin1String("square");
}

std::optional<bool> geraetestift(const QString& wert)
{
    if (wert == QLatin1String("non-scaling-stroke"))
        return true;
    if (wert == QLatin1String("none"))
        return false;
    return std::nullopt;
}

int kurvensegmente(double zweiteDifferenz)
{
    constexpr double toleranz = 0.25;
    constexpr double hoechstens = 64;
    const double n = std::ceil(std::sqrt(6 * zweiteDifferenz / (8 * toleranz)));
    return std::isnan(n) ? int(hoechstens) : int(std::clamp(n, 1.0, hoechstens));
}

double zweiteDifferenz(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d)
{
    const QPointF vorn = a - 2 * b + c, hinten = b - 2 * c + d;
    return std::max(std::hypot(vorn.x(), vorn.y()), std::hypot(hinten.x(), hinten.y()));
}

// Counts an element opened at depth t: its own shape and the elements it draws again.
void kostenAnfang(Kosten& k, int t, const Attribute& attribute, const QString& lokal, bool gezeichnet, const QStringList& ids)
{
    const QString transform = wert(attribute, QStringLiteral("transform"));
    k.matrix[t] = transform.isEmpty() ? k.matrix[t - 1] : transformAus(transform) * k.matrix[t - 1];
    k.strich[t] = strichbreite(attribute, k.strich[t - 1]);
    k.geraetestift[t] = geraetestift(wert(attribute, QStringLiteral("vector-effect"))).value_or(k.geraetestift[t - 1]);
    stiftLesen(k, t, attribute);
    k.summe[t] = {};
    k.ueberall[t] = {};
    k.id[t] = wert(attribute, QStringLiteral("id"));
    k.gezeichnet[t] = gezeichnet;
    k.verweisbar[t] = k.verweisbar[t - 1] || !k.id[t].isEmpty() || !gezeichnet;
    k.imClip[t] = k.imClip[t - 1] || lokal == QLatin1String("clipPath");
    k.schrift[t] = schriftgroesse(wert(attribute, QStringLiteral("font-size"))).value_or(k.schrift[t - 1]);
    k.imText[t] = k.imText[t - 1] || lokal == QLatin1String("text") || lokal == QLatin1String("textArea");
    const double s = streckung(k.matrix[t]);
    Umrisslaenge u(k.matrix[t]);
    stiftformSetzen(u, k, t);
    if (formLesen(lokal, attribute, u)) {
        // A painter clips to an upright rectangle without filling its outline. A pen in device
        // pixels is as wide on every raster, the count's the largest.
        const double strich = std::max(0.0, k.strich[t]) * (k.geraetestift[t] ? 1 : s);
        const bool clipRechteck = k.imClip[t] && u.rechteck();
        const Vektorbild::Aufwand a = u.aufwand(strich, k.bild), b = u.aufwandUeberall(strich, k.bild);
        k.summe[t] += clipRechteck ? Vektorbild::Aufwand{a.punkte, 0} : a;
        k.ueberall[t] += clipRechteck ? Vektorbild::Aufwand{b.punkte, 0} : b;
        k.clipFormen += k.imClip[t];
        k.clipPunkte += k.imClip[t] && !clipRechteck ? u.vereinigungsPunkte() : 0;
    }
    for (const QString& id : ids)
        k.verweise.append({id, k.matrix[t]});
    k.verweist[t] = !ids.isEmpty();
}

// A picture at depth t: its pixels decoded each time a document of it is parsed, where it stands
// and wherever it is drawn again.
void kostenBild(Kosten& k, int t, double arbeit)
{
    k.summe[t] += {0, arbeit};
    k.ueberall[t] += {0, arbeit};
}

// Characters at depth t, drawn only in a text: each laid out (as much work as a few hundred
// pixels of outline) and filled as a glyph at the font's size, whether or not it lies in the
// picture; measured, a glyph's work grows with the cube of its size in pixels (220 of them take as
// long as a pixel of outline across the width of 220 pixels).
void kostenText(Kosten& k, int t, qsizetype zeichen)
{
    if (!k.imText[t])
        return;
    const double groesse = k.schrift[t] * streckung(k.matrix[t]) / M_SQRT2;
    const double glyphe = 800 + groesse * groesse * std::min(groesse, k.bild.width()) / 220;
    k.summe[t] += {zeichen, double(zeichen) * glyphe};
    k.ueberall[t] += {zeichen, double(zeichen) * glyphe};
}

// Work for each pair of points when the shapes of a clip path are united: shapes that cross
// themselves and each other take the square of their points (measured: two such shapes of 300
// points each take 2.5 s to unite, where 4e8 of drawing work takes about 1.5 s).
constexpr double vereinigenJePaar = 1500;

// Closes it: its content counts for its parent where it is drawn in place; a clip path of several
// shapes, the work of uniting them, for each element it clips.
void kostenEnde(Kosten& k, int t)
{
    if (k.imClip[t] && !k.imClip[t - 1]) {
        if (k.clipFormen > 1) {
            const double vereinigen = vereinigenJePaar * double(k.clipPunkte) * double(k.clipPunkte);
            k.summe[t] += {0, vereinigen, 0, vereinigen};
            k.ueberall[t] += {0, vereinigen, 0, vereinigen};
        }
        k.clipFormen = 0;
        k.clipPunkte = 0;
    }
    if (!k.id[t].isEmpty()) {
        // Each element of an id counts where the id is drawn again.
        const auto benannt = k.nachId.find(k.id[t]);
        if (benannt == k.nachId.end()) {
            k.nachId.insert(k.id[t], {k.ueberall[t], k.matrix[t - 1], k.verweist[t]});
        } else {
            benannt->aufwand += k.ueberall[t];
            benannt->verweist = benannt->verweist || k.verweist[t];
            benannt->mehrdeutig = benannt->mehrdeutig || benannt->ort != k.matrix[t - 1];
        }
    }
    if (k.gezeichnet[t]) {
        k.summe[t - 1] += k.summe[t];
        k.ueberall[t - 1] += k.ueberall[t];
    }
    k.verweist[t - 1] = k.verweist[t - 1] || k.verweist[t];
}

// The document's whole cost: what it draws in place and each element drawn again, stretched as
// it is drawn there; nullopt when an element drawn again draws others again (each level could
// multiply the cost), when its id stands at places of different matrices or its place flattens it.
std::optional<Vektorbild::Aufwand> gesamtKosten(const Kosten& k)
{
    Vektorbild::Aufwand a = k.summe[0];
    for (const auto& [id, dort] : k.verweise) {
        const auto it = k.nachId.constFind(id);
        if (it == k.nachId.cend())
            continue;
        bool umkehrbar = false;
        const QTransform vonOrt = it->ort.inverted(&umkehrbar);
        if (it->verweist || it->mehrdeutig || !umkehrbar)
            return std::nullopt;
        const double f = groessteStreckung(vonOrt * dort);
        a.punkte += it->aufwand.punkte;
        a.arbeit += it->aufwand.arbeit * std::max(1.0, f * f);
        a.vereinigen += it->aufwand.vereinigen;
    }
    return a;
}

// The pixels of the largest raster the document's box is drawn into, and the matrix there.
void druckgroesse(Kosten& k, const QRectF& box, const QSizeF& mm)
{
    const double b = mm.width() / 25.4 * Vektorbild::RasterDpi, h = mm.height() / 25.4 * Vektorbild::RasterDpi;
    const double sx = b / box.width(), sy = h / box.height();
    k.matrix[0] = QTransform(sx, 0, 0, sy, -box.x() * sx, -box.y() * sy);
    k.strich[0] = -1;   // no pen, 1 wide
    k.schrift[0] = vorgabeSchrift;
    k.gehrt[0] = true;   // QtSvg's pen: mitred joins, limit 4, solid
    k.fuge[0] = QStringLiteral("miter");
    k.gehrungsgrenze[0] = 4;
    k.muster[0] = QStringLiteral("none");
    k.kappe[0] = QStringLiteral("butt");   // flat caps
    k.bild = QRectF(0, 0, b, h);
}

}  // namespace Zeichenaufwand
