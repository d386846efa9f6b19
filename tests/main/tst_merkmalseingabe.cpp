// The body-characteristics panel on the real main window: taking over and removing bees, the
// count boxes, the entry mode, the caste switch with its question, the layout and the keys.
#include "../common/Testumgebung.h"

#include "main/HG.h"
#include "main/Merkmalsauswertung.h"
#include "main/Merkmalseingabe.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Bildfeld.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Steuer.h"
#include "settings/Optionen.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QWheelEvent>

using namespace Haupt;

namespace {

QVariant nichts(const QVariantList&) { return QVariant(); }

// Counts how often a name stands in the seam log. Tests clear the log just before the step they
// measure, so the count covers only that step.
int anzahl(const QString& name) { return static_cast<int>(Naht::protokoll().count(name)); }

// The texts of the characteristics list, Liste(2), top to bottom. Tests compare them whole or take
// the last line, which is the newest bee.
QStringList zeilen(const HG& hg)
{
    QStringList z;
    for (int i = 0; i < hg.Liste(2)->count(); ++i)
        z << hg.Liste(2)->item(i)->text();
    return z;
}

// Row of the first selected item, or -1 when nothing is selected. This differs from currentRow,
// and entfernenOhneAuswahl depends on that difference.
int gewaehlt(const HG& hg)
{
    const auto auswahl = hg.Liste(2)->selectedItems();
    return auswahl.isEmpty() ? -1 : hg.Liste(2)->row(auswahl.first());
}

// Collects 18 boxes: the four txt_Panzer, txt_PanzerD and txt_Haarfarbe boxes and the three
// txt_Haarlänge and txt_Filz boxes. Drones' boxes and workers' boxes are both included, whichever
// caste is shown.
QList<QLineEdit*> alleBoxen(const HG& hg)
{
    QList<QLineEdit*> b;
    for (int i = 1; i <= 4; ++i)
        b << hg.txt_Panzer(i) << hg.txt_PanzerD(i) << hg.txt_Haarfarbe(i);
    for (int i = 1; i <= 3; ++i)
        b << hg.txt_Haarlänge(i) << hg.txt_Filz(i);
    return b;
}

// True only when none of the 18 boxes holds text. The check covers hidden boxes too.
bool alleBoxenLeer(const HG& hg)
{
    for (const QLineEdit* b : alleBoxen(hg))
        if (!b->text().isEmpty())
            return false;
    return true;
}

// Presses and releases at the centre of the widget. bef_Übernehm and bef_Lösch are QLabels with no
// click(), so a real mouse event is needed to trigger them.
void klicke(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// The caste-switch question, compared character for character. The \r sequences are part of the
// expected text.
const QString kFrage = QString::fromUtf8(
    "Wenn Sie jetzt zwischen ARBEITERRINNEN und DROHNEN umschalten, dann \rwird die Liste KÖRPERMERKMALE "
    "gelöscht.\r\rWollen Sie umschalten?");
}

// Every slot works on the one main window, HG::Form(), which lives for the whole run. init and
// cleanup therefore reset the globals and seams that one test would otherwise leave for the next.
class TestMerkmalseingabe : public QObject {
    Q_OBJECT

    HG& hg() { return HG::Form(); }

