#include "results/Feldtexte.h"

#include "main/Betriebsart.h"
#include "main/Bild.h"
#include "main/HG.h"
#include "main/Listen.h"
#include "main/Variablen.h"
#include "platform/Naht.h"
#include "platform/Zahlen.h"
#include "settings/Optionen.h"

#include <QComboBox>
#include <QListWidget>

using namespace Haupt;

namespace Feldtexte {

namespace {

// The text from position ab up to the next blank (or the end).
QString bisLeerzeichen(const QString& text, qsizetype ab)
{
    const qsizetype ende = text.indexOf(QLatin1Char(' '), ab);
    return ende < 0 ? text.mid(ab) : text.mid(ab, ende - ab);
}

QString mitDezimalzeichen(QString wert, const QLocale& locale)
{
    const QString zeichen = locale.decimalPoint();
    wert.replace(QLatin1Char('.'), zeichen);
    wert.replace(QLatin1Char(','), zeichen);
    return wert;
}

QStringList zeilen(const QListWidget* liste)
{
    QStringList l;
    for (int i = 0; i < liste->count(); ++i)
        l << liste->item(i)->text();
    return l;
}

}  // namespace

Datensatz ZeileZerlegen(const QString& zeile, const Fluegelrechnung::Woerter& w)
{
    Datensatz d;
    d.nummer = Zahlen::nullen(Fluegelrechnung::zeilennummer(zeile), 3);
    const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
    if (gleich < 0)
        return d;
    d.index = bisLeerzeichen(zeile, gleich + 1);
    const qsizetype klasse = w.klasse.isEmpty() ? -1 : zeile.indexOf(w.klasse, gleich + 1);
    if (klasse >= 0)
        d.klasse = bisLeerzeichen(zeile, klasse + w.klasse.size() + 1);
    const QString dvWort = w.dv + QLatin1Char('=');
    const qsizetype dv = zeile.indexOf(dvWort, gleich + 1);
    if (dv >= 0)
        d.dv = zeile.mid(dv + dvWort.size());
    return d;
}

namespace {
// The field text of a list: per line "#nnn;" and either ";" (the number alone) or the index,
// the class and, with the shift, the shift, each followed by ";"; then a blank.
QString feldtext(const QStringList& zeilen, const Fluegelrechnung::Woerter& w, bool mitDV)
{
    QString text;
    for (const QString& zeile : zeilen) {
        const Datensatz d = ZeileZerlegen(zeile, w);
        text += QLatin1Char('#') + d.nummer + QLatin1Char(';');
        if (zeile.contains(QLatin1Char('='))) {
            text += d.index + QLatin1Char(';') + d.klasse + QLatin1Char(';');
            if (mitDV)
                text += d.dv + QLatin1Char(';');
        } else {
            text += QLatin1Char(';');
        }
        text += QLatin1Char(' ');
    }
    return text;
}
}  // namespace

QString CIText(const QStringList& zeilen, const Fluegelrechnung::Woerter& w) { return feldtext(zeilen, w, false); }

QString HIDVText(const QStringList& zeilen, const Fluegelrechnung::Woerter& w) { return feldtext(zeilen, w, true); }

QList<Datensatz> Datensaetze(const QString& feldtext)
{
    QList<Datensatz> l;
    const qsizetype erstes = feldtext.indexOf(QLatin1Char('#'));
    if (erstes < 0)
        return l;
    const QStringList records = feldtext.mid(erstes + 1).split(QLatin1Char('#'));
    for (const QString& record : records) {
        const QStringList teile = record.split(QLatin1Char(';'));
        Datensatz d;
        d.nummer = teile.value(0);
        d.index = teile.value(1).trimmed();
        d.klasse = teile.value(2).trimmed();
        d.dv = teile.value(3).trimmed();
        l << d;
    }
    return l;
}

QStringList CIZeilen(const QString& feldtext, const Fluegelrechnung::Woerter& w, const QLocale& locale)
{
    QStringList l;
    for (const Datensatz& d : Datensaetze(feldtext)) {
        if (Fluegelrechnung::zeilennummer(d.nummer) == 0)
            continue;
        QString zeile = d.nummer;
        if (!d.index.isEmpty())
            zeile += QStringLiteral("  ") + w.ci + QLatin1Char('=') + mitDezimalzeichen(d.index, locale)
                     + QStringLiteral("  ") + w.klasse + QLatin1Char(' ') + mitDezimalzeichen(d.klasse, locale);
        l << zeile;
    }
    return l;
}

HIDVGelesen HIDVZeilen(const QString& feldtext, const Fluegelrechnung::Woerter& w, const QLocale& locale)
{
    HIDVGelesen g;
    for (const Datensatz& d : Datensaetze(feldtext)) {
        ++g.gelesen;
        if (!d.index.isEmpty())
            g.ohneIndex = false;
        if (Fluegelrechnung::zeilennummer(d.nummer) == 0)
            continue;
        QString zeile = d.nummer;
        if (!d.index.isEmpty()) {
            zeile += QStringLiteral("  ") + w.hi + QLatin1Char('=') + mitDezimalzeichen(d.index, locale)
                     + QStringLiteral("  ") + w.klasse + QLatin1Char(' ') + mitDezimalzeichen(d.klasse, locale);
            if (!d.dv.isEmpty())
                zeile += QStringLiteral("   ") + w.dv + QLatin1Char('=') + mitDezimalzeichen(d.dv, locale);
        }
        g.zeilen << zeile;
    }
    return g;
}

QString Grafik1(const QString& grafikFeld1, const QString& dpiText, const QString& bildDatei, int zeilen,
                const float* x, const float* y, const QLocale& locale)
{
    if (grafikFeld1.isEmpty())
        return BildEintrag(QString(), zeilen, x, y, locale).mid(1);
    const QString aufloesung = dpiText.isEmpty() ? QString(8, QLatin1Char(' ')) : dpiText;
    return Grafik1Text(aufloesung, BildEintrag(bildDatei, zeilen, x, y, locale));
}

}  // namespace Feldtexte

