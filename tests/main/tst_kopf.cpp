// The sample header on the real main window: key filters and typing limits, the completions on
// leaving a field, the change mark, the breeder lookup against a results file and the race choice.
#include "../common/Testumgebung.h"

#include "main/HG.h"
#include "main/Kopf.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Bildfeld.h"
#include "platform/Ini.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Steuer.h"
#include "results/Ergebnisdatei.h"
#include "settings/Optionen.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSqlQuery>

using namespace Haupt;

namespace {

// Replacement for a seam that ignores its arguments and returns an invalid QVariant. fenster()
// installs it for ProtokollZeichnen and AnsichtEinstellen, so those calls still appear in the
// protocol but draw nothing.
QVariant nichts(const QVariantList&) { return QVariant(); }

// Counts how often a seam name appears in the protocol. For example, anzahl("Piepton") is the
// number of beeps since the last Naht::leeren().
int anzahl(const QString& name) { return static_cast<int>(Naht::protokoll().count(name)); }

// The results file sits in a subfolder of the test home, so zuechterdatei must create that folder
// first.
QString ergebnisdatei() { return Testumgebung::heim() + QStringLiteral("/Wabenhof/Kopf.wdb"); }

// A results file with the breeders' rows, open on the shared connection.
void zuechterdatei(const QList<QPair<QString, QVariant>>& zeilen)
{
    // The parent folder is created before TabelleAnlegen, which writes the file inside it.
    QDir().mkpath(QFileInfo(ergebnisdatei()).absolutePath());
    QVERIFY(TabelleAnlegen(ergebnisdatei()));
    // The global Datenbank is set to this file and opened on the shared results connection, the
    // one the breeder lookup reads through.
    Datenbank = ergebnisdatei();
    QVERIFY(ErgebnisdateiOeffnen(Datenbank));
    // Rows are numbered K1, K2, …, in list order. The eleventh and last entry (Müller) therefore
    // gets K11, which zuechterSuche addresses as K plus kZuechter.size().
    int nr = 0;
    for (const auto& [name, zbNr] : zeilen) {
        QSqlQuery q(ErgebnisVerbindung());
        q.prepare(QStringLiteral("INSERT INTO Ergebnisse (U_NR, Z_NAME, ZB_NR) VALUES (?, ?, ?)"));
        q.addBindValue(QStringLiteral("K%1").arg(++nr));
        q.addBindValue(name);
        q.addBindValue(zbNr);
        // A failing QVERIFY returns only from this helper. The calling test keeps running, but it
        // is already marked as failed.
        QVERIFY(q.exec());
    }
}

// Each entry is a breeder name and the ZB_NR stored for it. "Leer" stores a typed null string, so
// its column is NULL, while "Kurz" stores a single blank.
const QList<QPair<QString, QVariant>> kZuechter = {
    {"Huber", "12-345-007-2009"},
    {"Maier", "345-007-2009"},
    {"Kurz", " "},
    {"Leer", QVariant(QMetaType(QMetaType::QString))},
    {"Lang", "12-3456-7-2009"},
    {"Eng", "12-34-567-2009"},
    // Decoys first: a pattern match or a quoting fault would find them before the real row.
    {"O'Brienx", "11-111-1-2011"},
    {"OXBrien*?", "22-222-2-2012"},
    {"O'Brien*?", "07-005-1-2010"},
    {"Jahr3", "44-444-4-201"},
    // Stored by another tool in Windows-1252 (see zuechterSuche).
    {QString::fromUtf8("Müller"), "13-456-007-2010"},
};
}

class TestKopf : public QObject {
    Q_OBJECT

    HG& hg() { return HG::Form(); }

    // Writes the settings file (by default only Neu=0), points IniDatei at it, loads German and
    // shows the main window. Not becoming active only warns. The seams are replaced after the
    // window exists. Recording then starts and the protocol is emptied, so only the test's own
    // actions are counted. Geaendert is cleared last, so nothing done during setup counts as a
    // change.
    HG& fenster(const QByteArray& einstellungen = "[Start]\nNeu=0\n")
    {
        Testumgebung::schreibeDatei(Pfade::einstellungsDatei(), einstellungen);
        IniDatei = Pfade::einstellungsDatei();
        Texte::SprachtabelleFuellen(0);
        HG& h = HG::Form();
        h.show();
        if (!QTest::qWaitForWindowActive(&h))
            qWarning("main window not active");
        Naht::ersetze(QStringLiteral("ProtokollZeichnen"), nichts);
        Naht::ersetze(QStringLiteral("AnsichtEinstellen"), nichts);
        Naht::aufzeichnen(true);
        Naht::leeren();
        Geaendert = false;
        return h;
    }

