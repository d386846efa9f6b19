#include "main/Listen.h"

#include "main/Ansicht.h"
#include "main/Bild.h"
#include "main/Fluegelrechnung.h"
#include "main/HG.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Ablauf.h"
#include "platform/Bildfeld.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"
#include "platform/Zahlen.h"
#include "record/Protokoll.h"
#include "results/Untersuchung.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextEdit>

#include <cmath>

using namespace Haupt;
using namespace Texte;

namespace {

// ---- The Edit keys in text fields ---------------------------------------------------------

// The field whose text the Edit items work on: a line edit, the line edit of an editable
// combo box, or a multi-line text field.
QWidget* textfeld(QWidget* w)
{
    if (auto* kombi = qobject_cast<QComboBox*>(w))
        return kombi->lineEdit();
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))
        return w;
    return nullptr;
}

bool istBearbeitenTaste(const QKeyEvent* k)
{
    if (!HG::Geladen())
        return false;
    const QKeyCombination taste(k->modifiers() & ~Qt::KeypadModifier, Qt::Key(k->key()));
    HG& hg = HG::Form();
    for (int nr : {5, 6, 7, 8}) {
        const QKeySequence kurz = hg.men_Bearbeiten(nr)->shortcut();
        if (!kurz.isEmpty() && kurz[0] == taste)
            return true;
    }
    return false;
}

// Text fields take Ctrl+X/C/V and Del for themselves (they accept the shortcut override).
// In the main window these keys belong to the Edit menu, so the override is left unaccepted.
class BearbeitenTasten : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::ShortcutOverride || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!textfeld(w) && !qobject_cast<QComboBox*>(w))
            return false;
        if (!HG::Geladen() || w->window() != HG::Zeiger())
            return false;
        if (!istBearbeitenTaste(static_cast<QKeyEvent*>(e)))
            return false;
        e->ignore();
        return true;
    }
};

// ---- Selected text of the focused field ------------------------------------------------------

QString ausgewaehlterText(QWidget* feld)
{
    if (auto* e = qobject_cast<QLineEdit*>(feld))
        return e->selectedText();
    if (auto* e = qobject_cast<QPlainTextEdit*>(feld))
        return e->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    if (auto* e = qobject_cast<QTextEdit*>(feld))
        return e->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    return QString();
}

bool schreibgeschuetzt(QWidget* feld)
{
    if (auto* e = qobject_cast<QLineEdit*>(feld))
        return e->isReadOnly();
    if (auto* e = qobject_cast<QPlainTextEdit*>(feld))
        return e->isReadOnly();
    if (auto* e = qobject_cast<QTextEdit*>(feld))
        return e->isReadOnly();
    return true;
}

// Replaces the selection (at the cursor when nothing is selected) by text.
void ersetzeAuswahl(QWidget* feld, const QString& text)
{
    if (schreibgeschuetzt(feld))
        return;
    if (auto* e = qobject_cast<QLineEdit*>(feld)) {
        e->insert(text);
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(feld)) {
        e->insertPlainText(text);
    } else if (auto* e = qobject_cast<QTextEdit*>(feld)) {
        e->insertPlainText(text);
    }
}

void aufZwischenablage(const QString& text)
{
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->clear();
    ablage->setText(text);
}

// The field with the focus in the main window, when it is a text field.
QWidget* aktivesTextfeld()
{
    return textfeld(HG::Form().focusWidget());
}

void ausschneiden()
{
    QWidget* feld = aktivesTextfeld();
    const QString text = ausgewaehlterText(feld);
    if (!feld || text.isEmpty())
        return;
    aufZwischenablage(text);
    ersetzeAuswahl(feld, QString());
}

void kopieren()
{
    QWidget* feld = aktivesTextfeld();
    const QString text = ausgewaehlterText(feld);
    if (!feld || text.isEmpty())
        return;
    aufZwischenablage(text);
}

void einfuegen()
{
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    if (!daten || !daten->hasText()) {
        Piepton();
        return;
    }
    if (QWidget* feld = aktivesTextfeld())
        ersetzeAuswahl(feld, daten->text());
}

void auswahlLoeschen()
{
    QWidget* feld = aktivesTextfeld();
    if (!feld || ausgewaehlterText(feld).isEmpty())
        return;
    ersetzeAuswahl(feld, QString());
}

