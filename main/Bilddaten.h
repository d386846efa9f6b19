#pragma once
#include <QIODevice>

// Whether a BMP or GIF file ends before its picture does. Qt's readers take such a file without a
// warning (the missing rows black, or wrong rows for a GIF), so the loader asks this first.
//  - BMP without compression (BI_RGB, BI_BITFIELDS): the file is shorter than the pixel data's
//    offset plus |height| rows of the row stride (a top-down BMP has a negative height).
//  - BMP in RLE8 or RLE4: the data ends before the end-of-bitmap code.
//  - GIF: an image's data ends before its block terminator. A GIF that lacks only the trailer
//    byte after its last image is whole.
// Other data (JPEG, an unknown or unreadable header) gives false: its decoder judges it.
bool BilddatenAbgeschnitten(QIODevice& datei);
