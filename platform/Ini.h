#pragma once
#include <QString>

// Profile functions on an INI file with the semantics of the Windows profile API that the
// program relies on:
//  - section and key names match without regard to case;
//  - an integer read parses the leading digits (after blanks, an optional sign) as a 16-bit
//    value: "False" and "" read 0, " 2x" reads 2, "65535" reads -1; a missing key gives the default;
//  - a write changes a value in place and adds a new key at the end of its section (a new
//    section at the end of the file), creating the file and its folder when needed;
//  - files are read as UTF-8 when their bytes are valid UTF-8, else as Windows-1252, and written
//    back in the encoding they were read in (and with their line ends); new files are UTF-8 with LF;
//  - values are never cut; CR and LF inside a value are written as blanks;
//  - a write of the value a key already has leaves the file untouched.
namespace Ini {

// The stored text of [sektion] schluessel, or vorgabe when the key (or the file) is missing.
// Surrounding blanks of the value are removed; a value in matching double quotes loses them.
QString text(const QString& sektion, const QString& schluessel, const QString& vorgabe, const QString& datei);

// GetPrivateProfileString as the program calls it: when the stored value is not empty, it
// replaces ziel and the result is true; an empty or missing value leaves ziel unchanged.
bool lese(const QString& sektion, const QString& schluessel, QString& ziel, const QString& datei);

// GetPrivateProfileInt.
int zahl(const QString& sektion, const QString& schluessel, int vorgabe, const QString& datei);

// WritePrivateProfileString; false when the file cannot be written (nothing else changes then).
bool schreibe(const QString& sektion, const QString& schluessel, const QString& wert, const QString& datei);

// Forgets any cached copy (tests that change files behind the program's back). Gathered
// writes (see Sammeln) are written first.
void vergiss();

// Gathers writes for code that writes many keys at once (the options dialog when it is made):
// while at least one Sammeln lives, schreibe() checks that the file can be written (false when
// not, as always) and changes only this process's copy, which every read here sees at once;
// each changed file is written once when the last Sammeln ends.
class Sammeln {
public:
    Sammeln();
    ~Sammeln();
    Sammeln(const Sammeln&) = delete;
    Sammeln& operator=(const Sammeln&) = delete;
};
// Writes the gathered changes now; false when a file could not be written (its changes are
// dropped then, and reads see the file as it is).
bool schreibeGesammelte();
}
