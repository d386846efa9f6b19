#include "results/Zeilenstand.h"

#include "main/Variablen.h"
#include "results/Ergebnisdatei.h"
#include "results/Untersuchung.h"

#include <QFileInfo>
#include <QVariantList>
#include <optional>

namespace Zeilenstand {
namespace {

struct Stand {
    bool gueltig = false;
    QString datei;        // the results file the row is in
    Zeilenkennung kennung;
    QVariantList zeile;   // the stored values; empty when no row had the number
    int oeffnung = 0;     // the opening of the shared connection the version was read on
    qint64 version = 0;
};
Stand s_stand;

// Whether the kept row belongs to the file open now.
bool imOffenenFile()
{
    return s_stand.gueltig && !OffeneErgebnisdatei().isEmpty() && OffeneErgebnisdatei() == s_stand.datei;
}
}  // namespace

void Merken(const Zeilenkennung& kennung)
{
    const Zeilenkennung gemerkt = kennung;  // kennung may be the kept one itself
    Vergessen();
    if (OffeneErgebnisdatei().isEmpty()
        || OffeneErgebnisdatei() != QFileInfo(Haupt::Datenbank).absoluteFilePath())
        return;
    const std::optional<qint64> version = DatenVersion();
    const std::optional<QVariantList> zeile = version ? GespeicherteWerte(gemerkt) : std::nullopt;
    if (!zeile)
        return;
    s_stand = {true, OffeneErgebnisdatei(), gemerkt, *zeile, Oeffnungen(), *version};
}

void Vergessen() { s_stand = Stand(); }

bool Pruefen(QString* fehler)
{
    if (!imOffenenFile())
        return true;
    const std::optional<qint64> version = DatenVersion(fehler);
    if (!version)
        return false;
    if (s_stand.oeffnung == Oeffnungen() && s_stand.version == *version)
        return true;
    Zeilenkennung gelesen;
    const std::optional<QVariantList> zeile = GespeicherteWerte(s_stand.kennung, fehler, &gelesen);
    if (!zeile)
        return false;
    if (*zeile != s_stand.zeile) {
        Untersuchung::GeladeneNrLoeschen();
        return true;
    }
    if (!zeile->isEmpty() && !GleicheZeile(gelesen, s_stand.kennung)) {
        s_stand.kennung = gelesen;
        Untersuchung::GeladeneKennungErneuern(gelesen);
    }
    s_stand.oeffnung = Oeffnungen();
    s_stand.version = *version;
    return true;
}

bool EigenesSchreiben(const std::function<bool()>& schreiben)
{
    const bool geprueft = Pruefen();
    const bool ergebnis = schreiben();
    // Without the check a change by another program could be taken for this write's.
    if (geprueft && imOffenenFile())
        Merken(s_stand.kennung);
    return ergebnis;
}
}
