#include "platform/Ablauf.h"

#include <QApplication>
#include <QCursor>

namespace Ablauf {
namespace {
bool s_sanduhr = false;
}

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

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
