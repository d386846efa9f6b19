#include "record/Briefkopf.h"

#include "charts/Kurven.h"
#include "languages/Protokolltexte.h"
#include "main/HG.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Ablauf.h"
#include "platform/Bildfeld.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Vektorbild.h"
#include "platform/Zahlen.h"
#include "record/Protokoll.h"
#include "record/Seiten.h"
#include "settings/Einstellungen.h"
#include "settings/Optionen.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTimer>

namespace Briefkopf {

QStringList adresszeilen(bool dreiZeilen, const QString& name, const QString& strasse, const QString& ort)
{
    if (dreiZeilen)
        return {name, strasse, ort};
    QString zeile = name;
    if (!strasse.isEmpty())
        zeile += QStringLiteral(",  ") + strasse;
    if (!ort.isEmpty())
        zeile += QStringLiteral(",  ") + ort;
    return {zeile};
}

QString datumText(int knopf, const QDateTime& aenderung, const QDate& heute)
{
    const QLocale l;
    switch (knopf) {
    case 0: return aenderung.isValid() ? l.toString(aenderung.date(), QLocale::LongFormat) : QString();
    case 1: return aenderung.isValid() ? l.toString(aenderung.date(), QLocale::ShortFormat) : QString();
    case 2: return l.toString(heute, QLocale::LongFormat);
    case 3: return l.toString(heute, QLocale::ShortFormat);
    default: return QString();
    }
}

QString punktlinie()
{
    QString d = QStringLiteral("     .");
    for (int i = 1; i < 27; ++i)
        d += QStringLiteral(" .");
    return d;
}

double bildMm(int pixel, double dpi, float massstab)
{
    if (dpi <= 0)
        return 0;
    return pixel * 1440.0 / dpi / Protokoll::TwipsJeMm * massstab;
}

double metafileMm(double mm, float massstab)
{
    return mm * 1440.0 / 25.4 / Protokoll::TwipsJeMm * massstab;
}
}  // namespace Briefkopf

