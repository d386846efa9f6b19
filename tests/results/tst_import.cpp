// Importing .Bee files into the real main window: a complete import, a damaged file refused with
// nothing changed, Cancel in the dialog and at the save question, no stale picture, and survival
// of odd wing numbers through the hover tests and the Edit menu.
#include "tests/common/Beegenerator.h"
#include "tests/common/Testumgebung.h"

#include "main/Ansicht.h"
#include "main/Fluegelsuche.h"
#include "main/HG.h"
#include "main/Listen.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Ablauf.h"
#include "platform/Bildfeld.h"
#include "platform/Dateidialog.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"
#include "results/DB.h"
#include "results/Ergebnisdatei.h"
#include "results/Untersuchung.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

using namespace Haupt;
using G = Beegenerator;

namespace {

// What the user sees of the examination in the main window.
struct Zustand {
    // kopf holds the header fields in a fixed order: nine line edits, then three combo boxes.
    QStringList kopf, liste0, liste1;
    int kaste = -1, rasse = -1, betriebsart = -1;
    bool nurErgebnis = false, geaendert = false, drohnen = false;
    QString hinweis, merkmalText;
    int anzahlBienen = 0;
    // Compares every field, so one QVERIFY checks that an import changed nothing visible.
    bool operator==(const Zustand& z) const
    {
        return kopf == z.kopf && liste0 == z.liste0 && liste1 == z.liste1 && kaste == z.kaste && rasse == z.rasse
               && betriebsart == z.betriebsart && nurErgebnis == z.nurErgebnis && geaendert == z.geaendert
               && drohnen == z.drohnen && hinweis == z.hinweis && merkmalText == z.merkmalText
               && anzahlBienen == z.anzahlBienen;
    }
};

Zustand zustand()
{
    HG& hg = HG::Form();
    Zustand z;
    for (QLineEdit* e : {hg.txt_KNr, hg.txt_Jahr, hg.txt_LV, hg.txt_ZNr, hg.txt_UNr, hg.txt_Volk,
                         hg.txt_ErgebnisPanzer, hg.txt_ErgebnisHaar, hg.txt_ErgebnisFilz})
        z.kopf << e->text();
    for (QComboBox* c : {hg.cbo_Name, hg.cbo_Begattung, hg.cbo_Besitzer})
        z.kopf << c->currentText();
    z.liste0 = Testumgebung::listenZeilen(0);
    z.liste1 = Testumgebung::listenZeilen(1);
    z.kaste = hg.cbo_A_D->currentIndex();
    z.rasse = hg.cbo_Rasse->currentIndex();
    z.betriebsart = Betriebsart;
    z.nurErgebnis = MerkmaleNurErgebnis;
    z.geaendert = Geaendert;
    z.drohnen = Drohnen;
    z.hinweis = hg.lab_H->text();
    z.merkmalText = MerkmalText;
    z.anzahlBienen = AnzahlBienen;
    return z;
}

// Writes the bytes under the test home's "bee" folder and returns the full path for importiere().
QString datei(const QString& name, const QByteArray& bytes)
{
    const QString pfad = Testumgebung::heim() + QStringLiteral("/bee/") + name;
    Testumgebung::schreibeDatei(pfad, bytes);
    return pfad;
}

// Queues the path as the file dialog's answer, then triggers File menu item 3, the import. With no
// answer queued the dialog cancels, as abbrechenImDialog uses.
void importiere(const QString& pfad)
{
    Dateidialog::Test::antworteDatei(pfad);
    HG::Form().men_Datei(3)->trigger();
}

// Counts recorded calls of one name. This needs the recording switched on in init().
int aufrufe(const QString& name)
{
    return int(Naht::protokoll().count(name));
}

// A worker examination of race 0 with header, wings and a hint, as if measured.
void vorherigeUntersuchung()
{
    HG& hg = HG::Form();
    Steuer::waehle(hg.cbo_A_D, 0);
    Steuer::waehle(hg.cbo_Rasse, 1);
    hg.txt_UNr->setText(QStringLiteral("777"));
    hg.cbo_Name->setEditText(QStringLiteral("Alt"));
    Testumgebung::listenUndFluegelLeeren({0, 1});
    FluegelzeileEinfuegen(hg.Liste(0), QStringLiteral("001  CI=2.00  Klasse 10.0"));
    FluegelzeileEinfuegen(hg.Liste(1), QStringLiteral("001  HI=0.800  Klasse 13.0   DV=+0.5"));
    Betriebsart = 1;
    Geaendert = false;
    MerkmalText = QStringLiteral("A;;;0");
    // Shows a hint, so lab_H is not empty and its clearing can be seen in abbrechenBeimSpeichern.
    HinweisAnzeigen(6);
}
}

