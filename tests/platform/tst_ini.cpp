/*
 * Checks Ini, which reads and writes sections and keys of INI files by Windows profile rules:
 * names match regardless of case, the first match wins, quotes are stripped and numbers wrap to 16
 * bits. Cases write fixture bytes, call Ini and compare the file's bytes exactly, so line endings,
 * each line's encoding and untouched lines are all checked. Ini caches each file, so many cases
 * call Ini::vergiss and read again to check the disk itself. Ini::Sammeln scopes gather writes
 * until the outermost scope ends or they are flushed on request.
 */
#include "tests/common/Testumgebung.h"

#include "platform/Ini.h"
#include "platform/Textkodierung.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <optional>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// A read made after a write, and what it must give.
struct Lesung {
    // Section and key are passed to Ini::text with the default "VORGABE", so an expected "VORGABE"
    // means the key must read as absent.
    QString sektion;
    QString schluessel;
    QString erwartet;
};
Q_DECLARE_METATYPE(Lesung)
Q_DECLARE_METATYPE(QList<Lesung>)

// The settings-file functions: Windows profile semantics on our own INI code.
class TstIni : public QObject {
    Q_OBJECT

    QString datei() const { return Testumgebung::konfig() + QStringLiteral("/Moravo/Moravo.ini"); }
    // Cases that need the folder but not the file create this one with mkpath.
    QString ordner() const { return QFileInfo(datei()).absolutePath(); }
    // A settings file whose folder does not exist.
    QString ohneOrdner() const { return Testumgebung::konfig() + QStringLiteral("/fehlt/Moravo.ini"); }

    // Only wraps the bytes: it marks literals whose non-ASCII bytes are meant as UTF-8, without
    // converting anything.
    static QByteArray utf8(const char* text) { return QByteArray(text); }

    // Where the file of a table row lies.
    enum Ort { MitDatei, OhneDatei, OhneOrdner };

    // The target of a caller that keeps its field when the number does not fit 16 bits.
    static QString feldNachZahl16(const QString& s, const QString& k, int vorgabe, const QString& d)
    {
        // The caller's field starts at "60" and takes the number only when zahl16 returns one. The
        // row holding 70000 does not fit 16 bits, so "60" stays.
        QString feld = QStringLiteral("60");
        if (const std::optional<int> w = Ini::zahl16(s, k, vorgabe, d))
            feld = QString::number(*w);
        return feld;
    }

    // Every read uses the default "VORGABE", so a Lesung expecting that value checks that its key
    // is absent.
    void pruefeLesungen(const QList<Lesung>& lesungen, const QString& pfad)
    {
        for (const Lesung& l : lesungen)
            QCOMPARE(Ini::text(l.sektion, l.schluessel, QStringLiteral("VORGABE"), pfad), l.erwartet);
    }

private slots:
    void init() { Testumgebung::frisch(); }

