#include "Ini.h"

#include "Dateisicherung.h"
#include "Textkodierung.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

#include <cstdint>
#include <utility>

namespace Ini {
namespace {

using Textkodierung::aus1252;
using Textkodierung::istAscii;
using Textkodierung::istUtf8;
using Textkodierung::nach1252;
using Textkodierung::Utf16;
const QByteArray kBom = Textkodierung::bom();

// How a line of a byte-wise file is stored: each line is read on its own, as UTF-8 when its
// bytes are valid UTF-8, else as Windows-1252.
enum class Zeilenkodierung { Ascii, Utf8, Windows1252 };

// ---------------------------------------------------------------------------------------------
// The parsed file: its lines as read (with their own line ends, so that untouched lines are
// written back byte for byte) and an index of sections and keys.

// Sonstiges: a line whose key would be empty ("=x"); it never matches.
enum class Art { Leer, Sektion, Schluessel, Sonstiges };

struct Zeile {
    QString text;  // without its line end
    QString ende;  // "\r\n", "\n" or "" for a last line without line end
    QByteArray roh; // the line's bytes in the file, its line end included
    Zeilenkodierung kodierung = Zeilenkodierung::Ascii;
    Art art = Art::Leer;
    QString name;  // section name or key as written (blanks removed)
    QString wert;  // value of a key line (blanks and matching quotes removed)
    bool mitWert = false; // the key line has an "="
};

struct Bereich {
    int kopf = -1;      // line of the section header
    int letzte = -1;    // last non-blank line of the section (the header when it has none)
    QHash<QString, int> schluessel; // case-folded key -> line (first occurrence)
};

struct Datei {
    QList<Zeile> zeilen;
    Utf16 utf16 = Utf16::Keines; // UTF-16 files are read and written whole in their byte order
    QByteArray vorspann;         // a byte-order mark, kept as it was
    QByteArray nachspann;        // an odd last byte of a UTF-16 file, kept as it was
    QString zeilenende = QStringLiteral("\n"); // for lines this program adds: the file's first line end
    QList<Bereich> bereiche;
    QHash<QString, int> sektionen; // case-folded section -> index in bereiche (first occurrence)
};

bool istBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\r' || u == '\v' || u == '\f';
}

QString ohneBlanks(QStringView s)
{
    qsizetype a = 0;
    qsizetype e = s.size();
    while (a < e && istBlank(s[a]))
        ++a;
    while (e > a && istBlank(s[e - 1]))
        --e;
    return s.mid(a, e - a).toString();
}

// The name folded code point by code point, as QString::compare(..., Qt::CaseInsensitive)
// compares: two names are equal for it exactly when their folded forms are equal.
QString gefaltet(const QString& name)
{
    QList<uint> zeichen = name.toUcs4();
    for (uint& z : zeichen)
        z = QChar::toCaseFolded(char32_t(z));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(zeichen.constData()), zeichen.size());
}

// One pair of matching quotes (' or ") around a value of two or more characters falls away.
QString ohneAnfuehrungszeichen(const QString& wert)
{
    if (wert.size() >= 2 && (wert.front() == u'"' || wert.front() == u'\'') && wert.back() == wert.front())
        return wert.mid(1, wert.size() - 2);
    return wert;
}

void ordneEin(Zeile& z)
{
    const QString t = ohneBlanks(z.text);
    z.name.clear();
    z.wert.clear();
    z.mitWert = false;
    if (t.isEmpty()) {
        z.art = Art::Leer;
    } else if (t.startsWith(u'[')) {
        z.art = Art::Sektion;
        const qsizetype zu = t.lastIndexOf(u']');
        z.name = ohneBlanks(QStringView(t).mid(1, zu < 0 ? t.size() - 1 : zu - 1));
    } else {
        const qsizetype gleich = t.indexOf(u'=');
        z.name = ohneBlanks(QStringView(t).left(gleich < 0 ? t.size() : gleich));
        z.art = z.name.isEmpty() ? Art::Sonstiges : Art::Schluessel;
        z.mitWert = gleich >= 0; // a line without "=" is a key without a value
        if (z.mitWert)
            z.wert = ohneAnfuehrungszeichen(ohneBlanks(QStringView(t).mid(gleich + 1)));
    }
}

