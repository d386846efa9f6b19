/*
 * Defines every language text slot and fills the slots from the built-in language tables.
 * SprachtabelleFuellen copies one language's column into the slots and sets the help file path.
 * TextIn reads one slot's text in any language without touching the slots, through a name index
 * built on first use. AlleSlots and Protokolltextslots list the slots in table order;
 * Protokolltextslots keeps only the rows flagged as record texts. The slots start empty, and a
 * nullptr column entry leaves its slot as it was.
 */
#include "main/texts/Texte.h"

#include "main/Variablen.h"
#include "main/texts/Sprachtabellen.h"
#include "platform/Pfade.h"

#include <QHash>

namespace Texte {

// Each slot stays empty until SprachtabelleFuellen runs; the table rows hold pointers to these
// variables.
QString sKlasse;
QString sCI;
QString sHI;
QString sDV;
QString sFluegel;
QString sJa;
QString sNein;
QString sArbeiter;
QString sDrohnen;
QString sMsgProgrammBereitsGestartet;
QString sMsgDieUntersuchungKannNicht;
QString sMsgWollenNummerEintragen;
QString sMsgEsFehlenAngabenZuechter;
QString sMsgWollenDieseAngabenNoch;
QString sMsgGeaendertWollenAenderungSpeichern;
QString sSpeichern;
QString sMsgSindSicherDassAlle;
QString sMsgDieBilddateiNichtGefunden;
QString sBildLadenTitel;
QString sMsgEsKeinAusschnittGewaehlt;
QString sMsgBildZuGross;
QString sMsgBildZuGross2;
QString sFehler;
QString sMsgDasProgrammNichtGefunden;
QString sMsgUmschaltenWarnung1;
QString sMsgUmschaltenWarnung2;
QString sMsgWollenSieUmschalten;
QString sMsgUnterschiedlicheZahlBienenMerkmalen;
QString sMsgDateiNichtGefunden;
QString sMsgUeberpruefenPfadDateinamenangabe;
QString sGrafikFuerBriefkopf;
QString sMsgWollenDieseZeileLoeschen;
QString sZeileLoeschen;
QString sMsgSpeichernNichtMoeglich;
QString sDieDatenbank;
QString sIstBereitsVorhanden;
QString sMsgAndereUntersuchungErsetzen;
QString sMsgKannNichtGeladenWerden;
QString sMsgNichtMehrInTabelle;
QString sMsgNummerZuLang;
QString sMsgErgebnisdateiErsetzt;
QString sMsgEigeneRegelnDerDatei;
QString sMsgKeineErgebnisdatei;
QString sMsgVonAnderemProgrammGeaendert;
QString sMsgNichtGespeichert;
QString sMsgNichtsGeloescht;
QString sMsgNichtUebernommen;
QString sMsgNummerMehrdeutig;
QString sMsgAlsZahlGespeichert;
QString sMsgAndersGespeichert;
QString sMsgNummernAlsZahlen;
QString sMsgErgebnisdateiNichtLesbar;
QString sMsgTabelleNurFuerDiesenLauf;
QString sMsgWollenDateiErsetzen;
QString sMsgKlickenMenueDateiBefehl;
QString sMsgZumOeffnenEinerUntersuchung;
QString sMsgDieMessungKannNicht;
QString sMsgMitLinkenMaustasteMesspunkte;
QString sMsgSpeichernMessungRechtenMaustaste;
QString sMsgDrueckenLinkeMaustasteSchieben;
QString sMsgStellenJeweilsBieneMerkmale;
QString sMsgTragenJedesMerkmalZahl;
QString sMsgBildWirdGeladen;
QString sMsgBitteTragenAngabenZuechter;
QString sMsgWennMausKreuzZeigen;
QString sMsgImMenueBearbeitenKoennen;
QString sMsgDrueckenLinkeMaustasteSchieben2;
QString sMsgProtokollWirdGedruckt;
QString sOeffnenSieEinBild;
QString sDatei;
QString sNeu;
QString sOeffnen;
QString sImportieren;
QString sBildLaden;
QString sGrafikprogramm;
QString sProtokollDrucken;
QString sVorschauProtokoll;
QString sBeendenAltF4;
QString sBearbeiten;
QString sLetzteMessungLoeschen;
QString sMessungWiederholen;
QString sAusschneiden;
QString sKopieren;
QString sEinfuegen;
QString sLoeschen;
QString sAlleMessungenLoeschen;
QString sAnsicht;
QString sMessen;
QString sKurven;
QString sKorrelation;
QString sKorrelationTitel;
QString sZoomBeiMessen;
QString sOriginalgroesse;
QString sErgebnisse;
QString sProtokollUebersetzen;
QString sExtras;
QString sSprache;
QString sOptionen;
QString sHilfe;
QString sInhalt;
QString sMesspunkte;
QString sInfo;
QString sMesspunkteLoeschen;
QString sErgebnis;
QString sKoenigin;
QString sZuechter;
QString sUntersuchung;
QString sNummer;
QString sBesitzer;
QString sName;
QString sLV;
QString sJahr;
QString sFeineinstellung;
QString sAus;
QString sKorrelationHIDV;
QString sPruefungVonArbeiterinnen;
QString sPruefungVonDrohnen;
QString sNurCubitalindex;
QString sAlleMessungen;
QString sOhneHaarlaengenmessung;
QString sUebernehmen;
QString sEntfernen;
QString sInListeEintragen;
QString sSummenEingeben;
QString sAllgemeines;
QString sBild;
QString sBriefkopf;
QString sProtokoll;
QString sGrenzwerte;
QString sAbbrechen;
QString sAutomatischErzeugen;
QString sKurzzeichenMax3Zeichen;
QString sAufloesungDesScanners;
QString sHantelindex;
QString sCubitalindexUndDV;
QString sNameViertenBienenrasse;
QString sBetriebsart;
QString sNummerDerUntersuchung;
QString sKurvenform;
QString sZweiteKurve;
QString sArbeitsordnerBildDateien;
QString sPfadDesGrafikprogramms;
QString sDurchsuchen;
QString sMsgOeffnenBeliebigeDateiImOrdner;
QString sKoerstelle;
QString sGrafik;
QString sStrasse;
QString sOrt;
QString sLinks;
QString sOben;
QString sSchrift;
QString sZeilenwechsel;
QString sZeilenwechselTip;
QString sAbstandLinksMillimeter;
QString sAbstandObenMillimeter;
QString sDateiGrafikEnthaelt;
QString sAndere;
QString sZahlDerSeiten;
QString sDetails;
QString sEineSeiteCI;
QString sZweiSeitenCIKorrelation;
QString sEineSeiteCIDV;
QString sDatumLetztenAenderungLang;
QString sDatumLetztenAenderungKurz;
QString sDatumHeuteLang;
QString sDatumHeuteKurz;
QString sAutomatischeBeurteilung;
QString sCubitalindex;
QString sPanzerzeichenKurz;
QString sHaarlaengeKurz;
QString sFilzbindenKurz;
QString sArbeiterinnen;
QString sGrenzlinien;
QString sMittelwertUeber;
QString sMittelwertUnter;
QString sDiscoidalverschiebung;
QString sGrenzlinienVorgabe;
QString sGrenzlinienEigene;
QString sUeber;
QString sUnter;
QString sTesten;
QString sMeineTabelle;
QString sProgrammErgebnisse;
QString sTabelleOeffnen;
QString sSicherungskopie;
QString sNeueTabelle;
QString sNeueTabelleSpeichern;
QString sTabelle;
QString sSortieren;
QString sFiltern;
QString sAlle;
QString sEntsprichtDerRasse;
QString sEntsprichtNicht;
QString sGeschlecht;
QString sRasse;
QString sDatum;
QString sNummerDerKoenigin;
QString sSpalteBesitzer;
QString sSpalteNummer;
QString sEntspricht;
QString sSpalteRasse;
QString sBegattung;
QString sAbbrechenDB;
QString sNeueZeile;
QString sZeile;
QString sVon;
QString sProgrammInfo;
QString sMerkmalsuntersuchungBeiHonigbienen;
QString sInfoZeile1;
QString sInfoZeile2;
QString sDrucken;
QString sDrucker;
QString sFormat;
QString sA4Hochformat;
QString sSeite1;
QString sBienenJeKlasse;
QString sNebengipfel;
QString sMittelwert;
QString sCubitalindexUndDiscoidalverschiebung;
QString sHantelindexUndDV;
QString sNichtGemessen;
QString sNichtImVertrauensbereich;
QString sUnterschrift;
QString sMerkmalsuntersuchungNr;
QString sAngabenZurKoenigin;
QString sVolk;
QString sBesitzerDesVolkes;
QString sZuchtbuch;
QString sBeurteilung;
QString sKoerperMerkmale;
QString sArbeiterinnenWurdenUntersucht;
QString sDrohnenWurdenUntersucht;
QString sPanzerzeichen;
QString sHaarlaenge;
QString sFilzbinden;
QString sHaarfarbe;
QString sSeite1von2;
QString sSeite2;
QString sMerkmalsformel;
QString sEntsprichtMerkmalenRasse;
QString sEntsprichtNichtMerkmalenRasse;
QString sAlleBildDateien;
QString sBitmapDateien;
QString sGIFDateien;
QString sJPEGDateien;
QString sMetafileDateien;
QString sAlleDateien;
QString sMsgHilfeNichtGeoeffnet;

namespace {

// Help file names by language index 0..2 (German, English, French), appended to the program
// folder; the index must pass gueltigeSprache before it is used here.
const char* const Hilfedateien[3] = {"/A-XD.html", "/A-XE.html", "/A-XF.html"};

// Deutsch..Franzoesisch is 0..2, so this check also keeps indices inside the three-element arrays
// Hilfedateien and Tabellenzeile::text.
bool gueltigeSprache(int sprache)
{
    return sprache >= Deutsch && sprache <= Franzoesisch;
}

// A nullptr entry, where no table fills the slot, gives the empty QString.
QString zuText(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

// Finds a row by slot name; the hash is built once, on the first call, from all
// SprachtabellenZeilen rows. An unknown name gives nullptr. If two rows share a name,
// QHash::insert keeps the later row.
const Tabellenzeile* zeileZu(const QString& slotName)
{
    static const QHash<QString, const Tabellenzeile*> nachName = [] {
        QHash<QString, const Tabellenzeile*> h;
        for (int i = 0; i < SprachtabellenZeilen; ++i)
            h.insert(QString::fromLatin1(Sprachtabellen[i].name), &Sprachtabellen[i]);
        return h;
    }();
    return nachName.value(slotName, nullptr);
}

}  // namespace

// Copies the name, slot pointer and flag of each table row once, on the first call; later calls
// return the same list.
const QList<Textslot>& AlleSlots()
{
    static const QList<Textslot> alle = [] {
        QList<Textslot> l;
        l.reserve(SprachtabellenZeilen);
        for (int i = 0; i < SprachtabellenZeilen; ++i) {
            const Tabellenzeile& z = Sprachtabellen[i];
            l.append({z.name, z.slot, z.protokolltext});
        }
        return l;
    }();
    return alle;
}

// Rebuilt on every call from AlleSlots, keeping table order; names are converted from Latin-1, as
// in zeileZu.
QList<QPair<QString, QString*>> Protokolltextslots()
{
    QList<QPair<QString, QString*>> l;
    for (const Textslot& s : AlleSlots())
        if (s.protokolltext)
            l.append({QString::fromLatin1(s.name), s.slot});
    return l;
}

// An out-of-range language returns before anything changes, HilfeDatei included. For sprache 1,
// HilfeDatei becomes the program folder plus "/A-XE.html", and every row with an English entry
// overwrites its slot. Rows without one keep the slot's previous text, which may come from another
// language.
void SprachtabelleFuellen(int sprache)
{
    if (!gueltigeSprache(sprache))
        return;
    Haupt::HilfeDatei = Pfade::programmOrdner() + QLatin1String(Hilfedateien[sprache]);
    // Rows are walked in table order, so if two rows point at the same slot, the later row's text
    // wins.
    for (int i = 0; i < SprachtabellenZeilen; ++i) {
        const Tabellenzeile& z = Sprachtabellen[i];
        if (z.text[sprache])
            *z.slot = QString::fromUtf16(z.text[sprache]);
    }
}

// Serves where no table has run yet, such as the second-copy message in Main(), which reads the
// language number from the settings file.
QString TextIn(int sprache, const QString& slotName)
{
    const Tabellenzeile* z = zeileZu(slotName);
    if (!z)
        return QString();
    // An invalid language falls back to column 0 (Deutsch), so sprache 7 reads text[0]; a nullptr
    // entry gives the empty text through zuText.
    return zuText(z->text[gueltigeSprache(sprache) ? sprache : Deutsch]);
}

}  // namespace Texte
