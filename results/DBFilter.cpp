/*
 * Wires the results window's filter, sort and judgement menus to one command path. Each click
 * handler first offers its call to Naht; if not taken over, befehl writes any open cell edit. It
 * then reads the window's filter strings, menu ticks and record source into an
 * Ergebnisfilter::Zustand and lets Ergebnisfilter::klick change it. Finally setze writes the state
 * back and Auf_Tabellenende re-runs the query. Ticks and record source are kept in step because
 * setze sets both from the same state.
 */
#include "results/DBFilter.h"

#include "platform/Naht.h"
#include "results/DB.h"
#include "results/Ergebnisfilter.h"
#include "settings/Optionen.h"

#include <QAction>
#include <QLineEdit>

using Ergebnisfilter::Menue;

namespace {

// The ticked item of a menu array; 0 when none is.
int angekreuzt(const Feld<QAction>& menue)
{
    // Null slots and items that cannot be ticked are skipped; with several ticked, the first in
    // index order wins.
    for (int i : menue.indizes())
        if (menue(i) && menue(i)->isCheckable() && menue(i)->isChecked())
            return i;
    return 0;
}

// Ticks item index and unticks the others (a checkable action has toggled itself already).
void ankreuzen(const Feld<QAction>& menue, int index)
{
    // Every checkable item is set, so an index that holds no checkable item leaves the whole menu
    // unticked.
    for (int i : menue.indizes())
        if (menue(i) && menue(i)->isCheckable())
            menue(i)->setChecked(i == index);
}

Ergebnisfilter::Zustand zustand(const DB& db)
{
    Ergebnisfilter::Zustand z;
    z.FilterErgebnis = db.FilterErgebnis;
    z.FilterRasse = db.FilterRasse;
    z.FilterGeschlecht = db.FilterGeschlecht;
    z.Sortierung = db.Sortierung;
    // Only item 0 of the filter menu gives alleZeilen; the caste, race and judgement choices come
    // from their own arrays.
    z.alleZeilen = db.men_Filter(0)->isChecked();
    z.ergebnis = angekreuzt(db.men_Ergebnis);
    z.geschlecht = angekreuzt(db.men_Geschlecht);
    z.rasse = angekreuzt(db.men_Rasse);
    z.sort = angekreuzt(db.men_Sort);
    z.datenquelle = db.RecordSource.text;
    return z;
}

void setze(DB& db, const Ergebnisfilter::Zustand& z)
{
    db.FilterErgebnis = z.FilterErgebnis;
    db.FilterRasse = z.FilterRasse;
    db.FilterGeschlecht = z.FilterGeschlecht;
    db.Sortierung = z.Sortierung;
    db.men_Filter(0)->setChecked(z.alleZeilen);
    ankreuzen(db.men_Ergebnis, z.ergebnis);
    ankreuzen(db.men_Geschlecht, z.geschlecht);
    ankreuzen(db.men_Rasse, z.rasse);
    ankreuzen(db.men_Sort, z.sort);
    // The fourth race is the name set in the options as it stands now, bound, never spliced in.
    const Ergebnisfilter::Abfrage a = Ergebnisfilter::abfrage(z, Optionen::Form().txt_Rasse->text());
    // The statement and its bound values are replaced together, so the race's "?" always has its
    // value when the query runs.
    db.RecordSource = {a.sql, a.werte};
}

// The item a click of menu and index chose.
QAction* aktion(const DB& db, Menue menue, int index)
{
    switch (menue) {
    case Menue::Filter: return db.men_Filter(index);
    case Menue::Ergebnis: return db.men_Ergebnis(index);
    case Menue::Geschlecht: return db.men_Geschlecht(index);
    case Menue::Rasse: return db.men_Rasse(index);
    case Menue::Sort: return db.men_Sort(index);
    }
    return nullptr;
}

void befehl(Menue menue, int index)
{
    DB& db = DB::Form();
    // Lives for the whole command, so a refresh that cannot read the file is reported at most
    // once, including from Auf_Tabellenende.
    const DB::Befehl laufend;
    if (!db.Grid->editorSchreiben()) {
        // The command does not run: its item gives back the tick its click toggled.
        QAction* a = aktion(db, menue, index);
        if (a && a->isCheckable())
            a->setChecked(!a->isChecked());
        return;
    }
    Ergebnisfilter::Zustand z = zustand(db);
    if (!Ergebnisfilter::klick(z, menue, index)) {
        setze(db, zustand(db));  // an item without a command keeps the ticks it had
        return;
    }
    setze(db, z);
    // Runs only after setze, so the re-run uses the record source just composed.
    db.Auf_Tabellenende();
}

void verbinde(DB& db, const Feld<QAction>& menue, void (*handler)(int))
{
    for (int i : menue.indizes())
        if (QAction* a = menue(i))
            QObject::connect(a, &QAction::triggered, &db, [handler, i] { handler(i); });
}
}

void DBFilterVerbinden(DB& db)
{
    verbinde(db, db.men_Ergebnis, &men_Ergebnis_Click);
    verbinde(db, db.men_Geschlecht, &men_Geschlecht_Click);
    verbinde(db, db.men_Rasse, &men_Rasse_Click);
    verbinde(db, db.men_Sort, &men_Sort_Click);
    // Items 4, 6 and 8 are submenus whose entries live in men_Geschlecht, men_Rasse and
    // men_Ergebnis, so only item 0 is connected here.
    if (QAction* alle = db.men_Filter(0))
        QObject::connect(alle, &QAction::triggered, &db, [] { men_Filter_Click(0); });
}

void men_Ergebnis_Click(int Index)
{
    // Returns at once when Naht::ersetzt reports the call with its index taken over; otherwise the
    // shared command path runs.
    if (Naht::ersetzt("men_Ergebnis_Click", {Index}))
        return;
    befehl(Menue::Ergebnis, Index);
}

void men_Geschlecht_Click(int Index)
{
    if (Naht::ersetzt("men_Geschlecht_Click", {Index}))
        return;
    befehl(Menue::Geschlecht, Index);
}

void men_Rasse_Click(int Index)
{
    if (Naht::ersetzt("men_Rasse_Click", {Index}))
        return;
    befehl(Menue::Rasse, Index);
}

void men_Filter_Click(int Index)
{
    if (Naht::ersetzt("men_Filter_Click", {Index}))
        return;
    befehl(Menue::Filter, Index);
}

void men_Sort_Click(int Index)
{
    if (Naht::ersetzt("men_Sort_Click", {Index}))
        return;
    befehl(Menue::Sort, Index);
}
