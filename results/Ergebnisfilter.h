#pragma once
#include <QString>
#include <QVariantList>

// The filters and sort orders of the results window, apart from the window: which menu items
// are ticked, the three conditions and the ORDER BY clause, and the statement they give.
//
// The conditions are built from constant words only, each "FELD LIKE 'wort'" written as the
// results connection's folding comparison "WortWie(FELD, 'wort')"; the one outside value, the
// name of the fourth race set in the options, is a bound parameter ("GleichesWort(RASSE, ?)", the
// results connection's word comparison), so that a "%", "_" or quote in it stays a plain character.
namespace Ergebnisfilter {

enum class Menue { Filter, Ergebnis, Geschlecht, Rasse, Sort };

struct Zustand {
    // The window's members.
    QString FilterErgebnis;
    QString FilterRasse;
    QString FilterGeschlecht;
    QString Sortierung;
    // The ticked items: men_Filter(0), and the item of each submenu and of the sort menu.
    bool alleZeilen = true;
    int ergebnis = 0;
    int geschlecht = 0;
    int rasse = 0;
    int sort = 0;
    // The record source.
    QString datenquelle;
};

// The state after loading the window: all rows by date, every submenu on "all".
Zustand geladen();

// The condition of item index of a filter submenu (Ergebnis, Geschlecht, Rasse); empty for an
// index without one.
QString bedingung(Menue menue, int index);
// The ORDER BY clause of a sort item 0..4; empty for another index.
QString sortierung(int index);

// Runs a click on item index of a menu on the state. False (nothing changed) for an index
// without a command: the submenu entries of men_Filter, separators, unknown indices.
bool klick(Zustand& z, Menue menue, int index);

// The statement with its bound values: one value, the fourth race's name, for each "?".
struct Abfrage {
    QString sql;
    QVariantList werte;
};
Abfrage abfrage(const Zustand& z, const QString& vierteRasse);
}
