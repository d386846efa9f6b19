/*
 * Runs the kill-while-saving test. The same program is started again as a child. The child opens a
 * results file and replaces rows without end, printing "S v" before each save and "E v" after it.
 * runde starts such a child and reads its reports through Bericht until a save finishes. It then
 * waits a random few milliseconds, kills the child and lets dateiPruefen reopen the file.
 * m_naechste and m_gemeldet carry over from round to round, so each child continues above the
 * versions already begun, and every number ever reported saved is checked again in each later
 * round.
 */
#include "Abbruchlauf.h"

#include "results/Ergebnisdatei.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QScopeGuard>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Versions are folded onto 40 numbers, so version 41 writes K001 again and every save after the
// first 40 replaces an existing row.
constexpr int kNummern = 40;
// The kill comes this many milliseconds at most after the first finished save: many saves long.
constexpr int kMaxVerzug = 25;
constexpr int kWarten = 120000;  // for the child to start and finish a save, on a loaded machine

// A fixed CI text of 200 entries of the form "#001;2.45;17.0; "; dateiPruefen compares it whole,
// so a half-written row shows.
const QString kCI = [] {
    QString t;
    for (int i = 1; i <= 200; ++i)
        t += QStringLiteral("#%1;2.45;17.0; ").arg(i, 3, 10, QLatin1Char('0'));
    return t;
}();

QString nummer(int version) { return QStringLiteral("K%1").arg(version % kNummern, 3, 10, QLatin1Char('0')); }
// The version closes the text, tying PROZENT to the VOLK column of the same row.
QString prozent(int version) { return QStringLiteral("O=10%;k=20%;F=30%;%1").arg(version); }

Ergebniszeile zeileNr(int version)
{
    Ergebniszeile z;
    // Every column starts as a single blank before the number and the checked columns are set.
    for (const QString& spalte : ErgebnisSpalten())
        z << qMakePair(spalte, QVariant(QStringLiteral(" ")));
    z[0].second = nummer(version);
    z[9].second = QString::number(version);  // VOLK: the version
    z[10].second = kCI;                      // CI
    z[12].second = prozent(version);         // PROZENT
    return z;
}

void melden(char art, int version)
{
    // Flushed at once, so the line is in the pipe before the parent can kill the child.
    std::printf("%c %d\n", art, version);
    std::fflush(stdout);
}

// The child's report lines: "S <version>" before a save, "E <version>" after it.
struct Bericht {
    bool endeGesehen = false;  // a save has finished
    char zuletzt = 0;          // 'S' or 'E' of the last line
    int hoechste = -1;         // highest version begun
    QHash<QString, int> fertig;
    QByteArray rest;           // an unfinished line

    void lies(const QByteArray& daten)
    {
        // Data may end mid-line; the tail waits in rest for the next read.
        rest += daten;
        int ende;
        while ((ende = rest.indexOf('\n')) >= 0) {
            const QByteArray zeile = rest.left(ende);
            rest.remove(0, ende + 1);
            bool ok = false;
            const int v = zeile.mid(2).toInt(&ok);
            // Lines other than S or E followed by a number are skipped; "E 7" marks a finished
            // save and records K007 with version 7.
            if (!ok || zeile.size() < 3 || (zeile[0] != 'S' && zeile[0] != 'E'))
                continue;
            zuletzt = zeile[0];
            hoechste = std::max(hoechste, v);
            if (zuletzt == 'E') {
                endeGesehen = true;
                fertig[nummer(v)] = v;
            }
        }
    }
};

}  // namespace

// Only a four-argument command line whose first argument is --kind is treated as a child.
bool Abbruchlauf::istKind(int argc, char** argv) { return argc == 4 && std::strcmp(argv[1], "--kind") == 0; }

int Abbruchlauf::kind(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!ErgebnisdateiOeffnen(QString::fromLocal8Bit(argv[2])))
        return 2;
    // The loop ends only through a failed open, find or save, or through the kill.
    for (int v = std::atoi(argv[3]);; ++v) {
        melden('S', v);
        const Ergebniszeile zeile = zeileNr(v);
        Nummernfund fund;
        if (!NummerFinden(zeile.first().second.toString(), fund))
            return 3;
        // An existing row for the number is replaced through its id; otherwise no id is passed.
        const std::optional<Zeilenkennung> ersetzt =
            fund.art == Nummernfund::Art::Zeile ? std::optional<Zeilenkennung>(fund.kennung) : std::nullopt;
        if (ZeileErsetzen(zeile, ersetzt) != Schreibausgang::Geschrieben)
            return 3;
        melden('E', v);
    }
}

