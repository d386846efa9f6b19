// Printing against the private CUPS scheduler that scripts/test starts (file queues RecA and
// RecB): the chosen printer becomes the user's own default, the print reaches its queue, the
// user's options of the other printer survive, and shut-down puts the old default back.
#include "../common/Pdf.h"
#include "../common/Testumgebung.h"

#include "main/HG.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Drucker.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Steuer.h"
#include "record/Drucken_.h"
#include "record/Protokoll.h"
#include "settings/Optionen.h"

#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>

namespace {
// Runs a program (no shell) with the test's environment; its standard output, "" on failure.
QString lauf(const QString& programm, const QStringList& argumente, bool* ok = nullptr)
{
    QProcess p;
    p.start(programm, argumente);
    // ok becomes true only when the program finishes within 30 seconds, exits normally and returns
    // 0. The standard output read so far is returned either way, so callers that need success must
    // pass ok.
    const bool fertig = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = fertig;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The file the named queue writes into, inside the directory ALARIX_CUPS_OUT names. For example,
// RecB gives $ALARIX_CUPS_OUT/RecB.pdf.
QString ausgabe(const QString& queue) { return qEnvironmentVariable("ALARIX_CUPS_OUT") + QLatin1Char('/') + queue + QStringLiteral(".pdf"); }
}

using namespace Haupt;

class TestCups : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Testumgebung::ohneRaiseWarnungen();
        const QStringList alle = Standarddrucker::alle();
        // Both queues must be listed. Without them the whole case is skipped, unless REQUIRE_CUPS
        // is 1, which turns the skip into a failure.
        if (!alle.contains(QStringLiteral("RecA")) || !alle.contains(QStringLiteral("RecB"))) {
            if (qEnvironmentVariable("REQUIRE_CUPS") == QLatin1String("1"))
                QFAIL("The private CUPS scheduler with the queues RecA and RecB is not reachable.");
            QSKIP("No private CUPS scheduler (scripts/test starts one).");
        }
    }

    void druckUndRueckstellung()
    {
        Testumgebung::programmVorbereiten();
        bool ok = false;
        // RecA becomes the user's default before the program starts, so Main records a known old
        // default that shut-down has to put back.
        lauf(QStringLiteral("lpoptions"), {QStringLiteral("-d"), QStringLiteral("RecA")}, &ok);
        QVERIFY(ok);
        // A per-printer option on RecA. It is checked again after the print and after shut-down,
        // to show that moving the default keeps RecA's options.
        lauf(QStringLiteral("lpoptions"), {QStringLiteral("-p"), QStringLiteral("RecA"), QStringLiteral("-o"),
                                           QStringLiteral("sides=two-sided-long-edge")}, &ok);
        QVERIFY(ok);
        QCOMPARE(Standarddrucker::name(), QStringLiteral("RecA"));

        // The settings file is written before Main reads it.
        Testumgebung::schreibeDatei(Pfade::einstellungsDatei(), "[Start]\nNeu=False\n[Protokoll]\nProtokoll=1\n");
        QVERIFY(Main());
        // The default found at start-up is kept in StandardDruckerAlt, and the program's own
        // printer starts on it.
        QCOMPARE(StandardDruckerAlt, QStringLiteral("RecA"));
        QCOMPARE(Drucker::DeviceName(), QStringLiteral("RecA"));
        Steuer::waehle(Optionen::Form().opt_Protokoll(1));

        DruckenZeigen();
        Drucken_& d = Drucken_::Form();
        // The activation is sent synchronously, so the printer list is filled before the test
        // reads it.
        QEvent aktiv(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&d, &aktiv);
        QVERIFY(d.cbo_Drucker->findText(QStringLiteral("RecB"), Qt::MatchExactly) >= 0);
        QCOMPARE(d.cbo_Drucker->currentText(), QStringLiteral("RecA"));
        Steuer::waehle(d.cbo_Drucker, d.cbo_Drucker->findText(QStringLiteral("RecB"), Qt::MatchExactly));
        // Option 2 prints pages 1 and 2, which the "Pages: 2" check below relies on. Choosing
        // opt_Protokoll(1) above is what enables that option.
        Steuer::waehle(d.opt_Druck(2));
        // RecB's output file is emptied first, so the wait below cannot take a file left over from
        // an earlier run for this job.
        QFile::resize(ausgabe(QStringLiteral("RecB")), 0);
        d.Druckstart();

        QCOMPARE(Standarddrucker::name(), QStringLiteral("RecB"));
        QCOMPARE(Drucker::DeviceName(), QStringLiteral("RecB"));
        QVERIFY(lauf(QStringLiteral("lpoptions"), {QStringLiteral("-p"), QStringLiteral("RecA")})
                    .contains(QStringLiteral("sides=two-sided-long-edge")));
        // The job reaches RecB's queue: a whole PDF of two pages with page 2's header.
        QByteArray pdf;
        // The scheduler writes the file on its own time: poll up to 200 times 100 ms (20 s). The
        // file counts as whole once it starts with %PDF- and ends with %%EOF.
        for (int i = 0; i < 200; ++i) {
            pdf = Testumgebung::leseDatei(ausgabe(QStringLiteral("RecB")));
            if (pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF"))
                break;
            QTest::qWait(100);
        }
        QVERIFY2(pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF"), pdf.left(40).constData());
        QVERIFY(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")).match(Pdf::info(ausgabe(QStringLiteral("RecB")))).hasMatch());
        QVERIFY(Pdf::zusammengezogen(Pdf::text(ausgabe(QStringLiteral("RecB")), {QStringLiteral("-f"), QStringLiteral("2")}))
                    .contains(QStringLiteral("- Seite 2 Merkmalsuntersuchung Nr.")));
        // Nothing reached RecA's queue; the job went only to the chosen printer.
        QCOMPARE(Testumgebung::leseDatei(ausgabe(QStringLiteral("RecA"))).size(), 0);

        // Shut-down's printer step.
        Naht::ersetze(QStringLiteral("UntersuchungSpeichern"), [](const QVariantList&) { return QVariant(true); });
        // With the save step replaced to answer true, closing the main window runs through
        // shut-down, whose printer step must bring back RecA and leave its option in place.
        HG::Form().close();
        QCOMPARE(Standarddrucker::name(), QStringLiteral("RecA"));
        QCOMPARE(Drucker::DeviceName(), QStringLiteral("RecA"));
        QVERIFY(lauf(QStringLiteral("lpoptions"), {QStringLiteral("-p"), QStringLiteral("RecA")})
                    .contains(QStringLiteral("sides=two-sided-long-edge")));
        // The program state and every Naht replacement are reset, so nothing from this run reaches
        // later tests.
        ProgrammZuruecksetzen();
        Naht::alleZuruecksetzen();
    }
};

int main(int argc, char** argv)
{
    Testumgebung::vorbereiten();
    // This program alone reaches the private scheduler.
    if (qEnvironmentVariableIsSet("ALARIX_CUPS_SERVER"))
        qputenv("CUPS_SERVER", qgetenv("ALARIX_CUPS_SERVER"));
    QApplication app(argc, argv);
    // The screen is taken as 96 dpi, so sizes computed from the logical resolution do not depend
    // on the display the test runs on.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestCups t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}
#include "tst_cups.moc"
