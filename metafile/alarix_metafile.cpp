// alarix-metafile: turns one EMF or WMF into SVG, in a process of its own so that a file that
// crashes, stalls or floods a library costs only this process.
//
//   alarix-metafile < metafile > svg
//
// Reads the metafile from standard input and writes to standard output one line
//   ALARIX-SVG <kind> <box x> <box y> <box width> <box height> <width mm> <height mm> <code page>
// (kind 1 EMF, 2 WMF) followed by the SVG document. Exits 0 on success, 1 when the file is
// refused or a library fails, 2 when its limits cannot be set. It opens no file: the metafile's
// bytes come from the pipe, and only libwmf's fixed font map is read. Its processor time,
// address space and file size are limited before anything is read.
#include "metafile/Grenze.h"
#include "platform/Metadatei.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

#ifndef ALARIX_METAFILE_AS_MIB
#define ALARIX_METAFILE_AS_MIB 1024
#endif

namespace {

// The largest metafile the program hands over (16 MiB).
constexpr std::size_t groesseGrenze = 16 * 1024 * 1024;
// Processor seconds: far above what any file within the record limits needs.
constexpr rlim_t prozessorSekunden = 8;

bool grenzenSetzen()
{
    bool ok = grenze(RLIMIT_CPU, prozessorSekunden) && grenze(RLIMIT_FSIZE, 0) && grenze(RLIMIT_CORE, 0);
    if (ALARIX_METAFILE_AS_MIB > 0)
        ok = ok && grenze(RLIMIT_AS, rlim_t(ALARIX_METAFILE_AS_MIB) * 1024 * 1024);
    return ok;
}

// Standard input up to one byte beyond the limit.
std::vector<unsigned char> eingabe()
{
    std::vector<unsigned char> daten;
    unsigned char puffer[65536];
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, puffer, sizeof puffer);
        if (n < 0)
            return {};
        if (n == 0 || daten.size() > groesseGrenze)
            return daten;
        daten.insert(daten.end(), puffer, puffer + n);
    }
}

std::string emfSpielen(const Metadatei::Vorbereitet& v)
{
    std::vector<char> kopie(v.daten.begin(), v.daten.end());
    generatorOptions optionen{};
    optionen.emfplus = true;
    optionen.svgDelimiter = true;
    char* aus = nullptr;
    std::size_t laenge = 0;
    const int ok = emf2svg(kopie.data(), kopie.size(), &aus, &laenge, &optionen);
    std::string text;
    if (ok && aus && laenge > 0)
        text.assign(aus, laenge);
    std::free(aus);
    return text;
}

std::string wmfSpielen(const Metadatei::Vorbereitet& v)
{
    wmfAPI* api = nullptr;
    wmfAPI_Options optionen{};
    optionen.function = wmf_svg_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api, flags, &optionen) != wmf_E_None) {
        if (api)
            wmf_api_destroy(api);
        return std::string();
    }
    std::vector<unsigned char> kopie(v.daten);
    std::string text;
    wmfD_Rect gescannt{};
    if (wmf_mem_open(api, kopie.data(), long(kopie.size())) == wmf_E_None && wmf_scan(api, 0, &gescannt) == wmf_E_None) {
        wmf_svg_t* ddata = WMF_SVG_GetData(api);
        ddata->out = wmf_stream_create(api, nullptr);
        ddata->bbox.TL = {v.spielL, v.spielO};
        ddata->bbox.BR = {v.spielR, v.spielU};
        ddata->width = v.dokumentB;
        ddata->height = v.dokumentH;
        ddata->flags |= WMF_SVG_INLINE_IMAGES;   // pictures as data: URIs, no files
        wmfD_Rect gespielt = ddata->bbox;
        const bool ok = ddata->out && wmf_play(api, 0, &gespielt) == wmf_E_None;
        char* puffer = nullptr;
        unsigned long laenge = 0;
        if (ddata->out)
            wmf_stream_destroy(api, ddata->out, &puffer, &laenge);
        if (ok && puffer && laenge > 0)
            text.assign(puffer, laenge);
        // The buffer belongs to the API's memory: wmf_api_destroy frees it.
    }
    wmf_api_destroy(api);
    return text;
}

bool schreiben(const char* d, std::size_t n)
{
    while (n > 0) {
        const ssize_t k = write(STDOUT_FILENO, d, n);
        if (k <= 0)
            return false;
        d += k;
        n -= std::size_t(k);
    }
    return true;
}
}  // namespace

int main()
{
    if (!grenzenSetzen())
        return 2;
    const std::vector<unsigned char> daten = eingabe();
    if (daten.empty() || daten.size() > groesseGrenze)
        return 1;
    const Metadatei::Vorbereitet v = Metadatei::vorbereiten(daten.data(), daten.size());
    if (!v.gut())
        return 1;
    const std::string svg = v.art == Metadatei::Art::Emf ? emfSpielen(v) : wmfSpielen(v);
    if (svg.empty())
        return 1;
    char kopf[512];
    const int n = std::snprintf(kopf, sizeof kopf, "ALARIX-SVG %d %.17g %.17g %.17g %.17g %.17g %.17g %d\n",
                                v.art == Metadatei::Art::Emf ? 1 : 2, v.boxX, v.boxY, v.boxB, v.boxH, v.breiteMm,
                                v.hoeheMm, v.codepage);
    if (n <= 0 || std::size_t(n) >= sizeof kopf)
        return 1;
    return schreiben(kopf, std::size_t(n)) && schreiben(svg.data(), svg.size()) ? 0 : 1;
}
