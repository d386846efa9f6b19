/*
 * Handles choosing a section of the scan and measuring the wing points in it. On the overview
 * pic_Alle, pressing starts a frame whose size is the container divided by zoom times reduction,
 * moving drags it, and releasing calls MessungStarten, which copies that section enlarged into
 * Bild and resets all points. In Bild, left clicks and digit keys place points in MessX/MessY,
 * arrow keys nudge the fine-adjustment point, and a right click with the last point set evaluates
 * the wing and labels it on the overview. All state is shared through globals such as the frame
 * values, MessX/MessY, MesspunktNr, FeinPunkt, ZoomStufe and Verkleinerung.
 */
#include "main/Messen.h"

#include "main/Ansicht.h"
#include "main/Bildreduktion.h"
#include "main/Fluegel.h"
#include "main/HG.h"
#include "main/Listen.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Ablauf.h"
#include "platform/Bildfeld.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"
#include "record/Protokoll.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

#include <cmath>

using namespace Haupt;
using namespace Texte;

namespace Messen {
// True only between press and release on the overview, so mouse moves without a press update the
// frame position but do not draw.
bool RahmenZiehen = false;
// Last mouse position over Bild; a digit key places its point there.
float MausX = 0;
float MausY = 0;
}

namespace {

// Dark blue (&HC00000) of the rectangle, the crosses and the point numbers.
constexpr long dunkelblau = 0xC00000;

// First and last point of a wing in the operating mode.
int ersterPunkt() { return Betriebsart == 0 ? 5 : 1; }
// Operating mode 0 measures points 5 to 7; every other mode measures 1 to 8.
int letzterPunkt() { return Betriebsart == 0 ? 7 : 8; }
bool punktDerBetriebsart(int n) { return n >= ersterPunkt() && n <= letzterPunkt(); }

// The point a left click places next: after the last point the first one again.
int naechsterPunkt(int nr) { return nr < letzterPunkt() ? nr + 1 : ersterPunkt(); }

// Digit keys 1 to 8 of the main keyboard (49..56) and of the keypad (97..104).
int punktFuerTaste(int code)
{
    // Keys 49 and 97 both give point 1; any other key gives 0, which is a point of no mode.
    if (code >= 49 && code <= 56)
        return code - 48;
    if (code >= 97 && code <= 104)
        return code - 96;
    return 0;
}

// Our own cross-hair for the measuring picture: 32 x 32, hot spot (15, 16).
QCursor fadenkreuz()
{
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    // Each line is drawn white and 3 pixels wide, then black and 1 pixel wide, so it shows on dark
    // and light scans. The gap from 12 to 20 leaves the hot spot itself uncovered.
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(15, 2, 15, 12);
    p.drawLine(15, 20, 15, 30);
    p.drawLine(1, 16, 11, 16);
    p.drawLine(19, 16, 29, 16);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(15, 2, 15, 12);
    p.drawLine(15, 20, 15, 30);
    p.drawLine(1, 16, 11, 16);
    p.drawLine(19, 16, 29, 16);
    p.end();
    return QCursor(bild, 15, 16);
}

void rahmenZeichnen(Bildfeld& p)
{
    p.setAutoRedraw(false);
    p.setScaleMode(3);
    p.DrawStyle = 0;
    // Clearing first leaves only one frame on the overview while it is dragged.
    p.Cls();
    p.Line(RahmenLinks, RahmenOben, RahmenLinks + RahmenBreite, RahmenOben + RahmenHoehe, dunkelblau, true);
}

void rahmenVerschieben(double X, double Y)
{
    // Centres the frame on the mouse. Example: X 100 with width 50 gives left 75.
    RahmenLinks = RahmenKante(X, int(RahmenBreite));
    RahmenOben = RahmenKante(Y, int(RahmenHoehe));
}

void punktSetzen(int nr, float x, float y)
{
    MessX[nr] = x;
    MessY[nr] = y;
    MesspunktNr = nr;
    HG::Form().men_Hilfe(0)->setEnabled(false);
    MesspunkteZeichnen();
    // Selecting the fine button runs opt_Fein_Click, which makes the new point the one the arrow
    // keys move.
    Steuer::waehle(HG::Form().opt_Fein(nr));
}

// The right click: a complete wing goes into the lists.
void fluegelUebernehmen()
{
    // Hint 3 is shown while the last point of the mode is not yet placed.
    if (MesspunktNr != letzterPunkt()) {
        HinweisAnzeigen(3);
        return;
    }
    if (!Wiederholen) {
        HG& hg = HG::Form();
        // A new wing is numbered after the rows already in list 0.
        FluegelNr = hg.Liste(0)->count() + 1;
        FluegelAuswerten(FluegelNr);
        // The label stands 40 overview pixels left of the last point and d above it; the zoom
        // in force now is the one used.
        const int p = Betriebsart == 0 ? 7 : 8;
        const int d = Betriebsart == 0 ? 5 : 15;
        // Example: frame at (300, 200), point at (400, 160), zoom 2 times reduction 2 and d 15
        // give the label at (260 + 100, 185 + 40) = (360, 225).
        const QPoint label = LabelPosition(int(RahmenLinks), int(RahmenOben), MessX[p], MessY[p],
                                           ZoomStufe * Verkleinerung, d);
        // Wings above 200 are kept without a label: the label positions end at 200.
        if (FluegelNr >= 1 && FluegelNr <= MaxFluegel) {
            FluegelnummerDrucken(FluegelNr, label.x(), label.y());
            FluegelX[FluegelNr] = label.x();
            FluegelY[FluegelNr] = label.y();
        }
    } else {
        // The rows of this wing number go, whichever row is selected now.
        FluegelzeilenEntfernen(FluegelNr);
        FluegelAuswerten(FluegelNr);
        WiederholungBeenden();
    }
    // Back to the overview either way, with the examination marked changed and the record page
    // composed again.
    AnsichtEinstellen(QStringLiteral("Alle"));
    Geaendert = true;
    ProtokollZeichnen();
}

} // namespace

