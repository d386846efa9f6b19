#include "main/Programm.h"

#include "languages/Beschriften.h"
#include "languages/Protokolltexte.h"
#include "main/Ansicht.h"
#include "main/Betriebsart.h"
#include "main/HG.h"
#include "main/Info.h"
#include "main/Kopf.h"
#include "main/Listen.h"
#include "main/MessHilfe.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Ablauf.h"
#include "platform/Drucker.h"
#include "platform/Einzelinstanz.h"
#include "platform/Ini.h"
#include "platform/Meldung.h"
#include "platform/Pfade.h"
#include "platform/Registry.h"
#include "platform/Steuer.h"
#include "platform/Vektorbild.h"
#include "record/DruckDef.h"
#include "record/Drucken_.h"
#include "record/Protokoll.h"
#include "results/DB.h"
#include "results/Ergebnisdatei.h"
#include "results/Untersuchung.h"
#include "settings/Einstellungen.h"
#include "settings/Optionen.h"
#include "settings/StartDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLineEdit>
#include <QLocale>
#include <memory>

using namespace Haupt;

namespace {
std::unique_ptr<Einzelinstanz> s_instanz;

// A failing step is skipped and start-up goes on with the next one.
using Ablauf::schritt;

const QString kStart = QStringLiteral("Start");

// What start-up could not create (settings folder, results folder, default results file): told
// once, after the main window shows and before the results window reports a missing results
// file; the program runs on.
QStringList s_nichtAngelegt;

void nichtAngelegt(const QString& pfad)
{
    if (!s_nichtAngelegt.contains(pfad))
        s_nichtAngelegt << pfad;
}

bool ordnerAnlegen(const QString& ordner)
{
    if (QDir().mkpath(ordner) && QFileInfo(ordner).isWritable())
        return true;
    nichtAngelegt(ordner);
    return false;
}

void nichtAngelegtMelden()
{
    if (s_nichtAngelegt.isEmpty())
        return;
    Meldung::zeige(s_nichtAngelegt.join(QLatin1Char('\n')) + QLatin1Char('\n') + Texte::sMsgSpeichernNichtMoeglich,
                   Meldung::Symbol::Ausruf, Meldung::Knoepfe::OK, QStringLiteral("Alarix"));
    s_nichtAngelegt.clear();
}

// Start-up's own results file whose path the registry could not store holds for this run, as a
// table chosen in "Tabelle öffnen" does. Said once, with the other boxes of start-up, unless one
// has said already that this start cannot store its settings.
void ungespeicherteTabelleMelden()
{
    if (UngespeicherteWahl().isEmpty() || EinstellungsordnerFehlt
        || Einstellungen::ErstlaufNichtGespeichertGemeldet)
        return;
    NurFuerDiesenLaufMelden(UngespeicherteWahl(), QStringLiteral("Alarix"));
}

bool zweiteKopieAbweisen()
{
    s_instanz = std::make_unique<Einzelinstanz>();
    if (s_instanz->nehmen())
        return false;
    s_instanz.reset();
    const int sprache = Ini::zahl(kStart, QStringLiteral("Sprache"), 0, IniDatei);
    Meldung::zeige(Texte::TextIn(sprache, QStringLiteral("sMsgProgrammBereitsGestartet")), Meldung::Symbol::Kritisch,
                   Meldung::Knoepfe::OK, QStringLiteral("Alarix"));
    return true;
}

// The language of the first-run dialog holds for this run even when the settings file could not
// keep it; otherwise the stored one.
void spracheLaden()
{
    const int gewaehlt = Einstellungen::ErstlaufSprache;
    switch (gewaehlt >= 0 ? gewaehlt : Ini::zahl(kStart, QStringLiteral("Sprache"), 0, IniDatei)) {
    case 1: Texte::SpracheEnglisch(); break;
    case 2: Texte::SpracheFranzoesisch(); break;
    default: Texte::SpracheDeutsch(); break;
    }
}

// The registered results file, or the default one in ~/Wabenhof, created when it is missing
// (an existing file there is used as it is, never overwritten).
void ergebnisdateiSicherstellen()
{
    Datenbank = Registry::GetSetting(QStringLiteral("Moravo"), QStringLiteral("0ptionen"), QStringLiteral("Tabelle"),
                                     QStringLiteral("(unbekannt)"));
    if (Datenbank != QStringLiteral("(unbekannt)") && QFileInfo(Datenbank).isFile())
        return;
    Ablauf::DoEvents();
    const QString ordner = Pfade::wabenhofOrdner();
    const bool ordnerDa = ordnerAnlegen(ordner);
    const QString ziel = ordner + QLatin1Char('/') + Texte::sMeineTabelle + QStringLiteral(".wdb");
    // Only a file made here is new: an existing one keeps its rows and is saved into as usual.
    const bool angelegt = !QFileInfo::exists(ziel) && TabelleAnlegen(ziel);
    if (ordnerDa && !QFileInfo(ziel).isFile())
        nichtAngelegt(ziel);
    Ablauf::DoEvents();
    Datenbank = ziel;
    // A path the registry cannot store is this run's choice all the same.
    if (QFileInfo(ziel).isFile())
        ErgebnisdateiMerken(ziel);
    NeueDatenbank = angelegt;
}

// The results window is loaded and kept hidden: its rows are what start-up opens.
void ergebnisfensterLaden() { DB::Form(); }
}

