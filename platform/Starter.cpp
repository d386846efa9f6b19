/*
 * Opens a file through the desktop services unless test mode is on; then it only records the path
 * and returns the preset answer. The mode, the answer and the record live in one function-local
 * static.
 */
#include "platform/Starter.h"

#include <QDesktopServices>
#include <QUrl>

namespace Starter {
namespace {
struct Testzustand {
    bool aktiv = false;
    bool ergebnis = true;
    QStringList protokoll;
};

Testzustand& test()
{
    static Testzustand t;
    return t;
}
}

bool oeffneDatei(const QString& pfad)
{
    if (test().aktiv) {
        test().protokoll.append(pfad);
        return test().ergebnis;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}

namespace Test {
void ein()
{
    test().aktiv = true;
    test().ergebnis = true;
    test().protokoll.clear();
}

void setzeErgebnis(bool geoeffnet) { test().ergebnis = geoeffnet; }

void aus() { test().aktiv = false; }

bool aktiv() { return test().aktiv; }

QStringList protokoll() { return test().protokoll; }
}
}
