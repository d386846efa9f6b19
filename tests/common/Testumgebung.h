#pragma once
#include <QApplication>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QtTest>

// Every test program runs in a user of its own: a temporary HOME, XDG_CONFIG_HOME and
// XDG_RUNTIME_DIR, offscreen, with message boxes and file dialogs in test mode.
class HG;
class Optionen;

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
// A results file at pfad with one row per map of column values (a column left out or given as
// an invalid QVariant stores NULL; U_NR is required), registered as the current results file in
// the temporary user's registry store. Creates the folder.
bool ergebnisdatei(const QString& pfad, const QList<QVariantMap>& zeilen);
// Registers pfad as the current results file ("Moravo"/"0ptionen"/"Tabelle").
void registrieren(const QString& pfad);
// Runs statements on a connection of its own to the file pfad (test setup: triggers, pragmas).
bool sqlAusfuehren(const QString& pfad, const QStringList& saetze);
// Rebuilds the table Ergebnisse of the file pfad, as another tool's schema would have it, and
// copies its rows over: its CREATE TABLE statement changed as aenderung says ("+clause" puts a
// table constraint into it, "++clause" appends to it, as " WITHOUT ROWID", "alt=>neu" replaces a
// part of it).
bool tabelleUmbauen(const QString& pfad, const QString& aenderung);
// A connection of another program to the file pfad, for as long as the object lives; it never
// waits for a lock. sperren() takes the file's exclusive lock, which the program then meets;
// the lock is given back at freigeben() or at the end.
class AnderesProgramm {
public:
    explicit AnderesProgramm(const QString& pfad);
    ~AnderesProgramm();
    AnderesProgramm(const AnderesProgramm&) = delete;
    AnderesProgramm& operator=(const AnderesProgramm&) = delete;
    bool offen() const;
    bool ausfuehren(const QString& satz);
    bool sperren();    // BEGIN EXCLUSIVE
    bool freigeben();  // ROLLBACK
};
// The stored row with this U_NR: column name -> value (NULL as an invalid QVariant); empty when
// there is none. Read on a connection of its own.
QVariantMap gespeicherteZeile(const QString& pfad, const QString& unr);
// The U_NR of every stored row, in key order.
QStringList gespeicherteNummern(const QString& pfad);
// Stores these bytes as the TEXT of column spalte in the row with this U_NR, as another tool may
// (Windows-1252, or bytes that are no UTF-8 at all).
bool textBytesSetzen(const QString& pfad, const QString& unr, const QString& spalte, const QByteArray& bytes);
// A stored value as SQLite holds it: its type (typeof) and its bytes (a number as its text).
struct Rohwert {
    QString typ;
    QByteArray bytes;
    bool operator==(const Rohwert& b) const { return typ == b.typ && bytes == b.bytes; }
};
// Column spalte of the row with this U_NR as stored; typ "" when there is no such row.
Rohwert rohwert(const QString& pfad, const QString& unr, const QString& spalte);
// Before and after a case that drives the program: a fresh temporary user and no test seams
// left; afterwards every window unloaded and start-up's state reset.
void programmVorbereiten();
void programmAufraeumen();
// A settings file with the given bytes in the temporary user and the main window loaded from it
// (which loads the options dialog too).
::HG& hauptfenster(const QByteArray& einstellungen = "[Start]\nNeu=False\n");
// For a test program on the shown main window: the runtime set up (fonts, locale), the main
// window loaded from the default settings with the German texts, shown and exposed.
::HG& hauptfensterGezeigt();
// SHA-1 of a file's bytes (never-overwrite checks).
QByteArray pruefsumme(const QString& pfad);
// Writes the picture-size setting ([Allgemeines] Scann) into the settings file Haupt::IniDatei.
void scannSetzen(const QString& wert);
// The options dialog shown and exposed.
::Optionen& optionenGezeigt();
// Keeps the offscreen platform's "This plugin does not support ..." warnings (at every raise()
// and the like) out of the output; every other message goes to the handler installed before.
void ohneRaiseWarnungen();
// A data table of the three languages: column "sprache" (0 German, 1 English, 2 French), rows
// "de", "en", "fr".
void dreiSprachen();
// Replaces each of these test seams with a body that does nothing and returns an empty value.
void nahtLeer(const QStringList& namen);
// The rows of the main window's list nr (Liste(nr)), top to bottom, and their wing numbers (the
// first three characters of each row).
QStringList listenZeilen(int nr);
QStringList listenNummern(int nr);
// Empties the main window's lists (without running their handlers), forgets every wing label
// position on the overview and the picture history (GrafikFeld 1..4).
void listenUndFluegelLeeren(std::initializer_list<int> listen);
// The worked example's wing in measuring-picture pixels, points 1..8 (CI 2.35, HI 0.812, DV 1.488
// at 1200 dpi and zoom 1).
QList<QPointF> beispielfluegel();
// Sets the measuring points 1..n (Haupt::MessX/MessY) to these points, each coordinate times faktor.
void messpunkteSetzen(const QList<QPointF>& punkte, float faktor = 1.0f);
// Pixels in a rectangle of an image in the dark blue of wing labels and points
// (blue above 120, red and green below 90).
int blaueImBereich(const QImage& bild, const QRect& bereich);
// Whether the test runs as the superuser, who reads and writes whatever the permissions say.
bool alsRoot();
// Runs the current test function's current row in a child process of this test program under
// the unprivileged uid and gid 65534 (setpriv from util-linux), from a copy of the program in a
// temporary folder that user can reach. Empty when the child ran the row and it passed there,
// else what went wrong with the child's output.
QString zeileUnprivilegiert();
// Empties every text slot, as before the first language table runs.
void slotsLeeren();
// Drags a window's title strip with the left button from (100, 10) by weg, as the user does.
void leisteZiehen(QWidget* leiste, const QPoint& weg);
}

// At the start of a test row that needs an ordinary user's permissions (a read-only folder, an
// unreadable file): as the superuser the row runs in an unprivileged child instead, and its
// result is the child's; otherwise the row goes on here.
#define ALARIX_OHNE_ROOT()                                                \
    do {                                                                  \
        if (Testumgebung::alsRoot()) {                                    \
            const QString fehlerDesKinds = Testumgebung::zeileUnprivilegiert(); \
            QVERIFY2(fehlerDesKinds.isEmpty(), qPrintable(fehlerDesKinds)); \
            return;                                                       \
        }                                                                 \
    } while (false)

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
