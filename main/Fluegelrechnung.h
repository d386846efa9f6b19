#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The evaluation of one wing, apart from any window: cubital index (CI), Hantel index (HI),
// their classes, the discoidal shift (DV) and the two wing-list rows CIZeile and HIDVZeile.
//
// Precision as the wing evaluation has always worked: the distances, both classes and the shift
// are 32-bit floats; CI, HI and every intermediate value are doubles computed from the float
// distances. Nothing here ever yields a row with "nan", "inf" or a value that was not computed:
// a value that cannot be computed leaves its part of the row out.
namespace Fluegelrechnung {

// A point whose x is -100 is not set (its y is not looked at).
constexpr float NichtGesetzt = -100.0f;

// The measuring points 1..8 of one wing, in pixels of the measuring picture (index 0 unused).
struct Punkte {
    float x[9];
    float y[9];
    Punkte();  // every point unset
    void setze(int i, float px, float py);
    bool gesetzt(int i) const;
    // The current wing: Haupt::MessX/MessY.
    static Punkte aktuelle();
};

// The words of the rows: index words, shift word and class word of one language.
struct Woerter {
    QString ci, hi, dv, klasse;
    // From the language text slots sCI, sHI, sDV, sKlasse.
    static Woerter aktuelle();
    // Of built-in language 0 German, 1 English or 2 French (another number: German).
    static Woerter derSprache(int sprache);
};

// The two rows of one wing.
struct Zeilen {
    QString ci;    // the CIZeile of HG.Liste(0)
    QString hidv;  // the HIDVZeile of HG.Liste(1)
};

// Distance between points i and j as a float (computed in double).
float abstand(const Punkte& p, int i, int j);

// CI = d(5,6) / d(6,7); nullopt when it cannot be computed (d(6,7) = 0 or not finite).
std::optional<double> cubitalindex(const Punkte& p);
// CI class = 50 (CI - 1) / (1.666 (CI + 1)) + 6.
float ciKlasse(double ci);
// HI = d(5,7) / d(3,4); nullopt when it cannot be computed (d(3,4) = 0 or not finite).
std::optional<double> hantelindex(const Punkte& p);
// HI class = 50 (HI - 1) / (0.666 (HI + 1)) + 25.
float hiKlasse(double hi);
// The discoidal shift from points 1, 2, 4 and 8 at zoom factor zoom and scan resolution
// aufloesung (dpi; 0 leaves the shift unscaled, as at 1200 dpi). nullopt when it cannot be
// computed: d(1,2) = 0, point 8's height over line 1-2 has a negative square, or a non-finite
// result.
std::optional<float> verschiebung(const Punkte& p, int zoom, double aufloesung);

// The scan resolution from the resolution box's text: its leading number ("2400 dpi" -> 2400),
// 0 for an empty or unreadable text.
double aufloesung(const QString& dpiText);

// The class text: the class with one decimal when it lies above 0 and below obergrenze
// (31 for CI, 38 for HI), else zero with one decimal.
QString klassenText(float klasse, float obergrenze);
// The shift as "+0.0;-0.0": the sign of the unrounded value (0 and -0 give "+"), then the
// magnitude with one decimal. So -0.04 is "-0.0".
QString verschiebungText(float dv);

// The CIZeile: the number alone when point 5, 6 or 7 is not set or the CI cannot be computed;
// else "nnn  CI=2.35  Klasse 18.1".
QString CIZeile(const QString& nummer, const Punkte& p, const Woerter& w);
// The HIDVZeile: the number alone in mode 0, when point 3, 4, 5 or 7 is not set, when the HI
// cannot be computed, or when points 1, 2 and 8 are set and the HI is 0; number, HI and class
// when point 1, 2 or 8 is not set (or the shift cannot be computed); else the full row
// "nnn  HI=0.812  Klasse 17.2   DV=+1.5".
QString HIDVZeile(const QString& nummer, const Punkte& p, int betriebsart, int zoom, double aufloesung,
                  const Woerter& w);
Zeilen fluegelZeilen(const QString& nummer, const Punkte& p, int betriebsart, int zoom, double aufloesung,
                     const Woerter& w);

// The widest HIDVZeile a measured wing gives in the words w: a three-digit number, the Hantel
// index with three decimals, a two-digit class and a shift of two digits with sign
// ("001  HI=1.234  Klasse 38.0   DV=-55.5"). The wing lists are made wide enough for it.
QString breitesteHIDVZeile(const Woerter& w);
// The wing number of a row: its leading digits, 0 when it starts with none.
int zeilennummer(const QString& zeile);
// The row of andere that holds the wing of zeile: the first with the same wing number; -1 when
// none has it or zeile has no number. The two wing lists are paired this way, never by position.
int partnerzeile(const QString& zeile, const QStringList& andere);
// The number of the next new wing: one more than the number in the first three characters of
// the last row, "001" for an empty list; three digits.
QString naechsteNummer(const QString& letzteZeile);
}