void indiziere(Datei& d)
{
    d.bereiche.clear();
    d.sektionen.clear();
    int aktuell = -1; // keys before the first section belong to no section and are ignored
    for (int i = 0; i < d.zeilen.size(); ++i) {
        const Zeile& z = d.zeilen[i];
        if (z.art == Art::Sektion) {
            Bereich b;
            b.kopf = i;
            b.letzte = i;
            d.bereiche.append(b);
            aktuell = int(d.bereiche.size()) - 1;
        } else if (z.art != Art::Leer && aktuell >= 0) {
            Bereich& b = d.bereiche[aktuell];
            b.letzte = i;
            if (z.art != Art::Schluessel)
                continue;
            const QString k = gefaltet(z.name);
            if (!b.schluessel.contains(k))
                b.schluessel.insert(k, i);
        }
    }
    // The first of several sections with the same name is the one that counts (its keys only).
    for (int i = int(d.bereiche.size()) - 1; i >= 0; --i)
        d.sektionen.insert(gefaltet(d.zeilen[d.bereiche[i].kopf].name), i);
}

// The line's text from its bytes (line end excluded), and how it is stored.
void dekodiere(Zeile& z, const QByteArray& inhalt)
{
    if (istAscii(inhalt)) {
        z.kodierung = Zeilenkodierung::Ascii;
        z.text = QString::fromLatin1(inhalt);
    } else if (istUtf8(inhalt)) {
        z.kodierung = Zeilenkodierung::Utf8;
        z.text = QString::fromUtf8(inhalt);
    } else {
        z.kodierung = Zeilenkodierung::Windows1252;
        z.text = aus1252(inhalt);
    }
}

// A byte-wise file: lines end at LF (with a CR before it, when there is one).
void zerlegeBytes(Datei& d, const QByteArray& bytes)
{
    qsizetype anfang = 0;
    while (anfang < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', anfang);
        const qsizetype ende = lf < 0 ? bytes.size() : lf + 1;
        Zeile z;
        z.roh = bytes.mid(anfang, ende - anfang);
        qsizetype inhalt = z.roh.size();
        if (lf >= 0) {
            const bool cr = inhalt >= 2 && z.roh[inhalt - 2] == '\r';
            z.ende = cr ? QStringLiteral("\r\n") : QStringLiteral("\n");
            inhalt -= cr ? 2 : 1;
        }
        dekodiere(z, z.roh.left(inhalt));
        d.zeilen.append(z);
        anfang = ende;
    }
}

// A UTF-16 file: the whole text in its byte order, each line's bytes its code units.
void zerlegeUtf16(Datei& d, const QByteArray& bytes)
{
    if (bytes.size() % 2 != 0)
        d.nachspann = bytes.right(1);
    const QString text = Textkodierung::ausUtf16(bytes, d.utf16);
    qsizetype anfang = 0;
    while (anfang < text.size()) {
        const qsizetype lf = text.indexOf(u'\n', anfang);
        const qsizetype ende = lf < 0 ? text.size() : lf + 1;
        Zeile z;
        z.text = text.mid(anfang, ende - anfang);
        z.roh = bytes.mid(2 * anfang, 2 * (ende - anfang));
        if (lf >= 0) {
            z.text.chop(1);
            z.ende = z.text.endsWith(u'\r') ? QStringLiteral("\r\n") : QStringLiteral("\n");
            if (z.ende.size() == 2)
                z.text.chop(1);
        }
        d.zeilen.append(z);
        anfang = ende;
    }
}

Datei zerlege(const QByteArray& roh)
{
    Datei d;
    d.utf16 = Textkodierung::utf16Marke(roh);
    if (d.utf16 != Utf16::Keines)
        d.vorspann = Textkodierung::utf16Bom(d.utf16);
    else if (roh.startsWith(kBom))
        d.vorspann = kBom;
    else
        d.utf16 = Textkodierung::utf16OhneMarke(roh); // and it stays without one
    const QByteArray bytes = roh.mid(d.vorspann.size());
    if (d.utf16 != Utf16::Keines)
        zerlegeUtf16(d, bytes);
    else
        zerlegeBytes(d, bytes);
    bool endeGesehen = false;
    for (Zeile& z : d.zeilen) {
        ordneEin(z);
        if (!endeGesehen && !z.ende.isEmpty()) {
            d.zeilenende = z.ende;
            endeGesehen = true;
        }
    }
    indiziere(d);
    return d;
}

