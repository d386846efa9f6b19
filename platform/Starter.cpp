#include "platform/Starter.h"

#include <QDesktopServices>
#include <QUrl>

namespace Starter {
namespace {
struct Testzustand {
    bool aktiv = false;
    QStringList protokoll;
};

Testzustand& test()
{
    static Testzustand t;
    return t;
}
}

void oeffneDatei(const QString& pfad)
{
    if (test().aktiv) {
        test().protokoll.append(pfad);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}

namespace Test {
void ein()
{
    test().aktiv = true;
    test().protokoll.clear();
}

void aus() { test().aktiv = false; }

bool aktiv() { return test().aktiv; }

QStringList protokoll() { return test().protokoll; }
}
}
