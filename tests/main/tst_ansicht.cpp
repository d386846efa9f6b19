// The view switcher and the hint line on the real main window.
#include "../common/Testumgebung.h"

#include "main/Ansicht.h"
#include "main/HG.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Bildfeld.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "results/DB.h"
#include "settings/Optionen.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

using namespace Haupt;

namespace {
// Checks AnsichtEinstellen on the real main window: which view widgets end up shown, which view
// item is ticked, and the hint line and the seams it calls. It also tests the hint line's blinking
// through HinweisAnzeigen and Timer1_Timer. fenster loads the German table, builds the main window
// and marks start-up as finished so that hints are not suppressed. sichtbareAnsichten and haken
// reduce the window state to strings that table rows can list. erwarteterHinweis turns a row's
// text name into the expected German hint.
HG& fenster()
{
    Texte::SprachtabelleFuellen(0);
    HG& hg = Testumgebung::hauptfenster();
    StartFertig = true;
    return hg;
}

// Names the shown view widgets in this fixed order, so rows list them in the same order. isHidden
// reads each widget's own flag, which works whether or not the main window itself is on screen.
QStringList sichtbareAnsichten(HG& hg)
{
    const QList<QPair<QString, QWidget*>> alle = {
        {"pic_Alle", hg.pic_Alle},       {"Bild", hg.Bild},           {"pic_Fein", hg.pic_Fein},
        {"Kurve1", hg.Kurve1},           {"Kurve2", hg.Kurve2},       {"lab_Kurven0", hg.lab_Kurven(0)},
        {"lab_Kurven1", hg.lab_Kurven(1)}, {"Diagram", hg.Diagram},   {"lab_Korrel", hg.lab_Korrel},
        {"frm_Merkmale", hg.frm_Merkmale}, {"pic_Protokoll", hg.pic_Protokoll}, {"pic_scrollV", hg.pic_scrollV},
        {"HScrollV", hg.HScrollV},       {"VScrollV", hg.VScrollV}};
    QStringList r;
    for (const auto& [name, w] : alle)
        if (!w->isHidden())
            r << name;
    return r;
}

// Concatenates the indices of the ticked view items among 0, 2, 3 and 4, for example "3" for the
// curves view; item 1 is not examined.
QString haken(HG& hg)
{
    QString r;
    for (int i : {0, 2, 3, 4})
        if (hg.men_Ansicht(i)->isChecked())
            r += QString::number(i);
    return r;
}

// A slot name (optionally "+suffix") to its German text.
QString erwarteterHinweis(const QString& angabe)
{
    // An empty name means an empty hint, so the line shows only its five leading blanks.
    // "sMsgDrueckenLinkeMaustasteSchieben2+007" becomes the German text of that name followed by
    // "007".
    if (angabe.isEmpty())
        return QString();
    const QStringList teile = angabe.split(QLatin1Char('+'));
    return Texte::TextIn(0, teile.first()) + (teile.size() > 1 ? teile.at(1) : QString());
}

// Stubs the named seam with a fixed return value copied into the lambda, such as the boolean save
// result in oeffnen.
void nahtLeer(const char* name, QVariant ergebnis = QVariant())
{
    Naht::ersetze(QString::fromUtf8(name), [ergebnis](const QVariantList&) { return ergebnis; });
}
}

