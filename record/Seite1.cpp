/*
 * Composes record page 1 and dispatches page requests. SeitenZeichnen picks the composer by
 * operating mode and calls neueSeite between the pages of a combined job. Seite1Drucken runs a
 * fixed order. Seite1Beginnen sets the flags and prints the letterhead, which sets YNachTitel. The
 * wing list runs down the left column and sets ListenSchrift and SpalteRechts. The queen block
 * goes back up to YNachTitel in the right column, followed by the CI count, the class check, the
 * curve, the body characteristics, the judgement and the page end. The queen block and every later
 * block need the SpalteRechts that the list has just set. Each public composer first asks
 * Naht::ersetzt and returns at once when it answers true.
 */
#include "record/Seiten.h"

#include "charts/Kurven.h"
#include "charts/Kurvenrechnung.h"
#include "languages/Protokolltexte.h"
#include "main/HG.h"
#include "main/Kopf.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"
#include "platform/Zeichenziel.h"
#include "record/Protokoll.h"
#include "record/Seite2.h"
#include "settings/Optionen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {
// A missing field yields an empty text, so an absent control prints as a blank value.
QString text(const QLineEdit* f) { return f ? f->text() : QString(); }
QString text(const QComboBox* f) { return f ? f->currentText() : QString(); }

bool nurLeer(const QString& t)
{
    // Only spaces count as blank here; a tab or another whitespace character makes the text
    // non-empty.
    return QString(t).remove(QLatin1Char(' ')).isEmpty();
}

// A heading with its colon; a text that ends in one already (the French ones put a blank before
// it: "Indications sur la reine :") gets none added.
QString ueberschrift(const QString& text)
{
    QString ohneEnde = text;
    while (!ohneEnde.isEmpty() && ohneEnde.back().isSpace())
        ohneEnde.chop(1);
    // Trailing whitespace is ignored only in the colon test. "Rasse" becomes "Rasse:", "Rasse "
    // becomes "Rasse :", and "Indications sur la reine : " comes back trimmed to "Indications sur
    // la reine :".
    return ohneEnde.endsWith(QLatin1Char(':')) ? ohneEnde : text + QLatin1Char(':');
}

bool angekreuzt(const QCheckBox* k)
{
    return k && k->checkState() == Qt::Checked;
}

bool gewaehlt(const QRadioButton* k)
{
    return k && k->isChecked();
}

QStringList listenzeilen()
{
    const HG* hg = HG::Zeiger();
    // The CI list is list 0 of the main form; without that form the list is empty and the counts
    // print 0.
    return hg ? Steuer::zeilen(hg->Liste(0)) : QStringList();
}

// Left item staying on the line at the right column, right item flush with the right margin.
void zeilePaar(Zeichenziel& Ziel, const QString& links, const QString& rechts)
{
    using namespace Protokoll;
    druckeBei(Ziel, SpalteRechts, links, true);
    // The right item starts its own width left of the right margin, so that its end meets the
    // margin.
    druckeBei(Ziel, RandRechts - Ziel.TextWidth(rechts), rechts);
}

void kurveZeichnen(Zeichenziel& Ziel)
{
    using namespace Protokoll;
    // The window depends on the current print y, so the curve lands below whatever was printed
    // last. Resetting the scale to the page box returns to page coordinates but does not reset the
    // font.
    const Kurvenfenster k = KurvenfensterSeite1(SpalteRechts, RandRechts, SeitenHoehe, float(Ziel.CurrentY));
    Ziel.Scale(k.x1, k.y1, k.x2, k.y2);
    ZeichneKurveCI(Ziel);
    Ziel.Scale(0, 0, SeitenBreite, SeitenHoehe);
}

void koerperMerkmaleKopf(Zeichenziel& Ziel)
{
    using namespace Protokoll;
    Protokollschrift(Ziel, 10);
    // The block is anchored 17 lines (at the height of "A" in 10 pt) above the bottom margin, not
    // below the previous block. A long block above can therefore overlap it.
    Ziel.CurrentY = RandUnten - 17 * Ziel.TextHeight(QStringLiteral("A"));
    Ziel.FontBold = true;
    druckeBei(Ziel, SpalteRechts, ueberschrift(Protokolltexte::pKoerperMerkmale));
    Ziel.CurrentX = SpalteRechts;
    Ziel.FontBold = false;
}