// ---- plain functions -----------------------------------------------------------------------

QSize RahmenGroesse(const QSize& flaeche, int feinHoehe, int zoom, int verkleinerung)
{
    // A product of zero or less gives an invalid size, and the caller then keeps the old frame.
    // Example: container 800 x 600, fine panel 100, zoom 2, reduction 2 give 200 x 125.
    const int faktor = zoom * verkleinerung;
    if (faktor <= 0)
        return QSize();
    return QSize(int(std::nearbyint(double(flaeche.width()) / faktor)),
                 int(std::nearbyint(double(flaeche.height() - feinHoehe) / faktor)));
}

int RahmenKante(double maus, int groesse)
{
    // nearbyint rounds halves to even under the default rounding mode, so 2.5 becomes 2.
    return int(std::nearbyint(maus - groesse / 2.0));
}

QRect AusschnittQuelle(int links, int oben, int breite, int hoehe, int verkleinerung)
{
    const int V = verkleinerung;
    // The frame is scaled to scan pixels. Example: left 10, top 20, 50 x 30 and reduction 2 give
    // (21, 41, 99, 59).
    return QRect(links * V + 1, oben * V + 1, breite * V - 1, hoehe * V - 1);
}

bool AusschnittKopieren(Bildfeld& ziel, const QImage& scan, const QRect& quelle, const QSize& zielGroesse)
{
    ziel.setScaleMode(3);
    ziel.setAutoRedraw(true);
    ziel.Cls();
    // White everywhere first: the part of the section outside the scan stays white.
    ziel.Line(0, 0, ziel.pixelBreite(), ziel.pixelHoehe(), 0xFFFFFF, true, true);
    if (ziel.bildZuGross())
        return false;
    // An empty source or target is not an error: the section simply stays white.
    if (quelle.isEmpty() || zielGroesse.isEmpty())
        return true;
    // Only the covered part of the scan is copied out, never the whole scan converted.
    QRect sichtbar;
    const QImage teil = AusschnittHolen(scan, quelle, &sichtbar);
    if (teil.isNull())
        return true;
    // The visible part keeps its offset from the source. Example: a source starting at x -9 with
    // the visible part at 0 and sx 2 is drawn at x 18.
    const double sx = double(zielGroesse.width()) / quelle.width();
    const double sy = double(zielGroesse.height()) / quelle.height();
    ziel.PaintPicture(teil, (sichtbar.left() - quelle.left()) * sx, (sichtbar.top() - quelle.top()) * sy,
                      sichtbar.width() * sx, sichtbar.height() * sy);
    return !ziel.bildZuGross();
}

QPoint LabelPosition(int rahmenLinks, int rahmenOben, float punktX, float punktY, int faktor, int abstandOben)
{
    // A factor of zero or less is treated as 1.
    const double f = faktor > 0 ? faktor : 1;
    return QPoint(int(std::nearbyint((rahmenLinks - 40) + punktX / f)),
                  int(std::nearbyint((rahmenOben - abstandOben) + punktY / f)));
}

// ---- the main window's events ---------------------------------------------------------------

