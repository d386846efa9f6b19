#pragma once
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// Loading a wing scan and reducing it to the overview: plain functions, no window.
//  - A scan is kept as decoded: Grayscale8 for a grey JPEG, Indexed8 for an 8-bit BMP or GIF,
//    RGB888 (3 bytes a pixel) for a colour JPEG, which libjpeg-turbo decodes straight into the
//    kept picture, and for an uncompressed 24-bit BMP, whose rows are read straight into it,
//    RGB32 for other colour pictures. Nothing converts the whole scan.
//  - The overview takes the darkest value of each V x V block, channel by channel, so that veins
//    one scan pixel wide stay visible at any reduction.
//
// Why the overview is reduced from the full decode and not from libjpeg's scaled (DCT) decode:
// the scaled decode averages every block, so a vein one pixel wide keeps only 1/V of its contrast.
// On the benchmark's synthetic scans (bench/bench_uebersicht.cpp) none of the 1-px veins stayed at
// half their darkness at 1200, 3600 and 4800 dpi, and 400 of 480 at 2400 dpi; the darkest-pixel
// reduction keeps all of them. The full-size scan is needed anyway for every section the user
// measures, so it is decoded once, kept, and the overview is reduced from it (10-90 ms on eight
// threads). Measured against djpeg's scaled decode of the same file, decoding plus overview take
// 0.9-1.4 times as long for every grey scan and for colour at 1200 and 2400 dpi, and about 1.8
// times for colour at 3600 and 4800 dpi, where a 1/8 decode skips nearly all the inverse DCT and
// colour conversion; a scaled overview would only move that wait to the first section.

// Largest decoded picture accepted, in MiB: a 4800-dpi colour scan of a slide sheet (1.5 GiB as
// a JPEG, 2 GiB as a BMP) fits, an A4 sheet at 3600 dpi in colour (3.5 GiB) does not.
constexpr int BildLadeGrenzeMB = 3072;

enum class Ladefehler { Keiner, Fehlt, Unlesbar, ZuGross };

// Reads a BMP, GIF or JPEG file as it is stored (no EXIF rotation, native pixel format). Only a
// regular file is read (a folder or a pipe is "missing"). A damaged file (a truncated JPEG,
// corrupt data, a decoder's warning) is unreadable: no half picture. A null image on failure;
// *fehler says why.
// With a reduction (verkleinerung > 0) a JPEG's overview is built while it is decoded; see
// VorberechneteUebersicht.
QImage BildLesen(const QString& pfad, Ladefehler* fehler = nullptr, int verkleinerung = 0);
// The overview built with the last BildLesen, when it belongs to this scan and reduction (the same
// pixels as Verkleinern); else a null image. Taken once: the next call gives a null image.
QImage VorberechneteUebersicht(const QImage& scan, int verkleinerung);

// The reduction for the settings value "Scann" (0..3 = 1200..4800 dpi): 3, 6, 9 or 12; any other
// value counts as 2 (reduction 9).
int VerkleinerungFuerScann(int scann);

// Size of the overview of a scan: W / V x H / V, halves to even.
QSize UebersichtGroesse(const QSize& scan, int verkleinerung);

// The overview: pixel (x, y) is the per-channel minimum of the scan block
// [x*V, x*V+V) x [y*V, y*V+V), clipped to the scan; transparent pixels count as lying on white.
// Always RGB32. faeden 0 = one thread per processor.
QImage Verkleinern(const QImage& scan, int verkleinerung, int faeden = 0);

// The part of a scan that a section rectangle (in scan pixels, possibly partly outside) covers,
// copied out in the scan's format (RGB888 as RGB32); *sichtbar receives the copied rectangle (empty when the section
// lies outside the scan).
QImage AusschnittHolen(const QImage& scan, const QRect& quelle, QRect* sichtbar);