class TestImport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(Testumgebung::hauptfensterGezeigt().isVisible()); }

    void init()
    {
        QLocale::setDefault(QLocale::c());
        Texte::SprachtabelleFuellen(0);
        Naht::alleZuruecksetzen();
        Meldung::Test::ein();
        Dateidialog::Test::ein();
        // Saving is answered "done"; the record page is composed for real (odd lists must not trip it).
        Naht::ersetze(QStringLiteral("UntersuchungSpeichern"), [](const QVariantList&) { return QVariant(true); });
        Testumgebung::nahtLeer({QStringLiteral("NamenslistenFuellen")});
        Naht::aufzeichnen(true);
        StartFertig = true;
        MerkmaleNurErgebnis = false;
        // The fixed starting examination is set up last, after the seams and flags it relies on.
        vorherigeUntersuchung();
    }

    void cleanup()
    {
        Naht::alleZuruecksetzen();
        // Unloads the database and closes the results file, so the next test's file starts fresh.
        if (DB::Geladen())
            DB::Entladen();
        ErgebnisdateiSchliessen();
        Datenbank.clear();
    }

    void vollstaendig();
    void franzoesisch();
    void fehlerAendertNichts_data();
    void fehlerAendertNichts();
    void meldungInDerSprache();
    void abbrechenImDialog();
    void abbrechenBeimSpeichern_data();
    void abbrechenBeimSpeichern();
    void keinAltesBild();
    void seltsameNummernUeberleben();
    void zweimalHintereinander();
    void speichernUndLaden();
    void seltsameZeilenKommenZurueck_data();
    void seltsameZeilenKommenZurueck();
    void nummerEinerAnderenUntersuchung();
};

namespace {
// A results file of the temporary user as the current one; the real saving runs from now on.
QString ergebnisdateiMitSpeichern()
{
    // Removes any earlier file and creates an empty one, then points Datenbank at it. Resetting
    // the seams drops the stub from init(), and NamenslistenFuellen is emptied again because the
    // reset also clears it.
    const QString pfad = Testumgebung::heim() + QStringLiteral("/Wabenhof/Import.wdb");
    if (DB::Geladen())
        DB::Entladen();
    ErgebnisdateiSchliessen();
    QFile::remove(pfad);
    if (!Testumgebung::ergebnisdatei(pfad, QList<QVariantMap>{}))
        qWarning("results file not created");
    Datenbank = pfad;
    Naht::alleZuruecksetzen();
    Testumgebung::nahtLeer({QStringLiteral("NamenslistenFuellen")});
    return pfad;
}

// Rows as a load in the C locale gives them back: decimals with ".".
QStringList gespeichert(QStringList l)
{
    for (QString& z : l)
        z.replace(u',', u'.');
    return l;
}
}