namespace {
bool gewaehlt(const Feld<QRadioButton>& knoepfe, int i)
{
    return knoepfe(i) && knoepfe(i)->isChecked();
}

QString textVon(const Feld<QLineEdit>& felder, int i)
{
    return felder(i) ? felder(i)->text() : QString();
}

// The user's picture, loaded anew: a bitmap, or a metafile that the page draws as vectors and
// the picture box holds rendered at the screen's resolution (groesse).
struct EigenesBild {
    QImage bild;
    Vektorbild vektor;
    QSize groesse;
};

EigenesBild eigenesBildLaden(const QString& pfad, double dpiX, double dpiY)
{
    EigenesBild b;
    if (!Vektorbild::istMetadatei(pfad)) {
        b.bild = Bildfeld::LoadPicture(pfad);
        return b;
    }
    b.vektor = Vektorbild::laden(pfad);
    const QSizeF mm = b.vektor.groesseMm();
    b.groesse = QSize(qMax(1, qRound(mm.width() / 25.4 * dpiX)), qMax(1, qRound(mm.height() / 25.4 * dpiY)));
    b.bild = b.vektor.bildschirmbild(b.groesse);
    if (b.bild.isNull())
        b.vektor = Vektorbild();
    return b;
}

// A metafile at its own size at (x, y). The scratch picture, whose drawing is never looked at,
// gets the screen rendering the picture box holds, so that the judgement composition renders
// nothing at whatever scale the last print or preview left. Every other surface draws the
// picture as its back-end does (a printer the vectors, a screen a rendering no finer than
// Vektorbild::RasterDpi); after it the screen rendering is asked for again, so that it stays the
// one the picture's kept renderings keep first whatever sizes the previews added.
void metafileDrucken(Zeichenziel& Ziel, const EigenesBild& b, double x, double y, float f)
{
    const QSizeF mm = b.vektor.groesseMm();
    const double breite = Briefkopf::metafileMm(mm.width(), f), hoehe = Briefkopf::metafileMm(mm.height(), f);
    if (IstTestbild(Ziel)) {
        Ziel.PaintPicture(b.bild, x, y, breite, hoehe);
        return;
    }
    Ziel.PaintPicture(b.vektor, x, y, breite, hoehe);
    b.vektor.bildschirmbild(b.groesse);
}

// A file that does not load gives the message and no picture.
EigenesBild eigenesBild(const QString& pfad, double dpiX, double dpiY)
{
    if (pfad.isEmpty())
        return EigenesBild();
    const EigenesBild b = eigenesBildLaden(pfad, dpiX, dpiY);
    if (b.bild.isNull()) {
        Ablauf::Normalzeiger();
        const QString cr = QStringLiteral("\r");
        Meldung::zeige(pfad + cr + Texte::sMsgDateiNichtGefunden + cr + Texte::sMsgUeberpruefenPfadDateinamenangabe,
                       Meldung::Symbol::Ausruf, Meldung::Knoepfe::OK, Texte::sGrafikFuerBriefkopf);
    }
    return b;
}

// The metafile letterhead a composition on the scratch picture left out while its trial drawing
// had not decided; the verdict, when it comes, does what that composition would have done.
QString s_ausgelassen;

// The file the options name as the letterhead, empty for a club logo.
QString briefkopfDatei()
{
    const Optionen* o = Optionen::Zeiger();
    if (!o || gewaehlt(o->opt_Verband, 0) || gewaehlt(o->opt_Verband, 1))
        return QString();
    return textVon(o->txt_Arbeit, 2);
}

// A verdict is taken in only between the user's actions: not under a modal dialog, nor while
// start-up, a save, a load, a take-over or a composition runs (they show the busy cursor, or let
// events through DoEvents in the middle of their work).
bool urteilZustellbar()
{
    return !QApplication::activeModalWidget() && !Ablauf::IstSanduhr() && !Ablauf::ImBefehl() && !Haupt::StartLaeuft;
}

void urteilZustellen(const QString& pfad)
{
    if (s_ausgelassen != pfad)
        return;
    if (!urteilZustellbar()) {
        QTimer::singleShot(50, QCoreApplication::instance(), [pfad] { urteilZustellen(pfad); });
        return;
    }
    s_ausgelassen.clear();
    HG* hg = HG::Zeiger();
    if (!hg || briefkopfDatei() != pfad)
        return;
    // The picture box gets the screen rendering; a refused file gives its message once, here.
    const EigenesBild b = eigenesBild(pfad, hg->logicalDpiX(), hg->logicalDpiY());
    if ((hg = HG::Zeiger()))
        hg->pic_andere->setPicture(b.bild);
}

// A metafile letterhead: false when the composition leaves it out because its trial drawing has
// not decided. The scratch picture does not wait and says nothing; every other surface (preview,
// print) waits for the verdict with the busy cursor and then draws the picture or gives the
// message itself.
bool metafileEntschieden(const Zeichenziel& Ziel, const QString& pfad)
{
    static const bool verbunden = (Vektorbild::beiUrteil(urteilZustellen), true);
    Q_UNUSED(verbunden);
    if (Vektorbild::urteil(pfad) == Vektorbild::Urteil::Offen) {
        if (IstTestbild(Ziel)) {
            s_ausgelassen = pfad;
            return false;
        }
        const bool sanduhr = !Ablauf::IstSanduhr();
        if (sanduhr)
            Ablauf::Sanduhr();
        Vektorbild::laden(pfad);
        if (sanduhr)
            Ablauf::Normalzeiger();
    }
    if (s_ausgelassen == pfad)
        s_ausgelassen.clear();
    return true;
}

void logoDrucken(Zeichenziel& Ziel, const Optionen& o)
{
    const float f = Diagramme::Massstab;
    if (gewaehlt(o.opt_Verband, 0)) {
        if (HG* hg = HG::Zeiger())
            Ziel.PaintPicture(hg->pic_KVO->picture(), 20 * f, 10 * f, 21 * f, 24.1f * f);
        return;
    }
    if (gewaehlt(o.opt_Verband, 1)) {
        if (HG* hg = HG::Zeiger())
            Ziel.PaintPicture(hg->pic_ZEL->picture(), 20 * f, 10 * f, 35 * f, 18 * f);
        return;
    }
    const QString pfad = textVon(o.txt_Arbeit, 2);
    const double x = Zahlen::val(textVon(o.txt_LinksOben, 0)) * f;
    const double y = Zahlen::val(textVon(o.txt_LinksOben, 1)) * f;
    HG* hg = HG::Zeiger();
    if (!hg)
        return;
    const double dpiX = hg->logicalDpiX(), dpiY = hg->logicalDpiY();
    if (!pfad.isEmpty() && Vektorbild::istMetadatei(pfad) && !metafileEntschieden(Ziel, pfad))
        return;
    const EigenesBild b = eigenesBild(pfad, dpiX, dpiY);
    // The message box ran an event loop: the main window is looked up again.
    hg = HG::Zeiger();
    if (!hg)
        return;
    hg->pic_andere->setPicture(b.bild);
    if (!b.vektor.isNull()) {
        metafileDrucken(Ziel, b, x, y, f);
    } else if (!b.bild.isNull()) {
        Ziel.PaintPicture(b.bild, x, y, Briefkopf::bildMm(b.bild.width(), dpiX, f), Briefkopf::bildMm(b.bild.height(), dpiY, f));
    }
}

void adresseDrucken(Zeichenziel& Ziel, const Optionen& o)
{
    using namespace Einstellungen;
    const float f = Diagramme::Massstab;
    Ziel.FontName = SchriftName[0];
    const float groesse = float(SchriftGroesse[0]) * f;
    if (groesse > 0)
        Ziel.FontSize = groesse;
    Ziel.FontBold = SchriftFett[0] != 0;
    Ziel.FontItalic = SchriftKursiv[0] != 0;
    Ziel.ForeColor = 0;
    const double x = Zahlen::val(textVon(o.txt_LinksOben, 2)) * f;
    Ziel.CurrentY = Zahlen::val(textVon(o.txt_LinksOben, 3)) * f;
    const bool drei = o.chk_Zeilen && o.chk_Zeilen->checkState() == Qt::Checked;
    for (const QString& zeile : Briefkopf::adresszeilen(drei, textVon(o.txt_Bearbeiter, 0), textVon(o.txt_Bearbeiter, 1),
                                                        textVon(o.txt_Bearbeiter, 2)))
        Protokoll::druckeBei(Ziel, x, zeile);
}

void titelDrucken(Zeichenziel& Ziel)
{
    using namespace Protokoll;
    const float f = Diagramme::Massstab;
    Protokollschrift(Ziel, 16);
    Ziel.FontBold = true;
    HG* hg = HG::Zeiger();
    const QString titel = Protokolltexte::pMerkmalsuntersuchungNr + QLatin1Char(' ') + (hg ? hg->txt_UNr->text() : QString());
    Ziel.CurrentY = 40 * f;
    druckeBei(Ziel, RandLinks + (RandRechts - RandLinks) / 2 - Ziel.TextWidth(titel) / 2, titel);
    YNachTitel = float(40 * f + Ziel.TextHeight(titel));
}
}  // namespace

