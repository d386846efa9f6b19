#pragma once
#include <QString>

// The main window's view switcher and hint line.
void AnsichtEinstellen(const QString& Name);
void HinweisAnzeigen(int Nr);
// Text of hint Nr in the current language (empty for 0 and unknown numbers).
QString HinweisText(int Nr);
// The main window's 200 ms timer: blinks a hint's first showing.
void Timer1_Timer();
