/*
 * Checks the numbers module through QtTest data tables, where each _data slot feeds rows to the
 * test slot of the same name. ganz and twipsZuPixel are expected to round halves to even, while
 * format and formatVorzeichen round halves away from zero and take their decimal separator from
 * QLocale's default. lies is the strict reader and returns an empty optional for refused text,
 * whereas val and valLokal read as far as they can and fall back to 0. Several tests change the
 * default locale, so init puts the C locale back before each test function.
 */
#include "tests/common/Testumgebung.h"

#include "platform/Zahlen.h"

#include <QLocale>

#include <cmath>
#include <limits>

// The numbers module: both rounding rules, the locale's separator, refused input.
class TstZahlen : public QObject {
    Q_OBJECT

private slots:
    // Without this reset, a locale set by format, formatVorzeichen, lies or dezimalzeichen would
    // carry over and turn the expected '.' into ','.
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void ganz_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<qlonglong>("erwartet");
        // Halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2, 3.5 gives 4, and
        // negatives mirror this. A NaN is expected to give 0.
        QTest::newRow("0.5") << 0.5 << 0LL;
        QTest::newRow("1.5") << 1.5 << 2LL;
        QTest::newRow("2.5") << 2.5 << 2LL;
        QTest::newRow("3.5") << 3.5 << 4LL;
        QTest::newRow("-2.5") << -2.5 << -2LL;
        QTest::newRow("-3.5") << -3.5 << -4LL;
        QTest::newRow("2.4999") << 2.4999 << 2LL;
        // 772.5 is the same half that twipsZuPixel meets at 11587.5 twips and 96 dpi.
        QTest::newRow("772.5") << 772.5 << 772LL;
        QTest::newRow("nan") << std::nan("") << 0LL;
    }
    void ganz()
    {
        QFETCH(double, wert);
        QFETCH(qlonglong, erwartet);
        QCOMPARE(Zahlen::ganz(wert), erwartet);
    }

    void ganz16_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<int>("erwartet");
        // The range is checked after rounding. 32767.5 rounds to the even 32768, one past the
        // 16-bit maximum, so the result is empty. -32768.5 rounds to -32768, the minimum, and is
        // kept.
        QTest::newRow("32767.4") << 32767.4 << true << 32767;
        QTest::newRow("32767.5 halb gerade -> 32768") << 32767.5 << false << 0;
        QTest::newRow("-32768.5 -> -32768") << -32768.5 << true << -32768;
        QTest::newRow("-32769") << -32769.0 << false << 0;
        QTest::newRow("6.5") << 6.5 << true << 6;
        QTest::newRow("inf") << std::numeric_limits<double>::infinity() << false << 0;
        QTest::newRow("nan") << std::nan("") << false << 0;
    }
    void ganz16()
    {
        QFETCH(double, wert);
        QFETCH(bool, gueltig);
        QFETCH(int, erwartet);
        const std::optional<int> r = Zahlen::ganz16(wert);
        QCOMPARE(r.has_value(), gueltig);
        // The value is read only when one is present, so refused rows never dereference an empty
        // optional.
        if (gueltig)
            QCOMPARE(*r, erwartet);
    }

    void format_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<bool>("alsFloat");
        QTest::addColumn<int>("dezimalen");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("erwartet");
        // The double overload rounds halves away from zero even where the nearest double lies just
        // below the half, as it does for 1.005 and 2.675, so 1.005 becomes 1.01 and not 1.00.
        QTest::newRow("2.125") << 2.125 << false << 2 << "C" << "2.13";
        QTest::newRow("1.005") << 1.005 << false << 2 << "C" << "1.01";
        QTest::newRow("2.675") << 2.675 << false << 2 << "C" << "2.68";
        // The float rows pass float(wert). As the row names say, the float is rounded from its
        // shortest decimal form, so 40.05f gives 40.1 and 2.675f gives 2.68.
        QTest::newRow("0.125f") << 0.125 << true << 2 << "C" << "0.13";
        QTest::newRow("float shortest: 1.005f") << 1.005 << true << 2 << "C" << "1.01";
        QTest::newRow("float shortest: 0.1f") << 0.1 << true << 8 << "C" << "0.10000000";
        QTest::newRow("float shortest: 13.349998f") << 13.349998 << true << 1 << "C" << "13.3";
        QTest::newRow("float shortest: 40.05f") << 40.05 << true << 1 << "C" << "40.1";
        QTest::newRow("float shortest: 2.675f") << 2.675 << true << 2 << "C" << "2.68";
        QTest::newRow("float shortest: -0.05f") << -0.05 << true << 1 << "C" << "-0.1";
        QTest::newRow("float shortest: 0.35f, 0") << 0.35 << true << 0 << "C" << "0";
        // Rounding 9.95f to one place carries into a new digit, and the de_DE default supplies the
        // comma.
        QTest::newRow("float shortest: 9.95f") << 9.95 << true << 1 << "de_DE" << "10,0";
        // The minus survives only while a nonzero digit remains: -0.005 gives -0.01, but -0.004
        // and -0.0 print without a sign.
        QTest::newRow("-0.005") << -0.005 << false << 2 << "C" << "-0.01";
        QTest::newRow("-0.05 auf 1") << -0.05 << false << 1 << "C" << "-0.1";
        QTest::newRow("-0.004 ohne minus") << -0.004 << false << 2 << "C" << "0.00";
        QTest::newRow("-0.0") << -0.0 << false << 1 << "C" << "0.0";
        // No group separators are written in any of these locales, so 1234567.89 and 12345678 keep
        // their digits together.
        QTest::newRow("gross") << 1234567.891 << false << 2 << "C" << "1234567.89";
        QTest::newRow("gross deutsch") << 1234567.891 << false << 2 << "de_DE" << "1234567,89";
        QTest::newRow("deutsch") << 2.125 << false << 2 << "de_DE" << "2,13";
        QTest::newRow("franzoesisch") << 0.5 << false << 1 << "fr_FR" << "0,5";
        QTest::newRow("englisch gross") << 12345678.0 << false << 0 << "en_US" << "12345678";
        // With no places, halves still go away from zero, 2.5 to 3 and -2.5 to -3, unlike ganz,
        // which gives 2 and -2.
        QTest::newRow("null dezimalen 2.5") << 2.5 << false << 0 << "C" << "3";
        QTest::newRow("null dezimalen -2.5") << -2.5 << false << 0 << "C" << "-3";
        // A carry can add a digit before the point: 9.995 becomes 10.00 and 99.96 becomes 100.0.
        QTest::newRow("uebertrag 9.995") << 9.995 << false << 2 << "C" << "10.00";
        QTest::newRow("uebertrag 99.96 auf 1") << 99.96 << false << 1 << "C" << "100.0";
        QTest::newRow("0.5 auf 0") << 0.5 << false << 0 << "C" << "1";
        QTest::newRow("0.05 auf 1") << 0.05 << false << 1 << "C" << "0.1";
        QTest::newRow("0.0049 auf 2") << 0.0049 << false << 2 << "C" << "0.00";
        QTest::newRow("klein") << 0.000001234 << false << 3 << "C" << "0.000";
        // Asking for more places than the value has pads with zeros, and 1e20 is written out in
        // full without an exponent.
        QTest::newRow("mehr stellen als ziffern") << 0.1 << false << 20 << "C" << "0.10000000000000000000";
        QTest::newRow("1e20") << 1e20 << false << 1 << "C" << "100000000000000000000.0";
        QTest::newRow("ganz 7") << 7.0 << false << 3 << "C" << "7.000";
        // A negative place count acts as zero, and NaN or infinity give an empty string.
        QTest::newRow("negative dezimalen wie 0") << 7.6 << false << -1 << "C" << "8";
        QTest::newRow("nan leer") << std::nan("") << false << 2 << "C" << "";
        QTest::newRow("inf leer") << std::numeric_limits<double>::infinity() << false << 2 << "C" << "";
    }
    void format()
    {
        QFETCH(double, wert);
        QFETCH(bool, alsFloat);
        QFETCH(int, dezimalen);
        QFETCH(QString, sprache);
        QFETCH(QString, erwartet);
        // The row's locale becomes the default before the call, so the separator in the result
        // comes from it.
        QLocale::setDefault(QLocale(sprache));
        // The float(wert) cast selects the float overload; the other branch uses the double one.
        const QString text = alsFloat ? Zahlen::format(float(wert), dezimalen) : Zahlen::format(wert, dezimalen);
        QCOMPARE(text, erwartet);
    }

    void formatVorzeichen_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<bool>("alsFloat");
        QTest::addColumn<int>("dezimalen");
        QTest::addColumn<QString>("erwartet");
        // Zero and positives get a plus. A negative that rounds to zero keeps its minus, so -0.04
        // gives -0.0, where format drops it.
        QTest::newRow("0") << 0.0 << false << 1 << "+0.0";
        QTest::newRow("-0.04 keeps its sign") << -0.04 << false << 1 << "-0.0";
        QTest::newRow("0.04") << 0.04 << false << 1 << "+0.0";
        QTest::newRow("-0.05") << -0.05 << false << 1 << "-0.1";
        QTest::newRow("1.25") << 1.25 << false << 1 << "+1.3";
        QTest::newRow("-1.25") << -1.25 << false << 1 << "-1.3";
        QTest::newRow("float -0.35f") << -0.35 << true << 1 << "-0.4";
        QTest::newRow("float 2.45f") << 2.45 << true << 1 << "+2.5";
        QTest::newRow("float shift 1.2499999f") << 1.2499999 << true << 1 << "+1.2";
        QTest::newRow("float shift 40.05f") << 40.05 << true << 1 << "+40.1";
        QTest::newRow("float shift -13.349998f") << -13.349998 << true << 1 << "-13.3";
    }
    void formatVorzeichen()
    {
        QFETCH(double, wert);
        QFETCH(bool, alsFloat);
        QFETCH(int, dezimalen);
        QFETCH(QString, erwartet);
        const QString text = alsFloat ? Zahlen::formatVorzeichen(float(wert), dezimalen)
                                      : Zahlen::formatVorzeichen(wert, dezimalen);
        QCOMPARE(text, erwartet);
        // The same row runs again under de_DE, whose expected text is the C text with '.' turned
        // into ','. The German default then stays until init resets it.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QString deutsch = erwartet;
        const QString text2 = alsFloat ? Zahlen::formatVorzeichen(float(wert), dezimalen)
                                       : Zahlen::formatVorzeichen(wert, dezimalen);
        QCOMPARE(text2, deutsch.replace(u'.', u','));
    }

    void ganzeZahlen()
    {
        // Integer arguments are formatted like doubles with the requested places, and a 13-digit
        // long long keeps every digit.
        QCOMPARE(Zahlen::format(7, 2), QStringLiteral("7.00"));
        QCOMPARE(Zahlen::format(1234567890123LL, 0), QStringLiteral("1234567890123"));
        QCOMPARE(Zahlen::formatVorzeichen(-3, 0), QStringLiteral("-3"));
        QCOMPARE(Zahlen::formatVorzeichen(0, 1), QStringLiteral("+0.0"));
    }

    void nullen_data()
    {
        QTest::addColumn<qlonglong>("wert");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<QString>("erwartet");
        // Padding fills to at least stellen digits and never cuts a longer number. The minus
        // stands before the zeros and is not counted, so -7 on 3 gives -007.
        QTest::newRow("7 auf 3") << 7LL << 3 << "007";
        QTest::newRow("1234 auf 3") << 1234LL << 3 << "1234";
        QTest::newRow("0 auf 2") << 0LL << 2 << "00";
        QTest::newRow("-7 auf 3") << -7LL << 3 << "-007";
        // The smallest long long has no positive counterpart, yet its full digits are expected.
        QTest::newRow("kleinste") << std::numeric_limits<long long>::min() << 1 << "-9223372036854775808";
    }
    void nullen()
    {
        QFETCH(qlonglong, wert);
        QFETCH(int, stellen);
        QFETCH(QString, erwartet);
        QCOMPARE(Zahlen::nullen(wert, stellen), erwartet);
    }

    void lies_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<double>("erwartet");
        // Either '.' or ',' is accepted as the separator, along with surrounding blanks, a leading
        // sign, and digits missing on one side of the separator.
        QTest::newRow("1.5") << "1.5" << true << 1.5;
        QTest::newRow("1,5") << "1,5" << true << 1.5;
        QTest::newRow("' 2 '") << " 2 " << true << 2.0;
        QTest::newRow("-3,25") << "-3,25" << true << -3.25;
        QTest::newRow("+4") << "+4" << true << 4.0;
        QTest::newRow(",5") << ",5" << true << 0.5;
        QTest::newRow("5.") << "5." << true << 5.0;
        QTest::newRow("genau 0.1") << "0.1" << true << 0.1;
        // Refused: NaN and infinity spellings, exponents, empty or blank text, a second separator,
        // a grouped number such as 1.234,5, trailing letters, a blank inside the number, hex, and
        // 400 nines, which lie beyond the double range.
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("-inf") << "-inf" << false << 0.0;
        QTest::newRow("1e3") << "1e3" << false << 0.0;
        QTest::newRow("leer") << "" << false << 0.0;
        QTest::newRow("blanks") << "   " << false << 0.0;
        QTest::newRow("1.2.3") << "1.2.3" << false << 0.0;
        QTest::newRow("1.234,5") << "1.234,5" << false << 0.0;
        QTest::newRow("abc") << "abc" << false << 0.0;
        QTest::newRow("1,5x") << "1,5x" << false << 0.0;
        QTest::newRow("nur punkt") << "." << false << 0.0;
        QTest::newRow("nur minus") << "-" << false << 0.0;
        QTest::newRow("blank in zahl") << "1 5" << false << 0.0;
        QTest::newRow("0x10") << "0x10" << false << 0.0;
        QTest::newRow("zu gross") << QString(400, u'9') << false << 0.0;
    }
    void lies()
    {
        QFETCH(QString, text);
        QFETCH(bool, gueltig);
        QFETCH(double, erwartet);
        // The C library's locale must not matter (the application sets it from the environment).
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const std::optional<double> r = Zahlen::lies(text);
        QCOMPARE(r.has_value(), gueltig);
        if (gueltig)
            QCOMPARE(*r, erwartet);
    }

    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("val");
        QTest::addColumn<double>("valLokal");
        // val reads as far as it can. Blanks, tabs and line feeds are skipped even between digits,
        // so ' 1 2' gives 12. Reading stops at the first unusable character, so '9a' gives 9.
        QTest::newRow("9a") << "9a" << 9.0 << 9.0;
        QTest::newRow("' 1 2'") << " 1 2" << 12.0 << 12.0;
        QTest::newRow("-3.5kg") << "-3.5kg" << -3.5 << -3.5;
        // Only valLokal takes the comma here, under the C default set by init; val stops at it and
        // returns 1.
        QTest::newRow("1,5") << "1,5" << 1.0 << 1.5;
        QTest::newRow("leer") << "" << 0.0 << 0.0;
        QTest::newRow("abc") << "abc" << 0.0 << 0.0;
        QTest::newRow("- 3") << "- 3" << -3.0 << -3.0;
        QTest::newRow("tab und lf") << "\t1\n2" << 12.0 << 12.0;
        QTest::newRow("1.2.3") << "1.2.3" << 1.2 << 1.2;
        // A second separator ends the number, whether it is '.' or ','.
        QTest::newRow("1.2,3") << "1.2,3" << 1.2 << 1.2;
        QTest::newRow(".5") << ".5" << 0.5 << 0.5;
        // A sign is taken once and only at the start: '--3' gives 0, and the minus after '3' is
        // ignored.
        QTest::newRow("--3") << "--3" << 0.0 << 0.0;
        QTest::newRow("3-") << "3-" << 3.0 << 3.0;
        QTest::newRow("+7") << "+7" << 7.0 << 7.0;
        QTest::newRow("05") << "05" << 5.0 << 5.0;
        // No exponent is read, so '1e3' stops at the 'e'. A number beyond the double range gives
        // 0.
        QTest::newRow("1e3 ohne exponent") << "1e3" << 1.0 << 1.0;
        QTest::newRow("zu gross ist 0") << QString(400, u'9') << 0.0 << 0.0;
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, val);
        QFETCH(double, valLokal);
        QCOMPARE(Zahlen::val(text), val);
        QCOMPARE(Zahlen::valLokal(text), valLokal);
    }

    void dezimalzeichen()
    {
        // The character follows QLocale's default: '.' under C from init, and ',' once French is
        // set.
        QCOMPARE(Zahlen::dezimalzeichen(), QChar(u'.'));
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QCOMPARE(Zahlen::dezimalzeichen(), QChar(u','));
    }

    void twipsZuPixel_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("pixel");
        // Pixels are twips times dpi over 1440, with halves rounded to even. 7515 * 96 / 1440 =
        // 501; 22.5 twips are 1.5 pixels and give 2; 37.5 twips are 2.5 and also give 2; -1.5
        // gives -2.
        QTest::newRow("15 bei 96") << 15.0 << 96.0 << 1;
        QTest::newRow("7515 bei 96") << 7515.0 << 96.0 << 501;
        QTest::newRow("1.5 px -> 2") << 22.5 << 96.0 << 2;
        QTest::newRow("2.5 px -> 2") << 37.5 << 96.0 << 2;
        QTest::newRow("772.5 px -> 772") << 11587.5 << 96.0 << 772;
        QTest::newRow("-1.5 px -> -2") << -22.5 << 96.0 << -2;
        // At 120 dpi, 1440 twips (one inch) are 120 pixels. NaN gives 0, like ganz.
        QTest::newRow("1440 bei 120") << 1440.0 << 120.0 << 120;
        QTest::newRow("15240 bei 96") << 15240.0 << 96.0 << 1016;
        QTest::newRow("nan") << std::nan("") << 96.0 << 0;
    }
    void twipsZuPixel()
    {
        QFETCH(double, twips);
        QFETCH(double, dpi);
        QFETCH(int, pixel);
        QCOMPARE(Zahlen::twipsZuPixel(twips, dpi), pixel);
    }

    void pixelZuTwips()
    {
        // The one-argument call gives the 96-dpi result, 1016 * 15 = 15240, and the conversion
        // back is not rounded.
        QCOMPARE(Zahlen::pixelZuTwips(1016), 15240.0);
        QCOMPARE(Zahlen::pixelZuTwips(120, 120), 1440.0);
    }
};

ALARIX_TEST_MAIN(TstZahlen)
#include "tst_zahlen.moc"
