/*
 * Remembers the one results row loaded into the main window: its file, key, header texts, an
 * unreadable date and its stored values. A later save asks Zuchtbuchnummer, Datum and
 * WieGespeichert, which give back the stored forms only when the target is that same row (same
 * absolute file path and same key number). Merken is called after a load, Gespeichert after a save
 * renews the key and values, and Vergessen or DateiGebunden drop the row. The fourth entry of
 * cbo_Rasse can show a stored race word for a time; its own name is kept and put back when the row
 * is forgotten.
 */
#include "results/GeladeneZeile.h"

#include "main/HG.h"
#include "main/Merkmalsauswertung.h"
#include "main/Variablen.h"
#include "results/Ergebnisdatei.h"

#include <QComboBox>
#include <QFileInfo>
#include <algorithm>

namespace GeladeneZeile {
namespace {

// Index of the fourth race entry in cbo_Rasse; RasseWaehlen looks at entries 0 to 3 only.
constexpr int kVierteRasse = 3;

struct Zeile {
    QString datei;       // full path of the results file the row is in; empty: nothing loaded
    Zeilenkennung kennung;  // the row's stored key; the rowid is not compared, a save renews it
    QVariant zbnr;
    QStringList kopf;    // the texts the load put into txt_LV, txt_ZNr, txt_KNr, txt_Jahr
    QString datum;       // a stored DATUM the program cannot read; empty for any other
    QVariantList gespeichert;  // the stored values, in the order of ErgebnisSpalten()
    bool rasseGezeigt = false;
    QString eigenerName; // the fourth race's own name while the entry shows a stored word
};
Zeile s_zeile;

QString vollerPfad(const QString& pfad) { return pfad.isEmpty() ? QString() : QFileInfo(pfad).absoluteFilePath(); }

bool istGeladen(const std::optional<Zeilenkennung>& ziel)
{
    // Only the key number is compared. The row also has to be in the current Haupt::Datenbank,
    // compared by absolute path, so a relative spelling of the same file still matches.
    return ziel && !s_zeile.datei.isEmpty() && s_zeile.datei == vollerPfad(Haupt::Datenbank)
           && GleicherSchluessel(s_zeile.kennung.nummer, ziel->nummer);
}

bool drohnenZaehlform(const QString& merkmal)
{
    // An empty text, or one that starts with L, B or A, is never the drone count form.
    if (merkmal.isEmpty() || QStringLiteral("LBA").contains(merkmal.front()))
        return false;
    QStringList felder = merkmal.split(QLatin1Char(';'));
    // A trailing ';' leaves an empty last field, which is dropped, so "1;2;3;" counts three fields
    // like "1;2;3".
    if (merkmal.endsWith(QLatin1Char(';')))
        felder.removeLast();
    return felder.size() == Merkmale::BoxenDrohnen;
}

void vierteRasseZuruecksetzen()
{
    if (!s_zeile.rasseGezeigt)
        return;
    s_zeile.rasseGezeigt = false;
    // The name is put back only while the window is loaded and still has that entry.
    if (HG::Geladen() && HG::Form().cbo_Rasse->count() > kVierteRasse)
        HG::Form().cbo_Rasse->setItemText(kVierteRasse, s_zeile.eigenerName);
}
}  // namespace

Rassenwahl RasseWaehlen(const QStringList& eintraege, const QString& rasse, int startRasse)
{
    const int n = std::min<int>(eintraege.size(), kVierteRasse + 1);
    if (rasse.trimmed().isEmpty())
        return {startRasse >= 0 && startRasse < n ? startRasse : 0, false};
    // Exact equality is tried over all entries before GleichesWort, and each pass runs from the
    // last entry to the first, so an exact match anywhere wins over a folded one.
    for (auto gleich : {+[](const QString& a, const QString& b) { return a == b; }, &GleichesWort}) {
        for (int i = n - 1; i >= 0; --i)
            if (gleich(eintraege[i], rasse))
                return {i, false};
    }
    // A word that matches no entry goes to the fourth race, flagged true.
    return {kVierteRasse, true};
}

int KasteWaehlen(const QString& ad, const QString& merkmal)
{
    // The stored caste word decides first; the form of merkmal counts only when the word is
    // neither.
    if (IstArbeiterWort(ad))
        return 0;
    if (IstDrohnenWort(ad))
        return 1;
    return drohnenZaehlform(merkmal) ? 1 : 0;
}

void Merken(const Zeilenkennung& kennung, const QVariant& zbnr, const QStringList& kopf, const QString& datum,
            const QVariantList& gespeichert)
{
    s_zeile.datei = vollerPfad(Haupt::Datenbank);
    s_zeile.kennung = kennung;
    s_zeile.zbnr = zbnr;
    s_zeile.kopf = kopf;
    // Keeps the date only when it is not blank and DatumAusText cannot read it, so Datum can write
    // back exactly that text.
    s_zeile.datum = !datum.trimmed().isEmpty() && !DatumAusText(datum).isValid() ? datum : QString();
    s_zeile.gespeichert = gespeichert;
}

void Vergessen()
{
    // Runs before the reset, because the entry's own name is kept in s_zeile.
    vierteRasseZuruecksetzen();
    s_zeile = Zeile();
}

void DateiGebunden()
{
    // Switching to another database file drops the remembered row.
    if (!s_zeile.datei.isEmpty() && s_zeile.datei != vollerPfad(Haupt::Datenbank))
        Vergessen();
}

void VierteRasseZeigen(const QString& wort)
{
    QComboBox* box = HG::Form().cbo_Rasse;
    if (box->count() <= kVierteRasse)
        return;
    // Only the first call saves the entry's own name, so later calls do not overwrite it with a
    // stored word.
    if (!s_zeile.rasseGezeigt)
        s_zeile.eigenerName = box->itemText(kVierteRasse);
    s_zeile.rasseGezeigt = true;
    box->setItemText(kVierteRasse, wort);
}

QVariant Zuchtbuchnummer(const std::optional<Zeilenkennung>& ziel, const QStringList& kopf,
                         const QVariant& zusammengesetzt)
{
    // The stored number is used only while all header texts are unchanged since the load;
    // otherwise the composed one is used.
    return istGeladen(ziel) && kopf == s_zeile.kopf ? s_zeile.zbnr : zusammengesetzt;
}

QVariant Datum(const std::optional<Zeilenkennung>& ziel, bool geaendert, const QVariant& aktuell)
{
    return !geaendert && istGeladen(ziel) && !s_zeile.datum.isEmpty() ? QVariant(s_zeile.datum) : aktuell;
}

namespace {
// Whether a stored value's text says nothing: empty, or the one blank a save writes for a blank field.
bool sagtNichts(const QString& text) { return text.isEmpty() || text == QStringLiteral(" "); }
}

Ergebniszeile WieGespeichert(const Ergebniszeile& zeile, const std::optional<Zeilenkennung>& ziel,
                             const QStringList& blank)
{
    Ergebniszeile ergebnis = zeile;
    if (!istGeladen(ziel))
        return ergebnis;
    for (auto& [name, wert] : ergebnis) {
        // Columns not found in ErgebnisSpalten, or past the stored values, keep the new value.
        const qsizetype i = ErgebnisSpalten().indexOf(name);
        if (i < 0 || i >= s_zeile.gespeichert.size())
            continue;
        const QVariant& gespeichert = s_zeile.gespeichert[i];
        const QString text = GespeicherterText(gespeichert);
        // When the texts agree, the stored value and its type are kept. For a column in blank, a
        // stored empty or " " is kept whatever the new value is.
        if (text == GespeicherterText(wert) || (blank.contains(name) && sagtNichts(text)))
            wert = gespeichert;
    }
    return ergebnis;
}

void Gespeichert(const Ergebniszeile& zeile, const std::optional<Zeilenkennung>& ziel, const Zeilenkennung& neu)
{
    if (!istGeladen(ziel))
        return;
    // The key is updated because a save renews the rowid, and the values are updated so the next
    // save compares against what was just written.
    s_zeile.kennung = neu;
    for (const auto& [name, wert] : zeile) {
        const qsizetype i = ErgebnisSpalten().indexOf(name);
        if (i >= 0 && i < s_zeile.gespeichert.size())
            s_zeile.gespeichert[i] = wert;
    }
}
}
