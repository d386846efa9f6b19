#pragma once
#include "main/Fluegelrechnung.h"

#include <QLocale>
#include <QString>
#include <QStringList>

// The stored forms of the wing lists (fields CI and HI_DV) and of the current picture (field
// Grafik1). The wing-list texts carry no words of any language: a record per wing,
// "#nnn;index;class; " for the cubital index and "#nnn;index;class;shift; " or "#nnn;; " for the
// Hantel index. The lines are rebuilt with the words in force when they are read back.
namespace Feldtexte {

// One line of a wing list taken apart: the wing number and the values as displayed.
struct Datensatz {
    QString nummer;   // as stored ("001"); the writer formats it "000"
    QString index;    // empty: the line is the number alone
    QString klasse;
    QString dv;       // empty: no shift part
};

// A CIZeile or HIDVZeile taken apart with the words it was written in.
Datensatz ZeileZerlegen(const QString& zeile, const Fluegelrechnung::Woerter& w);
// The field texts of the lists; empty for an empty list.
QString CIText(const QStringList& zeilen, const Fluegelrechnung::Woerter& w);
QString HIDVText(const QStringList& zeilen, const Fluegelrechnung::Woerter& w);

// The records of a field text, in stored order, records numbered 000 included. Text before the
// first "#" and a text without "#" give none.
QList<Datensatz> Datensaetze(const QString& feldtext);

// The lines of a field text, written with the words w; records whose number is 0 give no line.
// A "." or "," inside a value becomes the decimal separator of locale.
QStringList CIZeilen(const QString& feldtext, const Fluegelrechnung::Woerter& w,
                     const QLocale& locale = QLocale());
struct HIDVGelesen {
    QStringList zeilen;
    bool ohneIndex = true;  // every record read (also those numbered 000) had no index
    int gelesen = 0;        // records read
};
HIDVGelesen HIDVZeilen(const QString& feldtext, const Fluegelrechnung::Woerter& w,
                       const QLocale& locale = QLocale());

// The Grafik1 text: the head (resolution text of 8 characters, a blank, the picture path and
// ";") when grafikFeld1 is not empty, then a mark per labelled wing 1..min(zeilen, 200) whose x
// is greater than 0. An empty resolution text is written as 8 blanks.
QString Grafik1(const QString& grafikFeld1, const QString& dpiText, const QString& bildDatei, int zeilen,
                const float* x, const float* y, const QLocale& locale = QLocale());
}

// The lists of the main window in and out of their field texts, with the current words.
QString CIListeText();
QString HIDVListeText();
// Add the lines of the text to HG.Liste(0) / HG.Liste(1) at their sorted places (callers clear
// the list first). HIDVListeLaden then applies operating mode 0 (no wing has a Hantel index) or
// 1 when the list is not empty.
void CIListeLaden(const QString& Feldtext);
void HIDVListeLaden(const QString& Feldtext);
// The Grafik1 text of the current examination (GrafikFeld(1), Optionen.cbo_dpi, the picture and
// label positions it is stored with, BildzustandZumSpeichern, and the rows of HG.Liste(0)).
QString Grafik1Aktuell();
