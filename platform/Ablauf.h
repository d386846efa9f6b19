#pragma once

// Small helpers of the event-driven runtime.
namespace Ablauf {
// Lets pending window events run (DoEvents).
void DoEvents();
// The screen's mouse pointer: one global setting, never stacked.
void Sanduhr();
void Normalzeiger();
bool IstSanduhr();

// Runs one step of a sequence that goes on when a step fails: whatever the step throws ends
// the step, not the sequence.
template <class F>
void schritt(F&& f)
{
    try {
        f();
    } catch (...) {
    }
}
}
