/*
 * Builds and prints the body-characteristics block of the record. block turns the Eingaben into
 * one line per characteristic, with a "name = share%" run per class, marking shares above their
 * maximum when automatic judgement is on, and into a formula of the non-zero shares.
 * aktuelleEingaben collects the result texts from the main window, the maxima from the options and
 * the labels from the record texts. blockDrucken prints the lines at the right column, clears
 * RasseEntspricht when anything was marked, then prints the formula heading and the formula.
 */
#include "record/Koerpermerkmale.h"

#include "charts/Kurven.h"
#include "charts/Kurvenrechnung.h"
#include "languages/Protokolltexte.h"
#include "main/HG.h"
#include "main/Variablen.h"
#include "platform/Naht.h"
#include "platform/Zahlen.h"
#include "platform/Zeichenziel.h"
#include "record/Protokoll.h"
#include "record/Seiten.h"
#include "settings/Optionen.h"

#include <QLineEdit>
#include <QRadioButton>

namespace Koerpermerkmale {

namespace {
// One class: the key searched in the result text and its short name, which the printed item
// (" O = ") and the formula item ("30 O") are made of.
struct Klasse {
    // The leading blank in " f=" keeps it from matching the "f=" inside "ff=".
    const char* schluessel;
    const char* formel;
};
// The characteristics of a caste in print order.
const QList<QList<Klasse>>& tabelle(bool drohnen)
{
    // Workers have 4, 3 and 3 classes, drones 4 and 4, matching the number of maximum boxes read
    // in aktuelleEingaben.
    static const QList<QList<Klasse>> arbeiterinnen = {
        {{"O=", "O"}, {"E=", "E"}, {"1R=", "1R"}, {"2R=", "2R"}},
        {{"k=", "k"}, {"m=", "m"}, {"l=", "l"}},
        {{"F=", "F"}, {"ff=", "ff"}, {" f=", "f"}},
    };
    static const QList<QList<Klasse>> drohnenTabelle = {
        {{"O=", "O"}, {"I=", "I"}, {"1R=", "1R"}, {"2R=", "2R"}},
        {{"gr=", "gr"}, {"br=", "br"}, {"ge=", "ge"}, {"sch=", "sch"}},
    };
    return drohnen ? drohnenTabelle : arbeiterinnen;
}
}

int anteil(const QString& ergebnis, const QString& schluessel)
{
    const qsizetype p = Kurvenrechnung::nachWort(ergebnis, schluessel);
    // A result text without the key gives 0.
    if (p < 0)
        return 0;
    // The number after the key is rounded to a 16-bit integer; no number, or none that fits, gives
    // 0.
    return Zahlen::ganz16(Zahlen::val(ergebnis.mid(p))).value_or(0);
}

Block block(const Eingaben& e)
{
    Block b;
    const QList<QList<Klasse>>& t = tabelle(e.drohnen);
    QStringList gruppen;
    for (int m = 0; m < t.size(); ++m) {
        // Each line opens with its unmarked label.
        QList<Beurteilung::Lauf> zeile{{e.labels[m] + QStringLiteral(":   "), false}};
        QStringList posten;
        // In the mode without hair length, the workers' hair line shows only the not-measured text
        // and adds an empty group to the formula.
        if (!e.drohnen && m == 1 && e.ohneHaarlaenge) {
            zeile.append({QLatin1Char(' ') + e.nichtGemessen, false});
        } else {
            for (int k = 0; k < t[m].size(); ++k) {
                const QString formel = QString::fromLatin1(t[m][k].formel);
                const int a = anteil(e.ergebnis[m], QString::fromLatin1(t[m][k].schluessel));
                // A missing maximum box gives an empty text at that index.
                const double max = Zahlen::val(e.maxima[m].value(k));
                // Only a share strictly above the maximum, and only with automatic judgement, is
                // marked; one mark flags the whole block.
                const bool markiert = e.autoBeurteilung && a > max;
                b.markiert = b.markiert || markiert;
                zeile.append({QLatin1Char(' ') + formel + QStringLiteral(" = ") + QString::number(a) + QStringLiteral("%  "), markiert});
                // Zero shares are left out of the formula, e.g. O 30, E 0, 1R 10 gives "30 O : 10
                // 1R".
                if (a > 0)
                    posten.append(QString::number(a) + QLatin1Char(' ') + formel);
            }
        }
        b.zeilen.append(zeile);
        gruppen.append(posten.join(QStringLiteral(" : ")));
    }
    // E.g. "30 O : 10 1R / 5 k / 12 F / J = " followed by the J value; an empty group still keeps
    // its " / " separators.
    b.formel = gruppen.join(QStringLiteral(" / ")) + QStringLiteral(" / J = ") + e.jWert;
    return b;
}
}  // namespace Koerpermerkmale

