/*
 * Holds the 36 record texts as globals and a table that links each row to its key in section
 * "Translate", its record text and its language slot. The same file keeps the translation store: a
 * lazily created single instance, loaded from Haupt::IniDatei when it is created and dropped by
 * Beenden. The editor writes each change through setzeText, and LadeUebersetzung and
 * SpeichernInINI move the 36 texts between the store and the file. ProtokollTexteFuellen fills the
 * record texts as a whole, either from the language slots or from the store.
 */
#include "languages/Protokolltexte.h"

#include "languages/Uebersetz.h"

#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Ini.h"
#include "platform/Naht.h"
#include "settings/Optionen.h"

#include <QCheckBox>

#include <memory>

namespace Protokolltexte {

// The record texts start empty; only uebernimm and ProtokollTexteSprache fill them.
QString pCubitalindex;
QString pCI;
QString pHantelindex;
QString pHI;
QString pKoerperMerkmale;
QString pPanzerzeichen;
QString pFilzbinden;
QString pHaarlaenge;
QString pHaarfarbe;
QString pMittelwert;
QString pZuechter;
QString pZuchtbuch;
QString pBegattung;
QString pRasse;
QString pBesitzerDesVolkes;
QString pVolk;
QString pKlasse;
QString pBienenJeKlasse;
QString pCubitalindexUndDiscoidalverschiebung;
QString pHantelindexUndDV;
QString pKorrelationHIDV;
QString pDV;
QString pMerkmalsuntersuchungNr;
QString pAngabenZurKoenigin;
QString pArbeiterinnenWurdenUntersucht;
QString pDrohnenWurdenUntersucht;
QString pNichtGemessen;
QString pNichtImVertrauensbereich;
QString pSeite1von2;
QString pSeite2;
QString pBeurteilung;
QString pEntsprichtNichtMerkmalenRasse;
QString pEntsprichtMerkmalenRasse;
QString pMerkmalsformel;
QString pUnterschrift;
QString pNebengipfel;

const std::array<Zeile, Anzahl>& Tabelle()
{
    // Built once on the first call. Each row's nr equals its index, which uebernimm relies on when
    // it uses z.nr to index texte. The keys do not rise with the row number.
    static const std::array<Zeile, Anzahl> tabelle = {{
        {0, "Item505", "pCubitalindex", &pCubitalindex, &Texte::sCubitalindex},
        {1, "Item005", "pCI", &pCI, &Texte::sCI},
        {2, "Item534", "pHantelindex", &pHantelindex, &Texte::sHantelindex},
        {3, "Item626", "pHI", &pHI, &Texte::sHI},
        {4, "Item523", "pKoerperMerkmale", &pKoerperMerkmale, &Texte::sKoerperMerkmale},
        {5, "Item526", "pPanzerzeichen", &pPanzerzeichen, &Texte::sPanzerzeichen},
        {6, "Item528", "pFilzbinden", &pFilzbinden, &Texte::sFilzbinden},
        {7, "Item527", "pHaarlaenge", &pHaarlaenge, &Texte::sHaarlaenge},
        {8, "Item529", "pHaarfarbe", &pHaarfarbe, &Texte::sHaarfarbe},
        {9, "Item016", "pMittelwert", &pMittelwert, &Texte::sMittelwert},
        {10, "Item519", "pZuechter", &pZuechter, &Texte::sZuechter},
        {11, "Item518", "pZuchtbuch", &pZuchtbuch, &Texte::sZuchtbuch},
        {12, "Item520", "pBegattung", &pBegattung, &Texte::sBegattung},
        {13, "Item521", "pRasse", &pRasse, &Texte::sRasse},
        {14, "Item517", "pBesitzerDesVolkes", &pBesitzerDesVolkes, &Texte::sBesitzerDesVolkes},
        {15, "Item516", "pVolk", &pVolk, &Texte::sVolk},
        {16, "Item004", "pKlasse", &pKlasse, &Texte::sKlasse},
        {17, "Item003", "pBienenJeKlasse", &pBienenJeKlasse, &Texte::sBienenJeKlasse},
        {18, "Item023", "pCubitalindexUndDiscoidalverschiebung", &pCubitalindexUndDiscoidalverschiebung, &Texte::sCubitalindexUndDiscoidalverschiebung},
        {19, "Item532", "pHantelindexUndDV", &pHantelindexUndDV, &Texte::sHantelindexUndDV},
        {20, "Item535", "pKorrelationHIDV", &pKorrelationHIDV, &Texte::sKorrelationHIDV},
        {21, "Item533", "pDV", &pDV, &Texte::sDV},
        {22, "Item513", "pMerkmalsuntersuchungNr", &pMerkmalsuntersuchungNr, &Texte::sMerkmalsuntersuchungNr},
        {23, "Item514", "pAngabenZurKoenigin", &pAngabenZurKoenigin, &Texte::sAngabenZurKoenigin},
        {24, "Item524", "pArbeiterinnenWurdenUntersucht", &pArbeiterinnenWurdenUntersucht, &Texte::sArbeiterinnenWurdenUntersucht},
        {25, "Item525", "pDrohnenWurdenUntersucht", &pDrohnenWurdenUntersucht, &Texte::sDrohnenWurdenUntersucht},
        {26, "Item285", "pNichtGemessen", &pNichtGemessen, &Texte::sNichtGemessen},
        {27, "Item536", "pNichtImVertrauensbereich", &pNichtImVertrauensbereich, &Texte::sNichtImVertrauensbereich},
        {28, "Item530", "pSeite1von2", &pSeite1von2, &Texte::sSeite1von2},
        {29, "Item531", "pSeite2", &pSeite2, &Texte::sSeite2},
        {30, "Item522", "pBeurteilung", &pBeurteilung, &Texte::sBeurteilung},
        {31, "Item546", "pEntsprichtNichtMerkmalenRasse", &pEntsprichtNichtMerkmalenRasse, &Texte::sEntsprichtNichtMerkmalenRasse},
        {32, "Item550", "pEntsprichtMerkmalenRasse", &pEntsprichtMerkmalenRasse, &Texte::sEntsprichtMerkmalenRasse},
        {33, "Item545", "pMerkmalsformel", &pMerkmalsformel, &Texte::sMerkmalsformel},
        {34, "Item512", "pUnterschrift", &pUnterschrift, &Texte::sUnterschrift},
        {35, "Item033", "pNebengipfel", &pNebengipfel, &Texte::sNebengipfel},
    }};
    return tabelle;
}

const std::array<int, Anzahl>& Schluesselfolge()
{
    // A permutation of 0..35 in which rows 9 and 23 trade places (9+1+13+1+12 = 36 entries), so
    // reading and writing each cover every row exactly once.
    static const std::array<int, Anzahl> folge = {0,  1,  2,  3,  4,  5,  6,  7,  8,  23, 10, 11,
                                                  12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 9,
                                                  24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35};
    return folge;
}

QString Abschnitt()
{
    return QStringLiteral("Translate");
}

// Keys are visited in file order, but each value lands in texte[r] by row, so the order changes
// only the sequence of file reads.
void leseAbschnitt(Texte36& texte, const QString& datei)
{
    for (int r : Schluesselfolge())
        Ini::lese(Abschnitt(), QLatin1String(Tabelle()[r].schluessel), texte[r], datei);
}

bool schreibeAbschnitt(const Texte36& texte, const QString& datei)
{
    Ini::Sammeln sammeln;  // one rewrite of the file for the 36 keys
    bool alle = true;
    // The write is on the left of && so it runs even after an earlier failure; with alle on the
    // left, the first false would skip every later row.
    for (int r : Schluesselfolge())
        alle = Ini::schreibeText(Abschnitt(), QLatin1String(Tabelle()[r].schluessel), texte[r], datei) && alle;
    // The collected writes are flushed even when a single row failed, and both results must be
    // true.
    return Ini::schreibeGesammelte() && alle;
}

void uebernimm(const Texte36& texte)
{
    // Copies by z.nr, so each row's text goes to its own global whatever the table order.
    for (const Zeile& z : Tabelle())
        *z.text = texte[z.nr];
}
}  // namespace Protokolltexte

