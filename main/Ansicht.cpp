/*
 * Switches the main window between its views and drives the hint line. AnsichtEinstellen first
 * hides every view widget and clears the view menu checks, unless the name only opens the results
 * window, loads a picture or starts the graphics program. It then shows the chosen view with its
 * hint. HinweisAnzeigen sets the hint text and counts each hint's showings in the counters below.
 * Timer1_Timer uses the blink state those counters set to flash the label when a hint shows for
 * the first time.
 */
#include "main/Ansicht.h"

#include "charts/Kurven.h"
#include "main/Bild.h"
#include "main/HG.h"
#include "main/Messen.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Bildfeld.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Zahlen.h"
#include "record/Vorschau.h"
#include "results/DB.h"
#include "results/Untersuchung.h"
#include "settings/Optionen.h"

#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

using namespace Haupt;
using namespace Texte;

namespace {
// Showings per hint number 1..15, capped at 32767. Index 0 and hints 9 and 14 are never counted.
int s_hinweisZaehler[16] = {};
// How often the timer has hidden the hint label since the last first showing. Blinking stops at 4.
int s_blinkZaehler = 0;
// 1 stops the blinking and is set by hint 0. 0 lets the timer blink.
int s_blinkSchalter = 1;

// A control that hides while it holds the window's focus would pass the focus along the chain to
// the next header field, with its text selected: the next key (a point's digit) would replace
// the examination number. The window itself takes the focus instead, also while another window
// is active (it keeps it for its next activation); it takes no text.
void fokusVorDemVerbergen(HG& hg, const QList<QWidget*>& verborgen)
{
    QWidget* fokus = hg.focusWidget();
    // Nothing to move when no widget or the window itself holds the focus.
    if (!fokus || fokus == &hg)
        return;
    // A focused child of a hidden view hides with it, so ancestors count as well.
    for (QWidget* w : verborgen)
        if (w == fokus || w->isAncestorOf(fokus)) {
            hg.setFocus(Qt::OtherFocusReason);
            return;
        }
}

void ansichtZuruecksetzen(HG& hg)
{
    // Menu entry 1 is left as it is. Entries 0, 2, 3 and 4 mark the views hidden below.
    for (int i : {0, 2, 3, 4})
        hg.men_Ansicht(i)->setChecked(false);
    hg.bef_Toolbar(3)->setEnabled(false);
    const QList<QWidget*> ansichten = {
        hg.pic_Alle,      hg.HScroll,       hg.VScroll,     hg.Bild,         hg.pic_Fein,
        hg.Kurve1,        hg.Kurve2,        hg.lab_Kurven(0), hg.lab_Kurven(1), hg.Diagram,
        hg.lab_Korrel,    hg.frm_Merkmale,  hg.pic_Protokoll, hg.HScrollV,   hg.VScrollV,
        hg.pic_scrollV};
    // Must run before the hides, because hiding the focused control first would already have
    // passed the focus on.
    fokusVorDemVerbergen(hg, ansichten);
    for (QWidget* w : ansichten)
        w->hide();
}

// Hint 11 once the wing list has rows, else hint 0, which also stops the blinking.
int hinweisMitWingen(const HG& hg) { return hg.Liste(0)->count() > 0 ? 11 : 0; }

void zeigeKurven(HG& hg)
{
    // Mode 0 shows only Kurve2 and its label, and leaves the hint as it is.
    if (Betriebsart != 0) {
        hg.lab_Kurven(1)->show();
        hg.Kurve1->show();
        HinweisAnzeigen(hinweisMitWingen(hg));
    }
    hg.Kurve2->show();
    hg.lab_Kurven(0)->show();
    KurvenZeichnen();
    hg.men_Ansicht(3)->setChecked(true);
}

void zeigeKorrelation(HG& hg)
{
    hg.Diagram->show();
    hg.lab_Korrel->show();
    ZeichneKorrelation(*hg.Diagram, true);
    hg.men_Ansicht(4)->setChecked(true);
    HinweisAnzeigen(hinweisMitWingen(hg));
}

void zeigeAlle(HG& hg)
{
    // Without a picture the reset views stay hidden and hint 1 is shown instead.
    if (!BildGeladen) {
        HinweisAnzeigen(1);
        return;
    }
    hg.men_Ansicht(0)->setChecked(true);
    hg.pic_Alle->show();
    UebersichtScrollbalken();
    HinweisAnzeigen(Wiederholen ? 13 : 6);
}

void zeigeMerkmale(HG& hg)
{
    hg.men_Ansicht(2)->setChecked(true);
    hg.frm_Merkmale->move(0, 0);
    hg.frm_Merkmale->show();
    // In mode 2 the hair length frame, options, boxes and labels hide. Controls that are null are
    // skipped.
    const bool ohneHaar = Betriebsart == 2;
    QList<QWidget*> haar = {hg.frm_(1)};
    for (int i = 0; i <= 2; ++i)
        haar << hg.opt_HaarL(i);
    for (int i = 1; i <= 3; ++i)
        haar << hg.txt_Haarlänge(i);
    for (int i = 0; i <= 3; ++i)
        haar << hg.lab_Haarlänge(i);
    for (QWidget* w : haar)
        if (w)
            w->setHidden(ohneHaar);
    HinweisAnzeigen(hg.opt_Merkmale(0)->isChecked() ? 7 : 8);
}

void zeigeErgebnisfenster()
{
    DB& db = DB::Form();
    // Only x goes to 0. The window keeps its vertical position.
    db.move(0, db.y());
    db.show();
    db.raise();
    db.activateWindow();
}

bool starteGrafikprogramm()
{
    const QString pfad = Optionen::Form().txt_Arbeit(3)->text();
    const QFileInfo info(pfad);
    // A blank path, a path that is no file, a file that cannot be executed and a failed detached
    // start all end in the same message. The program is started with no arguments.
    if (pfad.trimmed().isEmpty() || !info.isFile() || !info.isExecutable()
        || !QProcess::startDetached(info.absoluteFilePath(), {})) {
        Meldung::zeige(sMsgDasProgrammNichtGefunden, Meldung::Symbol::Ausruf, Meldung::Knoepfe::OK, sGrafikprogramm);
        return false;
    }
    return true;
}
}

