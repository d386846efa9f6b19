#pragma once
// Caption tables: rows of (control, property) -> the text it must carry, written as the slots and
// literals it is made of. Expected texts come from the language tables (Texte::TextIn), so no
// text is typed twice.
#include "main/texts/Texte.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace Beschriftungstabelle {

enum class Art { Text, Tipp, Titel };

struct Zeile {
    QString name;           // "bef_Toolbar(16)" for the failure message
    const QObject* objekt;  // the control (a tab bar with tab >= 0 for a tab)
    Art art;
    QStringList teile;      // slot names ("sSeite1") and literals ("...", " ")
    int tab = -1;
};

inline bool istSlot(const QString& teil)
{
    static const QSet<QString> namen = [] {
        QSet<QString> s;
        for (const Texte::Textslot& t : Texte::AlleSlots())
            s.insert(QLatin1String(t.name));
        return s;
    }();
    return namen.contains(teil);
}

// The text a row must carry in a language; with leer the slots read as empty (before any table).
inline QString erwartet(const Zeile& z, int sprache, bool leer = false)
{
    QString t;
    for (const QString& teil : z.teile)
        t += istSlot(teil) ? (leer ? QString() : Texte::TextIn(sprache, teil)) : teil;
    return t;
}

inline QString ist(const Zeile& z)
{
    const QObject* o = z.objekt;
    if (!o)
        return QStringLiteral("<missing>");
    if (z.art == Art::Tipp) {
        if (auto* w = qobject_cast<const QWidget*>(o))
            return w->toolTip();
        if (auto* a = qobject_cast<const QAction*>(o))
            return a->toolTip();
    }
    if (auto* tb = qobject_cast<const QTabBar*>(o))
        return tb->tabText(z.tab);
    if (z.art == Art::Titel) {
        if (auto* w = qobject_cast<const QWidget*>(o))
            return w->windowTitle();
    }
    if (auto* a = qobject_cast<const QAction*>(o))
        return a->text();
    if (auto* m = qobject_cast<const QMenu*>(o))
        return m->title();
    if (auto* g = qobject_cast<const QGroupBox*>(o))
        return g->title();
    if (auto* l = qobject_cast<const QLabel*>(o))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(o))
        return b->text();
    return QStringLiteral("<no text>");
}

// Every row whose control does not carry its text, as "name: actual != expected".
inline QStringList abweichungen(const QList<Zeile>& zeilen, int sprache, bool leer = false)
{
    QStringList l;
    for (const Zeile& z : zeilen) {
        const QString soll = erwartet(z, sprache, leer);
        const QString wirklich = ist(z);
        if (wirklich != soll)
            l << QStringLiteral("%1: \"%2\" != \"%3\"").arg(z.name, wirklich, soll);
    }
    return l;
}
}