// Whether changed lines go in Windows-1252: the file holds lines beyond ASCII, and every one
// of them is Windows-1252. A file of ASCII and UTF-8 lines, or of ASCII alone, gets UTF-8, and
// so does a file that begins with the UTF-8 mark.
bool schreibt1252(const Datei& d)
{
    if (d.vorspann == kBom)
        return false;
    bool gesehen = false;
    for (const Zeile& z : d.zeilen) {
        if (z.kodierung == Zeilenkodierung::Utf8)
            return false;
        gesehen = gesehen || z.kodierung == Zeilenkodierung::Windows1252;
    }
    return gesehen;
}

// The bytes of a changed or new line. In a byte-wise file the line goes in Windows-1252 when
// in1252 says so and it fits, else in UTF-8; the file can so hold lines of both.
void kodiere(const Datei& d, Zeile& z, bool in1252)
{
    const QString voll = z.text + z.ende;
    if (d.utf16 != Utf16::Keines) {
        z.roh = Textkodierung::nachUtf16(voll, d.utf16);
        return;
    }
    QByteArray bytes;
    if (in1252 && nach1252(voll, bytes)) {
        z.roh = bytes;
        z.kodierung = istAscii(bytes) ? Zeilenkodierung::Ascii : Zeilenkodierung::Windows1252;
        return;
    }
    z.roh = voll.toUtf8();
    z.kodierung = istAscii(z.roh) ? Zeilenkodierung::Ascii : Zeilenkodierung::Utf8;
}

// Untouched lines keep their bytes.
QByteArray zusammensetzen(const Datei& d)
{
    QByteArray bytes = d.vorspann;
    for (const Zeile& z : d.zeilen)
        bytes += z.roh;
    return bytes + d.nachspann;
}

// ---------------------------------------------------------------------------------------------
// Cache of parsed files. The file's bytes are read on every call and compared with the bytes
// the cached copy was parsed from: that costs a small read, and a change by anyone else (even
// one that keeps size and modification time) is seen at once. Parsing happens only on a change.

struct Eintrag {
    QByteArray roh; // the file's bytes as last read or written
    Datei datei;
    bool ausstehend = false; // changed while writes are gathered, not yet written
};

int& sammelTiefe()
{
    static int tiefe = 0;
    return tiefe;
}

// Writes that did not reach their file, counted over the run (Sammeln compares two counts).
unsigned& fehlschlaege()
{
    static unsigned anzahl = 0;
    return anzahl;
}

QMutex& sperre()
{
    static QMutex m;
    return m;
}

QHash<QString, Eintrag>& zwischenspeicher()
{
    static QHash<QString, Eintrag> c;
    return c;
}

QString schluesselPfad(const QString& datei)
{
    return QFileInfo(datei).absoluteFilePath();
}

// The parsed file, or nullptr when it is missing or cannot be read (then unlesbar says which).
Eintrag* geladen(const QString& pfad, bool* unlesbar = nullptr)
{
    if (unlesbar)
        *unlesbar = false;
    auto& cache = zwischenspeicher();
    auto it = cache.find(pfad);
    if (it != cache.end() && it->ausstehend)
        return &*it; // this process's copy is ahead of the file
    const QFileInfo info(pfad);
    QFile f(pfad);
    if (!info.exists() || !info.isFile() || !f.open(QIODevice::ReadOnly)) {
        cache.remove(pfad);
        if (unlesbar)
            *unlesbar = info.exists(); // a folder in the way, or no permission to read
        return nullptr;
    }
    const QByteArray roh = f.readAll();
    if (it != cache.end() && it->roh == roh)
        return &*it;
    Eintrag e;
    e.roh = roh;
    e.datei = zerlege(roh);
    return &*cache.insert(pfad, e);
}

// The line of [sektion] schluessel (names without surrounding blanks), or -1.
int zeileVon(const Datei& d, const QString& sektion, const QString& schluessel)
{
    if (schluessel.isEmpty())
        return -1;
    const auto s = d.sektionen.constFind(gefaltet(sektion));
    if (s == d.sektionen.cend())
        return -1;
    const Bereich& b = d.bereiche[*s];
    return b.schluessel.value(gefaltet(schluessel), -1);
}