// ---- The wing lists --------------------------------------------------------------------------

void letzteZeileEntfernen(QListWidget* liste)
{
    if (liste->count() == 0)
        return;
    ZeileEntfernen(liste, liste->count() - 1);
    if (liste->count() > 0)
        LetzteZeileWaehlen(liste);
}

void listeLeeren(QListWidget* liste)
{
    const QSignalBlocker sperre(liste);
    liste->clear();
}

void etikettenLoeschen()
{
    for (int i = 0; i <= MaxFluegel; ++i) {
        FluegelX[i] = -1000;
        FluegelY[i] = -1000;
    }
}

void uebersichtNeu()
{
    HG& hg = HG::Form();
    hg.pic_Alle->Cls();
    UebersichtAufbauen();
}

// ---- The picture state of a repeat -----------------------------------------------------------

struct Bildzustand {
    bool gemerkt = false;
    QString bildDatei;
    float x[MaxFluegel + 1] = {};
    float y[MaxFluegel + 1] = {};
    int fluegelNr = 0;
};
Bildzustand s_bildzustand;

// The label positions and the wing count saved when the repeat began come back.
void etikettenZurueck()
{
    for (int i = 0; i <= MaxFluegel; ++i) {
        FluegelX[i] = s_bildzustand.x[i];
        FluegelY[i] = s_bildzustand.y[i];
    }
    FluegelNr = s_bildzustand.fluegelNr;
}

// The picture shown or its labels are not those saved when the repeat began.
bool bildzustandAbweichend()
{
    if (BildDatei != s_bildzustand.bildDatei)
        return true;
    for (int i = 0; i <= MaxFluegel; ++i)
        if (FluegelX[i] != s_bildzustand.x[i] || FluegelY[i] != s_bildzustand.y[i])
            return true;
    return false;
}

// ---- The Edit items --------------------------------------------------------------------------

// Item 0: the last wing goes, with its label. A repeat running ends first, so that the wing
// count is the examination's again.
void letzteMessungLoeschen()
{
    WiederholungBeenden();
    HG& hg = HG::Form();
    letzteZeileEntfernen(hg.Liste(0));
    letzteZeileEntfernen(hg.Liste(1));
    uebersichtNeu();
    FluegelNr -= 1;
    FluegelnummernZeichnen();
    Geaendert = true;
    AnsichtEinstellen(QStringLiteral("Alle"));
}

struct Suchergebnis {
    int ersteDesLetzten = 0;  // first wing number of the last entry examined that has marks (0: none has)
    bool geladen = false;     // an earlier picture was loaded
};

// Looks for wing n in the earlier pictures, oldest first: (4), (3), (2). Loads the picture of
// the first entry whose mark range (first to last mark) holds n.
Suchergebnis frueheresBildSuchen(int n)
{
    Suchergebnis ergebnis;
    for (int k = 4; k >= 2; --k) {
        const GelesenerEintrag eintrag = BildEintragLesen(GrafikFeld[k]);
        if (!eintrag.hatSemikolon || !eintrag.hatMarken)
            continue;
        ergebnis.ersteDesLetzten = eintrag.ersteNr;
        if (n < eintrag.ersteNr || n > eintrag.letzteNr)
            continue;
        BildDatei = eintrag.pfad;
        BildLaden(false, true);
        for (const GeleseneMarke& m : eintrag.marken) {
            FluegelX[m.nr] = m.x;
            FluegelY[m.nr] = m.y;
        }
        // Every wing of that picture gets its label, up to the entry's last mark; the caller
        // sets FluegelNr back to the wing measured again.
        FluegelNr = eintrag.letzteNr;
        FluegelnummernZeichnen();
        ergebnis.geladen = true;
        break;
    }
    return ergebnis;
}

