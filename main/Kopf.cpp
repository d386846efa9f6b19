#include "main/Kopf.h"

#include "main/Ansicht.h"
#include "main/HG.h"
#include "main/Listen.h"
#include "main/Variablen.h"
#include "platform/Bildfeld.h"
#include "platform/Ini.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"
#include "platform/Zahlen.h"
#include "record/Protokoll.h"
#include "results/DB.h"
#include "results/Ergebnisdatei.h"
#include "settings/Optionen.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTimer>
#include <cmath>
#include <functional>

using namespace Haupt;

namespace {

// An event filter made of a function: true consumes the event.
class Filter : public QObject {
public:
    Filter(QObject* eltern, std::function<bool(QObject*, QEvent*)> f) : QObject(eltern), m_f(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override { return m_f(o, e); }

private:
    std::function<bool(QObject*, QEvent*)> m_f;
};

void filtere(QObject* ziel, std::function<bool(QObject*, QEvent*)> f)
{
    ziel->installEventFilter(new Filter(ziel, std::move(f)));
}

bool istEnter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

// What a key press does in a filtered field.
enum class Taste { Durch, Piepen, Verwerfen };

Taste tasteFuerFeld(const QKeyEvent* k, const QLineEdit* feld, bool nurZiffern, int hoechstens)
{
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return Taste::Durch;
    if (istEnter(k))
        return nurZiffern ? Taste::Piepen : Taste::Durch;
    switch (k->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Taste::Durch;
    default:
        break;
    }
    const QString text = k->text();
    if (text.isEmpty() || text.at(0) == QLatin1Char('\x7f'))
        return Taste::Durch;
    const QChar c = text.at(0);
    const bool ziffer = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (nurZiffern && !ziffer)
        return Taste::Piepen;
    if (!c.isPrint())
        return Taste::Durch;
    if (hoechstens > 0 && feld->text().size() - feld->selectedText().size() >= hoechstens)
        return Taste::Verwerfen;
    return Taste::Durch;
}

void tastenfilter(QLineEdit* feld, bool nurZiffern, int hoechstens)
{
    if (!feld)
        return;
    filtere(feld, [feld, nurZiffern, hoechstens](QObject*, QEvent* e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        switch (tasteFuerFeld(k, feld, nurZiffern, hoechstens)) {
        case Taste::Durch:
            return false;
        case Taste::Verwerfen:
            return true;
        case Taste::Piepen:
            Piepton();
            // Enter has done its work in the window's preview; the field inserts nothing for it.
            return !istEnter(k);
        }
        return false;
    });
}

}

bool verlaesstFeld(const QEvent* e)
{
    if (e->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason grund = static_cast<const QFocusEvent*>(e)->reason();
    return grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason && grund != Qt::MenuBarFocusReason;
}

namespace {

void beimVerlassen(QLineEdit* feld, void (*handler)())
{
    filtere(feld, [handler](QObject*, QEvent* e) {
        if (verlaesstFeld(e))
            handler();
        return false;
    });
}

void setzeWennAnders(QLineEdit* feld, const QString& text)
{
    if (feld->text() != text)
        feld->setText(text);
}

// Return and leaving the field make an editable combo box choose the entry equal to its text;
// that is no choice from the list and must not run the breeder lookup.
bool s_ohneNamenssuche = false;
// The lookup has just run for a changed index; the user's activated that follows adds nothing.
bool s_nameGesucht = false;

void namenswahlNurAusListe(QComboBox* box)
{
    filtere(box, [](QObject* o, QEvent* e) {
        const bool eigen = e->type() == QEvent::FocusOut
                           || (e->type() == QEvent::KeyPress && istEnter(static_cast<QKeyEvent*>(e)));
        if (!eigen || s_ohneNamenssuche)
            return false;
        s_ohneNamenssuche = true;
        o->event(e);
        s_ohneNamenssuche = false;
        return true;
    });
}

// The lookup only reads through the shared connection: it neither opens nor closes a file (a
// failed open would leave the whole program without its results file).
bool ergebnisdateiBereit() { return ErgebnisVerbindung().isOpen(); }

QString gespeicherteZuchtbuchnummer(const QString& name)
{
    QSqlQuery q(ErgebnisVerbindung());
    // Names and numbers another tool stored in another code page are read as they say. A UTF-8
    // name compares in Z_NAME's own collation; one in another code page case-blind, as the column
    // of a file made by this program compares.
    q.prepare(QStringLiteral("SELECT %1 FROM Ergebnisse WHERE Z_NAME = ? OR Gefaltet(Dekodiert(Z_NAME)) = Gefaltet(?)")
                  .arg(Textspalte(QStringLiteral("ZB_NR"))));
    q.addBindValue(name);
    q.addBindValue(name);
    if (!q.exec() || !q.next())
        return QString();
    return q.value(0).toString();
}
}

// ---- Plain rules ---------------------------------------------------------------------------------

QString JahrVervollstaendigt(const QString& jahr)
{
    if (jahr.size() != 2)
        return jahr;
    return (Zahlen::val(jahr) > 90 ? QStringLiteral("19") : QStringLiteral("20")) + jahr;
}

QString MitNullen(const QString& text, int stellen)
{
    const std::optional<double> wert = Zahlen::lies(text);
    if (!wert)
        return text;
    const QString betrag = Zahlen::format(std::fabs(*wert), 0).rightJustified(stellen, QLatin1Char('0'));
    const bool negativ = *wert < 0 && betrag.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return negativ ? QLatin1Char('-') + betrag : betrag;
}

Zuchtbuchnummer ZuchtbuchnummerTeilen(const QString& zbNr)
{
    Zuchtbuchnummer z;
    if (zbNr.isEmpty() || zbNr == QStringLiteral(" "))
        return z;
    const qsizetype letzter = zbNr.lastIndexOf(QLatin1Char('-'));
    if (letzter < 0) {
        z.jahr = zbNr;
        return z;
    }
    const QString rest = zbNr.left(letzter);
    z.jahr = zbNr.mid(letzter + 1);
    const qsizetype p1 = rest.indexOf(QLatin1Char('-')) + 1;
    const qsizetype p2 = rest.indexOf(QLatin1Char('-'), 3) + 1;
    z.mitVerband = p1 == 3 && p2 >= 7 && p2 <= 9;
    if (z.mitVerband) {
        z.verband = rest.left(2);
        z.zuechter = rest.mid(3, 3);
        z.koenigin = rest.mid(7);
    } else {
        z.koenigin = rest;
    }
    return z;
}

QString ZuchtbuchnummerZusammensetzen(const QString& verband, const QString& zuechter, const QString& koenigin,
                                     const QString& jahr)
{
    if (koenigin.isEmpty())
        return QStringLiteral(" ");
    QString t = verband;
    if (!verband.isEmpty())
        t += QLatin1Char('-');
    t += zuechter;
    if (!zuechter.isEmpty())
        t += QLatin1Char('-');
    return t + koenigin + QLatin1Char('-') + jahr;
}

// ---- Input helpers ---------------------------------------------------------------------------------

void ZiffernfeldEinrichten(QLineEdit* feld, int hoechstens) { tastenfilter(feld, true, hoechstens); }

void TipplaengeEinrichten(QLineEdit* feld, int hoechstens) { tastenfilter(feld, false, hoechstens); }

void RadNurMitFokus(QComboBox* box)
{
    if (!box)
        return;
    filtere(box, [box](QObject*, QEvent* e) {
        if (e->type() != QEvent::Wheel || box->hasFocus())
            return false;
        e->ignore();
        return true;
    });
}

void OffeneDiagrammansichtErneuern()
{
    HG& hg = HG::Form();
    if (Steuer::sichtbar(hg.Kurve2))
        AnsichtEinstellen(QStringLiteral("Kurven"));
    if (Steuer::sichtbar(hg.Diagram))
        AnsichtEinstellen(QStringLiteral("Korrel"));
}

// ---- Handlers --------------------------------------------------------------------------------------

void KopfVerbinden(HG& hg)
{
    for (QLineEdit* e : {hg.txt_UNr, hg.txt_LV, hg.txt_ZNr, hg.txt_KNr, hg.txt_Jahr, hg.txt_Volk})
        QObject::connect(e, &QLineEdit::textChanged, &hg, [] { Geaendert = true; });
    QObject::connect(hg.txt_Ergebnis, &Textfeld::textChanged, &hg, [] { Geaendert = true; });
    for (QComboBox* c : {hg.cbo_Name, hg.cbo_Besitzer, hg.cbo_Begattung}) {
        c->setCompleter(nullptr);
        QObject::connect(c, &QComboBox::editTextChanged, &hg, [] { Geaendert = true; });
    }

    ZiffernfeldEinrichten(hg.txt_LV, 2);
    ZiffernfeldEinrichten(hg.txt_ZNr, 3);
    ZiffernfeldEinrichten(hg.txt_Jahr, 4);
    TipplaengeEinrichten(hg.txt_KNr, 10);
    beimVerlassen(hg.txt_Jahr, txt_Jahr_LostFocus);
    beimVerlassen(hg.txt_LV, txt_LV_LostFocus);
    beimVerlassen(hg.txt_ZNr, txt_ZNr_LostFocus);
    beimVerlassen(hg.txt_KNr, txt_KNr_LostFocus);

    for (QComboBox* c : {hg.cbo_A_D, hg.cbo_Rasse, hg.cbo_Name, hg.cbo_Besitzer, hg.cbo_Begattung})
        RadNurMitFokus(c);
    namenswahlNurAusListe(hg.cbo_Name);
    // A choice from the list or by the arrow keys changes the index and then emits activated
    // (the lookup runs once); choosing the entry that is already current, after its text was
    // changed, emits activated alone. Code selects through the index.
    QObject::connect(hg.cbo_Name, &QComboBox::currentIndexChanged, &hg, [](int i) {
        if (i < 0 || s_ohneNamenssuche)
            return;
        s_nameGesucht = true;
        cbo_Name_Click();
        QTimer::singleShot(0, [] { s_nameGesucht = false; });
    });
    QObject::connect(hg.cbo_Name, &QComboBox::activated, &hg, [](int i) {
        const bool schonGesucht = s_nameGesucht;
        s_nameGesucht = false;
        if (i >= 0 && !s_ohneNamenssuche && !schonGesucht)
            cbo_Name_Click();
    });
    QObject::connect(hg.cbo_Rasse, &QComboBox::currentIndexChanged, &hg, [](int i) {
        if (i >= 0)
            cbo_Rasse_Click();
    });
}

void txt_Jahr_LostFocus()
{
    QLineEdit* f = HG::Form().txt_Jahr;
    setzeWennAnders(f, JahrVervollstaendigt(f->text()));
}

void txt_LV_LostFocus()
{
    QLineEdit* f = HG::Form().txt_LV;
    setzeWennAnders(f, MitNullen(f->text(), 2));
}

void txt_ZNr_LostFocus()
{
    QLineEdit* f = HG::Form().txt_ZNr;
    setzeWennAnders(f, MitNullen(f->text(), 3));
}

void txt_KNr_LostFocus()
{
    QLineEdit* f = HG::Form().txt_KNr;
    setzeWennAnders(f, MitNullen(f->text(), 3));
}

void KopfnummernVervollstaendigen()
{
    HG& hg = HG::Form();
    // isModified: typed, pasted or cut by the user since the last setText.
    const struct {
        QLineEdit* feld;
        void (*vervollstaendigen)();
    } felder[] = {{hg.txt_LV, txt_LV_LostFocus},
                  {hg.txt_ZNr, txt_ZNr_LostFocus},
                  {hg.txt_KNr, txt_KNr_LostFocus},
                  {hg.txt_Jahr, txt_Jahr_LostFocus}};
    for (const auto& f : felder)
        if (f.feld->isModified())
            f.vervollstaendigen();
}

void cbo_Name_Click()
{
    if (Naht::ersetzt("cbo_Name_Click"))
        return;
    HG& hg = HG::Form();
    if (ergebnisdateiBereit()) {
        const Zuchtbuchnummer z = ZuchtbuchnummerTeilen(gespeicherteZuchtbuchnummer(hg.cbo_Name->currentText()));
        if (z.mitVerband) {
            hg.txt_LV->setText(z.verband);
            hg.txt_ZNr->setText(z.zuechter);
        }
    }
    DB::Entladen();  // also when the user had it on the screen
}

void cbo_Rasse_Click()
{
    if (Naht::ersetzt("cbo_Rasse_Click"))
        return;
    HG& hg = HG::Form();
    const int index = hg.cbo_Rasse->currentIndex();
    if (index < 0 || index > 3)
        return;
    Geaendert = true;
    LadenKarte5Arbeiterinnen();
    LadenKarte5Drohnen();
    LadenKarte5Linien();
    Ini::schreibe(QStringLiteral("Allgemeines"), QStringLiteral("Rasse"), QString::number(index), IniDatei);
    OffeneDiagrammansichtErneuern();
    ProtokollZeichnen();
}