void AnsichtEinstellen(const QString& Name)
{
    if (Naht::ersetzt("AnsichtEinstellen", {Name}))
        return;
    HG& hg = HG::Form();
    // These three leave the current view as it is: they open the results window, load a picture or
    // start another program.
    const bool behalten = Name == QStringLiteral("Tabelle") || Name == QStringLiteral("Bild laden")
                          || Name == QStringLiteral("Grafik");
    if (!behalten)
        ansichtZuruecksetzen(hg);

    if (Name == QStringLiteral("Kurven")) {
        zeigeKurven(hg);
    } else if (Name == QStringLiteral("Korrel")) {
        zeigeKorrelation(hg);
    } else if (Name == QStringLiteral("Alle")) {
        zeigeAlle(hg);
    } else if (Name == QStringLiteral("Messen")) {
        hg.men_Ansicht(0)->setChecked(true);
        hg.bef_Toolbar(3)->setEnabled(true);
    } else if (Name == QStringLiteral("Merkmal")) {
        zeigeMerkmale(hg);
    } else if (Name == QString::fromUtf8("Öffnen")) {
        // A failed save returns before the hint, the results window and the help entry. The views
        // are already hidden by then.
        if (!UntersuchungSpeichern(false))
            return;
        HinweisAnzeigen(2);
        zeigeErgebnisfenster();
    } else if (Name == QStringLiteral("Vorschau 1") || Name == QStringLiteral("Vorschau 2")) {
        hg.pic_Protokoll->show();
        hg.pic_scrollV->show();
        // Preview 2 is always protocol 2. Preview 1 becomes protocol 3 when the options' protocol
        // choice 2 is set, else protocol 1.
        if (Name == QStringLiteral("Vorschau 2"))
            ProtokollVorschau(2);
        else
            ProtokollVorschau(Optionen::Form().opt_Protokoll(2)->isChecked() ? 3 : 1);
        HinweisAnzeigen(0);
    } else if (Name == QStringLiteral("Tabelle")) {
        HinweisAnzeigen(2);
        zeigeErgebnisfenster();
    } else if (Name == QStringLiteral("Bild laden")) {
        HinweisAnzeigen(15);
        // With the dialog and as a new picture, so every wing label position is cleared. The
        // examination is then marked changed and saved.
        BildLaden(true, true);
        Geaendert = true;
        UntersuchungSpeichern(true);
    } else if (Name == QStringLiteral("Grafik")) {
        // When the program cannot start, the help entry is left as it was.
        if (!starteGrafikprogramm())
            return;
    }
    // Reached by every other name, an unknown one included, after the reset.
    hg.men_Hilfe(0)->setEnabled(true);
}

