// The stored forms of the race limits as plain functions: scaled decimals (typed in either
// locale, rounded on the decimal digits), their display, class ranges and the race prefix.
#include "../common/Testumgebung.h"

#include "platform/Ini.h"
#include "settings/Rassenlimits.h"

#include <QLocale>

using namespace Rassenlimits;

// Data-driven Qt tests: each *_data slot fills a table of rows, and the slot of the same name
// fetches one row at a time, sets the default locale if the row names one, and compares the
// Rassenlimits result with the expected column.
class TestGrenzwertformen : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function and restores US English as the default locale, so a German
    // row cannot carry its comma separator into the next test.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void skalieren_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<QString>("erwartet");  // "-" = nothing storable
        QTest::newRow("shift -0.5") << "en" << "-0.5" << 2 << "-50";
        QTest::newRow("mean 2.5") << "en" << "2.5" << 1 << "25";
        QTest::newRow("de comma 2,5") << "de" << "2,5" << 1 << "25";
        QTest::newRow("de point 2.5") << "de" << "2.5" << 1 << "25";
        QTest::newRow("de 8,25 hundredths") << "de" << "8,25" << 2 << "825";
        // The tie rows expect round half to even on the decimal digits: 2.25 at one place keeps
        // the even 22, while 2.35 goes up to the even 24.
        QTest::newRow("tie to even down 2.25") << "en" << "2.25" << 1 << "22";
        QTest::newRow("tie to even up 2.35") << "en" << "2.35" << 1 << "24";
        QTest::newRow("0.125 -> 12") << "en" << "0.125" << 2 << "12";
        QTest::newRow("0.375 -> 38") << "en" << "0.375" << 2 << "38";
        QTest::newRow("2.125 -> 212") << "en" << "2.125" << 2 << "212";
        QTest::newRow("2.125 thousandths") << "de" << "2.125" << 3 << "2125";
        // The row name marks that the rounding is judged on the typed decimal digits: 0.9215 at
        // three places is an exact tie and goes to the even 922.
        QTest::newRow("decimal not binary 0.9215") << "en" << "0.9215" << 3 << "922";
        // 0.9205 ties down to the even 920, while the next row shows that any digit past the half,
        // as in 0.92051, rounds up to 921.
        QTest::newRow("0.9205 -> 920") << "en" << "0.9205" << 3 << "920";
        QTest::newRow("above half 0.92051") << "en" << "0.92051" << 3 << "921";
        QTest::newRow("negative tie -2.25") << "en" << "-2.25" << 1 << "-22";
        QTest::newRow("no leading zero .5") << "en" << ".5" << 1 << "5";
        QTest::newRow("whole 3") << "en" << "3" << 2 << "300";
        QTest::newRow("blanks") << "de" << " 1,4 " << 2 << "140";
        // These rows bound the stored value to a signed 16-bit number: 3276.7 times ten is 32767
        // and -327.68 times a hundred is -32768, while 3276.8 would need 32768 and is refused.
        QTest::newRow("top of range") << "en" << "3276.7" << 1 << "32767";
        QTest::newRow("bottom of range") << "en" << "-327.68" << 2 << "-32768";
        QTest::newRow("over the range") << "en" << "3276.8" << 1 << "-";
        QTest::newRow("far over the range") << "en" << "99999999999" << 1 << "-";
        // Every row from here on expects no value: junk, empty text, a second separator, a group
        // separator, nan, inf and an exponent are refused rather than partly read.
        QTest::newRow("junk") << "en" << "abc" << 1 << "-";
        QTest::newRow("empty") << "en" << "" << 1 << "-";
        QTest::newRow("two separators") << "de" << "1,2,3" << 1 << "-";
        QTest::newRow("group separator") << "en" << "1,234.5" << 1 << "-";
        QTest::newRow("nan") << "en" << "nan" << 1 << "-";
        QTest::newRow("inf") << "en" << "inf" << 1 << "-";
        QTest::newRow("exponent") << "en" << "1e2" << 1 << "-";
    }

    void skalieren()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, getippt);
        QFETCH(int, stellen);
        QFETCH(QString, erwartet);
        // Any sprache other than "de" selects US English, so the default locale decides which
        // decimal separator is read; the "de point" row shows German also accepts a point.
        QLocale::setDefault(sprache == "de" ? QLocale(QLocale::German, QLocale::Germany)
                                            : QLocale(QLocale::English, QLocale::UnitedStates));
        const auto wert = skaliert(getippt, stellen);
        // An empty optional is printed as "-" so that refused input can be compared in the same
        // QString column as stored numbers.
        QCOMPARE(wert ? QString::number(*wert) : QStringLiteral("-"), erwartet);
    }

    void anzeigen_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("wert");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("mean 25") << "en" << 25 << 1 << "2.5";
        QTest::newRow("mean 25 de") << "de" << 25 << 1 << "2,5";
        // With one decimal place the expected text drops the leading zero (.5, -.5, .0), while the
        // two and three place rows keep it (0.00, 0.920).
        QTest::newRow("mean 5 no leading zero") << "en" << 5 << 1 << ".5";
        QTest::newRow("mean 5 de") << "de" << 5 << 1 << ",5";
        QTest::newRow("mean 0") << "en" << 0 << 1 << ".0";
        QTest::newRow("mean -5") << "en" << -5 << 1 << "-.5";
        QTest::newRow("mean 18") << "en" << 18 << 1 << "1.8";
        QTest::newRow("mean 32767") << "en" << 32767 << 1 << "3276.7";
        QTest::newRow("hundredths 200") << "en" << 200 << 2 << "2.00";
        QTest::newRow("hundredths 0") << "en" << 0 << 2 << "0.00";
        QTest::newRow("hundredths -50") << "en" << -50 << 2 << "-0.50";
        QTest::newRow("hundredths 140 de") << "de" << 140 << 2 << "1,40";
        QTest::newRow("thousandths 920") << "en" << 920 << 3 << "0.920";
        QTest::newRow("thousandths 920 de") << "de" << 920 << 3 << "0,920";
        QTest::newRow("thousandths -32768") << "en" << -32768 << 3 << "-32.768";
        // 12345 shows as 1234.5 with no group separator, which the round trip in anzeigen needs
        // because skaliert refuses "1,234.5".
        QTest::newRow("no group separator") << "en" << 12345 << 1 << "1234.5";
    }

    void anzeigen()
    {
        QFETCH(QString, sprache);
        QFETCH(int, wert);
        QFETCH(int, stellen);
        QFETCH(QString, erwartet);
        QLocale::setDefault(sprache == "de" ? QLocale(QLocale::German, QLocale::Germany)
                                            : QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(anzeige(wert, stellen), erwartet);
        // What is shown stores back as the same whole number.
        QCOMPARE(skaliert(anzeige(wert, stellen), stellen), std::optional<int>(wert));
    }

    void bereiche_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("stays") << "15-17" << "15-17";
        // Ranges become two numbers joined by a hyphen, each padded to at least two digits; a lone
        // number or a missing upper bound repeats the lower one, so "5" gives 05-05, while a
        // missing lower bound becomes 00, so "-7" gives 00-07.
        QTest::newRow("first padded") << "1-15" << "01-15";
        QTest::newRow("both one digit") << "8-9" << "08-09";
        QTest::newRow("already padded") << "08-09" << "08-09";
        QTest::newRow("single class") << "5" << "05-05";
        QTest::newRow("8-12") << "8-12" << "08-12";
        QTest::newRow("trailing hyphen") << "15-" << "15-15";
        QTest::newRow("no leading number") << "-7" << "00-07";
        QTest::newRow("blanks around") << " 3-4 " << "03-04";
        // Surplus leading zeros are dropped and two digits is only a minimum width, so 007-0009
        // becomes 07-09 while 1-100 keeps its three digits.
        QTest::newRow("extra zeros") << "007-0009" << "07-09";
        QTest::newRow("three digits") << "1-100" << "01-100";
        QTest::newRow("junk") << "abc" << "00-00";
    }

    // Normalising never doubles separators or zeros, and a normal range is a fixed point.
    void bereiche()
    {
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        QCOMPARE(klassenbereich(text), erwartet);
        QCOMPARE(klassenbereich(erwartet), erwartet);
    }

    void praefixe()
    {
        // Only the indices 0 to 3 have a prefix; -1 and 4 check both edges just outside them and
        // expect an empty QString.
        QCOMPARE(praefix(-1), QString());
        QCOMPARE(praefix(0), QStringLiteral("C-"));
        QCOMPARE(praefix(1), QStringLiteral("M-"));
        QCOMPARE(praefix(2), QStringLiteral("L-"));
        QCOMPARE(praefix(3), QStringLiteral("P-"));
        QCOMPARE(praefix(4), QString());
    }

    void ganzzahlen16_data()
    {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<int>("erwartet");  // -99999 = refused
        // The file holds only another key, so zahl16 falls back to the default passed in, here 7.
        QTest::newRow("missing gives default") << QByteArray("Anderer=1") << 7;
        QTest::newRow("signed") << QByteArray("K=-50") << -50;
        QTest::newRow("empty reads 0") << QByteArray("K=") << 0;
        // Empty or non-numeric values read as 0, and text after leading digits is ignored, unlike
        // skaliert, which refuses such input.
        QTest::newRow("text reads 0") << QByteArray("K=abc") << 0;
        QTest::newRow("leading digits") << QByteArray("K=12abc") << 12;
        QTest::newRow("top") << QByteArray("K=32767") << 32767;
        QTest::newRow("bottom") << QByteArray("K=-32768") << -32768;
        // Values outside the signed 16-bit range, even 65535, which fits in 16 bits unsigned, give
        // an empty optional that value_or turns into the marker -99999.
        QTest::newRow("overflow") << QByteArray("K=70000") << -99999;
        QTest::newRow("overflow 65535") << QByteArray("K=65535") << -99999;
        QTest::newRow("negative overflow") << QByteArray("K=-32769") << -99999;
    }

    void ganzzahlen16()
    {
        QFETCH(QByteArray, zeile);
        QFETCH(int, erwartet);
        const QString datei = Testumgebung::heim() + QStringLiteral("/z.ini");
        // Each row rewrites the same z.ini under the test home directory with a single section S
        // holding only that row's line.
        Testumgebung::schreibeDatei(datei, "[S]\n" + zeile + "\n");
        // Ini::vergiss runs between writing the row's file and reading it, since every row reuses
        // the same path and the read must reflect only this row's contents.
        Ini::vergiss();
        const auto w = zahl16(QStringLiteral("S"), QStringLiteral("K"), 7, datei);
        QCOMPARE(w.value_or(-99999), erwartet);
    }
};

// The generated moc file is included after this line because the Q_OBJECT class is declared in
// this .cpp file rather than in a header.
ALARIX_TEST_MAIN(TestGrenzwertformen)
#include "tst_grenzwertformen.moc"