// ---- the store -------------------------------------------------------------------------------

namespace {
std::unique_ptr<Uebersetzungsspeicher>& speicherInstanz()
{
    // Empty until Speicher creates the store; Beenden resets it, and the next Speicher call
    // creates and loads anew.
    static std::unique_ptr<Uebersetzungsspeicher> instanz;
    return instanz;
}
}

Uebersetzungsspeicher& Uebersetzungsspeicher::Speicher()
{
    auto& instanz = speicherInstanz();
    // The instance is stored before LadeUebersetzung runs, so that LadeUebersetzung finds it
    // through Zeiger and reads into it; with the order reversed it would take its else branch,
    // call Speicher again and recurse without end.
    if (!instanz) {
        instanz.reset(new Uebersetzungsspeicher());
        LadeUebersetzung();
    }
    if (!Übersetz::Geladen())
        Übersetz::Form();  // the editor's boxes show the store, hidden until the user opens it
    return *instanz;
}

bool Uebersetzungsspeicher::Vorhanden()
{
    return speicherInstanz() != nullptr;
}

Uebersetzungsspeicher* Uebersetzungsspeicher::Zeiger()
{
    return speicherInstanz().get();
}

void Uebersetzungsspeicher::Beenden()
{
    // After this reset Zeiger returns nullptr, so textChanged signals from the editor's boxes
    // while it unloads no longer reach a store.
    speicherInstanz().reset();
    if (Übersetz* editor = Übersetz::Zeiger()) {
        Übersetz::Entladen();
        // Out of the main window's children at once: it is deleted later, and a main window
        // shown before that must not meet it.
        editor->setParent(nullptr);
    }
}

