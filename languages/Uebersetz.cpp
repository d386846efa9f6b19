/*
 * Builds and runs the translation editor: a frameless top-level window owned by the main window,
 * with 36 rows of label and text box in two columns of 18, two test buttons, Cancel and OK. Each
 * edit in a box goes straight into the translation store through setzeText, and zeilenAnzeigen
 * copies the store back into the boxes. OK saves and closes. A test button saves, shows a record
 * preview page and moves the editor far to the left, and the move-back button brings it back.
 * Every way of closing ends the store, which unloads the editor with it.
 */
#include "languages/Uebersetz.h"

#include "languages/Protokolltexte.h"
#include "main/Ansicht.h"
#include "main/HG.h"
#include "main/Hilfe.h"
#include "main/texts/Texte.h"
#include "platform/Ablauf.h"
#include "platform/Bildknopf.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Titelleiste.h"
#include "platform/Zahlen.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

using namespace Texte;

namespace {
// Sizes in twips: window height, rows per column, widths of the two columns' text boxes and the
// top of the button row.
constexpr double kHoehe = 7770;
constexpr double kZeilen = 18;
constexpr double kTxtLinksBreite = 1700;
constexpr double kTxtRechtsBreite = 3380;
constexpr double kKnopfOben = 7300;
// The order in which Tab moves through the rows.
constexpr int kTabFolge[Protokolltexte::Anzahl] = {35, 34, 33, 17, 16, 15, 31, 13, 32, 14, 12, 30,
                                                   11, 29, 27, 9,  28, 10, 8,  26, 7,  25, 24, 6,
                                                   23, 5,  4,  22, 21, 3,  2,  20, 1,  19, 18, 0};

// Converts twips to pixels at the current screen resolution from Steuer::dpi.
int px(double twips) { return Zahlen::twipsZuPixel(twips, Steuer::dpi()); }

QLabel* neuesLabel(QWidget* eltern, double l, double o, double b, double h)
{
    auto* lab = new QLabel(eltern);
    Steuer::setzeGeometrie(lab, l, o, b, h);
    return lab;
}

// A face of the main window (none before the main window exists).
QPixmap gesicht(QLabel* HG::*bild)
{
    // Takes a pointer to an HG label member; gives an empty pixmap when the main window or that
    // label does not exist.
    HG* hg = HG::Zeiger();
    return hg && hg->*bild ? (hg->*bild)->pixmap() : QPixmap();
}

// The widest text of rows von..bis in twips, as a label of the editor shows it.
double breitesterText(const Feld<QLabel>& labels, int von, int bis)
{
    // Adds 2 pixels to each measured text, keeps the maximum and converts it to twips; an empty
    // range or all-null labels give 0.
    int breite = 0;
    for (int r = von; r <= bis; ++r)
        if (QLabel* l = labels(r))
            breite = std::max(breite, QFontMetrics(l->font()).horizontalAdvance(l->text()) + 2);
    return Zahlen::pixelZuTwips(breite, Steuer::dpi());
}
}

UebersetzMasse uebersetzMasse(double textLinks, double textRechts)
{
    // Label widths never drop below their minimums. Example: textLinks 1500 and textRechts 3000
    // give labLinksBreite 1695, txtLinks 240+1695+105 = 2040, labRechts 2040+1700+160 = 3900,
    // labRechtsBreite 3675, txtRechts 3900+3675+105 = 7680 and fensterBreite 7680+3380+220 =
    // 11280.
    UebersetzMasse m{};
    m.labLinksBreite = std::max(1695.0, textLinks);
    m.txtLinks = 240 + m.labLinksBreite + 105;
    m.labRechts = m.txtLinks + kTxtLinksBreite + 160;
    m.labRechtsBreite = std::max(3675.0, textRechts);
    m.txtRechts = m.labRechts + m.labRechtsBreite + 105;
    m.fensterBreite = m.txtRechts + kTxtRechtsBreite + 220;
    return m;
}

// ---- building --------------------------------------------------------------------------------

