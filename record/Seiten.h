#pragma once
#include <QString>

class Zeichenziel;

// The record's page composers and the blocks they share. Each takes the drawing surface as its
// only argument (the runtime printer object, HG.pic_Protokoll or HG.pic_Test), reads the frame
// of record/Protokoll.h and draws in millimetres times Diagramme::Massstab.

// Which page a request draws.
enum class Seitenwahl {
    Seite1,         // page 1 (print choice 1, preview of any page but 2, the scratch composition)
    Seite2,         // page 2
    Seite1Und2,     // pages 1 and 2 in one job (print choice)
};
// The composer table: draws the requested page(s) with the composer of the operating mode
// (Optionen.opt_Betriebsart(2)). neueSeite is called between two pages of one job.
void SeitenZeichnen(Zeichenziel& Ziel, Seitenwahl Wahl, void (*neueSeite)(Zeichenziel&) = nullptr);

// Record page 1.
void Seite1Drucken(Zeichenziel& Ziel);
void ListeCIDrucken(Zeichenziel& Ziel);
void KoeniginDrucken(Zeichenziel& Ziel);
QString ZuchtbuchNummer();
void BienenZahlDrucken(Zeichenziel& Ziel, int Anzahl);

// Letterhead with logo, address and title (sets YNachTitel); footer with date and signature.
void BriefkopfDrucken(Zeichenziel& Ziel);
void DatumUnterschrift(Zeichenziel& Ziel);

// The cubital-index class check line and the judgement block (Beurteilung.h has the rules).
void CIKlassenPruefen(Zeichenziel& Ziel);
void BeurteilungDrucken(Zeichenziel& Ziel);

// Body characteristics with the characteristic formula (no empty line before them).
void KoerperMerkmaleArbeiterinnen(Zeichenziel& Ziel);
void KoerperMerkmaleDrohnen(Zeichenziel& Ziel);
