#pragma once
#include <QString>

#include <optional>

// Profile functions on an INI file with the semantics of the Windows profile API that the
// program relies on. Every call names its file.
//  - Lines split at LF (a CR before it dropped). A section line is a trimmed line starting with
//    "["; its name runs to the last "]". Any other non-blank line is a key line: the key is the
//    text before the first "=", trimmed, the value the text after it, trimmed ("a=b=c" is key
//    "a", value "b=c"). There is no comment syntax (";x=1" is the key ";x"); a line without "="
//    is a key without a value, for which reads give the default.
//  - Blank lines and lines before the first section never match. Section and key names match
//    without regard to case (as QString::compare with Qt::CaseInsensitive); the first matching
//    section and, in it, the first matching key count.
//  - A file that begins with a UTF-16 byte-order mark (FF FE or FE FF) is UTF-16 in that byte
//    order and stays so; so is a file without a mark whose first line with text has a zero byte
//    in every second place (it stays without a mark). Any other file is read line by line: a
//    line whose bytes are valid UTF-8 as UTF-8, any other line as Windows-1252 (whose five
//    undefined bytes read as U+0081, U+008D, U+008F, U+0090, U+009D); a leading UTF-8 BOM is kept.
//  - A write changes a value in place (the line keeps its position and its key's spelling and
//    becomes "key=value"), adds a missing key after the last non-blank line of its section and
//    a missing section at the end of the file. A line that already reads as the value written
//    keeps its bytes: for a number (schreibe with "-" and digits only) its leading number reads
//    the same ("060" and "1 ; Modus" hold 60 and 1; "" and "abc" hold no number), for a text the text read back is the same
//    ("NAME = Hans " holds "Hans"). Every other line keeps its bytes. A changed or new line goes
//    in Windows-1252 when the file has lines beyond ASCII, all of them are Windows-1252, the file
//    has no UTF-8 mark and the line fits; else in UTF-8 (so a file may hold lines of both). A
//    missing file is created (UTF-8, LF); a missing folder is not. Values are never cut; CR and
//    LF inside a value are written as blanks.
//  - Every rewrite replaces the file only once all its bytes reached the disk: a write that
//    fails (a full disk) leaves the old file whole and returns false. Where no new file can be
//    made in the folder, a writable file is written in place, and a failure then can leave it
//    cut.
namespace Ini {

// The stored text of [sektion] schluessel, or vorgabe when the key (or the file) is missing or
// the key's line has no "=". Surrounding blanks of the value are removed; a value of two or more
// characters in one pair of matching quotes (' or ") loses them.
QString text(const QString& sektion, const QString& schluessel, const QString& vorgabe, const QString& datei);

// GetPrivateProfileString as the program calls it: when the stored value is not empty, it
// replaces ziel and the result is true; an empty or missing value (or a key line without "=")
// leaves ziel unchanged.
bool lese(const QString& sektion, const QString& schluessel, QString& ziel, const QString& datei);

// GetPrivateProfileInt: vorgabe when the key is missing; else an optional "-" and the leading
// digits of the value (0 when there are none, also for an empty value), taken as a 16-bit
// value: "65535" reads -1.
int zahl(const QString& sektion, const QString& schluessel, int vorgabe, const QString& datei);

// The same number for callers that hold it in a 16-bit integer and skip their step when it does
// not fit: nullopt when the stored number lies outside -32768..32767 ("70000"); vorgabe when the
// key is missing.
std::optional<int> zahl16(const QString& sektion, const QString& schluessel, int vorgabe, const QString& datei);

// WritePrivateProfileString; false when the file cannot be written or its folder is missing
// (nothing is created or changed then). Section and key names never hold "]", "=" or a line break.
// A value of an optional "-" and digits only is a number: a line holding the same number keeps
// its bytes.
bool schreibe(const QString& sektion, const QString& schluessel, const QString& wert, const QString& datei);

// A text as schreibeText stores it: a non-empty text that text() would not give back as it is
// (blanks around it, or a pair of quotes around it) in one more pair of double quotes, which
// reading removes again; any other text as it is. CR and LF become blanks.
QString textWert(const QString& wert);
// Writes a text that the user typed, so that it reads back unchanged (see textWert).
bool schreibeText(const QString& sektion, const QString& schluessel, const QString& wert, const QString& datei);

// Forgets any cached copy (tests that change files behind the program's back). Gathered
// writes (see Sammeln) are written first.
void vergiss();

// Gathers writes for code that writes many keys at once (the options dialog when it is made):
// while at least one Sammeln lives, schreibe() checks that the file can be written (false when
// not, as always) and changes only this process's copy, which every read here sees at once;
// each changed file is written once when the last Sammeln ends, with exactly the bytes that
// writing key by key would have left.
class Sammeln {
public:
    Sammeln();
    ~Sammeln();
    Sammeln(const Sammeln&) = delete;
    Sammeln& operator=(const Sammeln&) = delete;
    // Writes what is gathered now; false when any write since this Sammeln began did not reach
    // its file (refused at once, or failing now).
    bool schreibeJetzt();

private:
    unsigned m_fehlschlaegeVorher = 0;
};
// Writes the gathered changes now; false when a file could not be written (its changes are
// dropped then, and reads see the file as it is).
bool schreibeGesammelte();
}
