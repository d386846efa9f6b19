#pragma once
#include <QString>

// The sample header fields of the main window.
class HG;
// Connects the header fields' handlers (while the main window is being built).
void KopfVerbinden(HG& hg);
void cbo_Rasse_Click();
// A two-digit year gets its century: above 90 "19", else "20"; other texts stay.
QString JahrVervollstaendigt(const QString& jahr);
