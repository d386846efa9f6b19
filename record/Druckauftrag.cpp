/*
 * Prints record pages on the printer, a PDF file or a test target. ProtokollDrucken sets the
 * printer's A4 frame, snapshots it in s_stand, begins the job and lets SeitenZeichnen compose the
 * pages, calling zwischenSeite at each page break. Between pages, pending events run through
 * ereignisse, and s_stand then writes back the frame, list font and texts that page 1 left, so
 * nothing an event handler changed reaches the next page. Exceptions are swallowed step by step,
 * and the closing cleanup runs even after a failure.
 */
#include "record/Druckauftrag.h"

#include "charts/Kurven.h"
#include "languages/Protokolltexte.h"
#include "main/Ansicht.h"
#include "platform/Ablauf.h"
#include "platform/Druckerziel.h"
#include "platform/Naht.h"
#include "record/Protokoll.h"
#include "record/Seiten.h"

#include <QCoreApplication>
#include <array>

namespace {
// Test seam: a non-empty path makes auftragBeginnen open a PDF job instead of the printer's own
// job.
QString s_pdf;
// Test seam: when set, pages go to this target, no job is begun and EndDoc is skipped.
Zeichenziel* s_ziel = nullptr;

// What the pages of one job use: the printer frame and, after page 1, its list font and texts.
struct Auftragsstand {
    float massstab = 1.0f;
    float breite = 0, hoehe = 0, links = 0, oben = 0, rechts = 0, unten = 0;
    bool seite1 = false;
    qint16 listenSchrift = 0;
    Protokolltexte::Texte36 texte;

    void rahmenMerken()
    {
        using namespace Protokoll;
        massstab = Diagramme::Massstab;
        breite = SeitenBreite;
        hoehe = SeitenHoehe;
        links = RandLinks;
        oben = RandOben;
        rechts = RandRechts;
        unten = RandUnten;
    }
    // Called at each page break, after page 1 is drawn, so it captures the list font and record
    // texts that the page-1 composer set, indexed by each table entry's nr.
    void seite1Merken()
    {
        seite1 = true;
        listenSchrift = Protokoll::ListenSchrift;
        for (const auto& z : Protokolltexte::Tabelle())
            texte[size_t(z.nr)] = *z.text;
    }
    // The list font and texts are written back only once a page break has recorded them; before
    // that only the frame is restored.
    void zuruecklegen() const
    {
        using namespace Protokoll;
        Diagramme::Massstab = massstab;
        SeitenBreite = breite;
        SeitenHoehe = hoehe;
        RandLinks = links;
        RandOben = oben;
        RandRechts = rechts;
        RandUnten = unten;
        if (seite1) {
            ListenSchrift = listenSchrift;
            Protokolltexte::uebernimm(texte);
        }
    }
};
// Replaced by a fresh value at the start of each job, so nothing from an earlier job is written
// back.
Auftragsstand s_stand;

// Pending events run (the hint and the pointer paint), clicks and keys wait for the print's end.
void ereignisse()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Restoring right after the events undoes any frame or text change made by a handler that ran
    // meanwhile.
    s_stand.zuruecklegen();
}

// A step of the job: a failure inside a composer does not stop the job.
template <class F>
void schritt(F f)
{
    // Every exception is caught, so the outer step still reaches the cleanup in ProtokollDrucken.
    try {
        f();
    } catch (...) {
    }
}

void zwischenSeite(Zeichenziel& Ziel)
{
    // Recorded before events run, so the snapshot holds the page-1 values rather than whatever a
    // handler sets.
    s_stand.seite1Merken();
    ereignisse();
    Naht::ersetzt("NewPage");
    // A new page is started only on the real printer (a PDF job draws through it too); a test
    // target gets none.
    if (&Ziel == &Drucker::Printer())
        Drucker::Printer().NewPage();
    s_stand.zuruecklegen();
}

bool auftragBeginnen(Druckerziel& drucker)
{
    // A test target needs no job, so the start counts as successful.
    if (s_ziel)
        return true;
    if (!s_pdf.isEmpty())
        return drucker.beginnePdfAuftrag(s_pdf);
    return drucker.beginneAuftrag();
}
}  // namespace

namespace Druckauftrag::Test {
void pdf(const QString& datei) { s_pdf = datei; }
void ziel(Zeichenziel* ziel) { s_ziel = ziel; }
void aus()
{
    s_pdf.clear();
    s_ziel = nullptr;
}
}

void ProtokollDrucken(int Seiten)
{
    if (Naht::ersetzt("ProtokollDrucken", {Seiten}))
        return;
    Druckerziel& drucker = Drucker::Printer();
    schritt([&] {
        drucker.setzeA4Hochformat();
        Protokoll::DruckerrahmenSetzen(drucker.seiteTwips());
        s_stand = Auftragsstand();
        s_stand.rahmenMerken();
        // The frame is set and snapshotted even for a bad choice; for example Seiten 3 returns
        // here before any job begins, so nothing is printed.
        if (Seiten < 0 || Seiten > 2 || !auftragBeginnen(drucker))
            return;
        Zeichenziel& ziel = s_ziel ? *s_ziel : drucker;
        ziel.setScaleMode(6);
        // The scale makes the page box the coordinate range, so the composers draw in frame units.
        ziel.Scale(0, 0, Protokoll::SeitenBreite, Protokoll::SeitenHoehe);
        Diagramme::setzeDruckerziel(&ziel);
        const Seitenwahl wahl = Seiten == 0 ? Seitenwahl::Seite1 : Seiten == 1 ? Seitenwahl::Seite2 : Seitenwahl::Seite1Und2;
        schritt([&] { SeitenZeichnen(ziel, wahl, &zwischenSeite); });
        ereignisse();
        Diagramme::setzeDruckerziel(nullptr);
        if (!s_ziel)
            drucker.EndDoc();
    });
    // Repeated here because an exception can skip the clearing inside the step.
    Diagramme::setzeDruckerziel(nullptr);
    HinweisAnzeigen(0);
    Ablauf::Normalzeiger();
}
