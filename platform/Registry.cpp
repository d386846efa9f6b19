#include "Registry.h"

#include "Pfade.h"

#include <QSettings>
#include <QStringList>

// The store is the file <settings folder>/<application>.conf, the file that
// QSettings(NativeFormat, UserScope, "Moravo", <application>) uses on Linux. It is opened by its
// explicit path on every call, because QSettings reads XDG_CONFIG_HOME only once per process.
namespace Registry {
namespace {
QString speicherDatei(const QString& anwendung)
{
    return Pfade::einstellungsOrdner() + u'/' + anwendung + QStringLiteral(".conf");
}

QString schluesselPfad(const QString& sektion, const QString& schluessel)
{
    return sektion + u'/' + schluessel;
}
}

QString GetSetting(const QString& anwendung, const QString& sektion, const QString& schluessel,
                   const QString& vorgabe)
{
    QSettings s(speicherDatei(anwendung), QSettings::IniFormat);
    const QString pfad = schluesselPfad(sektion, schluessel);
    if (!s.contains(pfad))
        return vorgabe;
    const QVariant wert = s.value(pfad);
    // A value with commas written by another program reads as a list; give it back as written.
    if (wert.metaType().id() == QMetaType::QStringList)
        return wert.toStringList().join(QStringLiteral(", "));
    return wert.toString();
}

bool SaveSetting(const QString& anwendung, const QString& sektion, const QString& schluessel,
                 const QString& wert)
{
    QSettings s(speicherDatei(anwendung), QSettings::IniFormat);
    if (!s.isWritable())
        return false;
    s.setValue(schluesselPfad(sektion, schluessel), wert);
    s.sync();
    return s.status() == QSettings::NoError;
}
}
