/*
 * Detects and converts the encodings of Windows text files: a UTF-8 validator, UTF-16 detection by
 * mark or by the shape of the first line, byte-exact UTF-16 conversion in either byte order, and a
 * Windows-1252 mapping. In that mapping, a 32-entry table covers bytes 0x80 to 0x9F and every
 * other byte equals its Latin-1 code point. dekodiere joins them: it drops the mark, reads the
 * bytes as UTF-8 when valid, else as Windows-1252.
 */
#include "Textkodierung.h"

#include <cstdint>

namespace Textkodierung {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five unassigned bytes (81, 8D, 8F,
// 90, 9D) map to the C1 code points of the same value, so that every byte reads back unchanged.
constexpr char16_t kWindows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
}

QByteArray bom()
{
    return QByteArrayLiteral("\xEF\xBB\xBF");
}

bool istUtf8(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int laenge;
        std::uint32_t zeichen;
        // Lead bytes C0, C1, F5 to FF and stray continuation bytes 80 to BF are rejected outright.
        // The lead's low bits start the code point. For example, C3 A4 gives 3, then (3 << 6) |
        // 0x24 = 0xE4.
        if (c >= 0xC2 && c <= 0xDF) {
            laenge = 2;
            zeichen = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            laenge = 3;
            zeichen = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            laenge = 4;
            zeichen = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the data makes the whole buffer invalid.
        if (i + laenge > n)
            return false;
        for (int k = 1; k < laenge; ++k) {
            const unsigned char folge = p[i + k];
            if ((folge & 0xC0) != 0x80)
                return false;
            zeichen = (zeichen << 6) | (folge & 0x3F);
        }
        // Two-byte forms need no such test, because lead bytes from C2 up already give at least
        // 0x80. E0 80 80 gives 0 and fails here.
        if (laenge == 3 && (zeichen < 0x800 || (zeichen >= 0xD800 && zeichen <= 0xDFFF)))
            return false; // overlong or a surrogate
        if (laenge == 4 && (zeichen < 0x10000 || zeichen > 0x10FFFF))
            return false;
        i += laenge;
    }
    return true;
}

bool istAscii(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

Utf16 utf16Marke(const QByteArray& bytes)
{
    if (bytes.startsWith(utf16Bom(Utf16::LittleEndian)))
        return Utf16::LittleEndian;
    if (bytes.startsWith(utf16Bom(Utf16::BigEndian)))
        return Utf16::BigEndian;
    return Utf16::Keines;
}

namespace {
// Whether the first line with text (up to its LF) is UTF-16 in this byte order: every code unit
// has a zero byte in the high place and a non-zero one in the low place. Empty lines before it
// are not enough: a zero byte followed by a line feed is as likely a single-byte file.
bool ersteZeileUtf16(const QByteArray& bytes, Utf16 art)
{
    // The high byte is the first of each pair in big-endian and the second in little-endian.
    const int hoch = art == Utf16::BigEndian ? 0 : 1;
    bool text = false;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const char niedrig = bytes[i + 1 - hoch];
        // A non-zero high byte or a zero low byte ends the test, so only code units 0x01 to 0xFF
        // pass.
        if (bytes[i + hoch] != 0 || niedrig == 0)
            return false;
        if (niedrig == '\n' && text)
            return true;
        // CR and LF alone do not count as text, so leading empty lines never decide the result.
        text = text || (niedrig != '\n' && niedrig != '\r');
    }
    // At the end without a line feed, text counts and an empty or break-only line does not; an odd
    // last byte is never examined.
    return text;
}
}

Utf16 utf16OhneMarke(const QByteArray& bytes)
{
    // At most one order can match, because they need the zero byte in opposite places of the first
    // code unit.
    for (const Utf16 art : {Utf16::LittleEndian, Utf16::BigEndian})
        if (ersteZeileUtf16(bytes, art))
            return art;
    return Utf16::Keines;
}

QByteArray utf16Bom(Utf16 art)
{
    switch (art) {
    case Utf16::LittleEndian: return QByteArrayLiteral("\xFF\xFE");
    case Utf16::BigEndian: return QByteArrayLiteral("\xFE\xFF");
    default: return QByteArray();
    }
}

QString ausUtf16(const QByteArray& bytes, Utf16 art)
{
    const bool gross = art == Utf16::BigEndian;
    // Integer division drops an odd last byte, so 5 bytes give 2 characters.
    const qsizetype n = bytes.size() / 2;
    QString text(n, Qt::Uninitialized);
    QChar* ziel = text.data();
    for (qsizetype i = 0; i < n; ++i) {
        const auto a = static_cast<unsigned char>(bytes[2 * i]);
        const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
        ziel[i] = QChar(char16_t(gross ? (a << 8) | b : (b << 8) | a));
    }
    return text;
}

QByteArray nachUtf16(QStringView text, Utf16 art)
{
    const bool gross = art == Utf16::BigEndian;
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t z = text[i].unicode();
        const char hoch = static_cast<char>(z >> 8);
        const char tief = static_cast<char>(z & 0xFF);
        bytes[2 * i] = gross ? hoch : tief;
        bytes[2 * i + 1] = gross ? tief : hoch;
    }
    return bytes;
}

QString aus1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* ziel = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Bytes 0x80 to 0x9F are looked up at b - 0x80 in the table; every other byte becomes the
        // code point of the same value.
        ziel[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kWindows1252[b - 0x80]) : QChar(b);
    }
    return text;
}

bool in1252(QStringView text)
{
    for (const QChar c : text) {
        const char16_t z = c.unicode();
        // Characters below 0x80 and from 0xA0 to 0xFF stand for themselves; any other character
        // must be one of the 32 table entries.
        if (z < 0x80 || (z >= 0xA0 && z <= 0xFF))
            continue;
        bool gefunden = false;
        for (char16_t k : kWindows1252)
            gefunden = gefunden || k == z;
        if (!gefunden)
            return false;
    }
    return true;
}

bool nach1252(const QString& text, QByteArray& bytes)
{
    // One byte per UTF-16 unit. On a false return, bytes keeps this length, and only the
    // characters before the failing one are converted.
    bytes.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t z = text[i].unicode();
        if (z < 0x80 || (z >= 0xA0 && z <= 0xFF)) {
            bytes[i] = static_cast<char>(z);
            continue;
        }
        int b = -1;
        for (int k = 0; k < 32; ++k) {
            if (kWindows1252[k] == z) {
                b = 0x80 + k;
                break;
            }
        }
        if (b < 0)
            return false;
        bytes[i] = static_cast<char>(b);
    }
    return true;
}

QString dekodiere(const QByteArray& roh)
{
    const QByteArray b = bom();
    const QByteArray bytes = roh.startsWith(b) ? roh.mid(b.size()) : roh;
    // aus1252 accepts any bytes, so every input gives a text.
    return istUtf8(bytes) ? QString::fromUtf8(bytes) : aus1252(bytes);
}
}
