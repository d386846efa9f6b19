// The stored form of the wing lists (fields CI and HI_DV): needs no window, so the .Bee parser
// and its fuzz target can check an import against it.
#include "results/Feldtexte.h"

#include "platform/Zahlen.h"

namespace Feldtexte {

namespace {

// The text from position ab up to the next blank (or the end).
QString bisLeerzeichen(const QString& text, qsizetype ab)
{
    // Searching from ab past the end finds no blank, so mid returns the empty text instead of
    // failing.
    const qsizetype ende = text.indexOf(QLatin1Char(' '), ab);
    return ende < 0 ? text.mid(ab) : text.mid(ab, ende - ab);
}

// Both '.' and ',' become the locale's decimal sign, so a stored "2.5" and "2,5" show alike, e.g.
// as "2,5" where the decimal sign is a comma.
QString mitDezimalzeichen(QString wert, const QLocale& locale)
{
    const QString zeichen = locale.decimalPoint();
    wert.replace(QLatin1Char('.'), zeichen);
    wert.replace(QLatin1Char(','), zeichen);
    return wert;
}
}  // namespace

// Only the text after the first '=' is searched. With klasse word "Klasse" and dv word "DV", "…
// CI=2.5  Klasse 3   DV=-1.2" gives index "2.5", klasse "3", dv "-1.2". A line without '=' keeps
// only its number.
Datensatz ZeileZerlegen(const QString& zeile, const Fluegelrechnung::Woerter& w)
{
    Datensatz d;
    d.nummer = Zahlen::nullen(Fluegelrechnung::zeilennummer(zeile), 3);
    const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
    if (gleich < 0)
        return d;
    d.index = bisLeerzeichen(zeile, gleich + 1);
    // An empty class word is skipped, because indexOf of an empty text would match right after the
    // '='.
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
        // E.g. "#007;2.5;3; " for a line with index, "#007;; " for a line without; HIDVText adds
        // the shift, as in "#007;2.5;3;-1.2; ".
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
    // Text before the first '#' is ignored; splitting after it gives one record per '#'.
    const qsizetype erstes = feldtext.indexOf(QLatin1Char('#'));
    if (erstes < 0)
        return l;
    const QStringList records = feldtext.mid(erstes + 1).split(QLatin1Char('#'));
    for (const QString& record : records) {
        // Missing parts read as empty through value(); trimming drops the blank that ends each
        // record, but the number is kept untrimmed.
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
        // Records whose number reads as 0 give no list line.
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
        // gelesen counts every record, skipped ones too, and any record with an index clears
        // ohneIndex.
        ++g.gelesen;
        if (!d.index.isEmpty())
            g.ohneIndex = false;
        if (Fluegelrechnung::zeilennummer(d.nummer) == 0)
            continue;
        QString zeile = d.nummer;
        if (!d.index.isEmpty()) {
            zeile += QStringLiteral("  ") + w.hi + QLatin1Char('=') + mitDezimalzeichen(d.index, locale)
                     + QStringLiteral("  ") + w.klasse + QLatin1Char(' ') + mitDezimalzeichen(d.klasse, locale);
            // The shift is shown only after an index, and only when it is not empty.
            if (!d.dv.isEmpty())
                zeile += QStringLiteral("   ") + w.dv + QLatin1Char('=') + mitDezimalzeichen(d.dv, locale);
        }
        g.zeilen << zeile;
    }
    return g;
}

}  // namespace Feldtexte
