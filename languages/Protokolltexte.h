#pragma once
#include <QString>

#include <array>

// The record texts: every label the examination record prints (and the chart titles once a
// record page 1 has been composed). Empty at start; before each composition of record page 1
// they are filled as a whole, from the current language's slots or from the user's translation.
namespace Protokolltexte {

extern QString pCubitalindex;
extern QString pCI;
extern QString pHantelindex;
extern QString pHI;
extern QString pKoerperMerkmale;
extern QString pPanzerzeichen;
extern QString pFilzbinden;
extern QString pHaarlaenge;
extern QString pHaarfarbe;
extern QString pMittelwert;
extern QString pZuechter;
extern QString pZuchtbuch;
extern QString pBegattung;
extern QString pRasse;
extern QString pBesitzerDesVolkes;
extern QString pVolk;
extern QString pKlasse;
extern QString pBienenJeKlasse;
extern QString pCubitalindexUndDiscoidalverschiebung;
extern QString pHantelindexUndDV;
extern QString pKorrelationHIDV;
extern QString pDV;
extern QString pMerkmalsuntersuchungNr;
extern QString pAngabenZurKoenigin;
extern QString pArbeiterinnenWurdenUntersucht;
extern QString pDrohnenWurdenUntersucht;
extern QString pNichtGemessen;
extern QString pNichtImVertrauensbereich;
extern QString pSeite1von2;
extern QString pSeite2;
extern QString pBeurteilung;
extern QString pEntsprichtNichtMerkmalenRasse;
extern QString pEntsprichtMerkmalenRasse;
extern QString pMerkmalsformel;
extern QString pUnterschrift;
extern QString pNebengipfel;

constexpr int Anzahl = 36;

// One row of the translation: the editor's row, its key in section "Translate", the record
// text and the language slot it is filled from.
struct Zeile {
    int nr;
    const char* schluessel;   // "Item505"
    const char* name;         // "pCubitalindex"
    QString* text;
    QString* slot;
};
// The 36 rows in row order (row r at index r).
const std::array<Zeile, Anzahl>& Tabelle();
// The rows in the order in which the section is read and written: 0 to 8, 23, 10 to 22, 9,
// 24 to 35.
const std::array<int, Anzahl>& Schluesselfolge();
// Name of the settings-file section.
QString Abschnitt();

// The translation as a plain list of 36 texts (row r at index r), and the section's file form.
using Texte36 = std::array<QString, Anzahl>;
// Reads the section of datei into texte: a row whose key is missing or empty keeps its text;
// values are taken whole.
void leseAbschnitt(Texte36& texte, const QString& datei);
// Writes all 36 rows (empty ones as an empty value) in key order; true only when every write
// succeeded. Every row is attempted.
bool schreibeAbschnitt(const Texte36& texte, const QString& datei);
// The record texts from a list (row order).
void uebernimm(const Texte36& texte);
}

// The user's translation in memory: 36 texts, one per editor row. It exists from its first need
// (and is then loaded from the settings file) until the translation editor closes; the editor
// binds its boxes to it and writes every keystroke through.
class Uebersetzungsspeicher {
public:
    // The store, created and loaded when it does not exist. The instance is published before it
    // loads. The translation editor is created with it (hidden): its boxes are the store's rows.
    static Uebersetzungsspeicher& Speicher();
    static bool Vorhanden();
    // nullptr when it does not exist.
    static Uebersetzungsspeicher* Zeiger();
    // Ends the store (with the editor): unsaved texts are gone; the next need loads anew.
    static void Beenden();

    QString text(int zeile) const;
    void setzeText(int zeile, const QString& text);
    Protokolltexte::Texte36 txt_;

private:
    Uebersetzungsspeicher() = default;
};

// Record texts from the current language's slots.
void ProtokollTexteSprache();
// Record texts from the user's translation (the store, created from the settings file first
// when it does not exist).
void ProtokollTexteUebersetzung();
// Reads section "Translate" of the settings file into the store (creating it, which loads it).
void LadeUebersetzung();
// Writes the store's 36 texts to section "Translate"; false when any write failed (the file then
// keeps its earlier values, the store its texts).
bool SpeichernInINI();
// The fill that every composition of record page 1 runs right after it has set
// ProtokollGezeichnet: the user's translation when the options' "translate" box is ticked
// (value 1; the grey state is not 1), else the current language.
void ProtokollTexteFuellen();
void ProtokollTexteFuellen(bool uebersetzen);
