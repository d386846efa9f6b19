/*
 * Frameless, modeless print dialog with its own title strip. The constructor lays out the widgets;
 * Form_Load sets the texts, position and button faces; each activation refills the printer list
 * and selects the program's printer. Druckstart copies the choices, makes the chosen printer the
 * user's default, prints the chosen pages and unloads the dialog. Loss of activation, cancel, the
 * close cross and an application-wide key filter also unload it, while m_druckLaeuft blocks
 * re-entry and keeps the dialog alive during a print.
 */
#include "record/Drucken_.h"

#include "main/Ansicht.h"
#include "main/HG.h"
#include "main/Hilfe.h"
#include "main/texts/Texte.h"
#include "platform/Ablauf.h"
#include "platform/Bildknopf.h"
#include "platform/Dialogeltern.h"
#include "platform/Drucker.h"
#include "platform/Naht.h"
#include "platform/Titelleiste.h"
#include "platform/Zahlen.h"
#include "record/DruckDef.h"
#include "record/Druckauftrag.h"
#include "settings/Optionen.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>

using namespace Texte;

namespace {
// Dialog size in the units the Steuer setters take; the bottom strip fills its last kUntenHoehe.
constexpr double kBreite = 4560;
constexpr double kHoehe = 3540;
constexpr double kUntenHoehe = 615;
// Converted from twips to pixels at the screen's dpi for the title strip's height.
constexpr double kStreifen = 375;  // title strip

QLabel* neuesLabel(QWidget* eltern, double l, double o, double b, double h)
{
    auto* lab = new QLabel(eltern);
    Steuer::setzeGeometrie(lab, l, o, b, h);
    return lab;
}

// A picture button: its face and the label over it that takes the clicks. Any mouse button
// shows the pressed face; the click closes the dialog, so the released face never returns.
Bildknopf* bildKnopf(QWidget* eltern, QLabel*& flaeche, double links, double oben)
{
    // Each face is 1815 x 375; the button copies the face's geometry so it covers it exactly and
    // takes its clicks.
    flaeche = neuesLabel(eltern, links, oben, 1815, 375);
    flaeche->setFrameShape(QFrame::StyledPanel);
    auto* knopf = new Bildknopf(eltern, flaeche);
    knopf->setGeometry(flaeche->geometry());
    knopf->setzeJedeTaste(true);
    return knopf;
}
}

Drucken_::Drucken_()
    : QDialog(HG::Zeiger(), Qt::Dialog | Qt::FramelessWindowHint)
{
    setProperty("alarixFenster", true);
    // It unloads itself at the loss of activation: the dialogs opened meanwhile belong elsewhere.
    setProperty(EntlaedtSichSelbst, true);
    setObjectName(QStringLiteral("Drucken_"));
    setModal(false);
    Steuer::setzeBreite(this, kBreite);
    Steuer::setzeHoehe(this, kHoehe);
    // Pins the size just set, so the dialog cannot be resized.
    setFixedSize(size());

    pic_top = new Titelleiste(this, Zahlen::twipsZuPixel(kStreifen, Steuer::dpi()));
    img_Top = pic_top->img_Top;
    lab_Top = pic_top->lab_Top;
    pic_Cancel = pic_top->pic_Cancel;
    // The close cross, like the picture buttons, answers any mouse button.
    pic_Cancel->setzeJedeTaste(true);
    pic_Ende = pic_top->pic_Ende;

    lab_Drucker[0] = neuesLabel(this, 240, 555, kBreite - 480, 255);
    cbo_Drucker = new QComboBox(this);
    Steuer::setzeGeometrie(cbo_Drucker, 240, 825, kBreite - 480, 315);
    Steuer::nurAuswahl(cbo_Drucker);
    auto* gruppe = new QWidget(this);  // one exclusive group
    Steuer::setzeGeometrie(gruppe, 240, 1290, kBreite - 480, 885);
    for (int i = 0; i <= 2; ++i) {
        opt_Druck[i] = new QRadioButton(gruppe);
        // Rows 285 apart inside the group, e.g. button 2 at 570, so 1860 in the dialog.
        Steuer::setzeGeometrie(opt_Druck(i), 0, 285 * i, kBreite - 480, 255);
    }
    // Page 1 is the starting choice, so DruckAuswahl normally finds a checked button.
    opt_Druck(0)->setChecked(true);
    lab_Drucker[4] = neuesLabel(this, 240, 2295, 1200, 255);
    lab_Drucker[5] = neuesLabel(this, 1440, 2295, kBreite - 1680, 255);

    pic_Unten = new QWidget(this);
    Steuer::setzeGeometrie(pic_Unten, 0, kHoehe - kUntenHoehe, kBreite, kUntenHoehe);
    bef_Drucken = bildKnopf(pic_Unten, pic_Drucken, 240, 120);
    // 4560 - 1815 - 240 = 2505: the cancel button mirrors the print button's 240 margin on the
    // right.
    bef_Abbrechen = bildKnopf(pic_Unten, pic_Abbrechen, kBreite - 1815 - 240, 120);
    connect(bef_Drucken, &Bildknopf::geklickt, this, &Drucken_::Druckstart);
    connect(bef_Abbrechen, &Bildknopf::geklickt, this, &Drucken_::bef_Abbrechen_Click);
    connect(pic_Cancel, &Bildknopf::geklickt, this, &Drucken_::pic_Cancel_Click);

    // Installed application-wide because key presses go to the focused child, not the dialog;
    // eventFilter keeps only those aimed inside this dialog.
    qApp->installEventFilter(this);
}

Drucken_::~Drucken_() = default;

