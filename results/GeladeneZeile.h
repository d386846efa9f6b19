#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>

#include "results/Ergebnisdatei.h"

// What a load takes from a stored row beyond what the main window can hold: a breeding-book
// number that the four header boxes cannot take apart and put together again unchanged, a date
// the program cannot read, a race word that no entry of the race box names, and every stored
// value as it was stored (text in another encoding, a BLOB, a number). It belongs to
// the loaded row: New, an import, another load and another results file forget it, so that a
// save writes such values back only into the row they came from.
namespace GeladeneZeile {

// ---- Plain rules ---------------------------------------------------------------------------------

// The entry of the race box (entries 0..3) that a stored RASSE selects: the entry with the same
// text (the last of several), else the entry with the same word (GleichesWort, the last of
// several). A word that names no entry selects the fourth entry, which is then to show the word
// (wortZeigen); an empty word selects startRasse (entry 0 when that is no entry).
struct Rassenwahl {
    int eintrag = 0;
    bool wortZeigen = false;
};
Rassenwahl RasseWaehlen(const QStringList& eintraege, const QString& rasse, int startRasse);

// The caste of a stored row: 0 workers, 1 drones. A caste word of any language decides
// (GleichesWort); any other A_D, an empty one included, takes the caste of the stored body
// characteristics: drones for the count form with eight fields, workers otherwise.
int KasteWaehlen(const QString& ad, const QString& merkmal);

// ---- The loaded row ------------------------------------------------------------------------------

// Remembers, for the stored row kennung of the current results file, the stored ZB_NR with the texts the
// load put into the four header boxes (association, breeder number, queen number, year), a
// stored DATUM text that the program cannot read, and the stored values of the row (those of
// ErgebnisSpalten(), as GespeicherteWerte reads them).
void Merken(const Zeilenkennung& kennung, const QVariant& zbnr, const QStringList& kopf, const QString& datum,
            const QVariantList& gespeichert);
// Forgets the loaded row; the race box's fourth entry shows its own name again.
void Vergessen();
// The results window binds Haupt::Datenbank: forgets the loaded row when that is another file.
void DateiGebunden();
// Shows a stored race word as the text of the race box's fourth entry until the row is forgotten.
void VierteRasseZeigen(const QString& wort);

// A save replaces the stored row ziel (none: it stores a new row). The ZB_NR it stores: the
// stored one while ziel is the loaded row (its stored key, type and bytes) and the four header
// boxes hold exactly the texts the load put there; else zusammengesetzt.
QVariant Zuchtbuchnummer(const std::optional<Zeilenkennung>& ziel, const QStringList& kopf,
                         const QVariant& zusammengesetzt);
// The DATUM a save into ziel stores: an unreadable stored date as it was stored when the loaded
// examination is saved unchanged; else aktuell.
QVariant Datum(const std::optional<Zeilenkennung>& ziel, bool geaendert, const QVariant& aktuell);
// The row a save into the loaded row stores: every value that says what the loaded row's stored
// value says (GespeicherterText) is that stored value, with its type and bytes; any other (the
// user changed it), and every value saved into another row, as composed. A column of blank (its
// field is blank and the row holds a placeholder for it) keeps a stored value that says nothing
// either (NULL, an empty text, one blank) as it was stored.
Ergebniszeile WieGespeichert(const Ergebniszeile& zeile, const std::optional<Zeilenkennung>& ziel,
                             const QStringList& blank = {});
// A save into ziel stored zeile as the row neu: when ziel was the loaded row, its values are now
// the ones stored, so that a field changed and then typed back is written as typed, and the
// loaded row is neu.
void Gespeichert(const Ergebniszeile& zeile, const std::optional<Zeilenkennung>& ziel, const Zeilenkennung& neu);
}
