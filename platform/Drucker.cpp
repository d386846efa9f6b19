/*
 * Drucker keeps the device name in a file-local string and passes DrawWidth through to the runtime
 * printer object. Standarddrucker asks Qt for the default and the available printers, unless
 * Test::setze has stored answers, which stay in use until Test::aus.
 */
#include "platform/Drucker.h"

#include "platform/Druckerziel.h"

#include <QPrinterInfo>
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
// Engaged even when set to an empty name: name() and alle() then answer from the stored values,
// not from Qt.
std::optional<QString> s_testStandard;
QStringList s_testAlle;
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

namespace Test {
void setze(const QString& standard, const QStringList& a)
{
    s_testStandard = standard;
    s_testAlle = a;
}
void aus()
{
    s_testStandard.reset();
    s_testAlle.clear();
}
}
}
