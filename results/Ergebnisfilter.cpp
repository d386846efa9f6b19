/*
 * Builds the SELECT statement of the results window from the clicks on its menus. klick sends each
 * click to one handler: item 0 of the Filter menu resets everything to unfiltered, the Sort menu
 * swaps the ORDER BY clause, and the three filter submenus replace one condition each. All
 * handlers write to the Zustand passed in: the ticked indices, the three conditions, the sort
 * clause, and the statement rebuilt in datenquelle. abfrage then pairs that statement with one
 * bound value, the fourth race's name, for each "?".
 */
#include "results/Ergebnisfilter.h"

#include "results/Ergebnisdatei.h"

namespace Ergebnisfilter {
namespace {

// The name set in the options compares as the load compares race words (GleichesWort).
const QString VierteRasse = QStringLiteral("GleichesWort(RASSE, ?)");

// FELD LIKE 'wort', the case of every letter folded.
QString wortWie(const QString& feld, const QString& wort)
{
    return QStringLiteral("WortWie(") + feld + QStringLiteral(", '") + wort + QStringLiteral("')");
}

// "WortWie(FELD, 'w1') OR WortWie(FELD, 'w2') OR WortWie(FELD, 'w3')" over the three languages'
// words: FELD LIKE 'w' as the results connection compares stored words (WortWie).
QString inAllenSprachen(const QString& feld, QString GespeicherteWoerter::*wort)
{
    QString s;
    // Joins one WortWie term per stored language (0 to GespeicherteSprachen-1) with OR, so a word
    // stored in any language matches.
    for (int sprache = 0; sprache < GespeicherteSprachen; ++sprache) {
        if (sprache > 0)
            s += QStringLiteral(" OR ");
        s += wortWie(feld, WoerterDerSprache(sprache).*wort);
    }
    return s;
}

QString rasse(const QString& name)
{
    return wortWie(QStringLiteral("RASSE"), name);
}

QString alleRassen()
{
    // Has four alternatives; only the last one is the bound parameter.
    return rasse(QStringLiteral("Carnica")) + QStringLiteral(" OR  ") + rasse(QStringLiteral("Mellifera"))
           + QStringLiteral(" OR  ") + rasse(QStringLiteral("Ligustica")) + QStringLiteral(" OR  ") + VierteRasse;
}

QString gefiltert(const Zustand& z)
{
    // Each condition is wrapped in its own parentheses, so the ORs inside it cannot bind across
    // the ANDs: "(ja OR nein) AND (...)".
    return QStringLiteral("SELECT * FROM Ergebnisse WHERE (") + z.FilterRasse + QStringLiteral(") AND (")
           + z.FilterErgebnis + QStringLiteral(") AND (") + z.FilterGeschlecht + QStringLiteral(") ") + z.Sortierung;
}

QString ungefiltert(const Zustand& z)
{
    // The conditions stay in the state but are left out, so the next filter click can build on
    // them.
    return QStringLiteral("SELECT * FROM Ergebnisse ") + z.Sortierung;
}

void alleAnzeigen(Zustand& z)
{
    // Restores the conditions from the loaded state, including their leading blank.
    const Zustand g = geladen();
    z.alleZeilen = true;
    z.ergebnis = z.geschlecht = z.rasse = 0;
    z.FilterErgebnis = g.FilterErgebnis;
    z.FilterRasse = g.FilterRasse;
    z.FilterGeschlecht = g.FilterGeschlecht;
    z.datenquelle = ungefiltert(z);
}

bool filtern(Zustand& z, Menue menue, int index)
{
    // An empty condition means an item without a command, such as items 1 and 2. Returning here
    // leaves the state untouched.
    const QString b = bedingung(menue, index);
    if (b.isEmpty())
        return false;
    // bedingung gives a condition only for the three filter menus, so the Rasse fallback is
    // reached only for Rasse.
    int& haken = menue == Menue::Ergebnis ? z.ergebnis : menue == Menue::Geschlecht ? z.geschlecht : z.rasse;
    QString& glied = menue == Menue::Ergebnis ? z.FilterErgebnis
                     : menue == Menue::Geschlecht ? z.FilterGeschlecht
                                                  : z.FilterRasse;
    haken = index;
    glied = b;
    // Ticking "all" (index 0) goes back to alleZeilen only when every submenu is at 0. Example:
    // ergebnis=3 and then rasse set to 0 stays filtered.
    if (index != 0)
        z.alleZeilen = false;
    else if (z.ergebnis == 0 && z.geschlecht == 0 && z.rasse == 0)
        z.alleZeilen = true;
    // Always builds the filtered form here, even when alleZeilen was just set.
    z.datenquelle = gefiltert(z);
    return true;
}

bool sortieren(Zustand& z, int index)
{
    const QString s = sortierung(index);
    if (s.isEmpty())
        return false;
    z.Sortierung = s;
    z.sort = index;
    // Sorting keeps the current choice between the filtered and unfiltered form.
    z.datenquelle = z.alleZeilen ? ungefiltert(z) : gefiltert(z);
    return true;
}
}

Zustand geladen()
{
    Zustand z;
    z.FilterErgebnis = u' ' + bedingung(Menue::Ergebnis, 0);
    z.FilterRasse = u' ' + bedingung(Menue::Rasse, 0);
    z.FilterGeschlecht = u' ' + bedingung(Menue::Geschlecht, 0);
    z.Sortierung = sortierung(0);
    z.datenquelle = ungefiltert(z);
    return z;
}

QString bedingung(Menue menue, int index)
{
    const QString ja = inAllenSprachen(QStringLiteral("ERGEBNIS"), &GespeicherteWoerter::Ja);
    const QString nein = inAllenSprachen(QStringLiteral("ERGEBNIS"), &GespeicherteWoerter::Nein);
    const QString arbeiter = inAllenSprachen(QStringLiteral("A_D"), &GespeicherteWoerter::Arbeiter);
    const QString drohnen = inAllenSprachen(QStringLiteral("A_D"), &GespeicherteWoerter::Drohnen);
    const QString oder = QStringLiteral(" OR ");
    switch (menue) {
    case Menue::Ergebnis:
        // Item 0 matches either word, item 3 only yes, item 4 only no, and any other item gives
        // nothing.
        return index == 0 ? ja + oder + nein : index == 3 ? ja : index == 4 ? nein : QString();
    case Menue::Geschlecht:
        return index == 0 ? arbeiter + oder + drohnen : index == 3 ? arbeiter : index == 4 ? drohnen : QString();
    case Menue::Rasse:
        switch (index) {
        case 0: return alleRassen();
        case 3: return rasse(QStringLiteral("Carnica"));
        case 4: return rasse(QStringLiteral("Mellifera"));
        case 5: return rasse(QStringLiteral("Ligustica"));
        // Item 6 is the fourth race, matched through the bound "?".
        case 6: return VierteRasse;
        default: return QString();
        }
    default:
        return QString();
    }
}

QString sortierung(int index)
{
    static const char* const felder[5] = {"DATUM", "U_NR", "ZB_NR", "Z_NAME", "B_NAME"};
    if (index < 0 || index > 4)
        return QString();
    // Example: sortierung(2) gives "ORDER BY ZB_NR".
    return QStringLiteral("ORDER BY ") + QLatin1String(felder[index]);
}

bool klick(Zustand& z, Menue menue, int index)
{
    switch (menue) {
    case Menue::Filter:
        // Only item 0 of the Filter menu is a command.
        if (index != 0)
            return false;
        alleAnzeigen(z);
        return true;
    case Menue::Sort:
        return sortieren(z, index);
    default:
        return filtern(z, menue, index);
    }
}

Abfrage abfrage(const Zustand& z, const QString& vierteRasse)
{
    Abfrage a{z.datenquelle, {}};
    // Counts every "?" in the statement. The unfiltered form has none. The filtered form has one
    // when rasse is 0 or 6, and none for items 3 to 5.
    for (qsizetype i = z.datenquelle.indexOf(u'?'); i >= 0; i = z.datenquelle.indexOf(u'?', i + 1))
        a.werte << vierteRasse;
    return a;
}
}
