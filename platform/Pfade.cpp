#include "Pfade.h"

#include <QCoreApplication>
#include <QDir>

namespace Pfade {
namespace {
QString& programmOrdnerVorgabe()
{
    static QString ordner;
    return ordner;
}

// An environment folder counts only when it is set and absolute (as the XDG rules ask);
// it is read on every call, so that tests may change it between cases.
QString umgebungsOrdner(const char* name)
{
    const QString wert = qEnvironmentVariable(name);
    if (wert.isEmpty() || !QDir::isAbsolutePath(wert))
        return QString();
    return QDir::cleanPath(wert);
}
}

QString programmOrdner()
{
    if (!programmOrdnerVorgabe().isEmpty())
        return programmOrdnerVorgabe();
    return QCoreApplication::applicationDirPath();
}

void setzeProgrammOrdner(const QString& ordner)
{
    programmOrdnerVorgabe() = ordner.isEmpty() ? QString() : QDir::cleanPath(ordner);
}

QString heimOrdner()
{
    const QString heim = umgebungsOrdner("HOME");
    return heim.isEmpty() ? QDir::homePath() : heim;
}

QString einstellungsOrdner()
{
    QString basis = umgebungsOrdner("XDG_CONFIG_HOME");
    if (basis.isEmpty())
        basis = heimOrdner() + QStringLiteral("/.config");
    return basis + QStringLiteral("/Moravo");
}

QString einstellungsDatei()
{
    return einstellungsOrdner() + QStringLiteral("/Moravo.ini");
}

QString sperrOrdner()
{
    const QString laufzeit = umgebungsOrdner("XDG_RUNTIME_DIR");
    return laufzeit.isEmpty() ? QDir::tempPath() : laufzeit;
}

QString wabenhofOrdner()
{
    return heimOrdner() + QStringLiteral("/Wabenhof");
}
}
