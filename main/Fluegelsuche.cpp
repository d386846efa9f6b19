/*
 * Finds the wing under the mouse on the Kurve1 panel and on the correlation diagram. It turns the
 * pointer's position into the values a wing row would show and compares them with the numbers read
 * back out of the row texts of the two wing lists. Both sides are compared as whole tenths after
 * the same one-decimal formatting the rows use, so the pointer matches within one tenth. The two
 * mouse handlers take the first matching row, and zeigeTreffer places and fills the wing-number
 * label, selects the row and shows hint 12.
 */
#include "main/Fluegelsuche.h"

#include "main/Ansicht.h"
#include "main/HG.h"
#include "main/texts/Texte.h"
#include "platform/Bildfeld.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"
#include "platform/Zahlen.h"

#include <QLabel>
#include <QListWidget>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace Fluegelsuche {
namespace {

// A value as written with one decimal, in tenths: 12.34 -> 123, -0.05 -> -1 (the shared rounding,
// halves away from zero). Nothing for a value that is not a finite number.
template <typename T>
std::optional<long long> zehntel(T wert)
{
    // Rounding by formatting and reading back makes the tenths equal to what a row shows: 12.34
    // becomes "12.3" and then 123.
    const std::optional<double> gerundet = Zahlen::lies(Zahlen::format(wert, 1));
    if (!gerundet)
        return std::nullopt;
    return std::llround(*gerundet * 10.0);
}

// The text after marke in zeile; nothing when zeile does not hold marke.
std::optional<QString> nach(const QString& zeile, const QString& marke)
{
    // Only the first occurrence of marke is used.
    const qsizetype pos = zeile.indexOf(marke);
    if (pos < 0)
        return std::nullopt;
    return zeile.mid(pos + marke.size());
}

std::optional<double> zahl(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    return Zahlen::lies(*text);
}

bool nahe(long long a, long long b)
{
    // Tolerance is one tenth either way: 123 and 124 are near, 123 and 125 are not.
    return std::llabs(a - b) <= 1;
}

bool kurve1Trifft(const QString& ci, const QString& hidv, long long c10, long long s10,
                  const Fluegelrechnung::Woerter& w)
{
    const std::optional<QString> dvText = nach(hidv, w.dv + u'=');
    // The class is found after the class word and a space in the CI row; the shift is found after
    // the shift word and '=' in the HIDV row.
    const std::optional<QString> klasseText = nach(ci, w.klasse + u' ');
    if (!dvText || !klasseText)
        return false;
    const std::optional<double> klasse = zahl(klasseText);
    const std::optional<double> dv = zahl(dvText);
    if (!klasse || !dv)
        return false;
    const std::optional<long long> k10 = zehntel(*klasse);
    const std::optional<long long> d10 = zehntel(*dv);
    if (!k10 || !d10)
        return false;
    // The shift has to match only while the pointer's shift lies within ±3.8; beyond that, a row
    // with a shift matches on its class alone.
    return nahe(*k10, c10) && (nahe(*d10, s10) || s10 > 38 || s10 < -38);
}

bool diagramTrifft(const QString& hidv, float x, float y, const Fluegelrechnung::Woerter& w)
{
    const std::optional<QString> dvText = nach(hidv, w.dv + u'=');
    if (!dvText)
        return false;
    const std::optional<QString> hiText = nach(hidv, w.hi + u'=');
    // HI is read from at most 5 characters (such as "0.812"), DV from at most 4 (such as "+1.5").
    const std::optional<double> hi = hiText ? Zahlen::lies(hiText->left(5)) : std::nullopt;
    const std::optional<double> dv = Zahlen::lies(dvText->left(4));
    if (!hi || !dv)
        return false;
    // Example: HI 0.812 gives xw = 0.312 * 20 = 6.24, so x must lie between 6.18 and 6.30.
    const double xw = (*hi - 0.5) * 20.0;
    const double t = 2.0 * *dv + 22.0;
    // Example: DV +1.5 gives t = 25 and yw = 50 / 50 - 0.55 = 0.45, so y must lie between 0.448
    // and 0.459.
    const double yw = (50.0 + 0.666 * (t - 25.0)) / (50.0 - 0.666 * (t - 25.0)) - 0.55;
    const bool inX = 0.99 * xw < x && x < 1.01 * xw;
    // Near the bottom (below 0.01) or top (above 0.85) of the diagram, a row is hit on x alone.
    const bool inY = (0.995 * yw < y && y < 1.02 * yw) || y < 0.01 || y > 0.85;
    return inX && inY;
}
}

float gerundetesX(float x)
{
    const std::optional<long long> x10 = zehntel(x);
    // A non-finite x is handed back unrounded.
    return x10 ? float(double(*x10) / 10.0) : x;
}