    // Takes over one bee through the panel's button.
    void uebernehmen() { klicke(hg().bef_Übernehm); }
    // Clicks the remove button; what it removes depends on the entry mode (list line or count
    // boxes).
    void entfernen() { klicke(hg().bef_Lösch); }
    // Option 1 switches to count entry with the number boxes; option 0 goes back to the list, as
    // anordnung does.
    void zaehlmodus() { klicke(hg().opt_Merkmale(1)); }
    // The user chooses the other caste with the arrow keys of the selector.
    void kasteWaehlen(int eintrag)
    {
        // With two entries, Down reaches entry 1 (drones) and Up reaches entry 0 (workers). Going
        // through the keyboard makes the change reach the selector's handler the way a user's
        // choice does.
        QTest::keyClick(hg().cbo_A_D, eintrag == 1 ? Qt::Key_Down : Qt::Key_Up);
    }

private slots:
    void initTestCase()
    {
        LaufzeitEinrichten();
        // Set once, before any test, so every widget built later in the run uses the German locale
        // the expected texts are written for.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void init()
    {
        // A fresh environment and seams back to their defaults come first, so the globals set
        // below are not overwritten afterwards.
        Testumgebung::frisch();
        Naht::alleZuruecksetzen();
        Drohnen = false;
        AnzahlBienen = 0;
        MerkmalText.clear();
        // A settings file with Neu=0 in [Start]; IniDatei is pointed at it on the next line.
        Testumgebung::schreibeDatei(Pfade::einstellungsDatei(), "[Start]\nNeu=0\n");
        IniDatei = Pfade::einstellungsDatei();
        Texte::SprachtabelleFuellen(0);
        HG& h = HG::Form();
        // The selector is filled and set to workers only when it lacks its two entries, as on the
        // first run. Refilling it runs its handler, which neuBeschriftenFragtNicht counts.
        if (h.cbo_A_D->count() != 2) {
            Steuer::fuelle(h.cbo_A_D, {Texte::sPruefungVonArbeiterinnen, Texte::sPruefungVonDrohnen});
            Steuer::waehle(h.cbo_A_D, 0);
        }
        // The panel and the window must be shown and active, or key clicks, focus and visibility
        // checks would not reach the widgets.
        h.frm_Merkmale->show();
        h.show();
        QVERIFY(QTest::qWaitForWindowActive(&h));
        // The stubs go in after the window is shown, so the set-up's own drawing runs the real
        // code.
        Naht::ersetze(QStringLiteral("ProtokollZeichnen"), nichts);
        Naht::ersetze(QStringLiteral("AnsichtEinstellen"), nichts);
        // Recording is switched on and the log is emptied last, so no set-up step leaves an entry.
        Naht::aufzeichnen(true);
        Naht::leeren();
        // Cleared after everything else so each test starts with the change mark down.
        Geaendert = false;
    }

    void cleanup()
    {
        Naht::aufzeichnen(false);
        // Clears the examination state the test left behind before the seams are restored on the
        // next line.
        ProgrammZuruecksetzen();
        Naht::alleZuruecksetzen();
        Drohnen = false;
    }

    // panzer, haar and filz are the option numbers clicked; filz is -1 for drones, which get no
    // felt option. vorher is how many bees are taken over before the one checked.
    void bienenzeile_data()
    {
        QTest::addColumn<bool>("drohnen");
        QTest::addColumn<bool>("modus2");
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("panzer");
        QTest::addColumn<int>("haar");
        QTest::addColumn<int>("filz");
        QTest::addColumn<QString>("zeile");
        // The line is a three-digit running number followed by the chosen characteristics; the
        // second row shows that only the number moves on.
        QTest::newRow("workers O, k, F") << false << false << 0 << 0 << 0 << 0 << "001   O, k,  F";
        QTest::newRow("workers, second bee") << false << false << 1 << 0 << 0 << 0 << "002   O, k,  F";
        QTest::newRow("workers E, l, f") << false << false << 0 << 1 << 2 << 2 << "001   E, l,  f";
        // In operating mode 2 the hair place of the line shows "-" even though hair option 1 is
        // clicked.
        QTest::newRow("workers mode 2, third bee: 2R, m, ff") << false << true << 2 << 3 << 1 << 1 << "003  2R, -, ff";
        // With 11 bees before it the new line gets number 012.
        QTest::newRow("drones, 12th bee: 1R, sch") << true << false << 11 << 3 << 3 << -1 << "012  1R, sch";
        QTest::newRow("drones 1R, gr") << true << false << 0 << 3 << 0 << -1 << "001  1R,  gr";
        QTest::newRow("drones I (element 2), ge") << true << false << 0 << 2 << 1 << -1 << "001   I,  ge";
        QTest::newRow("drones 2R (element 4), br") << true << false << 0 << 4 << 2 << -1 << "001  2R,  br";
    }

    void bienenzeile()
    {
        QFETCH(bool, drohnen);
        QFETCH(bool, modus2);
        QFETCH(int, vorher);
        QFETCH(int, panzer);
        QFETCH(int, haar);
        QFETCH(int, filz);
        HG& h = hg();
        // The caste is chosen while the list is still empty, so no question comes up.
        if (drohnen)
            kasteWaehlen(1);
        QCOMPARE(Drohnen, drohnen);
        // The operating mode is taken from the options window's radio buttons.
        if (modus2)
            Steuer::waehle(Optionen::Form().opt_Betriebsart(2));
        // These bees keep the default choices; only the last take-over is measured.
        for (int i = 0; i < vorher; ++i)
            uebernehmen();
        if (drohnen) {
            klicke(h.opt_Panzer_D(panzer));
            klicke(h.opt_HaarF(haar));
        } else {
            klicke(h.opt_Panzer_A(panzer));
            klicke(h.opt_HaarL(haar));
            klicke(h.opt_Filz(filz));
        }
        // Log and change mark are reset here so the checks below see only the single take-over.
        Naht::leeren();
        Geaendert = false;

        uebernehmen();
        QCOMPARE(h.Liste(2)->count(), vorher + 1);
        QTEST(zeilen(h).last(), "zeile");
        // The new line is the one selected.
        QCOMPARE(gewaehlt(h), vorher);
        QVERIFY(Geaendert);
        QCOMPARE(AnzahlBienen, vorher + 1);
        // MerkmalText must be exactly what Merkmale::Bienenform makes of all list lines.
        QCOMPARE(MerkmalText, Merkmale::Bienenform(zeilen(h)));
        // The evaluation must run before the record page is drawn. Other log entries are filtered
        // out so only these two names and their order are checked.
        const QStringList folge = Naht::protokoll().filter(QRegularExpression("^(MerkmaleAuswerten|ProtokollZeichnen)$"));
        QCOMPARE(folge, (QStringList{"MerkmaleAuswerten", "ProtokollZeichnen"}));
        // The choices stay for the next bee.
        uebernehmen();
        // From position 3 on, the characteristics are compared without the number; the repeat must
        // match the line at index vorher.
        QCOMPARE(zeilen(h).last().mid(3), zeilen(h).at(vorher).mid(3));
    }

    // Five bees numbered 001 to 005, then one is removed. The next number is one past the highest
    // number left: without 003 the highest is 005, giving 006; without 005 it is 004, giving 005;
    // without 001 it is again 006.
    void nummerierung_data()
    {
        QTest::addColumn<int>("entfernt");
        QTest::addColumn<QString>("neu");
        QTest::newRow("003 removed") << 2 << "006";
        QTest::newRow("005 removed") << 4 << "005";
        QTest::newRow("001 removed") << 0 << "006";
    }

    void nummerierung()
    {
        QFETCH(int, entfernt);
        HG& h = hg();
        for (int i = 0; i < 5; ++i)
            uebernehmen();
        QListWidget* liste = h.Liste(2);
        // Clicking the item's own rectangle selects it as a user would.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(entfernt)).center());
        QCOMPARE(gewaehlt(h), entfernt);
        const QString weg = zeilen(h).at(entfernt);
        entfernen();
        QCOMPARE(liste->count(), 4);
        QVERIFY(!zeilen(h).contains(weg));
        // After removal the selection moves to the last of the four remaining rows.
        QCOMPARE(gewaehlt(h), 3);
        QCOMPARE(AnzahlBienen, 4);
        uebernehmen();
        // Only the three-digit number of the new line is compared.
        QTEST(zeilen(h).last().left(3), "neu");
    }

    // A current row without a selection is no selected line: nothing is removed, but the
    // evaluation, the change mark and the record page still follow.
    void entfernenOhneAuswahl()
    {
        HG& h = hg();
        for (int i = 0; i < 3; ++i)
            uebernehmen();
        // Row -1 clears the selection. Giving the list focus on the next line then makes row 0
        // current while it stays unselected.
        Steuer::waehle(h.Liste(2), -1);
        h.Liste(2)->setFocus();
        QCOMPARE(h.Liste(2)->currentRow(), 0);
        QCOMPARE(gewaehlt(h), -1);
        Naht::leeren();
        Geaendert = false;
        entfernen();
        QCOMPARE(h.Liste(2)->count(), 3);
        QVERIFY(Geaendert);
        QCOMPARE(anzahl("MerkmaleAuswerten"), 1);
        QCOMPARE(anzahl("ProtokollZeichnen"), 1);
        // Even with nothing removed, the last row ends up selected.
        QCOMPARE(gewaehlt(h), 2);

        // An empty list with a delete click: MerkmalText becomes the single "L" and the tergite
        // result is emptied.
        h.Liste(2)->clear();
        entfernen();
        QCOMPARE(MerkmalText, QStringLiteral("L"));
        QCOMPARE(h.txt_ErgebnisPanzer->text(), QString());
    }

    void zaehlmodusUebernehmen()
    {
        HG& h = hg();
        // One bee in list mode first; the count-mode take-over below must leave that line alone.
        uebernehmen();
        zaehlmodus();
        // Values for the four tergite boxes, then the three hair-length boxes, then the three felt
        // boxes, in that order.
        const QStringList werte = {"3", "4", "2", "1", "2", "5", "3", "6", "3", "1"};
        QList<QLineEdit*> boxen;
        for (int i = 1; i <= 4; ++i)
            boxen << h.txt_Panzer(i);
        for (int i = 1; i <= 3; ++i)
            boxen << h.txt_Haarlänge(i);
        for (int i = 1; i <= 3; ++i)
            boxen << h.txt_Filz(i);
        for (int i = 0; i < boxen.size(); ++i)
            QTest::keyClicks(boxen[i], werte[i]);
        Naht::leeren();
        Geaendert = false;
        uebernehmen();
        // Count mode adds no list line: still the one from before.
        QCOMPARE(h.Liste(2)->count(), 1);
        QVERIFY(Geaendert);
        QCOMPARE(anzahl("ProtokollZeichnen"), 1);
        // The ten box values, each followed by ';'.
        QCOMPARE(MerkmalText, QStringLiteral("3;4;2;1;2;5;3;6;3;1;"));
        // Each group adds up to 10 (3+4+2+1, 2+5+3, 6+3+1), so there is no warning and
        // AnzahlBienen is 10.
        QCOMPARE(AnzahlBienen, 10);
        // Each share is a value over 10: 3 gives O=30%, 4 gives E=40%, and so on. The hair and
        // felt lines below follow the same order as their boxes.
        QCOMPARE(h.txt_ErgebnisPanzer->text(), QStringLiteral("O=30%  E=40%  1R=20%  2R=10%"));
        QCOMPARE(h.txt_ErgebnisHaar->text(), QStringLiteral("k=20%  m=50%  l=30%"));
        QCOMPARE(h.txt_ErgebnisFilz->text(), QStringLiteral("F=60%  ff=30%  f=10%"));
        QVERIFY(Meldung::Test::protokoll().isEmpty());
    }

    void zaehlmodusEntfernenLeertAlleBoxen()
    {
        HG& h = hg();
        uebernehmen();
        zaehlmodus();
        int n = 0;
        // Numbers 1 to 18 so that every box, hidden ones included, holds text.
        for (QLineEdit* b : alleBoxen(h))
            b->setText(QString::number(++n));
        Geaendert = false;
        // In count mode removing clears every box and leaves the list line.
        entfernen();
        QVERIFY(alleBoxenLeer(h));
        QCOMPARE(h.Liste(2)->count(), 1);
        QVERIFY(Geaendert);
        // Ten empty fields: four tergite, three hair and three felt.
        QCOMPARE(MerkmalText, QStringLiteral(";;;;;;;;;;"));
        QCOMPARE(AnzahlBienen, 0);
    }

    // One warning per evaluation, shown before the result texts change; the evaluation itself
    // leaves the change mark alone.
    void summenWarnung()
    {
        HG& h = hg();
        zaehlmodus();
        // A marker to show whether the felt result has changed yet when the warning comes.
        h.txt_ErgebnisFilz->setText(QStringLiteral("vorher"));
        h.txt_Panzer(1)->setText(QStringLiteral("10"));
        h.txt_Haarlänge(1)->setText(QStringLiteral("4"));
        // Tergite adds up to 10, hair to 4 and felt to 9, so the sums differ.
        h.txt_Filz(1)->setText(QStringLiteral("5"));
        h.txt_Filz(2)->setText(QStringLiteral("3"));
        h.txt_Filz(3)->setText(QStringLiteral("1"));
        QString filzWaehrend;
        // Runs while the warning is shown and records the felt result at that moment.
        Meldung::Test::beiMeldung([&](const Meldung::Eintrag&) { filzWaehrend = HG::Form().txt_ErgebnisFilz->text(); });
        Geaendert = false;
        // Called directly, without a take-over, so the change mark is left only to the evaluation.
        MerkmaleAuswerten();
        QVERIFY(!Geaendert);
        const auto meldungen = Meldung::Test::protokoll();
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].symbol, Meldung::Symbol::Ausruf);
        QCOMPARE(meldungen[0].knoepfe, Meldung::Knoepfe::OK);
        QCOMPARE(meldungen[0].titel, QString::fromUtf8("Körper-Merkmale"));
        QCOMPARE(meldungen[0].text, QStringLiteral("Unterschiedliche Zahl der Bienen bei den Merkmalen."));
        // The result was still the old text while the warning was up.
        QCOMPARE(filzWaehrend, QStringLiteral("vorher"));
        // Shares are taken over 10, the tergite sum: felt 5, 3, 1 gives 50%, 30%, 10%; hair 4
        // gives 40%, and the empty hair boxes give 0%.
        QCOMPARE(h.txt_ErgebnisFilz->text(), QStringLiteral("F=50%  ff=30%  f=10%"));
        QCOMPARE(h.txt_ErgebnisHaar->text(), QStringLiteral("k=40%  m=0%  l=0%"));

