// The program killed while it saves: a child process replaces rows in a loop, reporting the start
// and the end of each save, and is killed at a random moment after its first finished save; the
// file must always open as a results file, pass SQLite's integrity check and hold every
// examination whose save had finished, whole. Some of the kills must have come while a save was
// running. (bench/bench_abbruch runs the same rounds a thousand times.)
#include "../common/Abbruchlauf.h"
#include "../common/Testumgebung.h"

namespace {
constexpr int kMindestRunden = 10;
constexpr int kImSpeichernNoetig = 5;
constexpr int kHoechstRunden = 60;
}

class TestAbbruch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Testumgebung::frisch(); }

    void getoetetBeimSpeichern()
    {
        Abbruchlauf lauf;
        QVERIFY(lauf.anlegen(Testumgebung::heim() + QStringLiteral("/abbruch.wdb")));
        while (lauf.runden < kHoechstRunden && (lauf.runden < kMindestRunden || lauf.imSpeichern < kImSpeichernNoetig))
            QVERIFY2(lauf.runde(), qPrintable(lauf.fehler));
        qInfo("%d rounds, %d kills inside a save", lauf.runden, lauf.imSpeichern);
        QVERIFY2(lauf.fehler.isEmpty(), qPrintable(lauf.fehler));
        QCOMPARE(lauf.integritaetsfehler, 0);
        QCOMPARE(lauf.verloren, 0);
        QVERIFY2(lauf.imSpeichern >= kImSpeichernNoetig,
                 qPrintable(QStringLiteral("%1 of %2 kills inside a save").arg(lauf.imSpeichern).arg(lauf.runden)));
    }
};

int main(int argc, char** argv)
{
    if (Abbruchlauf::istKind(argc, argv))
        return Abbruchlauf::kind(argc, argv);
    Testumgebung::vorbereiten();
    QApplication app(argc, argv);
    TestAbbruch t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_abbruch.moc"