int trefferKurve1(const QStringList& ci, const QStringList& hidv, float x, float y,
                  const Fluegelrechnung::Woerter& w)
{
    const std::optional<long long> x10 = zehntel(x);
    // The pointer's y maps to a shift of 8y - 4: y = 0.5 gives 0.0 and y = 0.9 gives 3.2, that is
    // 32 tenths.
    const std::optional<long long> s10 = zehntel(8.0f * y - 4.0f);
    if (!x10 || !s10)
        return -1;
    // The class is the panel's x plus one: x = 17.4 gives 174 + 10 = 184 tenths, matching class
    // 18.4.
    const long long c10 = *x10 + 10;
    for (qsizetype j = 0; j < ci.size(); ++j) {
        // CI and HIDV rows are paired by wing number, so the sorting or deleting of one list does
        // not mismatch them.
        const int partner = Fluegelrechnung::partnerzeile(ci[j], hidv);
        if (partner >= 0 && kurve1Trifft(ci[j], hidv[partner], c10, *s10, w))
            return int(j);
    }
    return -1;
}

int trefferDiagram(const QStringList& hidv, float x, float y, const Fluegelrechnung::Woerter& w)
{
    // The first matching row wins, even if a later row lies closer.
    for (qsizetype j = 0; j < hidv.size(); ++j)
        if (diagramTrifft(hidv[j], x, y, w))
            return int(j);
    return -1;
}
}

namespace {

// Shows the wing-number label of box at (links, oben) in its user units, names the wing of row
// j of liste, selects the row (the list coupling selects the wing's row in the other list) and
// shows the hint; hides the label when j is -1 and the scanned list has rows.
void zeigeTreffer(int nr, Bildfeld* box, QListWidget* liste, int j, float links, float oben)
{
    HG& hg = HG::Form();
    QLabel* etikett = hg.lab_Flügelnummer(nr);
    // With no hit, the label is hidden only when the list has rows; with an empty list it is left
    // as it is.
    if (j < 0) {
        if (liste->count() > 0)
            etikett->hide();
        return;
    }
    const int fluegel = Fluegelrechnung::zeilennummer(liste->item(j)->text());
    etikett->setText(Texte::sFluegel + u' ' + Zahlen::nullen(fluegel, 3));
    // User units become pixels inside the box's contents, and the point is then mapped into the
    // label's parent, the container the box sits in.
    const QPoint punkt = box->contentsRect().topLeft()
                         + QPointF(box->zuPixelX(links), box->zuPixelY(oben)).toPoint();
    etikett->move(box->mapTo(etikett->parentWidget(), punkt));
    etikett->show();
    // Raising keeps the label above the box, which was created after it.
    etikett->raise();
    Steuer::waehle(liste, j);
    HinweisAnzeigen(12);
}
}

void FluegelsucheVerbinden(HG& hg)
{
    // Both labels, one for Kurve1 (0) and one for Diagram (1).
    for (int nr : {0, 1}) {
        QLabel* etikett = hg.lab_Flügelnummer(nr);
        // Without this, the label under the pointer would take the mouse moves and the box would
        // stop reporting them.
        etikett->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The Window colour of the palette is only painted when the background is auto-filled.
        etikett->setAutoFillBackground(true);
        QPalette p = etikett->palette();
        p.setColor(QPalette::Window, QColor(255, 255, 128));
        etikett->setPalette(p);
    }
    QObject::connect(hg.Kurve1, &Bildfeld::MouseMove, &hg,
                     [](int b, int s, double x, double y) { Kurve1_MouseMove(b, s, float(x), float(y)); });
    QObject::connect(hg.Diagram, &Bildfeld::MouseMove, &hg,
                     [](int b, int s, double x, double y) { Diagram_MouseMove(b, s, float(x), float(y)); });
}

void Kurve1_MouseMove(int Button, int Shift, float X, float Y)
{
    // The handler stops here when Naht::ersetzt returns true.
    if (Naht::ersetzt("Kurve1_MouseMove", {Button, Shift, X, Y}))
        return;
    HG& hg = HG::Form();
    const int j = Fluegelsuche::trefferKurve1(Steuer::zeilen(hg.Liste(0)), Steuer::zeilen(hg.Liste(1)), X, Y,
                                              Fluegelrechnung::Woerter::aktuelle());
    // The label is placed at the rounded x, the tenth that was matched; y is used as it is.
    zeigeTreffer(0, hg.Kurve1, hg.Liste(0), j, Fluegelsuche::gerundetesX(X), Y);
}

void Diagram_MouseMove(int Button, int Shift, float X, float Y)
{
    if (Naht::ersetzt("Diagram_MouseMove", {Button, Shift, X, Y}))
        return;
    HG& hg = HG::Form();
    const int j = Fluegelsuche::trefferDiagram(Steuer::zeilen(hg.Liste(1)), X, Y, Fluegelrechnung::Woerter::aktuelle());
    // The diagram's label takes the raw pointer position.
    zeigeTreffer(1, hg.Diagram, hg.Liste(1), j, X, Y);
}
