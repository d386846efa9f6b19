/*
 * Gives Qt widgets the behaviour of the old controls. Selection helpers change state through Qt's
 * own setters, so the widgets' signals run the handlers, while refills run with signals blocked.
 * It also holds typing guards, geometry in twips converted through dpi(), a click filter for
 * picture labels and an application style that widens click areas. The helpers keep no state of
 * their own, and most return early or give a neutral value for a null widget.
 */
#include "platform/Steuer.h"
#include "platform/Textfeld.h"

#include "platform/Zahlen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <cmath>
#include <limits>

namespace Steuer {
namespace {

// Eats typed characters on a pick list (the keyboard search of a combo box jumps to entries).
class TippSperre : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // A key with printable text and no Ctrl or Alt is swallowed; arrow keys (which have no
            // text) and shortcuts pass on to the combo box.
            if (!k->text().isEmpty() && k->text().at(0).isPrint()
                && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                return true;
        }
        return QObject::eventFilter(o, e);
    }
};
}

void waehle(QRadioButton* knopf, bool immer)
{
    if (!knopf)
        return;
    if (!knopf->isChecked()) {
        knopf->setChecked(true);  // toggled(true) runs the handling
    } else if (immer) {
        // The selection is unchanged, so setChecked would emit nothing; the signal is emitted by
        // hand to rerun the handling.
        emit knopf->toggled(true);
    }
}

void setzeWert(QCheckBox* kasten, int wert)
{
    if (kasten)
        kasten->setChecked(wert != 0);
}

int wert(const QCheckBox* kasten) { return kasten && kasten->isChecked() ? 1 : 0; }

bool waehle(QComboBox* box, int index)
{
    // An out-of-range index returns before setCurrentIndex, so the current entry and its handlers
    // stay untouched.
    if (!box || index < 0 || index >= box->count())
        return false;
    box->setCurrentIndex(index);
    return true;
}

void waehle(QListWidget* liste, int index)
{
    if (!liste)
        return;
    if (index < 0 || index >= liste->count()) {
        // Any out-of-range index, negative or too large, leaves no current row and no selection.
        liste->setCurrentRow(-1);
        liste->clearSelection();
        return;
    }
    liste->setCurrentRow(index);
}

QStringList zeilen(const QListWidget* liste)
{
    QStringList z;
    for (int i = 0; liste && i < liste->count(); ++i)
        z.append(liste->item(i)->text());
    return z;
}

void fuelle(QComboBox* box, const QStringList& eintraege)
{
    if (!box)
        return;
    // The blocker keeps clear, addItems and the index reset from firing any handler, and it lifts
    // when the function returns.
    QSignalBlocker sperre(box);
    // The text is saved first because clearing an editable box also empties its text.
    const QString text = box->isEditable() ? box->currentText() : QString();
    box->clear();
    box->addItems(eintraege);
    // addItems may select the first entry, so the box is set back to having no selection.
    box->setCurrentIndex(-1);
    if (box->isEditable())
        box->setEditText(text);
}

void leere(QComboBox* box) { fuelle(box, {}); }

void nurAuswahl(QComboBox* box)
{
    if (!box)
        return;
    box->setEditable(false);
    // The filter is a child of the box and is destroyed with it. It also goes on the popup view,
    // which receives the keys while the list is open.
    auto* sperre = new TippSperre(box);
    box->installEventFilter(sperre);
    if (box->view())
        box->view()->installEventFilter(sperre);
}

void eingabeKombi(QComboBox* box)
{
    if (!box)
        return;
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    ganzeLaenge(box->lineEdit());
}

void ganzeLaenge(QLineEdit* feld)
{
    if (feld)
        feld->setMaxLength(std::numeric_limits<int>::max());
}

void setzeText(QWidget* feld, const QString& text)
{
    // A widget of any other type is left unchanged.
    if (auto* e = qobject_cast<QLineEdit*>(feld))
        e->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(feld))
        c->setEditText(text);
    else if (auto* t = qobject_cast<Textfeld*>(feld))
        t->setText(text);
}

bool sichtbar(const QWidget* w) { return w && !w->isHidden(); }

double dpi()
{
    if (auto* s = QGuiApplication::primaryScreen())
        return s->logicalDotsPerInchX();
    return 96.0;
}

// The screen's dpi is read again on each conversion. At 96 dpi, 1440 twips give 96 pixels and 720
// twips give 48.
static int px(double twips) { return Zahlen::twipsZuPixel(twips, dpi()); }
static double tw(int pixel) { return Zahlen::pixelZuTwips(pixel, dpi()); }

void setzeLinks(QWidget* w, double t) { if (w) w->move(px(t), w->y()); }
void setzeOben(QWidget* w, double t) { if (w) w->move(w->x(), px(t)); }
void setzeBreite(QWidget* w, double t)
{
    // A negative size is ignored here, while setzeGeometrie clamps it to zero.
    if (w && t >= 0)
        w->resize(px(t), w->height());
}
void setzeHoehe(QWidget* w, double t)
{
    if (w && t >= 0)
        w->resize(w->width(), px(t));
}
void setzeGeometrie(QWidget* w, double l, double o, double b, double h)
{
    if (!w)
        return;
    w->setGeometry(px(l), px(o), px(std::max(0.0, b)), px(std::max(0.0, h)));
}
double links(const QWidget* w) { return w ? tw(w->x()) : 0; }
double oben(const QWidget* w) { return w ? tw(w->y()) : 0; }
double breite(const QWidget* w) { return w ? tw(w->width()) : 0; }
double hoehe(const QWidget* w) { return w ? tw(w->height()) : 0; }

void knopfKlick(QLabel* knopf, std::function<void()> befehl)
{
    // The filter is parented to the label, so it and the stored command live as long as the label.
    struct Klick : QObject {
        Klick(QLabel* k, std::function<void()> b) : QObject(k), knopf(k), befehl(std::move(b)) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            // A double click arrives as press, release, double-click, release; the flag marks that
            // last release so it triggers nothing.
            if (e->type() == QEvent::MouseButtonDblClick)
                doppelklick = true;
            if (e->type() != QEvent::MouseButtonRelease)
                return false;
            auto* m = static_cast<QMouseEvent*>(e);
            const bool zweiterKlick = doppelklick;
            doppelklick = false;
            // Only a left-button release still inside the label runs the command, so moving off
            // before letting go cancels the click.
            if (m->button() == Qt::LeftButton && !zweiterKlick && knopf->rect().contains(m->position().toPoint()))
                befehl();
            // Returning false lets the label still receive every event.
            return false;
        }
        QLabel* knopf;
        std::function<void()> befehl;
        bool doppelklick = false;
    };
    knopf->installEventFilter(new Klick(knopf, std::move(befehl)));
}

void zeigeLoslassen(QLabel* flaeche, const QLabel* gesicht)
{
    if (flaeche && gesicht)
        flaeche->setPixmap(gesicht->pixmap());
}

namespace {
class GanzeFlaecheStil : public QProxyStyle {
public:
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        // Only these two click areas are widened, and only when the widget is known; every other
        // request goes to the wrapped style.
        if ((element == SE_RadioButtonClickRect || element == SE_CheckBoxClickRect) && widget)
            return widget->rect();
        return QProxyStyle::subElementRect(element, option, widget);
    }
};
}

void ganzeKlickflaeche()
{
    // If the style is already installed, a second proxy would only wrap the first, so the function
    // returns.
    if (dynamic_cast<GanzeFlaecheStil*>(QApplication::style()))
        return;
    QApplication::setStyle(new GanzeFlaecheStil);
}
}
