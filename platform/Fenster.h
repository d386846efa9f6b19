#pragma once
#include <QPointer>

// A window that is loaded on first touch and deleted when unloaded. Form() stores the instance
// before the window's load logic (Form_Load) runs, so that the logic may touch the window again.
// The class W builds its controls in its constructor and runs its load logic in Form_Load().
template <class W>
class Fenster {
public:
    static W& Form()
    {
        if (!s_instanz) {
            W* w = new W();
            s_instanz = w;
            w->Form_Load();
        }
        return *s_instanz;
    }
    static bool Geladen() { return !s_instanz.isNull(); }
    static W* Zeiger() { return s_instanz.data(); }
    // Unloads: the window is gone at once for every accessor; the object is deleted later.
    static void Entladen()
    {
        if (W* w = s_instanz.data()) {
            s_instanz = nullptr;
            w->hide();
            w->deleteLater();
        }
    }

protected:
    ~Fenster() = default;

private:
    static inline QPointer<W> s_instanz;
};
