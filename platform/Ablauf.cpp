/*
 * Keeps two process-wide states: a nesting depth that DoEvents raises while it runs and ImBefehl
 * reads, and a flag that keeps the wait cursor a single override that is never stacked.
 */
#include "platform/Ablauf.h"

#include <QApplication>
#include <QCursor>

namespace Ablauf {
namespace {
bool s_sanduhr = false;
int s_tiefe = 0;
}

void DoEvents()
{
    // The guard's destructor lowers the depth again even when an event handler throws.
    struct Tiefe {
        Tiefe() { ++s_tiefe; }
        ~Tiefe() { --s_tiefe; }
    } tiefe;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool ImBefehl() { return s_tiefe > 0; }

void Sanduhr()
{
    if (s_sanduhr)
        return;
    s_sanduhr = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void Normalzeiger()
{
    if (!s_sanduhr)
        return;
    s_sanduhr = false;
    QApplication::restoreOverrideCursor();
}

bool IstSanduhr() { return s_sanduhr; }
}
