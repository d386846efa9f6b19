#include "results/Ergebnisdatei.h"

#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Dateidialog.h"
#include "platform/Meldung.h"
#include "platform/Pfade.h"
#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <functional>

namespace {

const QString GemeinsameVerbindung = QStringLiteral("Ergebnisse");
const QString DatumFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Text columns compare without regard to case, as the Jet engine did: "012mkw2009" and
// "012MKW2009" are one examination number. The declared sizes are not enforced; values are
// stored whole.
const QString TabelleErstellen = QStringLiteral(
    "CREATE TABLE Ergebnisse("
    "U_NR TEXT(10) NOT NULL COLLATE NOCASE CONSTRAINT U_NR PRIMARY KEY"
    ", ZB_NR TEXT(30) COLLATE NOCASE, Z_NAME TEXT(30) COLLATE NOCASE, A_D TEXT(9) COLLATE NOCASE"
    ", RASSE TEXT(30) COLLATE NOCASE, B_NAME TEXT(30) COLLATE NOCASE"
    ", ERGEBNIS TEXT(4) COLLATE NOCASE, DATUM DATETIME, VATER TEXT(30) COLLATE NOCASE"
    ", VOLK TEXT(30) COLLATE NOCASE"
    ", CI LONGTEXT COLLATE NOCASE, HI_DV LONGTEXT COLLATE NOCASE, PROZENT TEXT(70) COLLATE NOCASE"
    ", MERKMAL LONGTEXT COLLATE NOCASE"
    ", Grafik1 LONGTEXT COLLATE NOCASE, Grafik2 LONGTEXT COLLATE NOCASE"
    ", Grafik3 LONGTEXT COLLATE NOCASE, Grafik4 LONGTEXT COLLATE NOCASE"
    ")");

QString offenerPfad;  // the file open on the shared connection

// An SQLite URI for a file: "ro" and "rw" never create the file, whatever happens to it
// between our existence check and the open.
QString sqliteAdresse(const QString& vollerPfad, const QString& modus)
{
    return QUrl::fromLocalFile(vollerPfad).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=")
           + modus;
}

// Runs arbeit on a private connection to adresse and removes the connection again, so that
// the file is really closed when this returns. False when the file does not open.
bool mitEigenerVerbindung(const QString& adresse, const QString& optionen,
                          const std::function<bool(QSqlDatabase&)>& arbeit)
{
    static int zaehler = 0;
    const QString name = QStringLiteral("Ergebnisdatei-eigen-%1").arg(++zaehler);
    bool ergebnis = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setConnectOptions(optionen);
        db.setDatabaseName(adresse);
        if (db.open()) {
            ergebnis = arbeit(db);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ergebnis;
}

// Creates an empty file with a new name in ordner (never an existing one); empty on failure.
QString leereTemporaereDatei(const QString& ordner)
{
    for (int versuch = 0; versuch < 20; ++versuch) {
        const QString name = QStringLiteral("%1/.alarix-%2.tmp")
                                 .arg(ordner)
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        QFile f(name);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            f.close();
            return name;
        }
        if (!QFileInfo::exists(name))  // not a clash of names: the folder refuses new files
            return QString();
    }
    return QString();
}

void entferneMitNebendateien(const QString& datei)
{
    for (const char* endung : {"", "-journal", "-wal", "-shm"})
        QFile::remove(datei + QLatin1String(endung));
}

bool legeTabelleAn(QSqlDatabase& db)
{
    QSqlQuery q(db);
    return q.exec(TabelleErstellen);
}

bool hatErgebnisSpalten(QSqlDatabase& db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA main.table_info(Ergebnisse)")))
        return false;
    QStringList namen;
    while (q.next())
        namen << q.value(1).toString();
    if (namen.size() != ErgebnisSpalten().size())
        return false;
    for (int i = 0; i < namen.size(); ++i)
        if (namen[i].compare(ErgebnisSpalten()[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

void meldeKeineErgebnisdatei(const QString& pfad)
{
    Meldung::zeige(pfad + QLatin1Char('\n') + Texte::sMsgDateiNichtGefunden + QLatin1Char('\n')
                       + Texte::sMsgUeberpruefenPfadDateinamenangabe,
                   Meldung::Symbol::Ausruf, Meldung::Knoepfe::OK, Texte::sTabelleOeffnen);
}

bool gleichesWort(const QString& wort, QString GespeicherteWoerter::*feld)
{
    for (int s = 0; s < GespeicherteSprachen; ++s)
        if (GleichesWort(wort, WoerterDerSprache(s).*feld))
            return true;
    return false;
}

QChar asciiKlein(QChar c) { return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c; }

}  // namespace

const QStringList& ErgebnisSpalten()
{
    static const QStringList spalten = {
        QStringLiteral("U_NR"),    QStringLiteral("ZB_NR"),   QStringLiteral("Z_NAME"),
        QStringLiteral("A_D"),     QStringLiteral("RASSE"),   QStringLiteral("B_NAME"),
        QStringLiteral("ERGEBNIS"), QStringLiteral("DATUM"),  QStringLiteral("VATER"),
        QStringLiteral("VOLK"),    QStringLiteral("CI"),      QStringLiteral("HI_DV"),
        QStringLiteral("PROZENT"), QStringLiteral("MERKMAL"), QStringLiteral("Grafik1"),
        QStringLiteral("Grafik2"), QStringLiteral("Grafik3"), QStringLiteral("Grafik4")};
    return spalten;
}

bool TabelleAnlegen(const QString& Dateiname)
{
    if (Dateiname.isEmpty())
        return false;
    const QFileInfo ziel(Dateiname);
    const QString zielPfad = ziel.absoluteFilePath();
    if (ziel.exists() || ziel.isSymLink() || !QFileInfo(ziel.absolutePath()).isDir())
        return false;

    const QString temp = leereTemporaereDatei(ziel.absolutePath());
    if (temp.isEmpty())
        return false;
    const bool angelegt =
        mitEigenerVerbindung(sqliteAdresse(temp, QStringLiteral("rw")), QStringLiteral("QSQLITE_OPEN_URI"),
                             legeTabelleAn);
    // QFile::rename refuses an existing target, so a file that appeared meanwhile stays as it is.
    if (angelegt && QFile::rename(temp, zielPfad))
        return true;
    entferneMitNebendateien(temp);
    return false;
}

bool IstErgebnisdatei(const QString& pfad)
{
    if (pfad.isEmpty())
        return false;
    const QFileInfo datei(pfad);
    if (!datei.isFile())
        return false;
    const QString voll = datei.absoluteFilePath();
    if (mitEigenerVerbindung(sqliteAdresse(voll, QStringLiteral("ro")),
                             QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"), hatErgebnisSpalten))
        return true;
    // A save cut off (the program killed, the power gone) leaves a journal that only a writing
    // connection rolls back; a reading one cannot read the file until then. "rw" never creates.
    if (!QFileInfo::exists(voll + QStringLiteral("-journal")) && !QFileInfo::exists(voll + QStringLiteral("-wal")))
        return false;
    return mitEigenerVerbindung(sqliteAdresse(voll, QStringLiteral("rw")), QStringLiteral("QSQLITE_OPEN_URI"),
                                hatErgebnisSpalten);
}

bool ErgebnisdateiOeffnen(const QString& pfad)
{
    ErgebnisdateiSchliessen();
    if (!IstErgebnisdatei(pfad))
        return false;
    const QString voll = QFileInfo(pfad).absoluteFilePath();
    QSqlDatabase db = QSqlDatabase::contains(GemeinsameVerbindung)
                          ? QSqlDatabase::database(GemeinsameVerbindung, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), GemeinsameVerbindung);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    db.setDatabaseName(sqliteAdresse(voll, QStringLiteral("rw")));
    if (!db.open())
        return false;
    offenerPfad = voll;
    return true;
}

QSqlDatabase ErgebnisVerbindung()
{
    if (!QSqlDatabase::contains(GemeinsameVerbindung))
        return QSqlDatabase();
    return QSqlDatabase::database(GemeinsameVerbindung, false);
}

void ErgebnisdateiSchliessen()
{
    if (QSqlDatabase::contains(GemeinsameVerbindung))
        QSqlDatabase::database(GemeinsameVerbindung, false).close();
    offenerPfad.clear();
}

QString OffeneErgebnisdatei()
{
    return ErgebnisVerbindung().isOpen() ? offenerPfad : QString();
}

int ZeilenZahl()
{
    QSqlDatabase db = ErgebnisVerbindung();
    if (!db.isOpen())
        return 0;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM Ergebnisse")) || !q.next())
        return 0;
    return q.value(0).toInt();
}

bool ZeileErsetzen(const Ergebniszeile& zeile, QString* fehler)
{
    QSqlDatabase db = ErgebnisVerbindung();
    auto scheitern = [&](const QString& text) {
        if (fehler)
            *fehler = text;
        return false;
    };
    if (!db.isOpen() || OffeneErgebnisdatei().isEmpty())
        return scheitern(QStringLiteral("no results file is open"));
    QVariant unr;
    QStringList namen, stellen;
    for (const auto& [name, wert] : zeile) {
        if (name == QStringLiteral("U_NR"))
            unr = wert;
        namen << name;
        stellen << QStringLiteral("?");
    }
    if (!db.transaction())
        return scheitern(db.lastError().text());
    QSqlQuery loeschen(db);
    loeschen.prepare(QStringLiteral("DELETE FROM Ergebnisse WHERE U_NR = ?"));
    loeschen.addBindValue(unr);
    QSqlQuery einfuegen(db);
    einfuegen.prepare(QStringLiteral("INSERT INTO Ergebnisse (") + namen.join(QStringLiteral(", "))
                      + QStringLiteral(") VALUES (") + stellen.join(QStringLiteral(", ")) + QLatin1Char(')'));
    for (const auto& eintrag : zeile)
        einfuegen.addBindValue(eintrag.second);
    QString text;
    if (!loeschen.exec())
        text = loeschen.lastError().text();
    else if (!einfuegen.exec())
        text = einfuegen.lastError().text();
    else if (!db.commit())
        text = db.lastError().text();
    else
        return true;
    db.rollback();
    return scheitern(text);
}

bool NummerVorhanden(const QString& unr)
{
    QSqlDatabase db = ErgebnisVerbindung();
    if (!db.isOpen())
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM Ergebnisse WHERE U_NR = ?"));
    q.addBindValue(unr);
    return q.exec() && q.next();
}

QString DatumText(const QDateTime& datum)
{
    if (!datum.isValid())
        return QString();
    return datum.toString(DatumFormat);
}

QDateTime DatumAusText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QDateTime();
    QDateTime d = QDateTime::fromString(t, DatumFormat);
    if (!d.isValid())
        d = QDateTime::fromString(t, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!d.isValid())
        d = QDateTime::fromString(t, Qt::ISODateWithMs);
    return d;
}

void TabelleWaehlen()
{
    const QString ordner = Pfade::wabenhofOrdner();
    QDir().mkpath(ordner);
    const auto wahl = Dateidialog::oeffnen(Texte::sTabelleOeffnen, ordner,
                                           Texte::sProgrammErgebnisse + QStringLiteral(" (*.wdb)"), true);
    if (!wahl)
        return;
    const QString pfad = wahl->isEmpty() ? QString() : QFileInfo(*wahl).absoluteFilePath();
    if (!IstErgebnisdatei(pfad)) {
        meldeKeineErgebnisdatei(pfad.isEmpty() ? *wahl : pfad);
        return;
    }
    Haupt::Datenbank = pfad;
    Registry::SaveSetting(QStringLiteral("Moravo"), QStringLiteral("0ptionen"), QStringLiteral("Tabelle"),
                          pfad);
}

const GespeicherteWoerter& WoerterDerSprache(int sprache)
{
    static const GespeicherteWoerter woerter[GespeicherteSprachen] = {
        {QStringLiteral("Arbeiter"), QStringLiteral("Drohnen"), QStringLiteral("Ja"), QStringLiteral("Nein")},
        {QStringLiteral("Workers"), QStringLiteral("Drones"), QStringLiteral("Yes"), QStringLiteral("No")},
        {QStringLiteral("Ouvrières"), QStringLiteral("Mâles"), QStringLiteral("Oui"), QStringLiteral("Non")},
    };
    return woerter[(sprache >= 0 && sprache < GespeicherteSprachen) ? sprache : 0];
}

bool GleichesWort(const QString& a, const QString& b)
{
    const QString x = a.trimmed();
    const QString y = b.trimmed();
    if (x.size() != y.size())
        return false;
    for (qsizetype i = 0; i < x.size(); ++i)
        if (asciiKlein(x[i]) != asciiKlein(y[i]))
            return false;
    return true;
}

bool IstArbeiterWort(const QString& wort) { return gleichesWort(wort, &GespeicherteWoerter::Arbeiter); }
bool IstDrohnenWort(const QString& wort) { return gleichesWort(wort, &GespeicherteWoerter::Drohnen); }
bool IstJaWort(const QString& wort) { return gleichesWort(wort, &GespeicherteWoerter::Ja); }
