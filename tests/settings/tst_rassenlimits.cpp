// The race limits on the real dialog: the race chosen in the main window picks the prefix of
// every key, the loaders fill the limit fields, OK saves under that prefix alone (with the
// registry copies of the boundary lines), and Reset reads Backup.ini from the program folder.
#include "../common/Testumgebung.h"

#include "charts/Kurven.h"
#include "languages/Beschriften.h"
#include "main/HG.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Ini.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Registry.h"
#include "platform/Steuer.h"
#include "settings/Optionen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>

using namespace Haupt;

namespace {
QString ini() { return Pfade::einstellungsDatei(); }

const QByteArray kStart = "[Start]\nNeu=False\n";

HG& hauptfenster(const QByteArray& einstellungen)
{
    HG& hg = Testumgebung::hauptfenster(einstellungen);
    // The fourth entry is the text of the dialog's race-name field, so calling Optionen::Form()
    // here creates the dialog while no race is chosen yet; index 3 is the renamable race, and 0 to
    // 3 pair with the prefixes C-, M-, L- and P-.
    Steuer::fuelle(hg.cbo_Rasse, {"Carnica", "Mellifera", "Ligustica", Optionen::Form().txt_Rasse->text()});
    return hg;
}

// Chooses a race in the main window's race box, as a click does: its handler loads the limits.
// Choosing the race already chosen runs nothing, so the box is emptied first.
void rasseWaehlen(int index)
{
    // Setting -1 first makes a following pick of the same index a real change, so its handler runs
    // again; with index -1 the box stays empty, which is the no-race state.
    HG& hg = HG::Form();
    hg.cbo_Rasse->setCurrentIndex(-1);
    if (index >= 0)
        Steuer::waehle(hg.cbo_Rasse, index);
}

using Testumgebung::optionenGezeigt;

// Every limit field as text, in the order of the stored keys.
QStringList felder()
{
    Optionen& o = Optionen::Form();
    QStringList r;
    // Appends the text of the listed members of one field group, so a group's fields land in key
    // order.
    auto t = [&r](const Feld<QLineEdit>& f, std::initializer_list<int> idx) {
        for (int i : idx)
            r << f(i)->text();
    };
    t(o.txt_Filz, {0, 1, 2});
    t(o.txt_Haarlänge, {0, 1, 2});
    t(o.txt_Panzer, {0, 1, 2, 3});
    // Combo boxes enter the list as index numbers, so the whole dialog compares as one string
    // list.
    r << QString::number(o.cbo_CIMittel(0)->currentIndex());
    t(o.txt_CIVal, {0});
    // Classes and maxima interleave (class 0, max 0, class 1, max 1, class 2) to follow "Klasse
    // 0", "max 0", "Klasse 1", "max 1", "Klasse 2" in kArbeiterinnen; the workers' part then has
    // 17 entries, like that table.
    r << o.txt_CIK(0)->text() << o.txt_CI(0)->text() << o.txt_CIK(1)->text() << o.txt_CI(1)->text() << o.txt_CIK(2)->text();
    t(o.txt_Haarfarbe, {0, 1, 2, 3});
    t(o.txt_PanzerD, {0, 1, 2, 3});
    r << QString::number(o.cbo_CIMittel(1)->currentIndex());
    t(o.txt_CIVal, {1});
    r << o.txt_CIK(3)->text() << o.txt_CI(3)->text();
    t(o.txt_Linien, {0, 1, 2, 3, 4, 5});
    // "0" when the first line choice is checked, "1" for the second, "-" when neither is; the
    // Korrelation tests tie "0" to the value -1 and "1" to the others.
    r << (o.opt_Linien(0)->isChecked() ? "0" : (o.opt_Linien(1)->isChecked() ? "1" : "-"));
    // Both side boxes are recorded, so a check on the list also sees whether the second box
    // followed the first.
    r << QString::number(o.cbo_DV(0)->currentIndex()) << QString::number(o.cbo_DV(1)->currentIndex());
    return r;
}

// The 38 values line up with felder(): 17 worker fields, 12 drone fields, six lines, the line
// choice and two side boxes. For German only entries holding a point change ("2.5" becomes "2,5",
// "0.920" becomes "0,920"); ranges and shares stay as they are.
QStringList vorgaben(bool deutsch)
{
    // Index 6 is "Panzer O", 29 is the workers' CI line and 35 to 37 are the line choice and the
    // side boxes; zuruecksetzen overwrites these indexes.
    QStringList r = {"100%", "50%", "0%", "100%", "30%", "0%", "100%", "30%", "0%", "0%", "0", "2.5",
                     "15-17", "15%", "01-15", "2%", "16-17", "100%", "20%", "0%", "0%", "100%", "10%", "0%", "0%",
                     "0", "1.8", "01-11", "0%", "2.00", "0.920", "0.00", "1.40", "0.880", "0.50", "0", "0", "0"};
    if (deutsch)
        for (QString& s : r)
            if (s.contains(u'.'))
                s.replace(u'.', u',');
    return r;
}

// Worker keys in the order OK writes them under [Merkmale Arbeiterinnen]; with the prefix stripped
// they must equal the M- lines OK adds.
const QStringList kArbeiterinnen = {"Filzbinden F_", "Filzbinden ff", "Filzbinden f", QString::fromUtf8("Haarlänge k"),
                                    QString::fromUtf8("Haarlänge m"), QString::fromUtf8("Haarlänge l"), "Panzer O",
                                    "Panzer E", "Panzer 1R", "Panzer 2R", "CI Mittel A", "Mittelwert", "Klasse 0",
                                    "max 0", "Klasse 1", "max 1", "Klasse 2"};
// Drone keys for [Merkmale Drohnen]; "Mittelwert" also appears in the worker table, which is kept
// apart only by its section.
const QStringList kDrohnen = {"Haarfarbe gr", "Haarfarbe br", "Haarfarbe ge", "Haarfarbe sch", "Panzer Drohn O",
                              "Panzer Drohn I", "Panzer Drohn 1R", "Panzer Drohn 2R", "CI Mittel D", "Mittelwert",
                              "Klasse 3", "max 3"};
// Boundary-line keys for [Grenzlinien]; the registry copies use the same names.
const QStringList kLinien = {"CI Arbeit", "HI Arbeit", "DV Arbeit", "CI Drohn", "HI Drohn", "DV Drohn", "Korrelation",
                             "DV ><"};

QStringList zeilen(const QByteArray& roh) { return QString::fromUtf8(roh).split(u'\n'); }

// Ini::vergiss runs before every read, and "<fehlt>" comes back for an absent key, so a missing
// key never equals an expected value.
QString wertIn(const QString& sektion, const QString& schluessel)
{
    Ini::vergiss();
    return Ini::text(sektion, schluessel, QStringLiteral("<fehlt>"), ini());
}

QLocale sprache(const QString& s)
{
    // Any code other than "de" gives US English; the locale picks the decimal separator that the
    // fields show and accept.
    return s == "de" ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QLocale::English, QLocale::UnitedStates);
}
}

