#pragma once
#include <QString>
#include <QStringList>

class Zeichenziel;

// State the charts leave for the record.
namespace Diagramme {
// Drawing scale shared by the record and the charts: 1.0 printing (exactly), the preview factor
// in the preview, 0.8 when the charts draw on screen.
extern float Massstab;
// Mean cubital-index text of the last cubital-index curve that had a mean ("" when the last
// curve had none).
extern QString JWert;
// Wings outside the race area in the last correlation diagram.
extern int ZahlAusserhalb;
// The largest class count of the curve being drawn, at least 1.
extern int MaxAnzahl;

// Colours as the charts give them (&HBBGGRR).
constexpr long Schwarz = 0x000000;
constexpr long Rot = 0x0000FF;
constexpr long Blau = 0xC00000;
constexpr long Gitterfarbe = 0x8000000F;  // the system's button-face colour

// "Printing": the scale is exactly 1.0.
bool Drucken();

// The runtime printer object's drawing surface while the record prints on it (nullptr
// otherwise). When a chart draws on it, the widths it sets on the printer object are the
// widths of its own lines.
void setzeDruckerziel(Zeichenziel* ziel);
bool istDruckerziel(const Zeichenziel& ziel);
// While the record prints (a printer surface is set), a chart drawn on screen in between leaves
// Massstab as the print set it: the value is kept on construction and put back on destruction.
class MassstabImDruck {
public:
    explicit MassstabImDruck(bool bildschirm = true);
    ~MassstabImDruck();
    MassstabImDruck(const MassstabImDruck&) = delete;
    MassstabImDruck& operator=(const MassstabImDruck&) = delete;

private:
    bool m_aktiv;
    float m_wert;
};

// Everything a chart reads of the program, taken once at the start of a drawing.
struct Listenwoerter {     // the words the wing lists are written with (language slots)
    QString klasse, ci, hi, dv;
};
struct Beschriftung {      // axis titles and the mean label: record texts or language slots
    QString klasse, ci, hi, dv, bienenJeKlasse, mittelwert;
};
struct Einstellwerte {     // the settings as the options dialog holds them (texts as typed)
    QString linien[6];     // txt_Linien(0..5): CI, HI, DV of workers, then of drones
    QString ciVal[2];      // txt_CIVal(0..1)
    int ciMittel[2] = {-1, -1};  // selected index of cbo_CIMittel(0..1)
    int dv = -1;                 // selected index of cbo_DV(0)
    bool stufen = false;         // opt_Kurvenform(0): step outline
    bool vorgabeLinien = false;  // opt_Linien(0): predefined boundary lines
    bool beurteilung = false;    // chk_Beurteilung has the value 1
};
struct Umgebung {
    Listenwoerter woerter;
    Beschriftung texte;
    QStringList ciZeilen, hidvZeilen;  // HG.Liste(0), HG.Liste(1)
    bool drohnen = false;
    Einstellwerte opt;
    bool zielIstDrucker = false;

    // From the main window, the options dialog (created when not loaded), the slots, the record
    // texts and the shared variables.
    static Umgebung aktuelle(const Zeichenziel& ziel);
};
Listenwoerter aktuelleListenwoerter();
// The record texts once ProtokollGezeichnet is set, else the language slots.
Beschriftung aktuelleBeschriftung();
Einstellwerte aktuelleEinstellwerte();
}

// Redraws both curve panels of the main window from the wing lists.
void KurvenZeichnen();
// The Hantel index x discoidal shift correlation diagram; Bildschirm prepares the surface.
void ZeichneKorrelation(Zeichenziel& Ziel, bool Bildschirm);
void ZeichneKorrelation(Zeichenziel& Ziel, bool Bildschirm, const Diagramme::Umgebung& u);
// One wing of the correlation diagram at (X, Y): clamps (written back), classifies, draws a blue
// or red cross and counts it in ZahlAusserhalb when outside.
void ZeichnePunktKorrelation(Zeichenziel& Ziel, float& Y, float& X);
void ZeichnePunktKorrelation(Zeichenziel& Ziel, float& Y, float& X, const Diagramme::Umgebung& u);

// The cubital-index curve: axes, curve and mean text in chart coordinates (x 0..30 classes,
// y 0..1 of MaxAnzahl) in whatever window the target has. Writes MaxAnzahl and JWert.
void ZeichneKurveCI(Zeichenziel& Ziel);
void ZeichneKurveCI(Zeichenziel& Ziel, const Diagramme::Umgebung& u);
void ZeichneAchseCI(Zeichenziel& Ziel);
void ZeichneAchseCI(Zeichenziel& Ziel, const Diagramme::Umgebung& u);
// The count axis for MaxAnzahl; Laenge the length of the count lines in class units.
void ZeichneAchseAnzahl(Zeichenziel& Ziel, int Laenge);
void ZeichneAchseAnzahl(Zeichenziel& Ziel, int Laenge, const Diagramme::Umgebung& u);

// The Hantel-index curve (classes 7..37 over x 0..31). Writes MaxAnzahl.
void ZeichneKurveHI(Zeichenziel& Ziel);
void ZeichneKurveHI(Zeichenziel& Ziel, const Diagramme::Umgebung& u);
void ZeichneAchseHI(Zeichenziel& Ziel);
void ZeichneAchseHI(Zeichenziel& Ziel, const Diagramme::Umgebung& u);

// The cubital-index class x discoidal-shift diagram (x = class - 1, y = (DV + 4) / 8).
void ZeichneCIDV(Zeichenziel& Ziel);
void ZeichneCIDV(Zeichenziel& Ziel, const Diagramme::Umgebung& u);
