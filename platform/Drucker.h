#pragma once
#include <QString>
#include <QStringList>

// The runtime's printer object: which printer the program prints on. Its device name is taken
// once at start from the user's default printer and kept for the run.
namespace Drucker {
QString DeviceName();
void setzeDeviceName(const QString& name);
// Line width the charts set directly on the printer object (device pixels): the DrawWidth of
// the runtime printer object (Printer(), platform/Druckerziel.h).
int DrawWidth();
void setzeDrawWidth(int breite);
}

// The user's own default printer (never the server's): its name, "" without printers.
namespace Standarddrucker {
QString name();
QStringList alle();
// Tests answer with their own printers.
namespace Test {
void setze(const QString& standard, const QStringList& alle);
void aus();
}
}
