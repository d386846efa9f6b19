// The judgement composition on the real main window: ProtokollZeichnen after each kind of change,
// the judgement box and its changed flag, the flags of the judgement and the zero frame, and what
// a take-over costs with a metafile letterhead.
#include "tests/common/Metadateien.h"
#include "tests/common/Protokollhilfe.h"
#include "tests/common/Testumgebung.h"
#include "tests/common/Textzeilen.h"

#include "charts/Kurven.h"
#include "languages/Protokolltexte.h"
#include "main/Ansicht.h"
#include "main/Betriebsart.h"
#include "main/HG.h"
#include "main/Listen.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Aufnahmeziel.h"
#include "platform/Bildfeld.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"
#include "platform/Vektorbild.h"
#include "record/Druckauftrag.h"
#include "record/Protokoll.h"
#include "record/Seiten.h"
#include "results/Untersuchung.h"
#include "settings/Optionen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>

#include <cmath>

namespace {
const QString ja = QStringLiteral("Entspricht den Merkmalen der Rasse Carnica.");
const QString nein = QStringLiteral("Entspricht nicht den Merkmalen der Rasse Carnica.");

// Carnica with the secondary-peak range 16-17, Mellifera with 18-20; body maxima 100%.
QByteArray einstellungen()
{
    QByteArray ini = "[Start]\nNeu=False\n[Protokoll]\nBeurteilung=1\n[Merkmale Arbeiterinnen]\n";
    for (const char* r : {"C", "M"}) {
        const QByteArray p(r);
        ini += p + "-Klasse 1=15-17\n" + p + "-max 1=90%\n" + p + "-Klasse 0=18-20\n" + p + "-max 0=30%\n";
        ini += p + "-Klasse 2=" + (p == "C" ? "16-17" : "18-20") + "\n";
        for (const char* k : {"Panzer O", "Panzer E", "Panzer 1R", "Panzer 2R", "Haarlänge k", "Haarlänge m", "Haarlänge l",
                              "Filzbinden F_", "Filzbinden ff", "Filzbinden f"})
            ini += p + "-" + k + "=100%\n";
    }
    return ini;
}

bool endlich(const Aufnahmeziel::Eintrag& e)
{
    return std::isfinite(e.x1) && std::isfinite(e.y1) && std::isfinite(e.x2) && std::isfinite(e.y2)
           && std::isfinite(e.geraet.x()) && std::isfinite(e.geraet.y()) && std::isfinite(e.geraet.width())
           && std::isfinite(e.geraet.height());
}
}

class TestProtokoll : public QObject {
    Q_OBJECT

    HG& fenster()
    {
        Testumgebung::programmVorbereiten();
        Texte::SprachtabelleFuellen(0);
        HG& hg = Testumgebung::hauptfenster(einstellungen());
        Steuer::waehle(hg.cbo_Rasse, 0);
        Protokollhilfe::fluegelSetzen(hg, Protokollhilfe::peakSet());
        return hg;
    }

private slots:
    void init() { Testumgebung::ohneRaiseWarnungen(); }
    void cleanup()
    {
        Vektorbild::Test::urteileZurueckhalten(false);
        Vektorbild::Test::setzeProbegrenzen(0, 0);
        Testumgebung::programmAufraeumen();
    }

    void aufFrischemFensterMitNullrahmen_data();
    void aufFrischemFensterMitNullrahmen();
    void geaendertNurBeiAnderemSatz();
    void flaggenBeiJederZusammenstellungNeu();
    void urteilAusDruecktKeineKlassenzeile();
    void durchDieEchtenHandler();
    void optionenOkSetztNichts();
    void mittelwertEinerLeerenListe();
    void urteilUmbrochenInDerSpalte();
    void urteilFolgtDerSprache();
    void uebernahmeOhneBriefkopfArbeit_data();
    void uebernahmeOhneBriefkopfArbeit();
    void briefkopfUrteilSpaeter_data();
    void briefkopfUrteilSpaeter();
    void urteilNichtMittenImBefehl();
};

void TestProtokoll::aufFrischemFensterMitNullrahmen_data()
{
    QTest::addColumn<float>("massstab");
    QTest::newRow("charts' 0.8") << 0.8f;
    QTest::newRow("zero") << 0.0f;
}