// The key line of [sektion] schluessel when it has a value ("="); nullptr when the file, the
// key or its "=" is missing: reads give their default then.
const Zeile* finde(const QString& pfad, const QString& sektion, const QString& schluessel)
{
    const Eintrag* e = geladen(pfad);
    if (!e)
        return nullptr;
    const int z = zeileVon(e->datei, ohneBlanks(sektion), ohneBlanks(schluessel));
    if (z < 0 || !e->datei.zeilen[z].mitWert)
        return nullptr;
    return &e->datei.zeilen[z];
}

struct Zahl {
    int wert16;   // the number as a 16-bit integer holds it (wrapped)
    bool passt;   // the number lies within -32768..32767
};

// GetPrivateProfileInt: an optional "-" and the leading digits; none give 0.
Zahl zahlAusText(const QString& text)
{
    qsizetype i = 0;
    const bool negativ = i < text.size() && text[i] == u'-';
    if (negativ)
        ++i;
    std::uint32_t wert = 0;  // wraps, which keeps the low 16 bits right
    long long betrag = 0;    // stops counting once it cannot fit
    bool passt = true;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        const unsigned ziffer = text[i].unicode() - u'0';
        wert = wert * 10u + ziffer;
        if (passt) {
            betrag = betrag * 10 + ziffer;
            passt = betrag <= 32768;
        }
    }
    if (negativ)
        wert = 0u - wert;
    if (!negativ && betrag > 32767)
        passt = false;
    return {static_cast<std::int16_t>(static_cast<std::uint16_t>(wert & 0xFFFFu)), passt};
}

// ---------------------------------------------------------------------------------------------
// Writing.

// The key as it is spelled in the file, "=" and the value, without blanks around "=".
QString schluesselZeile(const Zeile& alt, const QString& wert)
{
    return alt.name + u'=' + wert;
}

// A new line after line nach; a line before it without line end gets one, its bytes kept.
void fuegeEin(Datei& d, int nach, const QString& text)
{
    if (nach >= 0 && d.zeilen[nach].ende.isEmpty()) {
        Zeile& vorher = d.zeilen[nach];
        vorher.ende = d.zeilenende;
        vorher.roh += d.utf16 != Utf16::Keines ? Textkodierung::nachUtf16(vorher.ende, d.utf16)
                                                : vorher.ende.toLatin1();
    }
    Zeile z;
    z.text = text;
    z.ende = d.zeilenende;
    ordneEin(z);
    kodiere(d, z, schreibt1252(d));
    d.zeilen.insert(nach + 1, z);
}

// How a written value is read back: a number as GetPrivateProfileInt reads it, a text as text()
// reads it.
enum class Lesart { Zahl, Text };

// The number at the start of a value as GetPrivateProfileInt reads it, in its shortest digits
// ("060" and "60 ; Modus" give "60", "-0" gives "0"); empty when the value does not begin with
// a number ("", "abc": they read 0 only for want of one). The digits are not cut to 16 bits, so
// that two different stored numbers never compare equal.
QString gelesenerZahltext(const QString& text)
{
    qsizetype i = 0;
    const bool negativ = i < text.size() && text[i] == u'-';
    if (negativ)
        ++i;
    const qsizetype ersteZiffer = i;
    while (i < text.size() && text[i] == u'0')
        ++i;
    const qsizetype anfang = i;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
        ++i;
    if (i == ersteZiffer)
        return QString();
    const QString ziffern = text.mid(anfang, i - anfang);
    if (ziffern.isEmpty())
        return QStringLiteral("0");
    return negativ ? u'-' + ziffern : ziffern;
}

// Whether the key's line already reads as the value written: then it keeps its bytes (its
// spelling, blanks, quotes and what follows a number).
bool hatSchon(const Datei& d, const QString& sektion, const QString& schluessel, const QString& wert, Lesart lesart)
{
    const int z = zeileVon(d, sektion, schluessel);
    if (z < 0)
        return false;
    const Zeile& zeile = d.zeilen[z];
    if (zeile.text == schluesselZeile(zeile, wert))
        return true;
    if (!zeile.mitWert)
        return false;
    if (lesart == Lesart::Zahl) {
        const QString gelesen = gelesenerZahltext(zeile.wert);
        return !gelesen.isEmpty() && gelesen == gelesenerZahltext(wert);
    }
    return zeile.wert == ohneAnfuehrungszeichen(ohneBlanks(wert));
}