void Drucken_::Form_Load()
{
    if (Naht::ersetzt("Drucken_.Form_Load"))
        return;
    // Offset 2200 x 1800 twips from the main window's corner at 1440 twips per inch; at 96 dpi
    // that is 147 x 120 pixels.
    if (HG* hg = HG::Zeiger())
        move(hg->frameGeometry().topLeft()
             + QPoint(qRound(2200 * Steuer::dpi() / 1440), qRound(1800 * Steuer::dpi() / 1440)));
    pic_top->ordne(Zahlen::twipsZuPixel(350, Steuer::dpi()));
    knopfFlaechen();
    lab_Top->setText(sDrucken);
    lab_Drucker(0)->setText(sDrucker + QStringLiteral(":"));
    opt_Druck(0)->setText(sSeite1);
    opt_Druck(1)->setText(sSeite2);
    opt_Druck(2)->setText(sSeite1 + QStringLiteral(" + 2"));
    lab_Drucker(4)->setText(sFormat);
    lab_Drucker(5)->setText(sA4Hochformat);
    bef_Drucken->setText(sDrucken);
    bef_Abbrechen->setText(sAbbrechenDB);
    // Page 2 and both pages can only be chosen when option button 1 of the record setting is
    // checked.
    const bool zweiSeiten = Optionen::Form().opt_Protokoll(1)->isChecked();
    opt_Druck(1)->setEnabled(zweiSeiten);
    opt_Druck(2)->setEnabled(zweiSeiten);
}

void Drucken_::Form_Activate()
{
    if (Naht::ersetzt("Drucken_.Form_Activate"))
        return;
    // Refilled at every activation, so the list follows the current destinations.
    ListeFuellen(Standarddrucker::alle(), cbo_Drucker);
    // Exact, case-sensitive match; if the program's printer is not listed, the list stays without
    // a selection.
    const int i = cbo_Drucker->findText(Drucker::DeviceName(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        Steuer::waehle(cbo_Drucker, i);
    HinweisAnzeigen(0);
}

void Drucken_::Form_Deactivate()
{
    // The drop-down of the printer list keeps the dialog in front; a running print closes the
    // dialog when it ends; a modal dialog of its own (its parent would be freed under it) comes
    // back to it.
    if (QApplication::activePopupWidget() || m_druckLaeuft || ModalerDialogVon(this))
        return;
    Entladen();
}

void Drucken_::bef_Abbrechen_Click() { Entladen(); }

void Drucken_::pic_Cancel_Click() { Entladen(); }

void Drucken_::Druckstart()
{
    if (Naht::ersetzt("Druckstart"))
        return;
    // Blocks a second start while the events below run, and a call on an instance that is no
    // longer the current one.
    if (m_druckLaeuft || Zeiger() != this)
        return;
    m_druckLaeuft = true;
    // What the print needs is copied first: the events let run below may unload the dialog.
    const QString name = cbo_Drucker->currentText();
    // Without a selection the user's default is left alone and the print goes to the program's
    // printer as it is.
    const bool auswahl = cbo_Drucker->currentIndex() >= 0;
    const int seiten = DruckAuswahl(*this);
    // Becomes null if the dialog is deleted during the events or the print, so nothing below
    // touches a freed dialog.
    QPointer<Drucken_> selbst(this);
    Ablauf::Sanduhr();
    HinweisAnzeigen(14);
    // Lets the hourglass and the hint paint before the long print; clicks and keys stay queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    DruckDef::standardDruckerSetzen(name, false, auswahl);
    ProtokollDrucken(seiten);
    if (selbst) {
        selbst->m_druckLaeuft = false;
        // Unloads only if this is still the registered instance.
        if (Zeiger() == selbst)
            Entladen();
    }
}

int DruckAuswahl(const Drucken_& d)
{
    // The first checked button wins; with none checked the result is -1, for which
    // ProtokollDrucken prints nothing.
    for (int i = 0; i <= 2; ++i)
        if (d.opt_Druck(i) && d.opt_Druck(i)->isChecked())
            return i;
    return -1;
}

void Drucken_::knopfFlaechen()
{
    HG* hg = HG::Zeiger();
    if (!hg)
        return;
    // The cross gets its pressed and released faces only when both pictures exist; the two buttons
    // get only their face, with an empty second picture.
    if (hg->pic_CancelDown && hg->pic_CancelUp)
        pic_Cancel->setzeFlaechen(hg->pic_CancelDown->pixmap(), hg->pic_CancelUp->pixmap(), true);
    if (hg->pic_ButtonK) {
        bef_Drucken->setzeFlaechen(hg->pic_ButtonK->pixmap(), QPixmap(), false);
        bef_Abbrechen->setzeFlaechen(hg->pic_ButtonK->pixmap(), QPixmap(), false);
    }
}

bool Drucken_::event(QEvent* e)
{
    switch (e->type()) {
    // Activation changes go to the form handlers; every event is still passed to QDialog.
    case QEvent::WindowActivate:
        Form_Activate();
        break;
    case QEvent::WindowDeactivate:
        Form_Deactivate();
        break;
    default:
        break;
    }
    return QDialog::event(e);
}

void Drucken_::closeEvent(QCloseEvent* e)
{
    QDialog::closeEvent(e);
    // During a print the dialog is not unloaded here; Druckstart closes it when the print ends.
    if (Zeiger() == this && !m_druckLaeuft)
        Entladen();
}

bool Drucken_::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(o);
        // Only key presses on the dialog or its children while it is shown are handed to
        // DialogTaste, with printing and unloading as its two actions; its result decides whether
        // the key is consumed.
        if (w && (w == this || isAncestorOf(w)) && !isHidden())
            return DialogTaste(static_cast<QKeyEvent*>(e)->key(), [this] { Druckstart(); }, [] { Entladen(); });
    }
    return QDialog::eventFilter(o, e);
}