void MessenVerbinden(HG& hg)
{
    hg.pic_0->setAutoSize(true);

    hg.pic_Alle->setScaleMode(3);
    hg.pic_Alle->ForeColor = dunkelblau;
    QObject::connect(hg.pic_Alle, &Bildfeld::MouseDown, &hg, &pic_Alle_MouseDown);
    QObject::connect(hg.pic_Alle, &Bildfeld::MouseMove, &hg, &pic_Alle_MouseMove);
    QObject::connect(hg.pic_Alle, &Bildfeld::MouseUp, &hg, &pic_Alle_MouseUp);

    // The scroll bars take the thickness the current style gives them.
    const int breite = hg.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    hg.VScroll->resize(breite, hg.VScroll->height());
    hg.HScroll->resize(hg.HScroll->width(), breite);
    QObject::connect(hg.HScroll, &QScrollBar::valueChanged, &hg, [] { HScroll_Change(); });
    QObject::connect(hg.VScroll, &QScrollBar::valueChanged, &hg, [] { VScroll_Change(); });

    hg.Bild->setScaleMode(3);
    hg.Bild->ForeColor = dunkelblau;
    hg.Bild->FontName = QStringLiteral("MS Sans Serif");
    hg.Bild->FontSize = 12;
    hg.Bild->FontBold = true;
    hg.Bild->setMouseIcon(fadenkreuz());
    // Pointer 99 shows the icon set just before, the cross-hair.
    hg.Bild->setMousePointer(99);
    QObject::connect(hg.Bild, &Bildfeld::MouseDown, &hg, &Bild_MouseDown);
    QObject::connect(hg.Bild, &Bildfeld::MouseMove, &hg, &Bild_MouseMove);
    QObject::connect(hg.Bild, &Bildfeld::KeyDown, &hg, &Bild_KeyDown);

    for (int k : hg.opt_Fein.indizes()) {
        QRadioButton* knopf = hg.opt_Fein(k);
        // The arrow keys must keep reaching the measuring picture.
        knopf->setFocusPolicy(Qt::NoFocus);
        QObject::connect(knopf, &QRadioButton::toggled, &hg, [k](bool an) {
            if (an)
                opt_Fein_Click(k);
        });
    }
}

void pic_Alle_MouseDown(int Button, int Shift, double X, double Y)
{
    HG& hg = HG::Form();
    Messen::RahmenZiehen = true;
    // The size is worked out again on each press, so zoom changes take effect; an invalid size
    // keeps the old frame.
    const QSize groesse = RahmenGroesse(hg.Container->size(), hg.pic_Fein->height(), ZoomStufe, Verkleinerung);
    if (groesse.isValid()) {
        RahmenBreite = groesse.width();
        RahmenHoehe = groesse.height();
    }
    rahmenVerschieben(X, Y);
    rahmenZeichnen(*hg.pic_Alle);
}

void pic_Alle_MouseMove(int Button, int Shift, double X, double Y)
{
    rahmenVerschieben(X, Y);
    if (Messen::RahmenZiehen)
        rahmenZeichnen(*HG::Form().pic_Alle);
}

void pic_Alle_MouseUp(int Button, int Shift, double X, double Y)
{
    rahmenVerschieben(X, Y);
    Messen::RahmenZiehen = false;
    MessungStarten();
}

void MessungStarten()
{
    if (Naht::ersetzt("MessungStarten"))
        return;
    // A width of 0 means no frame has been chosen yet.
    if (RahmenBreite == 0) {
        Meldung::zeige(sMsgEsKeinAusschnittGewaehlt, Meldung::Symbol::Ausruf, Meldung::Knoepfe::OK,
                       QStringLiteral("Alarix"));
        return;
    }
    AnsichtEinstellen(QStringLiteral("Messen"));
    HG& hg = HG::Form();
    hg.Bild->hide();
    hg.pic_Fein->show();
    // Repainting and handling pending events let the fine panel take its place before Bild's
    // height is worked out from the container minus that panel.
    hg.repaint();
    Ablauf::DoEvents();
    hg.Bild->setGeometry(0, 0, hg.Container->width(), hg.Container->height() - hg.pic_Fein->height());

    const int V = Verkleinerung;
    const int Z = ZoomStufe;
    const QRect quelle = AusschnittQuelle(int(RahmenLinks), int(RahmenOben), int(RahmenBreite), int(RahmenHoehe), V);
    // The target is the frame in scan pixels, multiplied by the zoom.
    const QSize ziel(int(RahmenBreite) * V * Z, int(RahmenHoehe) * V * Z);
    Ablauf::Sanduhr();
    const bool kopiert = AusschnittKopieren(*hg.Bild, hg.pic_0->picture(), quelle, ziel);
    Ablauf::Normalzeiger();
    hg.Bild->setAutoRedraw(false);
    if (!kopiert) {
        Meldung::zeige(sMsgBildZuGross + QLatin1Char('\n') + sMsgBildZuGross2, Meldung::Symbol::Kritisch,
                       Meldung::Knoepfe::OK, sFehler);
        return;
    }
    hg.Bild->show();
    hg.Bild->setFocus();
    for (int i = 1; i <= 8; ++i) {
        // -100 marks a point as not set; drawing and the arrow keys skip such points.
        MessX[i] = -100;
        MessY[i] = -100;
    }
    Steuer::waehle(hg.opt_Fein(0));
    // Starts one below the mode's first point, so the first left click places that point.
    MesspunktNr = Betriebsart == 0 ? 4 : 0;
    HinweisAnzeigen(4);
}