void TestProtokoll::aufFrischemFensterMitNullrahmen()
{
    QFETCH(float, massstab);
    HG& hg = fenster();
    using namespace Protokoll;
    SeitenBreite = SeitenHoehe = RandLinks = RandOben = RandRechts = RandUnten = 0;
    Diagramme::Massstab = massstab;
    Diagramme::JWert.clear();
    Protokolltexte::pKlasse.clear();
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    ProtokollZeichnen();
    QCOMPARE(hg.txt_Ergebnis->text(), nein);
    QVERIFY(!RasseEntspricht);
    QVERIFY(AutoBeurteilung);
    QVERIFY(ProtokollGezeichnet);
    QVERIFY(!Diagramme::JWert.isEmpty());
    QCOMPARE(Protokolltexte::pKlasse, QStringLiteral("Klasse"));
    QCOMPARE(SeitenBreite + SeitenHoehe + RandLinks + RandOben + RandRechts + RandUnten, 0.0f);
    QCOMPARE(Diagramme::Massstab, massstab);
    QVERIFY(hg.pic_Test->isHidden());
    QCOMPARE(Steuer::breite(hg.pic_Test), 375.0);
    QCOMPARE(Steuer::hoehe(hg.pic_Test), 315.0);

    // The same page on a recorder in the zero frame: no coordinate that is not finite.
    Aufnahmeziel z(25, 21, 96);
    Seite1Drucken(z);
    for (const Aufnahmeziel::Eintrag& e : z.eintraege())
        QVERIFY2(endlich(e), qPrintable(e.text));
}

void TestProtokoll::geaendertNurBeiAnderemSatz()
{
    HG& hg = fenster();
    ProtokollZeichnen();
    QCOMPARE(hg.txt_Ergebnis->text(), nein);
    Haupt::Geaendert = false;
    ProtokollZeichnen();
    ProtokollZeichnen();
    QVERIFY(!Haupt::Geaendert);
    // A different sentence marks the examination changed.
    Steuer::setzeWert(Optionen::Form().chk_Beurteilung, 0);
    ProtokollZeichnen();
    QCOMPARE(hg.txt_Ergebnis->text(), QString());
    QVERIFY(Haupt::Geaendert);
    // Emptied again: nothing changes.
    Haupt::Geaendert = false;
    ProtokollZeichnen();
    QVERIFY(!Haupt::Geaendert);
    // A remark typed after the sentence survives while the judgement stays.
    Steuer::setzeWert(Optionen::Form().chk_Beurteilung, 1);
    ProtokollZeichnen();
    hg.txt_Ergebnis->setText(nein + QStringLiteral(" Bemerkung"));
    ProtokollZeichnen();
    QCOMPARE(hg.txt_Ergebnis->text(), nein + QStringLiteral(" Bemerkung"));
}

void TestProtokoll::flaggenBeiJederZusammenstellungNeu()
{
    HG& hg = fenster();
    Aufnahmeziel z = Protokollhilfe::a4Seite();
    Seite1Drucken(z);
    QVERIFY(!Protokoll::RasseEntspricht);
    const auto urteil = [&] { return Textzeilen::finde(z, QStringLiteral("Rasse Carnica")); };
    QVERIFY(urteil());
    QVERIFY(urteil()->laeufe[0].fett);

    // Without the peak (class 17 down to 2 wings): the sample matches, nothing bold.
    delete hg.Liste(0)->takeItem(7);
    delete hg.Liste(0)->takeItem(6);
    z.leeren();
    Seite1Drucken(z);
    QVERIFY(Protokoll::RasseEntspricht);
    QCOMPARE(hg.txt_Ergebnis->text(), ja);
    QVERIFY(urteil());
    QVERIFY(!urteil()->laeufe[0].fett);
    const auto klassen = Textzeilen::finde(z, QStringLiteral("Klasse 15-17 = "));
    QVERIFY(klassen);
    QCOMPARE(klassen->fett(), QString());
}

void TestProtokoll::urteilAusDruecktKeineKlassenzeile()
{
    HG& hg = fenster();
    Steuer::setzeWert(Optionen::Form().chk_Beurteilung, 0);
    hg.txt_Ergebnis->setText(QStringLiteral("Mein Text"));
    Aufnahmeziel z = Protokollhilfe::a4Seite();
    Seite1Drucken(z);
    QVERIFY(!Protokoll::AutoBeurteilung);
    QCOMPARE(hg.txt_Ergebnis->text(), QString());
    QVERIFY(!Textzeilen::finde(z, QStringLiteral("Klasse 15-17")));
    // The partly checked box is not "on" either.
    Optionen::Form().chk_Beurteilung->setCheckState(Qt::PartiallyChecked);
    ProtokollZeichnen();
    QVERIFY(!Protokoll::AutoBeurteilung);
}