class TestRassenlimits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LaufzeitEinrichten(); }

    // Runs before each test: program state is prepared again, English and language table 0 are
    // set, both Betriebsart values become 1, and the three named drawing hooks go through
    // nahtLeer.
    void init()
    {
        Testumgebung::programmVorbereiten();
        QLocale::setDefault(sprache("en"));
        Texte::SprachtabelleFuellen(0);
        BetriebsartVorgabe = 1;
        Betriebsart = 1;
        Testumgebung::nahtLeer({"KurvenZeichnen", "ZeichneKorrelation", "ProtokollZeichnen"});
        // The program folder lies under the test home and is created here, so the Reset tests can
        // put Backup.ini beside the program; cleanup sets the folder back to empty.
        const QString programm = Testumgebung::heim() + QStringLiteral("/programm");
        QDir().mkpath(programm);
        Pfade::setzeProgrammOrdner(programm);
    }

    void cleanup()
    {
        // Undoes what init and the test changed, resetting every hook, so no state reaches the
        // next test.
        ProgrammZuruecksetzen();
        Naht::alleZuruecksetzen();
        Pfade::setzeProgrammOrdner(QString());
    }

    // With no keys for the race every field shows the built-in defaults, in the user's locale.
    void vorgabenJeRasse_data()
    {
        QTest::addColumn<int>("rasse");
        QTest::addColumn<QString>("ort");
        // Four races times two locales make eight rows.
        for (int r = 0; r <= 3; ++r)
            for (const char* s : {"en", "de"})
                QTest::newRow(qPrintable(QStringLiteral("race %1 %2").arg(r).arg(s))) << r << QString(s);
    }

    void vorgabenJeRasse()
    {
        QFETCH(int, rasse);
        QFETCH(QString, ort);
        QLocale::setDefault(sprache(ort));
        hauptfenster(kStart);
        rasseWaehlen(rasse);
        QCOMPARE(felder(), vorgaben(ort == "de"));
    }

    // The dialog's first creation inside the main window's loading touches no race key; with no
    // race chosen nothing is loaded or saved.
    void ohneRasse()
    {
        // A C- line exists, but with no race chosen the loaded file must still hold no "Merkmale"
        // section.
        hauptfenster(kStart + "[Grenzlinien]\nC-CI Arbeit=111\n");
        QVERIFY(!Testumgebung::leseDatei(ini()).contains("Merkmale"));
        rasseWaehlen(-1);
        Optionen& o = optionenGezeigt();
        // A typed line value must survive OK, a reload and a relabel while no race is chosen.
        o.txt_Linien(0)->setText(QStringLiteral("7.77"));
        const QStringList vorher = felder();
        const QByteArray datei = Testumgebung::leseDatei(ini());
        QTest::mouseClick(o.bef_OK, Qt::LeftButton);
        // OK without a race leaves the file byte for byte as it was.
        QCOMPARE(Testumgebung::leseDatei(ini()), datei);
        LadenKarte5Linien();
        BeschrifteOptionen();
        QCOMPARE(o.txt_Linien(0)->text(), QStringLiteral("7.77"));
        // With no race the relabeled side box keeps no selection.
        QCOMPARE(o.cbo_DV(0)->currentIndex(), -1);
        // The first ten fields (hair, felt and armour shares) are also unchanged.
        QCOMPARE(felder().mid(0, 10), vorher.mid(0, 10));
    }

    // Each race reads its own prefix.
    void praefixJeRasse_data()
    {
        QTest::addColumn<int>("rasse");
        QTest::addColumn<QString>("feld0");
        // CI lines are stored in hundredths, so 111 shows as "1.11" and 444 as "4.44".
        QTest::newRow("Carnica") << 0 << "1.11";
        QTest::newRow("Mellifera") << 1 << "2.22";
        QTest::newRow("Ligustica") << 2 << "3.33";
        QTest::newRow("fourth race") << 3 << "4.44";
    }

    void praefixJeRasse()
    {
        QFETCH(int, rasse);
        QFETCH(QString, feld0);
        // The drone keys use lower-case prefixes and, for Carnica, "MAX"; the check on txt_CI(3)
        // shows they are still found.
        hauptfenster(kStart + "[Grenzlinien]\nC-CI Arbeit=111\nM-CI Arbeit=222\nL-CI Arbeit=333\nP-CI Arbeit=444\n"
                              "[Merkmale Drohnen]\nc-MAX 3=1%\nm-max 3=2%\nl-max 3=3%\np-max 3=4%\n");
        rasseWaehlen(rasse);
        Optionen& o = Optionen::Form();
        QCOMPARE(o.txt_Linien(0)->text(), feld0);
        // The drones' maximum is "1%" for race 0 up to "4%" for race 3.
        QCOMPARE(o.txt_CI(3)->text(), QString::number(rasse + 1) + u'%');
        // Renaming the fourth race keeps its prefix.
        o.txt_Rasse->setText(QStringLiteral("Buckfast"));
        // Reloading after the rename must still find the P- keys, since the prefix follows the box
        // index, not the name.
        rasseWaehlen(rasse);
        QCOMPARE(o.txt_Linien(0)->text(), feld0);
    }

    // OK with Mellifera writes exactly the "M-" keys, in table order, and leaves every other
    // line as it was.
    void nurDerPraefix()
    {
        // Keys of the other races lie in all three sections, including one P- line, so any stray
        // rewrite shows up.
        hauptfenster(kStart + "[Merkmale Arbeiterinnen]\nC-Panzer O=90%\nL-Klasse 0=10-12\n"
                              "[Merkmale Drohnen]\nP-max 3=5%\n[Grenzlinien]\nC-CI Arbeit=111\nP-DV ><=1\n");
        rasseWaehlen(1);
        Optionen& o = optionenGezeigt();
        const QStringList vorher = zeilen(Testumgebung::leseDatei(ini()));
        QTest::mouseClick(o.bef_OK, Qt::LeftButton);
        const QStringList nachher = zeilen(Testumgebung::leseDatei(ini()));
        QStringList ohneM, mSchluessel;
        // The new M- lines lose prefix and value, leaving bare key names; every other line is kept
        // whole.
        for (const QString& z : nachher) {
            if (z.startsWith(QStringLiteral("M-")))
                mSchluessel << z.section(u'=', 0, 0).mid(2);
            else
                ohneM << z;
        }
        // All lines other than M- ones equal the file before OK, in the same order.
        QCOMPARE(ohneM, vorher);
        // 17 worker, 12 drone and 8 line keys, in table order.
        QCOMPARE(mSchluessel, kArbeiterinnen + kDrohnen + kLinien);
        QCOMPARE(wertIn("Merkmale Arbeiterinnen", "M-Klasse 1"), QStringLiteral("01-15"));
        // HI lines are stored in thousandths: the default 0.920 becomes 920.
        QCOMPARE(wertIn("Grenzlinien", "M-HI Arbeit"), QStringLiteral("920"));
        // The default line choice is stored as -1.
        QCOMPARE(wertIn("Grenzlinien", "M-Korrelation"), QStringLiteral("-1"));
    }

    // Typed in a field, stored by OK, shown by the next load.
    void rundreise_data()
    {
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("feld");  // "Linien2", "Linien1", "CIVal0"
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("gezeigt");
        // Lines are stored in hundredths and shown with two places: -0.5 becomes -50 and shows as
        // "-0.50".
        QTest::newRow("shift -0.5") << "en" << "Linien2" << "-0.5" << "-50" << "-0.50";
        QTest::newRow("mean .5") << "en" << "CIVal0" << ".5" << "5" << ".5";
        // The means are stored in tenths; halves go to the even neighbour, so 2.25 gives 22 and
        // 2.35 gives 24, like 0.125 giving 12 and 0.375 giving 38.
        QTest::newRow("mean 2.25") << "en" << "CIVal0" << "2.25" << "22" << "2.2";
        QTest::newRow("mean 2.35") << "en" << "CIVal0" << "2.35" << "24" << "2.4";
        QTest::newRow("CI 0.125") << "en" << "Linien0" << "0.125" << "12" << "0.12";
        QTest::newRow("CI 0.375") << "en" << "Linien0" << "0.375" << "38" << "0.38";
        QTest::newRow("HI 0.9215") << "en" << "Linien1" << "0.9215" << "922" << "0.922";
        QTest::newRow("de 2,5") << "de" << "CIVal0" << "2,5" << "25" << "2,5";
        // A German locale still accepts a typed point: "2.5" is stored as 25 and shown as "2,5".
        QTest::newRow("de 2.5") << "de" << "CIVal0" << "2.5" << "25" << "2,5";
        QTest::newRow("de 8,25") << "de" << "Linien2" << "8,25" << "825" << "8,25";
        QTest::newRow("de HI 2.125") << "de" << "Linien1" << "2.125" << "2125" << "2,125";
        // Unreadable, empty or too large input leaves the key at the default 25; 3276.8 would be
        // 32768, one past the 16-bit top that 3276.7 reaches.
        QTest::newRow("junk keeps key") << "en" << "CIVal0" << "abc" << "25" << "2.5";
        QTest::newRow("empty keeps key") << "en" << "CIVal0" << "" << "25" << "2.5";
        QTest::newRow("too large keeps key") << "en" << "CIVal0" << "3276.8" << "25" << "2.5";
        QTest::newRow("top of range") << "en" << "CIVal0" << "3276.7" << "32767" << "3276.7";
    }

    void rundreise()
    {
        QFETCH(QString, ort);
        QFETCH(QString, feld);
        QFETCH(QString, getippt);
        QFETCH(QString, gespeichert);
        QFETCH(QString, gezeigt);
        QLocale::setDefault(sprache(ort));
        hauptfenster(kStart);
        rasseWaehlen(2);
        Optionen& o = ::optionenGezeigt();
        o.tbs_Option->setCurrentIndex(4);
        // The last digit of the field name is the field index; "CIVal" rows use the mean fields,
        // all others the line fields.
        QLineEdit* e = feld.startsWith("CIVal") ? o.txt_CIVal(feld.right(1).toInt()) : o.txt_Linien(feld.right(1).toInt());
        const QString sektion = feld.startsWith("CIVal") ? "Merkmale Arbeiterinnen" : "Grenzlinien";
        // Each row uses one L- key: the workers' mean or the CI, HI or DV line.
        const QString schluessel = feld == "CIVal0" ? "L-Mittelwert" : (feld == "Linien0" ? "L-CI Arbeit" : (feld == "Linien1" ? "L-HI Arbeit" : "L-DV Arbeit"));
        // Creation had no race; this OK writes the key first, then the typed value over it.
        QTest::mouseClick(o.bef_OK, Qt::LeftButton);
        // The dialog is shown again before typing, so the second OK acts on it.
        o.show();
        e->setText(getippt);
        QTest::mouseClick(o.bef_OK, Qt::LeftButton);
        QCOMPARE(wertIn(sektion, schluessel), gespeichert);
        // Choosing the race again reloads the stored key, showing it in the field's own format.
        rasseWaehlen(2);
        QCOMPARE(e->text(), gezeigt);
    }

    // Keys that differ only by "_" and by letter case stay apart.
    void filzbinden()
    {
        // Both keys differ from "Filzbinden ff", which the file does not hold.
        hauptfenster(kStart + QString::fromUtf8("[Merkmale Arbeiterinnen]\nM-Filzbinden F_=11%\nM-Filzbinden f=3%\n").toUtf8());
        rasseWaehlen(1);
        Optionen& o = Optionen::Form();
        // "F_" fills field 0 and "f" field 2; neither reaches the other.
        QCOMPARE(o.txt_Filz(0)->text(), QStringLiteral("11%"));
        QCOMPARE(o.txt_Filz(2)->text(), QStringLiteral("3%"));
        o.OKStart();
        QCOMPARE(wertIn("Merkmale Arbeiterinnen", "M-Filzbinden F_"), QStringLiteral("11%"));
        QCOMPARE(wertIn("Merkmale Arbeiterinnen", "M-Filzbinden f"), QStringLiteral("3%"));
        // The unset middle field keeps its default 50%, and OK writes that too.
        QCOMPARE(wertIn("Merkmale Arbeiterinnen", "M-Filzbinden ff"), QStringLiteral("50%"));
    }

    void linienwahlUndSeite_data()
    {
        QTest::addColumn<QByteArray>("zeilen");
        QTest::addColumn<QString>("linien");
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("seiteGespeichert");
        // Missing or -1 chooses the built-in lines (first option); 0, empty and unreadable text
        // choose the user's.
        QTest::newRow("missing") << QByteArray() << "0" << 0 << "0";
        QTest::newRow("-1") << QByteArray("M-Korrelation=-1\n") << "0" << 0 << "0";
        QTest::newRow("0") << QByteArray("M-Korrelation=0\n") << "1" << 0 << "0";
        QTest::newRow("empty") << QByteArray("M-Korrelation=\n") << "1" << 0 << "0";
        QTest::newRow("abc") << QByteArray("M-Korrelation=abc\n") << "1" << 0 << "0";
        QTest::newRow("side 1") << QByteArray("M-DV ><=1\n") << "0" << 1 << "1";
        // A side value out of range leaves the box at index 1, loaded before from the C- key; a
        // missing key gives 0 and -1 gives no selection.
        QTest::newRow("side 5 keeps") << QByteArray("M-DV ><=5\n") << "0" << 1 << "1";
        QTest::newRow("side -1 none") << QByteArray("M-DV ><=-1\n") << "0" << -1 << "-1";
        // An empty side value selects index 0.
        QTest::newRow("side empty 0") << QByteArray("M-DV ><=\n") << "0" << 0 << "0";
    }

    // "Korrelation" -1 chooses the built-in lines, anything else the user's; the second side
    // box always follows the first.
    void linienwahlUndSeite()
    {
        QFETCH(QByteArray, zeilen);
        QFETCH(QString, linien);
        QFETCH(int, seite);
        QFETCH(QString, seiteGespeichert);
        // Race 0 sets side 1 first, so a row that keeps the box can be told from one that sets it.
        hauptfenster(kStart + "[Grenzlinien]\nC-DV ><=1\n" + zeilen);
        rasseWaehlen(0);
        Optionen& o = Optionen::Form();
        QCOMPARE(o.cbo_DV(0)->currentIndex(), 1);
        rasseWaehlen(1);
        QCOMPARE(o.opt_Linien(linien.toInt())->isChecked(), true);
        QCOMPARE(o.cbo_DV(0)->currentIndex(), seite);
        QCOMPARE(o.cbo_DV(1)->currentIndex(), seite);
        o.OKStart();
        // Whatever text was read, OK stores only -1 for the built-in lines or 0 for the user's.
        QCOMPARE(wertIn("Grenzlinien", "M-Korrelation"), linien == "0" ? QStringLiteral("-1") : QStringLiteral("0"));
        QCOMPARE(wertIn("Grenzlinien", "M-DV ><"), seiteGespeichert);
    }

    // Only the page of the chosen tab is shown and enabled, whichever tab was chosen before.
    void rassenSeiten()
    {
        hauptfenster(kStart);
        rasseWaehlen(0);
        Optionen& o = optionenGezeigt();
        // The order includes going back to an earlier tab and choosing the same tab twice.
        for (int tab : {2, 0, 1, 1, 2}) {
            o.tbs_Rasse->setCurrentIndex(tab);
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(o.pic_Rasse(i)->isEnabled(), i == tab);
                QCOMPARE(!o.pic_Rasse(i)->isHidden(), i == tab);
            }
        }
    }

    // A choice in the second side box is replaced at once by that of the first.
    void seiteFolgt()
    {
        hauptfenster(kStart);
        rasseWaehlen(0);
        Optionen& o = Optionen::Form();
        // The second box snaps back to the first box's 0 at once.
        o.cbo_DV(1)->setCurrentIndex(1);
        QCOMPARE(o.cbo_DV(1)->currentIndex(), 0);
        o.cbo_DV(0)->setCurrentIndex(1);
        QCOMPARE(o.cbo_DV(1)->currentIndex(), 1);
    }

    // Stored ranges such as "1-15" and "8-9" load with two-digit padding, and an empty "Klasse 0"
    // key leaves the field as typed before; OK writes the padded forms.
    void bereiche()
    {
        hauptfenster(kStart + "[Merkmale Arbeiterinnen]\nM-Klasse 1=1-15\nM-Klasse 2=8-9\nM-Klasse 0=\n");
        rasseWaehlen(0);
        Optionen& o = Optionen::Form();
        // Typed under race 0; the empty M- key must not overwrite it on the next load.
        o.txt_CIK(0)->setText(QStringLiteral("12-14"));
        rasseWaehlen(1);
        QCOMPARE(o.txt_CIK(1)->text(), QStringLiteral("01-15"));
        QCOMPARE(o.txt_CIK(2)->text(), QStringLiteral("08-09"));
        QCOMPARE(o.txt_CIK(0)->text(), QStringLiteral("12-14"));
        o.OKStart();
        QCOMPARE(wertIn("Merkmale Arbeiterinnen", "M-Klasse 1"), QStringLiteral("01-15"));
        QCOMPARE(wertIn("Merkmale Arbeiterinnen", "M-Klasse 2"), QStringLiteral("08-09"));
    }

    // Reset reads the chosen race's factory limits from Backup.ini in the program folder and
    // writes nothing; OK then stores them under that race, Cancel discards them.
    void zuruecksetzen_data()
    {
        QTest::addColumn<QString>("danach");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("OK") << "OK";
    }

    void zuruecksetzen()
    {
        QFETCH(QString, danach);
        const QString backup = Pfade::programmOrdner() + QStringLiteral("/Backup.ini");
        // CRLF line endings, and both M- and C- keys; only the chosen race's keys may be used.
        const QByteArray fabrik = "[Merkmale Arbeiterinnen]\r\nM-Panzer O=80%\r\nC-Panzer O=70%\r\n"
                                  "[Grenzlinien]\r\nM-CI Arbeit=195\r\nM-Korrelation=0\r\nM-DV ><=1\r\n";
        Testumgebung::schreibeDatei(backup, fabrik);
        // The user's M- values differ from the factory ones, so the fields show which source was
        // read.
        hauptfenster(kStart + "[Merkmale Arbeiterinnen]\nM-Panzer O=55%\nM-Panzer E=44%\n[Merkmale Drohnen]\n"
                              "M-max 3=9%\n[Grenzlinien]\nM-HI Arbeit=999\n");
        rasseWaehlen(1);
        Optionen& o = optionenGezeigt();
        o.tbs_Option->setCurrentIndex(4);
        QCOMPARE(o.bef_TestReset->text(), QStringLiteral("Reset"));
        QVERIFY(!o.bef_TestReset->isHidden());
        // The third race page is shown, while Reset still changes fields on every page.
        o.tbs_Rasse->setCurrentIndex(2);
        const QByteArray vorher = Testumgebung::leseDatei(ini());
        const QString iniVorher = IniDatei;
        QTest::mouseClick(o.bef_TestReset, Qt::LeftButton);
        // Reading Backup.ini leaves IniDatei pointing at the settings file.
        QCOMPARE(IniDatei, iniVorher);
        // Keys Backup.ini lacks fall back to built-in defaults: index 6 takes 80%, index 29 takes
        // 195 as "1.95", and Korrelation 0 and side 1 set indexes 35 to 37 to "1".
        QStringList erwartet = vorgaben(false);
        erwartet[6] = "80%";
        erwartet[29] = "1.95";
        erwartet[35] = "1";
        erwartet[36] = "1";
        erwartet[37] = "1";
        QCOMPARE(felder(), erwartet);
        QCOMPARE(Testumgebung::leseDatei(ini()), vorher);
        if (danach == "Cancel") {
            QTest::mouseClick(o.bef_Abbrechen, Qt::LeftButton);
            QCOMPARE(Testumgebung::leseDatei(ini()), vorher);
            // Cancel brings back the user's 55% from the settings file.
            QCOMPARE(o.txt_Panzer(0)->text(), QStringLiteral("55%"));
        } else {
            QTest::mouseClick(o.bef_OK, Qt::LeftButton);
            QCOMPARE(wertIn("Merkmale Arbeiterinnen", "M-Panzer O"), QStringLiteral("80%"));
            // Keys missing from Backup.ini are stored as defaults, replacing the user's 44%, 9%
            // and 999.
            QCOMPARE(wertIn("Merkmale Arbeiterinnen", "M-Panzer E"), QStringLiteral("30%"));
            QCOMPARE(wertIn("Merkmale Drohnen", "M-max 3"), QStringLiteral("0%"));
            QCOMPARE(wertIn("Grenzlinien", "M-CI Arbeit"), QStringLiteral("195"));
            QCOMPARE(wertIn("Grenzlinien", "M-HI Arbeit"), QStringLiteral("920"));
            QCOMPARE(wertIn("Grenzlinien", "M-Korrelation"), QStringLiteral("0"));
            // The C- line in Backup.ini never reaches the settings file.
            QVERIFY(!Testumgebung::leseDatei(ini()).contains("C-Panzer O"));
        }
        // Backup.ini is only read, never written.
        QCOMPARE(Testumgebung::leseDatei(backup), fabrik);
    }

    // A key the file holds but that reads as no limit (a number beyond 16 bits) gives, from
    // start-up on, what Reset gives: the race's factory value, else the built-in default. The
    // charts use it, and OK stores it.
    void unlesbareSchluesselBeimStart_data()
    {
        QTest::addColumn<QByteArray>("zeilen");
        QTest::addColumn<QByteArray>("werk"); // Backup.ini beside the program; none when empty
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("gezeigt");
        QTest::addColumn<QString>("gespeichert");
        // 40000 lies beyond 16 bits, so the built-in 2.00 is shown and OK stores 200.
        QTest::newRow("CI boundary 40000") << QByteArray("[Grenzlinien]\nC-CI Arbeit=40000\n") << QByteArray()
                                           << "Linien0" << "2.00" << "200";
        QTest::newRow("mean 99999") << QByteArray("[Merkmale Arbeiterinnen]\nC-Mittelwert=99999\n") << QByteArray()
                                    << "CIVal0" << "2.5" << "25";
        QTest::newRow("drones' mean -40000") << QByteArray("[Merkmale Drohnen]\nC-Mittelwert=-40000\n") << QByteArray()
                                             << "CIVal1" << "1.8" << "18";
        // Rasse=3 in the file chooses the fourth race at start-up, so the P- key is read and the
        // drones' HI default 0.880 is used.
        QTest::newRow("fourth race, drones' HI 70000")
            << QByteArray("[Allgemeines]\nRasse=3\n[Grenzlinien]\nP-HI Drohn=70000\n") << QByteArray() << "Linien4"
            << "0.880" << "880";
        // Backup.ini holds the C- value 210, which wins over the default; its M- value 190 is
        // ignored.
        QTest::newRow("factory value") << QByteArray("[Grenzlinien]\nC-CI Arbeit=40000\n")
                                       << QByteArray("[Grenzlinien]\nC-CI Arbeit=210\nM-CI Arbeit=190\n") << "Linien0"
                                       << "2.10" << "210";
        QTest::newRow("factory value unreadable too")
            << QByteArray("[Merkmale Arbeiterinnen]\nC-Mittelwert=99999\n")
            << QByteArray("[Merkmale Arbeiterinnen]\nC-Mittelwert=99999\n") << "CIVal0" << "2.5" << "25";
        // An unreadable side for the workers' mean selects index 0.
        QTest::newRow("mean side 70000") << QByteArray("[Merkmale Arbeiterinnen]\nC-CI Mittel A=70000\n")
                                         << QByteArray() << "CIMittel0" << "0" << "0";
        // A readable key stays even when Backup.ini holds another value.
        QTest::newRow("readable key stays") << QByteArray("[Grenzlinien]\nC-CI Arbeit=215\n")
                                            << QByteArray("[Grenzlinien]\nC-CI Arbeit=210\n") << "Linien0" << "2.15"
                                            << "215";
    }

    void unlesbareSchluesselBeimStart()
    {
        QFETCH(QByteArray, zeilen);
        QFETCH(QByteArray, werk);
        QFETCH(QString, feld);
        QFETCH(QString, gezeigt);
        QFETCH(QString, gespeichert);
        if (!werk.isEmpty())
            Testumgebung::schreibeDatei(Pfade::programmOrdner() + QStringLiteral("/Backup.ini"), werk);
        // The settings are written before Main, so start-up reads them from the file.
        Testumgebung::schreibeDatei(ini(), kStart + zeilen);
        QVERIFY(Main());
        Optionen& o = Optionen::Form();
        const int i = feld.right(1).toInt();
        // The chart settings must show the same value as the field, so the charts use the
        // replacement too.
        const Diagramme::Einstellwerte e = Diagramme::aktuelleEinstellwerte();
        QString sektion, schluessel;
        // The prefix follows the race chosen at start-up: P- for index 3, else C-.
        const QString p = HG::Form().cbo_Rasse->currentIndex() == 3 ? QStringLiteral("P-") : QStringLiteral("C-");
        if (feld.startsWith("Linien")) {
            QCOMPARE(o.txt_Linien(i)->text(), gezeigt);
            QCOMPARE(e.linien[i], gezeigt);
            sektion = "Grenzlinien";
            schluessel = p + kLinien[i];
        } else if (feld.startsWith("CIVal")) {
            QCOMPARE(o.txt_CIVal(i)->text(), gezeigt);
            QCOMPARE(e.ciVal[i], gezeigt);
            sektion = i == 0 ? "Merkmale Arbeiterinnen" : "Merkmale Drohnen";
            schluessel = p + "Mittelwert";
        } else {
            QCOMPARE(o.cbo_CIMittel(i)->currentIndex(), gezeigt.toInt());
            QCOMPARE(e.ciMittel[i], gezeigt.toInt());
            sektion = "Merkmale Arbeiterinnen";
            schluessel = p + "CI Mittel A";
        }
        // OK replaces the unreadable key with the shown value.
        o.OKStart();
        QCOMPARE(wertIn(sektion, schluessel), gespeichert);
    }

    // Without Backup.ini, Reset uses the built-in defaults; with no race, Reset changes neither
    // the fields nor the file.
    void zuruecksetzenOhneRasseOderDatei()
    {
        hauptfenster(kStart + "[Grenzlinien]\nM-CI Arbeit=333\nC-CI Arbeit=444\n");
        rasseWaehlen(1);
        Optionen& o = optionenGezeigt();
        o.tbs_Option->setCurrentIndex(4);
        // No Backup.ini: the built-in defaults.
        QTest::mouseClick(o.bef_TestReset, Qt::LeftButton);
        // The M- value 333 gives way to the built-in 2.00.
        QCOMPARE(o.txt_Linien(0)->text(), QStringLiteral("2.00"));
        // No race: nothing changes.
        rasseWaehlen(0);
        // Race 0 then loads its C- value 444 as "4.44".
        QCOMPARE(o.txt_Linien(0)->text(), QStringLiteral("4.44"));
        // Emptying the box directly, without reloading, keeps the fields as they were.
        HG::Form().cbo_Rasse->setCurrentIndex(-1);
        const QByteArray vorher = Testumgebung::leseDatei(ini());
        QTest::mouseClick(o.bef_TestReset, Qt::LeftButton);
        QCOMPARE(o.txt_Linien(0)->text(), QStringLiteral("4.44"));
        QCOMPARE(Testumgebung::leseDatei(ini()), vorher);
    }

    // The boundary lines are copied to the registry store at OK and at the dialog's creation
    // while a race is chosen.
    void registerKopien()
    {
        hauptfenster(kStart + "[Grenzlinien]\nL-CI Arbeit=205\n");
        rasseWaehlen(2);
        Optionen& o = optionenGezeigt();
        // Typed as -1.25, it is stored as -125 hundredths.
        o.txt_Linien(2)->setText(QStringLiteral("-1.25"));
        QTest::mouseClick(o.bef_OK, Qt::LeftButton);
        // Values in kLinien order: 205 from the file, -125 typed, the others built-in defaults.
        const QStringList werte = {"205", "920", "-125", "140", "880", "50", "-1", "0"};
        for (int i = 0; i < kLinien.size(); ++i) {
            // The registry copy and the settings file must hold the same value for each key.
            QCOMPARE(Registry::GetSetting("Moravo", "Grenzlinien", "L-" + kLinien[i], "?"), werte[i]);
            QCOMPARE(wertIn("Grenzlinien", "L-" + kLinien[i]), werte[i]);
        }
        // Only the chosen race's prefix is copied to the registry.
        QCOMPARE(Registry::GetSetting("Moravo", "Grenzlinien", "M-CI Arbeit", "?"), QStringLiteral("?"));
        // Esc, then a new creation with the race chosen writes the copies again.
        o.show();
        QTest::keyClick(&o, Qt::Key_Escape);
        // Escape closes and unloads the dialog, so the next Form() call creates it again.
        QVERIFY(!Optionen::Geladen());
        // The copy is spoiled first, so the check after the new creation shows the creation wrote
        // it again.
        Registry::SaveSetting("Moravo", "Grenzlinien", "L-CI Arbeit", "x");
        Optionen::Form();
        QCOMPARE(Registry::GetSetting("Moravo", "Grenzlinien", "L-CI Arbeit", "?"), QStringLiteral("205"));
    }

    // Typed keys the limit fields do not take are dropped; leaving a share or range field puts
    // it into its stored form.
    void eingabeRegeln_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("tippen");
        QTest::addColumn<QString>("danach");
        // Worker shares drop letters and gain one "%", and empty becomes 0%; drone shares get no
        // "%", and empty stays empty.
        QTest::newRow("share: letter dropped") << "Panzer1" << "1x5" << "15%";
        QTest::newRow("share: number gets %") << "Panzer1" << "7" << "7%";
        QTest::newRow("share: %% once") << "CI0" << "15%%" << "15%";
        QTest::newRow("share: empty is 0%") << "Filz2" << "" << "0%";
        QTest::newRow("drone share: empty stays") << "PanzerD1" << "" << "";
        QTest::newRow("drone share: no %") << "Haarfarbe0" << "15" << "15";
        // Ranges get two-digit bounds, and a single number becomes a range of itself, as "5a"
        // gives "05-05".
        QTest::newRow("range: 8-12") << "CIK0" << "8-12" << "08-12";
        QTest::newRow("range: 8-9") << "CIK2" << "8-9" << "08-09";
        QTest::newRow("range: letters dropped") << "CIK1" << "5a" << "05-05";
        // The mean field takes both separators and drops other characters.
        QTest::newRow("mean: comma and point") << "CIVal0" << "2,5x" << "2,5";
        // Line fields keep a minus sign and drop "%".
        QTest::newRow("line: minus") << "Linien2" << "-0.5%" << "-0.5";
    }

    void eingabeRegeln()
    {
        QFETCH(QString, feld);
        QFETCH(QString, tippen);
        QFETCH(QString, danach);
        hauptfenster(kStart);
        rasseWaehlen(0);
        Optionen& o = optionenGezeigt();
        o.tbs_Option->setCurrentIndex(4);
        QLineEdit* e = nullptr;
        const int i = feld.right(1).toInt();
        // The field group name is the row's field name without its last digit.
        const QString name = feld.chopped(1);
        if (name == "Panzer") e = o.txt_Panzer(i);
        else if (name == "CI") e = o.txt_CI(i);
        else if (name == "Filz") e = o.txt_Filz(i);
        else if (name == "PanzerD") e = o.txt_PanzerD(i);
        else if (name == "Haarfarbe") e = o.txt_Haarfarbe(i);
        else if (name == "CIK") e = o.txt_CIK(i);
        else if (name == "CIVal") e = o.txt_CIVal(i);
        else if (name == "Linien") e = o.txt_Linien(i);
        QVERIFY(e);
        // Drone fields and class 3 sit on race page 1 and lines on page 2, the rest on page 0;
        // only the chosen page is shown and enabled, so the field must be on it to take focus.
        o.tbs_Rasse->setCurrentIndex(name == "PanzerD" || name == "Haarfarbe" || (i == 3 && name == "CIK") ? 1
                                     : name == "Linien" ? 2 : 0);
        o.activateWindow();
        e->setFocus();
        // Focus may arrive late, so QTRY polls; the keys typed below go to the focused field.
        QTRY_VERIFY(e->hasFocus());
        e->clear();
        QTest::keyClicks(e, tippen);
        // Moving focus to the race-name field makes the limit field reformat its text on leaving.
        o.txt_Rasse->setFocus();
        QTRY_VERIFY(!e->hasFocus());
        QCOMPARE(e->text(), danach);
    }

    // A language switch refills the side and mean boxes in the new language and selects the
    // stored entries again.
    void beschriftungLaedtNeu()
    {
        // The drones' mean box and the side are stored as 1 for the L- race.
        hauptfenster(kStart + "[Merkmale Drohnen]\nL-CI Mittel D=1\n[Grenzlinien]\nL-DV ><=1\n");
        rasseWaehlen(2);
        // Language table 1 is filled, and the dialog is relabeled in it.
        Texte::SprachtabelleFuellen(1);
        BeschrifteOptionen();
        Optionen& o = Optionen::Form();
        // Box items come from the Texte strings of the table now in use.
        QCOMPARE(o.cbo_CIMittel(1)->itemText(0), Texte::sMittelwertUeber);
        QCOMPARE(o.cbo_CIMittel(1)->currentIndex(), 1);
        // The workers' mean box has no key and selects index 0.
        QCOMPARE(o.cbo_CIMittel(0)->currentIndex(), 0);
        QCOMPARE(o.cbo_DV(0)->itemText(1), Texte::sUnter);
        QCOMPARE(o.cbo_DV(0)->currentIndex(), 1);
        QCOMPARE(o.cbo_DV(1)->currentIndex(), 1);
        QCOMPARE(o.bef_OK->text(), QStringLiteral("OK"));
        // The tooltip is the Texte message followed by one space.
        QCOMPARE(o.lab_Durchsuchen(1)->toolTip(), Texte::sMsgOeffnenBeliebigeDateiImOrdner + u' ');
        // With no race the refilled boxes keep no selection.
        HG::Form().cbo_Rasse->setCurrentIndex(-1);
        BeschrifteOptionen();
        QCOMPARE(o.cbo_DV(0)->currentIndex(), -1);
        QCOMPARE(o.cbo_CIMittel(0)->currentIndex(), -1);
    }
};

ALARIX_TEST_MAIN(TestRassenlimits)
#include "tst_rassenlimits.moc"
