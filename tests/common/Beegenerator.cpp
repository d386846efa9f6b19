/*
 * Builds the text of .Bee result files from fields and turns it into bytes with a chosen line end
 * and encoding. zeilen() lays out the lines in order: first line, head, one CI line per wing,
 * "EndeCI", one HI line per wing, "EndeHI", results, trailing lines. bytes() joins any line list,
 * so callers can edit that list before encoding it. beispieldateien() copies the worked example
 * and varies one option or one line per file to get valid and malformed seeds.
 */
#include "Beegenerator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <cmath>

namespace {
// Formats with a fixed number of decimals and then swaps the point, so zahl(2.45, 2, u',') gives
// "2,45".
QString zahl(double wert, int dezimalen, QChar dezimal)
{
    QString s = QString::number(wert, 'f', dezimalen);
    return s.replace(u'.', dezimal);
}

QByteArray in1252(const QString& text)
{
    // The generator writes only Latin-1 letters where it writes Windows-1252.
    return text.toLatin1();
}
}

Beegenerator Beegenerator::beispiel()
{
    Beegenerator g;
    g.kopf = {QStringLiteral("067"),        QStringLiteral("2009"), QString::fromUtf8("Imker Süd"),
              QStringLiteral("12"),         QStringLiteral("345"),  QStringLiteral("012MKW2009"),
              QStringLiteral("-"),          QStringLiteral("Belegstelle Nord"), QStringLiteral("17"),
              QStringLiteral("Verein Ost"), QStringLiteral("-")};
    g.fluegel = {{"001", "2.45", "12.0", "0.845", "12.0", "+1.2"}, {"002", "2.12", "8.1", "0.912", "15.3", "-0.5"}};
    g.ergebnisse = {QStringLiteral("O=13%  I=25%  1R=38%  2R=25%"), QStringLiteral("gr=50%  br=25%  ge=25%  sch=0%"),
                    QString(), QStringLiteral("8")};
    return g;
}

Beegenerator::Fluegel Beegenerator::fluegelAus(int nr, double ci, double ciKlasse, double hi, double hiKlasse,
                                               double dv, QChar dezimal)
{
    Fluegel f;
    // Pads to three digits: 7 becomes "007", while 250 stays "250".
    f.nr = QStringLiteral("%1").arg(nr, 3, 10, QLatin1Char('0'));
    f.ci = zahl(ci, 2, dezimal);
    f.ciKlasse = zahl(ciKlasse, 1, dezimal);
    f.hi = zahl(hi, 3, dezimal);
    f.hiKlasse = zahl(hiKlasse, 1, dezimal);
    // A sign is always written. std::signbit sends -0.0 to "-0.0", while 0.0 gives "+0.0", and
    // -0.5 gives "-0.5" from the absolute value.
    f.dv = (dv < 0 || (dv == 0 && std::signbit(dv)) ? QStringLiteral("-") : QStringLiteral("+"))
           + zahl(std::abs(dv), 1, dezimal);
    return f;
}

QString Beegenerator::ciZeile(const Fluegel& f) const
{
    return f.nr + u' ' + f.ci + u' ' + f.ciKlasse;
}

QString Beegenerator::hiZeile(const Fluegel& f) const
{
    if (f.hi.isEmpty())
        return f.nr;
    // The class is padded to four characters, so a class "8.1" gives the line "002 0.912  8.1".
    QString z = f.nr + u' ' + f.hi + u' ' + f.hiKlasse.rightJustified(4, u' ');
    if (!f.dv.isEmpty())
        z += u' ' + f.dv;
    return z;
}

QStringList Beegenerator::zeilen() const
{
    QStringList z{zeile1};
    z += kopf;
    for (const Fluegel& f : fluegel)
        z << ciZeile(f);
    z << QStringLiteral("EndeCI");
    for (const Fluegel& f : fluegel)
        z << hiZeile(f);
    z << QStringLiteral("EndeHI");
    z += ergebnisse;
    z += danach;
    return z;
}