// Item 2: the selected wing is measured again. False when it stopped early (no record page).
// Chosen again during a repeat, it only retargets the wing: the state saved when the repeat
// began stays the one the take-over and shut-down bring back, and a wing of the current picture
// is measured on that picture again.
bool messungWiederholen()
{
    const int n = GewaehlteFluegelnummer();
    if (n == 0)
        return false;
    if (!UntersuchungSpeichern(false))
        return false;
    const int bisher = FluegelNr;
    if (!Wiederholen) {
        BildzustandMerken();
        FluegelNrAlt = FluegelNr;
    }
    FluegelNr = n;
    const Suchergebnis suche = frueheresBildSuchen(n);
    FluegelNr = n;
    if (n < suche.ersteDesLetzten) {
        Meldung::zeige(sMsgDieBilddateiNichtGefunden, Meldung::Symbol::Keins, Meldung::Knoepfe::OK,
                       sBildLadenTitel);
        if (Wiederholen)
            FluegelNr = bisher;  // the repeat running goes on with its wing
        else
            s_bildzustand.gemerkt = false;
        return false;
    }
    if (Wiederholen && !suche.geladen && bildzustandAbweichend()) {
        BildzustandWiederherstellen();
        FluegelNr = n;
    }
    Wiederholen = true;
    Geaendert = true;
    AnsichtEinstellen(QStringLiteral("Alle"));
    return true;
}

// Item 11: every wing goes after a question; the examination is stored at once.
void alleMessungenLoeschen()
{
    AnsichtEinstellen(QStringLiteral("Alle"));
    Ablauf::DoEvents();
    const Meldung::Antwort antwort = Meldung::zeige(sMsgSindSicherDassAlle, Meldung::Symbol::Frage,
                                                    Meldung::Knoepfe::JaNein, QStringLiteral("Alarix"));
    if (antwort != Meldung::Antwort::Ja)
        return;
    WiederholungBeenden();
    HG& hg = HG::Form();
    listeLeeren(hg.Liste(0));
    listeLeeren(hg.Liste(1));
    for (int k = 2; k <= 4; ++k)
        GrafikFeld[k].clear();
    uebersichtNeu();
    Wiederholen = false;
    etikettenLoeschen();
    FluegelNr = 0;
    Geaendert = true;
    UntersuchungSpeichern(true);
}
}

void ListenVerbinden(HG& hg)
{
    for (int nr : {0, 1})
        QObject::connect(hg.Liste(nr), &QListWidget::currentRowChanged, &hg, [nr] { Liste_Click(nr); });
    qApp->installEventFilter(new BearbeitenTasten(&hg));
}

void Liste_Click(int Nr)
{
    if (Naht::ersetzt("Liste_Click", {Nr}))
        return;
    if (Nr != 0 && Nr != 1)
        return;
    HG& hg = HG::Form();
    QListWidget* geklickt = hg.Liste(Nr);
    QListWidget* andere = hg.Liste(1 - Nr);
    const QListWidgetItem* zeile = geklickt->currentItem();
    if (!zeile)
        return;
    // Already on the same wing (a list may hold a wing number twice): the choice stays.
    const QListWidgetItem* dort = andere->currentItem();
    const int nummer = Fluegelrechnung::zeilennummer(zeile->text());
    if (dort && nummer != 0 && Fluegelrechnung::zeilennummer(dort->text()) == nummer)
        return;
    Steuer::waehle(andere, Fluegelrechnung::partnerzeile(zeile->text(), Steuer::zeilen(andere)));
}

void men_Bearbeiten_Click(int Nr)
{
    if (Naht::ersetzt("men_Bearbeiten_Click", {Nr}))
        return;
    switch (Nr) {
    case 0: letzteMessungLoeschen(); break;
    case 2:
        if (!messungWiederholen())
            return;
        break;
    case 5: ausschneiden(); break;
    case 6: kopieren(); break;
    case 7: einfuegen(); break;
    case 8: auswahlLoeschen(); break;
    case 11: alleMessungenLoeschen(); break;
    default: return;
    }
    ProtokollZeichnen();
}

void men_Bearbeiten_Oeffnen()
{
    if (Naht::ersetzt("men_Bearbeiten_Oeffnen"))
        return;
    HG& hg = HG::Form();
    QAction* wiederholen = hg.men_Bearbeiten(2);
    const int n = GewaehlteFluegelnummer();
    wiederholen->setEnabled(n != 0);
    if (n != 0)
        wiederholen->setText(sFluegel + u' ' + Zahlen::nullen(n, 3) + QStringLiteral(": ") + sMessungWiederholen);
    else
        wiederholen->setText(sMessungWiederholen);
}

void FluegelzeileEinfuegen(QListWidget* liste, const QString& zeile)
{
    const QSignalBlocker sperre(liste);
    liste->addItem(zeile);
}

void LetzteZeileWaehlen(QListWidget* liste)
{
    if (liste->count() > 0)
        Steuer::waehle(liste, liste->count() - 1);
}

