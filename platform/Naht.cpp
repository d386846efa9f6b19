/*
 * Lets tests log and replace entry points. An entry point calls ersetzt with its name; while
 * recording is on, ersetzt appends to two parallel logs and runs any function that ersetze
 * registered under that name. All state is file-level, and alleZuruecksetzen restores the empty,
 * non-recording start.
 */
#include "platform/Naht.h"

#include <QHash>

namespace Naht {
namespace {
bool s_ein = false;
QStringList s_protokoll;
QStringList s_mitArgumenten;

QString mitArgumenten(const QString& name, const QVariantList& argumente)
{
    if (argumente.isEmpty())
        return name;
    QStringList a;
    for (const QVariant& v : argumente)
        a << v.toString();
    return name + QLatin1Char('(') + a.join(QLatin1Char(',')) + QLatin1Char(')');
}
QHash<QString, Ersatz> s_ersatz;
}

bool ersetzt(const char* name, const QVariantList& argumente, QVariant* ergebnis)
{
    // With recording off and no replacements it returns before converting the name, so this case
    // costs two cheap tests.
    if (!s_ein && s_ersatz.isEmpty())
        return false;
    const QString n = QString::fromUtf8(name);
    if (s_ein) {
        s_protokoll << n;
        s_mitArgumenten << mitArgumenten(n, argumente);
    }
    auto it = s_ersatz.constFind(n);
    if (it == s_ersatz.constEnd())
        return false;
    const QVariant r = (*it)(argumente);
    // A null ergebnis drops the result, but true is still returned.
    if (ergebnis)
        *ergebnis = r;
    return true;
}

void aufzeichnen(bool ein) { s_ein = ein; }
bool zeichnetAuf() { return s_ein; }
QStringList protokoll() { return s_protokoll; }
QStringList protokollMitArgumenten() { return s_mitArgumenten; }
void leeren()
{
    s_protokoll.clear();
    s_mitArgumenten.clear();
}
void ersetze(const QString& name, Ersatz f) { s_ersatz.insert(name, std::move(f)); }
void alleZuruecksetzen()
{
    s_ersatz.clear();
    s_protokoll.clear();
    s_mitArgumenten.clear();
    s_ein = false;
}
}
