// The program killed while it saves, many times over: the rounds of tests/results/tst_abbruch
// (a child saving rows in a loop, killed at a random moment after its first finished save, the
// file checked after each kill) run a thousand times, and the figures printed: rounds, kills
// that came while a save was running, examinations lost (must be 0) and files that failed the
// integrity check (must be 0).
//
//   bench_abbruch [rounds]
//
// Works in a temporary folder. Run by hand; not part of the tests. Exit code 1 when a row was
// lost, a file failed its check or a round could not be run.

#include "tests/common/Abbruchlauf.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (Abbruchlauf::istKind(argc, argv))
        return Abbruchlauf::kind(argc, argv);
    QCoreApplication app(argc, argv);
    const int gewuenscht = argc > 1 ? std::atoi(argv[1]) : 1000;
    QTemporaryDir ordner;
    Abbruchlauf lauf;
    if (!ordner.isValid() || !lauf.anlegen(ordner.filePath(QStringLiteral("abbruch.wdb")))) {
        std::fprintf(stderr, "no results file in a temporary folder\n");
        return 1;
    }
    QElapsedTimer uhr;
    uhr.start();
    bool gelaufen = true;
    while (gelaufen && lauf.runden < gewuenscht) {
        gelaufen = lauf.runde();
        if (lauf.runden % 100 == 0 && gelaufen)
            std::fprintf(stderr, "%d rounds\n", lauf.runden);
    }
    std::printf("rounds:                   %d\n", lauf.runden);
    std::printf("kills inside a save:      %d\n", lauf.imSpeichern);
    std::printf("rows lost:                %d\n", lauf.verloren);
    std::printf("integrity_check failures: %d\n", lauf.integritaetsfehler);
    std::printf("time:                     %.1f s\n", uhr.elapsed() / 1000.0);
    if (!lauf.fehler.isEmpty())
        std::printf("first fault:              %s\n", qPrintable(lauf.fehler));
    return gelaufen && lauf.verloren == 0 && lauf.integritaetsfehler == 0 ? 0 : 1;
}
