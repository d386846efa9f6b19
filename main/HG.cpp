/*
 * Builds and runs the main window. The constructor creates, in order, the bands (toolbar, header
 * column pic_HG, Container and the bottom line), the toolbar buttons, the header fields, the wing
 * lists, the characteristic panels, the hidden views, the button faces and the menus, and only
 * then connects them: menus and toolbar to the click handlers here, the rest through the Verbinden
 * functions. Geometry is given in twips and converted to pixels with the screen dpi by Steuer.
 * Resizes of the central widget and of pic_HG reach the window's own event filter, which lays the
 * bands and panels out again. An application-wide key filter makes Enter in the main window take
 * over a bee. A focus watcher lets changeEvent run Form_Activate only on a return from another
 * program window.
 */
#include "main/HG.h"

#include "charts/Kurven.h"
#include "languages/Beschriften.h"
#include "main/Ansicht.h"
#include "main/Betriebsart.h"
#include "main/Fluegelrechnung.h"
#include "main/Fluegelsuche.h"
#include "main/Hilfe.h"
#include "main/Kopf.h"
#include "main/Listen.h"
#include "main/Merkmalseingabe.h"
#include "main/Messen.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Ablauf.h"
#include "platform/Bildfeld.h"
#include "platform/Ini.h"
#include "platform/Naht.h"
#include "platform/Zahlen.h"
#include "record/Protokoll.h"
#include "record/Vorschau.h"
#include "results/Untersuchung.h"
#include "settings/Optionen.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cmath>

using namespace Haupt;
using namespace Texte;

namespace {

// Enter anywhere in the main window takes over one bee; the key still reaches the control.
// A key event ignored by a control is delivered again to its parents, one after the other, with
// nothing in between: a press seen at a parent of the widget that last took one over is the same
// press. Every new press is announced by its shortcut override (or closed by its release) at the
// focus widget, which ends the memory of the previous one.
class EnterVorschau : public QObject {
public:
    using QObject::QObject;
    // Always returns false, so no event is ever swallowed and the key still reaches its control.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Only widgets count, only after HG::Geladen reports true, and only those inside the main
        // window.
        if (!o->isWidgetType() || !HG::Geladen())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (w->window() != HG::Zeiger())
            return false;
        if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyRelease) {
            m_empfaenger = nullptr;
            return false;
        }
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // Any other key forgets the receiver, so a later Enter at a parent is not mistaken for the
        // same press.
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) {
            m_empfaenger = nullptr;
            return false;
        }
        // Example: a line edit ignores Enter and Qt delivers it again to pic_HG; pic_HG is an
        // ancestor of the remembered edit, so ÜbernehmenStart does not run a second time.
        if (m_empfaenger && m_empfaenger != w && w->isAncestorOf(m_empfaenger))
            return false;  // the same press, passed on to a parent
        // The lowest widget is kept, so every later delivery up its parent chain is recognised.
        m_empfaenger = w;
        HG::Form().ÜbernehmenStart();
        return false;
    }

private:
    // QPointer turns a deleted receiver into null instead of leaving a dangling pointer.
    QPointer<QWidget> m_empfaenger;
};

// Remembers the program window that was active before the main window.
QPointer<QWidget> s_zuletztAktiv;

// Draws a raised bevel: light top and left, dark bottom and right; a pressed face swaps the two
// colours.
QPixmap knopfBild(int b, int h, bool gedrueckt, bool standard)
{
    QPixmap p(b, h);
    p.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter g(&p);
    const QColor hell = gedrueckt ? QColor(0x80, 0x80, 0x80) : Qt::white;
    const QColor dunkel = gedrueckt ? Qt::white : QColor(0x40, 0x40, 0x40);
    g.setPen(hell);
    g.drawLine(0, 0, b - 1, 0);
    g.drawLine(0, 0, 0, h - 1);
    g.setPen(dunkel);
    g.drawLine(0, h - 1, b - 1, h - 1);
    g.drawLine(b - 1, 0, b - 1, h - 1);
    if (standard) {
        g.setPen(Qt::black);
        // The black outline covers the outermost ring of pixels, over the bevel lines, to mark the
        // default button.
        g.drawRect(0, 0, b - 1, h - 1);
    }
    return p;
}

QPixmap kreuzBild(int s, bool gedrueckt)
{
    QPixmap p = knopfBild(s, s, gedrueckt, false);
    QPainter g(&p);
    g.setPen(QPen(Qt::black, 2));
    // Pressed faces move the symbol one pixel down and right, so it looks pushed in.
    const int d = gedrueckt ? 1 : 0;
    // The two diagonals keep 4 pixels from each edge.
    g.drawLine(4 + d, 4 + d, s - 5 + d, s - 5 + d);
    g.drawLine(s - 5 + d, 4 + d, 4 + d, s - 5 + d);
    return p;
}

QPixmap pfeilBild(int s, bool gedrueckt)
{
    QPixmap p = knopfBild(s, s, gedrueckt, false);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(Qt::black);
    const int d = gedrueckt ? 1 : 0;
    QPolygon pf;
    // A filled triangle pointing right, from the left edge to the middle of the right side.
    pf << QPoint(5 + d, 4 + d) << QPoint(s - 5 + d, s / 2 + d) << QPoint(5 + d, s - 4 + d);
    g.drawPolygon(pf);
    return p;
}