namespace {
QStringList texteVon(const Feld<QLineEdit>& felder, int anzahl)
{
    QStringList t;
    // A missing box gives an empty text, so the positions still line up with the classes.
    for (int i = 0; i < anzahl; ++i)
        t.append(felder(i) ? felder(i)->text() : QString());
    return t;
}

Koerpermerkmale::Eingaben aktuelleEingaben(bool drohnen)
{
    using namespace Protokolltexte;
    Koerpermerkmale::Eingaben e;
    const Optionen& o = Optionen::Form();
    e.drohnen = drohnen;
    e.ohneHaarlaenge = o.opt_Betriebsart(2) && o.opt_Betriebsart(2)->isChecked();
    e.autoBeurteilung = Protokoll::AutoBeurteilung;
    // Without a main window the result texts stay empty and every share is 0.
    if (const HG* hg = HG::Zeiger()) {
        e.ergebnis[0] = hg->txt_ErgebnisPanzer->text();
        e.ergebnis[1] = hg->txt_ErgebnisHaar->text();
        e.ergebnis[2] = hg->txt_ErgebnisFilz->text();
    }
    if (drohnen) {
        e.maxima[0] = texteVon(o.txt_PanzerD, 4);
        e.maxima[1] = texteVon(o.txt_Haarfarbe, 4);
    } else {
        e.maxima[0] = texteVon(o.txt_Panzer, 4);
        e.maxima[1] = texteVon(o.txt_Haarlänge, 3);
        e.maxima[2] = texteVon(o.txt_Filz, 3);
    }
    e.jWert = Diagramme::JWert;
    e.labels[0] = pPanzerzeichen;
    e.labels[1] = drohnen ? pHaarfarbe : pHaarlaenge;
    e.labels[2] = pFilzbinden;
    e.nichtGemessen = pNichtGemessen;
    return e;
}

void blockDrucken(Zeichenziel& Ziel, bool drohnen)
{
    using namespace Protokoll;
    const Koerpermerkmale::Block b = Koerpermerkmale::block(aktuelleEingaben(drohnen));
    // Only clears the flag; setting it true again is left to the page-1 composition.
    if (b.markiert)
        RasseEntspricht = false;
    for (const QList<Beurteilung::Lauf>& zeile : b.zeilen) {
        // Each line starts at the right column; the second argument is true for every run but the
        // last, so the runs follow each other on one line.
        Ziel.CurrentX = SpalteRechts;
        for (int i = 0; i < zeile.size(); ++i) {
            Ziel.FontBold = zeile[i].fett;
            Ziel.Print(zeile[i].text, i + 1 < zeile.size());
            // Bold is reset after each run, so only marked shares print bold.
            Ziel.FontBold = false;
        }
    }
    // An empty line separates the shares from the formula heading.
    Ziel.Print(QString());
    Ziel.FontBold = true;
    druckeBei(Ziel, SpalteRechts, Protokolltexte::pMerkmalsformel + QLatin1Char(':'));
    Ziel.FontBold = false;
    druckeBei(Ziel, SpalteRechts, b.formel);
}
}

void KoerperMerkmaleArbeiterinnen(Zeichenziel& Ziel)
{
    if (Naht::ersetzt("KoerperMerkmaleArbeiterinnen"))
        return;
    blockDrucken(Ziel, false);
}

void KoerperMerkmaleDrohnen(Zeichenziel& Ziel)
{
    if (Naht::ersetzt("KoerperMerkmaleDrohnen"))
        return;
    blockDrucken(Ziel, true);
}