void seitenEnde(Zeichenziel& Ziel)
{
    using namespace Protokoll;
    const Optionen& o = Optionen::Form();
    // When opt_Protokoll(1) is not chosen, the page ends with date and signature. When it is
    // chosen, only the page-of-two mark is printed at the bottom right.
    if (!gewaehlt(o.opt_Protokoll(1))) {
        DatumUnterschrift(Ziel);
        return;
    }
    const QString marke = Protokolltexte::pSeite1von2;
    Ziel.CurrentY = RandUnten - Ziel.TextHeight(marke);
    druckeBei(Ziel, RandRechts - Ziel.TextWidth(marke), marke);
}
}  // namespace

qulonglong Zielkennung(const Zeichenziel& Ziel)
{
    // The surface's address serves as a number that tells surfaces apart within one run; it means
    // nothing across runs.
    return qulonglong(reinterpret_cast<quintptr>(&Ziel));
}

Kurvenfenster KurvenfensterSeite1(float S, float R, float H, float Y)
{
    return Diagrammfenster(Diagrammzeile::KurveCISeite1, S, R, H, Y);
}

QString ListenzeileCI(const QString& zeile, const QString& klassenwort, const QString& pCI, const QString& pKlasse)
{
    // The first three characters of the line are the wing number. The CI is the text after the
    // first "=" up to the next blank, and the whole rest when no blank follows. The class is the
    // four characters one past the position nachWort returns, and it stays empty, though still
    // labelled, when that position is negative.
    const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
    if (gleich < 0)
        return zeile.left(3);  // a wing without a cubital index: its number alone
    const QString rest = zeile.mid(gleich + 1);
    const QString ci = rest.left(rest.indexOf(QLatin1Char(' ')));
    const qsizetype p = Kurvenrechnung::nachWort(rest, klassenwort);
    const QString klasse = p < 0 ? QString() : rest.mid(p + 1, 4);
    return zeile.left(3) + QStringLiteral("  ") + pCI + QLatin1Char('=') + ci + QStringLiteral("  ") + pKlasse
           + QLatin1Char(' ') + klasse;
}

void SeitenZeichnen(Zeichenziel& Ziel, Seitenwahl Wahl, void (*neueSeite)(Zeichenziel&))
{
    if (Naht::ersetzt("SeitenZeichnen", {Zielkennung(Ziel), int(Wahl)}))
        return;
    if (Wahl == Seitenwahl::Seite1 || Wahl == Seitenwahl::Seite1Und2) {
        // Operating mode 2 replaces page 1 with the one-page record of cubital index and discoidal
        // shift.
        if (gewaehlt(Optionen::Form().opt_Betriebsart(2)))
            Seite1CIDVDrucken(Ziel);
        else
            Seite1Drucken(Ziel);
    }
    // neueSeite runs only for a combined job, and only when a callback is given.
    if (Wahl == Seitenwahl::Seite1Und2 && neueSeite)
        neueSeite(Ziel);
    if (Wahl == Seitenwahl::Seite2 || Wahl == Seitenwahl::Seite1Und2)
        Seite2Drucken(Ziel);
}

void Seite1Beginnen(Zeichenziel& Ziel)
{
    using namespace Protokoll;
    // The flags start fresh for each page-1 composition; later checks such as DVVerfehlt can clear
    // RasseEntspricht before the judgement reads it.
    AutoBeurteilung = angekreuzt(Optionen::Form().chk_Beurteilung);
    RasseEntspricht = true;
    ProtokollGezeichnet = true;
    ProtokollTexteFuellen();
    BriefkopfDrucken(Ziel);
}

void Seite1Drucken(Zeichenziel& Ziel)
{
    if (Naht::ersetzt("Seite1Drucken", {Zielkennung(Ziel)}))
        return;
    using namespace Protokoll;
    Seite1Beginnen(Ziel);
    ListeCIDrucken(Ziel);
    KoeniginDrucken(Ziel);
    Ziel.FontBold = true;
    druckeBei(Ziel, SpalteRechts, ueberschrift(Protokolltexte::pCubitalindex));
    // The count is every line of list 0, including lines that the list dropped at the bottom
    // margin.
    BienenZahlDrucken(Ziel, int(listenzeilen().size()));
    CIKlassenPruefen(Ziel);
    kurveZeichnen(Ziel);
    koerperMerkmaleKopf(Ziel);
    BienenZahlDrucken(Ziel, Haupt::AnzahlBienen);
    Ziel.Print(QString());
    if (Haupt::Drohnen)
        KoerperMerkmaleDrohnen(Ziel);
    else
        KoerperMerkmaleArbeiterinnen(Ziel);
    BeurteilungDrucken(Ziel);
    seitenEnde(Ziel);
}

