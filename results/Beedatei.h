#pragma once
#include "main/Fluegelrechnung.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The ".Bee" result file: a line-oriented text with the sample header, the wing values and the
// body-characteristic results of one examination. Parsed whole before anything is taken over.
//
//   line 1       caste and race: first character "D" drones, else workers; last character the
//                race index 0..3 (4..9 is an error; anything else is race 0)
//   lines 2-12   header texts, taken whole (8 and 12 unused)
//   CI block     wing lines up to a line that is exactly "EndeCI"
//   HI block     wing lines up to a line that is exactly "EndeHI"
//   then         tergite, hair and tomentum results, and the number of bees; the rest is ignored
//
// Lines end at CR LF, a lone CR or a lone LF. The text is UTF-8 when valid (a BOM dropped), else
// Windows-1252.
namespace Beedatei {

// Files larger than this are refused (a file of 200 wings is about 10 kB).
constexpr qint64 MaxGroesse = 1024 * 1024;

enum class Fehler {
    Keiner = 0,
    NichtLesbar = 1,       // not a regular file, unreadable or larger than MaxGroesse
    KopfUnvollstaendig = 2, // the file ends before line 12
    OhneEndeCI = 3,        // no line "EndeCI" after line 12
    OhneEndeHI = 4,        // no line "EndeHI" after "EndeCI"
    OhneErgebnisse = 5,    // fewer than four lines after "EndeHI"
    Rasse = 6,             // line 1 ends in a digit 4..9
    Bienenzahl = 7,        // the number of bees does not fit 16 bits
    Semikolon = 8,         // a result line holds ";" (the stored form separates results by ";")
    Fluegelnummer = 9,     // a wing line does not begin with a wing number 1..999 (it could not be stored)
    NichtSpeicherbar = 10, // a wing line would not come back from the stored form as the import shows it
    DoppelteNummer = 11,   // a wing number occurs twice in one block (the lists pair rows by number)
};

struct Import {
    bool drohnen = false;
    int rasse = 0;
    // Lines 2..12 as they stand (kopf[0] is line 2); lines 8 and 12 are not taken over.
    QStringList kopf;
    // The wing lines of both blocks, as read.
    QStringList ciZeilen;
    QStringList hiZeilen;
    // 0 (cubital index only) when the longest HI line is shorter than 5 characters, else 1.
    int betriebsart = 0;
    QString ergebnisPanzer, ergebnisHaar, ergebnisFilz;
    QString bienenzeile;  // the count line as read
    int anzahlBienen = 0;

    // The stored form of the body characteristics: "A" r1 ";" r2 ";" r3 ";" count line.
    QString merkmalText() const;
    // The header texts by the field they go into.
    const QString& knr() const { return kopf[0]; }
    const QString& jahr() const { return kopf[1]; }
    const QString& name() const { return kopf[2]; }
    const QString& lv() const { return kopf[3]; }
    const QString& znr() const { return kopf[4]; }
    const QString& unr() const { return kopf[5]; }
    const QString& begattung() const { return kopf[7]; }
    const QString& volk() const { return kopf[8]; }
    const QString& besitzer() const { return kopf[9]; }
};

struct Ergebnis {
    Fehler fehler = Fehler::Keiner;
    int zeile = 0;  // the line the error concerns (0 for a file that cannot be read)
    Import daten;   // complete only when fehler is Keiner
    bool ok() const { return fehler == Fehler::Keiner; }
};

// The lines of a text: CR LF, CR and LF end a line and are not part of it; a line end after the
// last line adds no empty line.
QStringList zeilen(const QString& text);
// Parses a file's bytes.
Ergebnis lies(const QByteArray& bytes);
// Reads and parses a file; one that is not a regular file, cannot be read or is larger than
// MaxGroesse gives NichtLesbar.
Ergebnis liesDatei(const QString& pfad);

// The list rows of a wing line, with the words of a language. A wing line is split at blanks and
// tabs into its fields. CI line: number, index, class (the rest of the line). HI line: number,
// HI, class and, when the line has a fourth field, the shift (its last field). A line holding
// only the number gives the number alone; a line without a shift gives no shift part. A number
// of one or two digits is shown in three ("5" as "005").
//
// An accepted file's wing lines come back from the stored lists exactly as these rows show them,
// in every language (up to the decimal separator, which the stored form sets to the locale's).
QString CIZeile(const QString& zeile, const Fluegelrechnung::Woerter& w);
QString HIDVZeile(const QString& zeile, const Fluegelrechnung::Woerter& w);

// What is wrong, for the user, in language 0 German, 1 English or 2 French: the file's path,
// a line break, the fault with its line, and that nothing was imported.
QString fehlerText(const Ergebnis& e, const QString& pfad, int sprache);
}
