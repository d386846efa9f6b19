#include "tests/common/Testumgebung.h"

#include "platform/Ini.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

// The settings-file functions: Windows profile semantics on our own INI code.
class TstIni : public QObject {
    Q_OBJECT

    QString datei() const { return Testumgebung::konfig() + QStringLiteral("/Moravo/Moravo.ini"); }

    static QByteArray utf8(const char* text) { return QByteArray(text); }

private slots:
    void init() { Testumgebung::frisch(); }

    void cleanup()
    {
        // Read-only fixtures must not stop the next case from emptying the folders.
        QFile::setPermissions(QFileInfo(datei()).absolutePath(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(datei(), QFile::ReadOwner | QFile::WriteOwner);
    }

    void text_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("sektion");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("erwartet");

        const QByteArray einfach = "[Allgemeines]\nRasse=2\nPfad = /home/x/Bild.jpg  \n[Leer]\nNichts=\n";
        QTest::newRow("exakt") << einfach << "Allgemeines" << "Rasse" << "2";
        QTest::newRow("sektion gross") << einfach << "ALLGEMEINES" << "Rasse" << "2";
        QTest::newRow("schluessel klein") << einfach << "Allgemeines" << "rasse" << "2";
        QTest::newRow("blanks um wert und =") << einfach << "Allgemeines" << "Pfad" << "/home/x/Bild.jpg";
        QTest::newRow("leerer wert ist leer, nicht vorgabe") << einfach << "Leer" << "Nichts" << "";
        QTest::newRow("schluessel fehlt") << einfach << "Allgemeines" << "Fehlt" << "VORGABE";
        QTest::newRow("sektion fehlt") << einfach << "Fehlt" << "Rasse" << "VORGABE";
        QTest::newRow("schluessel anderer sektion") << einfach << "Leer" << "Rasse" << "VORGABE";
        QTest::newRow("leere datei") << QByteArray() << "Allgemeines" << "Rasse" << "VORGABE";

        QTest::newRow("umlaut sektion utf8")
            << utf8("[Protokoll]\nA=1\n[\xC3\x9C" "bersetzen]\nAn=1\n") << "\xC3\x9C" "BERSETZEN" << "an" << "1";
        QTest::newRow("umlaut schluessel utf8")
            << utf8("[Protokoll]\n\xC3\x9C" "bersetzen=1\n") << "PROTOKOLL" << "\xC3\xBC" "BERSETZEN" << "1";
        QTest::newRow("umlaut sektion 1252")
            << QByteArray("[\xDC" "bersetzen]\nAn=1\n") << "\xC3\xBC" "bersetzen" << "AN" << "1";
        QTest::newRow("grad und euro 1252")
            << QByteArray("[Einheiten]\nWinkel=10\xB0\nPreis=5 \x80\n") << "Einheiten" << "Winkel" << "10\xC2\xB0";
        QTest::newRow("euro 1252")
            << QByteArray("[Einheiten]\nWinkel=10\xB0\nPreis=5 \x80\n") << "Einheiten" << "Preis" << "5 \xE2\x82\xAC";
        QTest::newRow("utf8 mit bom")
            << QByteArray("\xEF\xBB\xBF[Start]\nNeu=False\n") << "Start" << "Neu" << "False";
        QTest::newRow("crlf ohne cr im wert")
            << QByteArray("[Start]\r\nNeu=False\r\n") << "Start" << "Neu" << "False";
        QTest::newRow("schluessel vor jeder sektion zaehlt nicht")
            << QByteArray("Rasse=1\n[Allgemeines]\n") << "Allgemeines" << "Rasse" << "VORGABE";
        QTest::newRow("kommentar ist kein schluessel")
            << QByteArray("[A]\n;x=1\n") << "A" << ";x" << "VORGABE";
        QTest::newRow("erster von zwei schluesseln")
            << QByteArray("[A]\nx=1\nX=2\n") << "A" << "x" << "1";
        QTest::newRow("erste von zwei sektionen")
            << QByteArray("[A]\nx=1\n[a]\nx=2\ny=3\n") << "A" << "x" << "1";
        QTest::newRow("zweite gleichnamige sektion wird nicht gelesen")
            << QByteArray("[A]\nx=1\n[a]\ny=3\n") << "A" << "y" << "VORGABE";
        QTest::newRow("anfuehrungszeichen fallen weg")
            << QByteArray("[A]\nx= \"  mit blanks \" \n") << "A" << "x" << "  mit blanks ";
        QTest::newRow("gleichheitszeichen im wert")
            << QByteArray("[A]\nx=a=b\n") << "A" << "x" << "a=b";
        QTest::newRow("blanks um sektionsnamen")
            << QByteArray("[ A ]\nx=1\n") << "a" << "x" << "1";
        QTest::newRow("letzte zeile ohne zeilenende")
            << QByteArray("[A]\nx=1") << "A" << "x" << "1";
    }
    void text()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, sektion);
        QFETCH(QString, schluessel);
        QFETCH(QString, erwartet);
        Testumgebung::schreibeDatei(datei(), inhalt);
        QCOMPARE(Ini::text(sektion, schluessel, QStringLiteral("VORGABE"), datei()), erwartet);
    }

    void fehlendeDateiGibtVorgaben()
    {
        QCOMPARE(Ini::text("A", "x", "v", datei()), QStringLiteral("v"));
        QCOMPARE(Ini::zahl("A", "x", 42, datei()), 42);
        QString ziel = "alt";
        QVERIFY(!Ini::lese("A", "x", ziel, datei()));
        QCOMPARE(ziel, QStringLiteral("alt"));
        QVERIFY(!QFileInfo::exists(datei()));
    }

    void lese_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("gelesen");
        QTest::addColumn<QString>("ziel");
        QTest::newRow("wert ersetzt ziel") << QByteArray("[A]\nx=neu\n") << true << "neu";
        QTest::newRow("leerer wert laesst ziel") << QByteArray("[A]\nx=\n") << false << "alt";
        QTest::newRow("nur blanks laesst ziel") << QByteArray("[A]\nx=   \n") << false << "alt";
        QTest::newRow("fehlender schluessel laesst ziel") << QByteArray("[A]\ny=1\n") << false << "alt";
        QTest::newRow("leere anfuehrungszeichen laessen ziel") << QByteArray("[A]\nx=\"\"\n") << false << "alt";
    }
    void lese()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, gelesen);
        QFETCH(QString, ziel);
        Testumgebung::schreibeDatei(datei(), inhalt);
        QString z = QStringLiteral("alt");
        QCOMPARE(Ini::lese("a", "X", z, datei()), gelesen);
        QCOMPARE(z, ziel);
    }

    void zahl_data()
    {
        QTest::addColumn<bool>("vorhanden");
        QTest::addColumn<QByteArray>("wert");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("fehlt: vorgabe") << false << QByteArray() << 77;
        QTest::newRow("False") << true << QByteArray("False") << 0;
        QTest::newRow("leer") << true << QByteArray("") << 0;
        QTest::newRow("-1") << true << QByteArray("-1") << -1;
        QTest::newRow("' 2x'") << true << QByteArray(" 2x") << 2;
        QTest::newRow("65535 16 bit") << true << QByteArray("65535") << -1;
        QTest::newRow("32767") << true << QByteArray("32767") << 32767;
        QTest::newRow("32768 16 bit") << true << QByteArray("32768") << -32768;
        QTest::newRow("65536 16 bit") << true << QByteArray("65536") << 0;
        QTest::newRow("blanks") << true << QByteArray("  12  ") << 12;
        QTest::newRow("plus") << true << QByteArray("+3") << 3;
        QTest::newRow("minus null") << true << QByteArray("-0") << 0;
        QTest::newRow("abc") << true << QByteArray("abc") << 0;
        QTest::newRow("dezimal schneidet") << true << QByteArray("2.9") << 2;
        QTest::newRow("vorzeichen allein") << true << QByteArray("-") << 0;
        QTest::newRow("in anfuehrungszeichen") << true << QByteArray("\"7\"") << 7;
    }
    void zahl()
    {
        QFETCH(bool, vorhanden);
        QFETCH(QByteArray, wert);
        QFETCH(int, erwartet);
        Testumgebung::schreibeDatei(datei(), "[Start]\n" + (vorhanden ? "Neu=" + wert + "\n" : QByteArray()));
        QCOMPARE(Ini::zahl("start", "NEU", 77, datei()), erwartet);
    }

    void schreibe_data()
    {
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QString>("sektion");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QByteArray>("nachher");

        const QByteArray drei = "; Kopf\n[A]\nx=1\nY=2\n\n[B]\nz=3\n";
        QTest::newRow("an ort und stelle, schreibweise bleibt")
            << drei << "a" << "y" << "9" << QByteArray("; Kopf\n[A]\nx=1\nY=9\n\n[B]\nz=3\n");
        QTest::newRow("neuer schluessel ans sektionsende vor leerzeilen")
            << drei << "A" << "neu" << "5" << QByteArray("; Kopf\n[A]\nx=1\nY=2\nneu=5\n\n[B]\nz=3\n");
        QTest::newRow("neuer schluessel in letzter sektion")
            << drei << "b" << "w" << "4" << QByteArray("; Kopf\n[A]\nx=1\nY=2\n\n[B]\nz=3\nw=4\n");
        QTest::newRow("neue sektion ans dateiende")
            << drei << "Neu" << "k" << "v" << QByteArray("; Kopf\n[A]\nx=1\nY=2\n\n[B]\nz=3\n[Neu]\nk=v\n");
        QTest::newRow("neuer schluessel vor kommentar der naechsten sektion")
            << QByteArray("[A]\nx=1\n; zu B\n[B]\n") << "A" << "y" << "2"
            << QByteArray("[A]\nx=1\ny=2\n; zu B\n[B]\n");
        QTest::newRow("neuer schluessel in leerer sektion")
            << QByteArray("[A]\n[B]\nz=3\n") << "A" << "k" << "v" << QByteArray("[A]\nk=v\n[B]\nz=3\n");
        QTest::newRow("blanks um = bleiben")
            << QByteArray("[A]\n  x = 1\n") << "A" << "X" << "2" << QByteArray("[A]\n  x = 2\n");
        QTest::newRow("leerer wert wird gefuellt")
            << QByteArray("[A]\nx=\ny=1\n") << "A" << "x" << "7" << QByteArray("[A]\nx=7\ny=1\n");
        QTest::newRow("wert wird geleert")
            << QByteArray("[A]\nx=7\n") << "A" << "x" << "" << QByteArray("[A]\nx=\n");
        QTest::newRow("umlaut sektion ohne ruecksicht auf gross/klein")
            << utf8("[\xC3\x9C" "bersetzen]\nAn=0\n") << "\xC3\xBC" "BERSETZEN" << "AN" << "1"
            << utf8("[\xC3\x9C" "bersetzen]\nAn=1\n");
        QTest::newRow("erster von zwei gleichen schluesseln")
            << QByteArray("[A]\nx=1\nx=2\n") << "A" << "x" << "3" << QByteArray("[A]\nx=3\nx=2\n");
        QTest::newRow("schluessel vor jeder sektion bleibt unberuehrt")
            << QByteArray("x=1\n[A]\n") << "A" << "x" << "2" << QByteArray("x=1\n[A]\nx=2\n");
        QTest::newRow("kommentare bleiben")
            << QByteArray(";eins\n[A]\n; zwei\nx=1\n;drei\n") << "A" << "x" << "2"
            << QByteArray(";eins\n[A]\n; zwei\nx=2\n;drei\n");
        QTest::newRow("letzte zeile ohne zeilenende, neuer schluessel")
            << QByteArray("[A]\nx=1") << "A" << "y" << "2" << QByteArray("[A]\nx=1\ny=2\n");
        QTest::newRow("letzte zeile ohne zeilenende, neue sektion")
            << QByteArray("[A]\nx=1") << "B" << "y" << "2" << QByteArray("[A]\nx=1\n[B]\ny=2\n");
        QTest::newRow("letzte zeile ohne zeilenende, an ort und stelle")
            << QByteArray("[A]\nx=1") << "A" << "x" << "2" << QByteArray("[A]\nx=2");
        QTest::newRow("crlf bleibt crlf")
            << QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\nz=3\r\n") << "A" << "y" << "2"
            << QByteArray("[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
        QTest::newRow("crlf neue sektion")
            << QByteArray("[A]\r\nx=1\r\n") << "B" << "y" << "2" << QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
        QTest::newRow("gemischte zeilenenden bleiben je zeile")
            << QByteArray("[A]\r\nx=1\ny=1\r\n") << "A" << "x" << "2" << QByteArray("[A]\r\nx=2\ny=1\r\n");
        QTest::newRow("cr und lf im wert werden blanks")
            << QByteArray("[A]\n") << "A" << "x" << "a\r\nb\nc\rd" << QByteArray("[A]\nx=a  b c d\n");
        const QString lang = QString(300, u'w') + QStringLiteral("/ende");
        QTest::newRow("300 zeichen werden nicht gekuerzt")
            << QByteArray("[A]\nx=1\n") << "A" << "x" << lang << QByteArray("[A]\nx=" + lang.toUtf8() + "\n");
        QTest::newRow("1252 bleibt 1252")
            << QByteArray("[\xDC" "bersetzen]\r\nGrad=10\xB0\r\n") << "\xC3\x9C" "bersetzen" << "Preis"
            << "20\xC2\xB0 5\xE2\x82\xAC" << QByteArray("[\xDC" "bersetzen]\r\nGrad=10\xB0\r\nPreis=20\xB0 5\x80\r\n");
        QTest::newRow("1252 ohne platz fuer das zeichen wird utf8")
            << QByteArray("[\xDC" "bersetzen]\nGrad=10\xB0\n") << "\xC3\x9C" "bersetzen" << "Pfeil"
            << "\xE2\x86\x92" << utf8("[\xC3\x9C" "bersetzen]\nGrad=10\xC2\xB0\nPfeil=\xE2\x86\x92\n");
        QTest::newRow("unbelegte 1252 bytes bleiben")
            << QByteArray("[A]\nx=\x81\x8D\x8F\x90\x9D\xFF\n") << "A" << "y" << "1"
            << QByteArray("[A]\nx=\x81\x8D\x8F\x90\x9D\xFF\ny=1\n");
        QTest::newRow("utf8 bleibt utf8")
            << utf8("[\xC3\x9C" "bersetzen]\nx=1\n") << "\xC3\x9C" "bersetzen" << "x" << "\xC2\xB0\xE2\x82\xAC"
            << utf8("[\xC3\x9C" "bersetzen]\nx=\xC2\xB0\xE2\x82\xAC\n");
        QTest::newRow("ascii bekommt utf8")
            << QByteArray("[A]\nx=1\n") << "A" << "x" << "\xC3\xBC" << utf8("[A]\nx=\xC3\xBC\n");
        QTest::newRow("bom bleibt")
            << QByteArray("\xEF\xBB\xBF[A]\nx=1\n") << "A" << "x" << "2" << QByteArray("\xEF\xBB\xBF[A]\nx=2\n");
        QTest::newRow("bom vor 1252 bleibt")
            << QByteArray("\xEF\xBB\xBF[A]\nx=\xE4\n") << "A" << "y" << "\xC3\xB6"
            << QByteArray("\xEF\xBB\xBF[A]\nx=\xE4\ny=\xF6\n");
        QTest::newRow("anfuehrungszeichen werden ersetzt")
            << QByteArray("[A]\nx=\"1\"\n") << "A" << "x" << "2" << QByteArray("[A]\nx=2\n");
        QTest::newRow("gleicher wert aendert nichts")
            << QByteArray("[A]\nx = 1\n") << "A" << "x" << "1" << QByteArray("[A]\nx = 1\n");
        QTest::newRow("leere datei")
            << QByteArray() << "A" << "x" << "1" << QByteArray("[A]\nx=1\n");
    }
    void schreibe()
    {
        QFETCH(QByteArray, vorher);
        QFETCH(QString, sektion);
        QFETCH(QString, schluessel);
        QFETCH(QString, wert);
        QFETCH(QByteArray, nachher);
        Testumgebung::schreibeDatei(datei(), vorher);
        // Read first, so that the write works on a cached copy as in the program.
        Ini::text(sektion, schluessel, QString(), datei());

        QVERIFY(Ini::schreibe(sektion, schluessel, wert, datei()));
        QCOMPARE(Testumgebung::leseDatei(datei()), nachher);

        QString gelesen = wert;
        gelesen.replace(u'\r', u' ').replace(u'\n', u' ');
        QCOMPARE(Ini::text(sektion, schluessel, QStringLiteral("FEHLT"), datei()), gelesen);
        Ini::vergiss();
        QCOMPARE(Ini::text(sektion, schluessel, QStringLiteral("FEHLT"), datei()), gelesen);
    }

    void neueDateiUndOrdner()
    {
        QVERIFY(!QFileInfo::exists(QFileInfo(datei()).absolutePath()));
        QVERIFY(Ini::schreibe("Start", "Neu", "False", datei()));
        QVERIFY(Ini::schreibe("Start", "Sprache", "1", datei()));
        QVERIFY(Ini::schreibe("Protokoll", "Art", "\xC3\xBC", datei()));
        QCOMPARE(Testumgebung::leseDatei(datei()), utf8("[Start]\nNeu=False\nSprache=1\n[Protokoll]\nArt=\xC3\xBC\n"));
    }

    void nurLesbareDateiBleibt()
    {
        const QByteArray inhalt = "[A]\r\nx=1\r\n";
        Testumgebung::schreibeDatei(datei(), inhalt);
        QVERIFY(QFile::setPermissions(datei(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QCOMPARE(Ini::text("A", "x", "", datei()), QStringLiteral("1"));

        QVERIFY(!Ini::schreibe("A", "x", "2", datei()));
        QVERIFY(!Ini::schreibe("A", "neu", "2", datei()));
        QCOMPARE(Testumgebung::leseDatei(datei()), inhalt);
        QCOMPARE(Ini::text("A", "x", "", datei()), QStringLiteral("1"));
        QCOMPARE(Ini::text("A", "neu", "fehlt", datei()), QStringLiteral("fehlt"));
        QCOMPARE(QFileInfo(datei()).permissions() & QFile::WriteOwner, QFileDevice::Permissions());
        QCOMPARE(QDir(QFileInfo(datei()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Moravo.ini")});
    }

    void nurLesbarerOrdnerBekommtKeineDatei()
    {
        const QString ordner = QFileInfo(datei()).absolutePath();
        QVERIFY(QDir().mkpath(ordner));
        QVERIFY(QFile::setPermissions(ordner, QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(!Ini::schreibe("A", "x", "1", datei()));
        QVERIFY(!QFileInfo::exists(datei()));
        QCOMPARE(Ini::text("A", "x", "fehlt", datei()), QStringLiteral("fehlt"));
    }

    void ordnerImWegIstKeinFehlerAbsturz()
    {
        QVERIFY(QDir().mkpath(datei()));
        QCOMPARE(Ini::text("A", "x", "v", datei()), QStringLiteral("v"));
        QVERIFY(!Ini::schreibe("A", "x", "1", datei()));
        QVERIFY(QFileInfo(datei()).isDir());
    }

    void rechteUndVerknuepfungBleiben()
    {
        const QString ziel = Testumgebung::heim() + QStringLiteral("/echt.ini");
        Testumgebung::schreibeDatei(ziel, "[A]\nx=1\n");
        const auto rechte = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(ziel, rechte));
        QVERIFY(QDir().mkpath(QFileInfo(datei()).absolutePath()));
        QVERIFY(QFile::link(ziel, datei()));
        QVERIFY(Ini::schreibe("A", "x", "2", datei()));
        QVERIFY(QFileInfo(datei()).isSymLink());
        QCOMPARE(Testumgebung::leseDatei(ziel), QByteArray("[A]\nx=2\n"));
        QCOMPARE(QFileInfo(ziel).permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                  | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                                  | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                 QFileDevice::Permissions(rechte));
    }

    void aenderungVonAussenWirdGesehen()
    {
        // Same size, same folder entry: the cached copy must not hide the change.
        Testumgebung::schreibeDatei(datei(), "[A]\nx=1\n");
        QCOMPARE(Ini::text("A", "x", "", datei()), QStringLiteral("1"));
        Testumgebung::schreibeDatei(datei(), "[A]\nx=2\n");
        QCOMPARE(Ini::text("A", "x", "", datei()), QStringLiteral("2"));
        QVERIFY(Ini::schreibe("A", "y", "3", datei()));
        QCOMPARE(Testumgebung::leseDatei(datei()), QByteArray("[A]\nx=2\ny=3\n"));
        QFile::remove(datei());
        QCOMPARE(Ini::text("A", "x", "weg", datei()), QStringLiteral("weg"));
    }

    void ungueltigeNamenSchreibenNichts()
    {
        QVERIFY(!Ini::schreibe("", "x", "1", datei()));
        QVERIFY(!Ini::schreibe("A", "  ", "1", datei()));
        QVERIFY(!QFileInfo::exists(datei()));
    }

    // The options dialog reads and writes some 200 keys when it is made: once as they come,
    // once gathered. Both give the same bytes; the gathered run writes the file once.
    static void zweihundertSchluessel(const QString& datei)
    {
        for (int runde = 0; runde < 2; ++runde) {
            for (int i = 0; i < 200; ++i) {
                const QString sektion = QStringLiteral("Sektion%1").arg(i % 10);
                const QString schluessel = QStringLiteral("Schl\u00fcssel%1").arg(i);
                const QString alt = Ini::text(sektion, schluessel, QStringLiteral("vorgabe"), datei);
                QVERIFY(Ini::schreibe(sektion, schluessel, alt + QString::number(runde), datei));
            }
        }
    }
    void zweihundertSchluessel_data()
    {
        QTest::addColumn<bool>("vorhanden");
        QTest::newRow("neue datei") << false;
        QTest::newRow("vorhandene crlf datei") << true;
    }
    void zweihundertSchluessel()
    {
        QFETCH(bool, vorhanden);
        const QString einzeln = Testumgebung::konfig() + QStringLiteral("/einzeln.ini");
        if (vorhanden) {
            Testumgebung::schreibeDatei(einzeln, "; Kopf\r\n[Sektion3]\r\nalt=1\r\n\r\n");
            Testumgebung::schreibeDatei(datei(), "; Kopf\r\n[Sektion3]\r\nalt=1\r\n\r\n");
        }
        QElapsedTimer uhr;
        uhr.start();
        zweihundertSchluessel(einzeln);
        const qint64 msEinzeln = uhr.restart();
        {
            Ini::Sammeln sammeln;
            zweihundertSchluessel(datei());
            QCOMPARE(Ini::text("Sektion3", "schl\u00dcssel13", "", datei()), QStringLiteral("vorgabe01"));
            QCOMPARE(QFileInfo::exists(datei()), vorhanden); // nothing written yet
        }
        const qint64 msGesammelt = uhr.elapsed();
        qInfo("400 reads and 400 writes: %lld ms one by one, %lld ms gathered", msEinzeln, msGesammelt);
        QCOMPARE(Testumgebung::leseDatei(datei()), Testumgebung::leseDatei(einzeln));
        Ini::vergiss();
        QCOMPARE(Ini::text("Sektion3", "schl\u00dcssel13", "", datei()), QStringLiteral("vorgabe01"));
        QVERIFY2(msGesammelt < 2000, qPrintable(QString::number(msGesammelt)));
    }

    void sammelnSchreibtErstAmEnde()
    {
        const QString zweite = Testumgebung::konfig() + QStringLiteral("/zweite.ini");
        Testumgebung::schreibeDatei(datei(), "[A]\nx=1\n");
        Testumgebung::schreibeDatei(zweite, "[A]\nx=1\n");
        QVERIFY(QFile::setPermissions(zweite, QFile::ReadOwner));
        {
            Ini::Sammeln aussen;
            {
                Ini::Sammeln innen;
                QVERIFY(Ini::schreibe("A", "x", "2", datei()));
                QVERIFY(!Ini::schreibe("A", "x", "2", zweite)); // read-only: refused at once
            }
            QCOMPARE(Testumgebung::leseDatei(datei()), QByteArray("[A]\nx=1\n")); // inner end writes nothing
            QCOMPARE(Ini::zahl("A", "x", 0, datei()), 2);
            QVERIFY(Ini::schreibe("A", "y", "3", datei()));
            QVERIFY(Ini::schreibeGesammelte());
            QCOMPARE(Testumgebung::leseDatei(datei()), QByteArray("[A]\nx=2\ny=3\n"));
            QVERIFY(Ini::schreibe("A", "z", "4", datei()));
        }
        QCOMPARE(Testumgebung::leseDatei(datei()), QByteArray("[A]\nx=2\ny=3\nz=4\n"));
        QCOMPARE(Testumgebung::leseDatei(zweite), QByteArray("[A]\nx=1\n"));
        QFile::setPermissions(zweite, QFile::ReadOwner | QFile::WriteOwner);
    }

    void gesammeltesScheitertSichtbar()
    {
        // The file turns read-only after the write was gathered: the end cannot write it, and
        // reads see the file as it is.
        Testumgebung::schreibeDatei(datei(), "[A]\nx=1\n");
        {
            Ini::Sammeln sammeln;
            QVERIFY(Ini::schreibe("A", "x", "2", datei()));
            QVERIFY(QFile::setPermissions(datei(), QFile::ReadOwner));
            QVERIFY(!Ini::schreibeGesammelte());
        }
        QCOMPARE(Testumgebung::leseDatei(datei()), QByteArray("[A]\nx=1\n"));
        QCOMPARE(Ini::zahl("A", "x", 0, datei()), 1);
    }

    void vergissSchreibtGesammeltes()
    {
        Ini::Sammeln sammeln;
        QVERIFY(Ini::schreibe("A", "x", "1", datei()));
        Ini::vergiss();
        QCOMPARE(Testumgebung::leseDatei(datei()), QByteArray("[A]\nx=1\n"));
    }

    void gleicherWertAufNurLesbarerDatei()
    {
        Testumgebung::schreibeDatei(datei(), "[A]\nx=1\n");
        QVERIFY(QFile::setPermissions(datei(), QFile::ReadOwner));
        QVERIFY(Ini::schreibe("A", "x", "1", datei())); // nothing to write
        QVERIFY(!Ini::schreibe("A", "x", "2", datei()));
    }
};

ALARIX_TEST_MAIN(TstIni)
#include "tst_ini.moc"
