#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>

// Text files written on Windows: UTF-8 when their bytes are valid UTF-8, else Windows-1252.
// Windows-1252's five undefined bytes (81, 8D, 8F, 90, 9D) read as the C1 code points of the
// same value, so that every byte reads back unchanged. Files saved as "Unicode" are UTF-16 with
// a byte-order mark.
namespace Textkodierung {

// The UTF-8 byte-order mark.
QByteArray bom();
// Whether the bytes are valid UTF-8 (no overlong forms, no surrogates).
bool istUtf8(const QByteArray& bytes);
QString aus1252(const QByteArray& bytes);
// Whether every character has a Windows-1252 byte.
bool in1252(QStringView text);
// False when a character has no Windows-1252 byte.
bool nach1252(const QString& text, QByteArray& bytes);
// Whether every byte is below 0x80.
bool istAscii(const QByteArray& bytes);

// UTF-16 by its byte-order mark: FF FE little-endian, FE FF big-endian.
enum class Utf16 { Keines, LittleEndian, BigEndian };
Utf16 utf16Marke(const QByteArray& bytes);
// UTF-16 written without a mark, by its first line with text: ASCII text there has a zero byte
// in every second place (the odd places little-endian, the even ones big-endian). Keines for any
// other bytes, a text file of single bytes among them (it holds no zero bytes).
Utf16 utf16OhneMarke(const QByteArray& bytes);
// The byte-order mark of the byte order.
QByteArray utf16Bom(Utf16 art);
// UTF-16 code units in the byte order, without a mark; an odd last byte is ignored. Every code
// unit reads back to the same two bytes, lone surrogates included.
QString ausUtf16(const QByteArray& bytes, Utf16 art);
QByteArray nachUtf16(QStringView text, Utf16 art);

// A file's text: a leading BOM dropped, valid UTF-8 read as UTF-8, anything else as Windows-1252.
QString dekodiere(const QByteArray& bytes);
}