    // Returns nullptr for every name it does not know, including the combo boxes Besitzer, Name
    // and Begattung. aenderungen relies on that to fall back to the combos.
    QLineEdit* feld(const QString& name)
    {
        HG& h = hg();
        if (name == QLatin1String("Jahr"))
            return h.txt_Jahr;
        if (name == QLatin1String("LV"))
            return h.txt_LV;
        if (name == QLatin1String("ZNr"))
            return h.txt_ZNr;
        if (name == QLatin1String("KNr"))
            return h.txt_KNr;
        if (name == QLatin1String("UNr"))
            return h.txt_UNr;
        if (name == QLatin1String("Volk"))
            return h.txt_Volk;
        return nullptr;
    }

    // A header line edit or the judgement box.
    QWidget* eingabe(const QString& name)
    {
        if (name == QLatin1String("Ergebnis"))
            return hg().txt_Ergebnis;
        return feld(name);
    }

    // Only a Textfeld is tested with qobject_cast. Every other widget is taken as a QLineEdit,
    // which holds for everything eingabe() returns.
    static QString textVon(const QWidget* w)
    {
        if (const auto* t = qobject_cast<const Textfeld*>(w))
            return t->text();
        return static_cast<const QLineEdit*>(w)->text();
    }

    // Chooses the first entry of the breeder list with the Down key.
    void zuechterWaehlen(const QString& name)
    {
        HG& h = hg();
        // The list gets the chosen name plus "Zweiter", so that later a Down key has a different
        // entry to move to.
        Steuer::fuelle(h.cbo_Name, {name, QStringLiteral("Zweiter")});
        h.cbo_Name->setFocus();
        QTest::keyClick(h.cbo_Name, Qt::Key_Down);
    }

private slots:
    // German locale makes the comma the decimal sign, which the "7,5" row of mitNullen depends on.
    void initTestCase()
    {
        LaufzeitEinrichten();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void init()
    {
        // Every test starts from a fresh environment with all seams restored and Drohnen off.
        Testumgebung::frisch();
        Naht::alleZuruecksetzen();
        Drohnen = false;
    }

    void cleanup()
    {
        // Recording stops before the reset, so the reset's own seam calls do not enter the
        // protocol. The results file is closed so the next test can create its own.
        Naht::aufzeichnen(false);
        ProgrammZuruecksetzen();
        ErgebnisdateiSchliessen();
        Naht::alleZuruecksetzen();
    }

    // ---- plain rules ----

    void jahr_data()
    {
        QTest::addColumn<QString>("ein");
        QTest::addColumn<QString>("aus");
        // Two-digit years from 91 to 99 get 19, and 90 down to 00 get 20: 91 → 1991, 90 → 2090.
        // Other lengths stay as typed. "9a" still has two characters and starts with 9, so it
        // becomes "209a".
        QTest::newRow("91") << "91" << "1991";
        QTest::newRow("99") << "99" << "1999";
        QTest::newRow("90") << "90" << "2090";
        QTest::newRow("00") << "00" << "2000";
        QTest::newRow("05") << "05" << "2005";
        QTest::newRow("5") << "5" << "5";
        QTest::newRow("199") << "199" << "199";
        QTest::newRow("1990") << "1990" << "1990";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("9a: number at the start") << "9a" << "209a";
    }

    void jahr()
    {
        QFETCH(QString, ein);
        // QTEST compares the result with column "aus" of the current row.
        QTEST(JahrVervollstaendigt(ein), "aus");
    }

    void mitNullen_data()
    {
        QTest::addColumn<QString>("ein");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<QString>("aus");
        // Numbers are padded to stellen digits, and longer numbers or text are kept as they are.
        // "7,5" is read with the German comma and rounded to 8, giving "008". "-7" keeps its sign
        // before the padding, and surrounding blanks are dropped.
        QTest::newRow("7 as 00") << "7" << 2 << "07";
        QTest::newRow("12 as 00") << "12" << 2 << "12";
        QTest::newRow("5 as 000") << "5" << 3 << "005";
        QTest::newRow("45 as 000") << "45" << 3 << "045";
        QTest::newRow("1234 as 000") << "1234" << 3 << "1234";
        QTest::newRow("empty") << "" << 3 << "";
        QTest::newRow("A12") << "A12" << 3 << "A12";
        QTest::newRow("12A") << "12A" << 3 << "12A";
        QTest::newRow("7,5 rounds away from zero") << "7,5" << 3 << "008";
        QTest::newRow("negative") << "-7" << 3 << "-007";
        QTest::newRow("blanks around") << " 7 " << 2 << "07";
    }

    void mitNullen()
    {
        QFETCH(QString, ein);
        QFETCH(int, stellen);
        QTEST(MitNullen(ein, stellen), "aus");
    }

    void zuchtbuchnummer_data()
    {
        QTest::addColumn<QString>("zbNr");
        QTest::addColumn<bool>("mitVerband");
        QTest::addColumn<QString>("verband");
        QTest::addColumn<QString>("zuechter");
        QTest::addColumn<QString>("koenigin");
        QTest::addColumn<QString>("jahr");
        // The rows take the association from characters 1–2, the breeder from 4–6 and the queen
        // from character 8 up to the last hyphen, and the year after it. In "12-3456-7-2009" the
        // second hyphen is the 8th character, hence "345" and "-7".
        QTest::newRow("all four") << "12-345-007-2009" << true << "12" << "345" << "007" << "2009";
        QTest::newRow("queen 67") << "12-345-67-2009" << true << "12" << "345" << "67" << "2009";
        QTest::newRow("no association") << "345-007-2009" << false << "" << "" << "345-007" << "2009";
        QTest::newRow("queen and year") << "67-2009" << false << "" << "" << "67" << "2009";
        QTest::newRow("p2 = 8") << "12-3456-7-2009" << true << "12" << "345" << "-7" << "2009";
        // With the second hyphen at position 6, as in "12-34-567-2009" or "1-345-67-2009", there
        // is no association: everything before the last hyphen becomes the queen.
        QTest::newRow("p2 = 6") << "12-34-567-2009" << false << "" << "" << "12-34-567" << "2009";
        QTest::newRow("one-digit association") << "1-345-67-2009" << false << "" << "" << "1-345-67" << "2009";
        QTest::newRow("three-digit year") << "44-444-4-201" << true << "44" << "444" << "4" << "201";
        QTest::newRow("a blank") << " " << false << "" << "" << "" << "";
        QTest::newRow("empty") << "" << false << "" << "" << "" << "";
        // Without a hyphen the whole text is the year. A single blank gives four empty parts.
        QTest::newRow("no hyphen") << "2009" << false << "" << "" << "" << "2009";
        QTest::newRow("no year") << "12-345-67-" << true << "12" << "345" << "67" << "";
        QTest::newRow("two-digit year") << "12-345-67-09" << true << "12" << "345" << "67" << "09";
    }

    void zuchtbuchnummer()
    {
        QFETCH(QString, zbNr);
        const Zuchtbuchnummer z = ZuchtbuchnummerTeilen(zbNr);
        QTEST(z.mitVerband, "mitVerband");
        QTEST(z.verband, "verband");
        QTEST(z.zuechter, "zuechter");
        QTEST(z.koenigin, "koenigin");
        QTEST(z.jahr, "jahr");
    }

    // ---- the fields on the window ----

    void vervollstaendigenBeimVerlassen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ein");
        QTest::addColumn<QString>("aus");
        QTest::addColumn<bool>("geaendert");
        QTest::newRow("year 91") << "Jahr" << "91" << "1991" << true;
        QTest::newRow("year 90") << "Jahr" << "90" << "2090" << true;
        QTest::newRow("year 00") << "Jahr" << "00" << "2000" << true;
        QTest::newRow("year 05") << "Jahr" << "05" << "2005" << true;
        QTest::newRow("year 95") << "Jahr" << "95" << "1995" << true;
        QTest::newRow("year 5") << "Jahr" << "5" << "5" << false;
        QTest::newRow("year 199") << "Jahr" << "199" << "199" << false;
        QTest::newRow("year 1990") << "Jahr" << "1990" << "1990" << false;
        QTest::newRow("association 7") << "LV" << "7" << "07" << true;
        QTest::newRow("association 12") << "LV" << "12" << "12" << false;
        QTest::newRow("association empty") << "LV" << "" << "" << false;
        QTest::newRow("breeder number 5") << "ZNr" << "5" << "005" << true;
        QTest::newRow("breeder number 45") << "ZNr" << "45" << "045" << true;
        QTest::newRow("breeder number empty") << "ZNr" << "" << "" << false;
        QTest::newRow("queen 3") << "KNr" << "3" << "003" << true;
        QTest::newRow("queen 1234") << "KNr" << "1234" << "1234" << false;
        QTest::newRow("queen A12") << "KNr" << "A12" << "A12" << false;
        QTest::newRow("queen empty") << "KNr" << "" << "" << false;
        QTest::newRow("examination number: no completion") << "UNr" << "7" << "7" << false;
    }

