/*
 * Sets up the runtime, runs start-up, then enters Qt's event loop.
 */
#include "main/Programm.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Alarix"));
    LaufzeitEinrichten();
    if (!Main())
        return 0;
    return app.exec();
}
