#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Writes .Bee result files for tests and fuzzing seeds: fields first, then options for line
// ends, encoding and decimal sign. Needs only Qt Core.
class Beegenerator {
public:
    // One wing as its text fields; an empty hi means a CI-only file (the number alone), an
    // empty dv an HI line without a shift.
    struct Fluegel {
        QString nr, ci, ciKlasse, hi, hiKlasse, dv;
    };
    enum class Zeilenende { CRLF, LF, CR, Gemischt };
    enum class Kodierung { Windows1252, Utf8, Utf8Bom, Utf16Bom };

    // Line 1 (caste character and race digit), lines 2..12, the wings of both blocks, the four
    // lines after "EndeHI" and lines after them.
    QString zeile1 = QStringLiteral("D3");
    QStringList kopf;
    QList<Fluegel> fluegel;
    QStringList ergebnisse;
    QStringList danach;

    Zeilenende ende = Zeilenende::CRLF;
    bool letztesZeilenende = true;
    Kodierung kodierung = Kodierung::Windows1252;
    QChar dezimal = u'.';

    // The worked example: drones of race 3, two wings with HI and shift.
    static Beegenerator beispiel();
    // A wing in the usual widths: "%03d", CI "0.00", class "0.0"; HI "0.000", the class
    // right-aligned in 4 characters, the shift "+0.0;-0.0".
    static Fluegel fluegelAus(int nr, double ci, double ciKlasse, double hi, double hiKlasse, double dv, QChar dezimal = u'.');

    // The wing lines as written.
    QString ciZeile(const Fluegel& f) const;
    QString hiZeile(const Fluegel& f) const;
    // Every line of the file, in order.
    QStringList zeilen() const;
    // The lines joined with the chosen line ends and encoded.
    QByteArray bytes(const QStringList& zeilen) const;
    QByteArray bytes() const { return bytes(zeilen()); }
    // Writes bytes() to a file; false when it cannot.
    bool schreibe(const QString& pfad) const;

    // Named files of the valid and malformed kinds (for seed folders).
    static QList<QPair<QString, QByteArray>> beispieldateien();
};
