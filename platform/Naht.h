#pragma once
#include <QStringList>
#include <QVariant>
#include <functional>

// Test seams on the program's entry points. While recording is on, every entry point that asks
// here is logged by name; a test may replace what an entry point does for the run of a test.
// Off (the default) costs a flag test per call.
namespace Naht {
using Ersatz = std::function<QVariant(const QVariantList&)>;

// Logs the call and, when a replacement is set for the name, runs it and gives its result.
// True means: the replacement ran, the entry point returns *ergebnis without doing its work.
bool ersetzt(const char* name, const QVariantList& argumente = {}, QVariant* ergebnis = nullptr);

void aufzeichnen(bool ein);
bool zeichnetAuf();
QStringList protokoll();
// The same with the arguments: "AnsichtEinstellen(Alle)", "StandardDruckerSetzen(A,true)".
QStringList protokollMitArgumenten();
void leeren();
void ersetze(const QString& name, Ersatz f);
void alleZuruecksetzen();
}