        // Through "Übernehmen" as well: again exactly one.
        Meldung::Test::leeren();
        // A take-over evaluates once, so it also gives exactly one warning.
        uebernehmen();
        QCOMPARE(Meldung::Test::protokoll().size(), 1);
    }

    void modus2ImZaehlmodus()
    {
        HG& h = hg();
        // Mode 2 is chosen before count mode is entered.
        Steuer::waehle(Optionen::Form().opt_Betriebsart(2));
        zaehlmodus();
        h.txt_Panzer(1)->setText(QStringLiteral("6"));
        h.txt_Filz(1)->setText(QStringLiteral("6"));
        // Hair adds up to 27 against 6 for tergite and felt; in mode 2 this raises no warning.
        for (int i = 1; i <= 3; ++i)
            h.txt_Haarlänge(i)->setText(QStringLiteral("9"));
        h.txt_ErgebnisHaar->setText(QStringLiteral("alt"));
        uebernehmen();
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        QCOMPARE(h.txt_ErgebnisHaar->text(), QString());
        // The hair counts 9;9;9 still stand in places 5 to 7 even though the hair result is
        // emptied.
        QCOMPARE(MerkmalText, QStringLiteral("6;;;;9;9;9;6;;;"));
    }

    void kastenwechsel_data()
    {
        QTest::addColumn<QString>("vorher");      // what the examination holds
        QTest::addColumn<int>("antwort");         // -1 nothing queued (default button), 0 Yes, 1 No
        QTest::addColumn<bool>("frage");
        QTest::addColumn<bool>("drohnenDanach");
        QTest::addColumn<bool>("geleert");
        QTest::addColumn<QString>("ergebnis");    // txt_ErgebnisPanzer afterwards
        QTest::addColumn<QString>("merkmal");
        // How many times cbo_A_D_Click runs: 2 after a refusal, where the selector is set back,
        // and 1 otherwise.
        QTest::addColumn<int>("laeufe");
        // With nothing entered there is no question: the switch happens and the "L" evaluation is
        // not run, so MerkmalText and the results keep their markers.
        QTest::newRow("no entries") << "nichts" << -1 << false << true << true << "alt" << "unverändert" << 1;
        // Both No and the default button keep workers, the lines and the marker texts.
        QTest::newRow("lines, No") << "zeilen" << 1 << true << false << false << "alt" << "unverändert" << 2;
        QTest::newRow("lines, default button") << "zeilen" << -1 << true << false << false << "alt" << "unverändert"
                                               << 2;
        QTest::newRow("lines, Yes") << "zeilen" << 0 << true << true << true << "" << "L" << 1;
        QTest::newRow("count mode, workers' boxes, Yes")
            << "boxen" << 0 << true << true << true << "" << ";;;;;;;;" << 1;
        // A filled drones' box counts as an entry while workers are shown, so the question is
        // asked.
        QTest::newRow("only a hidden drones' box, No") << "drohnenbox" << 1 << true << false << false << "alt"
                                                       << "unverändert" << 2;
    }

