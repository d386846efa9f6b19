#include "main/Bild.h"

#include "main/Ansicht.h"
#include "main/Bildreduktion.h"
#include "main/HG.h"
#include "main/Listen.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Ablauf.h"
#include "platform/Bildfeld.h"
#include "platform/Dateidialog.h"
#include "platform/Ini.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Steuer.h"
#include "platform/Zahlen.h"
#include "settings/Optionen.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRegion>
#include <QScrollBar>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

using namespace Haupt;
using namespace Texte;

namespace {

using Ablauf::Sanduhrwache;

// Dark blue (&HC00000) of the overview's labels and the section rectangle.
constexpr long dunkelblau = 0xC00000;

QString dateiFilter()
{
    // Descriptions with the blanks the texts bring; the dialog matches without regard to case
    // ("wing.Jpg" shows), the patterns in both cases say so to the user as well.
    const QString alle = QStringLiteral("(*.bmp *.BMP *.gif *.GIF *.jpg *.JPG *.jpeg *.JPEG)");
    return QStringList{sAlleBildDateien + QLatin1Char(' ') + alle,
                       sBitmapDateien + QStringLiteral(" (*.bmp *.BMP)"),
                       sGIFDateien + QStringLiteral(" (*.gif *.GIF)"),
                       sJPEGDateien + QStringLiteral(" (*.jpg *.JPG *.jpeg *.JPEG)")}
        .join(QStringLiteral(";;"));
}

std::optional<QString> bilddateiWaehlen()
{
    QString ordner = Optionen::Form().txt_Arbeit(1)->text();
    if (ordner.trimmed().isEmpty())
        ordner = Pfade::heimOrdner();
    const auto datei = Dateidialog::oeffnen(sBildLadenTitel, ordner, dateiFilter(), true);
    if (!datei || datei->isEmpty())
        return std::nullopt;
    return datei;
}

// The reduction the overview is built with, from the settings.
int scannVerkleinerung()
{
    return VerkleinerungFuerScann(Ini::zahl(QStringLiteral("Allgemeines"), QStringLiteral("Scann"), 2, IniDatei));
}

void nichtGefundenMelden()
{
    Meldung::zeige(sMsgDieBilddateiNichtGefunden, Meldung::Symbol::Information, Meldung::Knoepfe::OK,
                   sBildLadenTitel);
}

// The current picture goes into the history as an earlier one, with its labels as they are.
void historieWeiterschieben()
{
    const int zeilen = HG::Form().Liste(0)->count();
    GrafikFeld[4] = GrafikFeld[3];
    GrafikFeld[3] = GrafikFeld[2];
    GrafikFeld[2] = BildEintrag(BildDatei, zeilen, FluegelX, FluegelY);
}

// With the dialog: false when the user cancelled or the chosen file is no picture (nothing
// changed then). Once a file is chosen the hourglass is on until the caller's guard ends.
bool bildAusDialog(std::optional<Sanduhrwache>& sanduhr)
{
    const auto datei = bilddateiWaehlen();
    if (!datei) {
        HinweisAnzeigen(1);
        return false;
    }
    sanduhr.emplace();
    HinweisAnzeigen(9);
    Ablauf::DoEvents();
    // Decoded beside the old picture: a failure keeps everything as it was.
    QImage neu = BildLesen(*datei, nullptr, scannVerkleinerung());
    if (neu.isNull()) {
        nichtGefundenMelden();
        HinweisAnzeigen(1);
        return false;
    }
    // A repeat measurement ends here: the picture going into the history is the examination's own.
    WiederholungBeenden(BildNachWiederholung::Ersetzen);
    if (!GrafikFeld[1].isEmpty())
        historieWeiterschieben();
    BildDatei = *datei;
    GrafikFeld[1] = *datei;
    HG::Form().pic_0->setPicture(neu);
    return true;
}

// Without the dialog: BildDatei; a failure leaves the full-size picture empty.
void bildOhneDialog()
{
    HG& hg = HG::Form();
    // The old picture goes first: it is replaced in every case, so the peak is the new one.
    hg.pic_0->setPicture(QImage());
    hg.pic_0->setPicture(BildLesen(BildDatei, nullptr, scannVerkleinerung()));
    if (hg.pic_0->picture().isNull() && !MerkmaleNurErgebnis)
        nichtGefundenMelden();
}

QString labelText(int nr) { return sFluegel + QLatin1Char(' ') + Zahlen::nullen(nr, 3); }

} // namespace

// ---- loading -------------------------------------------------------------------------------

