#pragma once

// Small helpers of the event-driven runtime.
namespace Ablauf {
// Lets pending window events run (DoEvents).
void DoEvents();
// True while a running command lets events through DoEvents: what arrives then (a timer, another
// process's answer) must not act as if the command were over.
bool ImBefehl();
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

// The hourglass for the length of a scope: every way out restores the default pointer.
struct Sanduhrwache {
    Sanduhrwache() { Sanduhr(); }
    ~Sanduhrwache() { Normalzeiger(); }
    Sanduhrwache(const Sanduhrwache&) = delete;
    Sanduhrwache& operator=(const Sanduhrwache&) = delete;
};
}