Übersetz::Übersetz()
    : QWidget(HG::Zeiger(), Qt::Window | Qt::FramelessWindowHint)
{
    setProperty("alarixFenster", true);
    setObjectName(QStringLiteral("Übersetz"));
    baueTitel();
    baueZeilen();
    baueKnoepfe();
    baueLinien();
    anordnen();
}

Übersetz::~Übersetz() = default;

// The editor's own title strip (it has no system frame), with the move-back button left of the
// close cross. The strip does not drag: the window moves only by its placement, the test and the
// move-back button.
void Übersetz::baueTitel()
{
    pic_top = new Titelleiste(this, px(375), true);
    pic_top->setzeZiehbar(false);
    // These members alias the title strip's parts so the handlers can reach them directly.
    Image1 = pic_top->img_Top;
    lab_Top = pic_top->lab_Top;
    pic_Cancel = pic_top->pic_Cancel;
    pic_Ende = pic_top->pic_Ende;
    pic_Rechts = pic_top->pic_Rechts;
    connect(pic_Rechts, &Bildknopf::geklickt, this, &Übersetz::pic_Rechts_Click);
    connect(pic_Cancel, &Bildknopf::geklickt, this, &Übersetz::pic_Cancel_Click);
}

void Übersetz::baueZeilen()
{
    for (int r = 0; r < Protokolltexte::Anzahl; ++r) {
        lab_[r] = new QLabel(this);
        lab_(r)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        txt_[r] = new QLineEdit(this);
        // The filter sends every key press in a box to taste.
        txt_(r)->installEventFilter(this);
        // The lambda captures its row, so each box writes only its own row, and only while a store
        // exists.
        connect(txt_(r), &QLineEdit::textChanged, this, [r](const QString& t) {
            if (Uebersetzungsspeicher* s = Uebersetzungsspeicher::Zeiger())
                s->setzeText(r, t);
        });
    }
    // Chains 35 pairs from kTabFolge, so Tab runs 35, 34, 33, 17 and so on, ending at row 0.
    for (int i = 0; i + 1 < Protokolltexte::Anzahl; ++i)
        setTabOrder(txt_(kTabFolge[i]), txt_(kTabFolge[i + 1]));
}

void Übersetz::baueKnoepfe()
{
    // Each button is a scaled surface label at kKnopfOben, 1575 twips wide, with a 255-high
    // caption at beschriftungOben; the left positions are set later in anordnen.
    auto knopf = [this](QLabel*& flaeche, Bildknopf*& beschriftung, double hoehe, double beschriftungOben) {
        flaeche = neuesLabel(this, 0, kKnopfOben, 1575, hoehe);
        flaeche->setScaledContents(true);
        beschriftung = new Bildknopf(flaeche, flaeche);
        Steuer::setzeGeometrie(beschriftung, 0, beschriftungOben, 1575, 255);
    };
    knopf(pic_Test[1], bef_Test[1], 375, 60);
    knopf(pic_Test[2], bef_Test[2], 375, 45);
    knopf(pic_Abbrechen, bef_Abbrechen, 375, 45);
    knopf(pic_OK, bef_OK, 435, 60);
    for (int i : {1, 2})
        connect(bef_Test(i), &Bildknopf::geklickt, this, [this, i] { bef_Test_Click(i); });
    connect(bef_Abbrechen, &Bildknopf::geklickt, this, &Übersetz::bef_Abbrechen_Click);
    connect(bef_OK, &Bildknopf::geklickt, this, &Übersetz::bef_OK_Click);
    // OK keeps a fixed caption; Form_Load sets the other captions in the current language.
    bef_OK->setText(QStringLiteral("OK"));
}