    void cleanup()
    {
        // Read-only fixtures must not stop the next case from emptying the folders.
        QFile::setPermissions(QFileInfo(datei()).absolutePath(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(datei(), QFile::ReadOwner | QFile::WriteOwner);
    }

    // The table of cases the settings file has to meet, with the file's bytes as written here.
    void tabelle_data()
    {
        // Each row gives where the file lies, its starting bytes, the call, section, key and
        // argument, the expected result, the bytes afterwards, and reads to check after the call.
        QTest::addColumn<int>("ort");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("aufruf"); // "zahl", "feld16" (zahl16 into a field holding "60"), "text", "schreibe"
        QTest::addColumn<QString>("sektion");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("argument"); // the default, or the value written
        QTest::addColumn<QString>("erwartet"); // the result; for "schreibe" "true"/"false"
        QTest::addColumn<QByteArray>("nachher"); // the file's bytes afterwards; null: no file
        QTest::addColumn<QList<Lesung>>("lesungen");

        // Read rows always have the file and expect its bytes unchanged, so no read may rewrite
        // the file.
        const auto lies = [](const char* name, const QByteArray& inhalt, const char* aufruf, const QString& s,
                             const QString& k, const QString& arg, const QString& erwartet) {
            QTest::newRow(name) << int(MitDatei) << inhalt << aufruf << s << k << arg << erwartet << inhalt
                                << QList<Lesung>{};
        };
        // Write rows give the expected return of schreibe as "true" or "false", and the exact
        // bytes the file must hold afterwards.
        const auto schreib = [](const char* name, int ort, const QByteArray& inhalt, const QString& s,
                                const QString& k, const QString& w, bool ok, const QByteArray& nachher,
                                const QList<Lesung>& lesungen = {}) {
            QTest::newRow(name) << ort << inhalt << "schreibe" << s << k << w << (ok ? "true" : "false") << nachher
                                << lesungen;
        };

        // Section and key match regardless of case, and the CRLF endings do not reach the value.
        lies("1 crlf, gross/klein", "[Allgemeines]\r\nScann=2\r\n", "zahl", "ALLGEMEINES", "scann", "1", "2");
        lies("2 blanks um sektion, schluessel und wert", "  [Allgemeines]  \n  Default Zoom  =  3  \n", "text",
             "Allgemeines", "Default Zoom", "", "3");
        // zahl reads "False" as 0, not as the default -1.
        lies("3 False liest 0", "[Start]\nNeu=False\n", "zahl", "Start", "Neu", "-1", "0");
        // An empty value counts as found: zahl gives 0 and text gives an empty string, and neither
        // falls back to the default.
        lies("4 leerer wert: zahl 0", "[Start]\nNeu=\n", "zahl", "Start", "Neu", "-1", "0");
        lies("4 leerer wert: text leer", "[Start]\nNeu=\n", "text", "Start", "Neu", "d", "");
        lies("5 fehlender schluessel", "[Start]\nSprache=1\n", "zahl", "Start", "Neu", "-1", "-1");
        lies("6 -50", "[S]\nK=-50\n", "zahl", "S", "K", "99", "-50");
        // Numbers come from the leading digits only: "12abc" gives 12, "1.5" gives 1, and "abc" or
        // a lone "-" give 0.
        lies("6 12abc", "[S]\nK=12abc\n", "zahl", "S", "K", "99", "12");
        lies("6 1.5", "[S]\nK=1.5\n", "zahl", "S", "K", "99", "1");
        lies("6 abc", "[S]\nK=abc\n", "zahl", "S", "K", "99", "0");
        lies("6 minus allein", "[S]\nK=-\n", "zahl", "S", "K", "99", "0");
        lies("6 blanks um 7", "[S]\nK=  7  \n", "zahl", "S", "K", "99", "7");
        // One pair of matching quotes, double or single, is stripped. A single quote with no
        // partner stays part of the value.
        lies("7 doppelte anfuehrungszeichen", "[S]\nName=\"Hans\"\n", "text", "S", "Name", "d", "Hans");
        lies("7 einfache anfuehrungszeichen", "[S]\nName='a'\n", "text", "S", "Name", "d", "a");
        lies("7 nur eines vorn", "[S]\nName=\"a\n", "text", "S", "Name", "d", "\"a");
        lies("7 ein zeichen", "[S]\nName=\"\n", "text", "S", "Name", "d", "\"");
        // ';' and '=' inside a value are kept as text.
        lies("8 kein kommentar im wert", "[S]\nName=Hans ; x\n", "text", "S", "Name", "d", "Hans ; x");
        lies("8 gleichheitszeichen im wert", "[S]\nName=b=c\n", "text", "S", "Name", "d", "b=c");
        // ";Name" is a key of its own, so Name is absent. A line without '=' does not give Name
        // either.
        lies("9 semikolon gehoert zum schluessel", "[S]\n;Name=x\n", "text", "S", "Name", "d", "d");
        lies("9 zeile ohne =", "[S]\nName\n", "text", "S", "Name", "d", "d");
        // Within [S] the first A wins. The second [S] header is not read as the same section, so B
        // below it reads as absent.
        lies("10 erster gleicher schluessel", "[S]\nA=1\nA=2\n[S]\nB=2\n", "text", "S", "A", "d", "1");
        lies("10 zweite gleiche sektion zaehlt nicht", "[S]\nA=1\nA=2\n[S]\nB=2\n", "text", "S", "B", "d", "d");
        // 299 'x' plus '.' makes 300 characters, which must come back whole under both keys.
        const QString lang = QString(299, u'x') + u'.';
        lies("11 300 zeichen", "[Speichern]\nArbeitsverzeichnis=" + lang.toUtf8() + "\n", "text", "Speichern",
             "Arbeitsverzeichnis", "", lang);
        lies("11 300 zeichen unter Datei", "[Briefkopf]\nDatei=" + lang.toUtf8() + "\n", "text", "Briefkopf",
             "Datei", "", lang);
        // With the folder present and no file, reads give their defaults and create no file.
        QTest::newRow("12 keine datei: text") << int(OhneDatei) << QByteArray() << "text" << "Allgemeines"
                                              << "4.Rasse" << "Carpatica" << "Carpatica" << QByteArray()
                                              << QList<Lesung>{};
        QTest::newRow("12 keine datei: zahl") << int(OhneDatei) << QByteArray() << "zahl" << "Briefkopf"
                                              << "Text Links" << "60" << "60" << QByteArray() << QList<Lesung>{};
        // These are Windows-1252 bytes. The key with umlauts is found with an all-capitals UTF-8
        // argument, so case folding covers non-ASCII letters too.
        const QByteArray windows = "[Briefkopf]\r\nSchriftGr\xF6\xDF" "e=12\r\nStra\xDF" "e=Hauptstra\xDF" "e 1\r\n";
        lies("13 1252, umlaute ohne gross/klein", windows, "zahl", "briefkopf",
             QString::fromUtf8("SCHRIFTGR\xC3\x96\xC3\x9F" "E"), "10", "12");
        lies("13 1252, text", windows, "text", "Briefkopf", QString::fromUtf8("Stra\xC3\x9F" "e"), "",
             QString::fromUtf8("Hauptstra\xC3\x9F" "e 1"));
        // A UTF-8 byte-order mark before the first header does not hide the section.
        lies("14 bom", "\xEF\xBB\xBF[Start]\nSprache=2\n", "zahl", "Start", "Sprache", "0", "2");

        // Only the K=1 line under [S] changes, though it follows a blank line. "; K" and "Kx" are
        // other keys, "# Ende" and k2=3 stay, and [T] keeps its own K.
        schreib("15 crlf, nur die eine zeile aendert sich", MitDatei,
                "; Einstellungen\r\n\r\n[Allgemeines]\r\nK=5\r\n\r\n[S]\r\n; K=9\r\nKx=0\r\n\r\nK=1\r\n"
                "# Ende\r\nk2=3\r\n\r\n[T]\r\nK=4\r\n",
                "s", "k", "2", true,
                "; Einstellungen\r\n\r\n[Allgemeines]\r\nK=5\r\n\r\n[S]\r\n; K=9\r\nKx=0\r\n\r\nK=2\r\n"
                "# Ende\r\nk2=3\r\n\r\n[T]\r\nK=4\r\n",
                {{"S", "; K", "9"}, {"T", "K", "4"}});
        // A new key goes after the last line of its section, before the blank line that ends it.
        schreib("16 neuer schluessel vor der leerzeile", MitDatei, "[S]\nA=1\n\n[T]\nX=1\n", "S", "B", "2", true,
                "[S]\nA=1\nB=2\n\n[T]\nX=1\n");
        // A last line without an ending first gets "\n", then the new section follows.
        schreib("17 neue sektion nach letzter zeile ohne zeilenende", MitDatei, "[S]\nA=1", "T", "X", "1", true,
                "[S]\nA=1\n[T]\nX=1\n", {{"S", "A", "1"}, {"T", "X", "1"}});
        // Each CR and LF of the value becomes a blank, so "\r\n" gives two. The text "[Start]"
        // inside the value does not start a section.
        schreib("18 zeilenumbrueche im wert", MitDatei, "[S]\nK=1\n", "S", "K", "a\nb\r\n[Start]\nNeu=1", true,
                "[S]\nK=a b  [Start] Neu=1\n", {{"Start", "Neu", "VORGABE"}});
        // A value that fits Windows-1252 is written in it. The unassigned byte 0x81 survives and
        // reads back as U+0081.
        schreib("19 1252 bleibt 1252, unbelegtes byte bleibt", MitDatei,
                "[Briefkopf]\r\nName=A\x81" "B\r\nStra\xDF" "e=Hauptstra\xDF" "e 1\r\n", "Briefkopf", "Ort",
                QString::fromUtf8("K\xC3\xB6ln"), true,
                "[Briefkopf]\r\nName=A\x81" "B\r\nStra\xDF" "e=Hauptstra\xDF" "e 1\r\nOrt=K\xF6ln\r\n",
                {{"Briefkopf", "Name", QString::fromUtf8("A\xC2\x81" "B")}});
        // A value outside Windows-1252 turns only its own line into UTF-8. The other lines keep
        // their single-byte bytes and still read correctly.
        schreib("20 1252 ohne platz fuer den wert: nur die zeile wird utf8", MitDatei,
                "[Briefkopf]\r\nName=A\x81" "B\r\nStra\xDF" "e=Hauptstra\xDF" "e 1\r\n", "Briefkopf", "Ort",
                QString::fromUtf8("\xC5\x81\xC3\xB3" "d\xC5\xBA"), true,
                "[Briefkopf]\r\nName=A\x81" "B\r\nStra\xDF" "e=Hauptstra\xDF" "e 1\r\n"
                "Ort=\xC5\x81\xC3\xB3" "d\xC5\xBA\r\n",
                {{"Briefkopf", "Name", QString::fromUtf8("A\xC2\x81" "B")},
                 {"Briefkopf", QString::fromUtf8("Stra\xC3\x9F" "e"), QString::fromUtf8("Hauptstra\xC3\x9F" "e 1")}});
        // A new file is written in UTF-8 with LF endings.
        schreib("21 neue datei", OhneDatei, QByteArray(), "Briefkopf", QString::fromUtf8("SchriftGr\xC3\xB6\xC3\x9F" "e"),
                "10", true, "[Briefkopf]\nSchriftGr\xC3\xB6\xC3\x9F" "e=10\n");
        // With the folder missing, the write fails and no folder is created.
        schreib("22 fehlender ordner", OhneOrdner, QByteArray(), "Briefkopf", "Ort", "Wien", false, QByteArray());
        lies("23 ausserhalb 16 bit: feld bleibt", "[Briefkopf]\nText Links=70000\n", "feld16", "Briefkopf",
             "Text Links", "60", "60");
    }
    void tabelle()
    {
        QFETCH(int, ort);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, aufruf);
        QFETCH(QString, sektion);
        QFETCH(QString, schluessel);
        QFETCH(QString, argument);
        QFETCH(QString, erwartet);
        QFETCH(QByteArray, nachher);
        QFETCH(QList<Lesung>, lesungen);
        // Only OhneOrdner rows use the path whose folder is missing.
        const QString pfad = ort == OhneOrdner ? ohneOrdner() : datei();
        // Writes run twice: key by key, and gathered; both must leave the same bytes.
        for (const bool gesammelt : {false, true}) {
            // Each pass begins from a fresh tree, so the gathered pass starts from the same bytes
            // as the first.
            Testumgebung::frisch();
            if (ort == MitDatei)
                Testumgebung::schreibeDatei(pfad, inhalt);
            else if (ort == OhneDatei)
                QVERIFY(QDir().mkpath(ordner()));
            QString ergebnis;
            if (aufruf == QLatin1String("zahl")) {
                ergebnis = QString::number(Ini::zahl(sektion, schluessel, argument.toInt(), pfad));
            } else if (aufruf == QLatin1String("feld16")) {
                ergebnis = feldNachZahl16(sektion, schluessel, argument.toInt(), pfad);
            } else if (aufruf == QLatin1String("text")) {
                ergebnis = Ini::text(sektion, schluessel, argument, pfad);
                // The caller's target changes only for a text of at least one character.
                QString ziel = QStringLiteral("alt");
                // Rows whose result equals the default found no key, so lese must report false
                // there as well.
                QCOMPARE(Ini::lese(sektion, schluessel, ziel, pfad), !erwartet.isEmpty() && erwartet != argument);
            } else {
                Ini::text(sektion, schluessel, QString(), pfad); // works on the cached copy, as the program does
                // The optional opens a gathering only in the second pass. reset ends it, which
                // writes the gathered change before the bytes are compared.
                std::optional<Ini::Sammeln> sammeln;
                if (gesammelt)
                    sammeln.emplace();
                ergebnis = Ini::schreibe(sektion, schluessel, argument, pfad) ? "true" : "false";
                sammeln.reset();
            }
            QCOMPARE(ergebnis, erwartet);
            // A null expectation means no file at the path. Its folder exists only in OhneDatei
            // rows, since OhneOrdner writes must not create it.
            if (nachher.isNull()) {
                QVERIFY(!QFileInfo::exists(pfad));
                QCOMPARE(QFileInfo::exists(QFileInfo(pfad).absolutePath()), ort == OhneDatei);
            } else {
                QCOMPARE(Testumgebung::leseDatei(pfad), nachher);
            }
            pruefeLesungen(lesungen, pfad);
            // A successful write reads back with CR and LF turned into blanks, matching what
            // schreibe put into the line.
            if (aufruf == QLatin1String("schreibe") && erwartet == QLatin1String("true")) {
                QString wert = argument;
                wert.replace(u'\r', u' ').replace(u'\n', u' ');
                QCOMPARE(Ini::text(sektion, schluessel, QStringLiteral("VORGABE"), pfad), wert);
            }
            // Dropping the cache makes the second round of reads come from the disk.
            Ini::vergiss();
            pruefeLesungen(lesungen, pfad); // from the file itself
            // Read rows run once; only write rows get the gathered second pass.
            if (aufruf != QLatin1String("schreibe"))
                break;
        }
    }

    void text_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("sektion");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("erwartet");

        // einfach holds a key with blanks around '=' and its value, and an empty value in [Leer].
        const QByteArray einfach = "[Allgemeines]\nRasse=2\nPfad = /home/x/Bild.jpg  \n[Leer]\nNichts=\n";
        QTest::newRow("exakt") << einfach << "Allgemeines" << "Rasse" << "2";
        QTest::newRow("sektion gross") << einfach << "ALLGEMEINES" << "Rasse" << "2";
        QTest::newRow("schluessel klein") << einfach << "Allgemeines" << "rasse" << "2";
        QTest::newRow("blanks um wert und =") << einfach << "Allgemeines" << "Pfad" << "/home/x/Bild.jpg";
        QTest::newRow("leerer wert ist leer, nicht vorgabe") << einfach << "Leer" << "Nichts" << "";
        QTest::newRow("schluessel fehlt") << einfach << "Allgemeines" << "Fehlt" << "VORGABE";
        QTest::newRow("sektion fehlt") << einfach << "Fehlt" << "Rasse" << "VORGABE";
        // A key of another section is not found.
        QTest::newRow("schluessel anderer sektion") << einfach << "Leer" << "Rasse" << "VORGABE";
        QTest::newRow("leere datei") << QByteArray() << "Allgemeines" << "Rasse" << "VORGABE";

        // A section name with an umlaut matches its capitals in UTF-8, and the same holds for
        // keys.
        QTest::newRow("umlaut sektion utf8")
            << utf8("[Protokoll]\nA=1\n[\xC3\x9C" "bersetzen]\nAn=1\n") << "\xC3\x9C" "BERSETZEN" << "an" << "1";
        QTest::newRow("umlaut schluessel utf8")
            << utf8("[Protokoll]\n\xC3\x9C" "bersetzen=1\n") << "PROTOKOLL" << "\xC3\xBC" "BERSETZEN" << "1";
        // In a Windows-1252 file the section is still matched by a UTF-8 argument in another case.
        QTest::newRow("umlaut sektion 1252")
            << QByteArray("[\xDC" "bersetzen]\nAn=1\n") << "\xC3\xBC" "bersetzen" << "AN" << "1";
        // Single-byte values in this file are decoded as Windows-1252 into the characters the
        // UTF-8 expectations spell.
        QTest::newRow("grad und euro 1252")
            << QByteArray("[Einheiten]\nWinkel=10\xB0\nPreis=5 \x80\n") << "Einheiten" << "Winkel" << "10\xC2\xB0";
        QTest::newRow("euro 1252")
            << QByteArray("[Einheiten]\nWinkel=10\xB0\nPreis=5 \x80\n") << "Einheiten" << "Preis" << "5 \xE2\x82\xAC";
        QTest::newRow("utf8 mit bom")
            << QByteArray("\xEF\xBB\xBF[Start]\nNeu=False\n") << "Start" << "Neu" << "False";
        QTest::newRow("crlf ohne cr im wert")
            << QByteArray("[Start]\r\nNeu=False\r\n") << "Start" << "Neu" << "False";
        // A key above every section header belongs to no section.
        QTest::newRow("schluessel vor jeder sektion zaehlt nicht")
            << QByteArray("Rasse=1\n[Allgemeines]\n") << "Allgemeines" << "Rasse" << "VORGABE";
        // A ';' at the start of a line does not make a comment; it stays part of the key name.
        QTest::newRow("semikolon ist teil des schluessels")
            << QByteArray("[A]\n;x=1\n") << "A" << ";X" << "1";
        QTest::newRow("umlaute ohne gross/klein utf8")
            << utf8("[Briefkopf]\nSchriftGr\xC3\xB6\xC3\x9F" "e=12\n") << "briefkopf"
            << "schriftgr\xC3\xB6\xC3\x9F" "e" << "12";
        // ß does not fold to "SS", so STRASSE finds no key.
        QTest::newRow("scharfes s ist nicht ss")
            << utf8("[A]\nStra\xC3\x9F" "e=1\n") << "A" << "STRASSE" << "VORGABE";
        // The name runs to the last ']' on the line: "[a]b] ; x" gives "a]b", which "A]B" matches.
        QTest::newRow("sektionsname bis zur letzten klammer")
            << QByteArray("[a]b] ; x\nk=1\n") << "A]B" << "k" << "1";
        // Without a ']' the name runs to the end of the line.
        QTest::newRow("sektion ohne schliessende klammer")
            << QByteArray("[A\nk=1\n") << "a" << "k" << "1";
        // A line without '=' counts as the key and reads as absent, and it hides the later x=1.
        QTest::newRow("zeile ohne = verdeckt spaeteren schluessel")
            << QByteArray("[A]\nx\nx=1\n") << "A" << "x" << "VORGABE";
        QTest::newRow("nicht passende anfuehrungszeichen bleiben")
            << QByteArray("[A]\nx='a\"\n") << "A" << "x" << "'a\"";
        // Names match regardless of case, so the first of x and X wins. Likewise the first of two
        // sections spelled A and a wins.
        QTest::newRow("erster von zwei schluesseln")
            << QByteArray("[A]\nx=1\nX=2\n") << "A" << "x" << "1";
        QTest::newRow("erste von zwei sektionen")
            << QByteArray("[A]\nx=1\n[a]\nx=2\ny=3\n") << "A" << "x" << "1";
        // Keys of a second section with the same name are never read.
        QTest::newRow("zweite gleichnamige sektion wird nicht gelesen")
            << QByteArray("[A]\nx=1\n[a]\ny=3\n") << "A" << "y" << "VORGABE";
        // Blanks outside the quotes go, blanks inside them stay.
        QTest::newRow("anfuehrungszeichen fallen weg")
            << QByteArray("[A]\nx= \"  mit blanks \" \n") << "A" << "x" << "  mit blanks ";
        QTest::newRow("gleichheitszeichen im wert")
            << QByteArray("[A]\nx=a=b\n") << "A" << "x" << "a=b";
        QTest::newRow("blanks um sektionsnamen")
            << QByteArray("[ A ]\nx=1\n") << "a" << "x" << "1";
        // A last line without an ending still counts.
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

    // Reads on a missing file return their defaults, leave lese's target alone and create no file.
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
        // lese replaces the target only when the value has at least one character after trimming
        // and unquoting. Empty, blanks only, "" and a missing key all leave "alt".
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

    // zahl gives the number as a 16-bit integer holds it; zahl16 refuses one that does not fit.
    void zahl_data()
    {
        QTest::addColumn<bool>("vorhanden");
        QTest::addColumn<QByteArray>("wert");
        QTest::addColumn<int>("erwartet");
        QTest::addColumn<bool>("passt");
        // Only a missing key gives the default 77. Every present value, even "False" or empty,
        // gives its leading number.
        QTest::newRow("fehlt: vorgabe") << false << QByteArray() << 77 << true;
        QTest::newRow("False") << true << QByteArray("False") << 0 << true;
        QTest::newRow("leer") << true << QByteArray("") << 0 << true;
        QTest::newRow("-1") << true << QByteArray("-1") << -1 << true;
        QTest::newRow("' 2x'") << true << QByteArray(" 2x") << 2 << true;
        // Values outside 16 bits wrap modulo 65536: 65535 gives -1, 32768 gives -32768, -32769
        // gives 32767 and 65536 gives 0. zahl16 refuses each of them.
        QTest::newRow("65535 16 bit") << true << QByteArray("65535") << -1 << false;
        QTest::newRow("32767") << true << QByteArray("32767") << 32767 << true;
        QTest::newRow("32768 16 bit") << true << QByteArray("32768") << -32768 << false;
        QTest::newRow("-32768") << true << QByteArray("-32768") << -32768 << true;
        QTest::newRow("-32769 16 bit") << true << QByteArray("-32769") << 32767 << false;
        QTest::newRow("65536 16 bit") << true << QByteArray("65536") << 0 << false;
        // Leading zeros do not overflow: twenty digits with the value 7 fit.
        QTest::newRow("20 ziffern") << true << QByteArray("00000000000000000007") << 7 << true;
        // 10^20 holds the factor 2^20, so 10^20 - 1 is one below a multiple of 65536 and wraps to
        // -1.
        QTest::newRow("viel zu gross") << true << QByteArray("99999999999999999999") << -1 << false;
        QTest::newRow("blanks") << true << QByteArray("  12  ") << 12 << true;
        // '+' is not taken as a sign, so "+3" gives 0.
        QTest::newRow("plus ist keine ziffer") << true << QByteArray("+3") << 0 << true;
        QTest::newRow("minus null") << true << QByteArray("-0") << 0 << true;
        QTest::newRow("abc") << true << QByteArray("abc") << 0 << true;
        QTest::newRow("dezimal schneidet") << true << QByteArray("2.9") << 2 << true;
        QTest::newRow("vorzeichen allein") << true << QByteArray("-") << 0 << true;
        // Quotes are stripped before the number is read.
        QTest::newRow("in anfuehrungszeichen") << true << QByteArray("\"7\"") << 7 << true;
    }
    void zahl()
    {
        QFETCH(bool, vorhanden);
        QFETCH(QByteArray, wert);
        QFETCH(int, erwartet);
        QFETCH(bool, passt);
        // Builds [Start] with or without the Neu line; the calls below spell section and key in
        // another case.
        Testumgebung::schreibeDatei(datei(), "[Start]\n" + (vorhanden ? "Neu=" + wert + "\n" : QByteArray()));
        QCOMPARE(Ini::zahl("start", "NEU", 77, datei()), erwartet);
        // zahl16 has a value exactly when the number fits 16 bits, and that value then agrees with
        // zahl.
        const std::optional<int> w = Ini::zahl16("start", "NEU", 77, datei());
        QCOMPARE(w.has_value(), passt);
        if (passt)
            QCOMPARE(*w, erwartet);
    }

    void schreibe_data()
    {
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QString>("sektion");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QByteArray>("nachher");

        const QByteArray drei = "; Kopf\n[A]\nx=1\nY=2\n\n[B]\nz=3\n";
        // Keys match regardless of case, and the key keeps the file's spelling Y.
        QTest::newRow("an ort und stelle, schreibweise bleibt")
            << drei << "a" << "y" << "9" << QByteArray("; Kopf\n[A]\nx=1\nY=9\n\n[B]\nz=3\n");
        // A new key goes after the last key of its section, before the blank line.
        QTest::newRow("neuer schluessel ans sektionsende vor leerzeilen")
            << drei << "A" << "neu" << "5" << QByteArray("; Kopf\n[A]\nx=1\nY=2\nneu=5\n\n[B]\nz=3\n");
        // In the last section the new key goes at the end of the file.
        QTest::newRow("neuer schluessel in letzter sektion")
            << drei << "b" << "w" << "4" << QByteArray("; Kopf\n[A]\nx=1\nY=2\n\n[B]\nz=3\nw=4\n");
        // A new section and its key are appended at the end.
        QTest::newRow("neue sektion ans dateiende")
            << drei << "Neu" << "k" << "v" << QByteArray("; Kopf\n[A]\nx=1\nY=2\n\n[B]\nz=3\n[Neu]\nk=v\n");
        // A comment line before the next header still belongs to the section above, so the new key
        // follows it.
        QTest::newRow("zeile mit semikolon gehoert zur sektion davor")
            << QByteArray("[A]\nx=1\n; zu B\n[B]\n") << "A" << "y" << "2"
            << QByteArray("[A]\nx=1\n; zu B\ny=2\n[B]\n");
        // A line without '=' still belongs to the section, and the new key goes after it.
        QTest::newRow("neuer schluessel nach zeile ohne =")
            << QByteArray("[A]\nx=1\nnur text\n\n[B]\n") << "A" << "y" << "2"
            << QByteArray("[A]\nx=1\nnur text\ny=2\n\n[B]\n");
        // A bare line matching the key is rewritten as key=value, in the file's spelling and
        // without its blanks. The later Name=alt stays.
        QTest::newRow("zeile ohne = bekommt den wert")
            << QByteArray("[A]\n  Name  \nName=alt\n") << "A" << "name" << "neu"
            << QByteArray("[A]\nName=neu\nName=alt\n");
        // A section with no lines gets its key right after the header.
        QTest::newRow("neuer schluessel in leerer sektion")
            << QByteArray("[A]\n[B]\nz=3\n") << "A" << "k" << "v" << QByteArray("[A]\nk=v\n[B]\nz=3\n");
        // A changed line loses the blanks around '='.
        QTest::newRow("blanks um = fallen weg, schreibweise bleibt")
            << QByteArray("[A]\n  x = 1  \n") << "A" << "X" << "2" << QByteArray("[A]\nx=2\n");
        QTest::newRow("leerer wert wird gefuellt")
            << QByteArray("[A]\nx=\ny=1\n") << "A" << "x" << "7" << QByteArray("[A]\nx=7\ny=1\n");
        // An empty value writes "x=" and keeps the key.
        QTest::newRow("wert wird geleert")
            << QByteArray("[A]\nx=7\n") << "A" << "x" << "" << QByteArray("[A]\nx=\n");
        QTest::newRow("umlaut sektion ohne ruecksicht auf gross/klein")
            << utf8("[\xC3\x9C" "bersetzen]\nAn=0\n") << "\xC3\xBC" "BERSETZEN" << "AN" << "1"
            << utf8("[\xC3\x9C" "bersetzen]\nAn=1\n");
        // Only the first of two equal keys changes.
        QTest::newRow("erster von zwei gleichen schluesseln")
            << QByteArray("[A]\nx=1\nx=2\n") << "A" << "x" << "3" << QByteArray("[A]\nx=3\nx=2\n");
        // A key above every header is left alone, and the new key goes into [A].
        QTest::newRow("schluessel vor jeder sektion bleibt unberuehrt")
            << QByteArray("x=1\n[A]\n") << "A" << "x" << "2" << QByteArray("x=1\n[A]\nx=2\n");
        QTest::newRow("kommentare bleiben")
            << QByteArray(";eins\n[A]\n; zwei\nx=1\n;drei\n") << "A" << "x" << "2"
            << QByteArray(";eins\n[A]\n; zwei\nx=2\n;drei\n");
        // Without a last line ending, new lines first add "\n". A change in place keeps the
        // missing ending.
        QTest::newRow("letzte zeile ohne zeilenende, neuer schluessel")
            << QByteArray("[A]\nx=1") << "A" << "y" << "2" << QByteArray("[A]\nx=1\ny=2\n");
        QTest::newRow("letzte zeile ohne zeilenende, neue sektion")
            << QByteArray("[A]\nx=1") << "B" << "y" << "2" << QByteArray("[A]\nx=1\n[B]\ny=2\n");
        QTest::newRow("letzte zeile ohne zeilenende, an ort und stelle")
            << QByteArray("[A]\nx=1") << "A" << "x" << "2" << QByteArray("[A]\nx=2");
        // A new line in a CRLF file ends in CRLF; in a mixed file each line keeps its own ending.
        QTest::newRow("crlf bleibt crlf")
            << QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\nz=3\r\n") << "A" << "y" << "2"
            << QByteArray("[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
        QTest::newRow("crlf neue sektion")
            << QByteArray("[A]\r\nx=1\r\n") << "B" << "y" << "2" << QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
        QTest::newRow("gemischte zeilenenden bleiben je zeile")
            << QByteArray("[A]\r\nx=1\ny=1\r\n") << "A" << "x" << "2" << QByteArray("[A]\r\nx=2\ny=1\r\n");
        // "a\r\nb\nc\rd" becomes "a  b c d": each CR and each LF turns into one blank.
        QTest::newRow("cr und lf im wert werden blanks")
            << QByteArray("[A]\n") << "A" << "x" << "a\r\nb\nc\rd" << QByteArray("[A]\nx=a  b c d\n");
        const QString lang = QString(300, u'w') + QStringLiteral("/ende");
        // 300 'w' plus "/ende" is written whole.
        QTest::newRow("300 zeichen werden nicht gekuerzt")
            << QByteArray("[A]\nx=1\n") << "A" << "x" << lang << QByteArray("[A]\nx=" + lang.toUtf8() + "\n");
        // A Windows-1252 file gets a new value in Windows-1252 when every character fits.
        QTest::newRow("1252 bleibt 1252")
            << QByteArray("[\xDC" "bersetzen]\r\nGrad=10\xB0\r\n") << "\xC3\x9C" "bersetzen" << "Preis"
            << "20\xC2\xB0 5\xE2\x82\xAC" << QByteArray("[\xDC" "bersetzen]\r\nGrad=10\xB0\r\nPreis=20\xB0 5\x80\r\n");
        // A character outside Windows-1252 turns only the new line into UTF-8.
        QTest::newRow("1252 ohne platz fuer das zeichen: nur die zeile wird utf8")
            << QByteArray("[\xDC" "bersetzen]\nGrad=10\xB0\n") << "\xC3\x9C" "bersetzen" << "Pfeil"
            << "\xE2\x86\x92" << QByteArray("[\xDC" "bersetzen]\nGrad=10\xB0\nPfeil=\xE2\x86\x92\n");
        // Bytes that Windows-1252 leaves unassigned stay as they are in the other lines.
        QTest::newRow("unbelegte 1252 bytes bleiben")
            << QByteArray("[A]\nx=\x81\x8D\x8F\x90\x9D\xFF\n") << "A" << "y" << "1"
            << QByteArray("[A]\nx=\x81\x8D\x8F\x90\x9D\xFF\ny=1\n");
        QTest::newRow("utf8 bleibt utf8")
            << utf8("[\xC3\x9C" "bersetzen]\nx=1\n") << "\xC3\x9C" "bersetzen" << "x" << "\xC2\xB0\xE2\x82\xAC"
            << utf8("[\xC3\x9C" "bersetzen]\nx=\xC2\xB0\xE2\x82\xAC\n");
        // A pure ASCII file takes non-ASCII text as UTF-8.
        QTest::newRow("ascii bekommt utf8")
            << QByteArray("[A]\nx=1\n") << "A" << "x" << "\xC3\xBC" << utf8("[A]\nx=\xC3\xBC\n");
        // A byte-order mark is kept. With a mark, new and changed lines are UTF-8 even when other
        // lines hold single-byte text.
        QTest::newRow("bom bleibt")
            << QByteArray("\xEF\xBB\xBF[A]\nx=1\n") << "A" << "x" << "2" << QByteArray("\xEF\xBB\xBF[A]\nx=2\n");
        QTest::newRow("bom vor 1252 bleibt, neue zeilen utf8")
            << QByteArray("\xEF\xBB\xBF[A]\nx=\xE4\n") << "A" << "y" << "\xC3\xB6"
            << QByteArray("\xEF\xBB\xBF[A]\nx=\xE4\ny=\xC3\xB6\n");
        QTest::newRow("bom mit 1252, geaenderte zeile utf8")
            << QByteArray("\xEF\xBB\xBF[A]\nx=\xE4\ny=\xE4\n") << "A" << "x" << "\xC3\xB6"
            << QByteArray("\xEF\xBB\xBF[A]\nx=\xC3\xB6\ny=\xE4\n");
        // A zero byte later in the file does not make it read as UTF-16.
        QTest::newRow("null spaeter im text ist kein utf-16")
            << QByteArrayLiteral("[A]\nx=a\0b\n") << "A" << "y" << "2" << QByteArrayLiteral("[A]\nx=a\0b\ny=2\n");
        // A quoted value is replaced by the new one without quotes.
        QTest::newRow("anfuehrungszeichen werden ersetzt")
            << QByteArray("[A]\nx=\"1\"\n") << "A" << "x" << "2" << QByteArray("[A]\nx=2\n");
        // Writing the value the line already reads as leaves the line untouched, blanks included.
        QTest::newRow("gleicher wert mit blanks um = bleibt")
            << QByteArray("[A]\nx = 1\n") << "A" << "x" << "1" << QByteArray("[A]\nx = 1\n");
        // A new key goes into the first of two sections with the same name.
        QTest::newRow("neuer schluessel, erste von zwei gleichen sektionen")
            << QByteArray("[A]\nx=1\n[B]\n[a]\ny=1\n") << "A" << "y" << "2"
            << QByteArray("[A]\nx=1\ny=2\n[B]\n[a]\ny=1\n");
        // An empty file gets a new section.
        QTest::newRow("leere datei")
            << QByteArray() << "A" << "x" << "1" << QByteArray("[A]\nx=1\n");
        // Files too short or too odd for UTF-16 keep their bytes; an odd last byte of UTF-16 stays last.
        QTest::newRow("ein byte") << QByteArray("A") << "A" << "x" << "1" << QByteArray("A\n[A]\nx=1\n");
        QTest::newRow("ein nullbyte") << QByteArray(1, '\0') << "A" << "x" << "1" << QByteArray("\0\n[A]\nx=1\n", 10);
        // A UTF-16LE file without a mark and with an odd byte count gets the new line in UTF-16LE,
        // and the stray byte stays last.
        QTest::newRow("utf-16le ohne marke, ungerade bytezahl")
            << QByteArray("[\0A\0]\0\n\0~", 9) << "A" << "x" << "1"
            << QByteArray("[\0A\0]\0\n\0x\0=\0" "1\0\n\0~", 17);
        // An empty first line still shows the zero bytes that tell UTF-16LE.
        QTest::newRow("utf-16le ohne marke, leere erste zeile")
            << QByteArray("\n\0[\0A\0]\0\n\0", 10) << "A" << "x" << "1"
            << QByteArray("\n\0[\0A\0]\0\n\0x\0=\0" "1\0\n\0", 18);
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

        // The value is read back twice: once from the cached copy, and after vergiss from the
        // disk. CR and LF read back as blanks.
        QString gelesen = wert;
        gelesen.replace(u'\r', u' ').replace(u'\n', u' ');
        QCOMPARE(Ini::text(sektion, schluessel, QStringLiteral("FEHLT"), datei()), gelesen);
        Ini::vergiss();
        QCOMPARE(Ini::text(sektion, schluessel, QStringLiteral("FEHLT"), datei()), gelesen);
    }

    // Each write extends the new file in order: two keys under [Start], then a new [Protokoll]
    // section holding UTF-8 text.
    void neueDatei()
    {
        QVERIFY(QDir().mkpath(ordner()));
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

        // A read-only file refuses both a change and a new key.
        QVERIFY(!Ini::schreibe("A", "x", "2", datei()));
        QVERIFY(!Ini::schreibe("A", "neu", "2", datei()));
        QCOMPARE(Testumgebung::leseDatei(datei()), inhalt);
        QCOMPARE(Ini::text("A", "x", "", datei()), QStringLiteral("1"));
        QCOMPARE(Ini::text("A", "neu", "fehlt", datei()), QStringLiteral("fehlt"));
        // The write right stays missing, and the folder's single entry shows that no temporary
        // file was left.
        QCOMPARE(QFileInfo(datei()).permissions() & QFile::WriteOwner, QFileDevice::Permissions());
        QCOMPARE(QDir(QFileInfo(datei()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Moravo.ini")});
    }

    // A folder without write right gets no file, and the failed write leaves nothing behind in the
    // cache.
    void nurLesbarerOrdnerBekommtKeineDatei()
    {
        const QString ordner = QFileInfo(datei()).absolutePath();
        QVERIFY(QDir().mkpath(ordner));
        QVERIFY(QFile::setPermissions(ordner, QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(!Ini::schreibe("A", "x", "1", datei()));
        QVERIFY(!QFileInfo::exists(datei()));
        QCOMPARE(Ini::text("A", "x", "fehlt", datei()), QStringLiteral("fehlt"));
    }

    // A folder standing at the file's path reads as a missing file, refuses the write and stays a
    // folder.
    void ordnerImWegIstKeinFehlerAbsturz()
    {
        QVERIFY(QDir().mkpath(datei()));
        QCOMPARE(Ini::text("A", "x", "v", datei()), QStringLiteral("v"));
        QVERIFY(!Ini::schreibe("A", "x", "1", datei()));
        QVERIFY(QFileInfo(datei()).isDir());
    }

    // Writing through a symbolic link keeps the link, changes the target file and leaves its
    // permission bits exactly as set.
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
        // Once the file is gone the cache gives no old value, and the default comes back.
        QFile::remove(datei());
        QCOMPARE(Ini::text("A", "x", "weg", datei()), QStringLiteral("weg"));
    }

    void ungueltigeNamenSchreibenNichts()
    {
        // An empty section or a key of only blanks is refused before any file is made.
        QVERIFY(!Ini::schreibe("", "x", "1", datei()));
        QVERIFY(!Ini::schreibe("A", "  ", "1", datei()));
        QVERIFY(!QFileInfo::exists(datei()));
    }

    // The options dialog reads and writes some 200 keys when it is made: once as they come,
    // once gathered. Both give the same bytes; the gathered run writes the file once.
    static void zweihundertSchluessel(const QString& datei)
    {
        // Round 0 writes the default plus "0", and round 1 appends "1" to what it reads.
        // Schlüssel13 lies in Sektion3 (13 % 10) and ends as "vorgabe01".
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
        // einzeln gets the writes one by one and datei() the gathered ones; both start from the
        // same bytes.
        const QString einzeln = Testumgebung::konfig() + QStringLiteral("/einzeln.ini");
        QVERIFY(QDir().mkpath(ordner()));
        // An existing CRLF file gives both copies the same header and section.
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
            // The gathered value is visible to reads at once, here through a key spelled in
            // another case.
            QCOMPARE(Ini::text("Sektion3", "schl\u00dcssel13", "", datei()), QStringLiteral("vorgabe01"));
            QCOMPARE(QFileInfo::exists(datei()), vorhanden); // nothing written yet
        }
        // The time covers the gathered run and its single write at the end of the scope.
        const qint64 msGesammelt = uhr.elapsed();
        // Both times are only printed; only the gathered run has a bound, 2000 ms.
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
        // zweite is made read-only before the gathering starts.
        QVERIFY(QFile::setPermissions(zweite, QFile::ReadOwner));
        {
            Ini::Sammeln aussen;
            {
                Ini::Sammeln innen;
                QVERIFY(Ini::schreibe("A", "x", "2", datei()));
                QVERIFY(!Ini::schreibe("A", "x", "2", zweite)); // read-only: refused at once
            }
            QCOMPARE(Testumgebung::leseDatei(datei()), QByteArray("[A]\nx=1\n")); // inner end writes nothing
            // Reads already give the gathered 2, although the file still holds 1.
            QCOMPARE(Ini::zahl("A", "x", 0, datei()), 2);
            QVERIFY(Ini::schreibe("A", "y", "3", datei()));
            // schreibeGesammelte writes what has been gathered so far, and the gathering goes on:
            // z=4 waits for the outer end.
            QVERIFY(Ini::schreibeGesammelte());
            QCOMPARE(Testumgebung::leseDatei(datei()), QByteArray("[A]\nx=2\ny=3\n"));
            QVERIFY(Ini::schreibe("A", "z", "4", datei()));
        }
        QCOMPARE(Testumgebung::leseDatei(datei()), QByteArray("[A]\nx=2\ny=3\nz=4\n"));
        QCOMPARE(Testumgebung::leseDatei(zweite), QByteArray("[A]\nx=1\n"));
        // The owner write right comes back, because cleanup only restores datei().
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
        // After the failed end the file keeps x=1, and reads no longer give the gathered 2.
        QCOMPARE(Testumgebung::leseDatei(datei()), QByteArray("[A]\nx=1\n"));
        QCOMPARE(Ini::zahl("A", "x", 0, datei()), 1);
    }

    void vergissSchreibtGesammeltes()
    {
        QVERIFY(QDir().mkpath(ordner()));
        // vergiss while a gathering is open writes the gathered key first, here into a new file.
        Ini::Sammeln sammeln;
        QVERIFY(Ini::schreibe("A", "x", "1", datei()));
        Ini::vergiss();
        QCOMPARE(Testumgebung::leseDatei(datei()), QByteArray("[A]\nx=1\n"));
    }

    // A line that already reads as the value written keeps its bytes: a number as its leading
    // number reads, a text as it reads back.
    void gleicherWertAndersGeschrieben_data()
    {
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<bool>("alsText"); // written with schreibeText
        QTest::addColumn<QByteArray>("nachher");
        // zeile puts the tested line between [A] and a [B] section, all with CRLF endings.
        const auto zeile = [](const char* z) { return QByteArray("[A]\r\n") + z + "\r\n[B]\r\ny=1\r\n"; };
        // The line already reads as the value: the file keeps its bytes.
        const auto bleibt = [&zeile](const char* name, const char* z, const char* schluessel, const char* wert,
                                     bool alsText) {
            QTest::newRow(name) << zeile(z) << QString(schluessel) << QString(wert) << alsText << zeile(z);
        };
        // Numbers compare by their leading number. 060, "1 ; Modus", blanks, -0, -050 and a quoted
        // 7 all read as the value, so their lines stay.
        bleibt("fuehrende null", "Text Links=060", "text links", "60", false);
        bleibt("text nach der zahl", "Betriebsart=1 ; Modus", "Betriebsart", "1", false);
        bleibt("blanks um die zahl", "  x =  7 ", "x", "7", false);
        bleibt("minus null", "x=-0", "x", "0", false);
        bleibt("negative zahl", "x=-050", "x", "-50", false);
        bleibt("zahl in anfuehrungszeichen", "x=\"7\"", "x", "7", false);
        bleibt("wort", "Neu = False", "neu", "False", false);
        // Texts compare as they read back, so blanks and matching quotes do not count, but case
        // does.
        bleibt("text mit blanks", "NAME = Hans ", "Name", "Hans", true);
        bleibt("text in anfuehrungszeichen", "Name='Hans'", "Name", "Hans", true);
        bleibt("leerer text", "Name=  ", "Name", "", true);
        QTest::newRow("andere zahl") << zeile("x=060") << "x" << "61" << false << zeile("x=61");
        QTest::newRow("vorzeichen anders") << zeile("x=-1") << "x" << "1" << false << zeile("x=1");
        // 65536 reads as 0 in 16 bits, yet the line is rewritten, so the comparison is not made on
        // the wrapped number.
        QTest::newRow("gleich nur in 16 bit") << zeile("x=65536") << "x" << "0" << false << zeile("x=0");
        QTest::newRow("ohne ziffer") << zeile("x=abc") << "x" << "0" << false << zeile("x=0");
        // An empty value and a line without '=' do not count as 0 and get rewritten.
        QTest::newRow("leere zahl") << zeile("x=") << "x" << "0" << false << zeile("x=0");
        QTest::newRow("zeile ohne =") << zeile("x") << "x" << "0" << false << zeile("x=0");
        // Written as text, "060" differs from "60" and replaces it.
        QTest::newRow("text mit zahl davor") << zeile("Name=60") << "Name" << "060" << true << zeile("Name=060");
        QTest::newRow("text anders gross") << zeile("Name = hans") << "Name" << "Hans" << true << zeile("Name=Hans");
    }
    void gleicherWertAndersGeschrieben()
    {
        QFETCH(QByteArray, vorher);
        QFETCH(QString, schluessel);
        QFETCH(QString, wert);
        QFETCH(bool, alsText);
        QFETCH(QByteArray, nachher);
        Testumgebung::schreibeDatei(datei(), vorher);
        // schreibeText writes the value as text; schreibe is used for the number and word rows.
        QVERIFY(alsText ? Ini::schreibeText("A", schluessel, wert, datei()) : Ini::schreibe("A", schluessel, wert, datei()));
        QCOMPARE(Testumgebung::leseDatei(datei()), nachher);
        Ini::vergiss();
        if (alsText)
            QCOMPARE(Ini::text("A", schluessel, "VORGABE", datei()), wert);
        else if (wert != QLatin1String("False"))
            QCOMPARE(Ini::zahl("A", schluessel, 12345, datei()), wert.toInt());
    }

    // A write that cannot reach the disk, here because a child process lowers its own file size
    // limit below the new content (as a full disk refuses it), fails and leaves the file as it
    // was, byte for byte, with no temporary file beside it.
    void vollePlatteLaesstDateiGanz_data()
    {
        QTest::addColumn<bool>("gesammelt");
        QTest::newRow("eine schreibung") << false;
        QTest::newRow("gesammelte schreibungen") << true;
    }
    void vollePlatteLaesstDateiGanz()
    {
        QFETCH(bool, gesammelt);
        const QByteArray vorher = "[Start]\nNeu=False\nSprache=1\n[Briefkopf]\nName=Hans\n";
        Testumgebung::schreibeDatei(datei(), vorher);
        const QString ort(200, u'o');
        // The cache is filled before the fork, so the child writes from a cached copy.
        Ini::text("Start", "Neu", QString(), datei()); // cached, as in the program
        const pid_t kind = ::fork();
        QVERIFY(kind >= 0);
        if (kind == 0) {
            // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending
            // the child.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit grenze{};
            ::getrlimit(RLIMIT_FSIZE, &grenze);
            // The limit sits ten bytes above the old size, below what the 200-character value
            // needs.
            grenze.rlim_cur = rlim_t(vorher.size() + 10); // the new content is longer
            if (::setrlimit(RLIMIT_FSIZE, &grenze) != 0)
                ::_exit(3);
            const auto schreiben = [this, gesammelt, &ort] {
                if (!gesammelt)
                    return Ini::schreibeText("Briefkopf", "Ort", ort, datei());
                Ini::Sammeln sammeln;
                Ini::schreibe("Start", "Sprache", "2", datei());
                Ini::schreibeText("Briefkopf", "Ort", ort, datei());
                // schreibeJetzt reports whether the gathered writes reached the file.
                return sammeln.schreibeJetzt();
            };
            // The same write a second time (OK pressed again) fails again, never taken as done.
            const bool ok = schreiben();
            // Exit code 0 means the first write worked, 2 that only the repeat worked, and 1 that
            // both failed, the only outcome the parent accepts. _exit leaves without running the
            // copied process's exit handlers.
            const bool nochmal = schreiben();
            ::_exit(ok ? 0 : nochmal ? 2 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(kind, &status, 0), kind);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 1); // the write failed, twice
        QCOMPARE(Testumgebung::leseDatei(datei()), vorher);
        // No temporary file remains beside the settings file.
        QCOMPARE(QDir(ordner()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Moravo.ini")});
        // Without the limit the same write goes through.
        QVERIFY(Ini::schreibeText("Briefkopf", "Ort", ort, datei()));
        // 'o' has the same byte in Latin-1 and UTF-8. The key lands at the end of [Briefkopf], the
        // last section.
        QCOMPARE(Testumgebung::leseDatei(datei()), vorher + "Ort=" + ort.toLatin1() + "\n");
    }

    void nurLesbareDateiAuchBeiGleichemWert()
    {
        Testumgebung::schreibeDatei(datei(), "[A]\nx=1\n");
        QVERIFY(QFile::setPermissions(datei(), QFile::ReadOwner));
        // Even a write that would change nothing fails on a read-only file, unlike the equal-value
        // rows of schreibe_data.
        QVERIFY(!Ini::schreibe("A", "x", "1", datei()));
        QVERIFY(!Ini::schreibe("A", "x", "2", datei()));
    }

    // Gathered writes end exactly where writing key by key ends, also when an earlier write
    // turned a Windows-1252 file into UTF-8 and a later one takes that value back.
    void gesammeltWieEinzeln_data()
    {
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QStringList>("werte"); // values written one after another to [A] y
        // The first value does not fit Windows-1252 and turns the y line into UTF-8. The second,
        // "1", is ASCII again, and the gathered result must match that path.
        QTest::newRow("1252, eine zeile wird utf8 und wieder ascii")
            << QByteArray("[A]\nx=\xE4\ny=1\n") << QStringList{QString::fromUtf8("\xC5\x81"), "1"};
        QTest::newRow("1252 bleibt 1252") << QByteArray("[A]\nx=\xE4\ny=1\n")
                                          << QStringList{QString::fromUtf8("\xC3\xB6"), "2"};
        // Going to 2 and back to 1 must end in the same bytes as the two single writes give.
        QTest::newRow("hin und zurueck") << QByteArray("[A]\r\ny = 1\r\n") << QStringList{"2", "1"};
    }
    void gesammeltWieEinzeln()
    {
        QFETCH(QByteArray, vorher);
        QFETCH(QStringList, werte);
        const QString einzeln = Testumgebung::konfig() + QStringLiteral("/einzeln.ini");
        Testumgebung::schreibeDatei(einzeln, vorher);
        Testumgebung::schreibeDatei(datei(), vorher);
        // einzeln gets each value written on its own, and datei() the same values inside one
        // gathering.
        for (const QString& w : werte)
            QVERIFY(Ini::schreibe("A", "y", w, einzeln));
        {
            Ini::Sammeln sammeln;
            for (const QString& w : werte)
                QVERIFY(Ini::schreibe("A", "y", w, datei()));
        }
        QCOMPARE(Testumgebung::leseDatei(datei()), Testumgebung::leseDatei(einzeln));
    }

    // A file edited line by line in editors of different encodings: each line reads in its
    // own encoding, a write changes one line and leaves every other line's bytes alone.
    void gemischteKodierung_data()
    {
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QString>("schluessel"); // in [Briefkopf]
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QByteArray>("nachher");

        // Lines of a settings file, as UTF-8 and as Windows-1252.
        const QByteArray kopfU = "[Briefkopf]\r\nStra\xC3\x9F" "e=Hauptstra\xC3\x9F" "e 1\r\nSchriftGr\xC3\xB6\xC3\x9F" "e=12\r\n";
        const QByteArray kopfW = "[Briefkopf]\r\nStra\xDF" "e=Hauptstra\xDF" "e 1\r\nSchriftGr\xF6\xDF" "e=12\r\n";
        const QByteArray ortU = "Ort=Z\xC3\xBCrich\r\n";
        const QByteArray ortW = "Ort=Z\xFCrich\r\n";
        const QByteArray restU = "[Protokoll]\r\n\xC3\x9C" "bersetzen=1\r\n[Merkmale Arbeiterinnen]\r\nC-Haarl\xC3\xA4nge k=90%\r\n";
        const QByteArray restW = "[Protokoll]\r\n\xDC" "bersetzen=1\r\n[Merkmale Arbeiterinnen]\r\nC-Haarl\xE4nge k=90%\r\n";
        const QString joerg = QString::fromUtf8("J\xC3\xB6rg");
        const QString lodz = QString::fromUtf8("\xC5\x81\xC3\xB3" "d\xC5\xBA");

        // In a UTF-8 file with one Windows-1252 line, the new key is written in UTF-8 after that
        // line.
        QTest::newRow("utf8 mit einer 1252 zeile, neuer schluessel")
            << kopfU + ortW + restU << "Name" << joerg << kopfU + ortW + "Name=J\xC3\xB6rg\r\n" + restU;
        // Rewriting the Windows-1252 line of a UTF-8 file makes that line UTF-8.
        QTest::newRow("utf8 mit einer 1252 zeile, diese zeile")
            << kopfU + ortW + restU << "Ort" << QString::fromUtf8("K\xC3\xB6ln") << kopfU + "Ort=K\xC3\xB6ln\r\n" + restU;
        // One UTF-8 line is enough for a new line to be written in UTF-8, even in an otherwise
        // Windows-1252 file.
        QTest::newRow("1252 mit einer utf8 zeile, neuer schluessel")
            << kopfW + ortU + restW << "Name" << joerg << kopfW + ortU + "Name=J\xC3\xB6rg\r\n" + restW;
        // A value outside Windows-1252 turns only the Ort line into UTF-8.
        QTest::newRow("1252, wert passt nicht")
            << kopfW + ortW + restW << "Ort" << lodz << kopfW + "Ort=\xC5\x81\xC3\xB3" "d\xC5\xBA\r\n" + restW;
        // A fitting value in a pure Windows-1252 file stays single-byte.
        QTest::newRow("1252, wert passt")
            << kopfW + ortW + restW << "Name" << joerg << kopfW + ortW + "Name=J\xF6rg\r\n" + restW;
        QTest::newRow("reines utf8 bleibt utf8")
            << kopfU + ortU + restU << "Name" << joerg << kopfU + ortU + "Name=J\xC3\xB6rg\r\n" + restU;
    }
    void gemischteKodierung()
    {
        QFETCH(QByteArray, vorher);
        QFETCH(QString, schluessel);
        QFETCH(QString, wert);
        QFETCH(QByteArray, nachher);
        const QList<Lesung> umlautSchluessel = {
            {"Briefkopf", QString::fromUtf8("Stra\xC3\x9F" "e"), QString::fromUtf8("Hauptstra\xC3\x9F" "e 1")},
            {"Briefkopf", QString::fromUtf8("SchriftGr\xC3\xB6\xC3\x9F" "e"), "12"},
            {"Protokoll", QString::fromUtf8("\xC3\x9C" "bersetzen"), "1"},
            {"Merkmale Arbeiterinnen", QString::fromUtf8("C-Haarl\xC3\xA4nge k"), "90%"},
        };
        Testumgebung::schreibeDatei(datei(), vorher);
        // Each line reads in its own encoding, both before the write and after it from the disk.
        pruefeLesungen(umlautSchluessel, datei());
        QCOMPARE(Ini::text("Briefkopf", "Ort", "VORGABE", datei()), QString::fromUtf8("Z\xC3\xBCrich"));

        QVERIFY(Ini::schreibe("Briefkopf", schluessel, wert, datei()));
        QCOMPARE(Testumgebung::leseDatei(datei()), nachher);
        Ini::vergiss();
        pruefeLesungen(umlautSchluessel, datei());
        QCOMPARE(Ini::text("Briefkopf", schluessel, "VORGABE", datei()), wert);
        // Writing what the file holds again changes nothing: no key is added twice.
        for (const Lesung& l : umlautSchluessel)
            QVERIFY(Ini::schreibe(l.sektion, l.schluessel, l.erwartet, datei()));
        QCOMPARE(Testumgebung::leseDatei(datei()), nachher);
    }

    // A settings file saved as "Unicode" on Windows: UTF-16 with its byte-order mark.
    // Without the mark, the zero bytes of the first line tell UTF-16 and its byte order, and the
    // file stays without a mark.
    void utf16_data()
    {
        QTest::addColumn<bool>("grossEndian");
        QTest::addColumn<bool>("mitMarke");
        QTest::newRow("utf-16le") << false << true;
        QTest::newRow("utf-16be") << true << true;
        QTest::newRow("utf-16le ohne marke") << false << false;
        QTest::newRow("utf-16be ohne marke") << true << false;
    }
    void utf16()
    {
        QFETCH(bool, grossEndian);
        QFETCH(bool, mitMarke);
        const auto art = grossEndian ? Textkodierung::Utf16::BigEndian : Textkodierung::Utf16::LittleEndian;
        // kodiert builds the file's bytes: the mark when the row has one, then the text in the
        // row's byte order.
        const auto kodiert = [art, mitMarke](const char* text) {
            return (mitMarke ? Textkodierung::utf16Bom(art) : QByteArray())
                   + Textkodierung::nachUtf16(QString::fromUtf8(text), art);
        };
        const char* vorher = "[Start]\r\nNeu=False\r\nSprache=2\r\n"
                             "[Briefkopf]\r\nName=J\xC3\xB6rg \xE2\x82\xAC\r\nStra\xC3\x9F" "e=Hauptstra\xC3\x9F" "e 1\r\n"
                             "Text Links=70\r\n\r\n"
                             "[Merkmale Arbeiterinnen]\r\nC-Haarl\xC3\xA4nge k=90%\r\nC-Klasse 0=14-18\r\n";
        Testumgebung::schreibeDatei(datei(), kodiert(vorher));
        pruefeLesungen({{"Briefkopf", "Name", QString::fromUtf8("J\xC3\xB6rg \xE2\x82\xAC")},
                        {"Briefkopf", QString::fromUtf8("Stra\xC3\x9F" "e"), QString::fromUtf8("Hauptstra\xC3\x9F" "e 1")},
                        {"Merkmale Arbeiterinnen", QString::fromUtf8("C-Haarl\xC3\xA4nge k"), "90%"},
                        {"Merkmale Arbeiterinnen", "C-Klasse 0", "14-18"}},
                       datei());
        QCOMPARE(Ini::zahl("Start", "Sprache", 0, datei()), 2);
        // Numbers read from UTF-16 as well.
        QCOMPARE(Ini::zahl("Briefkopf", "Text Links", 60, datei()), 70);

        // Ort goes after Text Links, before the blank line that ends [Briefkopf], and Text Links
        // changes in place. The whole file keeps its UTF-16 byte order, with or without the mark.
        QVERIFY(Ini::schreibe("Briefkopf", "Ort", QString::fromUtf8("\xC5\x81\xC3\xB3" "d\xC5\xBA"), datei()));
        QVERIFY(Ini::schreibe("Briefkopf", "Text Links", "80", datei()));
        QCOMPARE(Testumgebung::leseDatei(datei()),
                 kodiert("[Start]\r\nNeu=False\r\nSprache=2\r\n"
                         "[Briefkopf]\r\nName=J\xC3\xB6rg \xE2\x82\xAC\r\nStra\xC3\x9F" "e=Hauptstra\xC3\x9F" "e 1\r\n"
                         "Text Links=80\r\nOrt=\xC5\x81\xC3\xB3" "d\xC5\xBA\r\n\r\n"
                         "[Merkmale Arbeiterinnen]\r\nC-Haarl\xC3\xA4nge k=90%\r\nC-Klasse 0=14-18\r\n"));
    }

    // A text comes back from the file exactly as it was written; numbers are never quoted.
    void textHinUndZurueck_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QByteArray>("zeile"); // the line in the file
        QTest::newRow("schlicht") << "Hans Meier" << QByteArray("x=Hans Meier");
        QTest::newRow("leer") << "" << QByteArray("x=");
        // schreibeText quotes a value whose outer blanks or tab would otherwise be trimmed away on
        // reading.
        QTest::newRow("blanks aussen") << "  Kubital " << QByteArray("x=\"  Kubital \"");
        QTest::newRow("tab am ende") << "a\t" << QByteArray("x=\"a\t\"");
        // A value already in matching quotes gets one more pair, since reading strips one:
        // ""Kubital"" reads back as "Kubital".
        QTest::newRow("in anfuehrungszeichen") << "\"Kubital\"" << QByteArray("x=\"\"Kubital\"\"");
        QTest::newRow("blanks und anfuehrungszeichen") << " \"Kubital\" " << QByteArray("x=\" \"Kubital\" \"");
        QTest::newRow("einfache anfuehrungszeichen") << "'a'" << QByteArray("x=\"'a'\"");
        // Inner quotes and an unmatched leading quote are written bare, since reading keeps them.
        QTest::newRow("anfuehrungszeichen innen") << "sagt \"ja\" oft" << QByteArray("x=sagt \"ja\" oft");
        QTest::newRow("eines vorn") << "\"a" << QByteArray("x=\"a");
        QTest::newRow("nur eines") << "\"" << QByteArray("x=\"");
        // A value of only blanks needs quotes, or it would read back empty.
        QTest::newRow("nur blanks") << "   " << QByteArray("x=\"   \"");
        QTest::newRow("umlaut mit blank") << QString::fromUtf8("K\xC3\xB6ln ") << QByteArray("x=\"K\xC3\xB6ln \"");
    }
    void textHinUndZurueck()
    {
        QFETCH(QString, wert);
        QFETCH(QByteArray, zeile);
        Testumgebung::schreibeDatei(datei(), "[A]\nx=alt\n");
        QVERIFY(Ini::schreibeText("A", "x", wert, datei()));
        QCOMPARE(Testumgebung::leseDatei(datei()), "[A]\n" + zeile + "\n");
        Ini::vergiss();
        QCOMPARE(Ini::text("A", "x", "VORGABE", datei()), wert);
        QString ziel = QStringLiteral("alt");
        // lese changes the target for every non-empty value, including one made of blanks.
        QCOMPARE(Ini::lese("A", "x", ziel, datei()), !wert.isEmpty());
        QCOMPARE(ziel, wert.isEmpty() ? QStringLiteral("alt") : wert);
    }

    // A gathering tells whether every write since it began reached its file.
    void sammelnMeldetFehlschlag()
    {
        Testumgebung::schreibeDatei(datei(), "[A]\nx=1\n");
        {
            Ini::Sammeln sammeln;
            QVERIFY(Ini::schreibe("A", "x", "2", datei()));
            QVERIFY(sammeln.schreibeJetzt());
        }
        // The path's folder is missing, so this write fails outside any gathering.
        QVERIFY(!Ini::schreibe("A", "x", "3", ohneOrdner())); // an earlier failure does not count
        {
            Ini::Sammeln sammeln;
            QVERIFY(Ini::schreibe("A", "x", "4", datei()));
            QVERIFY(QFile::setPermissions(datei(), QFile::ReadOwner));
            // The file turned read-only after the write was gathered, so the flush fails.
            QVERIFY(!sammeln.schreibeJetzt());
        }
        // The failed flush left the file at the value written by the first scope.
        QCOMPARE(Testumgebung::leseDatei(datei()), QByteArray("[A]\nx=2\n"));
        {
            Ini::Sammeln sammeln;
            // The file is still read-only from the scope before, and the gathering then reports
            // failure as well.
            QVERIFY(!Ini::schreibe("A", "x", "5", datei())); // refused at once
            QVERIFY(!sammeln.schreibeJetzt());
        }
    }
};

ALARIX_TEST_MAIN(TstIni)
#include "tst_ini.moc"