    void kastenwechsel()
    {
        QFETCH(QString, vorher);
        QFETCH(int, antwort);
        HG& h = hg();
        if (vorher == QLatin1String("zeilen")) {
            uebernehmen();
            uebernehmen();
        } else if (vorher == QLatin1String("boxen")) {
            zaehlmodus();
            // One tergite box and one felt box give count-mode content without any list line.
            h.txt_Panzer(1)->setText(QStringLiteral("2"));
            h.txt_Filz(3)->setText(QStringLiteral("2"));
        } else if (vorher == QLatin1String("drohnenbox")) {
            h.txt_PanzerD(1)->setText(QStringLiteral("4"));
        }
        // Snapshot used to prove a refusal leaves the lines as they were.
        const QStringList zeilenVorher = zeilen(h);
        for (QLineEdit* e : {h.txt_ErgebnisPanzer, h.txt_ErgebnisHaar, h.txt_ErgebnisFilz})
            e->setText(QStringLiteral("alt"));
        // Marker values: they stay only where the switch leaves the examination untouched.
        MerkmalText = QString::fromUtf8("unverändert");
        AnzahlBienen = 77;
        // The open chart is needed for the AnsichtEinstellen(Kurven) check further down.
        h.Kurve2->show();
        // Queues the answer to the coming question; -1 leaves the dialog's default button.
        if (antwort >= 0)
            Meldung::Test::antworte(antwort == 0 ? Meldung::Antwort::Ja : Meldung::Antwort::Nein);
        Naht::leeren();
        Geaendert = false;

        // Log and change mark were reset just before, so the checks count only the switch.
        kasteWaehlen(1);

        QFETCH(bool, frage);
        const auto meldungen = Meldung::Test::protokoll();
        QCOMPARE(meldungen.size(), frage ? 1 : 0);
        // The question comes with exactly one beep.
        QCOMPARE(anzahl("Piepton"), frage ? 1 : 0);
        if (frage) {
            QCOMPARE(meldungen[0].text, kFrage);
            QCOMPARE(meldungen[0].titel, QStringLiteral("Alarix"));
            QCOMPARE(meldungen[0].symbol, Meldung::Symbol::Ausruf);
            QCOMPARE(meldungen[0].knoepfe, Meldung::Knoepfe::JaNein);
        }
        QFETCH(bool, drohnenDanach);
        QCOMPARE(Drohnen, drohnenDanach);
        QCOMPARE(h.cbo_A_D->currentIndex(), drohnenDanach ? 1 : 0);
        // The change mark is set in every row, refusals included.
        QVERIFY(Geaendert);
        QFETCH(bool, geleert);
        if (geleert) {
            QCOMPARE(h.Liste(2)->count(), 0);
            QVERIFY(alleBoxenLeer(h));
        } else {
            QCOMPARE(zeilen(h), zeilenVorher);
            // Whatever was entered before is still there after a refusal.
            QVERIFY(!alleBoxenLeer(h) || !zeilenVorher.isEmpty());
        }
        QTEST(h.txt_ErgebnisPanzer->text(), "ergebnis");
        QTEST(MerkmalText, "merkmal");
        // Where MerkmalText was replaced, AnzahlBienen is reset to 0 along with it.
        if (MerkmalText != QString::fromUtf8("unverändert"))
            QCOMPARE(AnzahlBienen, 0);
        // Each QTEST takes its expected value from the matching data column.
        QTEST(anzahl("cbo_A_D_Click"), "laeufe");
        // The open chart is drawn again for the new caste; a refusal redraws nothing.
        QCOMPARE(Naht::protokollMitArgumenten().count("AnsichtEinstellen(Kurven)"), drohnenDanach ? 1 : 0);
        // A caste switch never draws the record page.
        QCOMPARE(anzahl("ProtokollZeichnen"), 0);
        // After the switch, the drones' picture for the current entry mode is shown: the list
        // picture in list mode, the sum picture in count mode.
        if (drohnenDanach)
            QVERIFY(Steuer::sichtbar(h.opt_Merkmale(0)->isChecked() ? h.pic_(1) : h.pic_SummeDrohnen));
    }

