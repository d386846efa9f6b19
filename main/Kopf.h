#pragma once
#include <QString>

// The sample header fields of the main window: what they accept, how they are completed when the
// user leaves them, the breeder lookup and the race choice.
class HG;
class QComboBox;
class QEvent;
class QLineEdit;

// Connects the header fields' handlers (while the main window is being built; does not touch
// HG::Form()).
void KopfVerbinden(HG& hg);

// A breeder was chosen from the list of HG.cbo_Name (also by the program): association and
// breeder number come from the first stored examination of that breeder in the results file.
void cbo_Name_Click();
// A race was chosen (also by the program): loads its limits, remembers it in the settings file,
// redraws the open chart and composes the record page.
void cbo_Rasse_Click();
// Completions when the user leaves a field.
void txt_Jahr_LostFocus();
void txt_LV_LostFocus();
void txt_ZNr_LostFocus();
void txt_KNr_LostFocus();
// Completes each of association, breeder number, queen number and year that the user changed
// since the program last wrote it (a load, a new examination, a completion), as leaving the field
// would: a save started from the menu, a shortcut or a question moves no focus out of the field.
void KopfnummernVervollstaendigen();

// ---- Plain rules -------------------------------------------------------------------------------

// A two-digit year gets its century: above 90 "19", else "20"; other texts stay.
QString JahrVervollstaendigt(const QString& jahr);
// A text that reads as a number, written with at least stellen digits ("7" -> "07" for 2,
// "1234" stays); an empty text or any other text stays as it is.
QString MitNullen(const QString& text, int stellen);

// The parts of a stored breeding-book number ZB_NR ("12-345-007-2009"). The year is the text
// after the last "-", the rest the text before it. Only a rest of the shape "LV-ZNr-..." (its
// first "-" the 3rd character, its first "-" from the 4th character on the 7th, 8th or 9th) has
// association and breeder number: characters 1-2 and 4-6, the queen number from character 8;
// otherwise the whole rest is the queen number. A text without "-" is the year alone; a single
// blank is an empty number.
struct Zuchtbuchnummer {
    QString verband;
    QString zuechter;
    QString koenigin;
    QString jahr;
    bool mitVerband = false;  // the rest has association and breeder number
};
Zuchtbuchnummer ZuchtbuchnummerTeilen(const QString& zbNr);
// The stored ZB_NR: association and "-" (when it is not empty), breeder number and "-" (when
// not empty), queen number, "-", year; a single blank when the queen number is empty.
QString ZuchtbuchnummerZusammensetzen(const QString& verband, const QString& zuechter, const QString& koenigin,
                                     const QString& jahr);

// ---- Input helpers shared by the header and the body-characteristics panel ---------------------

// Digits 0-9 and Backspace only: any other typed character beeps and is discarded (Enter and
// Return too, after they have reached the window's preview). hoechstens > 0 limits typing (not
// the program's writes). Keys without text and Ctrl or Alt combinations pass.
void ZiffernfeldEinrichten(QLineEdit* feld, int hoechstens = 0);
// "LostFocus": a focus-out to another control of the program, not to another window, a popup
// (a combo list, a context menu) or the menu bar.
bool verlaesstFeld(const QEvent* e);
// Only the typing limit.
void TipplaengeEinrichten(QLineEdit* feld, int hoechstens);
// The mouse wheel changes the box's entry only while the box has the focus.
void RadNurMitFokus(QComboBox* box);
// Shows the open chart view again: the curves when Kurve2 is shown, then the correlation diagram
// when Diagram is shown.
void OffeneDiagrammansichtErneuern();