bool Main()
{
    IniDatei = Pfade::einstellungsDatei();
    if (zweiteKopieAbweisen())
        return false;
    s_nichtAngelegt.clear();
    Einstellungen::ErstlaufSprache = -1;
    Einstellungen::ErstlaufNichtGespeichertGemeldet = false;
    EinstellungsordnerFehlt = !ordnerAnlegen(Pfade::einstellungsOrdner());
    Drucker::setzeDeviceName(Standarddrucker::name());
    schritt([] {
        if (Ini::zahl(kStart, QStringLiteral("Neu"), -1, IniDatei) == -1)
            StartDialogZeigen();
    });
    schritt(spracheLaden);
    schritt(ergebnisdateiSicherstellen);
    schritt([] {
        BeschrifteHG();
        BeschrifteOptionen();
        BeschrifteMerkmale();
    });
    schritt([] {
        if (Ini::zahl(QStringLiteral("Protokoll"), QString::fromUtf8("Übersetzen"), 0, IniDatei) == 1) {
            LadeUebersetzung();
            UebersetzEntladen();
        }
    });
    schritt([] { StandardDruckerAlt = Drucker::DeviceName(); });
    schritt([] {
        Ablauf::Sanduhr();
        Optionen::Form();
        Ablauf::DoEvents();
        HG::Form().show();
    });
    schritt([] { BetriebsartSetzen(BetriebsartVorgabe); });
    schritt([] {
        Ablauf::Normalzeiger();
        HG::Form().activateWindow();
    });
    schritt(nichtAngelegtMelden);
    schritt(ungespeicherteTabelleMelden);
    bool leer = true;
    schritt([] {
        StartLaeuft = true;
        ergebnisfensterLaden();
        Ablauf::DoEvents();
    });
    schritt([&leer] {
        // A newest row that cannot be read (reported by the load) goes on as an empty table.
        leer = DB::Form().RecordCount() == 0 || !UntersuchungLaden();
        if (leer)
            NeueUntersuchung(false);
    });
    StartLaeuft = false;
    schritt([leer] { AnsichtEinstellen(leer ? QStringLiteral("Alle") : QStringLiteral("Kurven")); });
    StartFertig = true;
    schritt([] { Ablauf::DoEvents(); });
    schritt([leer] {
        if (leer)
            HinweisAnzeigen(1);
    });
    schritt([] { HG::Form().activateWindow(); });
    Ablauf::Normalzeiger();
    return true;
}

bool HG_Form_Unload()
{
    schritt([] {
        if (Drucker::DeviceName() != StandardDruckerAlt)
            StandardDruckerSetzen(StandardDruckerAlt, true);
    });
    schritt([] {
        WiederholungBeenden();  // the picture and labels as they were when the repeat began
    });
    schritt([] {
        QLineEdit* jahr = HG::Form().txt_Jahr;
        const QString neu = JahrVervollstaendigt(jahr->text());
        if (neu != jahr->text())
            jahr->setText(neu);
    });
    bool ende = true;
    schritt([&ende] { ende = UntersuchungSpeichern(false); });
    return ende;
}

void LaufzeitEinrichten()
{
    // The windows are laid out for the original's system font, the application font.
    Vektorbild::schriftenEinrichten();
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    Steuer::ganzeKlickflaeche();
    QLocale::setDefault(QLocale::system());
    QApplication::setQuitOnLastWindowClosed(false);
}

void ProgrammZuruecksetzen()
{
    DB::Entladen();
    Info::Entladen();
    MessHilfe::Entladen();
    Start::Entladen();
    Drucken_::Entladen();
    Optionen::Entladen();
    HG::Entladen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    s_instanz.reset();
    IniDatei.clear();
    EinstellungsordnerFehlt = false;
    Einstellungen::ErstlaufSprache = -1;
    Einstellungen::ErstlaufNichtGespeichertGemeldet = false;
    Einstellungen::Zuruecksetzen();
    Datenbank.clear();
    ErgebnisdateiWahlVergessen();
    NeueDatenbank = false;
    StartLaeuft = false;
    StartFertig = false;
    StandardDruckerAlt.clear();
    DruckDef::BenutzerStandardGeschrieben = false;
    Geaendert = false;
    MerkmaleNurErgebnis = false;
    Wiederholen = false;
    BildGeladen = false;
    Ablauf::Normalzeiger();
    ErgebnisdateiSchliessen();
    Uebersetzungsspeicher::Beenden();
    Protokoll::Zuruecksetzen();
}