void ListeCIDrucken(Zeichenziel& Ziel)
{
    if (Naht::ersetzt("ListeCIDrucken"))
        return;
    using namespace Protokoll;
    const float f = Diagramme::Massstab;
    Protokollschrift(Ziel, 10);
    Ziel.Print(QString());
    druckeBei(Ziel, RandLinks, ueberschrift(Protokolltexte::pCubitalindex));
    // A one-unit gap separates the heading from the list.
    Ziel.CurrentY += 1;
    Ziel.FontBold = false;
    const QStringList zeilen = listenzeilen();
    const double platz = RandUnten - Ziel.CurrentY;
    // The fit test measures "A" at the 10 pt font that is still set. For example, 30 lines at 4.2
    // high need 126, so with only 120 left the list drops to 9 pt, scaled by the frame factor.
    ListenSchrift = ListenSchriftFuer(platz < zeilen.size() * Ziel.TextHeight(QStringLiteral("A")) ? 9 : 10, f);
    ProtokollschriftGroesse(Ziel, ListenSchrift);
    for (const QString& z : zeilen) {
        // Lines that would start at or below the bottom margin are skipped, not carried over to
        // another column or page.
        if (Ziel.CurrentY < RandUnten)
            druckeBei(Ziel, RandLinks, ListenzeileCI(z, Texte::sKlasse, Protokolltexte::pCI, Protokolltexte::pKlasse));
    }
    // Every later block of the page starts at this column, 50 scaled units right of the left
    // margin.
    SpalteRechts = RandLinks + 50 * f;
}

void KoeniginDrucken(Zeichenziel& Ziel)
{
    if (Naht::ersetzt("KoeniginDrucken"))
        return;
    using namespace Protokoll;
    using namespace Protokolltexte;
    Protokollschrift(Ziel, 10);
    // The queen block goes back up to just below the title, beside the wing list.
    Ziel.CurrentY = YNachTitel;
    Ziel.Print(QString());
    Ziel.FontBold = true;
    druckeBei(Ziel, SpalteRechts, ueberschrift(pAngabenZurKoenigin));
    Ziel.FontBold = false;
    const HG* hg = HG::Zeiger();
    if (!hg)
        return;
    const QString d = QStringLiteral(": ");
    zeilePaar(Ziel, pBesitzerDesVolkes + d + text(hg->cbo_Besitzer), pVolk + QLatin1Char(' ') + text(hg->txt_Volk));
    zeilePaar(Ziel, pZuchtbuch + d + ZuchtbuchNummer() + QStringLiteral("   "), pZuechter + d + text(hg->cbo_Name));
    zeilePaar(Ziel, pRasse + d + text(hg->cbo_Rasse), pBegattung + d + text(hg->cbo_Begattung));
    Ziel.Print(QString());
    Ziel.Print(QString());
}

QString ZuchtbuchNummer()
{
    if (Naht::ersetzt("ZuchtbuchNummer"))
        return QString();
    const HG* hg = HG::Zeiger();
    if (!hg)
        return QString();
    const QString lv = text(hg->txt_LV), znr = text(hg->txt_ZNr), knr = text(hg->txt_KNr), jahr = text(hg->txt_Jahr);
    QStringList teile;
    if (!nurLeer(lv) || !nurLeer(znr)) {
        // Both the association and the breeder part appear only when at least one of them is
        // filled. For example, all four fields blank give "000-0000", while a blank association
        // with a filled breeder number gives "00-" followed by the padded number.
        teile << (nurLeer(lv) ? QStringLiteral("00") : MitNullen(lv, 2));
        teile << (nurLeer(znr) ? QStringLiteral("000") : MitNullen(znr, 3));
    }
    teile << (nurLeer(knr) ? QStringLiteral("000") : MitNullen(knr, 3));
    teile << (nurLeer(jahr) ? QStringLiteral("0000") : jahr.trimmed());
    return teile.join(QLatin1Char('-'));
}

void BienenZahlDrucken(Zeichenziel& Ziel, int Anzahl)
{
    if (Naht::ersetzt("BienenZahlDrucken", {Anzahl}))
        return;
    using namespace Protokolltexte;
    Ziel.FontBold = false;
    // The wording of the count follows Haupt::Drohnen, the same switch that chooses between the
    // drone and worker characteristics.
    const QString wort = Haupt::Drohnen ? pDrohnenWurdenUntersucht : pArbeiterinnenWurdenUntersucht;
    Protokoll::druckeBei(Ziel, Protokoll::SpalteRechts, QString::number(Anzahl) + QStringLiteral("  ") + wort);
}