void TestProtokoll::durchDieEchtenHandler()
{
    HG& hg = fenster();
    Testumgebung::nahtLeer({QStringLiteral("UntersuchungSpeichern")});
    // The race choice composes: Carnica has the secondary peak, Mellifera does not.
    Steuer::waehle(hg.cbo_Rasse, 1);
    QCOMPARE(hg.txt_Ergebnis->text(), QStringLiteral("Entspricht den Merkmalen der Rasse Mellifera."));
    Steuer::waehle(hg.cbo_Rasse, 0);
    QCOMPARE(hg.txt_Ergebnis->text(), nein);
    Steuer::waehle(hg.cbo_Rasse, 1);
    QVERIFY(Protokoll::RasseEntspricht);

    // Counts above a maximum, taken over in count mode, turn it into the mismatch sentence.
    Optionen::Form().txt_Panzer(0)->setText(QStringLiteral("20%"));
    Steuer::waehle(hg.opt_Merkmale(1));
    hg.txt_Panzer(1)->setText(QStringLiteral("5"));
    hg.txt_Panzer(2)->setText(QStringLiteral("5"));
    QTest::mouseClick(hg.bef_Übernehm, Qt::LeftButton);
    QCOMPARE(hg.txt_Ergebnis->text(), QStringLiteral("Entspricht nicht den Merkmalen der Rasse Mellifera."));
    QVERIFY(!Protokoll::RasseEntspricht);

    // "Entfernen" in count mode clears the counts: the sample matches again.
    QTest::mouseClick(hg.bef_Lösch, Qt::LeftButton);
    QCOMPARE(hg.txt_Ergebnis->text(), QStringLiteral("Entspricht den Merkmalen der Rasse Mellifera."));

    // Deleting all wings empties the box.
    Meldung::Test::antworte(Meldung::Antwort::Ja);
    men_Bearbeiten_Click(11);
    QCOMPARE(hg.Liste(0)->count(), 0);
    QCOMPARE(hg.txt_Ergebnis->text(), QString());
}

void TestProtokoll::optionenOkSetztNichts()
{
    HG& hg = fenster();
    ProtokollZeichnen();
    QCOMPARE(hg.txt_Ergebnis->text(), nein);
    Naht::aufzeichnen(true);
    Optionen& o = Testumgebung::optionenGezeigt();
    o.txt_CIK(2)->setText(QStringLiteral("18-20"));
    QTest::mouseClick(o.bef_OK, Qt::LeftButton);
    QVERIFY(!Naht::protokoll().contains(QStringLiteral("ProtokollZeichnen")));
    QCOMPARE(hg.txt_Ergebnis->text(), nein);
    // The next composition judges with the new range.
    ProtokollZeichnen();
    QCOMPARE(hg.txt_Ergebnis->text(), ja);
}

void TestProtokoll::mittelwertEinerLeerenListe()
{
    HG& hg = fenster();
    hg.txt_ErgebnisPanzer->setText(QStringLiteral("O=30%  E=70%  1R=0%  2R=0%"));
    Aufnahmeziel z = Protokollhilfe::a4Seite();
    Seite1Drucken(z);
    QVERIFY(!Diagramme::JWert.isEmpty());
    hg.Liste(0)->clear();
    hg.Liste(1)->clear();
    z.leeren();
    Seite1Drucken(z);
    const auto formel = Textzeilen::finde(z, QStringLiteral("J = "));
    QVERIFY(formel);
    QVERIFY2(formel->text().endsWith(QStringLiteral(" / J = ")), qPrintable(formel->text()));
}