void TestImport::speichernUndLaden()
{
    HG& hg = HG::Form();
    // Must come first: it resets the seams, so the real saving and loading run below.
    const QString wdb = ergebnisdateiMitSpeichern();
    // An earlier examination with a picture and labels.
    BildDatei = QStringLiteral("/alt/scan.bmp");
    GrafikFeld[1] = QStringLiteral("0600 dpi /alt/scan.bmp;001/10/10;");
    FluegelX[1] = 10;
    FluegelY[1] = 10;
    G g = G::beispiel();
    // Two wings with odd numbers, then 250 wings whose decimal sign and DV sign alternate.
    g.fluegel = {{"999", "2.45", "12.0", "0.845", "12.0", "+1.2"}, {"998", "2.45", "12.0", "0.845", "12.0", ""}};
    for (int i = 1; i <= 250; ++i)
        g.fluegel << G::fluegelAus(i, 2.3, 12.3, 0.8, 14.0, i % 2 ? 1.2 : -10.5, i % 3 ? u'.' : u',');
    QStringList z = g.zeilen();
    // One CI line more than HI lines: 2 + 250 + 1 = 253 rows in list 0, 252 in list 1.
    z.insert(z.indexOf(QStringLiteral("EndeCI")), QStringLiteral("251 2.00 10.0"));
    // Not marked as changed, so the import does not stop at a question about saving the previous
    // examination.
    Geaendert = false;
    importiere(datei(QStringLiteral("rund.Bee"), g.bytes(z)));
    const QStringList ci = Testumgebung::listenZeilen(0);
    const QStringList hi = Testumgebung::listenZeilen(1);
    QCOMPARE(ci.size(), 253);
    QVERIFY(UntersuchungSpeichern(true));

    // The saved row is looked up by the example file's examination number.
    const QVariantMap zeile = Testumgebung::gespeicherteZeile(wdb, QStringLiteral("012MKW2009"));
    QVERIFY(!zeile.isEmpty());
    // The stored picture field must not contain the old picture's path or labels, which the import
    // cleared.
    QVERIFY2(!zeile.value(QStringLiteral("Grafik1")).toString().contains(QStringLiteral("/alt/")),
             qPrintable(zeile.value(QStringLiteral("Grafik1")).toString()));
    QVERIFY(!zeile.value(QStringLiteral("Grafik1")).toString().contains(QStringLiteral("001/10/10")));
    QCOMPARE(zeile.value(QStringLiteral("MERKMAL")).toString(),
             QStringLiteral("AO=13%  I=25%  1R=38%  2R=25%;gr=50%  br=25%  ge=25%  sch=0%;;8"));

    // Loaded again, the examination is the imported one.
    NeueUntersuchung(false);
    MerkmaleNurErgebnis = false;
    DB& db = DB::Form();
    // Selects the stored row whose column 0 holds the number; UntersuchungLaden loads the selected
    // row.
    for (int i = 0; i < db.Data1->rowCount(); ++i)
        if (db.Data1->wert(i, 0) == QStringLiteral("012MKW2009"))
            db.zeileWaehlen(i);
    UntersuchungLaden();
    QCOMPARE(hg.txt_UNr->text(), QStringLiteral("012MKW2009"));
    // Every row comes back, its decimals in the locale's form.
    QCOMPARE(Testumgebung::listenZeilen(0), gespeichert(ci));
    QCOMPARE(Testumgebung::listenZeilen(1), gespeichert(hi));
    QVERIFY(MerkmaleNurErgebnis);
    QCOMPARE(AnzahlBienen, 8);
    // The picture path is not restored by loading.
    QVERIFY(BildDatei.isEmpty());
}

void TestImport::seltsameZeilenKommenZurueck_data()
{
    QTest::addColumn<QString>("ciZeile");
    QTest::addColumn<QString>("hiZeile");
    QTest::addColumn<QString>("ci");
    QTest::addColumn<QString>("hi");
    // Each row replaces the first CI wing line and the first HI wing line with a raw line. Number
    // 5 becomes "005", a missing class leaves "Klasse " with its trailing blank, and words are
    // kept as written.
    QTest::newRow("Nummer 5") << "5 2.45 12.0" << "5 0.845 12.0 +1.2" << "005  CI=2.45  Klasse 12.0"
                              << "005  HI=0.845  Klasse 12.0   DV=+1.2";
    QTest::newRow("Nummer 12 allein") << "12" << "12" << "012" << "012";
    QTest::newRow("Tabs, Blanks, Komma") << "\t 013\t2,45  12,0  " << " 013 0,845\t12,0\t-0,5 "
                                         << "013  CI=2,45  Klasse 12,0" << "013  HI=0,845  Klasse 12,0   DV=-0,5";
    QTest::newRow("ohne Klasse") << "014 2.45" << "014 0.845" << "014  CI=2.45  Klasse " << "014  HI=0.845  Klasse ";
    QTest::newRow("Wörter statt Zahlen") << "015 abc Klassen" << "015 x y z" << "015  CI=abc  Klasse Klassen"
                                         << "015  HI=x  Klasse y   DV=z";
    QTest::newRow("Zeichen und Umlaute") << "016 +2.4e1 ü-1" << "016 0.8 12 DV" << "016  CI=+2.4e1  Klasse ü-1"
                                         << "016  HI=0.8  Klasse 12   DV=DV";
}