void BriefkopfDrucken(Zeichenziel& Ziel)
{
    if (Naht::ersetzt("BriefkopfDrucken"))
        return;
    const Optionen& o = Optionen::Form();
    logoDrucken(Ziel, o);
    const Optionen& o2 = Optionen::Form();
    adresseDrucken(Ziel, o2);
    titelDrucken(Ziel);
}

void DatumUnterschrift(Zeichenziel& Ziel)
{
    if (Naht::ersetzt("DatumUnterschrift"))
        return;
    using namespace Protokoll;
    const Optionen& o = Optionen::Form();
    int knopf = -1;
    for (int i = 3; i >= 0; --i)
        if (gewaehlt(o.opt_Datum, i))
            knopf = i;
    const QString d = Briefkopf::punktlinie();
    const QString zeile = Briefkopf::datumText(knopf, DatumAenderung, QDate::currentDate()) + d;
    const double mitte = Ziel.TextWidth(zeile) - Ziel.TextWidth(d) / 2;
    Ziel.CurrentY = RandUnten - 2 * Ziel.TextHeight(zeile);
    druckeBei(Ziel, SpalteRechts, zeile);
    druckeBei(Ziel, SpalteRechts + mitte - Ziel.TextWidth(Protokolltexte::pUnterschrift) / 2, Protokolltexte::pUnterschrift);
}
