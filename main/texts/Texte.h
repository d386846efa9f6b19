#pragma once
#include <QList>
#include <QPair>
#include <QString>

// The language text slots: the wording of the user interface in the current language.
// Every slot holds the empty text until a language table has run; a table overwrites
// every slot it fills, and nothing else writes a slot.
namespace Texte {

extern QString sKlasse;
extern QString sCI;
extern QString sHI;
extern QString sDV;
extern QString sFluegel;
extern QString sJa;
extern QString sNein;
extern QString sArbeiter;
extern QString sDrohnen;
extern QString sMsgProgrammBereitsGestartet;
extern QString sMsgDieUntersuchungKannNicht;
extern QString sMsgWollenNummerEintragen;
extern QString sMsgEsFehlenAngabenZuechter;
extern QString sMsgWollenDieseAngabenNoch;
extern QString sMsgGeaendertWollenAenderungSpeichern;
extern QString sSpeichern;
extern QString sMsgSindSicherDassAlle;
extern QString sMsgDieBilddateiNichtGefunden;
extern QString sBildLadenTitel;
extern QString sMsgEsKeinAusschnittGewaehlt;
extern QString sMsgBildZuGross;
extern QString sMsgBildZuGross2;
extern QString sFehler;
extern QString sMsgDasProgrammNichtGefunden;
extern QString sMsgUmschaltenWarnung1;
extern QString sMsgUmschaltenWarnung2;
extern QString sMsgWollenSieUmschalten;
extern QString sMsgUnterschiedlicheZahlBienenMerkmalen;
extern QString sMsgDateiNichtGefunden;
extern QString sMsgUeberpruefenPfadDateinamenangabe;
extern QString sGrafikFuerBriefkopf;
extern QString sMsgWollenDieseZeileLoeschen;
extern QString sZeileLoeschen;
extern QString sMsgSpeichernNichtMoeglich;
extern QString sDieDatenbank;
extern QString sIstBereitsVorhanden;
extern QString sMsgAndereUntersuchungErsetzen;
extern QString sMsgKannNichtGeladenWerden;
extern QString sMsgNichtMehrInTabelle;
extern QString sMsgNummerZuLang;
extern QString sMsgErgebnisdateiErsetzt;
extern QString sMsgEigeneRegelnDerDatei;
extern QString sMsgKeineErgebnisdatei;
extern QString sMsgVonAnderemProgrammGeaendert;
extern QString sMsgNichtGespeichert;
extern QString sMsgNichtsGeloescht;
extern QString sMsgNichtUebernommen;
extern QString sMsgNummerMehrdeutig;
extern QString sMsgAlsZahlGespeichert;
extern QString sMsgAndersGespeichert;
extern QString sMsgNummernAlsZahlen;
extern QString sMsgErgebnisdateiNichtLesbar;
extern QString sMsgTabelleNurFuerDiesenLauf;
extern QString sMsgWollenDateiErsetzen;
extern QString sMsgKlickenMenueDateiBefehl;
extern QString sMsgZumOeffnenEinerUntersuchung;
extern QString sMsgDieMessungKannNicht;
extern QString sMsgMitLinkenMaustasteMesspunkte;
extern QString sMsgSpeichernMessungRechtenMaustaste;
extern QString sMsgDrueckenLinkeMaustasteSchieben;
extern QString sMsgStellenJeweilsBieneMerkmale;
extern QString sMsgTragenJedesMerkmalZahl;
extern QString sMsgBildWirdGeladen;
extern QString sMsgBitteTragenAngabenZuechter;
extern QString sMsgWennMausKreuzZeigen;
extern QString sMsgImMenueBearbeitenKoennen;
extern QString sMsgDrueckenLinkeMaustasteSchieben2;
extern QString sMsgProtokollWirdGedruckt;
extern QString sOeffnenSieEinBild;
extern QString sDatei;
extern QString sNeu;
extern QString sOeffnen;
extern QString sImportieren;
extern QString sBildLaden;
extern QString sGrafikprogramm;
extern QString sProtokollDrucken;
extern QString sVorschauProtokoll;
extern QString sBeendenAltF4;
extern QString sBearbeiten;
extern QString sLetzteMessungLoeschen;
extern QString sMessungWiederholen;
extern QString sAusschneiden;
extern QString sKopieren;
extern QString sEinfuegen;
extern QString sLoeschen;
extern QString sAlleMessungenLoeschen;
extern QString sAnsicht;
extern QString sMessen;
extern QString sKurven;
extern QString sKorrelation;
extern QString sKorrelationTitel;
extern QString sZoomBeiMessen;
extern QString sOriginalgroesse;
extern QString sErgebnisse;
extern QString sProtokollUebersetzen;
extern QString sExtras;
extern QString sSprache;
extern QString sOptionen;
extern QString sHilfe;
extern QString sInhalt;
extern QString sMesspunkte;
extern QString sInfo;
extern QString sMesspunkteLoeschen;
extern QString sErgebnis;
extern QString sKoenigin;
extern QString sZuechter;
extern QString sUntersuchung;
extern QString sNummer;
extern QString sBesitzer;
extern QString sName;
extern QString sLV;
extern QString sJahr;
extern QString sFeineinstellung;
extern QString sAus;
extern QString sKorrelationHIDV;
extern QString sPruefungVonArbeiterinnen;
extern QString sPruefungVonDrohnen;
extern QString sNurCubitalindex;
extern QString sAlleMessungen;
extern QString sOhneHaarlaengenmessung;
extern QString sUebernehmen;
extern QString sEntfernen;
extern QString sInListeEintragen;
extern QString sSummenEingeben;
extern QString sAllgemeines;
extern QString sBild;
extern QString sBriefkopf;
extern QString sProtokoll;
extern QString sGrenzwerte;
extern QString sAbbrechen;
extern QString sAutomatischErzeugen;
extern QString sKurzzeichenMax3Zeichen;
extern QString sAufloesungDesScanners;
extern QString sHantelindex;
extern QString sCubitalindexUndDV;
extern QString sNameViertenBienenrasse;
extern QString sBetriebsart;
extern QString sNummerDerUntersuchung;
extern QString sKurvenform;
extern QString sZweiteKurve;
extern QString sArbeitsordnerBildDateien;
extern QString sPfadDesGrafikprogramms;
extern QString sDurchsuchen;
extern QString sMsgOeffnenBeliebigeDateiImOrdner;
extern QString sKoerstelle;
extern QString sGrafik;
extern QString sStrasse;
extern QString sOrt;
extern QString sLinks;
extern QString sOben;
extern QString sSchrift;
extern QString sZeilenwechsel;
extern QString sZeilenwechselTip;
extern QString sAbstandLinksMillimeter;
extern QString sAbstandObenMillimeter;
extern QString sDateiGrafikEnthaelt;
extern QString sAndere;
extern QString sZahlDerSeiten;
extern QString sDetails;
extern QString sEineSeiteCI;
extern QString sZweiSeitenCIKorrelation;
extern QString sEineSeiteCIDV;
extern QString sDatumLetztenAenderungLang;
extern QString sDatumLetztenAenderungKurz;
extern QString sDatumHeuteLang;
extern QString sDatumHeuteKurz;
extern QString sAutomatischeBeurteilung;
extern QString sCubitalindex;
extern QString sPanzerzeichenKurz;
extern QString sHaarlaengeKurz;
extern QString sFilzbindenKurz;
extern QString sArbeiterinnen;
extern QString sGrenzlinien;
extern QString sMittelwertUeber;
extern QString sMittelwertUnter;
extern QString sDiscoidalverschiebung;
extern QString sGrenzlinienVorgabe;
extern QString sGrenzlinienEigene;
extern QString sUeber;
extern QString sUnter;
extern QString sTesten;
extern QString sMeineTabelle;
extern QString sProgrammErgebnisse;
extern QString sTabelleOeffnen;
extern QString sSicherungskopie;
extern QString sNeueTabelle;
extern QString sNeueTabelleSpeichern;
extern QString sTabelle;
extern QString sSortieren;
extern QString sFiltern;
extern QString sAlle;
extern QString sEntsprichtDerRasse;
extern QString sEntsprichtNicht;
extern QString sGeschlecht;
extern QString sRasse;
extern QString sDatum;
extern QString sNummerDerKoenigin;
extern QString sSpalteBesitzer;
extern QString sSpalteNummer;
extern QString sEntspricht;
extern QString sSpalteRasse;
extern QString sBegattung;
extern QString sAbbrechenDB;
extern QString sNeueZeile;
extern QString sZeile;
extern QString sVon;
extern QString sProgrammInfo;
extern QString sMerkmalsuntersuchungBeiHonigbienen;
extern QString sInfoZeile1;
extern QString sInfoZeile2;
extern QString sDrucken;
extern QString sDrucker;
extern QString sFormat;
extern QString sA4Hochformat;
extern QString sSeite1;
extern QString sBienenJeKlasse;
extern QString sNebengipfel;
extern QString sMittelwert;
extern QString sCubitalindexUndDiscoidalverschiebung;
extern QString sHantelindexUndDV;
extern QString sNichtGemessen;
extern QString sNichtImVertrauensbereich;
extern QString sUnterschrift;
extern QString sMerkmalsuntersuchungNr;
extern QString sAngabenZurKoenigin;
extern QString sVolk;
extern QString sBesitzerDesVolkes;
extern QString sZuchtbuch;
extern QString sBeurteilung;
extern QString sKoerperMerkmale;
extern QString sArbeiterinnenWurdenUntersucht;
extern QString sDrohnenWurdenUntersucht;
extern QString sPanzerzeichen;
extern QString sHaarlaenge;
extern QString sFilzbinden;
extern QString sHaarfarbe;
extern QString sSeite1von2;
extern QString sSeite2;
extern QString sMerkmalsformel;
extern QString sEntsprichtMerkmalenRasse;
extern QString sEntsprichtNichtMerkmalenRasse;
extern QString sAlleBildDateien;
extern QString sBitmapDateien;
extern QString sGIFDateien;
extern QString sJPEGDateien;
extern QString sMetafileDateien;
extern QString sAlleDateien;
extern QString sMsgHilfeNichtGeoeffnet;

// Languages of the built-in tables.
enum Sprache { Deutsch = 0, Englisch = 1, Franzoesisch = 2 };

// One slot: its name, the variable, and whether it also gives the program's wording of
// the record text of the same name ("p" instead of "s").
struct Textslot {
    const char* name;
    QString* slot;
    bool protokolltext;
};

// Every slot in the tables' order (sMsgBildZuGross2 included).
const QList<Textslot>& AlleSlots();

// The record-text slots in the tables' order, as (slot name, slot).
QList<QPair<QString, QString*>> Protokolltextslots();

// Assigns every slot that the table of the language fills (0 German, 1 English,
// 2 French) and sets Haupt::HilfeDatei. Any other number does nothing.
void SprachtabelleFuellen(int sprache);

// The text a slot has in a language, without running a table. A language outside
// 0..2 gives German; an unknown slot or sMsgBildZuGross2 gives the empty text.
QString TextIn(int sprache, const QString& slotName);

// Ticks item index of the main window's language menu and unticks the others
// (creating the main window). Defined with the main window.
void SpracheMenueAnkreuzen(int index);

// Make a language the current one: run its table (and Qt's translations), then tick its menu
// item, which creates the main window at start-up.
void SpracheDeutsch();
void SpracheEnglisch();
void SpracheFranzoesisch();

}  // namespace Texte