    void gleicheKasteTutNichts()
    {
        HG& h = hg();
        uebernehmen();
        Geaendert = false;
        // Called directly with the selector still on workers, the handler changes nothing and asks
        // nothing, even though a line exists.
        cbo_A_D_Click();
        QVERIFY(!Geaendert);
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        QCOMPARE(h.Liste(2)->count(), 1);

        // A selector without a chosen entry never makes the examination drones.
        Steuer::fuelle(h.cbo_A_D, {Texte::sPruefungVonArbeiterinnen, Texte::sPruefungVonDrohnen});
        // After the refill with no entry chosen, the handler is run once more by hand.
        cbo_A_D_Click();
        QVERIFY(!Drohnen);
        QVERIFY(!Geaendert);
    }

    // Re-captioning refills the selector and selects the caste again: no question, no change.
    void neuBeschriftenFragtNicht()
    {
        HG& h = hg();
        kasteWaehlen(1);
        uebernehmen();
        QVERIFY(Drohnen);
        Naht::leeren();
        Geaendert = false;
        Steuer::fuelle(h.cbo_A_D, {Texte::sPruefungVonArbeiterinnen, Texte::sPruefungVonDrohnen});
        Steuer::waehle(h.cbo_A_D, 1);
        // Refilling and reselecting run the handler once; with the caste unchanged it asks
        // nothing.
        QCOMPARE(anzahl("cbo_A_D_Click"), 1);
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        QVERIFY(!Geaendert);
        QCOMPARE(h.Liste(2)->count(), 1);
    }

