#include "Testumgebung.h"

#include "platform/Dateidialog.h"
#include "platform/Ini.h"
#include "platform/Meldung.h"

#include "main/HG.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "results/Ergebnisdatei.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

namespace Testumgebung {
namespace {
QTemporaryDir* wurzel()
{
    static QTemporaryDir* d = new QTemporaryDir();
    return d;
}
void leereOrdner(const QString& pfad)
{
    QDir d(pfad);
    d.removeRecursively();
    QDir().mkpath(pfad);
    QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
}

QString heim() { return wurzel()->path() + QStringLiteral("/home"); }
QString konfig() { return wurzel()->path() + QStringLiteral("/config"); }
QString laufzeit() { return wurzel()->path() + QStringLiteral("/run"); }

void vorbereiten()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    leereOrdner(heim());
    leereOrdner(konfig());
    leereOrdner(laufzeit());
    QDir().mkpath(konfig() + QStringLiteral("/Moravo"));
    qputenv("HOME", heim().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", konfig().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", laufzeit().toLocal8Bit());
    Meldung::Test::ein();
    Dateidialog::Test::ein();
}

void frisch()
{
    leereOrdner(heim());
    leereOrdner(konfig());
    leereOrdner(laufzeit());
    QDir().mkpath(konfig() + QStringLiteral("/Moravo"));
    Ini::vergiss();
    Meldung::Test::ein();
    Dateidialog::Test::ein();
}

void schreibeDatei(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(inhalt);
}

QByteArray leseDatei(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool ergebnisdatei(const QString& pfad, const QList<QPair<QString, QString>>& zeilen)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    if (!QFileInfo::exists(pfad) && !TabelleAnlegen(pfad))
        return false;
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("testfuellung"));
        db.setDatabaseName(pfad);
        ok = db.open();
        for (const auto& [unr, datum] : zeilen) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO Ergebnisse (U_NR, Z_NAME, DATUM, CI, HI_DV, MERKMAL, PROZENT) "
                                     "VALUES (?, '?', ?, ' ', ' ', ' ', ';;;0')"));
            q.addBindValue(unr);
            q.addBindValue(datum.isEmpty() ? QVariant() : QVariant(datum));
            ok = q.exec() && ok;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("testfuellung"));
    return ok;
}

QByteArray pruefsumme(const QString& pfad)
{
    return QCryptographicHash::hash(leseDatei(pfad), QCryptographicHash::Sha1).toHex();
}

void programmVorbereiten()
{
    frisch();
    Naht::alleZuruecksetzen();
}

void programmAufraeumen()
{
    ProgrammZuruecksetzen();
    Naht::alleZuruecksetzen();
}

HG& hauptfenster(const QByteArray& einstellungen)
{
    schreibeDatei(Pfade::einstellungsDatei(), einstellungen);
    Haupt::IniDatei = Pfade::einstellungsDatei();
    return HG::Form();
}
}
