/*
 * Computes the automatic race judgement for the record. klassenpruefung counts wings per
 * cubital-index class and compares each range's percentage with its maximum from the options,
 * marking it bold and a mismatch when above. ergebnistext builds or keeps the judgement sentence,
 * and umbrechen breaks it into lines. CIKlassenPruefen and BeurteilungDrucken gather these inputs
 * from the main window and options and print at SpalteRechts. CIKlassenPruefen clears
 * RasseEntspricht on a mismatch, and BeurteilungDrucken reads that flag to choose the sentence and
 * the bold.
 */
#include "record/Beurteilung.h"

#include "charts/Kurvenrechnung.h"
#include "languages/Protokolltexte.h"
#include "main/HG.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"
#include "platform/Zahlen.h"
#include "platform/Zeichenziel.h"
#include "record/Protokoll.h"
#include "record/Seiten.h"
#include "settings/Optionen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace Beurteilung {

namespace {
int ganzAusText(const QString& text)
{
    // Text that ganz16 gives no value for counts as 0.
    return Zahlen::ganz16(Zahlen::val(text)).value_or(0);
}

// The share of a range with its run: bold, and a mismatch, when above the maximum.
Lauf anteilLauf(const QVector<int>& k, const QString& bereichText, const QString& max, bool& abweichung)
{
    const Bereich b = bereich(bereichText);
    const int a = anteil(anzahl(k, b.von, b.bis), k.size());
    // Example: 12 of 40 wings give 30; with max "25" the run is bold and a mismatch. The OR keeps
    // a mismatch found by an earlier run.
    const bool markiert = a > Zahlen::val(max);
    abweichung = abweichung || markiert;
    return {QString::number(a) + QLatin1Char('%'), markiert};
}
}

Bereich bereich(const QString& text)
{
    const QString t = text.trimmed();
    return {ganzAusText(t.left(2)), ganzAusText(t.right(2))};
}

QVector<int> klassen(const QStringList& zeilen, const QString& klassenwort)
{
    QVector<int> k;
    k.reserve(zeilen.size());
    for (const QString& z : zeilen)
        k.append(int(Kurvenrechnung::ganzeKlasse(z, klassenwort)));
    return k;
}

int anzahl(const QVector<int>& klassen, int von, int bis)
{
    return int(std::count_if(klassen.begin(), klassen.end(), [&](int k) { return k >= von && k <= bis; }));
}

int anteil(int anzahl, int gesamt)
{
    if (gesamt <= 0)
        return 0;
    return int(Zahlen::ganz(anzahl * 100.0 / gesamt));
}

bool nebengipfel(const QVector<int>& klassen, const Bereich& b)
{
    // Example for range 15-17 with counts 14:3, 15:2, 16:5, 17:1, 18:4: m1 is 4 and m2 is 5, so a
    // secondary peak is found.
    const int m1 = std::max(anzahl(klassen, b.von - 1, b.von - 1), anzahl(klassen, b.bis + 1, b.bis + 1));
    int m2 = 0;
    for (int c = b.von; c <= b.bis; ++c)
        m2 = std::max(m2, anzahl(klassen, c, c));
    return m2 > m1;
}

Klassenpruefung klassenpruefung(const KlassenEingaben& e)
{
    Klassenpruefung p;
    const QVector<int> k = klassen(e.zeilen, e.klassenwort);
    // Each range adds two runs: a plain label with the range text, then its percentage.
    auto bereichLauf = [&](const QString& vor, int i) {
        p.laeufe.append({vor + e.pKlasse + QLatin1Char(' ') + e.cik[i].trimmed() + QStringLiteral(" = "), false});
        p.laeufe.append(anteilLauf(k, e.cik[i], e.ci[i], p.abweichung));
    };
    // Drones check only range 3. Workers check range 1, then range 0, and look for a secondary
    // peak in range 2.
    if (e.drohnen) {
        bereichLauf(QString(), 3);
        return p;
    }
    bereichLauf(QString(), 1);
    bereichLauf(QStringLiteral(",  "), 0);
    if (nebengipfel(k, bereich(e.cik[2]))) {
        p.laeufe.append({QStringLiteral(",  "), false});
        p.laeufe.append({e.pNebengipfel, true});
        p.abweichung = true;
    }
    return p;
}

namespace {
bool satzBleibt(const QString& alt, const QString& satz, const QString& rasse, const QStringList& rassen)
{
    const QString s = satz + rasse;
    if (!alt.startsWith(s))
        return false;
    const QString danach = alt.mid(s.size());
    // The old text is exactly the sentence, or continues after its full stop, so any remark after
    // it survives.
    if (danach.isEmpty() || danach.startsWith(QLatin1Char('.')))
        return true;
    if (!danach.startsWith(QLatin1Char(' ')))
        return false;
    // "... Rasse Carnica Linie." is the sentence of the longer race, not Carnica's with a remark.
    return std::none_of(rassen.begin(), rassen.end(),
                        [&](const QString& r) { return r.size() > rasse.size() && alt.startsWith(satz + r); });
}
}

