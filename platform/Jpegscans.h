#pragma once
#include <QByteArrayView>

class QIODevice;
class QString;

// The scans of a JPEG, counted from its markers without decoding it.
//
// A progressive JPEG builds its picture in scans, and every scan walks all the picture's blocks,
// however little data it carries: a file of a few hundred kilobytes can hold tens of thousands
// of nearly empty scans and keep a decoder busy for many seconds. Cameras, scanners and editors
// write at most a few dozen (libjpeg's own progression has 10 for a colour picture, 6 for grey),
// so a picture with more than Hoechstens scans is refused before it is decoded, by every path
// that decodes one.
namespace Jpegscans {

// 500: the limit libjpeg-turbo's own fuzzing decoders set (djpeg -maxscans does the same on
// request), fifty times the scans of an ordinary progressive file.
constexpr int Hoechstens = 500;

// The scans (SOS markers) of the JPEG in these bytes, counted no further than one beyond
// grenze. The walk follows the markers as libjpeg reads them: segments skipped by their length,
// bytes between markers (a scan's coded data, with its stuffed 0xFF00 and its RSTn) passed over,
// up to EOI or the end of the bytes. Data that does not start with SOI has no scans.
int zaehlen(QByteArrayView bytes, int grenze = Hoechstens);
// The same for what the device holds from its current position on, read in blocks.
int zaehlen(QIODevice& geraet, int grenze = Hoechstens);

// True for a JPEG with more scans than Hoechstens.
bool zuViele(QByteArrayView bytes);
// The same for the file at pfad (false for a file that cannot be opened, which is refused
// elsewhere).
bool zuVieleInDatei(const QString& pfad);

namespace Test {
// How many JPEGs zuViele and zuVieleInDatei refused so far.
int abgelehnte();
}
}
