#pragma once
#include <QMap>
#include <QStringList>
#include <functional>

class QAbstractButton;
class QCheckBox;
class QEvent;
class QObject;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QWidget;

// Control arrays: pointers indexed as the design's indices; a gap reads as nullptr.
template <class T>
class Feld {
public:
    T* operator()(int i) const { return m_el.value(i, nullptr); }
    T*& operator[](int i) { return m_el[i]; }
    bool hat(int i) const { return m_el.value(i, nullptr) != nullptr; }
    QList<int> indizes() const { return m_el.keys(); }
    int size() const { return m_el.size(); }
    auto begin() const { return m_el.begin(); }
    auto end() const { return m_el.end(); }

private:
    QMap<int, T*> m_el;
};

// The old controls' semantics on Qt widgets. Click handlers of option buttons hang on
// toggled(true), of check boxes on toggled, of pick lists on currentIndexChanged (index >= 0)
// and of list boxes on currentRowChanged; so selecting from code runs them as a user's click
// would, when the selection changes.
namespace Steuer {

// Selects an option button; runs its click handling when it was not selected. With immer the
// handling runs also on an unchanged selection.
void waehle(QRadioButton* knopf, bool immer = false);
// Sets a check box to 1 (ticked) or 0; runs its handling when the value changes.
void setzeWert(QCheckBox* kasten, int wert);
int wert(const QCheckBox* kasten);
// Selects entry index of a combo box; an index outside the entries changes nothing and runs
// nothing. Returns whether the index is valid.
bool waehle(QComboBox* box, int index);
// Selects row index of a list box (-1: none); runs its handling when the row changes.
void waehle(QListWidget* liste, int index);
// The texts of a list box's rows, first to last.
QStringList zeilen(const QListWidget* liste);

// Refills a combo box without firing anything: it is left with no selection.
void fuelle(QComboBox* box, const QStringList& eintraege);
// Empties a combo box's list without firing anything (an editable box keeps its text).
void leere(QComboBox* box);
// A pick list: no typing, no keyboard search; arrow keys and the mouse still select.
void nurAuswahl(QComboBox* box);
// An editable combo box whose Enter never adds a list entry; its field takes a text of any
// length (ganzeLaenge).
void eingabeKombi(QComboBox* box);
// A line edit that takes a text of any length: Qt's cuts it at 32,767 characters, and a stored
// value shown cut would be saved cut although the user changed nothing of it.
void ganzeLaenge(QLineEdit* feld);

// Sets the text of a line edit, text box or editable combo so that its change handling runs.
void setzeText(QWidget* feld, const QString& text);

// "Visible" as the old runtime meant it: the control's own flag.
bool sichtbar(const QWidget* w);

// Geometry in twips (px = round(twips * dpi / 1440)); the conversions of each assignment.
void setzeLinks(QWidget* w, double twips);
void setzeOben(QWidget* w, double twips);
void setzeBreite(QWidget* w, double twips);
void setzeHoehe(QWidget* w, double twips);
void setzeGeometrie(QWidget* w, double links, double oben, double breite, double hoehe);
double links(const QWidget* w);
double oben(const QWidget* w);
double breite(const QWidget* w);
double hoehe(const QWidget* w);
// The logical dpi used for twips (96 unless the screen says otherwise).
double dpi();
// A label over a button face: a click is a left press and release on it; the face shows the
// released picture before the command runs. The second click of a double click is no click.
void knopfKlick(QLabel* knopf, std::function<void()> befehl);
// Option buttons and check boxes take a click anywhere on the control, caption and free space
// beside it included, as the old controls did (Qt's own styles take only the mark and the text).
// Installs an application style once; later calls do nothing.
void ganzeKlickflaeche();
// Puts a face's picture into the button's picture box.
void zeigeLoslassen(QLabel* flaeche, const QLabel* gesicht);
}
