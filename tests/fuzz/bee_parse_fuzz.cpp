// libFuzzer entry for the .Bee parser. Every property below must hold for any input; a broken
// one aborts. The same function is replayed by bee_replay over the committed regression inputs.
#include "main/Fluegelrechnung.h"
#include "platform/Textkodierung.h"
#include "results/Beedatei.h"
#include "results/Feldtexte.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void pruefe(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

bool ohneZeilenende(const QString& text)
{
    return !text.contains(u'\r') && !text.contains(u'\n');
}

int felder(const QString& zeile)
{
    int n = 0;
    bool imFeld = false;
    for (const QChar c : zeile) {
        const bool trenner = c == u' ' || c == u'\t';
        n += !trenner && !imFeld;
        imFeld = !trenner;
    }
    return n;
}

bool gleich(const Beedatei::Ergebnis& a, const Beedatei::Ergebnis& b)
{
    const Beedatei::Import& x = a.daten;
    const Beedatei::Import& y = b.daten;
    return a.fehler == b.fehler && a.zeile == b.zeile && x.drohnen == y.drohnen && x.rasse == y.rasse
           && x.kopf == y.kopf && x.ciZeilen == y.ciZeilen && x.hiZeilen == y.hiZeilen
           && x.betriebsart == y.betriebsart && x.merkmalText() == y.merkmalText() && x.anzahlBienen == y.anzahlBienen;
}

QStringList feldliste(const QString& zeile)
{
    static const QRegularExpression trenner(QStringLiteral("[ \\t]"));
    return zeile.split(trenner, Qt::SkipEmptyParts);
}

// Its first field a wing number of one to three digits, not 0.
bool fluegelnummer(const QString& zeile)
{
    const QStringList f = feldliste(zeile);
    if (f.isEmpty() || f[0].size() > 3)
        return false;
    const bool ziffern = std::all_of(f[0].begin(), f[0].end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return ziffern && f[0].toInt() >= 1;
}

// The stored records of a block are its wings: one per line, in order, numbered in three digits
// with the line's number, holding exactly the line's other fields.
void pruefeDatensaetze(const QStringList& zeilen, const QString& feldtext)
{
    const QList<Feldtexte::Datensatz> saetze = Feldtexte::Datensaetze(feldtext);
    pruefe(saetze.size() == zeilen.size());
    QSet<QString> nummern;
    for (qsizetype i = 0; i < saetze.size(); ++i) {
        const Feldtexte::Datensatz& d = saetze[i];
        const QStringList f = feldliste(zeilen[i]);
        pruefe(d.nummer.size() == 3 && d.nummer.toInt() == f[0].toInt());
        pruefe(!nummern.contains(d.nummer));
        nummern.insert(d.nummer);
        QStringList werte;
        for (const QString* w : {&d.index, &d.klasse, &d.dv})
            if (!w->isEmpty())
                werte << *w;
        pruefe(werte == f.mid(1));
    }
}

QStringList mitPunkt(QStringList zeilen)
{
    for (QString& z : zeilen)
        z.replace(u',', u'.');
    return zeilen;
}

// The round trip of the import: the list rows of the wing lines, stored as field texts and read
// back, are the same rows (the decimal separator set to the locale's) and the same wings.
void pruefeRundweg(const Beedatei::Import& d, const Fluegelrechnung::Woerter& w)
{
    QStringList ci, hidv;
    for (const QString& z : d.ciZeilen)
        ci << Beedatei::CIZeile(z, w);
    for (const QString& z : d.hiZeilen)
        hidv << Beedatei::HIDVZeile(z, w);
    const QString ciText = Feldtexte::CIText(ci, w);
    const QString hidvText = Feldtexte::HIDVText(hidv, w);
    pruefe(Feldtexte::CIZeilen(ciText, w, QLocale::c()) == mitPunkt(ci));
    pruefe(Feldtexte::HIDVZeilen(hidvText, w, QLocale::c()).zeilen == mitPunkt(hidv));
    // The records hold no word, so one language shows whether they are the wings.
    if (w.klasse == Fluegelrechnung::Woerter::derSprache(0).klasse) {
        pruefeDatensaetze(d.ciZeilen, ciText);
        pruefeDatensaetze(d.hiZeilen, hidvText);
    }
}

void pruefeImport(const Beedatei::Import& d)
{
    pruefe(d.rasse >= 0 && d.rasse <= 3);
    pruefe(d.kopf.size() == 11);
    for (const QStringList* l : {&d.kopf, &d.ciZeilen, &d.hiZeilen})
        for (const QString& z : *l)
            pruefe(ohneZeilenende(z));
    for (const QString* z : {&d.ergebnisPanzer, &d.ergebnisHaar, &d.ergebnisFilz, &d.bienenzeile})
        pruefe(ohneZeilenende(*z));
    for (const QString* z : {&d.ergebnisPanzer, &d.ergebnisHaar, &d.ergebnisFilz})
        pruefe(!z->contains(u';'));
    pruefe(d.merkmalText()
           == u'A' + d.ergebnisPanzer + u';' + d.ergebnisHaar + u';' + d.ergebnisFilz + u';' + d.bienenzeile);
    pruefe(d.anzahlBienen >= -32768 && d.anzahlBienen <= 32767);
    qsizetype laengste = 0;
    for (const QString& z : d.hiZeilen)
        laengste = std::max(laengste, z.size());
    pruefe(d.betriebsart == (laengste < 5 ? 0 : 1));
    for (const QStringList* l : {&d.ciZeilen, &d.hiZeilen})
        pruefe(std::all_of(l->begin(), l->end(), fluegelnummer));

    for (int sprache = 0; sprache < 3; ++sprache) {
        const Fluegelrechnung::Woerter w = Fluegelrechnung::Woerter::derSprache(sprache);
        pruefeRundweg(d, w);
        for (const QString& z : d.ciZeilen)
            pruefe(ohneZeilenende(Beedatei::CIZeile(z, w)));
        for (const QString& z : d.hiZeilen) {
            const QString zeile = Beedatei::HIDVZeile(z, w);
            pruefe(ohneZeilenende(zeile));
            // A shift part only where the line has four fields or more.
            pruefe(!zeile.contains(QStringLiteral("   ") + w.dv + u'=')
                   || felder(z) >= 4);
        }
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const Beedatei::Ergebnis e = Beedatei::lies(bytes);
    const int zeilen = int(Beedatei::zeilen(Textkodierung::dekodiere(bytes)).size());
    const int fehler = int(e.fehler);
    pruefe(fehler >= 0 && fehler <= 11 && fehler != 1);
    pruefe(e.zeile >= 0 && e.zeile <= zeilen + 1);
    pruefe(e.ok() == (fehler == 0));
    if (e.ok())
        pruefeImport(e.daten);
    pruefe(gleich(e, Beedatei::lies(bytes)));
    return 0;
}
