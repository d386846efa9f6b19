// The program killed while it saves: a child process replaces rows in a loop and is killed at
// random moments; the file must always open as a results file, pass SQLite's integrity check and
// hold every examination whose save had finished, whole.
#include "../common/Testumgebung.h"

#include "results/Ergebnisdatei.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <cstdio>

namespace {

const QString kCI = [] {
    QString t;
    for (int i = 1; i <= 200; ++i)
        t += QStringLiteral("#%1;2.45;17.0; ").arg(i, 3, 10, QLatin1Char('0'));
    return t;
}();

constexpr int kNummern = 40;

Ergebniszeile zeileNr(int version)
{
    Ergebniszeile z;
    for (const QString& spalte : ErgebnisSpalten())
        z << qMakePair(spalte, QVariant(QStringLiteral(" ")));
    z[0].second = QStringLiteral("K%1").arg(version % kNummern, 3, 10, QLatin1Char('0'));
    z[9].second = QString::number(version);                            // VOLK: the version
    z[10].second = kCI;                                                 // CI
    z[12].second = QStringLiteral("O=10%;k=20%;F=30%;%1").arg(version);  // PROZENT
    return z;
}

// The child: saves versions 0, 1, 2, ... and reports each one after its save has finished.
int kind(const QString& pfad)
{
    if (!ErgebnisdateiOeffnen(pfad))
        return 2;
    for (int v = 0;; ++v) {
        if (!ZeileErsetzen(zeileNr(v)))
            return 3;
        std::printf("%d\n", v);
        std::fflush(stdout);
    }
}

}  // namespace

class TestAbbruch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Testumgebung::frisch(); }

    void getoetetBeimSpeichern()
    {
        const QString pfad = Testumgebung::heim() + QStringLiteral("/abbruch.wdb");
        QVERIFY(TabelleAnlegen(pfad));
        QHash<QString, int> bestaetigt;  // number -> last version reported saved
        for (int runde = 0; runde < 12; ++runde) {
            QProcess p;
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--kind"), pfad});
            QVERIFY(p.waitForStarted());
            QTest::qWait(20 + QRandomGenerator::global()->bounded(150));
            p.kill();
            QVERIFY(p.waitForFinished());
            const QList<QByteArray> zeilen = p.readAllStandardOutput().split('\n');
            for (const QByteArray& z : zeilen) {
                bool ok = false;
                const int v = z.trimmed().toInt(&ok);
                if (ok)
                    bestaetigt[QStringLiteral("K%1").arg(v % kNummern, 3, 10, QLatin1Char('0'))] = v + runde * 1000000;
            }
            QVERIFY2(IstErgebnisdatei(pfad), "the file opens as a results file");
            QVERIFY(ErgebnisdateiOeffnen(pfad));
            QSqlQuery q(ErgebnisVerbindung());
            QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
            for (auto it = bestaetigt.cbegin(); it != bestaetigt.cend(); ++it) {
                QSqlQuery r(ErgebnisVerbindung());
                r.prepare(QStringLiteral("SELECT VOLK, CI, PROZENT FROM Ergebnisse WHERE U_NR = ?"));
                r.addBindValue(it.key());
                QVERIFY2(r.exec() && r.next(), qPrintable(it.key()));
                const int version = r.value(0).toInt();
                QCOMPARE(r.value(1).toString(), kCI);
                QCOMPARE(r.value(2).toString(), QStringLiteral("O=10%;k=20%;F=30%;%1").arg(version));
                if (it.value() >= runde * 1000000)  // reported in this round: that version or a later one
                    QVERIFY(version >= it.value() - runde * 1000000);
            }
            ErgebnisdateiSchliessen();
        }
        QVERIFY(!bestaetigt.isEmpty());
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--kind") == 0) {
        QCoreApplication app(argc, argv);
        return kind(QString::fromLocal8Bit(argv[2]));
    }
    Testumgebung::vorbereiten();
    QApplication app(argc, argv);
    TestAbbruch t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_abbruch.moc"