    void anordnung_data()
    {
        QTest::addColumn<bool>("drohnen");
        QTest::addColumn<bool>("liste");
        QTest::newRow("workers, list") << false << true;
        QTest::newRow("workers, counts") << false << false;
        QTest::newRow("drones, list") << true << true;
        QTest::newRow("drones, counts") << true << false;
    }

    void anordnung()
    {
        QFETCH(bool, drohnen);
        QFETCH(bool, liste);
        HG& h = hg();
        if (drohnen)
            kasteWaehlen(1);
        // Count mode first, then list mode where needed, so both switches are exercised.
        zaehlmodus();
        if (liste)
            klicke(h.opt_Merkmale(0));
        // List, list pictures and sum pictures: exactly one picture shows for each pair of caste
        // and mode.
        QCOMPARE(Steuer::sichtbar(h.Liste(2)), liste);
        QCOMPARE(Steuer::sichtbar(h.pic_(0)), liste && !drohnen);
        QCOMPARE(Steuer::sichtbar(h.pic_(1)), liste && drohnen);
        QCOMPARE(Steuer::sichtbar(h.pic_SummeArbeiter), !liste && !drohnen);
        QCOMPARE(Steuer::sichtbar(h.pic_SummeDrohnen), !liste && drohnen);
        // Drones show hair colour in place of hair length and have no felt caption or felt result.
        QCOMPARE(h.lab_(15)->text(), drohnen ? QStringLiteral("Haarfarbe") : QString::fromUtf8("Haarlänge"));
        QCOMPARE(Steuer::sichtbar(h.lab_(16)), !drohnen);
        QCOMPARE(Steuer::sichtbar(h.txt_ErgebnisFilz), !drohnen);
        // The hair result takes the width of the field to its right: felt for workers, tergite for
        // drones.
        QCOMPARE(h.txt_ErgebnisHaar->width(), (drohnen ? h.txt_ErgebnisPanzer : h.txt_ErgebnisFilz)->width());
        // The two buttons stay above whatever panel is shown.
        for (QLabel* knopf : {h.bef_Übernehm, h.bef_Lösch})
            QCOMPARE(h.frm_Merkmale->childAt(knopf->geometry().center()), knopf);

        // And back to workers in list mode.
        if (drohnen)
            kasteWaehlen(0);
        if (!liste)
            klicke(h.opt_Merkmale(0));
        // Back in the start state only the workers' list picture and the list are visible.
        QVERIFY(Steuer::sichtbar(h.pic_(0)) && Steuer::sichtbar(h.Liste(2)));
        QVERIFY(!Steuer::sichtbar(h.pic_(1)) && !Steuer::sichtbar(h.pic_SummeArbeiter)
                && !Steuer::sichtbar(h.pic_SummeDrohnen));
        QCOMPARE(h.txt_ErgebnisHaar->width(), h.txt_ErgebnisFilz->width());
    }

    void eingabemodusZeigtHinweis()
    {
        HG& h = hg();
        uebernehmen();
        Naht::leeren();
        // Count mode shows hint 8 and keeps the list line.
        zaehlmodus();
        QCOMPARE(Naht::protokollMitArgumenten().filter("HinweisAnzeigen"), QStringList{"HinweisAnzeigen(8)"});
        QCOMPARE(h.Liste(2)->count(), 1);
        klicke(h.opt_Merkmale(0));
        // List mode shows hint 7, and neither switch runs the evaluation.
        QCOMPARE(Naht::protokollMitArgumenten().filter("HinweisAnzeigen").last(), QStringLiteral("HinweisAnzeigen(7)"));
        QCOMPARE(anzahl("MerkmaleAuswerten"), 0);
    }