void BildLaden(bool MitDialog, bool NeuesBild)
{
    if (Naht::ersetzt("BildLaden", {MitDialog, NeuesBild}))
        return;
    // Held through the overview and the view switch: the build is where the user waits.
    std::optional<Sanduhrwache> sanduhr;
    if (MitDialog) {
        if (!bildAusDialog(sanduhr)) {
            Ablauf::Normalzeiger();
            return;
        }
    } else {
        bildOhneDialog();
    }
    if (NeuesBild) {
        for (int i = 1; i <= MaxFluegel; ++i) {
            FluegelX[i] = -1000;
            FluegelY[i] = -1000;
        }
    }
    UebersichtAufbauen();
    AnsichtEinstellen(QStringLiteral("Alle"));
    Ablauf::Normalzeiger();
}

// ---- overview ------------------------------------------------------------------------------

void UebersichtZeichnen(Bildfeld& ziel, const QImage& scan, int verkleinerung)
{
    QImage ueb = VorberechneteUebersicht(scan, verkleinerung);
    if (ueb.isNull())
        ueb = Verkleinern(scan, verkleinerung);
    const QSize groesse = ueb.isNull() ? QSize(0, 0) : ueb.size();
    ziel.setScaleMode(3);
    ziel.setAutoRedraw(true);
    ziel.Cls();
    // The reduced scan becomes the box's picture, which fills it exactly: it is the persistent
    // image without a copy until the first label is drawn onto it; every older drawing is gone.
    ziel.setPicture(ueb);
    ziel.resize(groesse + QSize(2 * ziel.BorderStyle(), 2 * ziel.BorderStyle()));
    ziel.update();
    ziel.setAutoRedraw(false);
}

void UebersichtAufbauen()
{
    if (Naht::ersetzt("UebersichtAufbauen"))
        return;
    HG& hg = HG::Form();
    Verkleinerung = scannVerkleinerung();
    hg.pic_Alle->move(0, 0);
    UebersichtZeichnen(*hg.pic_Alle, hg.pic_0->picture(), Verkleinerung);
    hg.pic_Alle->show();
    hg.HScroll->setValue(0);
    hg.VScroll->setValue(0);
    UebersichtScrollbalken();
    BildGeladen = !GrafikFeld[1].isEmpty();
}

Scrollaufteilung ScrollbalkenAufteilen(const QSize& flaeche, const QSize& uebersicht, int senkrechtBreite,
                                      int waagerechtHoehe, int rand)
{
    Scrollaufteilung a;
    // Each bar is tested by itself, without regard to the room the other one takes.
    a.senkrecht = uebersicht.height() > flaeche.height() - rand;
    a.waagerecht = uebersicht.width() > flaeche.width() - rand;
    if (a.senkrecht && a.waagerecht) {
        a.A = flaeche.height() - waagerechtHoehe - rand;
        a.B = flaeche.width() - senkrechtBreite - rand;
        a.ecke = QRect(a.B, a.A, senkrechtBreite, waagerechtHoehe);
    } else if (a.senkrecht) {
        a.A = flaeche.height() - rand;
        a.B = flaeche.width() - senkrechtBreite - rand;
    } else if (a.waagerecht) {
        a.A = flaeche.height() - waagerechtHoehe - rand;
        a.B = flaeche.width() - rand;
    }
    a.senkrechtGeometrie = QRect(a.B, 0, senkrechtBreite, a.senkrecht ? a.A : 0);
    a.waagerechtGeometrie = QRect(0, a.A, a.waagerecht ? a.B : 0, waagerechtHoehe);
    // A maximum below 0 would lower the bar's minimum.
    a.senkrechtMax = std::max(0, uebersicht.height() - a.A);
    a.senkrechtGross = int(std::nearbyint(a.A / 2.0));
    a.senkrechtKlein = int(std::nearbyint(a.A / 4.0));
    a.waagerechtMax = std::max(0, uebersicht.width() - a.B);
    a.waagerechtGross = int(std::nearbyint(a.B / 2.0));
    a.waagerechtKlein = int(std::nearbyint(a.B / 4.0));
    return a;
}

namespace {
void balkenSetzen(QScrollBar* balken, bool zeigen, const QRect& geometrie, int maximum, int gross, int klein)
{
    if (zeigen) {
        balken->setGeometry(geometrie);
        balken->setMaximum(maximum);
        balken->setPageStep(std::max(0, gross));
        balken->setSingleStep(std::max(0, klein));
        balken->show();
    } else {
        balken->hide();
        balken->setValue(0);
    }
}
}

