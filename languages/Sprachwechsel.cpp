#include "main/Hilfe.h"

#include "languages/Beschriften.h"
#include "main/Ansicht.h"
#include "main/Betriebsart.h"
#include "main/Bild.h"
#include "main/HG.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Ablauf.h"
#include "platform/Bildfeld.h"
#include "platform/Ini.h"
#include "platform/Naht.h"
#include "record/Protokoll.h"
#include "results/DB.h"
#include "results/Feldtexte.h"
#include "settings/Optionen.h"

#include <QListWidget>

using Ablauf::schritt;

namespace {
// The wing lists as their language-free field texts, read with the old words.
struct Listentexte {
    bool gelesen = false;
    QString ci, hidv;
};

Listentexte listenLesen()
{
    Listentexte t;
    t.ci = CIListeText();
    t.hidv = HIDVListeText();
    t.gelesen = true;
    return t;
}

// Rebuilds both lists with the new words (only when they could be read: nothing is dropped).
void listenNeuAufbauen(Listentexte& t)
{
    if (!t.gelesen)
        return;
    HG& hg = HG::Form();
    hg.Liste(0)->clear();
    CIListeLaden(t.ci);
    hg.Liste(1)->clear();
    HIDVListeLaden(t.hidv);
}

void spracheSetzen(int Nr)
{
    switch (Nr) {
    case 0: Texte::SpracheDeutsch(); break;
    case 1: Texte::SpracheEnglisch(); break;
    case 2: Texte::SpracheFranzoesisch(); break;
    default: break;
    }
}

void fensterBeschriften()
{
    schritt(BeschrifteHG);
    schritt(BeschrifteOptionen);
    schritt(DBSpracheEinstellen);
    schritt(BeschrifteMerkmale);
    schritt(FensterTitel);
}

// The judgement in the new language; composing it is no change of the examination.
void beurteilungNeu()
{
    const bool geaendert = Haupt::Geaendert;
    schritt(ProtokollZeichnen);
    Haupt::Geaendert = geaendert;
}

void uebersichtNeu()
{
    Bildfeld* alle = HG::Form().pic_Alle;
    alle->setAutoRedraw(true);
    alle->Cls();
    schritt(UebersichtAufbauen);
    schritt(FluegelnummernZeichnen);
}
}

void men_Sprache_Click(int Nr)
{
    if (Naht::ersetzt("men_Sprache_Click", {Nr}))
        return;
    if (Nr < 0 || Nr > 2)
        return;
    // An edit in the results grid is stored first, so that its words are converted with the others.
    schritt(DB::BearbeitungSchreiben);
    Listentexte listen;
    schritt([&listen] { listen = listenLesen(); });
    schritt([Nr] { spracheSetzen(Nr); });
    // A settings file that cannot be written keeps the language for this run only, and says so
    // (in the new language) once the windows show it.
    bool gespeichert = true;
    schritt([Nr, &gespeichert] {
        gespeichert = Ini::schreibe(QStringLiteral("Start"), QStringLiteral("Sprache"), QString::number(Nr), Haupt::IniDatei);
    });
    fensterBeschriften();
    schritt([&listen] { listenNeuAufbauen(listen); });
    beurteilungNeu();
    schritt(uebersichtNeu);
    schritt([] { AnsichtEinstellen(QStringLiteral("Kurven")); });
    if (!gespeichert)
        schritt([] { EinstellungenNichtGespeichert(Haupt::IniDatei, Texte::sMsgSpeichernNichtMoeglich); });
}
