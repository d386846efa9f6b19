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
    QString nr;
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

void Merken(const QString& nr)
{
    const QString nummer = nr;  // nr may be the kept number itself
    Vergessen();
    if (nummer.isEmpty() || OffeneErgebnisdatei().isEmpty()
        || OffeneErgebnisdatei() != QFileInfo(Haupt::Datenbank).absoluteFilePath())
        return;
    const std::optional<qint64> version = DatenVersion();
    const std::optional<QVariantList> zeile = version ? GespeicherteWerte(nummer) : std::nullopt;
    if (!zeile)
        return;
    s_stand = {true, OffeneErgebnisdatei(), nummer, *zeile, Oeffnungen(), *version};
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
    const std::optional<QVariantList> zeile = GespeicherteWerte(s_stand.nr, fehler);
    if (!zeile)
        return false;
    if (*zeile != s_stand.zeile) {
        Untersuchung::GeladeneNrLoeschen();
        return true;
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
        Merken(s_stand.nr);
    return ergebnis;
}
}