// Odd but valid wing lines: imported, saved and loaded they give the rows the import showed.
void TestImport::seltsameZeilenKommenZurueck()
{
    QFETCH(QString, ciZeile);
    QFETCH(QString, hiZeile);
    QFETCH(QString, ci);
    QFETCH(QString, hi);
    const QString wdb = ergebnisdateiMitSpeichern();
    QStringList z = G::beispiel().zeilen();
    const qsizetype endeCI = z.indexOf(QStringLiteral("EndeCI"));
    z.replace(12, ciZeile);
    z.replace(endeCI + 1, hiZeile);
    importiere(datei(QStringLiteral("seltsam.Bee"), G::beispiel().bytes(z)));
    // These lines are accepted with no message.
    QVERIFY(Meldung::Test::protokoll().isEmpty());
    const QStringList liste0 = Testumgebung::listenZeilen(0);
    const QStringList liste1 = Testumgebung::listenZeilen(1);
    QVERIFY2(liste0.contains(ci), qPrintable(liste0.join(u'|')));
    QVERIFY2(liste1.contains(hi), qPrintable(liste1.join(u'|')));
    QVERIFY(UntersuchungSpeichern(true));
    NeueUntersuchung(false);
    QVERIFY(Testumgebung::listenZeilen(0).isEmpty());
    DB& db = DB::Form();
    for (int i = 0; i < db.Data1->rowCount(); ++i)
        if (db.Data1->wert(i, 0) == QStringLiteral("012MKW2009"))
            db.zeileWaehlen(i);
    UntersuchungLaden();
    // The lists compare with the import's own rows once commas are turned to dots.
    QCOMPARE(Testumgebung::listenZeilen(0), gespeichert(liste0));
    QCOMPARE(Testumgebung::listenZeilen(1), gespeichert(liste1));
    QVERIFY(!Testumgebung::gespeicherteZeile(wdb, QStringLiteral("012MKW2009")).isEmpty());
}

void TestImport::nummerEinerAnderenUntersuchung()
{
    const QString wdb = ergebnisdateiMitSpeichern();
    const QString pfad = datei(QStringLiteral("zweimal.Bee"), G::beispiel().bytes());
    importiere(pfad);
    QVERIFY(UntersuchungSpeichern(true));
    // The same file imported again is a new examination whose number belongs to the stored one.
    Meldung::Test::antworte(Meldung::Antwort::Nein);  // do not save the current one again
    importiere(pfad);
    Meldung::Test::leeren();
    Meldung::Test::antworte(Meldung::Antwort::Nein);  // do not replace the stored one
    QVERIFY(!UntersuchungSpeichern(true));
    const QList<Meldung::Eintrag> m = Meldung::Test::protokoll();
    // Exactly one question was asked, and only the first save's number is in the file.
    QCOMPARE(m.size(), 1);
    QVERIFY(m[0].text.contains(Texte::sMsgAndereUntersuchungErsetzen));
    QCOMPARE(Testumgebung::gespeicherteNummern(wdb), QStringList{QStringLiteral("012MKW2009")});
}