void ZeileEntfernen(QListWidget* liste, int zeile)
{
    if (zeile < 0 || zeile >= liste->count())
        return;
    const QSignalBlocker sperre(liste);
    if (liste->currentRow() == zeile)
        liste->setCurrentRow(-1);
    delete liste->takeItem(zeile);
}

void FluegelzeilenEntfernen(int FluegelNr)
{
    HG& hg = HG::Form();
    for (int nr : {0, 1}) {
        QListWidget* liste = hg.Liste(nr);
        for (int i = liste->count() - 1; i >= 0; --i)
            if (Zahlen::ganz(Zahlen::val(liste->item(i)->text().left(3))) == FluegelNr)
                ZeileEntfernen(liste, i);
    }
}

int GewaehlteFluegelnummer()
{
    const QListWidget* liste = HG::Form().Liste(0);
    const QListWidgetItem* zeile = liste->currentItem();
    return zeile ? Fluegelrechnung::zeilennummer(zeile->text()) : 0;
}

void BildzustandMerken()
{
    s_bildzustand.gemerkt = true;
    s_bildzustand.bildDatei = BildDatei;
    for (int i = 0; i <= MaxFluegel; ++i) {
        s_bildzustand.x[i] = FluegelX[i];
        s_bildzustand.y[i] = FluegelY[i];
    }
    s_bildzustand.fluegelNr = FluegelNr;
}

bool BildzustandGemerkt()
{
    return s_bildzustand.gemerkt;
}

void BildzustandWiederherstellen()
{
    if (Naht::ersetzt("BildzustandWiederherstellen"))
        return;
    if (!s_bildzustand.gemerkt)
        return;
    if (!s_bildzustand.bildDatei.isEmpty() || !BildDatei.isEmpty()) {
        BildDatei = s_bildzustand.bildDatei;
        BildLaden(false, true);
    }
    etikettenZurueck();
    FluegelnummernZeichnen();
}

void WiederholungBeenden(BildNachWiederholung bild)
{
    if (Naht::ersetzt("WiederholungBeenden"))
        return;
    if (!Wiederholen)
        return;
    Wiederholen = false;
    FluegelNr = FluegelNrAlt;
    if (bild == BildNachWiederholung::Behalten) {
        BildzustandWiederherstellen();
    } else if (s_bildzustand.gemerkt) {
        BildDatei = s_bildzustand.bildDatei;
        etikettenZurueck();
    }
    s_bildzustand.gemerkt = false;
}

GespeicherterBildzustand BildzustandZumSpeichern()
{
    if (Wiederholen && s_bildzustand.gemerkt)
        return {s_bildzustand.bildDatei, s_bildzustand.x, s_bildzustand.y};
    return {BildDatei, FluegelX, FluegelY};
}

GelesenerEintrag BildEintragLesen(const QString& eintrag)
{
    GelesenerEintrag e;
    const qsizetype semikolon = eintrag.indexOf(u';');
    if (semikolon < 0)
        return e;
    e.hatSemikolon = true;
    e.pfad = eintrag.left(semikolon);
    const QStringList teile = eintrag.mid(semikolon + 1).split(u';');
    for (const QString& marke : teile) {
        if (marke.trimmed().isEmpty())
            continue;
        const int nr = int(Zahlen::ganz(Zahlen::val(marke.left(3))));
        if (!e.hatMarken)
            e.ersteNr = nr;
        e.letzteNr = nr;
        e.hatMarken = true;

        const QString werte = marke.mid(4);
        const qsizetype strich = werte.indexOf(u'/');
        if (marke.size() < 4 || marke[3] != u'/' || strich < 0)
            continue;
        const std::optional<double> nummer = Zahlen::lies(marke.left(3));
        const std::optional<double> x = Zahlen::lies(werte.left(strich));
        const std::optional<double> y = Zahlen::lies(werte.mid(strich + 1));
        if (!nummer || !x || !y || *nummer != std::floor(*nummer) || *nummer < 0 || *nummer > MaxFluegel)
            continue;
        if (!std::isfinite(float(*x)) || !std::isfinite(float(*y)))
            continue;
        e.marken.append({int(*nummer), float(*x), float(*y)});
    }
    return e;
}

void Piepton()
{
    if (Naht::ersetzt("Piepton"))
        return;
    QApplication::beep();
}