// A value that reads as a number key: an optional "-" and digits, nothing else.
bool istZahl(const QString& wert)
{
    const qsizetype anfang = wert.startsWith(u'-') ? 1 : 0;
    if (wert.size() == anfang)
        return false;
    for (qsizetype i = anfang; i < wert.size(); ++i)
        if (wert[i] < u'0' || wert[i] > u'9')
            return false;
    return true;
}

// Puts the value into the parsed file.
void setze(Datei& d, const QString& sektion, const QString& schluessel, const QString& wert)
{
    const int z = zeileVon(d, sektion, schluessel);
    if (z >= 0) {
        const bool in1252 = schreibt1252(d); // the file as it is, this line's old bytes included
        d.zeilen[z].text = schluesselZeile(d.zeilen[z], wert);
        ordneEin(d.zeilen[z]); // same key on the same line: the index stays valid
        kodiere(d, d.zeilen[z], in1252);
        return;
    }
    const auto s = d.sektionen.constFind(gefaltet(sektion));
    if (s != d.sektionen.cend()) {
        fuegeEin(d, d.bereiche[*s].letzte, schluessel + u'=' + wert);
    } else {
        const int letzte = int(d.zeilen.size()) - 1;
        fuegeEin(d, letzte, u'[' + sektion + u']');
        fuegeEin(d, letzte + 1, schluessel + u'=' + wert);
    }
    indiziere(d);
}

bool schreibbar(const QFileInfo& info)
{
    // The owner's write bit is checked as well, so that a read-only file stays untouched even
    // for a user (root) whom the system would let write it.
    return info.isWritable() && (info.permissions() & QFileDevice::WriteOwner);
}

// Whether the file can be written. A new file needs its folder: a missing folder is not made.
bool kannSchreiben(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (info.exists())
        return info.isFile() && schreibbar(info);
    const QFileInfo ordner(info.absolutePath());
    return ordner.isDir() && schreibbar(ordner);
}

// Writes the file; the bytes written go to roh.
bool speichere(const Datei& d, const QString& pfad, QByteArray& roh)
{
    if (!kannSchreiben(pfad))
        return false;
    QSaveFile f(pfad);
    // A writable file in a folder where no new file may be made is written in place.
    f.setDirectWriteFallback(true);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = zusammensetzen(d);
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    // Only bytes that reached the disk replace the file: a full disk keeps the old one whole.
    if (!Dateisicherung::festschreiben(f))
        return false;
    roh = bytes;
    return true;
}

QString ohneZeilenumbruch(QString wert)
{
    wert.replace(u'\r', u' ');
    wert.replace(u'\n', u' ');
    return wert;
}

bool gueltigerName(const QString& name)
{
    return !name.isEmpty() && !name.contains(u']') && !name.contains(u'=') && !name.contains(u'\n')
        && !name.contains(u'\r');
}

bool schreibeAusstehende()
{
    bool ok = true;
    auto& cache = zwischenspeicher();
    for (auto it = cache.begin(); it != cache.end();) {
        if (!it->ausstehend) {
            ++it;
            continue;
        }
        it->ausstehend = false;
        if (speichere(it->datei, it.key(), it->roh)) {
            ++it;
        } else {
            ok = false;
            ++fehlschlaege();
            it = cache.erase(it); // back to what the file holds
        }
    }
    return ok;
}

