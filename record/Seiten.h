#pragma once
#include <QString>
#include <QtGlobal>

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

// A surface as a seam argument (tests tell which surface a composer drew on).
qulonglong Zielkennung(const Zeichenziel& Ziel);

// Record page 1.
void Seite1Drucken(Zeichenziel& Ziel);
// The start of every page-1 composition: judgement flags, record texts, letterhead and title.
void Seite1Beginnen(Zeichenziel& Ziel);
// The coordinate window that puts the cubital-index curve into page 1's right column below y
// (S the right column, R the right margin, H the page height), in single precision.
struct Kurvenfenster {
    float x1, y1, x2, y2;
};
Kurvenfenster KurvenfensterSeite1(float S, float R, float H, float Y);
// The wing list's line for a CIZeile: wing number, CI and class found by the list's class word,
// labelled with the record texts pCI and pKlasse; the number alone for a line without "=".
QString ListenzeileCI(const QString& zeile, const QString& klassenwort, const QString& pCI, const QString& pKlasse);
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
