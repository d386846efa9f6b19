#pragma once
#include "main/Jpeg.h"

#include <QImage>
#include <QString>

// Reading an uncompressed 24-bit BMP scan straight into the picture that is kept, 3 bytes a
// pixel (RGB888) as a colour JPEG is, where Qt's reader gives 4 bytes a pixel. The pixels are
// those Qt's reader gives. Other BMPs (compressed, bit fields, fewer or more bits a pixel, the
// old OS/2 header, pixel data that overlaps the header) are left to Qt's reader.
namespace Bmp {

enum class Ergebnis {
    Gelesen,      // bild holds the picture
    AndereArt,    // not an uncompressed 24-bit BMP with a Windows header: read it elsewhere
    ZuGross,      // the picture would take more than the limit
    Beschaedigt,  // the file ends before its pixel data does, or cannot be read
};

struct Gelesen {
    Ergebnis ergebnis = Ergebnis::AndereArt;
    QImage bild;
};

// Reads the file at pfad row by row into a picture made by anlegen (neither the whole file nor a
// mapping of it is held). grenzeBytes: the largest picture accepted. A file too short for its
// rows is damaged before its size is judged.
Gelesen Lesen(const QString& pfad, qint64 grenzeBytes, const Jpeg::Anleger& anlegen);
}
