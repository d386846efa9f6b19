#include "platform/Drucker.h"

#include "platform/Druckerziel.h"

#include <QPrinterInfo>
#include <cups/cups.h>
#include <optional>

namespace Drucker {
namespace {
QString s_name;
}
QString DeviceName() { return s_name; }
void setzeDeviceName(const QString& name) { s_name = name; }
int DrawWidth() { return Printer().DrawWidth; }
void setzeDrawWidth(int breite) { Printer().DrawWidth = breite; }
}

namespace Standarddrucker {
namespace {
std::optional<QString> s_testStandard;
QStringList s_testAlle;
QStringList s_testAufrufe;
bool s_testErgebnis = true;

// The user's destinations written back with the default flag on the named one only ("" none).
bool cupsStandardSchreiben(const QString& ziel)
{
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    if (n <= 0 || !dests) {
        cupsFreeDests(n, dests);
        return false;
    }
    cups_dest_t* treffer = nullptr;
    if (!ziel.isEmpty()) {
        const int strich = ziel.indexOf(QLatin1Char('/'));
        const QByteArray name = (strich < 0 ? ziel : ziel.left(strich)).toUtf8();
        const QByteArray instanz = strich < 0 ? QByteArray() : ziel.mid(strich + 1).toUtf8();
        treffer = cupsGetDest(name.constData(), instanz.isEmpty() ? nullptr : instanz.constData(), n, dests);
        if (!treffer) {
            cupsFreeDests(n, dests);
            return false;
        }
    }
    for (int i = 0; i < n; ++i)
        dests[i].is_default = 0;
    if (treffer)
        treffer->is_default = 1;
    const bool ok = cupsSetDests2(CUPS_HTTP_DEFAULT, n, dests) == 0;
    cupsFreeDests(n, dests);
    return ok;
}
}

QString name()
{
    if (s_testStandard)
        return *s_testStandard;
    return QPrinterInfo::defaultPrinterName();
}

QStringList alle()
{
    if (s_testStandard)
        return s_testAlle;
    return QPrinterInfo::availablePrinterNames();
}

bool setzeBenutzerStandard(const QString& ziel)
{
    if (s_testStandard) {
        s_testAufrufe << ziel;
        if (s_testErgebnis)
            s_testStandard = ziel;
        return s_testErgebnis;
    }
    return cupsStandardSchreiben(ziel);
}

namespace Test {
void setze(const QString& standard, const QStringList& a)
{
    s_testStandard = standard;
    s_testAlle = a;
    s_testAufrufe.clear();
    s_testErgebnis = true;
}
void setzeErgebnis(bool ergebnis) { s_testErgebnis = ergebnis; }
QStringList aufrufe() { return s_testAufrufe; }
void aus()
{
    s_testStandard.reset();
    s_testAlle.clear();
    s_testAufrufe.clear();
    s_testErgebnis = true;
}
}
}
