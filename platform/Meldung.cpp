/*
 * Shows a message box or, in test mode, records the call and answers it without showing anything.
 * zeige packs its arguments into an Eintrag and hands it to imTest or mitBox according to the
 * shared Testzustand, which the Test functions set, fill and read. Both paths take the buttons,
 * the default and the escape answer from the same helpers, so an unanswered test box returns what
 * the real box's default button would.
 */
#include "Meldung.h"

#include "Dialogeltern.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

namespace Meldung {
namespace {

struct Testzustand {
    bool aktiv = false;
    QQueue<Antwort> antworten;
    QList<Eintrag> protokoll;
    std::function<void(const Eintrag&)> beiMeldung;
};

Testzustand& test()
{
    // Made on first use and shared by every call in the process.
    static Testzustand t;
    return t;
}

// The order of this list is the order of the buttons on the box and the index range of
// standardKnopf.
QList<Antwort> knoepfeVon(Knoepfe knoepfe)
{
    switch (knoepfe) {
    case Knoepfe::OK:
        return {Antwort::OK};
    case Knoepfe::JaNein:
        return {Antwort::Ja, Antwort::Nein};
    case Knoepfe::JaNeinAbbrechen:
        return {Antwort::Ja, Antwort::Nein, Antwort::Abbrechen};
    case Knoepfe::OKAbbrechen:
        return {Antwort::OK, Antwort::Abbrechen};
    }
    // Reached only for a value outside the enumeration.
    return {Antwort::OK};
}

Antwort standardAntwort(Knoepfe knoepfe, int standardKnopf)
{
    const QList<Antwort> k = knoepfeVon(knoepfe);
    // An index outside the buttons falls back to the first: standardKnopf 2 with JaNein gives Ja.
    return (standardKnopf >= 0 && standardKnopf < k.size()) ? k[standardKnopf] : k.front();
}

Antwort escapeAntwort(Knoepfe knoepfe)
{
    const QList<Antwort> k = knoepfeVon(knoepfe);
    if (k.contains(Antwort::Abbrechen))
        return Antwort::Abbrechen;
    if (k.contains(Antwort::Nein))
        return Antwort::Nein;
    return Antwort::OK;
}

QMessageBox::Icon qtSymbol(Symbol symbol)
{
    switch (symbol) {
    case Symbol::Kritisch:
        return QMessageBox::Critical;
    case Symbol::Frage:
        return QMessageBox::Question;
    case Symbol::Ausruf:
        return QMessageBox::Warning;
    case Symbol::Information:
        return QMessageBox::Information;
    case Symbol::Keins:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton qtKnopf(Antwort antwort)
{
    switch (antwort) {
    case Antwort::OK:
        return QMessageBox::Ok;
    case Antwort::Ja:
        return QMessageBox::Yes;
    case Antwort::Nein:
        return QMessageBox::No;
    case Antwort::Abbrechen:
        return QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

Antwort imTest(const Eintrag& eintrag, int standardKnopf)
{
    Testzustand& t = test();
    // Recorded before the callback runs, so the callback already finds this entry in protokoll.
    t.protokoll.append(eintrag);
    if (t.beiMeldung) {
        const auto f = t.beiMeldung; // the callback may replace itself
        f(eintrag);
    }
    // A queued answer is returned as it is, even when the box has no such button.
    if (!t.antworten.isEmpty())
        return t.antworten.dequeue();
    return standardAntwort(eintrag.knoepfe, standardKnopf);
}

Antwort mitBox(const Eintrag& eintrag, int standardKnopf)
{
    // An empty title shows the program's name, as the old message boxes did.
    const QString titel = eintrag.titel.isEmpty() ? QGuiApplication::applicationDisplayName() : eintrag.titel;
    // The old boxes broke lines at a lone carriage return too; the record keeps the text as built.
    QString text = eintrag.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    GehaltenerDialog<QMessageBox> box(qtSymbol(eintrag.symbol), titel, text, QMessageBox::NoButton, DialogEltern());
    box->setTextFormat(Qt::PlainText); // a "<" in a path or name is shown as it is
    const QList<Antwort> knoepfe = knoepfeVon(eintrag.knoepfe);
    // Pairs each added button with its answer, since after exec the box reports only the clicked
    // button's pointer.
    QList<QPair<QAbstractButton*, Antwort>> zuordnung;
    for (const Antwort a : knoepfe)
        zuordnung.append(qMakePair(static_cast<QAbstractButton*>(box->addButton(qtKnopf(a))), a));
    box->setDefaultButton(qtKnopf(standardAntwort(eintrag.knoepfe, standardKnopf)));
    box->setEscapeButton(box->button(qtKnopf(escapeAntwort(eintrag.knoepfe))));
    box.exec();
    const QAbstractButton* geklickt = box ? box->clickedButton() : nullptr;
    for (const auto& [knopf, antwort] : zuordnung) {
        if (geklickt && knopf == geklickt)
            return antwort;
    }
    // When box tests false or no clicked button matches, the result is the answer Escape gives.
    return escapeAntwort(eintrag.knoepfe);
}
}

Antwort zeige(const QString& text, Symbol symbol, Knoepfe knoepfe, const QString& titel, int standardKnopf)
{
    const Eintrag eintrag{symbol, knoepfe, titel, text};
    return test().aktiv ? imTest(eintrag, standardKnopf) : mitBox(eintrag, standardKnopf);
}

namespace Test {
void ein()
{
    Testzustand& t = test();
    t.aktiv = true;
    t.antworten.clear();
    t.protokoll.clear();
    t.beiMeldung = nullptr; // a callback of an earlier case may refer to objects that are gone
}

// Only clears the flag: queue, record and callback stay until the next ein.
void aus()
{
    test().aktiv = false;
}

bool aktiv()
{
    return test().aktiv;
}

void antworte(Antwort antwort)
{
    test().antworten.enqueue(antwort);
}

void beiMeldung(std::function<void(const Eintrag&)> f)
{
    test().beiMeldung = std::move(f);
}

QList<Eintrag> protokoll()
{
    return test().protokoll;
}

void leeren()
{
    test().protokoll.clear();
}
}
}
