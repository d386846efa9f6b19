#include "main/Jpeg.h"

#include "platform/Jpegscans.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <QFile>

#include <jerror.h>
#include <jpeglib.h>

namespace Jpeg {
namespace {

// libjpeg's error manager, extended by the jump back out of the decoder. An error and every
// warning (corrupt data, premature end of the file) end the decode: the picture is damaged.
struct Fehlerwache {
    jpeg_error_mgr basis;
    std::jmp_buf sprung;
};

[[noreturn]] void fehlerAus(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Fehlerwache*>(info->err)->sprung, 1);
}

void meldung(j_common_ptr info, int stufe)
{
    if (stufe < 0)
        std::longjmp(reinterpret_cast<Fehlerwache*>(info->err)->sprung, 1);
}

void nichtsAusgeben(j_common_ptr) {}

// Rows handed to libjpeg at a time.
constexpr int kZeilenJeAufruf = 16;

// The decode itself, after the header: rows straight into the picture's memory.
void zeilenLesen(jpeg_decompress_struct& info, QImage& bild, Zeilenempfaenger* empfaenger)
{
    uchar* basis = bild.bits();
    const qsizetype schritt = bild.bytesPerLine();
    JSAMPROW zeilen[kZeilenJeAufruf];
    while (info.output_scanline < info.output_height) {
        const JDIMENSION y = info.output_scanline;
        const JDIMENSION n = std::min<JDIMENSION>(kZeilenJeAufruf, info.output_height - y);
        for (JDIMENSION i = 0; i < n; ++i)
            zeilen[i] = basis + qsizetype(y + i) * schritt;
        const JDIMENSION gelesen = jpeg_read_scanlines(&info, zeilen, n);
        if (gelesen == 0)
            ERREXIT(&info, JERR_INPUT_EOF);
        if (empfaenger)
            empfaenger->zeilen(bild, int(y), int(y + gelesen));
    }
}

// Everything that lives across the jump is here, outside the function that calls setjmp.
struct Dekodierung {
    jpeg_decompress_struct info{};
    Fehlerwache wache{};
    Gelesen ergebnis;
};

// Nothing with a destructor may live in this frame: a damaged file jumps out of it.
void dekodiere(Dekodierung& d, const QString& pfad, std::FILE* datei, qint64 grenzeBytes, const Anleger& anlegen,
               Zeilenempfaenger* empfaenger)
{
    jpeg_stdio_src(&d.info, datei);
    jpeg_read_header(&d.info, TRUE);
    // Each scan of a progressive JPEG walks the whole picture, however little data it holds: one
    // of more scans than any scanner or editor writes is refused before its first scan is read.
    // (A sequential file's scans each take bytes for every block, so their work grows with the file.)
    if (d.info.progressive_mode && Jpegscans::zuVieleInDatei(pfad)) {
        d.ergebnis.ergebnis = Ergebnis::Beschaedigt;
        return;
    }
    const J_COLOR_SPACE farben = d.info.jpeg_color_space;
    if (farben == JCS_CMYK || farben == JCS_YCCK) {
        d.ergebnis.ergebnis = Ergebnis::AndereFarben;
        return;
    }
    const bool grau = farben == JCS_GRAYSCALE;
    d.info.out_color_space = grau ? JCS_GRAYSCALE : JCS_EXT_RGB;
    const qint64 bytes = qint64(d.info.image_width) * d.info.image_height * (grau ? 1 : 3);
    if (bytes > grenzeBytes) {
        d.ergebnis.ergebnis = Ergebnis::ZuGross;
        return;
    }
    jpeg_start_decompress(&d.info);
    const QSize groesse(int(d.info.output_width), int(d.info.output_height));
    d.ergebnis.bild = anlegen(groesse, grau ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (d.ergebnis.bild.isNull() || d.ergebnis.bild.size() != groesse) {
        d.ergebnis.bild = QImage();
        d.ergebnis.ergebnis = Ergebnis::ZuGross;
        return;
    }
    zeilenLesen(d.info, d.ergebnis.bild, empfaenger);
    jpeg_finish_decompress(&d.info);
    d.ergebnis.ergebnis = Ergebnis::Gelesen;
}

// The file, opened for reading with a large buffer; closed by its owner.
struct Datei {
    std::FILE* f = nullptr;
    std::vector<char> puffer = std::vector<char>(std::size_t(1) << 20);
    ~Datei()
    {
        if (f)
            std::fclose(f);
    }
};

// True when the file starts with a JPEG's start-of-image marker (read position back at 0).
bool istJpeg(std::FILE* f)
{
    unsigned char k[3] = {};
    const bool ja = std::fread(k, 1, 3, f) == 3 && k[0] == 0xFF && k[1] == 0xD8 && k[2] == 0xFF;
    std::rewind(f);
    return ja;
}

// True when the file starts with the start-of-image marker alone: no JPEG for this decoder, but
// Qt's reader decodes it, passing over the bytes before the next marker (read position back at 0).
bool beginntAlsJpeg(std::FILE* f)
{
    unsigned char k[2] = {};
    const bool ja = std::fread(k, 1, 2, f) == 2 && k[0] == 0xFF && k[1] == 0xD8;
    std::rewind(f);
    return ja;
}

} // namespace

Gelesen Lesen(const QString& pfad, qint64 grenzeBytes, Anleger anlegen, Zeilenempfaenger* empfaenger)
{
    Datei datei;
    datei.f = std::fopen(QFile::encodeName(pfad).constData(), "rb");
    if (!datei.f)
        return Gelesen{Ergebnis::Beschaedigt, QImage()};
    std::setvbuf(datei.f, datei.puffer.data(), _IOFBF, datei.puffer.size());
    if (!istJpeg(datei.f)) {
        if (beginntAlsJpeg(datei.f) && Jpegscans::zuVieleInDatei(pfad))
            return Gelesen{Ergebnis::Beschaedigt, QImage()};
        return Gelesen{};
    }
    // On the heap: what the decode changes must not be a local of the function calling setjmp.
    const auto d = std::make_unique<Dekodierung>();
    d->info.err = jpeg_std_error(&d->wache.basis);
    d->wache.basis.error_exit = fehlerAus;
    d->wache.basis.emit_message = meldung;
    d->wache.basis.output_message = nichtsAusgeben;
    jpeg_create_decompress(&d->info);
    if (setjmp(d->wache.sprung) == 0) {
        dekodiere(*d, pfad, datei.f, grenzeBytes, anlegen, empfaenger);
        if (empfaenger)
            empfaenger->ende();
    } else {
        if (empfaenger)
            empfaenger->ende();
        d->ergebnis.bild = QImage();
        d->ergebnis.ergebnis = Ergebnis::Beschaedigt;
    }
    jpeg_destroy_decompress(&d->info);
    return std::move(d->ergebnis);
}
}