void MesspunkteZeichnen()
{
    if (Naht::ersetzt("MesspunkteZeichnen"))
        return;
    Bildfeld& b = *HG::Form().Bild;
    b.DrawStyle = 0;
    b.setAutoRedraw(false);
    b.Cls();
    b.setScaleMode(3);
    b.ForeColor = dunkelblau;
    for (int i = 1; i <= 8; ++i) {
        // Read afresh for every point: the pending events let the handlers run in between.
        if (MessX[i] == -100)
            continue;
        const double x = MessX[i];
        const double y = MessY[i];
        // Each arm is 8 pixels long, leaving a 4-pixel gap around the point, and the number is
        // printed 10 pixels below it.
        b.Line(x - 10, y, x - 2, y, dunkelblau);
        b.Line(x + 2, y, x + 10, y, dunkelblau);
        b.Line(x, y - 10, x, y - 2, dunkelblau);
        b.Line(x, y + 2, x, y + 10, dunkelblau);
        b.CurrentX = x;
        b.CurrentY = y + 10;
        b.Print(QString::number(i));
        Ablauf::DoEvents();
    }
}

void MesspunkteFreigeben()
{
    if (Naht::ersetzt("MesspunkteFreigeben"))
        return;
    HG& hg = HG::Form();
    if (Betriebsart == 0) {
        MesspunktNr = 4;
        // In mode 0 only fine buttons 0, 5, 6 and 7 stay enabled; other modes enable 1 to 8.
        for (int k : {1, 2, 3, 4, 8})
            hg.opt_Fein(k)->setEnabled(false);
    } else {
        MesspunktNr = 0;
        for (int k = 1; k <= 8; ++k)
            hg.opt_Fein(k)->setEnabled(true);
    }
}

void Bild_MouseDown(int Button, int Shift, double X, double Y)
{
    // Button 1 places the next point and button 2 takes over the wing.
    if (Button == 1) {
        punktSetzen(naechsterPunkt(MesspunktNr), float(X), float(Y));
        Fußzeile_MessungFertig();
    } else if (Button == 2) {
        fluegelUebernehmen();
    }
}

void Bild_MouseMove(int Button, int Shift, double X, double Y)
{
    Messen::MausX = float(X);
    Messen::MausY = float(Y);
}

void Bild_KeyDown(int KeyCode, int Shift)
{
    const int N = punktFuerTaste(KeyCode);
    // With no shift state a digit places its point at the last mouse position. With shift state 2
    // it selects fine button N, which is button 0 for keys that are not digits.
    if (Shift == 0) {
        if (punktDerBetriebsart(N))
            punktSetzen(N, Messen::MausX, Messen::MausY);
        // An arrow moves the fine-adjustment point by one pixel, never a point that is not set.
        if (FeinPunkt >= 1 && FeinPunkt <= 8 && MessX[FeinPunkt] != -100) {
            // Codes 37 to 40 are the left, up, right and down arrows.
            switch (KeyCode) {
            case 37: MessX[FeinPunkt] -= 1; break;
            case 38: MessY[FeinPunkt] -= 1; break;
            case 39: MessX[FeinPunkt] += 1; break;
            case 40: MessY[FeinPunkt] += 1; break;
            default: break;
            }
        }
        MesspunkteZeichnen();
        Fußzeile_MessungFertig();
    } else if (Shift == 2) {
        Steuer::waehle(HG::Form().opt_Fein(N));
    }
}

void opt_Fein_Click(int k)
{
    FeinPunkt = k;
    HG::Form().Bild->setFocus();
}

void FokusVorBefehl(HG& hg)
{
    // The focus goes to Bild when it is shown and to the main window otherwise.
    QWidget* ziel = hg.Bild->isVisibleTo(&hg) ? static_cast<QWidget*>(hg.Bild) : &hg;
    ziel->setFocus(Qt::MouseFocusReason);
}

void Fußzeile_MessungFertig()
{
    if (MesspunktNr == letzterPunkt())
        HinweisAnzeigen(5);
}

void men_Zoom_Click(int Nr)
{
    if (Naht::ersetzt("men_Zoom_Click", {Nr}))
        return;
    HG& hg = HG::Form();
    ZoomStufe = Nr;
    // All four entries are cleared and events are handled before the chosen one is checked; an Nr
    // that has no action leaves none checked.
    for (int k = 1; k <= 4; ++k)
        hg.men_Zoom(k)->setChecked(false);
    Ablauf::DoEvents();
    if (QAction* punkt = hg.men_Zoom(Nr))
        punkt->setChecked(true);
}
