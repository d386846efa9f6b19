#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The rules of the automatic race judgement, apart from any window or drawing target.
namespace Beurteilung {

// One printed piece of a record line.
struct Lauf {
    QString text;
    bool fett = false;
};

// A cubital-index class range "15-17": the whole numbers of its first and last two characters
// (after the blanks around it are removed), halves to even. Both ends belong to the range.
struct Bereich {
    int von = 0;
    int bis = 0;
};
Bereich bereich(const QString& text);

// The whole class of each CIZeile (the number after the class word, cut toward zero; 0 without
// the word).
QVector<int> klassen(const QStringList& zeilen, const QString& klassenwort);
// Wings whose class lies in von..bis (none when von > bis).
int anzahl(const QVector<int>& klassen, int von, int bis);
// anzahl x 100 / gesamt as a whole percent, halves to even; 0 without wings.
int anteil(int anzahl, int gesamt);
// The secondary peak: the largest single-class count inside the range is greater than the larger
// of the counts of the class below and the class above it.
bool nebengipfel(const QVector<int>& klassen, const Bereich& b);

// What the class check reads.
struct KlassenEingaben {
    QStringList zeilen;       // HG.Liste(0)
    QString klassenwort;      // the word the lines are written with
    bool drohnen = false;
    QString cik[4];           // Optionen.txt_CIK(0..3)
    QString ci[4];            // Optionen.txt_CI(0..3)
    QString pKlasse, pNebengipfel;
};
// The class check line: its runs (on one line) and whether it found a mismatch.
struct Klassenpruefung {
    QList<Lauf> laeufe;
    bool abweichung = false;
};
Klassenpruefung klassenpruefung(const KlassenEingaben& e);

// The judgement box after a composition: with wings and the judgement on, the matching or
// non-matching sentence S (satzJa or satzNein, a blank, the race) and "."; the old text stays when
// it begins with S followed by nothing, "." (a remark after the full stop survives) or a blank,
// unless it begins with the sentence of a longer race name of rassen (the names of HG.cbo_Rasse:
// "... Rasse Carnica Linie." is not Carnica's sentence). Otherwise empty.
QString ergebnistext(const QString& alt, int fluegel, bool autoBeurteilung, bool entspricht, const QString& rasse,
                     const QStringList& rassen, const QString& satzJa, const QString& satzNein);

// Breaks text at its blanks into lines narrower than breite (measured by textbreite): a break
// replaces one blank; a first word wider than the column gives an empty line before it.
QStringList umbrechen(const QString& text, double breite, const std::function<double(const QString&)>& textbreite);

// Writes HG.txt_Ergebnis only when the text differs (an equal rewrite marks nothing changed).
void ErgebnisSetzen(const QString& text);
}