class TestAnsicht : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LaufzeitEinrichten(); }

    void init() { Testumgebung::programmVorbereiten(); }
    void cleanup() { Testumgebung::programmAufraeumen(); }

    void ansichten_data()
    {
        // Per row, name is the view to set and art the Betriebsart, and fluegel is how many list
        // entries are added. bild and wiederholen set the picture and repeat flags, listenModus
        // picks opt_Merkmale 0 or 1, and protokollArt picks the record option. The remaining
        // columns are expectations; vorschau is the preview argument, or empty when no preview is
        // checked.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("fluegel");
        QTest::addColumn<bool>("bild");
        QTest::addColumn<bool>("wiederholen");
        QTest::addColumn<bool>("listenModus");
        QTest::addColumn<int>("protokollArt");
        QTest::addColumn<QStringList>("sichtbar");
        QTest::addColumn<QString>("haken");
        QTest::addColumn<bool>("knopf3");
        QTest::addColumn<QString>("hinweis");  // "=" keeps the earlier text
        QTest::addColumn<QString>("vorschau");

        const QStringList kurven1 = {"Kurve1", "Kurve2", "lab_Kurven0", "lab_Kurven1"};
        // Kurven with Betriebsart 0 shows only one curve and its label and keeps the hint. With
        // Betriebsart 1 all four curve widgets show, and the hint depends on whether any list
        // entry exists.
        QTest::newRow("Kurven mode 0") << "Kurven" << 0 << 1 << false << false << true << 1
                                       << QStringList{"Kurve2", "lab_Kurven0"} << "3" << false << "=" << "";
        QTest::newRow("Kurven mode 1 wings") << "Kurven" << 1 << 1 << false << false << true << 1 << kurven1 << "3"
                                             << false << "sMsgWennMausKreuzZeigen" << "";
        QTest::newRow("Kurven mode 1 none") << "Kurven" << 1 << 0 << false << false << true << 1 << kurven1 << "3"
                                            << false << "" << "";
        QTest::newRow("Korrel wings") << "Korrel" << 1 << 1 << false << false << true << 1
                                      << QStringList{"Diagram", "lab_Korrel"} << "4" << false
                                      << "sMsgWennMausKreuzZeigen" << "";
        QTest::newRow("Korrel none") << "Korrel" << 1 << 0 << false << false << true << 1
                                     << QStringList{"Diagram", "lab_Korrel"} << "4" << false << "" << "";
        QTest::newRow("Alle no picture") << "Alle" << 1 << 0 << false << false << true << 1 << QStringList{} << ""
                                         << false << "sMsgKlickenMenueDateiBefehl" << "";
        QTest::newRow("Alle picture") << "Alle" << 1 << 0 << true << false << true << 1 << QStringList{"pic_Alle"}
                                      << "0" << false << "sMsgDrueckenLinkeMaustasteSchieben" << "";
        // FluegelNr is 7 in every row, so the repeat hint ends in "007".
        QTest::newRow("Alle repeat wing 7") << "Alle" << 1 << 0 << true << true << true << 1
                                            << QStringList{"pic_Alle"} << "0" << false
                                            << "sMsgDrueckenLinkeMaustasteSchieben2+007" << "";
        // Messen shows no view widget but ticks item 0, and it is the only row that enables
        // toolbar button 3.
        QTest::newRow("Messen") << "Messen" << 1 << 0 << true << false << true << 1 << QStringList{} << "0" << true
                                << "=" << "";
        QTest::newRow("Merkmal list") << "Merkmal" << 1 << 0 << false << false << true << 1
                                      << QStringList{"frm_Merkmale"} << "2" << false
                                      << "sMsgStellenJeweilsBieneMerkmale" << "";
        QTest::newRow("Merkmal counts") << "Merkmal" << 1 << 0 << false << false << false << 1
                                        << QStringList{"frm_Merkmale"} << "2" << false
                                        << "sMsgTragenJedesMerkmalZahl" << "";
        // Preview rows tick nothing. Page 1 passes 3 with record option 2 and 1 with option 1;
        // page 2 passes 2.
        QTest::newRow("Vorschau 1 CI/DV") << "Vorschau 1" << 1 << 0 << false << false << true << 2
                                          << QStringList{"pic_Protokoll", "pic_scrollV"} << "" << false << "" << "3";
        QTest::newRow("Vorschau 1") << "Vorschau 1" << 1 << 0 << false << false << true << 1
                                    << QStringList{"pic_Protokoll", "pic_scrollV"} << "" << false << "" << "1";
        QTest::newRow("Vorschau 2") << "Vorschau 2" << 1 << 0 << false << false << true << 1
                                    << QStringList{"pic_Protokoll", "pic_scrollV"} << "" << false << "" << "2";
        // An unknown name hides every view and ticks nothing, while the old hint stays.
        QTest::newRow("unknown") << "xyz" << 1 << 0 << false << false << true << 1 << QStringList{} << "" << false
                                 << "=" << "";
    }

    void ansichten()
    {
        QFETCH(QString, name);
        QFETCH(int, art);
        QFETCH(int, fluegel);
        QFETCH(bool, bild);
        QFETCH(bool, wiederholen);
        QFETCH(bool, listenModus);
        QFETCH(int, protokollArt);
        QFETCH(QStringList, sichtbar);
        QFETCH(QString, haken);
        QFETCH(bool, knopf3);
        QFETCH(QString, hinweis);
        QFETCH(QString, vorschau);

        HG& hg = fenster();
        Testumgebung::nahtLeer({"KurvenZeichnen", "ZeichneKorrelation", "UebersichtScrollbalken", "ProtokollVorschau"});
        Naht::aufzeichnen(true);
        Betriebsart = art;
        for (int i = 0; i < fluegel; ++i)
            hg.Liste(0)->addItem(QStringLiteral("001  CI=2,10  Klasse 12,0"));
        BildGeladen = bild;
        Wiederholen = wiederholen;
        FluegelNr = 7;
        hg.opt_Merkmale(listenModus ? 0 : 1)->setChecked(true);
        Optionen::Form().opt_Protokoll(protokollArt)->setChecked(true);
        // The old hint and the disabled help item are set so each row can see whether they change.
        // Every row expects help item 0 to be enabled again.
        hg.lab_H->setText(QStringLiteral("vorher"));
        hg.men_Hilfe(0)->setEnabled(false);
        // Start from the curves view, so that every reset is visible.
        hg.Kurve2->show();
        hg.men_Ansicht(3)->setChecked(true);

        AnsichtEinstellen(name);

        QCOMPARE(sichtbareAnsichten(hg), sichtbar);
        // The qualifier reaches the helper, since the local QString haken hides its name here.
        QCOMPARE(::haken(hg), haken);
        QCOMPARE(hg.bef_Toolbar(3)->isEnabled(), knopf3);
        QVERIFY(hg.men_Hilfe(0)->isEnabled());
        if (hinweis == QStringLiteral("="))
            QCOMPARE(hg.lab_H->text(), QStringLiteral("vorher"));
        else
            QCOMPARE(hg.lab_H->text(), QStringLiteral("     ") + erwarteterHinweis(hinweis));
        // Only preview rows check the seam's argument.
        if (!vorschau.isEmpty())
            QVERIFY(Naht::protokollMitArgumenten().contains("ProtokollVorschau(" + vorschau + ")"));
    }

    // Betriebsart 2 hides the hair-length frame, its three options and its three boxes, and moves
    // the feature frame to the origin. Setting the view again with Betriebsart 1 brings the frame
    // and boxes back.
    void merkmalOhneHaarlaenge()
    {
        HG& hg = fenster();
        Betriebsart = 2;
        AnsichtEinstellen(QStringLiteral("Merkmal"));
        QVERIFY(hg.frm_(1)->isHidden());
        for (int i = 0; i <= 2; ++i)
            QVERIFY(hg.opt_HaarL(i)->isHidden());
        for (int i = 1; i <= 3; ++i)
            QVERIFY(hg.txt_Haarlänge(i)->isHidden());
        QCOMPARE(hg.frm_Merkmale->pos(), QPoint(0, 0));
        Betriebsart = 1;
        AnsichtEinstellen(QStringLiteral("Merkmal"));
        QVERIFY(!hg.frm_(1)->isHidden());
        QVERIFY(!hg.txt_Haarlänge(2)->isHidden());
    }

    // Tabelle leaves the curves view and its tick in place, opens the database form at x = 0 with
    // its hint, and saves nothing. Recording starts after Kurven, so only Tabelle's calls count.
    void tabelleBehaeltAnsicht()
    {
        HG& hg = fenster();
        nahtLeer("KurvenZeichnen");
        AnsichtEinstellen(QStringLiteral("Kurven"));
        Naht::aufzeichnen(true);
        AnsichtEinstellen(QStringLiteral("Tabelle"));
        QVERIFY(!hg.Kurve2->isHidden());
        QCOMPARE(haken(hg), QStringLiteral("3"));
        QCOMPARE(hg.lab_H->text(), QStringLiteral("     ") + Texte::sMsgZumOeffnenEinerUntersuchung);
        QVERIFY(DB::Geladen());
        QCOMPARE(DB::Form().x(), 0);
        QVERIFY(!DB::Form().isHidden());
        QVERIFY(!Naht::protokoll().contains(QStringLiteral("UntersuchungSpeichern")));
    }

    void oeffnen_data()
    {
        QTest::addColumn<bool>("speichern");
        QTest::newRow("going back") << false;
        QTest::newRow("saved") << true;
    }

    // UntersuchungSpeichern returns speichern, and either way the views are cleared and nothing is
    // ticked. With true, help item 0 is enabled again and the database form opens at x = 0 with
    // its hint. With false, help stays disabled and no form is shown.
    void oeffnen()
    {
        QFETCH(bool, speichern);
        HG& hg = fenster();
        nahtLeer("KurvenZeichnen");
        nahtLeer("UntersuchungSpeichern", speichern);
        AnsichtEinstellen(QStringLiteral("Kurven"));
        hg.men_Hilfe(0)->setEnabled(false);
        AnsichtEinstellen(QString::fromUtf8("Öffnen"));
        QCOMPARE(sichtbareAnsichten(hg), QStringList{});
        QCOMPARE(haken(hg), QString());
        QCOMPARE(hg.men_Hilfe(0)->isEnabled(), speichern);
        QCOMPARE(DB::Geladen() && !DB::Form().isHidden(), speichern);
        if (speichern) {
            QCOMPARE(DB::Form().x(), 0);
            QCOMPARE(hg.lab_H->text(), QStringLiteral("     ") + Texte::sMsgZumOeffnenEinerUntersuchung);
        }
    }

    // With BildLaden stubbed to return nothing, the curves view must stay and Geaendert must be
    // set. Both seams must be called with true arguments, and the open-a-picture hint must show.
    void bildLadenAbgebrochen()
    {
        HG& hg = fenster();
        nahtLeer("KurvenZeichnen");
        nahtLeer("BildLaden");
        nahtLeer("UntersuchungSpeichern", true);
        AnsichtEinstellen(QStringLiteral("Kurven"));
        Geaendert = false;
        Naht::aufzeichnen(true);
        AnsichtEinstellen(QStringLiteral("Bild laden"));
        QVERIFY(Geaendert);
        QVERIFY(Naht::protokollMitArgumenten().contains("BildLaden(true,true)"));
        QVERIFY(Naht::protokollMitArgumenten().contains("UntersuchungSpeichern(true)"));
        QVERIFY(!hg.Kurve2->isHidden());
        QCOMPARE(hg.lab_H->text(), QStringLiteral("     ") + Texte::sOeffnenSieEinBild);
    }

    void grafik_data()
    {
        // art chooses the configured graphics program: none, an executable script, or the same
        // script without the execute bit. meldung says whether the not-found box is expected.
        QTest::addColumn<QString>("art");  // "leer", "skript", "nichtAusfuehrbar"
        QTest::addColumn<bool>("meldung");
        QTest::newRow("empty path") << "leer" << true;
        QTest::newRow("script in a folder with blanks") << "skript" << false;
        QTest::newRow("not executable") << "nichtAusfuehrbar" << true;
    }

    void grafik()
    {
        QFETCH(QString, art);
        QFETCH(bool, meldung);
        HG& hg = fenster();
        // Both the folder and the file name contain blanks, so the path must reach the start
        // unsplit; the script only creates the marker file.
        const QString ordner = Testumgebung::heim() + QStringLiteral("/Meine Programme");
        const QString marke = ordner + QStringLiteral("/gestartet");
        QString pfad;
        if (art != QStringLiteral("leer")) {
            pfad = ordner + QStringLiteral("/mal programm.sh");
            Testumgebung::schreibeDatei(pfad, QStringLiteral("#!/bin/sh\ntouch \"%1\"\n").arg(marke).toUtf8());
            if (art == QStringLiteral("skript"))
                QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            else
                QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner);
        }
        Optionen::Form().txt_Arbeit(3)->setText(pfad);
        hg.men_Hilfe(0)->setEnabled(false);
        AnsichtEinstellen(QStringLiteral("Grafik"));
        const auto boxen = Meldung::Test::protokoll();
        QCOMPARE(boxen.size(), meldung ? 1 : 0);
        if (meldung) {
            QCOMPARE(boxen.first().text, Texte::sMsgDasProgrammNichtGefunden);
            QCOMPARE(boxen.first().titel, Texte::sGrafikprogramm);
            QCOMPARE(boxen.first().symbol, Meldung::Symbol::Ausruf);
            QVERIFY(!hg.men_Hilfe(0)->isEnabled());
        } else {
            // Waits up to five seconds for the marker that the started script creates. A
            // successful start enables help item 0 again, while a failure leaves it disabled.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marke), 5000);
            QVERIFY(hg.men_Hilfe(0)->isEnabled());
        }
    }

    // The hint line: text, silence before start-up has finished, blinking of a first showing.
    void hinweise()
    {
        HG& hg = fenster();
        // Before start-up has finished, and while MerkmaleNurErgebnis is set, hint 6 empties the
        // line. Hints 0 and 42 both show just the five blanks but leave the line at y 0 and 1
        // respectively.
        StartFertig = false;
        hg.lab_H->setText(QStringLiteral("x"));
        HinweisAnzeigen(6);
        QCOMPARE(hg.lab_H->text(), QString());
        StartFertig = true;
        MerkmaleNurErgebnis = true;
        HinweisAnzeigen(6);
        QCOMPARE(hg.lab_H->text(), QString());
        MerkmaleNurErgebnis = false;
        HinweisAnzeigen(0);
        QCOMPARE(hg.lab_H->text(), QStringLiteral("     "));
        QCOMPARE(hg.lab_H->y(), 0);
        HinweisAnzeigen(42);
        QCOMPARE(hg.lab_H->text(), QStringLiteral("     "));
        QCOMPARE(hg.lab_H->y(), 1);
    }

    void blinken()
    {
        HG& hg = fenster();
        // The timer is stopped so that only the direct Timer1_Timer calls tick.
        hg.Timer1->stop();
        auto verborgen = [&hg](int ticks) {
            int n = 0;
            for (int i = 0; i < ticks; ++i) {
                Timer1_Timer();
                n += hg.lab_H->isHidden() ? 1 : 0;
            }
            return n;
        };
        HinweisAnzeigen(6);
        // A first showing of hint 6 hides the line on 4 of the next 8 ticks, and the line then
        // stays shown for 10 more ticks.
        QCOMPARE(verborgen(8), 4);
        QCOMPARE(verborgen(10), 0);
        QVERIFY(!hg.lab_H->isHidden());
        HinweisAnzeigen(6);  // shown again: no blinking
        QCOMPARE(verborgen(8), 0);
        HinweisAnzeigen(9);  // never counted, never restarts the blinking
        QCOMPARE(verborgen(8), 0);
        HinweisAnzeigen(4);  // a first showing blinks
        Timer1_Timer();
        QVERIFY(hg.lab_H->isHidden());
        HinweisAnzeigen(0);  // switch 1: the timer leaves the line alone
        // Whatever state hint 0 finds the line in, three ticks keep it: three hidden counts if it
        // was hidden, none otherwise.
        const bool vorher = hg.lab_H->isHidden();
        QCOMPARE(verborgen(3), vorher ? 3 : 0);
    }
};

ALARIX_TEST_MAIN(TestAnsicht)
#include "tst_ansicht.moc"