void TestProtokoll::urteilUmbrochenInDerSpalte()
{
    HG& hg = fenster();
    Aufnahmeziel z = Protokollhilfe::a4Seite();
    using namespace Protokoll;
    AutoBeurteilung = true;
    RasseEntspricht = false;
    SpalteRechts = 70;
    RandRechts = 110;
    Protokollschrift(z, 10);
    hg.txt_Ergebnis->setText(nein + QStringLiteral("  zwei"));
    BeurteilungDrucken(z);
    QStringList zeilen;
    for (const Aufnahmeziel::Eintrag& e : z.eintraege(Aufnahmeziel::Eintrag::Text)) {
        QCOMPARE(e.x1, 70.0);
        QVERIFY(e.x2 <= 110);
        QVERIFY(e.fett);
        zeilen.append(e.text);
    }
    QCOMPARE(zeilen.takeFirst(), QStringLiteral("Beurteilung:"));
    QVERIFY(zeilen.size() >= 2);
    // One blank becomes the break; the double blank inside the remark stays.
    QCOMPARE(zeilen.join(QLatin1Char(' ')), nein + QStringLiteral("  zwei"));
    for (const QString& t : zeilen)
        QVERIFY(!t.startsWith(QLatin1Char(' ')) || t == QStringLiteral(" zwei"));
    QVERIFY(!z.FontBold);
}

// Each language chosen from the menu, the same one twice included, judges the same wings again
// and writes the sentence in that language.
void TestProtokoll::urteilFolgtDerSprache()
{
    HG& hg = fenster();
    ProtokollZeichnen();
    QCOMPARE(hg.txt_Ergebnis->text(), nein);
    for (int sprache : {1, 2, 2, 0, 1}) {
        hg.men_Sprache(sprache)->trigger();
        QCOMPARE(hg.txt_Ergebnis->text(),
                 Texte::TextIn(sprache, QStringLiteral("sEntsprichtNichtMerkmalenRasse")) + QStringLiteral(" Carnica."));
        QVERIFY(!Protokoll::RasseEntspricht);
        QCOMPARE(hg.Liste(0)->count(), 10);
        QVERIFY(hg.Liste(0)->item(0)->text().contains(Texte::TextIn(sprache, QStringLiteral("sKlasse"))));
    }
}

void TestProtokoll::uebernahmeOhneBriefkopfArbeit_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QStringList>("vorher");   // "vorschau <window width>", "druck"
    QTest::newRow("emf, the first after start-up") << "emf logo" << QStringList();
    QTest::newRow("emf, after a preview at another window size") << "emf logo" << QStringList{"vorschau 1300"};
    QTest::newRow("emf, after a print") << "emf logo" << QStringList{"druck"};
    QStringList acht;
    for (int breite = 1000; breite < 1400; breite += 50)
        acht << QStringLiteral("vorschau %1").arg(breite);
    QTest::newRow("emf, after previews at eight window sizes") << "emf logo" << acht;
    QTest::newRow("wmf, after a print and a preview") << "wmf voll" << QStringList{"druck", "vorschau 1300"};
}

// The program started with a metafile letterhead converts it while the main window loads (the
// race choice composes page 1) and tries it beside the program; once the verdict is in, the
// picture box holds its screen rendering. A wing measured and taken over with the right click
// then converts, tries and renders nothing of the letterhead, whatever scale a print or a preview
// at another window size left; the previews render it at their own size.
void TestProtokoll::uebernahmeOhneBriefkopfArbeit()
{
    QFETCH(QString, datei);
    QFETCH(QStringList, vorher);
    Testumgebung::programmVorbereiten();
    Texte::SprachtabelleFuellen(0);
    const QString pfad = Testumgebung::heim() + QStringLiteral("/kopf.") + datei.left(3);
    Testumgebung::schreibeDatei(pfad, datei == QLatin1String("emf logo") ? Metadateien::emfLogo(300, QStringLiteral("Imkerverein"))
                                                                          : Metadateien::beispiel(datei));
    const int umwandlungenVorStart = Vektorbild::Test::helferLaeufe();
    const int probenVorStart = Vektorbild::Test::probeLaeufe();
    HG& hg = Testumgebung::hauptfenster(einstellungen() + "[Briefkopf]\nIkone=2\nDatei=" + pfad.toUtf8() + "\n");
    Vektorbild::Test::urteileAbwarten();
    QCOMPARE(Vektorbild::Test::helferLaeufe() - umwandlungenVorStart, 1);
    QCOMPARE(Vektorbild::Test::probeLaeufe() - probenVorStart, 1);
    QTRY_VERIFY(!hg.pic_andere->picture().isNull());
    // As start-up leaves it: all eight points measured, hints shown.
    BetriebsartSetzen(1);
    Haupt::StartFertig = true;
    hg.show();
    hg.resize(1016, 700);
    QVERIFY(QTest::qWaitForWindowExposed(&hg));

    QList<float> massstaebe;
    for (const QString& schritt : vorher) {
        if (schritt == QLatin1String("druck")) {
            const QString pdf = Testumgebung::heim() + QStringLiteral("/seite1.pdf");
            Druckauftrag::Test::pdf(pdf);
            ProtokollDrucken(0);
            Druckauftrag::Test::aus();
            QVERIFY(QFileInfo(pdf).size() > 0);
            continue;
        }
        hg.resize(schritt.section(QLatin1Char(' '), 1).toInt(), 900);
        const int gerendert = Vektorbild::Test::rasterLaeufe();
        AnsichtEinstellen(QStringLiteral("Vorschau 1"));
        QVERIFY(Vektorbild::Test::rasterLaeufe() > gerendert);
        QVERIFY(!massstaebe.contains(Diagramme::Massstab));
        massstaebe << Diagramme::Massstab;
    }
    AnsichtEinstellen(QStringLiteral("Alle"));

    const int umwandlungen = Vektorbild::Test::helferLaeufe();
    const int renderungen = Vektorbild::Test::rasterLaeufe();
    Naht::aufzeichnen(true);
    Protokollhilfe::fluegelMessen(hg, QPoint(200, 150));
    QCOMPARE(hg.Liste(0)->count(), 1);
    QCOMPARE(Naht::protokoll().count(QStringLiteral("ProtokollZeichnen")), 1);
    QCOMPARE(Naht::protokoll().count(QStringLiteral("BriefkopfDrucken")), 1);
    QVERIFY(!hg.txt_Ergebnis->text().isEmpty());
    QVERIFY(Meldung::Test::protokoll().isEmpty());
    QCOMPARE(Vektorbild::Test::helferLaeufe(), umwandlungen);
    QCOMPARE(Vektorbild::Test::probeLaeufe() - probenVorStart, 1);
    QCOMPARE(Vektorbild::Test::rasterLaeufe(), renderungen);
}

