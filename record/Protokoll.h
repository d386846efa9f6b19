#pragma once
#include <QDateTime>
#include <QSizeF>
#include <QString>
#include <QtGlobal>

class Zeichenziel;

// State of the record that others read.
namespace Protokoll {
// Record page 1 has been composed in this run (set by every page-1 composition, never reset);
// from then on the charts label with the record texts.
extern bool ProtokollGezeichnet;
// The sample matches the race: set true by each page-1 composition, false by every failed check;
// saved as the yes or no word of the examination's result.
extern bool RasseEntspricht;
// The automatic judgement is on (taken from the options at each page-1 composition).
extern bool AutoBeurteilung;
// Date of the examination's last change, printed in the record's footer.
extern QDateTime DatumAenderung;

// The layout frame every record page is drawn in, in the surface's drawing units (millimetres
// times Diagramme::Massstab). Zero at start; they keep their values for the run. Printing and the
// preview set the page box and the margins; the page composers set the right column, the line
// below the title and the list font as they draw.
extern float SeitenBreite;
extern float SeitenHoehe;
extern float RandLinks;
extern float RandOben;
extern float RandRechts;
extern float RandUnten;
extern float SpalteRechts;
extern float YNachTitel;
// Font size of the wing lists, already in drawing units.
extern qint16 ListenSchrift;

// Back to the state at start: flags, change date and the frame (Massstab is the charts').
void Zuruecksetzen();

// Twips in a millimetre, everywhere in the record.
constexpr double TwipsJeMm = 56.7;

// The printer frame from the printer's page in twips: Massstab exactly 1, the page box the page
// in millimetres, margins of 20 mm.
void DruckerrahmenSetzen(const QSizeF& seiteTwips);
// The preview frame: Massstab from the container's width in twips (the page is 400 twips
// narrower), the page box 210 x 297 mm times Massstab, the margins from the printer's page.
void VorschauRahmenSetzen(double containerTwips, const QSizeF& druckerSeiteTwips);
// The preview factor for a container width in twips.
float Vorschaumassstab(double containerTwips);
// basis points times massstab rounded (halves to even) on the single-precision product.
qint16 ListenSchriftFuer(int basis, float massstab);

// The record font (name and italic flag of font entry 1) at punkte x Massstab. A size that comes
// out at 0 or below is not set, so the target keeps its last size. Boldness is left as it is.
void Protokollschrift(Zeichenziel& ziel, float punkte);
// The same with a size already in drawing units (the wing lists).
void ProtokollschriftGroesse(Zeichenziel& ziel, double groesse);
// Prints text at x on the current line; weiter keeps the position on the line after it.
void druckeBei(Zeichenziel& ziel, double x, const QString& text, bool weiter = false);
}

// Composes record page 1 on the main window's scratch picture (keeps the judgement current).
void ProtokollZeichnen();
// True for that scratch picture (HG.pic_Test), whose drawing is never looked at.
bool IstTestbild(const Zeichenziel& Ziel);
// Makes Name the default printer and the program's printer.
void StandardDruckerSetzen(const QString& Name, bool Erzwingen);
// Shows the print dialog, not modally.
void DruckenZeigen();
