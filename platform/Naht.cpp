#include "platform/Naht.h"

#include <QHash>

namespace Naht {
namespace {
bool s_ein = false;
QStringList s_protokoll;
QHash<QString, Ersatz> s_ersatz;
}

bool ersetzt(const char* name, const QVariantList& argumente, QVariant* ergebnis)
{
    if (!s_ein && s_ersatz.isEmpty())
        return false;
    const QString n = QString::fromUtf8(name);
    if (s_ein)
        s_protokoll << n;
    auto it = s_ersatz.constFind(n);
    if (it == s_ersatz.constEnd())
        return false;
    const QVariant r = (*it)(argumente);
    if (ergebnis)
        *ergebnis = r;
    return true;
}

void aufzeichnen(bool ein) { s_ein = ein; }
bool zeichnetAuf() { return s_ein; }
QStringList protokoll() { return s_protokoll; }
void leeren() { s_protokoll.clear(); }
void ersetze(const QString& name, Ersatz f) { s_ersatz.insert(name, std::move(f)); }
void alleZuruecksetzen()
{
    s_ersatz.clear();
    s_protokoll.clear();
    s_ein = false;
}
}