bool schreibeEinmal(const QString& sektion, const QString& schluessel, const QString& wert, const QString& datei,
                    Lesart lesart)
{
    const QString s = ohneBlanks(sektion);
    const QString k = ohneBlanks(schluessel);
    Q_ASSERT_X(s.isEmpty() || gueltigerName(s), "Ini::schreibe", "section name with ], = or a line break");
    Q_ASSERT_X(k.isEmpty() || gueltigerName(k), "Ini::schreibe", "key name with ], = or a line break");
    if (!gueltigerName(s) || !gueltigerName(k) || datei.isEmpty())
        return false;
    const QString pfad = schluesselPfad(datei);
    bool unlesbar = false;
    Eintrag* vorhanden = geladen(pfad, &unlesbar);
    if (unlesbar || !kannSchreiben(pfad))
        return false; // never replace a file that could not be read
    Eintrag neu;
    Eintrag& e = vorhanden ? *vorhanden : neu;
    const QString w = ohneZeilenumbruch(wert);
    if (hatSchon(e.datei, s, k, w, lesart))
        return true; // the file stays as it is
    setze(e.datei, s, k, w); // the line's bytes are fixed here, so gathering changes nothing
    auto& cache = zwischenspeicher();
    if (sammelTiefe() > 0) {
        e.ausstehend = true;
        if (!vorhanden)
            cache.insert(pfad, e);
        return true;
    }
    if (!speichere(e.datei, pfad, e.roh)) {
        cache.remove(pfad); // the parsed copy no longer matches the file
        return false;
    }
    if (!vorhanden)
        cache.insert(pfad, e);
    return true;
}
}

QString text(const QString& sektion, const QString& schluessel, const QString& vorgabe, const QString& datei)
{
    QMutexLocker lock(&sperre());
    const Zeile* z = finde(schluesselPfad(datei), sektion, schluessel);
    return z ? z->wert : vorgabe;
}

bool lese(const QString& sektion, const QString& schluessel, QString& ziel, const QString& datei)
{
    QMutexLocker lock(&sperre());
    const Zeile* z = finde(schluesselPfad(datei), sektion, schluessel);
    if (!z || z->wert.isEmpty())
        return false;
    ziel = z->wert;
    return true;
}

int zahl(const QString& sektion, const QString& schluessel, int vorgabe, const QString& datei)
{
    QMutexLocker lock(&sperre());
    const Zeile* z = finde(schluesselPfad(datei), sektion, schluessel);
    return z ? zahlAusText(z->wert).wert16 : vorgabe;
}

std::optional<int> zahl16(const QString& sektion, const QString& schluessel, int vorgabe, const QString& datei)
{
    QMutexLocker lock(&sperre());
    const Zeile* z = finde(schluesselPfad(datei), sektion, schluessel);
    if (!z)
        return vorgabe;
    const Zahl n = zahlAusText(z->wert);
    if (!n.passt)
        return std::nullopt;
    return n.wert16;
}

namespace {
bool schreibeMit(const QString& sektion, const QString& schluessel, const QString& wert, const QString& datei,
                 Lesart lesart)
{
    QMutexLocker lock(&sperre());
    const bool ok = schreibeEinmal(sektion, schluessel, wert, datei, lesart);
    if (!ok)
        ++fehlschlaege();
    return ok;
}
}

bool schreibe(const QString& sektion, const QString& schluessel, const QString& wert, const QString& datei)
{
    return schreibeMit(sektion, schluessel, wert, datei, istZahl(wert) ? Lesart::Zahl : Lesart::Text);
}

QString textWert(const QString& wert)
{
    const QString w = ohneZeilenumbruch(wert);
    if (w.isEmpty() || ohneAnfuehrungszeichen(ohneBlanks(w)) == w)
        return w;
    return u'"' + w + u'"';
}

bool schreibeText(const QString& sektion, const QString& schluessel, const QString& wert, const QString& datei)
{
    return schreibeMit(sektion, schluessel, textWert(wert), datei, Lesart::Text);
}

void vergiss()
{
    QMutexLocker lock(&sperre());
    schreibeAusstehende(); // gathered writes are written, not lost
    zwischenspeicher().clear();
}

Sammeln::Sammeln()
{
    QMutexLocker lock(&sperre());
    ++sammelTiefe();
    m_fehlschlaegeVorher = fehlschlaege();
}

bool Sammeln::schreibeJetzt()
{
    QMutexLocker lock(&sperre());
    schreibeAusstehende();
    return fehlschlaege() == m_fehlschlaegeVorher;
}

Sammeln::~Sammeln()
{
    QMutexLocker lock(&sperre());
    if (--sammelTiefe() == 0)
        schreibeAusstehende();
}

bool schreibeGesammelte()
{
    QMutexLocker lock(&sperre());
    return schreibeAusstehende();
}
}
