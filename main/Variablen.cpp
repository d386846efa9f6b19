/*
 * Defines, with their starting values, the module variables that Variablen.h declares;
 * ProgrammZuruecksetzen sets several of them back between runs.
 */
#include "main/Variablen.h"

namespace Haupt {
QString IniDatei;
bool EinstellungsordnerFehlt = false;
QString HilfeDatei;
QString Datenbank;
bool NeueDatenbank = false;
bool StartLaeuft = false;
bool StartFertig = false;
QString StandardDruckerAlt;

bool Geaendert = false;
bool MerkmaleNurErgebnis = false;
int Betriebsart = 0;
int BetriebsartVorgabe = 0;
bool Drohnen = false;
int AnzahlBienen = 0;
QString MerkmalText;
int RasseBeimStart = 0;

bool BildGeladen = false;
QString BildDatei;
QString GrafikFeld[5];
float FluegelX[MaxFluegel + 1];
float FluegelY[MaxFluegel + 1];
int FluegelNr = 0;
int FluegelNrAlt = 0;
bool Wiederholen = false;
// All nine entries start at -100, the not-set mark; measuring points use indices 1..8.
float MessX[9] = {-100, -100, -100, -100, -100, -100, -100, -100, -100};
float MessY[9] = {-100, -100, -100, -100, -100, -100, -100, -100, -100};
int MesspunktNr = 0;
int FeinPunkt = 0;
int ZoomStufe = 1;
// Since Verkleinerung is scan dpi / 400, the starting value 6 fits a 2400 dpi scan.
int Verkleinerung = 6;
float RahmenBreite = 0, RahmenHoehe = 0, RahmenLinks = 0, RahmenOben = 0;
}
