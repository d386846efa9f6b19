#pragma once
#include <QString>

// Composes record page 1 on the main window's scratch picture (keeps the judgement current).
void ProtokollZeichnen();
// Makes Name the default printer and the program's printer.
void StandardDruckerSetzen(const QString& Name, bool Erzwingen);
// Shows the print dialog, not modally.
void DruckenZeigen();