// The toolbar's pictures: a plain symbol per command.
QPixmap toolbarBild(int nr, int b, int h)
{
    QPixmap p(b, h);
    // A transparent background lets the auto-raise button show through around the symbol.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The symbols sit in a rectangle inset by 3 pixels left and right and 2 pixels top and bottom.
    const QRectF r(3, 2, b - 6, h - 4);
    g.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    // The case numbers are the toolbar button numbers of baueToolbar; number 13 falls to default
    // and stays blank, and that button is hidden there.
    switch (nr) {
    case 9:  // new: a blank page
        g.setBrush(Qt::white);
        g.drawRect(r.adjusted(3, 0, -3, 0));
        break;
    case 0:  // open: a folder
        g.setBrush(QColor(0xE8, 0xC0, 0x40));
        g.drawRect(r.adjusted(0, 4, 0, 0));
        break;
    case 14:  // picture
        g.setBrush(QColor(0x70, 0xA0, 0xE0));
        g.drawRect(r);
        g.drawLine(r.bottomLeft(), r.center());
        break;
    case 6:  // graphics program: a brush
        g.setBrush(QColor(0xC0, 0x40, 0x40));
        g.drawEllipse(r.center(), 4, 4);
        g.drawLine(r.topRight(), r.center());
        break;
    case 10:  // print
        g.setBrush(QColor(0xD0, 0xD0, 0xD0));
        g.drawRect(r.adjusted(0, 5, 0, -2));
        g.setBrush(Qt::white);
        g.drawRect(r.adjusted(4, 0, -4, -9));
        break;
    case 16:
    case 17: {  // preview page 1 / 2
        g.setBrush(Qt::white);
        g.drawRect(r.adjusted(3, 0, -3, 0));
        g.drawText(r, Qt::AlignCenter, nr == 16 ? QStringLiteral("1") : QStringLiteral("2"));
        break;
    }
    case 2:  // measure: a cross hair
        g.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        g.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        g.drawEllipse(r.center(), 4, 4);
        break;
    case 4: {  // curves
        QPainterPath pf(r.bottomLeft());
        pf.cubicTo(r.center() + QPointF(-4, -14), r.center() + QPointF(4, -14), r.bottomRight());
        g.drawPath(pf);
        break;
    }
    case 11:  // correlation: points
        g.setBrush(Qt::black);
        for (int i = 0; i < 5; ++i)
            g.drawEllipse(QPointF(r.left() + 3 + i * 3.5, r.bottom() - 3 - i * 2.5), 1.2, 1.2);
        break;
    case 8:  // body characteristics: a bee's stripes
        g.setBrush(QColor(0xE0, 0xB0, 0x20));
        g.drawEllipse(r.adjusted(2, 2, -2, -2));
        g.drawLine(QPointF(r.center().x() - 2, r.top() + 3), QPointF(r.center().x() - 2, r.bottom() - 3));
        g.drawLine(QPointF(r.center().x() + 2, r.top() + 3), QPointF(r.center().x() + 2, r.bottom() - 3));
        break;
    case 15:  // results table
        g.setBrush(Qt::white);
        g.drawRect(r);
        for (int i = 1; i < 3; ++i)
            g.drawLine(QPointF(r.left(), r.top() + i * r.height() / 3), QPointF(r.right(), r.top() + i * r.height() / 3));
        break;
    case 12:  // measuring help
        g.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
        break;
    case 3:  // clear points
        g.setPen(QPen(QColor(0xC0, 0, 0), 2));
        g.drawLine(r.topLeft() + QPointF(4, 2), r.bottomRight() - QPointF(4, 2));
        g.drawLine(r.topRight() + QPointF(-4, 2), r.bottomLeft() + QPointF(4, -2));
        break;
    default:
        break;
    }
    return p;
}

// A twip is 1/1440 inch, so at 96 dpi 15 twips make one pixel and 360 twips are 24 pixels.
int px(double twips) { return Zahlen::twipsZuPixel(twips, Steuer::dpi()); }

QLabel* neuesLabel(QWidget* eltern, double l, double o, double b, double h, const QString& text = QString())
{
    auto* lab = new QLabel(text, eltern);
    Steuer::setzeGeometrie(lab, l, o, b, h);
    return lab;
}

// A field is 285 twips high unless a height is given.
QLineEdit* neuesFeld(QWidget* eltern, double l, double o, double b, double h = 285)
{
    auto* e = new QLineEdit(eltern);
    Steuer::setzeGeometrie(e, l, o, b, h);
    Steuer::ganzeLaenge(e);
    return e;
}

// The outer width a wing list needs, a vertical scroll bar showing, for the widest row a measured
// wing gives in any language.
int fluegellistenBreite(const QListWidget* liste)
{
    // All three built-in languages are measured, so the lists are wide enough whatever language is
    // chosen.
    int text = 0;
    for (int sprache = 0; sprache <= 2; ++sprache) {
        const QString zeile = Fluegelrechnung::breitesteHIDVZeile(Fluegelrechnung::Woerter::derSprache(sprache));
        text = std::max(text, liste->fontMetrics().horizontalAdvance(zeile));
    }
    const QStyle* s = liste->style();
    // The focus frame margin plus one pixel on each side of the text.
    const int rand = 2 * (s->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1);
    // The frame on both sides and the scroll bar's width are added, so a scroll bar never covers
    // the widest row.
    return text + rand + 2 * liste->frameWidth()
           + s->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste->verticalScrollBar());
}

QComboBox* neueKombi(QWidget* eltern, double l, double o, double b, bool eingabe)
{
    auto* c = new QComboBox(eltern);
    // eingabe picks an editable box, otherwise a selection-only box.
    if (eingabe)
        Steuer::eingabeKombi(c);
    else
        Steuer::nurAuswahl(c);
    Steuer::setzeGeometrie(c, l, o, b, 315);
    return c;
}

}

HG::HG()
{
    // aktivierungNachEigenemFenster reads this property to tell the program's own windows from
    // others.
    setProperty("alarixFenster", true);
    // Closing does not delete the window; closeEvent decides whether the program ends.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The bands come first because the later builders put their widgets into Toolbar, pic_HG and
    // Container.
    baueStreifen();
    baueToolbar();
    baueKopf();
    baueListen();
    baueMerkmale();
    baueAnsichten();
    // Must follow baueMerkmale, which creates pic_Übernehm and pic_Lösch that receive these faces.
    baueKnopfbilder();
    baueMenues();
    // Connecting comes last, after every control and menu action exists.
    verbinden();
    // Installed on the application so it sees every widget's keys; as a child of HG it is deleted
    // with it.
    qApp->installEventFilter(new EnterVorschau(this));
    // Finds the top-level widget that owns the newly focused window.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, this, [](QWindow* w) {
        QWidget* neu = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->windowHandle() && t->windowHandle() == w)
                neu = t;
        // Focus leaving the program clears the memory. Focus on the main window leaves it alone,
        // so changeEvent still finds the window that was active before.
        if (!neu)
            s_zuletztAktiv = nullptr;
        else if (neu != HG::Zeiger())
            s_zuletztAktiv = neu;
    });
    // 15240 by 8805 twips, 1016 by 587 pixels at 96 dpi. The menu bar's height is added so the
    // area below it keeps that size.
    const QSize client(px(15240), px(8805));
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
}

HG::~HG() = default;

