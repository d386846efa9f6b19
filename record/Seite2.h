#pragma once
#include "record/Seiten.h"

#include <QStringList>

// Record page 2, the one-page record of cubital index and discoidal shift (operating mode 2),
// and what they share with page 1: the chart windows and the way back to millimetres.

// The chart windows of the record: each puts one chart into the right column below y, computed
// in single precision from S the right column, R the right margin, H the page height.
enum class Diagrammzeile {
    KurveCISeite1,      // page 1: cubital-index curve
    KurveSeite2,        // page 2: Hantel-index curve or class x discoidal-shift diagram
    KorrelationSeite2,  // page 2: correlation diagram
    KurveCIEinseitig,   // one-page record: cubital-index curve
    CIDVEinseitig,      // one-page record: class x discoidal-shift diagram
};
Kurvenfenster Diagrammfenster(Diagrammzeile Zeile, float S, float R, float H, float Y);
// Sets the window of that row on the target from the frame and its print position.
void DiagrammfensterSetzen(Zeichenziel& Ziel, Diagrammzeile Zeile);
// Millimetres again after a chart: the page box as the coordinate box, the record font at 10 pt.
void ZurueckZuMillimetern(Zeichenziel& Ziel);

// Page 2 and its wing list (Hantel index and discoidal shift of every wing).
void Seite2Drucken(Zeichenziel& Ziel);
void ListeHIDVDrucken(Zeichenziel& Ziel);
// The list line for a HIDVZeile: wing number, HI (after the first "=" up to the next blank) and the
// four characters after the shift word and "=", labelled with pHI and pDV. A line without an
// index is the wing number alone; one without a shift ends after the index.
QString ListenzeileHIDV(const QString& Zeile, const QString& sDV, const QString& pHI, const QString& pDV);
// The share line of the correlation block: "<share>% <text>" or "" when no wing is outside.
QString AnteilZeile(int Ausserhalb, int Zeilen, const QString& pNichtImVertrauensbereich);

// The one-page record of operating mode 2 and its wing list (CI, class and discoidal shift).
void Seite1CIDVDrucken(Zeichenziel& Ziel);
void ListeCIDVDrucken(Zeichenziel& Ziel);
// The list line of a wing: from its CIZeile the number, CI and class (four characters after the
// class word and a blank), from its HIDVZeile (the row of the same wing number, empty when there
// is none) everything after the shift word and "="; a wing without a shift ends after the class.
// A CIZeile without "=" (the number alone) gives the number, then the shift part if any.
QString ListenzeileCIDV(const QString& CIZeile, const QString& HIDVZeile, const QString& sKlasse, const QString& sDV,
                        const QString& pCI, const QString& pKlasse, const QString& pDV);
// The discoidal-shift check: whether a wing's shift (four characters after sDV & "=") lies on the
// wrong side of the limit. Seite 1 means the race lies below the limit (a greater value misses),
// any other side above it (a smaller value misses); equal never misses. Limit and values are
// compared in single precision; a limit that is not a number is 0; lines without a shift are skipped.
bool DVVerfehlt(const QStringList& HIDVZeilen, const QString& sDV, const QString& GrenzeText, int Seite);
