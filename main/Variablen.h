#pragma once
#include <QString>

// Module variables of the main program: start-up, the main window, measuring and the
// body characteristics. Declared here once; every other part reads and writes them here.
namespace Haupt {

// Start-up
extern QString IniDatei;            // full path of the settings file
extern bool EinstellungsordnerFehlt; // start-up could not create the settings file's folder (and said so)
extern QString HilfeDatei;          // help file of the current language
extern QString Datenbank;           // full path of the current results file
extern bool NeueDatenbank;          // the results file was created in this run
extern bool StartLaeuft;            // start-up is opening the results window and the first examination
extern bool StartFertig;            // start-up has finished; hints are shown from now on
extern QString StandardDruckerAlt;  // the system default printer at start-up

// The examination
extern bool Geaendert;              // changed since it was created or loaded
extern bool MerkmaleNurErgebnis;    // the body characteristics exist only as imported results
extern int Betriebsart;             // operating mode in force: 0 CI only, 1 all, 2 without hair length
extern int BetriebsartVorgabe;      // default mode chosen in the options
extern bool Drohnen;                // the examination is of drones
extern int AnzahlBienen;            // bees examined for body characteristics
extern QString MerkmalText;         // stored form of the body characteristics
extern int RasseBeimStart;          // the race entry start-up read from the settings file

// Picture and measuring
constexpr int MaxFluegel = 200;
extern bool BildGeladen;
extern QString BildDatei;           // the current picture file
extern QString GrafikFeld[5];       // 1..4: texts of the fields Grafik1 to Grafik4
extern float FluegelX[MaxFluegel + 1];  // 1..200: label position on the overview, -1000 = none
extern float FluegelY[MaxFluegel + 1];
extern int FluegelNr;               // number of the last wing taken over (also the wing count)
extern int FluegelNrAlt;            // the wing number saved while a wing is measured again
extern bool Wiederholen;            // a wing is being measured again
extern float MessX[9];              // 1..8: measuring points in pixels of Bild, -100 = not set
extern float MessY[9];
extern int MesspunktNr;             // the point placed last
extern int FeinPunkt;               // point chosen for fine adjustment, 0 = none
extern int ZoomStufe;               // enlargement 1..4 of the measuring picture
extern int Verkleinerung;           // reduction of the overview: scan dpi / 400
extern float RahmenBreite, RahmenHoehe, RahmenLinks, RahmenOben;  // section rectangle on the overview
}