    void tastenDerZaehlboxen_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("piepen");
        QTest::newRow("letter into a workers' tergite box") << "Panzer1" << "a" << "" << 1;
        // Workers' tergite boxes keep digits only; each other key, "x" and ",", beeps once and is
        // dropped.
        QTest::newRow("digits pass, others beep") << "Panzer4" << "7x8," << "78" << 2;
        QTest::newRow("blank into a tergite box") << "Panzer2" << " " << "" << 1;
        QTest::newRow("drones' box takes anything") << "PanzerD1" << "x" << "x" << 0;
        QTest::newRow("hair-length box takes anything") << "Haarlaenge1" << "2,5" << "2,5" << 0;
    }

    void tastenDerZaehlboxen()
    {
        QFETCH(QString, box);
        QFETCH(QString, tasten);
        HG& h = hg();
        zaehlmodus();
        // Data tags map to boxes; any other value means the first hair-length box.
        QLineEdit* feld = box == QLatin1String("Panzer1")     ? h.txt_Panzer(1)
                          : box == QLatin1String("Panzer2")   ? h.txt_Panzer(2)
                          : box == QLatin1String("Panzer4")   ? h.txt_Panzer(4)
                          : box == QLatin1String("PanzerD1")  ? h.txt_PanzerD(1)
                                                              : h.txt_Haarlänge(1);
        Naht::leeren();
        // The log is cleared after the switch to count mode, so only the typing's beeps are
        // counted.
        QTest::keyClicks(feld, tasten);
        QTEST(feld->text(), "text");
        QTEST(anzahl("Piepton"), "piepen");
    }

    void tastenOhneZeichenPiepenNicht()
    {
        HG& h = hg();
        zaehlmodus();
        QLineEdit* feld = h.txt_Panzer(1);
        feld->setFocus();
        QTest::keyClicks(feld, "12");
        Naht::leeren();
        // Keys that type no character do not beep in a tergite box.
        for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Delete, Qt::Key_F2})
            QTest::keyClick(feld, k);
        // Ctrl+C and Backspace do not beep either.
        QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(feld, Qt::Key_Backspace);
        QCOMPARE(anzahl("Piepton"), 0);
        // Escape does beep once.
        QTest::keyClick(feld, Qt::Key_Escape);
        QCOMPARE(anzahl("Piepton"), 1);
    }

    void tippenImKastenwaehlerAendertNichts()
    {
        HG& h = hg();
        h.cbo_A_D->setFocus();
        Naht::leeren();
        // Typed letters and a blank neither change the caste, nor beep, nor run the handler.
        QTest::keyClicks(h.cbo_A_D, "D ");
        QCOMPARE(h.cbo_A_D->currentIndex(), 0);
        QVERIFY(!Drohnen);
        QCOMPARE(anzahl("Piepton"), 0);
        QCOMPARE(anzahl("cbo_A_D_Click"), 0);
    }

    void mausradNurMitFokus()
    {
        HG& h = hg();
        h.txt_UNr->setFocus();
        const QPoint mitte = h.cbo_A_D->rect().center();
        // A delta of -120 is one wheel step down, sent while another field has the focus; the
        // selector ignores it.
        QWheelEvent rad(mitte, h.cbo_A_D->mapToGlobal(mitte), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
        QApplication::sendEvent(h.cbo_A_D, &rad);
        QCOMPARE(h.cbo_A_D->currentIndex(), 0);
        QCOMPARE(anzahl("cbo_A_D_Click"), 0);
        // With the focus the wheel chooses.
        h.cbo_A_D->setFocus();
        // The same step with focus moves to entry 1; with the list empty this makes the
        // examination drones without a question.
        QWheelEvent nochmal(mitte, h.cbo_A_D->mapToGlobal(mitte), QPoint(), QPoint(0, -120), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(h.cbo_A_D, &nochmal);
        QCOMPARE(h.cbo_A_D->currentIndex(), 1);
        QVERIFY(Drohnen);
    }

    void enterUebernimmt()
    {
        HG& h = hg();
        h.txt_UNr->setFocus();
        // Return in a header field takes over one bee with the default choices.
        QTest::keyClick(h.txt_UNr, Qt::Key_Return);
        QCOMPARE(zeilen(h), QStringList{"001   O, k,  F"});

        // In a workers' tergite box: the bee first, then the box's beep.
        Naht::leeren();
        // Keypad Enter in a tergite box also takes over a bee.
        QTest::keyClick(h.txt_Panzer(1), Qt::Key_Enter);
        QCOMPARE(h.Liste(2)->count(), 2);
        const QStringList folge = Naht::protokoll().filter(QRegularExpression("^(ÜbernehmenStart|Piepton)$"));
        // The take-over starts before the beep that Enter as a non-digit gives in the box.
        QCOMPARE(folge, (QStringList{QString::fromUtf8("ÜbernehmenStart"), "Piepton"}));
        // The Enter key leaves no character in the box.
        QCOMPARE(h.txt_Panzer(1)->text(), QString());
    }

    // Every Enter takes over exactly one bee, however often it is pressed in the same control and
    // whichever control has the focus.
    void enterJedesMal_data()
    {
        // Each entry names the widget that gets focus before one Return; an empty name means no
        // focus.
        QTest::addColumn<QStringList>("felder");
        QTest::newRow("three in txt_UNr") << QStringList{"txt_UNr", "txt_UNr", "txt_UNr"};
        QTest::newRow("A, B, A") << QStringList{"txt_UNr", "txt_Jahr", "txt_UNr"};
        QTest::newRow("option button") << QStringList{"opt_HaarL1", "opt_HaarL1"};
        QTest::newRow("tergite box, list") << QStringList{"txt_Panzer1", "Liste2", "Liste2"};
        QTest::newRow("no focus") << QStringList{"", "", ""};
    }

    void enterJedesMal()
    {
        QFETCH(QStringList, felder);
        HG& h = hg();
        int erwartet = 0;
        for (const QString& feld : felder) {
            QWidget* w = feld == "txt_UNr"       ? static_cast<QWidget*>(h.txt_UNr)
                         : feld == "txt_Jahr"    ? static_cast<QWidget*>(h.txt_Jahr)
                         : feld == "opt_HaarL1"  ? static_cast<QWidget*>(h.opt_HaarL(1))
                         : feld == "txt_Panzer1" ? static_cast<QWidget*>(h.txt_Panzer(1))
                         : feld == "Liste2"      ? static_cast<QWidget*>(h.Liste(2))
                                                 : nullptr;
            // Without a widget the focus is cleared and the key goes to the window itself.
            if (w)
                w->setFocus();
            else if (QWidget* f = h.focusWidget())
                f->clearFocus();
            QWidget* ziel = w ? w : static_cast<QWidget*>(&h);
            QTest::keyClick(ziel, Qt::Key_Return);
            ++erwartet;
            QCOMPARE(h.Liste(2)->count(), erwartet);
            // After every Return both the line count and the take-over starts go up by exactly
            // one.
            QCOMPARE(anzahl(QString::fromUtf8("ÜbernehmenStart")), erwartet);
        }
    }

    // The bee line has three digits for the running number: a full list beeps and takes nothing.
    void tausendsteBiene_data()
    {
        QTest::addColumn<int>("bienen");
        QTest::addColumn<int>("letzteNummer");
        QTest::addColumn<bool>("platz");
        // 998 lines: the first Return adds number 999 and the second one beeps.
        QTest::newRow("998 bees") << 998 << 998 << true;
        // 999 lines: both Returns beep.
        QTest::newRow("999 bees") << 999 << 999 << false;
        // The last number is already 999, so the next would need four digits and both Returns
        // beep.
        QTest::newRow("998 bees, last numbered 999") << 998 << 999 << false;
    }

    void tausendsteBiene()
    {
        QFETCH(int, bienen);
        QFETCH(int, letzteNummer);
        QFETCH(bool, platz);
        HG& h = hg();
        // Lines are added straight to the list, skipping the take-over code; only the last line
        // gets letzteNummer.
        for (int n = 1; n <= bienen; ++n) {
            const int nr = n == bienen ? letzteNummer : n;
            h.Liste(2)->addItem(Merkmale::Bienenzeile(nr, false, false, 0, 0, 0));
        }
        Naht::leeren();
        for (int mal = 0; mal < 2; ++mal) {
            h.txt_UNr->setFocus();
            QTest::keyClick(h.txt_UNr, Qt::Key_Return);
        }
        // The list never goes past 999 lines.
        QCOMPARE(h.Liste(2)->count(), platz ? 999 : bienen);
        QCOMPARE(anzahl("Piepton"), platz ? 1 : 2);
        for (int i = 0; i < h.Liste(2)->count(); ++i)
            QCOMPARE(h.Liste(2)->item(i)->text().size(), 14);
        QCOMPARE(h.Liste(2)->item(h.Liste(2)->count() - 1)->text().left(3), QStringLiteral("999"));
    }

    void mausDrueckenZeigtGedruecktesBild()
    {
        HG& h = hg();
        // Pressing alone takes no bee and shows pic_ButtonK's image.
        QTest::mousePress(h.bef_Übernehm, Qt::LeftButton, {}, h.bef_Übernehm->rect().center());
        QCOMPARE(h.pic_Übernehm->pixmap().toImage(), h.pic_ButtonK->pixmap().toImage());
        QCOMPARE(h.Liste(2)->count(), 0);
        QTest::mouseRelease(h.bef_Übernehm, Qt::LeftButton, {}, h.bef_Übernehm->rect().center());
        // Releasing on the button shows pic_ButtonD's image and takes the bee.
        QCOMPARE(h.pic_Übernehm->pixmap().toImage(), h.pic_ButtonD->pixmap().toImage());
        QCOMPARE(h.Liste(2)->count(), 1);
        // Released outside the button: no click.
        QTest::mousePress(h.bef_Lösch, Qt::LeftButton, {}, h.bef_Lösch->rect().center());
        // The release at (-5, -5) lies outside the label, so no bee is taken and pic_ButtonN's
        // image shows.
        QTest::mouseRelease(h.bef_Lösch, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(h.Liste(2)->count(), 1);
        QCOMPARE(h.pic_Lösch->pixmap().toImage(), h.pic_ButtonN->pixmap().toImage());

        // A double click (press, release, press, double click, release) takes over one bee.
        QTest::mouseClick(h.bef_Übernehm, Qt::LeftButton);
        QTest::mousePress(h.bef_Übernehm, Qt::LeftButton);
        QTest::mouseDClick(h.bef_Übernehm, Qt::LeftButton);
        QTest::mouseRelease(h.bef_Übernehm, Qt::LeftButton);
        // The double-click sequence adds exactly one bee, not two.
        QCOMPARE(h.Liste(2)->count(), 2);
        QTest::mouseClick(h.bef_Übernehm, Qt::LeftButton);
        QCOMPARE(h.Liste(2)->count(), 3);
    }
};

ALARIX_TEST_MAIN(TestMerkmalseingabe)
#include "tst_merkmalseingabe.moc"
