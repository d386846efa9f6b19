/*
 * Runs the body-characteristics panel: it builds bee lines from the selected option buttons and
 * adds them to list box 2, removes the selected line or empties the 18 count boxes, switches the
 * entry mode and lays the panel out, and switches caste between workers and drones. Every handler
 * except MerkmaleVerbinden first asks Naht::ersetzt whether it is replaced and returns at once if
 * so. Each edit ends by evaluating, setting Geaendert and composing the record page, so the stored
 * form follows the boxes. The caste switch asks before it discards entries and puts the selector
 * back when the answer is not Ja.
 */
#include "main/Merkmalseingabe.h"

#include "main/HG.h"
#include "main/Ansicht.h"
#include "main/Kopf.h"
#include "main/Listen.h"
#include "main/Merkmalsauswertung.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"
#include "record/Protokoll.h"
#include "settings/Optionen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>

using namespace Haupt;

namespace {

// The element of an option group that is selected, -1 when none is.
int gewaehltesElement(const Feld<QRadioButton>& gruppe)
{
    // Null entries are skipped, and the first checked button in index order wins.
    for (int i : gruppe.indizes())
        if (gruppe(i) && gruppe(i)->isChecked())
            return i;
    return -1;
}

// The selected line of a list box, -1 when no line is selected (a current row alone is no
// selection).
int gewaehlteZeile(const QListWidget* liste)
{
    // Uses selectedItems rather than currentRow, so a list whose current row is not selected gives
    // -1 and the remove button takes nothing away.
    const QList<QListWidgetItem*> auswahl = liste->selectedItems();
    return auswahl.isEmpty() ? -1 : liste->row(auswahl.first());
}

bool listenModus(const HG& hg) { return hg.opt_Merkmale(0)->isChecked(); }

// The 18 count boxes in the order they are emptied.
QList<QLineEdit*> zaehlboxen(const HG& hg)
{
    QList<QLineEdit*> boxen;
    // Four worker tergite boxes, four drone tergite boxes, three hair length, three tomentum and
    // four hair colour boxes: 18 in all. Both castes are included, so this serves emptying and the
    // check for entries.
    for (int i = 1; i <= 4; ++i)
        boxen << hg.txt_Panzer(i);
    for (int i = 1; i <= 4; ++i)
        boxen << hg.txt_PanzerD(i);
    for (int i = 1; i <= 3; ++i)
        boxen << hg.txt_Haarlänge(i);
    for (int i = 1; i <= 3; ++i)
        boxen << hg.txt_Filz(i);
    for (int i = 1; i <= 4; ++i)
        boxen << hg.txt_Haarfarbe(i);
    return boxen;
}

bool eintraegeVorhanden(const HG& hg)
{
    // Any bee line, or any non-empty count box of either caste, counts as an entry, and
    // cbo_A_D_Click then asks before switching.
    if (hg.Liste(2)->count() > 0)
        return true;
    for (const QLineEdit* b : zaehlboxen(hg))
        if (!b->text().isEmpty())
            return true;
    return false;
}

QString bienenzeileAusWahl(const HG& hg, int laufendeNummer)
{
    // Drones pass ohneHaarlaenge false and tomentum -1, because Bienenzeile ignores the tomentum
    // for drones; an option group with nothing selected passes -1 on.
    if (Drohnen)
        return Merkmale::Bienenzeile(laufendeNummer, true, false, gewaehltesElement(hg.opt_Panzer_D),
                                     gewaehltesElement(hg.opt_HaarF), -1);
    // Operating mode 2 on the options form is the mode without hair length, which puts "-" as the
    // workers' hair character.
    const bool ohneHaar = Optionen::Form().opt_Betriebsart(2)->isChecked();
    return Merkmale::Bienenzeile(laufendeNummer, false, ohneHaar, gewaehltesElement(hg.opt_Panzer_A),
                                 gewaehltesElement(hg.opt_HaarL), gewaehltesElement(hg.opt_Filz));
}

QStringList zeilenVon(const QListWidget* liste)
{
    QStringList zeilen;
    for (int i = 0; i < liste->count(); ++i)
        zeilen << liste->item(i)->text();
    return zeilen;
}

void letzteZeileWaehlen(QListWidget* liste)
{
    // Does nothing on an empty list.
    if (liste->count() > 0)
        Steuer::waehle(liste, liste->count() - 1);
}

void nachAenderung()
{
    // Evaluation comes first so that the record page composed afterwards sees the new stored form.
    MerkmaleAuswerten();
    Geaendert = true;
    ProtokollZeichnen();
}

}

void MerkmaleVerbinden(HG& hg)
{
    // Only the button that turns on reacts, so one mode change calls opt_Merkmale_Click once
    // rather than also for the button turning off.
    for (int i : {0, 1})
        QObject::connect(hg.opt_Merkmale(i), &QRadioButton::toggled, &hg, [i](bool an) {
            if (an)
                opt_Merkmale_Click(i);
        });
    QObject::connect(hg.cbo_A_D, &QComboBox::currentIndexChanged, &hg, [](int i) {
        // Index -1 appears when the selector has no current entry and is ignored.
        if (i >= 0)
            cbo_A_D_Click();
    });
    Steuer::knopfKlick(hg.bef_Übernehm, [] {
        HG& h = HG::Form();
        Steuer::zeigeLoslassen(h.pic_Übernehm, h.pic_ButtonD);
        h.ÜbernehmenStart();
    });
    Steuer::knopfKlick(hg.bef_Lösch, [] {
        HG& h = HG::Form();
        Steuer::zeigeLoslassen(h.pic_Lösch, h.pic_ButtonN);
        bef_Lösch_Click();
    });
    for (int i = 1; i <= 4; ++i)
        ZiffernfeldEinrichten(hg.txt_Panzer(i));
}

