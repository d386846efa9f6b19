#pragma once
#include <QList>
#include <QString>
#include <functional>

// Message boxes with the old styles, over QMessageBox. Tests switch the service to its test
// mode: then no box is shown, every call is recorded and answered from a queue.
namespace Meldung {

enum class Symbol { Keins, Kritisch, Frage, Ausruf, Information };
enum class Knoepfe { OK, JaNein, JaNeinAbbrechen, OKAbbrechen };
enum class Antwort { OK, Ja, Nein, Abbrechen };

// Shows the box modally and returns the button pressed. The first button is the default
// unless standard names another of the box's buttons. Escape gives Abbrechen where the box
// has it, else Nein where it has that, else OK.
Antwort zeige(const QString& text, Symbol symbol = Symbol::Keins, Knoepfe knoepfe = Knoepfe::OK,
              const QString& titel = QString(), int standardKnopf = 0);

struct Eintrag {
    Symbol symbol;
    Knoepfe knoepfe;
    QString titel;
    QString text;
};

namespace Test {
// Switches test mode on (answers from the queue) and empties queue, record and callback.
void ein();
void aus();
bool aktiv();
// Queues the next answer; with an empty queue a box is answered with its default button.
void antworte(Antwort antwort);
// Runs before the answer is taken (lets a test look at the program's state during the box).
void beiMeldung(std::function<void(const Eintrag&)> f);
QList<Eintrag> protokoll();
void leeren();
}
}
