#pragma once
#include <QString>

// The per-user registry settings of an application ("Moravo"), kept in the settings folder
// through QSettings (native format). Read one value with a default; write one value.
namespace Registry {
// The stored value, or vorgabe when the key is missing.
QString GetSetting(const QString& anwendung, const QString& sektion, const QString& schluessel,
                   const QString& vorgabe);
// Writes and flushes the value; false when it could not be written.
bool SaveSetting(const QString& anwendung, const QString& sektion, const QString& schluessel,
                 const QString& wert);
}