bool Abbruchlauf::anlegen(const QString& pfad)
{
    m_pfad = pfad;
    return TabelleAnlegen(pfad);
}

void Abbruchlauf::meldung(const QString& text)
{
    if (fehler.isEmpty())
        fehler = text;
}

bool Abbruchlauf::runde()
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--kind"), m_pfad, QString::number(m_naechste)});
    if (!p.waitForStarted(kWarten)) {
        meldung(QStringLiteral("the child does not start: ") + p.errorString());
        return false;
    }
    Bericht bericht;
    // Reads reports until the first E line, the end of the child, or kWarten without output.
    while (!bericht.endeGesehen && p.state() == QProcess::Running && p.waitForReadyRead(kWarten))
        bericht.lies(p.readAllStandardOutput());
    // Waits 0 to kMaxVerzug milliseconds; bounded excludes its upper value, hence the + 1.
    if (bericht.endeGesehen)
        QThread::msleep(QRandomGenerator::global()->bounded(kMaxVerzug + 1));
    p.kill();
    p.waitForFinished(kWarten);
    // Output read after the kill can still raise hoechste.
    bericht.lies(p.readAllStandardOutput());
    // The next child begins above every version begun, so the versions of each number only grow.
    m_naechste = std::max(m_naechste, bericht.hoechste + 1);
    // A kill shows as CrashExit; any other exit means the child stopped on its own.
    if (!bericht.endeGesehen || p.exitStatus() != QProcess::CrashExit) {
        meldung(QStringLiteral("the child finished no save, or ended by itself (code %1): %2")
                    .arg(p.exitCode())
                    .arg(QString::fromLocal8Bit(p.readAllStandardError())));
        return false;
    }
    for (auto it = bericht.fertig.cbegin(); it != bericht.fertig.cend(); ++it)
        m_gemeldet[it.key()] = it.value();
    ++runden;
    // A last line S means the kill fell inside a save.
    if (bericht.zuletzt == 'S')
        ++imSpeichern;
    dateiPruefen();
    return true;
}

void Abbruchlauf::dateiPruefen()
{
    // Closes the file on every return path.
    const auto schliessen = qScopeGuard([] { ErgebnisdateiSchliessen(); });
    if (!IstErgebnisdatei(m_pfad) || !ErgebnisdateiOeffnen(m_pfad)) {
        ++integritaetsfehler;
        meldung(QStringLiteral("round %1: the file does not open as a results file").arg(runden));
        return;
    }
    QSqlQuery q(ErgebnisVerbindung());
    if (!q.exec(QStringLiteral("PRAGMA integrity_check")) || !q.next() || q.value(0).toString() != QStringLiteral("ok")) {
        ++integritaetsfehler;
        meldung(QStringLiteral("round %1: integrity check: %2").arg(runden).arg(q.value(0).toString()));
    }
    for (auto it = m_gemeldet.cbegin(); it != m_gemeldet.cend(); ++it) {
        QSqlQuery r(ErgebnisVerbindung());
        r.prepare(QStringLiteral("SELECT VOLK, CI, PROZENT FROM Ergebnisse WHERE U_NR = ?"));
        r.addBindValue(it.key());
        bool ok = false;
        // -1 with ok false when the query fails or the number has no row.
        const int version = r.exec() && r.next() ? r.value(0).toInt(&ok) : -1;
        // That version or a later one of the same number, whole.
        if (!ok || version < it.value() || nummer(version) != it.key() || r.value(1).toString() != kCI
            || r.value(2).toString() != prozent(version)) {
            ++verloren;
            meldung(QStringLiteral("round %1: %2 saved as version %3, the file holds version %4")
                        .arg(runden)
                        .arg(it.key())
                        .arg(it.value())
                        .arg(version));
        }
    }
}