void HG::baueStreifen()
{
    auto* mitte = new QWidget(this);
    setCentralWidget(mitte);
    // These four are placed by hand in streifenAnordnen, not by a layout.
    Toolbar = new QWidget(mitte);
    pic_Unten = new QWidget(mitte);
    pic_HG = new QWidget(mitte);
    Container = new QWidget(mitte);
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    pic_HG->setObjectName(QStringLiteral("pic_HG"));
    Container->setObjectName(QStringLiteral("Container"));
    Steuer::setzeHoehe(Toolbar, 380);
    Steuer::setzeHoehe(pic_Unten, 255);
    Steuer::setzeBreite(pic_HG, 4065);
    // The bottom line's label is widened to the window in Form_Resize.
    lab_H = neuesLabel(pic_Unten, 0, 0, 15240, 240);
    Timer1 = new QTimer(this);
    // Both filters route resize events to eventFilter, which runs Form_Resize and pic_HG_Resize.
    mitte->installEventFilter(this);
    pic_HG->installEventFilter(this);
}

void HG::baueToolbar()
{
    // Pairs of button number and left edge in twips; a gap wider than 360 (480 to 960, 1320 to
    // 1800) separates groups.
    const QList<QPair<int, int>> knoepfe = {{9, 120},   {0, 480},   {14, 960},  {6, 1320},  {10, 1800},
                                            {16, 2160}, {17, 2520}, {2, 3000},  {4, 3360},  {11, 3720},
                                            {8, 4080},  {15, 4440}, {12, 4920}, {3, 5280},  {13, 5640}};
    for (const auto& [nr, links] : knoepfe) {
        auto* k = new QToolButton(Toolbar);
        k->setObjectName(QStringLiteral("bef_Toolbar_%1").arg(nr));
        // 360 twips wide: buttons 360 twips apart touch without covering each other.
        Steuer::setzeGeometrie(k, links, 0, 360, 335);
        k->setIcon(QIcon(toolbarBild(nr, px(360), px(335))));
        k->setIconSize(QSize(px(360) - 4, px(335) - 4));
        k->setAutoRaise(true);
        // The button never holds the focus: an arrow key would pass it along the chain into the
        // header, the number field's text selected for the next digit. A press hands it to where
        // the keys belong, which completes a header field being left before the command runs.
        k->setFocusPolicy(Qt::NoFocus);
        // The filter hands the focus on (FokusVorBefehl) when an enabled button is pressed.
        k->installEventFilter(this);
        bef_Toolbar[nr] = k;
        // The number is captured by value, so each button reports its own.
        connect(k, &QToolButton::clicked, this, [this, n = nr] { bef_Toolbar_Click(n); });
    }
    // Button 13 stays hidden; clearing points (3) starts disabled.
    bef_Toolbar(13)->hide();
    bef_Toolbar(3)->setEnabled(false);
    pic_Logo = new QLabel(Toolbar);
    Steuer::setzeGeometrie(pic_Logo, 13000, 0, 1950, 375);
    // The text is right-aligned, so it ends at the label's right edge, which Form_Resize keeps 150
    // twips from the window's edge.
    QPixmap logo(px(1950), px(375));
    logo.fill(Qt::transparent);
    {
        QPainter g(&logo);
        g.setRenderHint(QPainter::Antialiasing);
        QFont f(QStringLiteral("Verdana"));
        f.setBold(true);
        // The lettering is 6 pixels less than the label's height.
        f.setPixelSize(px(375) - 6);
        g.setFont(f);
        g.setPen(QColor(0x80, 0x60, 0x00));
        g.drawText(logo.rect(), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Alarix"));
    }
    pic_Logo->setPixmap(logo);
}

void HG::baueKopf()
{
    // Fields in their tab order; each caption label stands at its field's left.
    QWidget* p = pic_HG;
    // Headings are numbered 3 down to 0 from top to bottom.
    lab_Überschrift[3] = neuesLabel(p, 60, 90, 3900, 240);
    lab_[3] = neuesLabel(p, 240, 690, 1035, 285);
    txt_UNr = neuesFeld(p, 1320, 690, 1215);
    lab_[5] = neuesLabel(p, 240, 990, 1035, 285);
    cbo_Besitzer = neueKombi(p, 1320, 990, 2535, true);

    lab_Überschrift[2] = neuesLabel(p, 60, 1380, 3900, 240);
    lab_[6] = neuesLabel(p, 240, 1650, 1035, 285);
    cbo_Name = neueKombi(p, 1320, 1650, 2535, true);
    lab_[7] = neuesLabel(p, 240, 1980, 1035, 285);
    txt_LV = neuesFeld(p, 1320, 1980, 615);
    lab_[8] = neuesLabel(p, 2040, 1980, 1155, 285);
    txt_ZNr = neuesFeld(p, 3240, 1980, 615);

    lab_Überschrift[1] = neuesLabel(p, 60, 2370, 3900, 240);
    lab_[9] = neuesLabel(p, 240, 2640, 1035, 285);
    txt_KNr = neuesFeld(p, 1320, 2640, 1095);
    lab_[10] = neuesLabel(p, 2520, 2640, 675, 285);
    txt_Jahr = neuesFeld(p, 3240, 2640, 615);
    lab_[11] = neuesLabel(p, 240, 2940, 1035, 285);
    cbo_Begattung = neueKombi(p, 1320, 2940, 2535, true);

    // Created out of screen order; the tab order is set explicitly below.
    lab_[4] = neuesLabel(p, 2580, 690, 615, 285);  // wide enough for "Colonie"
    txt_Volk = neuesFeld(p, 3240, 690, 615);
    cbo_A_D = neueKombi(p, 240, 360, 2295, false);
    cbo_Rasse = neueKombi(p, 2700, 360, 1155, false);  // wide enough for "Carpatica"

    lab_Überschrift[0] = neuesLabel(p, 60, 3330, 3900, 240);
    txt_Ergebnis = new Textfeld(p);
    Steuer::setzeGeometrie(txt_Ergebnis, 240, 3600, 3615, 495);
    lab_[14] = neuesLabel(p, 240, 4140, 3615, 240);
    txt_ErgebnisPanzer = neuesFeld(p, 240, 4380, 3615);
    // Side by side, each wide enough for "k=33%  m=33%  l=34%".
    lab_[15] = neuesLabel(p, 240, 4700, 1860, 240);
    txt_ErgebnisHaar = neuesFeld(p, 240, 4940, 1860);
    lab_[16] = neuesLabel(p, 2115, 4700, 1860, 240);
    txt_ErgebnisFilz = neuesFeld(p, 2115, 4940, 1860);
    // The three characteristic results are only shown, never typed.
    for (QLineEdit* e : {txt_ErgebnisPanzer, txt_ErgebnisHaar, txt_ErgebnisFilz})
        e->setReadOnly(true);

    // Tab order 0..11; the typing limits and key filters are the header's own (main/Kopf.cpp).
    const QList<QWidget*> tabfolge = {txt_UNr,  cbo_Besitzer,  cbo_Name, txt_LV,  txt_ZNr,   txt_KNr,
                                      txt_Jahr, cbo_Begattung, txt_Volk, cbo_A_D, cbo_Rasse, txt_Ergebnis};
    // Linking each field to the next gives the chain 0..11.
    for (int i = 1; i < tabfolge.size(); ++i)
        QWidget::setTabOrder(tabfolge[i - 1], tabfolge[i]);
    for (auto* l : {lab_Überschrift(0), lab_Überschrift(1), lab_Überschrift(2), lab_Überschrift(3)}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
}

void HG::baueListen()
{
    lab_[17] = neuesLabel(pic_HG, 120, 5280, 3840, 240);
    Liste[0] = new QListWidget(pic_HG);
    // Heights here are provisional; pic_HG_Resize shares out the height between the two lists.
    Steuer::setzeGeometrie(Liste(0), 120, 5520, 3840, 1000);
    lab_[18] = neuesLabel(pic_HG, 120, 6560, 3840, 240);
    Liste[1] = new QListWidget(pic_HG);
    Steuer::setzeGeometrie(Liste(1), 120, 6800, 3840, 1000);
    for (int i : {0, 1}) {
        // The rows start with a three-digit zero-padded number, so text sorting orders them by
        // wing.
        Liste(i)->setSortingEnabled(true);
        // The font must be set before fluegellistenBreite measures rows with it below.
        Liste(i)->setFont(QFont(QStringLiteral("Courier New"), 9));
    }
    // The lists, their headings and the column that holds them grow to the widest row.
    const int breite = std::max(Liste(0)->width(), fluegellistenBreite(Liste(0)));
    for (QWidget* w : std::initializer_list<QWidget*>{lab_(17), Liste(0), lab_(18), Liste(1)})
        w->resize(breite, w->height());
    // The column grows to hold the list plus a 105-twip margin on the right.
    pic_HG->resize(std::max(pic_HG->width(), Liste(0)->x() + breite + px(105)), pic_HG->height());
}

void HG::baueMerkmale()
{
    frm_Merkmale = new QGroupBox(Container);
    Steuer::setzeGeometrie(frm_Merkmale, 0, 0, 6495, 4035);
    // The frame stays hidden until a view shows it.
    frm_Merkmale->hide();
    QWidget* f = frm_Merkmale;
    opt_Merkmale[0] = new QRadioButton(f);
    opt_Merkmale[1] = new QRadioButton(f);
    Steuer::setzeGeometrie(opt_Merkmale(0), 720, 420, 2655, 315);
    Steuer::setzeGeometrie(opt_Merkmale(1), 720, 840, 2655, 315);
    // The first choice is checked from the start.
    opt_Merkmale(0)->setChecked(true);

    for (int i : {0, 1}) {
        pic_[i] = new QWidget(f);
        // The two option panels and both count panels share one rectangle; only pic_(0) is left
        // visible.
        Steuer::setzeGeometrie(pic_(i), 240, 1380, 5895, 2415);
    }
    pic_SummeArbeiter = new QWidget(f);
    pic_SummeDrohnen = new QWidget(f);
    Steuer::setzeGeometrie(pic_SummeArbeiter, 240, 1380, 5895, 2415);
    Steuer::setzeGeometrie(pic_SummeDrohnen, 240, 1380, 5895, 2415);
    pic_(1)->hide();
    pic_SummeArbeiter->hide();
    pic_SummeDrohnen->hide();

    Liste[2] = new QListWidget(f);
    Steuer::setzeGeometrie(Liste(2), 360, 1590, 1815, 2010);
    Liste(2)->setFont(QFont(QStringLiteral("Courier New"), 9));

    auto gruppe = [](QWidget* eltern, Feld<QRadioButton>& feld, double l, double o, double b, double h,
                     const QList<QPair<int, QString>>& optionen, int jeZeile) {
        auto* rahmen = new QGroupBox(eltern);
        Steuer::setzeGeometrie(rahmen, l, o, b, h);
        // Example: width 2715 with 4 per row gives columns of (2715 - 120) / 4 ≈ 649 twips and
        // buttons 619 wide.
        const double spalte = (b - 120) / jeZeile;
        int k = 0;
        for (const auto& [idx, text] : optionen) {
            auto* r = new QRadioButton(text, rahmen);
            // Rows lie 330 twips apart: hair colour with 2 per row uses rows at 240 and 570, which
            // is why its frame is 975 high.
            Steuer::setzeGeometrie(r, 90 + (k % jeZeile) * spalte, 240 + (k / jeZeile) * 330, spalte - 30, 285);
            // Buttons are stored under the given index, not their position, so the drone shell
            // group has no index 1.
            feld[idx] = r;
            ++k;
        }
        // The first listed option starts checked.
        feld(optionen.first().first)->setChecked(true);
        return rahmen;
    };
    frm_[2] = gruppe(pic_(0), opt_Panzer_A, 2190, 120, 2715, 615,
                     {{0, "O"}, {1, "E"}, {2, "1R"}, {3, "2R"}}, 4);
    // Wide enough for the French titles ("Largeur du tomentum", "Couleur des poils").
    frm_[1] = gruppe(pic_(0), opt_HaarL, 2190, 840, 2055, 615, {{0, "k"}, {1, "m"}, {2, "l"}}, 3);
    frm_[0] = gruppe(pic_(0), opt_Filz, 2190, 1560, 2055, 615, {{0, "F"}, {1, "ff"}, {2, "f"}}, 3);
    frm_[3] = gruppe(pic_(1), opt_Panzer_D, 2190, 120, 2730, 615,
                     {{0, "O"}, {2, "I"}, {3, "1R"}, {4, "2R"}}, 4);
    frm_[4] = gruppe(pic_(1), opt_HaarF, 2190, 840, 1755, 975,
                     {{0, "gr"}, {1, "ge"}, {2, "br"}, {3, "sch"}}, 2);

    // Count panels: columns at 840, 2040, 3240, 4440, labels 600 twips left of their box.
    auto zeile = [](QWidget* eltern, Feld<QLineEdit>& boxen, Feld<QLabel>* labels, int erster,
                    const QStringList& namen, double oben, int spalteStart) {
        for (int i = 0; i < namen.size(); ++i) {
            // Example: column start 0 and i = 2 give a box at 3240 and its label at 2640.
            const double links = 840 + 1200 * (spalteStart + i);
            auto* lab = neuesLabel(eltern, links - 600, oben + 30, 570, 255, namen.at(i) + QStringLiteral(" ="));
            lab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // labels may be null, and then the labels are created but not stored.
            if (labels)
                (*labels)[erster + i] = lab;
            boxen[erster + i] = neuesFeld(eltern, links, oben, 495);
        }
    };
    QWidget* sa = pic_SummeArbeiter;
    lab_Panzer[5] = neuesLabel(sa, 120, 180, 4000, 240);
    zeile(sa, txt_Panzer, &lab_Panzer, 1, {"O", "E", "1R", "2R"}, 420, 0);
    lab_Haarlänge[0] = neuesLabel(sa, 120, 900, 4000, 240);
    zeile(sa, txt_Haarlänge, &lab_Haarlänge, 1, {"k", "m", "l"}, 1140, 0);
    lab_Filz[0] = neuesLabel(sa, 120, 1620, 4000, 240);
    zeile(sa, txt_Filz, &lab_Filz, 1, {"F", "ff", "f"}, 1860, 0);
    QWidget* sd = pic_SummeDrohnen;
    lab_PanzerD[0] = neuesLabel(sd, 120, 180, 4000, 240);
    zeile(sd, txt_PanzerD, &lab_PanzerD, 1, {"O", "I", "1R", "2R"}, 420, 0);
    lab_Haarfarbe[0] = neuesLabel(sd, 120, 900, 4000, 240);
    // Hair colour spans two rows: indices 1 and 2 at 1140, 3 and 4 at 1620, both from the first
    // column.
    zeile(sd, txt_Haarfarbe, &lab_Haarfarbe, 1, {"gr", "ge"}, 1140, 0);
    zeile(sd, txt_Haarfarbe, &lab_Haarfarbe, 3, {"br", "sch"}, 1620, 0);

    // The pic_ labels show the button face; the bef_ labels of the same size lie on top and take
    // the clicks.
    pic_Übernehm = neuesLabel(f, 4680, 2820, 1815, 375);
    pic_Lösch = neuesLabel(f, 4680, 3300, 1695, 375);
    bef_Übernehm = neuesLabel(f, 4680, 2820, 1815, 375);
    bef_Lösch = neuesLabel(f, 4680, 3300, 1695, 375);
    for (QLabel* b : {bef_Übernehm, bef_Lösch}) {
        b->setAlignment(Qt::AlignCenter);
        // A transparent background lets the face below show through the caption.
        b->setAttribute(Qt::WA_TranslucentBackground);
        b->raise();
        // The filter swaps the face while the mouse is pressed.
        b->installEventFilter(this);
    }
}

void HG::baueAnsichten()
{
    QWidget* c = Container;
    pic_0 = new Bildfeld(c);
    pic_0->hide();
    pic_Alle = new Bildfeld(c);
    pic_Alle->hide();
    // The overview picture starts with no size at all.
    pic_Alle->resize(0, 0);
    HScroll = new QScrollBar(Qt::Horizontal, c);
    VScroll = new QScrollBar(Qt::Vertical, c);
    HScroll->hide();
    VScroll->hide();
    pic_scroll = new QWidget(c);
    pic_scroll->hide();
    Bild = new Bildfeld(c);
    Bild->hide();

    pic_Fein = new QWidget(c);
    Steuer::setzeGeometrie(pic_Fein, 0, 7800, 11175, 375);
    pic_Fein->hide();
    lab_Fein = neuesLabel(pic_Fein, 60, 60, 1800, 255);
    // Options 0..8, 720 twips apart; option 0 has no caption.
    for (int i = 0; i <= 8; ++i) {
        auto* r = new QRadioButton(i == 0 ? QString() : QString::number(i), pic_Fein);
        Steuer::setzeGeometrie(r, 1920 + i * 720, 45, 700, 285);
        opt_Fein[i] = r;
    }
    for (int i : {0, 1}) {
        // Children of Container, placed by the wing search over Kurve1 and Diagram.
        lab_Flügelnummer[i] = neuesLabel(c, 0, 0, 1200, 240);
        lab_Flügelnummer(i)->hide();
    }

    lab_Kurven[0] = neuesLabel(c, 300, 150, 9000, 285);
    Kurve2 = new Bildfeld(c);
    lab_Kurven[1] = neuesLabel(c, 300, 3900, 9000, 285);
    Kurve1 = new Bildfeld(c);
    // The correlation heading takes the same place as the upper curve heading.
    lab_Korrel = neuesLabel(c, 300, 150, 9000, 285);
    Diagram = new Bildfeld(c);
    for (QWidget* w : {static_cast<QWidget*>(lab_Kurven(0)), static_cast<QWidget*>(Kurve2),
                       static_cast<QWidget*>(lab_Kurven(1)), static_cast<QWidget*>(Kurve1),
                       static_cast<QWidget*>(lab_Korrel), static_cast<QWidget*>(Diagram)})
        w->hide();

    pic_Protokoll = new Bildfeld(c);
    pic_Protokoll->hide();
    HScrollV = new QScrollBar(Qt::Horizontal, c);
    VScrollV = new QScrollBar(Qt::Vertical, c);
    HScrollV->hide();
    VScrollV->hide();
    pic_scrollV = new QWidget(c);
    pic_scrollV->hide();

    pic_Test = new Bildfeld(c);
    Steuer::setzeGeometrie(pic_Test, 0, 0, 375, 315);
    pic_Test->hide();

    // Letterhead logos of the two associations: our own neutral artwork.
    auto logo = [c](const QString& text) {
        auto* b = new Bildfeld(c);
        // A 240 by 120 pixel white picture with a 4-pixel black border and bold lettering.
        QImage bild(240, 120, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter g(&bild);
        g.setPen(QPen(Qt::black, 4));
        g.drawRect(4, 4, 232, 112);
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        f.setPixelSize(56);
        g.setFont(f);
        g.drawText(bild.rect(), Qt::AlignCenter, text);
        g.end();
        b->setPicture(bild);
        b->hide();
        return b;
    };
    pic_KVO = logo(QStringLiteral("KVO"));
    pic_ZEL = logo(QStringLiteral("ZEL"));
    pic_andere = new Bildfeld(c);
    pic_andere->hide();
}

void HG::baueKnopfbilder()
{
    // Hidden labels hold the faces so their pixmaps can be copied onto the buttons.
    auto face = [this](const QPixmap& p) {
        auto* l = new QLabel(this);
        l->setPixmap(p);
        l->resize(p.size());
        l->hide();
        return l;
    };
    // Two sizes: 1815 by 375 and 1215 by 315 twips, each normal, pressed and outlined.
    pic_ButtonN = face(knopfBild(px(1815), px(375), false, false));
    pic_ButtonK = face(knopfBild(px(1815), px(375), true, false));
    pic_ButtonD = face(knopfBild(px(1815), px(375), false, true));
    pic_ButtonKN = face(knopfBild(px(1215), px(315), false, false));
    pic_ButtonKK = face(knopfBild(px(1215), px(315), true, false));
    pic_ButtonKD = face(knopfBild(px(1215), px(315), false, true));
    pic_CancelUp = face(kreuzBild(px(255), false));
    pic_CancelDown = face(kreuzBild(px(255), true));
    pic_RechtsUp = face(pfeilBild(px(255), false));
    pic_RechtsDown = face(pfeilBild(px(255), true));
    // The take-over button shows the outlined face and the delete button the normal one;
    // eventFilter restores the same faces on release.
    pic_Übernehm->setPixmap(pic_ButtonD->pixmap());
    pic_Lösch->setPixmap(pic_ButtonN->pixmap());
}

namespace {
// nr is the index in the Feld, trenner makes a separator, taste is an optional shortcut and
// abhakbar makes the item checkable.
struct Menuepunkt {
    int nr;
    bool trenner;
    QKeySequence taste;
    bool abhakbar;
};

void fuelleMenue(QMenu* menue, Feld<QAction>& feld, const QList<Menuepunkt>& punkte)
{
    for (const auto& p : punkte) {
        // Separators are stored under their number too, so the indices count them.
        QAction* a = p.trenner ? menue->addSeparator() : menue->addAction(QString());
        if (!p.taste.isEmpty()) {
            a->setShortcut(p.taste);
            // The shortcut only works while the main window is active.
            a->setShortcutContext(Qt::WindowShortcut);
        }
        a->setCheckable(p.abhakbar);
        feld[p.nr] = a;
    }
}
}

void HG::baueMenues()
{
    QMenuBar* mb = menuBar();
    men_Datei_ = mb->addMenu(QString());
    fuelleMenue(men_Datei_, men_Datei,
                {{0, false, {}, false}, {1, false, {}, false}, {3, false, {}, false}, {4, true, {}, false},
                 {5, false, {}, false}, {6, false, {}, false}, {7, true, {}, false}, {8, false, {}, false},
                 {9, false, {}, false}, {10, false, {}, false}, {11, true, {}, false}, {12, false, {}, false},
                 {13, true, {}, false}, {14, false, {}, false}});
    // File item 12 is created but hidden.
    men_Datei(12)->setVisible(false);

    men_Bearbeiten_ = mb->addMenu(QString());
    fuelleMenue(men_Bearbeiten_, men_Bearbeiten,
                {{0, false, {}, false}, {2, false, {}, false}, {4, true, {}, false},
                 {5, false, QKeySequence(Qt::CTRL | Qt::Key_X), false},
                 {6, false, QKeySequence(Qt::CTRL | Qt::Key_C), false},
                 {7, false, QKeySequence(Qt::CTRL | Qt::Key_V), false},
                 {8, false, QKeySequence(Qt::Key_Delete), false}, {9, true, {}, false},
                 {11, false, {}, false}});

    men_Ansicht_ = mb->addMenu(QString());
    fuelleMenue(men_Ansicht_, men_Ansicht,
                {{0, false, QKeySequence(Qt::Key_F5), true}, {2, false, {}, true},
                 {3, false, QKeySequence(Qt::Key_F6), true}, {4, false, QKeySequence(Qt::Key_F7), true},
                 {7, true, {}, false}});
    men_Zoom_ = men_Ansicht_->addMenu(QString());
    // The zoom submenu's action takes index 8, which verbindeMenue then skips.
    men_Ansicht[8] = men_Zoom_->menuAction();
    fuelleMenue(men_Zoom_, men_Zoom,
                {{1, false, {}, true}, {2, false, {}, true}, {3, false, {}, true}, {4, false, {}, true}});
    // Zoom item 1 gets no text here.
    men_Zoom(2)->setText(QStringLiteral("Zoom x 2"));
    men_Zoom(3)->setText(QStringLiteral("Zoom x 3"));
    men_Zoom(4)->setText(QStringLiteral("Zoom x 4"));
    // Appends after the zoom submenu, continuing the same Feld at 9.
    fuelleMenue(men_Ansicht_, men_Ansicht, {{9, true, {}, false}, {11, false, {}, false}, {14, false, {}, false}});

    men_Extras_ = mb->addMenu(QString());
    men_Sprache_ = men_Extras_->addMenu(QString());
    // The language submenu's action takes Extras index 7.
    men_Extras[7] = men_Sprache_->menuAction();
    fuelleMenue(men_Sprache_, men_Sprache, {{0, false, {}, true}, {1, false, {}, true}, {2, false, {}, true}});
    men_Sprache(0)->setText(QStringLiteral("Deutsch"));
    men_Sprache(1)->setText(QStringLiteral("English"));
    men_Sprache(2)->setText(QString::fromUtf8("Français"));
    fuelleMenue(men_Extras_, men_Extras, {{8, true, {}, false}, {9, false, {}, false}});

    men_Hilfe_ = mb->addMenu(QString());
    fuelleMenue(men_Hilfe_, men_Hilfe,
                {{0, false, QKeySequence(Qt::Key_F1), false}, {1, false, {}, false}, {3, true, {}, false},
                 {4, false, {}, false}});
}

void HG::verbinden()
{
    // Separators and submenu actions are skipped; the handler receives the Feld index.
    auto verbindeMenue = [this](Feld<QAction>& feld, void (HG::*handler)(int)) {
        for (int nr : feld.indizes()) {
            QAction* a = feld(nr);
            if (a->isSeparator() || a->menu())
                continue;
            connect(a, &QAction::triggered, this, [this, handler, nr] { (this->*handler)(nr); });
        }
    };
    verbindeMenue(men_Datei, &HG::men_Datei_Click);
    verbindeMenue(men_Ansicht, &HG::men_Ansicht_Click);
    verbindeMenue(men_Extras, &HG::men_Extras_Click);
    verbindeMenue(men_Hilfe, &HG::men_Hilfe_Click);
    // Edit, zoom and language items call free functions, so they are connected one by one.
    for (int nr : men_Bearbeiten.indizes())
        if (!men_Bearbeiten(nr)->isSeparator())
            connect(men_Bearbeiten(nr), &QAction::triggered, this, [nr] { men_Bearbeiten_Click(nr); });
    // Runs each time before the edit menu opens.
    connect(men_Bearbeiten_, &QMenu::aboutToShow, this, [] { men_Bearbeiten_Oeffnen(); });
    for (int nr : men_Zoom.indizes())
        connect(men_Zoom(nr), &QAction::triggered, this, [nr] { men_Zoom_Click(nr); });
    for (int nr : men_Sprache.indizes())
        connect(men_Sprache(nr), &QAction::triggered, this, [nr] { men_Sprache_Click(nr); });
    KopfVerbinden(*this);
    MessenVerbinden(*this);
    MerkmaleVerbinden(*this);
    ListenVerbinden(*this);
    FluegelsucheVerbinden(*this);
    VorschauVerbinden(*this);
    // Timer1 is started with 200 ms in Form_Load.
    connect(Timer1, &QTimer::timeout, this, [] { Timer1_Timer(); });
}

// Fills the window's load logic: runs once, while start-up fills the first language table.
void HG::Form_Load()
{
    // Stops here when Naht::ersetzt returns true.
    if (Naht::ersetzt("HG.Form_Load"))
        return;
    BeschrifteHG();
    BeschrifteMerkmale();
    // The fourth entry is the race typed in the options window.
    Steuer::fuelle(cbo_Rasse, {QStringLiteral("Carnica"), QStringLiteral("Mellifera"), QStringLiteral("Ligustica"),
                               Optionen::Form().txt_Rasse->text()});
    // Without an entry the first race (0) is chosen.
    RasseBeimStart = Ini::zahl(QStringLiteral("Allgemeines"), QStringLiteral("Rasse"), 0, IniDatei);
    Steuer::waehle(cbo_Rasse, RasseBeimStart);
    // A damaged file may hold any number; the measuring picture knows only 1 to 4.
    const int zoom = Ini::zahl(QStringLiteral("Allgemeines"), QStringLiteral("Default Zoom"), 1, IniDatei);
    // A zoom outside 1..4 leaves ZoomStufe at its current value.
    if (zoom >= 1 && zoom <= 4)
        ZoomStufe = zoom;
    // With the first protocol option set, preview page 2 is disabled in both the menu and the
    // toolbar.
    if (Optionen::Form().opt_Protokoll(0)->isChecked()) {
        men_Datei(10)->setEnabled(false);
        bef_Toolbar(17)->setEnabled(false);
    }
    // Filling the boxes above does not count as a change.
    Geaendert = false;
    Timer1->setInterval(200);
    Timer1->start();
}

void HG::Form_Activate()
{
    if (Naht::ersetzt("HG.Form_Activate"))
        return;
    // While the measuring picture shows, only the points are redrawn.
    if (Steuer::sichtbar(Bild)) {
        MesspunkteZeichnen();
        return;
    }
    // The first checked view item, in the order 0, 2, 3, 4, is applied again.
    if (men_Ansicht(0)->isChecked())
        AnsichtEinstellen(QStringLiteral("Alle"));
    else if (men_Ansicht(2)->isChecked())
        AnsichtEinstellen(QStringLiteral("Merkmal"));
    else if (men_Ansicht(3)->isChecked())
        AnsichtEinstellen(QStringLiteral("Kurven"));
    else if (men_Ansicht(4)->isChecked())
        AnsichtEinstellen(QStringLiteral("Korrel"));
}

void HG::streifenAnordnen()
{
    QWidget* m = centralWidget();
    const int b = m->width();
    const int h = m->height();
    const int hoch = Toolbar->height();
    const int unten = pic_Unten->height();
    Toolbar->setGeometry(0, 0, b, hoch);
    // Example: height 400, toolbar 25, bottom 17 gives the bottom line at 383; in a shorter window
    // it stays just below the toolbar.
    pic_Unten->setGeometry(0, std::max(hoch, h - unten), b, unten);
    // The middle band never gets a negative height.
    const int mitte = std::max(0, h - hoch - unten);
    pic_HG->setGeometry(0, hoch, pic_HG->width(), mitte);
    // Container keeps its own width, which Form_Resize sets.
    Container->setGeometry(pic_HG->width(), hoch, Container->width(), mitte);
}

void HG::Form_Resize()
{
    if (Naht::ersetzt("HG.Form_Resize"))
        return;
    streifenAnordnen();
    // W is the window's outer width in twips.
    const double W = Zahlen::pixelZuTwips(frameGeometry().width(), Steuer::dpi());
    using namespace Steuer;
    setzeLinks(pic_Logo, W - breite(pic_Logo) - 150);
    // Container takes what the header column leaves, less 120 twips.
    setzeBreite(Container, W - breite(pic_HG) - 120);
    Container->update();
    if (sichtbar(pic_Alle))
        UebersichtScrollbalken();
    setzeBreite(pic_Fein, W - breite(pic_HG));
    setzeOben(pic_Fein, hoehe(Container) - hoehe(pic_Fein));
    setzeBreite(Kurve2, breite(Container) - 720);
    setzeLinks(Kurve2, 300);
    setzeBreite(Kurve1, breite(Kurve2));
    setzeLinks(Kurve1, 300);
    // Example: Container 8000 twips high gives two panels of 3150, Kurve1 at 4350 and its heading
    // at 4050.
    setzeHoehe(Kurve2, (hoehe(Container) - 1700) / 2);
    setzeHoehe(Kurve1, hoehe(Kurve2));
    setzeOben(Kurve2, 450);
    setzeOben(Kurve1, hoehe(Kurve2) + 1200);
    setzeOben(lab_Kurven(1), oben(Kurve1) - 300);
    setzeLinks(lab_Kurven(0), 300);
    setzeOben(lab_Kurven(0), 150);
    setzeLinks(lab_Kurven(1), 300);
    // Drawn after the geometry is set, so the curves fit the new size.
    KurvenZeichnen();
    setzeOben(Diagram, 450);
    setzeLinks(Diagram, 300);
    setzeOben(lab_Korrel, 150);
    setzeLinks(lab_Korrel, 300);
    setzeHoehe(Diagram, hoehe(Container) - 980);
    setzeBreite(Diagram, breite(Container) - 720);
    ZeichneKorrelation(*Diagram, true);
    Ablauf::DoEvents();
    setzeBreite(pic_Unten, W);
    setzeBreite(lab_H, W);
}

void HG::pic_HG_Resize()
{
    using namespace Steuer;
    // Example: pic_HG 8000 high with the first list at 5520 gives (8000 - 5520 - 450) / 2 = 1015
    // per list.
    const double h = std::nearbyint((hoehe(pic_HG) - oben(Liste(0)) - 450) / 2);
    setzeHoehe(Liste(0), h);
    setzeHoehe(Liste(1), h);
    // The second heading goes 40 twips and the second list 280 twips below the first list's
    // bottom.
    const double b = oben(Liste(0)) + hoehe(Liste(0));
    setzeOben(lab_(18), b + 40);
    setzeOben(Liste(1), b + 280);
}

void HG::resizeEvent(QResizeEvent* e)
{
    // Layout runs from the resize events seen in eventFilter, not here.
    QMainWindow::resizeEvent(e);
}

bool HG::aktivierungNachEigenemFenster(QWidget* vorher)
{
    // Only windows carrying the property count, and the main window itself never does.
    return vorher && vorher != HG::Zeiger() && vorher->property("alarixFenster").toBool();
}

void HG::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        // The memory is cleared after reading, so the next activation must again follow another
        // own window.
        const bool eigenes = aktivierungNachEigenemFenster(s_zuletztAktiv);
        s_zuletztAktiv = nullptr;
        if (eigenes)
            Form_Activate();
    }
}

bool HG::eventFilter(QObject* o, QEvent* e)
{
    if (o == centralWidget() && e->type() == QEvent::Resize) {
        Form_Resize();
    } else if (o == pic_HG && e->type() == QEvent::Resize) {
        pic_HG_Resize();
    } else if (o->parent() == Toolbar && e->type() == QEvent::MouseButtonPress) {
        // Only enabled toolbar buttons move the focus before their command.
        if (static_cast<QWidget*>(o)->isEnabled())
            FokusVorBefehl(*this);
    } else if (o == bef_Übernehm || o == bef_Lösch) {
        QLabel* flaeche = o == bef_Übernehm ? pic_Übernehm : pic_Lösch;
        if (e->type() == QEvent::MouseButtonPress) {
            // The pressed face shows while the mouse is held.
            flaeche->setPixmap(pic_ButtonK->pixmap());
        } else if (e->type() == QEvent::MouseButtonRelease) {
            flaeche->setPixmap(o == bef_Übernehm ? pic_ButtonD->pixmap() : pic_ButtonN->pixmap());
        }
    }
    // Events are always passed on, never consumed.
    return QMainWindow::eventFilter(o, e);
}

void HG::closeEvent(QCloseEvent* e)
{
    // Ignored first; accepted only when HG_Form_Unload agrees, and then the event loop ends with
    // 0.
    e->ignore();
    if (HG_Form_Unload()) {
        e->accept();
        QCoreApplication::exit(0);
    }
}

void HG::MesspunkteLoeschen()
{
    // Bild is checked for null before clearing.
    if (Bild) {
        // Only the crosses go; the enlarged section stays.
        Bild->setAutoRedraw(false);
        Bild->Cls();
    }
    for (int i = 1; i <= 8; ++i) {
        // -100 is the unset marker of Fluegelrechnung, so Punkte::gesetzt sees every point as
        // unset.
        MessX[i] = -100;
        MessY[i] = -100;
    }
    // Mode 0 sets MesspunktNr to 4, every other mode to 0.
    MesspunktNr = Betriebsart == 0 ? 4 : 0;
}

void HG::bef_Toolbar_Click(int Nr)
{
    // Each toolbar number runs the same action as its menu item; button 9 matches File item 0.
    switch (Nr) {
    case 9: men_Datei_Click(0); break;
    case 0: AnsichtEinstellen(QString::fromUtf8("Öffnen")); break;
    case 14: AnsichtEinstellen(QStringLiteral("Bild laden")); break;
    case 6: AnsichtEinstellen(QStringLiteral("Grafik")); break;
    case 10: DruckenZeigen(); break;
    case 16: AnsichtEinstellen(QStringLiteral("Vorschau 1")); break;
    case 17: AnsichtEinstellen(QStringLiteral("Vorschau 2")); break;
    case 2: AnsichtEinstellen(QStringLiteral("Alle")); break;
    case 4: AnsichtEinstellen(QStringLiteral("Kurven")); break;
    case 11: AnsichtEinstellen(QStringLiteral("Korrel")); break;
    case 8: AnsichtEinstellen(QStringLiteral("Merkmal")); break;
    case 15: AnsichtEinstellen(QStringLiteral("Tabelle")); break;
    case 12: MessHilfeZeigen(); break;
    case 3: MesspunkteLoeschen(); break;
    default: break;
    }
}

void HG::men_Datei_Click(int Nr)
{
    switch (Nr) {
    // A new examination resets MerkmaleNurErgebnis and the mode before NeueUntersuchung runs.
    case 0:
        MerkmaleNurErgebnis = false;
        BetriebsartSetzen(BetriebsartVorgabe);
        NeueUntersuchung(true);
        break;
    case 1: AnsichtEinstellen(QString::fromUtf8("Öffnen")); break;
    case 3: ErgebnisseImportieren(); break;
    case 5: AnsichtEinstellen(QStringLiteral("Bild laden")); break;
    case 6: AnsichtEinstellen(QStringLiteral("Grafik")); break;
    case 8: DruckenZeigen(); break;
    case 9: AnsichtEinstellen(QStringLiteral("Vorschau 1")); break;
    case 10: AnsichtEinstellen(QStringLiteral("Vorschau 2")); break;
    // close goes through closeEvent, so the unload may still refuse.
    case 14: close(); break;
    default: break;
    }
}

void HG::men_Ansicht_Click(int Nr)
{
    switch (Nr) {
    case 0: AnsichtEinstellen(QStringLiteral("Alle")); break;
    case 2: AnsichtEinstellen(QStringLiteral("Merkmal")); break;
    case 3: AnsichtEinstellen(QStringLiteral("Kurven")); break;
    case 4: AnsichtEinstellen(QStringLiteral("Korrel")); break;
    case 11: AnsichtEinstellen(QStringLiteral("Tabelle")); break;
    case 14: UebersetzZeigen(); break;
    default: break;
    }
}

void HG::men_Extras_Click(int Nr)
{
    // Only item 9 does anything.
    if (Nr == 9)
        OptionenZeigen();
}

void HG::men_Hilfe_Click(int Nr)
{
    switch (Nr) {
    case 0: HilfeAnzeigen(); break;
    case 1: MessHilfeZeigen(); break;
    case 4:
        // Hint 0 is shown before the info window.
        HinweisAnzeigen(0);
        InfoZeigen();
        break;
    default: break;
    }
}

void Texte::SpracheMenueAnkreuzen(int index)
{
    HG& hg = HG::Form();
    // Exactly one language is ticked; an index outside 0..2 clears all three.
    for (int i = 0; i <= 2; ++i)
        hg.men_Sprache(i)->setChecked(i == index);
}