void TestProtokoll::briefkopfUrteilSpaeter_data()
{
    QTest::addColumn<bool>("zugelassen");
    QTest::addColumn<bool>("vorschau");   // a preview before the verdict, else a take-over
    QTest::newRow("admitted, a take-over before the verdict") << true << false;
    QTest::newRow("refused, a take-over before the verdict") << false << false;
    QTest::newRow("admitted, a preview before the verdict") << true << true;
    QTest::newRow("refused, a preview before the verdict") << false << true;
}

// A letterhead whose trial drawing has not decided (its verdict held back): the main window
// appears and a take-over runs without waiting, leaving the letterhead out and saying nothing; the
// verdict then fills the picture box or gives the message once, and each later composition gives
// it as before. A preview started before the verdict waits for it and draws the letterhead or
// gives its own message, and the verdict adds none. The refused file is over a trial limit of
// processor time set far below what parsing and drawing it takes.
void TestProtokoll::briefkopfUrteilSpaeter()
{
    QFETCH(bool, zugelassen);
    QFETCH(bool, vorschau);
    Testumgebung::programmVorbereiten();
    Texte::SprachtabelleFuellen(0);
    const QString pfad = Testumgebung::heim() + QStringLiteral("/kopf.emf");
    Testumgebung::schreibeDatei(pfad, Metadateien::emfLogo(2000, QStringLiteral("Imkerverein Honigtal")));
    if (!zugelassen)
        Vektorbild::Test::setzeProbegrenzen(1, 0);
    Vektorbild::Test::urteileZurueckhalten(true);
    const int umwandlungen = Vektorbild::Test::helferLaeufe(), proben = Vektorbild::Test::probeLaeufe();
    const auto meldungen = [] {
        int n = 0;
        for (const Meldung::Eintrag& e : Meldung::Test::protokoll())
            n += e.text.contains(Texte::sMsgDateiNichtGefunden) ? 1 : 0;
        return n;
    };
    HG& hg = Testumgebung::hauptfenster(einstellungen() + "[Briefkopf]\nIkone=2\nDatei=" + pfad.toUtf8() + "\n");
    QCOMPARE(Vektorbild::Test::helferLaeufe() - umwandlungen, 1);
    QCOMPARE(Vektorbild::Test::probeLaeufe() - proben, 1);
    QCOMPARE(Vektorbild::urteil(pfad), Vektorbild::Urteil::Offen);
    QVERIFY(hg.pic_andere->picture().isNull());
    QCOMPARE(meldungen(), 0);
    BetriebsartSetzen(1);
    Haupt::StartFertig = true;
    hg.show();
    hg.resize(1016, 700);
    QVERIFY(QTest::qWaitForWindowExposed(&hg));

    int erwartet = 0;
    if (vorschau) {
        const int gerendert = Vektorbild::Test::rasterLaeufe();
        AnsichtEinstellen(QStringLiteral("Vorschau 1"));
        QCOMPARE(Vektorbild::urteil(pfad), zugelassen ? Vektorbild::Urteil::Zugelassen : Vektorbild::Urteil::Abgelehnt);
        QCOMPARE(Vektorbild::Test::rasterLaeufe() > gerendert, zugelassen);
        QCOMPARE(hg.pic_andere->picture().isNull(), !zugelassen);
        erwartet = zugelassen ? 0 : 1;
        QCOMPARE(meldungen(), erwartet);
        AnsichtEinstellen(QStringLiteral("Alle"));
        erwartet = meldungen();
    } else {
        Naht::aufzeichnen(true);
        Protokollhilfe::fluegelMessen(hg, QPoint(200, 150));
        QCOMPARE(hg.Liste(0)->count(), 1);
        QCOMPARE(Naht::protokoll().count(QStringLiteral("BriefkopfDrucken")), 1);
        QCOMPARE(Vektorbild::urteil(pfad), Vektorbild::Urteil::Offen);
        QVERIFY(hg.pic_andere->picture().isNull());
        QCOMPARE(meldungen(), 0);
    }
    QCOMPARE(Vektorbild::Test::helferLaeufe() - umwandlungen, 1);
    QCOMPARE(Vektorbild::Test::probeLaeufe() - proben, 1);

    Vektorbild::Test::urteileAbwarten();
    if (!vorschau && !zugelassen)
        ++erwartet;   // the box the start-up composition would have shown
    QTRY_COMPARE(meldungen(), erwartet);
    QTRY_COMPARE(hg.pic_andere->picture().isNull(), !zugelassen);
    QTest::qWait(100);
    QCOMPARE(meldungen(), erwartet);
    // Each composition after the verdict: the picture, or one box.
    ProtokollZeichnen();
    QCOMPARE(meldungen(), erwartet + (zugelassen ? 0 : 1));
    QCOMPARE(Vektorbild::Test::probeLaeufe() - proben, 1);
}