QString CIListeText()
{
    QVariant r;
    if (Naht::ersetzt("CIListeText", {}, &r))
        return r.toString();
    return Feldtexte::CIText(Feldtexte::zeilen(HG::Form().Liste(0)), Fluegelrechnung::Woerter::aktuelle());
}

QString HIDVListeText()
{
    QVariant r;
    if (Naht::ersetzt("HIDVListeText", {}, &r))
        return r.toString();
    return Feldtexte::HIDVText(Feldtexte::zeilen(HG::Form().Liste(1)), Fluegelrechnung::Woerter::aktuelle());
}

void CIListeLaden(const QString& Feldtext)
{
    if (Naht::ersetzt("CIListeLaden", {Feldtext}))
        return;
    QListWidget* liste = HG::Form().Liste(0);
    for (const QString& zeile : Feldtexte::CIZeilen(Feldtext, Fluegelrechnung::Woerter::aktuelle()))
        FluegelzeileEinfuegen(liste, zeile);
}

void HIDVListeLaden(const QString& Feldtext)
{
    if (Naht::ersetzt("HIDVListeLaden", {Feldtext}))
        return;
    QListWidget* liste = HG::Form().Liste(1);
    const Feldtexte::HIDVGelesen g = Feldtexte::HIDVZeilen(Feldtext, Fluegelrechnung::Woerter::aktuelle());
    for (const QString& zeile : g.zeilen)
        FluegelzeileEinfuegen(liste, zeile);
    if (liste->count() > 0)
        BetriebsartSetzen(g.ohneIndex ? 0 : 1);
}

QString Grafik1Aktuell()
{
    const QComboBox* dpi = Optionen::Form().cbo_dpi;
    const GespeicherterBildzustand bild = BildzustandZumSpeichern();
    return Feldtexte::Grafik1(GrafikFeld[1], dpi->currentIndex() < 0 ? QString() : dpi->currentText(), bild.bildDatei,
                              HG::Form().Liste(0)->count(), bild.x, bild.y);
}
