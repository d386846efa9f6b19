// The operating mode on the real main window and options dialog: what each mode enables,
// hides and selects, the views it shows again, and the window title.
#include "../common/Testumgebung.h"

#include "main/Ansicht.h"
#include "main/Betriebsart.h"
#include "main/HG.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Bildfeld.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Steuer.h"
#include "settings/Optionen.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

using namespace Haupt;

namespace {
using Testumgebung::hauptfenster;

// Returns the index of the first checked button in the group, or -1 when none is checked. The
// tests compare it with the mode or the record type that a group should show.
int gewaehlt(const Feld<QRadioButton>& gruppe)
{
    for (int i : gruppe.indizes())
        if (gruppe(i)->isChecked())
            return i;
    return -1;
}
}

class TestBetriebsart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LaufzeitEinrichten(); }

    void init()
    {
        Testumgebung::programmVorbereiten();
        Texte::SprachtabelleFuellen(0);
        // Mode and default are reset before each test, so no test depends on the mode that an
        // earlier one left behind.
        Betriebsart = 0;
        BetriebsartVorgabe = 1;
        Testumgebung::nahtLeer({"KurvenZeichnen", "ZeichneKorrelation", "ProtokollZeichnen", "ProtokollVorschau"});
    }

    void cleanup()
    {
        // Resets the program state and every seam after each test, so that no recording or
        // replacement made by one test reaches the next.
        ProgrammZuruecksetzen();
        Naht::alleZuruecksetzen();
    }

    void modi_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("artVorher");
        QTest::addColumn<int>("artNachher");
        // Twelve rows: modes 0 to 3, each starting from record types 0 to 2. Mode 0 forces type 0,
        // mode 2 moves type 1 to type 2, and every other case keeps its type. For example, mode 2
        // from type 1 expects 2, and mode 3 from type 1 expects 1.
        for (int modus = 0; modus <= 3; ++modus)
            for (int art = 0; art <= 2; ++art) {
                int nachher = art;
                if (modus == 0)
                    nachher = 0;
                else if (modus == 2 && art == 1)
                    nachher = 2;
                QTest::newRow(qPrintable(QStringLiteral("mode %1 from type %2").arg(modus).arg(art))) << modus << art << nachher;
            }
    }

    // Each mode from each record type, starting in mode 1.
    void modi()
    {
        QFETCH(int, modus);
        QFETCH(int, artVorher);
        QFETCH(int, artNachher);
        HG& hg = hauptfenster();
        Optionen& o = Optionen::Form();
        // Mode 1 enables record types 1 and 2 (see the checks below), so any of the three types
        // can be chosen before the mode under test is set.
        BetriebsartSetzen(1);
        Steuer::waehle(o.opt_Protokoll(artVorher));
        // Recording starts only after the setup, so the MesspunkteFreigeben check at the end
        // covers only the calls made by the mode change itself.
        Naht::aufzeichnen(true);
        BetriebsartSetzen(modus);
        // Mode 3 is not accepted: the mode 1 set above stays in force, so every check for mode 3
        // expects 1.
        const int inKraft = modus <= 2 ? modus : 1;
        QCOMPARE(Betriebsart, inKraft);
        QCOMPARE(gewaehlt(o.opt_Betriebsart), inKraft);
        QCOMPARE(BetriebsartVorgabe, inKraft);
        QCOMPARE(hg.men_Ansicht(4)->isEnabled(), inKraft != 0);
        QCOMPARE(hg.bef_Toolbar(11)->isEnabled(), inKraft != 0);
        QCOMPARE(o.opt_Protokoll(1)->isEnabled(), inKraft != 0);
        QCOMPARE(o.opt_Protokoll(2)->isEnabled(), inKraft != 0);
        QCOMPARE(gewaehlt(o.opt_Protokoll), artNachher);
        // File menu entry 10 and toolbar button 17 follow the record type that results, not the
        // mode: they are enabled only for type 1.
        QCOMPARE(hg.men_Datei(10)->isEnabled(), artNachher == 1);
        QCOMPARE(hg.bef_Toolbar(17)->isEnabled(), artNachher == 1);
        QCOMPARE(hg.Liste(1)->isHidden(), inKraft == 0);
        QCOMPARE(hg.lab_(18)->isHidden(), inKraft == 0);
        // The title names the mode in force and ends with the chosen resolution, which is 2400 dpi
        // with the dialog as prepared for these tests.
        const QString name = inKraft == 0 ? Texte::sNurCubitalindex : (inKraft == 1 ? Texte::sAlleMessungen : Texte::sOhneHaarlaengenmessung);
        QCOMPARE(hg.windowTitle(), QStringLiteral("Alarix - ") + name + QStringLiteral(" - 2400 dpi"));
        QVERIFY(Naht::protokoll().contains(QStringLiteral("MesspunkteFreigeben")));
    }

    // Mode 0 while the correlation diagram is shown goes back to the curves, first panel only.
    void korrelationWirdKurven()
    {
        HG& hg = hauptfenster();
        BetriebsartSetzen(1);
        AnsichtEinstellen(QStringLiteral("Korrel"));
        QVERIFY(Steuer::sichtbar(hg.Diagram));
        // Leaving the correlation view in mode 0 shows only the first curve panel and moves the
        // check mark in the view menu from entry 4 to entry 3.
        BetriebsartSetzen(0);
        QVERIFY(!Steuer::sichtbar(hg.Diagram));
        QVERIFY(Steuer::sichtbar(hg.Kurve2));
        QVERIFY(Steuer::sichtbar(hg.lab_Kurven(0)));
        QVERIFY(!Steuer::sichtbar(hg.Kurve1));
        QVERIFY(!Steuer::sichtbar(hg.lab_Kurven(1)));
        QVERIFY(hg.men_Ansicht(3)->isChecked());
        QVERIFY(!hg.men_Ansicht(4)->isChecked());
    }

    // The hair-length controls follow the mode at once while the body characteristics are shown.
    void merkmaleFolgen()
    {
        HG& hg = hauptfenster();
        BetriebsartSetzen(1);
        AnsichtEinstellen(QStringLiteral("Merkmal"));
        QVERIFY(Steuer::sichtbar(hg.opt_HaarL(0)));
        // No AnsichtEinstellen call comes between these mode changes: the hair-length options and
        // frame 1 hide and show with BetriebsartSetzen alone.
        BetriebsartSetzen(2);
        QVERIFY(!Steuer::sichtbar(hg.opt_HaarL(0)));
        QVERIFY(!Steuer::sichtbar(hg.frm_(1)));
        BetriebsartSetzen(1);
        QVERIFY(Steuer::sichtbar(hg.opt_HaarL(0)));
        QVERIFY(Steuer::sichtbar(hg.frm_(1)));
    }

    // A mode change while the overview is shown leaves the views alone.
    void uebersichtBleibt()
    {
        hauptfenster();
        BetriebsartSetzen(1);
        // Only AnsichtEinstellen is emptied here, and recording starts after mode 1 is set. Any
        // view change during the switch to mode 0 would therefore appear in the protocol.
        Testumgebung::nahtLeer({"AnsichtEinstellen"});
        Naht::aufzeichnen(true);
        BetriebsartSetzen(0);
        QVERIFY(!Naht::protokoll().contains(QStringLiteral("AnsichtEinstellen")));
    }

    void titel_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("erwartet");
        // Resolution indexes 0, 1 and 3 give 1200, 2400 and 4800 dpi. Index -1 leaves the
        // resolution empty, but the title keeps its trailing separator.
        QTest::newRow("de mode 1") << 0 << 1 << 1 << "Alarix - Alle Messungen - 2400 dpi";
        QTest::newRow("de no resolution") << 0 << 1 << -1 << "Alarix - Alle Messungen - ";
        QTest::newRow("en mode 0") << 1 << 0 << 0 << "Alarix - Cubitalindex only - 1200 dpi";
        QTest::newRow("fr mode 2") << 2 << 2 << 3
                                   << QString::fromUtf8("Alarix - Sans mesure de la longueur des poils - 4800 dpi");
    }

    void titel()
    {
        QFETCH(int, sprache);
        QFETCH(int, modus);
        QFETCH(int, dpi);
        QFETCH(QString, erwartet);
        HG& hg = hauptfenster();
        // The language is switched after the window exists, so the title has to come from the text
        // table in force when BetriebsartSetzen runs.
        Texte::SprachtabelleFuellen(sprache);
        Optionen& o = Optionen::Form();
        // Index -1 clears the selection of the combo box, which is the case of no resolution
        // chosen.
        if (dpi < 0)
            o.cbo_dpi->setCurrentIndex(-1);
        else
            Steuer::waehle(o.cbo_dpi, dpi);
        BetriebsartSetzen(modus);
        QCOMPARE(hg.windowTitle(), erwartet);
        // An unknown mode keeps the mode in force and its name.
        BetriebsartSetzen(7);
        QCOMPARE(hg.windowTitle(), erwartet);
    }

    // Leaving the resolution box renews the title.
    void aufloesungVerlassen()
    {
        HG& hg = hauptfenster();
        BetriebsartSetzen(1);
        Optionen& o = Optionen::Form();
        // The dialog must be shown, exposed and active, with the tab of the resolution box
        // current, before the box can take and lose the keyboard focus.
        o.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o));
        o.tbs_Option->setCurrentIndex(0);
        o.activateWindow();
        o.cbo_dpi->setFocus();
        Steuer::waehle(o.cbo_dpi, 3);
        // Moving the focus to another field leaves the resolution box. QTRY_COMPARE keeps retrying
        // because focus changes arrive through the event loop.
        o.txt_Rasse->setFocus();
        QTRY_COMPARE(hg.windowTitle(), QStringLiteral("Alarix - Alle Messungen - 4800 dpi"));
    }
};

ALARIX_TEST_MAIN(TestBetriebsart)
#include "tst_betriebsart.moc"