// A refused letterhead's verdict that comes in while a command lets events through (New empties
// the window step by step) waits until the command is over: no box in the middle of it, and one
// box once it is done.
void TestProtokoll::urteilNichtMittenImBefehl()
{
    Testumgebung::programmVorbereiten();
    Texte::SprachtabelleFuellen(0);
    const QString pfad = Testumgebung::heim() + QStringLiteral("/kopf.emf");
    Testumgebung::schreibeDatei(pfad, Metadateien::emfLogo(2000, QStringLiteral("Imkerverein Honigtal")));
    Vektorbild::Test::setzeProbegrenzen(1, 0);
    Vektorbild::Test::urteileZurueckhalten(true);
    const auto meldungen = [] {   // the letterhead's, not the missing results file's
        int n = 0;
        for (const Meldung::Eintrag& e : Meldung::Test::protokoll())
            n += e.text.contains(Texte::sMsgDateiNichtGefunden) && e.text.contains(QStringLiteral("kopf.emf")) ? 1 : 0;
        return n;
    };
    HG& hg = Testumgebung::hauptfenster(einstellungen() + "[Briefkopf]\nIkone=2\nDatei=" + pfad.toUtf8() + "\n");
    BetriebsartSetzen(1);
    Haupt::StartFertig = true;
    hg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hg));
    QCOMPARE(Vektorbild::urteil(pfad), Vektorbild::Urteil::Offen);
    // The verdict is let go by the first event New lets through.
    int mittendrin = -1;
    QTimer::singleShot(0, &hg, [&] {
        Vektorbild::Test::urteileAbwarten();
        mittendrin = meldungen();
    });
    QVERIFY(NeueUntersuchung(false));
    QCOMPARE(mittendrin, 0);
    QCOMPARE(Vektorbild::urteil(pfad), Vektorbild::Urteil::Abgelehnt);
    QTRY_COMPARE(meldungen(), 1);
    QTest::qWait(100);
    QCOMPARE(meldungen(), 1);
}

ALARIX_TEST_MAIN(TestProtokoll)
#include "tst_protokoll.moc"
