#pragma once

// Small helpers of the event-driven runtime.
namespace Ablauf {
// Lets pending window events run (DoEvents).
void DoEvents();
// The screen's mouse pointer: one global setting, never stacked.
void Sanduhr();
void Normalzeiger();
bool IstSanduhr();
}