    void vervollstaendigenBeimVerlassen()
    {
        QFETCH(QString, name);
        QFETCH(QString, ein);
        fenster();
        QLineEdit* f = feld(name);
        f->setFocus();
        // Typing alone must not complete the text. Geaendert is cleared after typing, so the
        // assert at the end sees only what leaving the field changed.
        QTest::keyClicks(f, ein);
        QCOMPARE(f->text(), ein);
        Geaendert = false;
        QTest::keyClick(f, Qt::Key_Tab);
        QVERIFY(!f->hasFocus());
        QTEST(f->text(), "aus");
        // Geaendert turns true only when the completion altered the text. "5" in the year stays
        // "5" and leaves it false.
        QTEST(Geaendert, "geaendert");
    }

    // Switching to another window is no leaving of the field; Enter is none either.
    void andereGruendeVervollstaendigenNicht()
    {
        HG& h = fenster();
        h.txt_LV->setFocus();
        QTest::keyClicks(h.txt_LV, "7");
        // Neither Return nor a switch to another window counts as leaving. "7" stays "7" until
        // focus moves to another field in the same window.
        QTest::keyClick(h.txt_LV, Qt::Key_Return);
        QCOMPARE(h.txt_LV->text(), QStringLiteral("7"));
        QWidget anderes;
        anderes.resize(100, 100);
        anderes.show();
        anderes.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&anderes));
        QCOMPARE(h.txt_LV->text(), QStringLiteral("7"));
        anderes.close();
        h.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h));
        QCOMPARE(h.txt_LV->text(), QStringLiteral("7"));
        h.txt_Jahr->setFocus();
        QCOMPARE(h.txt_LV->text(), QStringLiteral("07"));
    }

    void tastenfilter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("piepen");
        // The year takes only digits, up to 4. Typing past a limit is dropped without a beep, but
        // a character the field would reject anyway still beeps. For example, "12x" in LV gives
        // "12" and one beep, while "-1.9" in the year gives "19" and two beeps.
        QTest::newRow("year: a letter between digits") << "Jahr" << "2a0" << "20" << 1;
        QTest::newRow("year: at most 4") << "Jahr" << "123456" << "1234" << 0;
        QTest::newRow("year: minus and point") << "Jahr" << "-1.9" << "19" << 2;
        QTest::newRow("association: at most 2") << "LV" << "123" << "12" << 0;
        QTest::newRow("association: letter beyond the limit beeps") << "LV" << "12x" << "12" << 1;
        QTest::newRow("breeder number: at most 3") << "ZNr" << "1234" << "123" << 0;
        QTest::newRow("breeder number: blank") << "ZNr" << " 5" << "5" << 1;
        // The queen field takes any characters up to 10, so "A1-b/2 xyz9" loses only its last
        // character. Colony and judgement have no filter and no limit here.
        QTest::newRow("queen: any text, at most 10") << "KNr" << "A1-b/2 xyz9" << "A1-b/2 xyz" << 0;
        QTest::newRow("colony: no filter") << "Volk" << "Volk 7a" << "Volk 7a" << 0;
        QTest::newRow("judgement: no filter") << "Ergebnis" << "ja, passt" << "ja, passt" << 0;
    }

    void tastenfilter()
    {
        QFETCH(QString, name);
        QFETCH(QString, tasten);
        fenster();
        QWidget* f = eingabe(name);
        f->setFocus();
        QTest::keyClicks(f, tasten);
        QTEST(textVon(f), "text");
        QTEST(anzahl("Piepton"), "piepen");
    }

    void tastenOhneZeichenUndAuswahl()
    {
        HG& h = fenster();
        QLineEdit* jahr = h.txt_Jahr;
        jahr->setFocus();
        QTest::keyClicks(jahr, "2009");
        // Cursor keys, Delete and Ctrl+C on a full year field must not beep, even though the field
        // is at its limit.
        for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Delete})
            QTest::keyClick(jahr, k);
        QTest::keyClick(jahr, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(anzahl("Piepton"), 0);
        // A selection makes room within the limit.
        jahr->selectAll();
        QTest::keyClicks(jahr, "19");
        QCOMPARE(jahr->text(), QStringLiteral("19"));
        h.txt_KNr->setFocus();
        QTest::keyClicks(h.txt_KNr, "1234567890");
        // Selecting three characters from index 2 ("345") and typing "AB" replaces them. That
        // leaves 9 characters, within the limit of 10.
        h.txt_KNr->setSelection(2, 3);
        QTest::keyClicks(h.txt_KNr, "AB");
        QCOMPARE(h.txt_KNr->text(), QStringLiteral("12AB67890"));
        // Program writes are never cut.
        h.txt_Jahr->setText(QStringLiteral("12345"));
        QCOMPARE(h.txt_Jahr->text(), QStringLiteral("12345"));
        h.txt_KNr->setText(QStringLiteral("123456789012"));
        QCOMPARE(h.txt_KNr->text(), QStringLiteral("123456789012"));
    }

    // Enter first takes over a bee (the window's preview), then the digit field beeps.
    void enterInZiffernfeld()
    {
        HG& h = fenster();
        h.txt_Jahr->setFocus();
        // Return in an empty digit field adds one entry to Liste(2). The filtered protocol shows
        // ÜbernehmenStart before Piepton, never the other way round.
        QTest::keyClick(h.txt_Jahr, Qt::Key_Return);
        QCOMPARE(h.Liste(2)->count(), 1);
        const QStringList folge = Naht::protokoll().filter(QRegularExpression("^(ÜbernehmenStart|Piepton)$"));
        QCOMPARE(folge, (QStringList{QString::fromUtf8("ÜbernehmenStart"), "Piepton"}));
    }

    void aenderungen_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* n : {"UNr", "Besitzer", "Name", "LV", "ZNr", "KNr", "Jahr", "Begattung", "Volk", "Ergebnis"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }

    void aenderungen()
    {
        QFETCH(QString, name);
        HG& h = fenster();
        QWidget* w = eingabe(name);
        // Names that eingabe() does not know map to the three combo boxes.
        if (!w)
            w = name == QLatin1String("Besitzer") ? h.cbo_Besitzer
                : name == QLatin1String("Name")   ? h.cbo_Name
                                                  : h.cbo_Begattung;
        Steuer::setzeText(w, QStringLiteral("Wert 1"));
        QVERIFY(Geaendert);
        Geaendert = false;
        // Setting the same text again is no change. Setting it empty is one again.
        Steuer::setzeText(w, QStringLiteral("Wert 1"));
        QVERIFY(!Geaendert);
        Steuer::setzeText(w, QString());
        QVERIFY(Geaendert);
        // Writing into the breeder combo's text must never trigger the breeder lookup.
        QCOMPARE(anzahl("cbo_Name_Click"), 0);
    }

    void tabfolge()
    {
        HG& h = fenster();
        const QList<QWidget*> erwartet = {h.txt_UNr,  h.cbo_Besitzer,  h.cbo_Name, h.txt_LV,  h.txt_ZNr,
                                          h.txt_KNr,  h.txt_Jahr,      h.cbo_Begattung, h.txt_Volk, h.cbo_A_D,
                                          h.cbo_Rasse, h.txt_Ergebnis};
        // Starting at UNr, eleven Tabs must visit the twelve header widgets in exactly this order.
        h.txt_UNr->setFocus();
        QList<QWidget*> folge = {QApplication::focusWidget()};
        for (int i = 1; i < erwartet.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            folge << QApplication::focusWidget();
        }
        QCOMPARE(folge, erwartet);
    }

    void rasseIgnoriertTippen()
    {
        HG& h = fenster();
        const int vorher = h.cbo_Rasse->currentIndex();
        h.cbo_Rasse->setFocus();
        // The protocol is emptied after focusing, so calls caused by the focus itself do not count
        // against the typing.
        Naht::leeren();
        // Letters and a blank typed into the race box must not pick an entry, beep or set the
        // change mark.
        QTest::keyClicks(h.cbo_Rasse, "Lm ");
        QCOMPARE(h.cbo_Rasse->currentIndex(), vorher);
        QCOMPARE(anzahl("cbo_Rasse_Click"), 0);
        QCOMPARE(anzahl("Piepton"), 0);
        QVERIFY(!Geaendert);
    }

    // ---- breeder lookup ----

    void zuechterSuche_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lv");
        QTest::addColumn<QString>("znr");
        QTest::newRow("Huber") << "Huber" << "12" << "345";
        QTest::newRow("Maier: no association") << "Maier" << "99" << "999";
        QTest::newRow("Kurz: a blank") << "Kurz" << "99" << "999";
        QTest::newRow("Leer: NULL") << "Leer" << "99" << "999";
        QTest::newRow("Lang: p2 = 8") << "Lang" << "12" << "345";
        QTest::newRow("Eng: p2 = 6") << "Eng" << "99" << "999";
        QTest::newRow("O'Brien*?") << "O'Brien*?" << "07" << "005";
        QTest::newRow("year of three digits") << "Jahr3" << "44" << "444";
        QTest::newRow("Niemand: no row") << "Niemand" << "99" << "999";
        QTest::newRow("blanks belong to the name") << " Huber" << "99" << "999";
        QTest::newRow("name stored in Windows-1252") << QString::fromUtf8("Müller") << "13" << "456";
        // The column compares without regard to case; a name in another code page too.
        QTest::newRow("small letters") << "huber" << "12" << "345";
        QTest::newRow("capitals, name in Windows-1252") << QString::fromUtf8("MÜLLER") << "13" << "456";
        QTest::newRow("blanks belong to a name in Windows-1252") << QString::fromUtf8("Müller ") << "99" << "999";
    }

    void zuechterSuche()
    {
        QFETCH(QString, name);
        HG& h = fenster();
        zuechterdatei(kZuechter);
        // The last row's name is overwritten with the raw bytes shown, so that row holds the name
        // in a single-byte code page rather than UTF-8.
        QVERIFY(Testumgebung::textBytesSetzen(ergebnisdatei(), QStringLiteral("K%1").arg(kZuechter.size()),
                                              QStringLiteral("Z_NAME"), QByteArray("M\xfcller")));
        // LV and breeder number start at 99 and 999. Rows that must not fill them keep these
        // values: no association (Maier, Eng), a blank or NULL number (Kurz, Leer), no matching
        // row, or a name with a leading or trailing blank.
        h.txt_LV->setText(QStringLiteral("99"));
        h.txt_ZNr->setText(QStringLiteral("999"));
        Naht::leeren();
        zuechterWaehlen(name);
        // Each choice from the list runs the lookup exactly once.
        QCOMPARE(anzahl("cbo_Name_Click"), 1);
        QCOMPARE(h.cbo_Name->currentText(), name);
        QTEST(h.txt_LV->text(), "lv");
        QTEST(h.txt_ZNr->text(), "znr");
        QVERIFY(Meldung::Test::protokoll().isEmpty());
    }

    void zuechterSucheOhneErgebnisdatei()
    {
        HG& h = fenster();
        zuechterdatei(kZuechter);
        const QString fehlt = Testumgebung::heim() + QStringLiteral("/Wabenhof/fehlt.wdb");
        Datenbank = fehlt;
        // Opening the missing file fails. The lookup then leaves both fields unchanged, shows no
        // message and does not create the missing file.
        QVERIFY(!ErgebnisdateiOeffnen(Datenbank));
        h.txt_LV->setText(QStringLiteral("99"));
        h.txt_ZNr->setText(QStringLiteral("999"));
        zuechterWaehlen(QStringLiteral("Huber"));
        QCOMPARE(anzahl("cbo_Name_Click"), 1);
        QCOMPARE(h.txt_LV->text(), QStringLiteral("99"));
        QCOMPARE(h.txt_ZNr->text(), QStringLiteral("999"));
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        QVERIFY(!QFileInfo::exists(fehlt));
    }

    // The lookup reads through the program's connection: it never opens or closes a file itself,
    // also when Datenbank names another (missing) file.
    void zuechterSucheLaesstVerbindungOffen()
    {
        fenster();
        zuechterdatei(kZuechter);
        // Remembers which file the connection holds before Datenbank is pointed at a missing file.
        // The lookup must leave the connection open on that same file.
        const QString offen = OffeneErgebnisdatei();
        Datenbank = Testumgebung::heim() + QStringLiteral("/Wabenhof/fehlt.wdb");
        zuechterWaehlen(QStringLiteral("Huber"));
        QCOMPARE(anzahl("cbo_Name_Click"), 1);
        QVERIFY(ErgebnisVerbindung().isOpen());
        QCOMPARE(OffeneErgebnisdatei(), offen);
        QVERIFY(!QFileInfo::exists(Datenbank));
    }

    // A new examination empties the breeder's text but leaves the list's current entry; choosing
    // that entry from the list again still looks the breeder up. A choice that changes the entry
    // looks up once.
    void zuechterSucheFuerAktuellenEintrag()
    {
        HG& h = fenster();
        zuechterdatei(kZuechter);
        zuechterWaehlen(QStringLiteral("Huber"));
        QCOMPARE(h.txt_LV->text(), QStringLiteral("12"));
        // Clearing only the edit text keeps the list's current index at 0, so Huber is still the
        // current entry.
        h.cbo_Name->setEditText(QString());
        QCOMPARE(h.cbo_Name->currentIndex(), 0);
        h.txt_LV->setText(QStringLiteral("99"));
        h.txt_ZNr->setText(QStringLiteral("999"));
        Naht::leeren();

        QAbstractItemView* liste = h.cbo_Name->view();
        h.cbo_Name->showPopup();
        // QTRY_VERIFY polls until the popup is visible, since it may appear only after further
        // events.
        QTRY_VERIFY(liste->isVisible());
        QCOMPARE(liste->currentIndex().row(), 0);
        // Return on row 0 picks the entry that is already current. It must still count as a choice
        // and restore 12/345.
        QTest::keyClick(liste, Qt::Key_Return);
        QCOMPARE(h.cbo_Name->currentText(), QStringLiteral("Huber"));
        QCOMPARE(anzahl("cbo_Name_Click"), 1);
        QCOMPARE(h.txt_LV->text(), QStringLiteral("12"));
        QCOMPARE(h.txt_ZNr->text(), QStringLiteral("345"));

        h.cbo_Name->showPopup();
        QTRY_VERIFY(liste->isVisible());
        QTest::keyClick(liste, Qt::Key_Down);
        // Moving to "Zweiter" and confirming is a second choice, which brings the count to 2.
        QTest::keyClick(liste, Qt::Key_Return);
        QCOMPARE(h.cbo_Name->currentText(), QStringLiteral("Zweiter"));
        QCOMPARE(anzahl("cbo_Name_Click"), 2);
    }

    // Only a choice from the list runs the lookup: typing a name and leaving with Tab or Return
    // does not, even when the text equals an entry.
    void zuechterSucheNurBeiWahl()
    {
        HG& h = fenster();
        zuechterdatei(kZuechter);
        Steuer::fuelle(h.cbo_Name, {QStringLiteral("Huber"), QStringLiteral("Maier")});
        h.txt_LV->setText(QStringLiteral("99"));
        h.cbo_Name->setFocus();
        QTest::keyClicks(h.cbo_Name, "Huber");
        // Typing an entry's exact text and leaving with Tab runs no lookup, and LV stays 99.
        QTest::keyClick(h.cbo_Name, Qt::Key_Tab);
        QCOMPARE(anzahl("cbo_Name_Click"), 0);
        QCOMPARE(h.txt_LV->text(), QStringLiteral("99"));

        h.cbo_Name->setFocus();
        h.cbo_Name->setEditText(QString());
        QTest::keyClicks(h.cbo_Name, "Huber");
        // Return in the name box takes over a bee like in the digit fields (Liste(2) gains one),
        // but still runs no lookup.
        QTest::keyClick(h.cbo_Name, Qt::Key_Return);
        QCOMPARE(anzahl("cbo_Name_Click"), 0);
        QCOMPARE(h.Liste(2)->count(), 1);
        QCOMPARE(h.txt_LV->text(), QStringLiteral("99"));

        h.cbo_Name->setFocus();
        h.cbo_Name->setEditText(QString());
        QTest::keyClicks(h.cbo_Name, "hu");
        QTest::keyClick(h.cbo_Name, Qt::Key_Tab);
        // Leaving after typing "hu" keeps "hu": it is not replaced by "Huber".
        QCOMPARE(h.cbo_Name->currentText(), QStringLiteral("hu"));

        Steuer::fuelle(h.cbo_Name, {QStringLiteral("Huber"), QStringLiteral("Maier")});
        h.cbo_Name->setFocus();
        QTest::keyClick(h.cbo_Name, Qt::Key_Down);
        QCOMPARE(anzahl("cbo_Name_Click"), 1);
        QCOMPARE(h.txt_LV->text(), QStringLiteral("12"));
        // Selecting from code is a choice too.
        h.txt_LV->setText(QStringLiteral("99"));
        // Choosing index 1 (Maier, no association) leaves LV at 99. Choosing index 0 then runs
        // Huber's lookup, so two code choices make three lookups in all.
        Steuer::waehle(h.cbo_Name, 1);
        Steuer::waehle(h.cbo_Name, 0);
        QCOMPARE(anzahl("cbo_Name_Click"), 3);
        QCOMPARE(h.txt_LV->text(), QStringLiteral("12"));
    }

    // ---- race ----

    void rasseWaehlen()
    {
        // The settings start with race 1 and a limit of 37% under the workers' key. Pressing Down
        // picks race 2, which must load worker, drone and line maps in that order and then redraw.
        HG& h = fenster("[Start]\nNeu=0\n[allgemeines]\nrasse=1\n[Merkmale Arbeiterinnen]\nL-Panzer O=37%\n");
        QCOMPARE(h.cbo_Rasse->currentIndex(), 1);
        h.cbo_Rasse->setFocus();
        QTest::keyClick(h.cbo_Rasse, Qt::Key_Down);
        QCOMPARE(h.cbo_Rasse->currentIndex(), 2);
        QVERIFY(Geaendert);
        const QStringList folge = Naht::protokoll().filter(
            QRegularExpression("^(LadenKarte5Arbeiterinnen|LadenKarte5Drohnen|LadenKarte5Linien|ProtokollZeichnen)$"));
        QCOMPARE(folge, (QStringList{"LadenKarte5Arbeiterinnen", "LadenKarte5Drohnen", "LadenKarte5Linien",
                                     "ProtokollZeichnen"}));
        QCOMPARE(Optionen::Form().txt_Panzer(0)->text(), QStringLiteral("37%"));
        const QString ini = QString::fromUtf8(Testumgebung::leseDatei(IniDatei));
        // The file must hold one [allgemeines] section and one rasse= line, both matched without
        // regard to case, with the value 2. A second section or key written in other capitals
        // would fail here.
        QCOMPARE(ini.count(QRegularExpression("^\\[allgemeines\\]", QRegularExpression::MultilineOption
                                                                           | QRegularExpression::CaseInsensitiveOption)),
                 1);
        QVERIFY(ini.contains(QStringLiteral("[allgemeines]")));
        QCOMPARE(ini.count(QRegularExpression("^rasse=", QRegularExpression::MultilineOption
                                                             | QRegularExpression::CaseInsensitiveOption)),
                 1);
        QVERIFY(ini.contains(QRegularExpression("^rasse=2$", QRegularExpression::MultilineOption
                                                                 | QRegularExpression::CaseInsensitiveOption)));

        // The next start chooses Ligustica again and loads its limits.
        Naht::aufzeichnen(false);
        ProgrammZuruecksetzen();
        Ini::vergiss();
        Naht::alleZuruecksetzen();
        Naht::aufzeichnen(true);
        IniDatei = Pfade::einstellungsDatei();
        HG& neu = HG::Form();
        // The new window restores race 2 from the file, shows 37% again and runs cbo_Rasse_Click
        // at start.
        QCOMPARE(neu.cbo_Rasse->currentIndex(), 2);
        QCOMPARE(Optionen::Form().txt_Panzer(0)->text(), QStringLiteral("37%"));
        QVERIFY(Naht::protokoll().contains("cbo_Rasse_Click"));
    }

    void rasseZeichnetOffeneAnsicht_data()
    {
        QTest::addColumn<QString>("ansicht");
        QTest::addColumn<QStringList>("erwartet");
        // A race change redraws only the open view. Curves and correlation each get one
        // AnsichtEinstellen call with their name, and the body-characteristics view gets none.
        QTest::newRow("curves") << "Kurven" << QStringList{"AnsichtEinstellen(Kurven)"};
        QTest::newRow("correlation") << "Korrel" << QStringList{"AnsichtEinstellen(Korrel)"};
        QTest::newRow("body characteristics") << "Merkmal" << QStringList{};
    }

    void rasseZeichnetOffeneAnsicht()
    {
        QFETCH(QString, ansicht);
        HG& h = fenster();
        if (ansicht == QLatin1String("Kurven"))
            h.Kurve2->show();
        else if (ansicht == QLatin1String("Korrel"))
            h.Diagram->show();
        else
            h.frm_Merkmale->show();
        Naht::leeren();
        h.cbo_Rasse->setFocus();
        QTest::keyClick(h.cbo_Rasse, Qt::Key_Down);
        QCOMPARE(anzahl("cbo_Rasse_Click"), 1);
        // protokollMitArgumenten() lists each call as "name(argument)", so the filter keeps every
        // AnsichtEinstellen call with its argument.
        QTEST(Naht::protokollMitArgumenten().filter(QStringLiteral("AnsichtEinstellen")), "erwartet");
    }

    void rasseAusserhalbWirdAbgelehnt()
    {
        HG& h = fenster();
        // A fifth entry is added, so index 4 can be chosen although the box normally holds fewer
        // races.
        h.cbo_Rasse->addItem(QStringLiteral("Fünfte"));
        Naht::leeren();
        Steuer::waehle(h.cbo_Rasse, 4);
        // The click runs, but nothing is loaded or redrawn and the change mark stays off. The
        // stored race reads 0, not 4.
        QCOMPARE(anzahl("cbo_Rasse_Click"), 1);
        QCOMPARE(anzahl("LadenKarte5Arbeiterinnen"), 0);
        QCOMPARE(anzahl("ProtokollZeichnen"), 0);
        QVERIFY(!Geaendert);
        QCOMPARE(Ini::zahl(QStringLiteral("Allgemeines"), QStringLiteral("Rasse"), -1, IniDatei), 0);
    }
};

ALARIX_TEST_MAIN(TestKopf)
#include "tst_kopf.moc"