QString ergebnistext(const QString& alt, int fluegel, bool autoBeurteilung, bool entspricht, const QString& rasse,
                     const QStringList& rassen, const QString& satzJa, const QString& satzNein)
{
    // The empty result clears the judgement box through ErgebnisSetzen.
    if (fluegel <= 0 || !autoBeurteilung)
        return QString();
    const QString satz = (entspricht ? satzJa : satzNein) + QLatin1Char(' ');
    return satzBleibt(alt, satz, rasse, rassen) ? alt : satz + rasse + QLatin1Char('.');
}

QStringList umbrechen(const QString& text, double breite, const std::function<double(const QString&)>& textbreite)
{
    const QStringList woerter = text.split(QLatin1Char(' '));
    QStringList zeilen;
    QString zeile;
    for (int i = 0; i < woerter.size(); ++i) {
        const QString stueck = i == 0 ? woerter[i] : QLatin1Char(' ') + woerter[i];
        // The whole candidate line is measured, and the test is strict, so a line exactly breite
        // wide breaks. A later word wider than the column still stands alone on its own line.
        if (textbreite(zeile + stueck) < breite) {
            zeile += stueck;
        } else {
            zeilen.append(zeile);
            // For the first word the else branch appended the still-empty line, which gives the
            // empty line before a too-wide first word.
            zeile = i == 0 ? stueck : stueck.mid(1);
        }
    }
    zeilen.append(zeile);
    return zeilen;
}

void ErgebnisSetzen(const QString& text)
{
    HG* hg = HG::Zeiger();
    if (hg && hg->txt_Ergebnis && hg->txt_Ergebnis->text() != text)
        hg->txt_Ergebnis->setText(text);
}
}  // namespace Beurteilung

namespace {
QString textVon(const QLineEdit* feld) { return feld ? feld->text() : QString(); }
}

void CIKlassenPruefen(Zeichenziel& Ziel)
{
    if (Naht::ersetzt("CIKlassenPruefen"))
        return;
    using namespace Protokoll;
    if (!AutoBeurteilung)
        return;
    Beurteilung::KlassenEingaben e;
    if (HG* hg = HG::Zeiger())
        e.zeilen = Steuer::zeilen(hg->Liste(0));
    e.klassenwort = Texte::sKlasse;
    e.drohnen = Haupt::Drohnen;
    const Optionen& o = Optionen::Form();
    for (int i = 0; i < 4; ++i) {
        e.cik[i] = textVon(o.txt_CIK(i));
        e.ci[i] = textVon(o.txt_CI(i));
    }
    e.pKlasse = Protokolltexte::pKlasse;
    e.pNebengipfel = Protokolltexte::pNebengipfel;
    const Beurteilung::Klassenpruefung p = Beurteilung::klassenpruefung(e);
    if (p.abweichung)
        RasseEntspricht = false;
    // The runs print with the semicolon so they stay on one line. The closing empty Print ends
    // that line.
    Ziel.CurrentX = SpalteRechts;
    for (const Beurteilung::Lauf& l : p.laeufe) {
        Ziel.FontBold = l.fett;
        Ziel.Print(l.text, true);
    }
    Ziel.FontBold = false;
    Ziel.Print(QString());
}

void BeurteilungDrucken(Zeichenziel& Ziel)
{
    if (Naht::ersetzt("BeurteilungDrucken"))
        return;
    using namespace Protokoll;
    using namespace Protokolltexte;
    Ziel.FontBold = true;
    // The empty Print moves down one bold text height, leaving a blank line before the heading.
    Ziel.Print(QString());
    druckeBei(Ziel, SpalteRechts, pBeurteilung + QLatin1Char(':'));
    Ziel.FontBold = false;

    HG* hg = HG::Zeiger();
    const int fluegel = hg && hg->Liste(0) ? hg->Liste(0)->count() : 0;
    const QString rasse = hg && hg->cbo_Rasse ? hg->cbo_Rasse->currentText() : QString();
    QStringList rassen;
    for (int i = 0; hg && hg->cbo_Rasse && i < hg->cbo_Rasse->count(); ++i)
        rassen << hg->cbo_Rasse->itemText(i);
    const QString alt = hg && hg->txt_Ergebnis ? hg->txt_Ergebnis->text() : QString();
    // The box is written before it is read back, so the printed text is whatever the box holds
    // after the update.
    Beurteilung::ErgebnisSetzen(Beurteilung::ergebnistext(alt, fluegel, AutoBeurteilung, RasseEntspricht, rasse, rassen,
                                                          pEntsprichtMerkmalenRasse, pEntsprichtNichtMerkmalenRasse));

    // The mismatch is printed bold, and the wrapping below measures with that bold font.
    Ziel.FontBold = AutoBeurteilung && !RasseEntspricht;
    const QString text = hg && hg->txt_Ergebnis ? hg->txt_Ergebnis->text() : QString();
    const auto breite = [&Ziel](const QString& t) { return Ziel.TextWidth(t); };
    // The column runs from SpalteRechts to RandRechts in the target's current scale.
    for (const QString& zeile : Beurteilung::umbrechen(text, RandRechts - SpalteRechts, breite))
        druckeBei(Ziel, SpalteRechts, zeile);
    Ziel.FontBold = false;
}
