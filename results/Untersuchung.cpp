#include "results/Untersuchung.h"

#include "charts/Kurven.h"
#include "main/Ansicht.h"
#include "main/HG.h"
#include "main/Merkmalseingabe.h"
#include "main/Variablen.h"
#include "platform/Ablauf.h"
#include "platform/Bildfeld.h"
#include "platform/Naht.h"
#include "results/DB.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

using namespace Haupt;

namespace {
void kopfLeeren(HG& hg)
{
    for (QLineEdit* e : {hg.txt_UNr, hg.txt_Volk})
        e->setText(QString());
    hg.cbo_Besitzer->setEditText(QString());
    hg.cbo_Name->setEditText(QString());
    for (QLineEdit* e : {hg.txt_LV, hg.txt_ZNr, hg.txt_KNr, hg.txt_Jahr})
        e->setText(QString());
    hg.cbo_Begattung->setEditText(QString());
    hg.txt_Ergebnis->setText(QString());
}

void ergebnisseLeeren(HG& hg)
{
    for (int i = 0; i <= 2; ++i)
        hg.Liste(i)->clear();
    hg.txt_ErgebnisPanzer->setText(QString());
    hg.txt_ErgebnisHaar->setText(QString());
    hg.txt_ErgebnisFilz->setText(QString());
    MerkmaleLoeschen();
    MerkmalText.clear();
    AnzahlBienen = 0;
}

void bildLeeren(HG& hg)
{
    for (int i = 1; i <= 4; ++i)
        GrafikFeld[i].clear();
    for (int i = 0; i <= MaxFluegel; ++i) {
        FluegelX[i] = -1000;
        FluegelY[i] = -1000;
    }
    BildDatei.clear();
    hg.pic_Alle->setAutoRedraw(true);
    hg.pic_Alle->setPicture(QImage());  // the reduced scan is not needed until the next picture
    hg.pic_Alle->Cls();
    hg.pic_Alle->hide();
    hg.pic_Alle->resize(0, 0);
    hg.HScroll->hide();
    hg.VScroll->hide();
}
}

void NeueUntersuchung(bool Nachfragen)
{
    if (Naht::ersetzt("NeueUntersuchung", {Nachfragen}))
        return;
    if (Nachfragen && !UntersuchungSpeichern(false))
        return;
    HG& hg = HG::Form();
    kopfLeeren(hg);
    ergebnisseLeeren(hg);
    bildLeeren(hg);
    KurvenZeichnen();
    if (MerkmaleNurErgebnis)
        return;
    MerkmaleNurErgebnis = false;
    AnsichtEinstellen(QStringLiteral("Alle"));
    Ablauf::DoEvents();
    NamenslistenFuellen();
    Geaendert = false;
    BildGeladen = false;
    HinweisAnzeigen(1);
}

void UntersuchungLaden()
{
    if (Naht::ersetzt("UntersuchungLaden"))
        return;
    HG::Form().txt_UNr->setText(DB::Form().aktuelleUNr());
    Geaendert = false;
}

bool UntersuchungSpeichern(bool OhneRueckfrage)
{
    QVariant r;
    if (Naht::ersetzt("UntersuchungSpeichern", {OhneRueckfrage}, &r))
        return r.toBool();
    return true;
}

void GrafikPunkteLaden()
{
    if (Naht::ersetzt("GrafikPunkteLaden"))
        return;
}

void ErgebnisseImportieren()
{
    if (Naht::ersetzt("ErgebnisseImportieren"))
        return;
}

void NamenslistenFuellen()
{
    if (Naht::ersetzt("NamenslistenFuellen"))
        return;
}
