#pragma once
#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

// Every test program runs in a user of its own: a temporary HOME, XDG_CONFIG_HOME and
// XDG_RUNTIME_DIR, offscreen, with message boxes and file dialogs in test mode.
class HG;

namespace Testumgebung {

// Sets up the temporary user before the application object exists. Called by ALARIX_TEST_MAIN.
void vorbereiten();
// The temporary user's folders.
QString heim();
QString konfig();
QString laufzeit();
// Empties the temporary user's folders (settings, registry store, results) between cases,
// forgets cached settings files, empties the message and dialog records.
void frisch();
// Writes a file (creating its folder) with the given bytes.
void schreibeDatei(const QString& pfad, const QByteArray& inhalt);
QByteArray leseDatei(const QString& pfad);
// A results file at pfad with one row per (examination number, DATUM text); an empty DATUM
// text stores NULL. Creates the folder.
bool ergebnisdatei(const QString& pfad, const QList<QPair<QString, QString>>& zeilen);
// Before and after a case that drives the program: a fresh temporary user and no test seams
// left; afterwards every window unloaded and start-up's state reset.
void programmVorbereiten();
void programmAufraeumen();
// A settings file with the given bytes in the temporary user and the main window loaded from it
// (which loads the options dialog too).
::HG& hauptfenster(const QByteArray& einstellungen = "[Start]\nNeu=False\n");
// SHA-1 of a file's bytes (never-overwrite checks).
QByteArray pruefsumme(const QString& pfad);
}

#define ALARIX_TEST_MAIN(Klasse)                                   \
    int main(int argc, char** argv)                                 \
    {                                                               \
        Testumgebung::vorbereiten();                                \
        QApplication app(argc, argv);                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                    \
        Klasse t;                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                  \
        return QTest::qExec(&t, argc, argv);                        \
    }
