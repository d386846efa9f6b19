// The trial drawing of letterhead files (Vektorbild::laden): what it admits and refuses, what a
// refusal costs the program itself, that each file is tried once a run, the trial's own process,
// and the conversions kept across files.
#include "tests/common/Metadateien.h"
#include "tests/common/Testumgebung.h"

#include "platform/Vektorbild.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A number of kB from /proc/self/status, in bytes.
qint64 status(const char* name)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray schluessel = QByteArray(name) + ':';
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith(schluessel))
            return zeile.mid(schluessel.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// The peak of resident memory set back to what is resident now.
void spitzeZuruecksetzen()
{
    const int fd = open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    QCOMPARE(write(fd, "5", 1), ssize_t(1));
    close(fd);
}

QString datei(const QString& name, const QByteArray& daten)
{
    const QString pfad = Testumgebung::heim() + QLatin1Char('/') + name;
    Testumgebung::schreibeDatei(pfad, daten);
    return pfad;
}

// The rows' files by name.
QByteArray fixture(const QString& name)
{
    if (name == QLatin1String("logo"))
        return Metadateien::emfLogo(300, QStringLiteral("Imkerverein"));
    if (name == QLatin1String("briefbogen"))
        return Metadateien::a4Briefbogen();
    if (name == QLatin1String("text"))
        return Metadateien::textReich(21500, 12);
    if (name == QLatin1String("gestreckt"))
        return Metadateien::gestreckteBilder(600, QSize(90, 90));
    if (name == QLatin1String("zickzack"))
        return Metadateien::zickzack(3000, false);
    if (name.startsWith(QLatin1String("schriften")))
        return Metadateien::schriftJeText(name.mid(9).toInt(), Metadateien::dreiSchriften());
    if (name == QLatin1String("rgba"))
        return Metadateien::a4Bilder({QSize(4961, 6760)}, true);
    return Metadateien::beispiel(name);
}
}  // namespace