QString HinweisText(int Nr)
{
    switch (Nr) {
    case 1: return sMsgKlickenMenueDateiBefehl;
    case 2: return sMsgZumOeffnenEinerUntersuchung;
    case 3: return sMsgDieMessungKannNicht;
    case 4: return sMsgMitLinkenMaustasteMesspunkte;
    case 5: return sMsgSpeichernMessungRechtenMaustaste;
    case 6: return sMsgDrueckenLinkeMaustasteSchieben;
    case 7: return sMsgStellenJeweilsBieneMerkmale;
    case 8: return sMsgTragenJedesMerkmalZahl;
    case 9: return sMsgBildWirdGeladen;
    case 10: return sMsgBitteTragenAngabenZuechter;
    case 11: return sMsgWennMausKreuzZeigen;
    case 12: return sMsgImMenueBearbeitenKoennen;
    // Hint 13 carries the current wing number with three digits, so 7 shows as 007.
    case 13: return sMsgDrueckenLinkeMaustasteSchieben2 + Zahlen::nullen(FluegelNr, 3);
    case 14: return sMsgProtokollWirdGedruckt;
    case 15: return sOeffnenSieEinBild;
    default: return QString();
    }
}

void HinweisAnzeigen(int Nr)
{
    if (Naht::ersetzt("HinweisAnzeigen", {Nr}))
        return;
    HG& hg = HG::Form();
    // Before the start is done, or while MerkmaleNurErgebnis is set, the line is emptied and no
    // hint is counted.
    if (!StartFertig || MerkmaleNurErgebnis) {
        hg.lab_H->setText(QString());
        return;
    }
    // Any hint but 0 arms the blinking, and hint 0 stops it. The label's top goes to 0 for hint 0
    // and to 15 for the others.
    s_blinkSchalter = Nr == 0 ? 1 : 0;
    Steuer::setzeOben(hg.lab_H, Nr == 0 ? 0 : 15);
    // Hints 9 and 14 are not counted and never restart the blink count. A first showing of any
    // other hint resets the count, so the timer hides the label four more times.
    if (Nr >= 1 && Nr <= 15 && Nr != 9 && Nr != 14) {
        if (s_hinweisZaehler[Nr] == 0)
            s_blinkZaehler = 0;
        if (s_hinweisZaehler[Nr] < 32767)
            ++s_hinweisZaehler[Nr];
    }
    hg.lab_H->setText(QStringLiteral("     ") + HinweisText(Nr));
}

void Timer1_Timer()
{
    if (s_blinkSchalter == 1 || !HG::Geladen())
        return;
    QLabel* h = HG::Form().lab_H;
    // Trace: tick 1 hides the label (count 1), tick 2 shows it, tick 3 hides it (count 2), and so
    // on. The fourth hide comes at tick 7, and from tick 8 the label stays shown.
    if (Steuer::sichtbar(h) && s_blinkZaehler < 4) {
        h->hide();
        ++s_blinkZaehler;
    } else {
        h->show();
    }
}