QByteArray Beegenerator::bytes(const QStringList& zeilen) const
{
    static const QString enden[3] = {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")};
    QString text;
    for (int i = 0; i < zeilen.size(); ++i) {
        text += zeilen[i];
        // Only the last line can go without an end, and only when letztesZeilenende is false.
        if (i + 1 == zeilen.size() && !letztesZeilenende)
            break;
        switch (ende) {
        case Zeilenende::CRLF: text += enden[0]; break;
        case Zeilenende::LF: text += enden[1]; break;
        case Zeilenende::CR: text += enden[2]; break;
        case Zeilenende::Gemischt: text += enden[i % 3]; break;
        }
    }
    switch (kodierung) {
    case Kodierung::Windows1252: return in1252(text);
    case Kodierung::Utf8: return text.toUtf8();
    case Kodierung::Utf8Bom: return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
    case Kodierung::Utf16Bom: {
        // UTF-16 little endian with a leading byte order mark.
        QStringEncoder enc(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        return enc.encode(text);
    }
    }
    return {};
}

bool Beegenerator::schreibe(const QString& pfad) const
{
    // Creates the parent folder first so a path in a new folder can be opened; a short write
    // counts as failure.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray b = bytes();
    return f.write(b) == b.size();
}

QList<QPair<QString, QByteArray>> Beegenerator::beispieldateien()
{
    QList<QPair<QString, QByteArray>> l;
    const Beegenerator b = beispiel();
    l.append({QStringLiteral("beispiel"), b.bytes()});
    // These three variants also drop the final line end.
    for (auto [name, e] : {std::pair{"lf", Zeilenende::LF}, std::pair{"cr", Zeilenende::CR},
                           std::pair{"gemischt", Zeilenende::Gemischt}}) {
        Beegenerator g = b;
        g.ende = e;
        g.letztesZeilenende = false;
        l.append({QString::fromLatin1(name), g.bytes()});
    }
    Beegenerator utf = b;
    utf.kodierung = Kodierung::Utf8Bom;
    l.append({QStringLiteral("utf8bom"), utf.bytes()});
    Beegenerator viele = b;
    viele.fluegel.clear();
    // Wings 001..250. Odd numbers use a point and even ones a comma, and the shift runs
    // -4.0..+4.0; i = 4 gives "+0.0".
    for (int i = 1; i <= 250; ++i)
        viele.fluegel.append(fluegelAus(i, 2.0 + i / 1000.0, 10.0 + i % 20, 0.8 + i / 2000.0, 14.0 + i % 10,
                                        (i % 9) - 4.0, i % 2 ? u'.' : u','));
    l.append({QStringLiteral("250fluegel"), viele.bytes()});
    Beegenerator nurCI = b;
    for (Fluegel& f : nurCI.fluegel)
        f.hi.clear();
    l.append({QStringLiteral("nurci"), nurCI.bytes()});
    const QStringList z = b.zeilen();
    // Cuts the list just before "EndeHI", so the file ends after the last HI line.
    l.append({QStringLiteral("ohne_endehi"), b.bytes(z.mid(0, z.indexOf(QStringLiteral("EndeHI"))))});
    l.append({QStringLiteral("kopf_kurz"), b.bytes(z.mid(0, 11))});
    QStringList semikolon = z;
    semikolon[semikolon.indexOf(QStringLiteral("EndeHI")) + 1] += u';';
    l.append({QStringLiteral("semikolon"), b.bytes(semikolon)});
    QStringList rasse = z;
    rasse[0] = QStringLiteral("D7");
    l.append({QStringLiteral("rasse7"), b.bytes(rasse)});
    QStringList zahl = z;
    // The fourth line after "EndeHI", the example's "8", becomes 32768.
    zahl[zahl.indexOf(QStringLiteral("EndeHI")) + 4] = QStringLiteral("32768");
    l.append({QStringLiteral("bienen32768"), b.bytes(zahl)});
    QStringList nummer = z;
    nummer[12] = QStringLiteral("abc 2.45 12.0");
    l.append({QStringLiteral("fluegel_abc"), b.bytes(nummer)});
    return l;
}