QString Uebersetzungsspeicher::text(int zeile) const
{
    // Out of range gives an empty string: text(36) and text(-1) both return QString().
    return zeile >= 0 && zeile < Protokolltexte::Anzahl ? txt_[zeile] : QString();
}

void Uebersetzungsspeicher::setzeText(int zeile, const QString& text)
{
    // Indices outside 0..35 are ignored. Refreshing the editor afterwards is harmless for the box
    // that sent the change, because zeilenAnzeigen sets only boxes that differ from the store.
    if (zeile < 0 || zeile >= Protokolltexte::Anzahl)
        return;
    txt_[zeile] = text;
    if (Übersetz* editor = Übersetz::Zeiger())
        editor->zeilenAnzeigen();
}

// ---- filling the record texts ----------------------------------------------------------------

void ProtokollTexteSprache()
{
    if (Naht::ersetzt("ProtokollTexteSprache"))
        return;
    // Copies each slot's current value, so the record follows whichever language was set last.
    for (const Protokolltexte::Zeile& z : Protokolltexte::Tabelle())
        *z.text = *z.slot;
}

void ProtokollTexteUebersetzung()
{
    if (Naht::ersetzt("ProtokollTexteUebersetzung"))
        return;
    // Speicher may first create the store and load it from the settings file.
    Protokolltexte::uebernimm(Uebersetzungsspeicher::Speicher().txt_);
}

void LadeUebersetzung()
{
    if (Naht::ersetzt("LadeUebersetzung"))
        return;
    // An existing store is reread and the editor's boxes refreshed; otherwise Speicher creates the
    // store and calls this function again, which then takes this branch.
    if (Uebersetzungsspeicher* s = Uebersetzungsspeicher::Zeiger()) {
        Protokolltexte::leseAbschnitt(s->txt_, Haupt::IniDatei);
        if (Übersetz* editor = Übersetz::Zeiger())
            editor->zeilenAnzeigen();
    } else
        Uebersetzungsspeicher::Speicher();  // creating the store loads it
}

bool SpeichernInINI()
{
    QVariant ergebnis;
    // When Naht::ersetzt takes over, the result it supplies is returned as a bool.
    if (Naht::ersetzt("SpeichernInINI", {}, &ergebnis))
        return ergebnis.toBool();
    // Speicher may create the store first, in which case the values just loaded from the file are
    // written back unchanged.
    return Protokolltexte::schreibeAbschnitt(Uebersetzungsspeicher::Speicher().txt_, Haupt::IniDatei);
}

void ProtokollTexteFuellen(bool uebersetzen)
{
    if (uebersetzen)
        ProtokollTexteUebersetzung();
    else
        ProtokollTexteSprache();
}

void ProtokollTexteFuellen()
{
    if (Naht::ersetzt("ProtokollTexteFuellen"))
        return;
    // A missing box counts as unticked, and so does the partly checked state; both fill from the
    // language slots.
    const QCheckBox* kasten = Optionen::Form().chk_Übersetzen;
    ProtokollTexteFuellen(kasten && kasten->checkState() == Qt::Checked);
}