void TestImport::vollstaendig()
{
    HG& hg = HG::Form();
    const QString pfad = datei(QStringLiteral("beispiel.BEE"), G::beispiel().bytes());
    importiere(pfad);
    // The dialog log reads kind, title, start folder (empty) and filter, separated by "|".
    QCOMPARE(Dateidialog::Test::protokoll(),
             QStringList{QStringLiteral("oeffnen|Öffnen||Alarix Ergebnisse (*.Bee)")});
    QVERIFY(Meldung::Test::protokoll().isEmpty());
    QCOMPARE(hg.cbo_A_D->currentIndex(), 1);
    QVERIFY(Drohnen);
    QCOMPARE(hg.cbo_Rasse->currentIndex(), 3);
    // The checks expect a drone examination: caste index 1, Drohnen set, the felt result field
    // hidden and label 15 showing hair colour.
    QVERIFY(hg.txt_ErgebnisFilz->isHidden());
    QCOMPARE(hg.lab_(15)->text(), Texte::sHaarfarbe);
    QCOMPARE(hg.txt_KNr->text(), QStringLiteral("067"));
    QCOMPARE(hg.txt_Jahr->text(), QStringLiteral("2009"));
    QCOMPARE(hg.cbo_Name->currentText(), QString::fromUtf8("Imker Süd"));
    QCOMPARE(hg.txt_LV->text(), QStringLiteral("12"));
    QCOMPARE(hg.txt_ZNr->text(), QStringLiteral("345"));
    QCOMPARE(hg.txt_UNr->text(), QStringLiteral("012MKW2009"));
    QCOMPARE(hg.cbo_Begattung->currentText(), QStringLiteral("Belegstelle Nord"));
    QCOMPARE(hg.txt_Volk->text(), QStringLiteral("17"));
    QCOMPARE(hg.cbo_Besitzer->currentText(), QStringLiteral("Verein Ost"));
    QCOMPARE(Testumgebung::listenZeilen(0),
             QStringList({"001  CI=2.45  Klasse 12.0", "002  CI=2.12  Klasse 8.1"}));
    QCOMPARE(Testumgebung::listenZeilen(1),
             QStringList({"001  HI=0.845  Klasse 12.0   DV=+1.2", "002  HI=0.912  Klasse 15.3   DV=-0.5"}));
    QCOMPARE(Betriebsart, 1);
    // The armour field shows the first part of MerkmalText without its leading character:
    // "AO=13%…" becomes "O=13%…".
    QCOMPARE(hg.txt_ErgebnisPanzer->text(), QStringLiteral("O=13%  I=25%  1R=38%  2R=25%"));
    QCOMPARE(MerkmalText, QStringLiteral("AO=13%  I=25%  1R=38%  2R=25%;gr=50%  br=25%  ge=25%  sch=0%;;8"));
    QCOMPARE(AnzahlBienen, 8);
    QVERIFY(!hg.Kurve1->isHidden());
    QVERIFY(hg.men_Ansicht(3)->isChecked());
    QVERIFY(Geaendert);
    QVERIFY(MerkmaleNurErgebnis);
    QVERIFY(hg.lab_H->text().isEmpty());
    // The record page is composed last, after the view switch (the race box's handler composes it too).
    const QStringList log = Naht::protokoll();
    // Only the last calls are compared, because the race box's handler also composes the page
    // earlier.
    QVERIFY(log.lastIndexOf(QStringLiteral("ProtokollZeichnen")) > log.lastIndexOf(QStringLiteral("AnsichtEinstellen")));
    QVERIFY(!Ablauf::IstSanduhr());
    // The race box's handler ran: the race is the settings' race now.
    QVERIFY(Naht::protokoll().contains(QStringLiteral("cbo_Rasse_Click")));

    // Closing offers to save the changed examination (the real saving's question; Cancel keeps
    // the window open).
    Naht::alleZuruecksetzen();
    Meldung::Test::leeren();
    Meldung::Test::antworte(Meldung::Antwort::Abbrechen);
    // Cancel at the Yes/No/Cancel question makes HG_Form_Unload return false. The text starts with
    // "' " and the examination number.
    QVERIFY(!HG_Form_Unload());
    const QList<Meldung::Eintrag> m = Meldung::Test::protokoll();
    QCOMPARE(m.size(), 1);
    QCOMPARE(m[0].knoepfe, Meldung::Knoepfe::JaNeinAbbrechen);
    QCOMPARE(m[0].text, QStringLiteral("' 012MKW2009") + Texte::sMsgGeaendertWollenAenderungSpeichern);
}

