#pragma once
#include <QImage>
#include <QSize>

#include <functional>

// Decoding a JPEG scan with libjpeg-turbo straight into the picture that is kept: colour as
// 3 bytes a pixel (RGB888), grey as 1 byte (Grayscale8), no conversion of the whole picture
// afterwards. Any damage libjpeg reports (a premature end, corrupt data) refuses the picture, and
// so does a progressive JPEG of more scans than Jpegscans::Hoechstens, before it is decoded.
namespace Jpeg {

enum class Ergebnis {
    Gelesen,      // bild holds the picture
    KeinJpeg,     // the data does not start as a JPEG file
    AndereFarben, // a JPEG in colours decoded elsewhere (CMYK, YCCK)
    ZuGross,      // the decoded picture would take more than the limit
    Beschaedigt,  // libjpeg reported damage or could not read the data, or too many scans
};

struct Gelesen {
    Ergebnis ergebnis = Ergebnis::KeinJpeg;
    QImage bild;
};

// Makes the picture a decode writes into (a null image when the memory is not there).
using Anleger = std::function<QImage(const QSize& groesse, QImage::Format format)>;

// Told of rows [y0, y1) of the picture as soon as they are decoded (while they are still in the
// processor's cache).
class Zeilenempfaenger {
public:
    virtual ~Zeilenempfaenger() = default;
    virtual void zeilen(const QImage& bild, int y0, int y1) = 0;
    // The decode has ended (completed or failed): the picture is no longer to be read from here on.
    virtual void ende() {}
};

// Decodes the JPEG file at pfad, read in large blocks (neither the whole file nor a mapping of it
// is held in memory). grenzeBytes: the largest decoded picture accepted. empfaenger (optional)
// sees every row once, in order.
Gelesen Lesen(const QString& pfad, qint64 grenzeBytes, Anleger anlegen, Zeilenempfaenger* empfaenger = nullptr);
}