// The faces of the main window; any mouse button shows them, every button shows its released
// face again on mouse-up.
void Übersetz::flaechenSetzen()
{
    // As with the cancel and move-back faces, the first argument is the down face; the two test
    // buttons and Cancel share their faces, while OK takes pic_ButtonD as its up face.
    const QPixmap k = gesicht(&HG::pic_ButtonK);
    for (int i : {1, 2})
        bef_Test(i)->setzeFlaechen(k, gesicht(&HG::pic_ButtonN), true);
    bef_Abbrechen->setzeFlaechen(k, gesicht(&HG::pic_ButtonN), true);
    bef_OK->setzeFlaechen(k, gesicht(&HG::pic_ButtonD), true);
    pic_Cancel->setzeFlaechen(gesicht(&HG::pic_CancelDown), gesicht(&HG::pic_CancelUp), true);
    pic_Rechts->setzeFlaechen(gesicht(&HG::pic_RechtsDown), gesicht(&HG::pic_RechtsUp), true);
    for (Bildknopf* b : {bef_Test(1), bef_Test(2), bef_Abbrechen, bef_OK, pic_Cancel, pic_Rechts})
        b->setzeJedeTaste(true);
}

void Übersetz::baueLinien()
{
    for (int i : {0, 1, 2, 5, 6}) {
        lin_[i] = new QFrame(this);
        lin_(i)->setAutoFillBackground(true);
        QPalette p = lin_(i)->palette();
        p.setColor(QPalette::Window, i == 6 ? QColor(Qt::white) : i == 5 ? palette().color(QPalette::Dark) : QColor(0x80, 0x80, 0x80));
        lin_(i)->setPalette(p);
    }
}

// Places every control for the labels' texts in force.
void Übersetz::anordnen()
{
    // Rows 0-17 (left column) and rows 18-35 (right column) are measured separately, so each
    // column widens only for its own longest label.
    const UebersetzMasse m = uebersetzMasse(breitesterText(lab_, 0, 17), breitesterText(lab_, 18, 35));
    const double w = m.fensterBreite;
    for (int r = 0; r < Protokolltexte::Anzahl; ++r) {
        const bool links = r < kZeilen;
        // Example: row 20 lies in the right column with zeile = 360*2 = 720, so its label top is
        // 1320 and its box top 1260; the 195-high label sits 60 below the 315-high box.
        const double zeile = 360 * (links ? r : r - kZeilen);
        Steuer::setzeGeometrie(lab_(r), links ? 240 : m.labRechts, 600 + zeile, links ? m.labLinksBreite : m.labRechtsBreite, 195);
        Steuer::setzeGeometrie(txt_(r), links ? m.txtLinks : m.txtRechts, 540 + zeile,
                               links ? kTxtLinksBreite : kTxtRechtsBreite, 315);
    }
    setFixedSize(px(w), px(kHoehe));
    pic_top->ordne(px(350), px(690));
    Steuer::setzeLinks(pic_Test(1), 4440);
    Steuer::setzeLinks(pic_Test(2), 6120);
    // Cancel and OK keep their distance from the right edge as the window widens; the test buttons
    // stay at fixed positions.
    Steuer::setzeLinks(pic_Abbrechen, w - 3480);
    Steuer::setzeLinks(pic_OK, w - 1800);
    Steuer::setzeGeometrie(lin_(0), 0, 300, 15, 7500);
    Steuer::setzeGeometrie(lin_(1), w - 15, 60, 15, 7740);
    Steuer::setzeGeometrie(lin_(2), 0, 7750, w, 15);
    Steuer::setzeGeometrie(lin_(5), 0, 7140, w, 15);
    Steuer::setzeGeometrie(lin_(6), 10, 7155, w - 25, 15);
}

// ---- handlers --------------------------------------------------------------------------------

void Übersetz::Form_Load()
{
    if (Naht::ersetzt("Übersetz.Form_Load"))
        return;
    setWindowTitle(sProtokollUebersetzen);
    lab_Top->setText(sProtokollUebersetzen);
    bef_Abbrechen->setText(sAbbrechen);
    bef_Test(1)->setText(sTesten + QStringLiteral(" ") + sSeite1);
    bef_Test(2)->setText(sTesten + QStringLiteral(" ") + sSeite2);
    // The labels show the current language's slot texts; they must be set before anordnen, which
    // measures them.
    for (const Protokolltexte::Zeile& z : Protokolltexte::Tabelle())
        lab_(z.nr)->setText(*z.slot);
    anordnen();
    flaechenSetzen();
    Uebersetzungsspeicher::Speicher();  // created here, the store loads the saved rows
    zeilenAnzeigen();
}