void TestImport::franzoesisch()
{
    // Language table 2 gives the IC/IH/DD labels and "Classe".
    Texte::SprachtabelleFuellen(2);
    importiere(datei(QStringLiteral("fr.Bee"), G::beispiel().bytes()));
    QCOMPARE(Testumgebung::listenZeilen(0).front(), QStringLiteral("001  IC=2.45  Classe 12.0"));
    QCOMPARE(Testumgebung::listenZeilen(1).front(), QStringLiteral("001  IH=0.845  Classe 12.0   DD=+1.2"));
}

// Each row gives the file bytes, whether the path is a folder instead, and the reason the message
// must start with after the path. The first character of each tag names a distinct file. Reasons
// count lines from 1: index i is "Zeile i+1".
void TestImport::fehlerAendertNichts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ordner");
    QTest::addColumn<QString>("grund");
    const G g = G::beispiel();
    const QStringList z = g.zeilen();
    const qsizetype endeHI = z.indexOf(QStringLiteral("EndeHI"));
    QTest::newRow("1 Ordner") << QByteArray() << true << QStringLiteral("Die Datei kann nicht gelesen werden");
    QTest::newRow("2 kurz") << g.bytes(z.mid(0, 5)) << false << QStringLiteral("Zeile 6: Die Datei endet vor Zeile 12.");
    QStringList ohneCI = z;
    ohneCI.removeAll(QStringLiteral("EndeCI"));
    QTest::newRow("3 EndeCI") << g.bytes(ohneCI) << false
                              << QStringLiteral("Zeile %1: Die Zeile \"EndeCI\" fehlt.").arg(ohneCI.size() + 1);
    QTest::newRow("4 EndeHI") << g.bytes(z.mid(0, endeHI)) << false
                              << QStringLiteral("Zeile %1: Die Zeile \"EndeHI\" fehlt.").arg(endeHI + 1);
    // Cut three lines after EndeHI, the next line endeHI + 4 is missing.
    QTest::newRow("5 Ergebnisse") << g.bytes(z.mid(0, endeHI + 3)) << false
                                  << QStringLiteral("Zeile %1: Nach \"EndeHI\"").arg(endeHI + 4);
    QStringList rasse = z;
    rasse[0] = QStringLiteral("D7");
    QTest::newRow("6 Rasse") << g.bytes(rasse) << false << QStringLiteral("Zeile 1: Die Rasse ist größer als 3.");
    QStringList zahl = z;
    zahl[endeHI + 4] = QStringLiteral("99999");
    QTest::newRow("7 Bienen") << g.bytes(zahl) << false << QStringLiteral("Zeile %1: Die Zahl der Bienen").arg(endeHI + 5);
    QStringList semikolon = z;
    semikolon[endeHI + 2] = QStringLiteral("a;b");
    QTest::newRow("8 Semikolon") << g.bytes(semikolon) << false << QStringLiteral("Zeile %1: Ein Ergebnis").arg(endeHI + 3);
    QStringList nummer = z;
    nummer[12] = QStringLiteral("abc 2.45 12.0");
    QTest::newRow("9 Flügelnummer") << g.bytes(nummer) << false
                                     << QStringLiteral("Zeile 13: Die Zeile beginnt nicht mit einer Flügelnummer");
    QStringList teilt = z;
    // A "#" inside a value would start a new record in the stored "#nr;…" form, so the line would
    // come back split.
    teilt[12] = QStringLiteral("001 2#002 12.0");
    QTest::newRow("A geteilter Wert") << g.bytes(teilt) << false
                                      << QStringLiteral("Zeile 13: Die Flügelzeile käme nach dem Speichern anders zurück");
    QStringList doppelt = z;
    // "1" is the same wing number as "001" on the line before.
    doppelt[13] = QStringLiteral("1 2.12 8.1");
    QTest::newRow("B doppelte Nummer") << g.bytes(doppelt) << false
                                       << QStringLiteral("Zeile 14: Die Flügelnummer steht in diesem Block schon");
}