class TestProbezeichnung : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Vektorbild::Test::setzeProbegrenzen(0, 0);
        Vektorbild::Test::urteileZurueckhalten(false);
        Vektorbild::Test::vergessen();
    }

    // Ordinary letterheads draw far within the bound: admitted, each phase measured within it,
    // converted and tried once.
    void zugelassen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("logo with text") << "logo";
        QTest::newRow("A4 letterhead") << "briefbogen";
        QTest::newRow("picture") << "emf bitmap";
        QTest::newRow("clips") << "emf zwei clips";
        QTest::newRow("wmf") << "wmf voll";
    }

    void zugelassen()
    {
        QFETCH(QString, name);
        const QString pfad = datei(QStringLiteral("kopf.emf"), fixture(name));
        const int umwandlungen = Vektorbild::Test::helferLaeufe(), proben = Vektorbild::Test::probeLaeufe();
        const Vektorbild v = Vektorbild::laden(pfad);
        QVERIFY(!v.isNull());
        QCOMPARE(Vektorbild::urteil(pfad), Vektorbild::Urteil::Zugelassen);
        const QList<Vektorbild::Test::Phase> phasen = Vektorbild::Test::letzteProbe();
        QCOMPARE(phasen.size(), 2);
        for (const Vektorbild::Test::Phase& p : phasen) {
            QVERIFY(p.innerhalb);
            QVERIFY2(p.sekunden < Vektorbild::ProbeMillisekunden / 1000.0 && p.bytes < Vektorbild::ProbeBytes,
                     qPrintable(QStringLiteral("%1 s, %2 bytes").arg(p.sekunden).arg(p.bytes)));
        }
        QVERIFY(!Vektorbild::laden(pfad).isNull());
        QCOMPARE(Vektorbild::Test::helferLaeufe() - umwandlungen, 1);
        QCOMPARE(Vektorbild::Test::probeLaeufe() - proben, 1);
    }

    // Files that cost far more to draw than they count are refused by the trial, at the first
    // phase over its limit (set through the seam so that each file is many times over it), and
    // cost the program itself no more than the conversion and the checking pass: it renders and
    // decodes nothing of them and keeps nothing. A second load neither converts nor tries again.
    void abgelehnt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("millisekunden");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("speicher");   // refused by its memory
        // 3.6 s and more for the raster at start-up, 45 s for the print.
        QTest::newRow("21,500 texts") << "text" << 300 << qint64(0) << false;
        // 6.7 s for a preview's raster.
        QTest::newRow("600 stretched tiny pictures") << "gestreckt" << 300 << qint64(0) << false;
        // Drawings the early count no longer refuses, measured by the trial alone: a zigzag of
        // 3,000 points across the picture (1.3 s for the raster), and texts each in a face of
        // its own in three scripts no installed font has (200 of them: 600 font look-ups, 9 s; 20
        // of them: about 1 s).
        QTest::newRow("zigzag of 3,000 points inside") << "zickzack" << 30 << qint64(0) << false;
        QTest::newRow("200 texts in own fonts, three scripts") << "schriften200" << 300 << qint64(0) << false;
        QTest::newRow("20 texts in own fonts, three scripts") << "schriften20" << 30 << qint64(0) << false;
        // +257 MB at start-up: 134 MB decoded, a raster beside it.
        QTest::newRow("RGBA picture at the allowance") << "rgba" << 600000 << qint64(48) * 1024 * 1024 << true;
    }

    void abgelehnt()
    {
        QFETCH(QString, name);
        QFETCH(int, millisekunden);
        QFETCH(qint64, bytes);
        QFETCH(bool, speicher);
        const QString pfad = datei(QStringLiteral("teuer.emf"), fixture(name));
        Vektorbild::Test::setzeProbegrenzen(millisekunden, bytes);
        const int umwandlungen = Vektorbild::Test::helferLaeufe(), proben = Vektorbild::Test::probeLaeufe();
        const int gerendert = Vektorbild::Test::rasterLaeufe();
        spitzeZuruecksetzen();
        const qint64 vorher = status("VmRSS");
        QVERIFY(Vektorbild::laden(pfad).isNull());
        const qint64 programm = status("VmHWM") - vorher;
        QCOMPARE(Vektorbild::urteil(pfad), Vektorbild::Urteil::Abgelehnt);
        const QList<Vektorbild::Test::Phase> phasen = Vektorbild::Test::letzteProbe();
        QVERIFY(!phasen.isEmpty());
        QVERIFY(!phasen.last().innerhalb);
        if (speicher)
            QVERIFY2(phasen.last().bytes > bytes, qPrintable(QString::number(phasen.last().bytes)));
        QCOMPARE(Vektorbild::Test::rasterLaeufe(), gerendert);
        QCOMPARE(Vektorbild::Test::bekannteBytes(), qint64(0));
        // The picture would decode to 134 MB here: the program's peak stays far below that.
        QVERIFY2(programm < 40 * 1024 * 1024, qPrintable(QString::number(programm)));
        QVERIFY(Vektorbild::laden(pfad).isNull());
        QCOMPARE(Vektorbild::Test::helferLaeufe() - umwandlungen, 1);
        QCOMPARE(Vektorbild::Test::probeLaeufe() - proben, 1);
    }

    // Until its verdict a file is pending and the program has parsed nothing of it; laden waits
    // for a verdict held back.
    void offenBisZumUrteil()
    {
        const QString pfad = datei(QStringLiteral("logo.emf"), fixture(QStringLiteral("logo")));
        Vektorbild::Test::urteileZurueckhalten(true);
        QCOMPARE(Vektorbild::urteil(pfad), Vektorbild::Urteil::Offen);
        const int gerendert = Vektorbild::Test::rasterLaeufe();
        QCOMPARE(Vektorbild::urteil(pfad), Vektorbild::Urteil::Offen);
        QVERIFY(!Vektorbild::laden(pfad).isNull());
        QCOMPARE(Vektorbild::urteil(pfad), Vektorbild::Urteil::Zugelassen);
        QCOMPARE(Vektorbild::Test::rasterLaeufe(), gerendert);
        // Another file held back stays pending until released.
        const QString zweite = datei(QStringLiteral("zweite.emf"), fixture(QStringLiteral("briefbogen")));
        QCOMPARE(Vektorbild::urteil(zweite), Vektorbild::Urteil::Offen);
        Vektorbild::Test::urteileAbwarten();
        QCOMPARE(Vektorbild::urteil(zweite), Vektorbild::Urteil::Zugelassen);
    }

    // A font put into the user's font folder leaves fontconfig's cache stale: the trial's process
    // rescans, may not write the cache, and still draws the text.
    void veralteterSchriftenspeicher()
    {
        const QString schrift = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        QVERIFY(QFile::exists(schrift));
        for (const QString& ordner : {QStringLiteral("/.fonts"), QStringLiteral("/.local/share/fonts")}) {
            QVERIFY(QDir().mkpath(Testumgebung::heim() + ordner));
            QFile::remove(Testumgebung::heim() + ordner + QStringLiteral("/Neu.ttf"));
            QVERIFY(QFile::copy(schrift, Testumgebung::heim() + ordner + QStringLiteral("/Neu.ttf")));
        }
        const QString pfad = datei(QStringLiteral("text.emf"), fixture(QStringLiteral("logo")));
        QVERIFY(!Vektorbild::laden(pfad).isNull());
    }

    // Six files of two large pictures (a quarter of the pixel allowance, 17 MB decoded), admitted (the
    // trial's limits set above them) and loaded in turn: the conversions kept hold the last one's
    // and at most HoechstensBekannt bytes of the others.
    void speicherUeberDateien()
    {
        Vektorbild::Test::setzeProbegrenzen(600000, qint64(4) * 1024 * 1024 * 1024);
        const QByteArray daten = Metadateien::a4Bilder({QSize(1754, 1240), QSize(1754, 1240)}, false);
        qint64 groesste = 0;
        for (int i = 0; i < 6; ++i) {
            const QString pfad = datei(QStringLiteral("bilder%1.emf").arg(i), daten);
            const bool geladen = !Vektorbild::laden(pfad).isNull();
            QVERIFY(geladen);
            const qint64 gehalten = Vektorbild::Test::bekannteBytes();
            groesste = qMax(groesste, gehalten);
            QVERIFY2(gehalten <= Vektorbild::HoechstensBekannt + 4 * 2 * qint64(1754) * 1240 + 4 * daten.size(),
                     qPrintable(QString::number(gehalten)));
        }
        // Other files are kept within the cap, not dropped all at once.
        QVERIFY(groesste > 4 * 2 * qint64(1754) * 1240);
    }
};

ALARIX_TEST_MAIN(TestProbezeichnung)
#include "tst_probezeichnung.moc"