namespace {
// The overview shows only in its field: left of the vertical and above the horizontal scroll bar
// (the whole view area when no bar shows), as a picture box inside its container would.
void uebersichtBeschneiden(HG& hg)
{
    const int rechts = hg.VScroll->isHidden() ? hg.Container->width() : hg.VScroll->x();
    const int unten = hg.HScroll->isHidden() ? hg.Container->height() : hg.HScroll->y();
    hg.pic_Alle->setMask(QRegion(QRect(0, 0, rechts, unten).translated(-hg.pic_Alle->pos())));
}
}

void UebersichtScrollbalken()
{
    if (Naht::ersetzt("UebersichtScrollbalken"))
        return;
    HG& hg = HG::Form();
    hg.update();
    hg.pic_scroll->hide();
    // 60 twips of room, in pixels.
    const int rand = Zahlen::twipsZuPixel(60, Steuer::dpi());
    const Scrollaufteilung a = ScrollbalkenAufteilen(hg.Container->size(), hg.pic_Alle->size(), hg.VScroll->width(),
                                                     hg.HScroll->height(), rand);
    hg.pic_Alle->move(0, 0);
    balkenSetzen(hg.VScroll, a.senkrecht, a.senkrechtGeometrie, a.senkrechtMax, a.senkrechtGross, a.senkrechtKlein);
    balkenSetzen(hg.HScroll, a.waagerecht, a.waagerechtGeometrie, a.waagerechtMax, a.waagerechtGross,
                 a.waagerechtKlein);
    if (!a.ecke.isEmpty()) {
        hg.pic_scroll->setGeometry(a.ecke);
        hg.pic_scroll->show();
        hg.pic_scroll->raise();
    }
    hg.pic_Alle->move(-hg.HScroll->value(), -hg.VScroll->value());
    uebersichtBeschneiden(hg);
    hg.update();
}

void HScroll_Change()
{
    HG& hg = HG::Form();
    hg.pic_Alle->move(-hg.HScroll->value(), hg.pic_Alle->y());
    uebersichtBeschneiden(hg);
}

void VScroll_Change()
{
    HG& hg = HG::Form();
    hg.pic_Alle->move(hg.pic_Alle->x(), -hg.VScroll->value());
    uebersichtBeschneiden(hg);
}

// ---- labels --------------------------------------------------------------------------------

namespace {
void labelAufUebersicht(Bildfeld& p, int nr, float x, float y)
{
    p.setAutoRedraw(true);
    p.setScaleMode(3);
    p.ForeColor = dunkelblau;
    p.CurrentX = x;
    p.CurrentY = y;
    p.Print(labelText(nr));
}
}

void FluegelnummerDrucken(int nr, float x, float y)
{
    Bildfeld& p = *HG::Form().pic_Alle;
    labelAufUebersicht(p, nr, x, y);
    p.setAutoRedraw(false);
}

void FluegelnummernZeichnen()
{
    if (Naht::ersetzt("FluegelnummernZeichnen"))
        return;
    Bildfeld& p = *HG::Form().pic_Alle;
    p.setAutoRedraw(true);
    p.setScaleMode(3);
    const int letzte = std::min(FluegelNr, MaxFluegel);
    for (int i = 1; i <= letzte; ++i)
        labelAufUebersicht(p, i, FluegelX[i], FluegelY[i]);
    p.setAutoRedraw(false);
}

// ---- the history formats -------------------------------------------------------------------

QString KurzeZahl(float wert, const QLocale& locale)
{
    if (!std::isfinite(wert))
        return QString();
    char puffer[32] = {};
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert);
    QString text = QString::fromLatin1(puffer, int(r.ptr - puffer));
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

QString FluegelMarke(int nr, float x, float y, const QLocale& locale)
{
    return Zahlen::nullen(nr, 3) + QLatin1Char('/') + KurzeZahl(x, locale) + QLatin1Char('/') + KurzeZahl(y, locale)
           + QLatin1Char(';');
}

QString BildEintrag(const QString& pfad, int zeilen, const float* x, const float* y, const QLocale& locale)
{
    QString eintrag = pfad + QLatin1Char(';');
    const int letzte = std::min(zeilen, MaxFluegel);
    for (int i = 1; i <= letzte; ++i)
        if (x[i] > 0 && std::isfinite(x[i]) && std::isfinite(y[i]))
            eintrag += FluegelMarke(i, x[i], y[i], locale);
    return eintrag;
}

QString Grafik1Text(const QString& dpiText, const QString& eintrag)
{
    return dpiText + QLatin1Char(' ') + eintrag;
}
