#pragma once
#include <QHash>
#include <QString>

// The program killed while it saves. A child process of the calling program replaces rows of a
// results file in a loop and reports the start and the end of each save on its output; each
// round kills it at a random moment after its first finished save and then checks the file:
// it must open as a results file, pass SQLite's integrity check and hold every examination
// whose save had finished, whole.
class Abbruchlauf {
public:
    // The child's command line: "<program> --kind <results file> <first version>". Its main()
    // hands such a command line to kind() before anything else.
    static bool istKind(int argc, char** argv);
    static int kind(int argc, char** argv);

    // Creates the results file pfad for the rounds (false: it could not be created).
    bool anlegen(const QString& pfad);
    // One round. False when the child could not be made to finish a first save (the reason in
    // fehler); the file is checked in every round that killed the child.
    bool runde();

    int runden = 0;              // rounds that killed the child
    int imSpeichern = 0;         // kills that came while a save was running
    int verloren = 0;            // examinations whose finished save the file did not hold whole
    int integritaetsfehler = 0;  // files that did not open or failed the integrity check
    QString fehler;              // what went wrong first

private:
    void meldung(const QString& text);
    void dateiPruefen();

    QString m_pfad;
    QHash<QString, int> m_gemeldet;  // number -> last version the child reported saved
    int m_naechste = 0;              // the next child's first version
};