void TestImport::fehlerAendertNichts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ordner);
    QFETCH(QString, grund);
    const QString name = QString::fromLatin1(QTest::currentDataTag()).left(1) + QStringLiteral(".Bee");
    QString pfad = Testumgebung::heim() + QStringLiteral("/bee/") + name;
    // A folder at the path makes the file unreadable.
    if (ordner)
        QDir().mkpath(pfad);
    else
        pfad = datei(name, bytes);
    const Zustand vorher = zustand();
    // Emptied after the snapshot, so the counts below see only this import.
    Naht::leeren();
    importiere(pfad);
    QVERIFY(zustand() == vorher);
    const QList<Meldung::Eintrag> m = Meldung::Test::protokoll();
    QCOMPARE(m.size(), 1);
    QCOMPARE(m[0].symbol, Meldung::Symbol::Ausruf);
    QCOMPARE(m[0].knoepfe, Meldung::Knoepfe::OK);
    QCOMPARE(m[0].titel, QStringLiteral("Importieren"));
    QVERIFY2(m[0].text.startsWith(pfad + QStringLiteral("\n") + grund), qPrintable(m[0].text));
    QVERIFY(m[0].text.endsWith(QStringLiteral("Es wurde nichts importiert.")));
    // Neither saving nor starting a new examination may be reached when the file is refused.
    QCOMPARE(aufrufe(QStringLiteral("UntersuchungSpeichern")), 0);
    QCOMPARE(aufrufe(QStringLiteral("NeueUntersuchung")), 0);
    QVERIFY(!Ablauf::IstSanduhr());
}

void TestImport::meldungInDerSprache()
{
    // English messages. German is restored before the checks, which read the recorded text.
    Texte::SpracheEnglisch();
    const QString pfad = datei(QStringLiteral("en.Bee"), QByteArray("D3\r\n"));
    importiere(pfad);
    Texte::SpracheDeutsch();
    const QList<Meldung::Eintrag> m = Meldung::Test::protokoll();
    QCOMPARE(m.size(), 1);
    QCOMPARE(m[0].titel, QStringLiteral("Import"));
    QCOMPARE(m[0].text, pfad + QStringLiteral("\nLine 2: The file ends before line 12.\nNothing has been imported."));
}

void TestImport::abbrechenImDialog()
{
    const Zustand vorher = zustand();
    // The hourglass is on beforehand; a cancelled import must still turn it off.
    Ablauf::Sanduhr();
    HG::Form().men_Datei(3)->trigger();  // no answer queued: Cancel
    QVERIFY(zustand() == vorher);
    QVERIFY(Meldung::Test::protokoll().isEmpty());
    QVERIFY(!Ablauf::IstSanduhr());
}

void TestImport::abbrechenBeimSpeichern_data()
{
    QTest::addColumn<bool>("nurErgebnisVorher");
    QTest::newRow("vorher gemessen") << false;
    QTest::newRow("vorher importiert") << true;
}

// A changed examination leads to one save attempt, and the stub reports it failed, so the import
// stops. Only the hint line differs, and MerkmaleNurErgebnis keeps either earlier value.
void TestImport::abbrechenBeimSpeichern()
{
    QFETCH(bool, nurErgebnisVorher);
    MerkmaleNurErgebnis = nurErgebnisVorher;
    Geaendert = true;
    Naht::ersetze(QStringLiteral("UntersuchungSpeichern"), [](const QVariantList&) { return QVariant(false); });
    Zustand vorher = zustand();
    importiere(datei(QStringLiteral("b.Bee"), G::beispiel().bytes()));
    QCOMPARE(aufrufe(QStringLiteral("UntersuchungSpeichern")), 1);
    Zustand nachher = zustand();
    // The hint line is cleared before the question; everything else stays.
    vorher.hinweis = nachher.hinweis;
    QVERIFY(nachher == vorher);
    QCOMPARE(MerkmaleNurErgebnis, nurErgebnisVorher);
}