void HG::ÜbernehmenStart()
{
    if (Naht::ersetzt("ÜbernehmenStart"))
        return;
    // In count mode the boxes already hold the counts, so taking over only evaluates.
    if (!listenModus(*this)) {
        nachAenderung();
        return;
    }
    QListWidget* liste = Liste(2);
    letzteZeileWaehlen(liste);
    // Example: if the last line starts with "007", the new bee gets 8; an empty list gives 1.
    const int nummer = Merkmale::NaechsteLaufendeNummer(zeilenVon(liste));
    liste->addItem(bienenzeileAusWahl(*this, nummer));
    // The new line is selected after evaluation and before the record page is composed, so the new
    // bee ends up selected.
    MerkmaleAuswerten();
    letzteZeileWaehlen(liste);
    Geaendert = true;
    ProtokollZeichnen();
}

void bef_Lösch_Click()
{
    if (Naht::ersetzt("bef_Lösch_Click"))
        return;
    HG& hg = HG::Form();
    if (listenModus(hg)) {
        QListWidget* liste = hg.Liste(2);
        const int zeile = gewaehlteZeile(liste);
        // With no line selected nothing is removed, but evaluation still runs and the examination
        // is still marked changed.
        if (zeile >= 0)
            delete liste->takeItem(zeile);
        letzteZeileWaehlen(liste);
    } else {
        MerkmaleLoeschen();
    }
    nachAenderung();
}

void opt_Merkmale_Click(int)
{
    if (Naht::ersetzt("opt_Merkmale_Click"))
        return;
    MerkmaleAnzeigen();
    // Hint 7 for bee-by-bee entry, hint 8 for counts per class.
    HinweisAnzeigen(listenModus(HG::Form()) ? 7 : 8);
}

void MerkmaleAnzeigen()
{
    if (Naht::ersetzt("MerkmaleAnzeigen"))
        return;
    HG& hg = HG::Form();
    if (Drohnen) {
        hg.lab_(15)->setText(Texte::sHaarfarbe);
        hg.lab_(16)->hide();
        hg.txt_ErgebnisFilz->hide();
        // Drones have no tomentum result, so the hair box takes the tergite box's width; for
        // workers it shrinks back to the tomentum box's width.
        hg.txt_ErgebnisHaar->resize(hg.txt_ErgebnisPanzer->width(), hg.txt_ErgebnisHaar->height());
    } else {
        hg.lab_(15)->setText(Texte::sHaarlaenge);
        hg.lab_(16)->setText(Texte::sFilzbinden);
        hg.lab_(16)->show();
        hg.txt_ErgebnisFilz->show();
        hg.txt_ErgebnisHaar->resize(hg.txt_ErgebnisFilz->width(), hg.txt_ErgebnisHaar->height());
    }
    const bool liste = listenModus(hg);
    hg.Liste(2)->setHidden(!liste);
    // Exactly one of the four pictures stays visible: picture 0 for workers in list mode, picture
    // 1 for drones in list mode, and the sum pictures in count mode.
    hg.pic_(0)->setHidden(!(liste && !Drohnen));
    hg.pic_(1)->setHidden(!(liste && Drohnen));
    hg.pic_SummeArbeiter->setHidden(!(!liste && !Drohnen));
    hg.pic_SummeDrohnen->setHidden(!(!liste && Drohnen));
}

void MerkmaleLoeschen()
{
    if (Naht::ersetzt("MerkmaleLoeschen"))
        return;
    for (QLineEdit* b : zaehlboxen(HG::Form()))
        b->setText(QString());
}

void cbo_A_D_Click()
{
    if (Naht::ersetzt("cbo_A_D_Click"))
        return;
    HG& hg = HG::Form();
    const int eintrag = hg.cbo_A_D->currentIndex();
    // Returns when the choice matches the current caste (entry 0 workers, 1 drones), so the
    // reselection after a refusal does not ask a second time.
    if (eintrag < 0 || (eintrag == 0 && !Drohnen) || (eintrag == 1 && Drohnen))
        return;
    Geaendert = true;
    const bool fragen = eintraegeVorhanden(hg);
    if (fragen) {
        Piepton();
        const QString text = Texte::sMsgUmschaltenWarnung1 + QLatin1Char('\r') + Texte::sMsgUmschaltenWarnung2
                             + QStringLiteral("\r\r") + Texte::sMsgWollenSieUmschalten;
        if (Meldung::zeige(text, Meldung::Symbol::Ausruf, Meldung::Knoepfe::JaNein, QStringLiteral("Alarix"), 1)
            != Meldung::Antwort::Ja) {
            // Puts the selector back on the current caste when the answer is not Ja.
            Steuer::waehle(hg.cbo_A_D, Drohnen ? 1 : 0);
            return;
        }
        hg.Liste(2)->clear();
        MerkmaleLoeschen();
        hg.txt_ErgebnisPanzer->setText(QString());
        hg.txt_ErgebnisHaar->setText(QString());
        hg.txt_ErgebnisFilz->setText(QString());
    }
    // Drohnen changes only after the entries are emptied, so the evaluation below stores an empty
    // form for the new caste.
    Drohnen = eintrag != 0;
    // The emptied entries of the old caste must not stay in the stored form.
    if (fragen)
        MerkmaleAuswerten();
    MerkmaleAnzeigen();
    OffeneDiagrammansichtErneuern();
}