void Übersetz::zeilenAnzeigen()
{
    const Uebersetzungsspeicher* s = Uebersetzungsspeicher::Zeiger();
    if (!s)
        return;
    // Only differing boxes are set: setText emits textChanged, which writes back through setzeText
    // and calls this again, and there this row's box already matches the store.
    for (int r = 0; r < Protokolltexte::Anzahl; ++r)
        if (txt_(r)->text() != s->text(r))
            txt_(r)->setText(s->text(r));
}

void Übersetz::Form_Activate()
{
    if (Naht::ersetzt("Übersetz.Form_Activate"))
        return;
    HinweisAnzeigen(0);
}

void Übersetz::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Runs only on the first show: places the window relative to the main window and puts focus on
    // row 35, the first in Tab order.
    if (m_platziert)
        return;
    m_platziert = true;
    if (HG* hg = HG::Zeiger())
        move(hg->x() + px(200), hg->y() + px(520));
    txt_(35)->setFocus();
}

void Übersetz::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Only activation that leaves this window active triggers the hint.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void Übersetz::speichernUndSchliessen()
{
    // On a failed save the editor stays open with a message, and the store keeps its texts.
    if (!SpeichernInINI()) {
        Meldung::zeige(sMsgSpeichernNichtMoeglich, Meldung::Symbol::Kritisch, Meldung::Knoepfe::OK);
        return;
    }
    schliessen();
}

void Übersetz::schliessen()
{
    Uebersetzungsspeicher::Beenden();  // unloads the editor with the store
}

void Übersetz::bef_OK_Click()
{
    if (Naht::ersetzt("Übersetz.bef_OK_Click"))
        return;
    speichernUndSchliessen();
}

void Übersetz::bef_Abbrechen_Click()
{
    if (Naht::ersetzt("Übersetz.bef_Abbrechen_Click"))
        return;
    schliessen();
}

void Übersetz::pic_Cancel_Click()
{
    if (Naht::ersetzt("Übersetz.pic_Cancel_Click"))
        return;
    schliessen();
}

void Übersetz::bef_Test_Click(int Index)
{
    if (Naht::ersetzt("Übersetz.bef_Test_Click", {Index}))
        return;
    // A failed save is reported with the normal pointer and then the hourglass is restored; the
    // preview is shown either way.
    Ablauf::Sanduhr();
    if (!SpeichernInINI()) {
        Ablauf::Normalzeiger();
        Meldung::zeige(sMsgSpeichernNichtMoeglich, Meldung::Symbol::Kritisch, Meldung::Knoepfe::OK);
        Ablauf::Sanduhr();
    }
    Ablauf::schritt([Index] { AnsichtEinstellen(Index == 2 ? QStringLiteral("Vorschau 2") : QStringLiteral("Vorschau 1")); });
    Ablauf::Normalzeiger();
    pic_Rechts->show();
    // -7000 twips moves the window mostly off screen to the left while keeping its height
    // position; the move-back button is shown for the way back.
    move(px(-7000), y());
    raise();
    activateWindow();
}

void Übersetz::pic_Rechts_Click()
{
    if (Naht::ersetzt("Übersetz.pic_Rechts_Click"))
        return;
    // Returns to 200 twips right of the main window, keeps y, and hides the button until the next
    // test.
    if (HG* hg = HG::Zeiger())
        move(hg->x() + px(200), y());
    pic_Rechts->hide();
}

bool Übersetz::taste(int key)
{
    // DialogTaste receives save-and-close and close-only actions; its result becomes the event
    // filter's result.
    return DialogTaste(key, [this] { speichernUndSchliessen(); }, [this] { schliessen(); });
}

bool Übersetz::eventFilter(QObject* o, QEvent* e)
{
    // Only key presses in the text boxes go to taste, whose result decides whether the event is
    // consumed; all other events take the default path.
    if (e->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(o))
        return taste(static_cast<QKeyEvent*>(e)->key());
    return QWidget::eventFilter(o, e);
}