// Old picture state is set first. Import must clear the path, all four picture fields and every
// position (-1000), and mark no picture as loaded.
void TestImport::keinAltesBild()
{
    BildDatei = QStringLiteral("/alt/scan.bmp");
    BildGeladen = true;
    GrafikFeld[1] = QStringLiteral("/alt/scan.bmp;001/10/10;");
    FluegelX[1] = 10;
    FluegelY[1] = 10;
    importiere(datei(QStringLiteral("c.Bee"), G::beispiel().bytes()));
    QVERIFY(BildDatei.isEmpty());
    for (int i = 1; i <= 4; ++i)
        QVERIFY(GrafikFeld[i].isEmpty());
    for (int i = 0; i <= MaxFluegel; ++i)
        QCOMPARE(FluegelX[i], -1000.0f);
    // The overview view has no picture to show: it asks for one, as after a new examination.
    QVERIFY(!BildGeladen);
    // With no picture loaded, the overview view keeps its picture box hidden.
    AnsichtEinstellen(QStringLiteral("Alle"));
    QVERIFY(HG::Form().pic_Alle->isHidden());
}

void TestImport::seltsameNummernUeberleben()
{
    HG& hg = HG::Form();
    G g = G::beispiel();
    // Wing numbers 999 and 7, then 8 to 257: 252 wings in each block, with 258 added to CI only,
    // giving 253 and 252 rows.
    g.fluegel = {{"999", "2.45", "12.0", "0.845", "12.0", "+1.2"}, {"7", "2.45", "12.0", "0.845", "12.0", "+1.2"}};
    for (int i = 8; i <= 257; ++i)
        g.fluegel << G::fluegelAus(i, 2.3, 12.3, 0.8, 14.0, 1.2);
    QStringList z = g.zeilen();
    z.insert(z.indexOf(QStringLiteral("EndeCI")), QStringLiteral("258 2.00 10.0"));  // blocks of different lengths
    importiere(datei(QStringLiteral("seltsam.Bee"), g.bytes(z)));
    QVERIFY(Meldung::Test::protokoll().isEmpty());
    QCOMPARE(hg.Liste(0)->count(), 253);
    QCOMPARE(hg.Liste(1)->count(), 252);
    // Moving the mouse over the curves must show a wing number label for the odd numbers too.
    Kurve1_MouseMove(0, 0, 11.3f, 0.65f);
    QVERIFY(!hg.lab_Flügelnummer(0)->isHidden());
    AnsichtEinstellen(QStringLiteral("Korrel"));
    Diagram_MouseMove(0, 0, 6.0f, 0.005f);
    QVERIFY(!hg.lab_Flügelnummer(1)->isHidden());
    // The last row of list 0 has no partner and is never chosen; the Edit menu reads row "007".
    Steuer::waehle(hg.Liste(0), hg.Liste(0)->count() - 1);
    hg.men_Bearbeiten_->popup(QPoint(0, 0));
    hg.men_Bearbeiten_->hide();
    Steuer::waehle(hg.Liste(0), 0);
    hg.men_Bearbeiten_->popup(QPoint(0, 0));
    hg.men_Bearbeiten_->hide();
}

// A second import of the same file gives the same state as the first and still two rows, not four.
void TestImport::zweimalHintereinander()
{
    const QString pfad = datei(QStringLiteral("d.Bee"), G::beispiel().bytes());
    importiere(pfad);
    const Zustand erst = zustand();
    importiere(pfad);
    QVERIFY(zustand() == erst);
    QCOMPARE(Testumgebung::listenZeilen(0).size(), 2);
}

ALARIX_TEST_MAIN(TestImport)
#include "tst_import.moc"
