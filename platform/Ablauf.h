#pragma once

// Small helpers of the event-driven runtime.
namespace Ablauf {
// Lets pending window events run (DoEvents).
void DoEvents();
// The screen's mouse pointer: one global setting, never stacked.
void Sanduhr();
void Normalzeiger();
bool IstSanduhr();
// The hourglass for the length of a scope: every way out restores the default pointer.
struct Sanduhrwache {
    Sanduhrwache() { Sanduhr(); }
    ~Sanduhrwache() { Normalzeiger(); }
    Sanduhrwache(const Sanduhrwache&) = delete;
    Sanduhrwache& operator=(const Sanduhrwache&) = delete;
};
}
