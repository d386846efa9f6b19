/*
 * Turns body-feature entries into percentage result lines and a stored feature text. The entries
 * are either one row per bee from list 2 or counts typed into boxes. MerkmaleAuswerten reads the
 * form into an Eingabe, and Auswerten fills one counter list: tergite classes at 0..3, hair from
 * 4, and for workers felt at 7..9. Prozentzeile and Anteil turn those counts into percentages. The
 * stored text is either the box counts joined by ";" or the bee form "B#row#row…".
 * BienenzeilenAusMerkmal reads the bee form back into rows, and also the short list form that
 * starts with "L".
 */
#include "main/Merkmalsauswertung.h"

#include "main/HG.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Zahlen.h"
#include "settings/Optionen.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QUrl>

namespace Merkmale {
namespace {

// Class codes and result labels; the codes are compared exactly, letter case included.
const QStringList kPanzerA = {QStringLiteral(" O"), QStringLiteral(" E"), QStringLiteral("1R"), QStringLiteral("2R")};
// Drones use " I" where workers use " E"; Bienenzeile has no drone option for element 1.
const QStringList kPanzerD = {QStringLiteral(" O"), QStringLiteral(" I"), QStringLiteral("1R"), QStringLiteral("2R")};
const QStringList kHaarL = {QStringLiteral("k"), QStringLiteral("m"), QStringLiteral("l")};
const QStringList kFilz = {QStringLiteral(" F"), QStringLiteral("ff"), QStringLiteral(" f")};
// Drones' hair colour in the order of the boxes: gr, ge, br, sch.
const QStringList kHaarF = {QStringLiteral(" gr"), QStringLiteral(" ge"), QStringLiteral(" br"), QStringLiteral("sch")};

const QStringList kLabelsPanzerA = {QStringLiteral("O="), QStringLiteral("E="), QStringLiteral("1R="), QStringLiteral("2R=")};
const QStringList kLabelsPanzerD = {QStringLiteral("O="), QStringLiteral("I="), QStringLiteral("1R="), QStringLiteral("2R=")};
const QStringList kLabelsHaarL = {QStringLiteral("k="), QStringLiteral("m="), QStringLiteral("l=")};
const QStringList kLabelsFilz = {QStringLiteral("F="), QStringLiteral("ff="), QStringLiteral("f=")};
// The hair-colour result lists br before ge.
const QStringList kLabelsHaarF = {QStringLiteral("gr="), QStringLiteral("br="), QStringLiteral("ge="), QStringLiteral("sch=")};

// Counts one line into the counters (in the order of the count form).
void zaehleZeile(const QString& zeile, bool drohnen, QList<int>& z)
{
    // Rows follow the layout of Bienenzeile, e.g. "001   O, k,  F": tergite code at 5..6, one
    // hair-length letter at 9, felt code at 12..13; for drones the hair colour runs from 9 to the
    // end. A part that matches no code counts nowhere. z must reach index 7 for drones and 9 for
    // workers.
    const QString panzer = zeile.mid(5, 2);
    const QStringList& panzerCodes = drohnen ? kPanzerD : kPanzerA;
    for (int i = 0; i < panzerCodes.size(); ++i)
        if (panzer == panzerCodes[i])
            ++z[i];
    if (drohnen) {
        const QString haar = zeile.mid(9);
        for (int i = 0; i < kHaarF.size(); ++i)
            if (haar == kHaarF[i])
                ++z[4 + i];
        return;
    }
    const QString haar = zeile.mid(9, 1);
    for (int i = 0; i < kHaarL.size(); ++i)
        if (haar == kHaarL[i])
            ++z[4 + i];
    const QString filz = zeile.mid(12, 2);
    for (int i = 0; i < kFilz.size(); ++i)
        if (filz == kFilz[i])
            ++z[7 + i];
}

int summe(const QList<int>& z, int von, int anzahl)
{
    int s = 0;
    for (int i = von; i < von + anzahl; ++i)
        s += z[i];
    return s;
}

// Pads with empty boxes or cuts extra ones, so that Auswerten can index every counter whatever the
// number of texts it got.
QStringList boxenAufLaenge(const QStringList& boxen, int n)
{
    QStringList b = boxen.mid(0, n);
    while (b.size() < n)
        b << QString();
    return b;
}

QString maskiert(QString zeile)
{
    // "%" is escaped before "#", so the "%23" made for a "#" is not escaped a second time; the "#"
    // separators of the bee form then only split rows.
    return zeile.replace(QLatin1Char('%'), QStringLiteral("%25")).replace(QLatin1Char('#'), QStringLiteral("%23"));
}

QString unmaskiert(const QString& text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

// The short list form as the results database reads it: seven characters behind every "#".
QStringList ausListenform(const QString& text)
{
    QStringList zeilen;
    // Each "#" starts a record such as "001;OkF": the number, ";", then one character each for
    // tergite, hair and felt.
    for (qsizetype p = text.indexOf(QLatin1Char('#')); p >= 0; p = text.indexOf(QLatin1Char('#'), p + 1)) {
        const QString satz = text.mid(p + 1, 7);
        // A record whose first three characters read as 0 is skipped.
        if (Zahlen::val(satz.left(3)) == 0)
            continue;
        // Rebuilds a row in the Bienenzeile layout, so "001;OkF" becomes "001   O, k,  F".
        zeilen << satz.left(3) + QStringLiteral("   ") + satz.mid(4, 1) + QStringLiteral(", ") + satz.mid(5, 1)
                      + QStringLiteral(",  ") + satz.mid(6, 1);
    }
    return zeilen;
}

QStringList ausBienenform(const QString& text)
{
    QStringList zeilen;
    // Dropping the leading "B" leaves "#a#b", which splits into "", "a", "b"; starting at index 1
    // skips the empty first part.
    const QStringList teile = text.mid(1).split(QLatin1Char('#'));
    for (qsizetype i = 1; i < teile.size(); ++i)
        zeilen << unmaskiert(teile[i]);
    return zeilen;
}

QString code(const QStringList& codes, int element, int breite)
{
    // An element outside the list, such as the -1 Bienenzeile gives for drone tergite option 1,
    // becomes breite spaces and so keeps the columns in place.
    return element >= 0 && element < codes.size() ? codes[element] : QString(breite, QLatin1Char(' '));
}
}

int Anteil(int anzahl, int bienen)
{
    // With no bees every share is 0, which also keeps the division below from running with a zero
    // divisor.
    if (bienen == 0)
        return 0;
    // floor(anzahl * 100 / bienen + 1/2) in whole numbers: (200 a + b) / (2 b), rounded down.
    long long zaehler = 200LL * anzahl + bienen;
    long long nenner = 2LL * bienen;
    if (nenner < 0) {
        zaehler = -zaehler;
        nenner = -nenner;
    }
    const long long q = zaehler / nenner;
    // Integer division truncates toward zero, so a negative quotient with a remainder is lowered
    // by one to floor it; -1 of 3 gives -197 / 6 = -32, then -33.
    return static_cast<int>((zaehler % nenner != 0 && zaehler < 0) ? q - 1 : q);
}

QString Prozentzeile(const QStringList& labels, const QList<int>& zaehler, int bienen)
{
    // Pairs labels with counters up to the shorter list, e.g. "O=50%  E=50%  1R=0%  2R=0%".
    if (bienen == 0)
        return QString();
    QStringList teile;
    for (int i = 0; i < labels.size() && i < zaehler.size(); ++i)
        teile << labels[i] + QString::number(Anteil(zaehler[i], bienen)) + QLatin1Char('%');
    return teile.join(QStringLiteral("  "));
}

int Zaehlwert(const QString& box)
{
    const std::optional<double> wert = Zahlen::lies(box);
    if (!wert)
        return 0;
    // Text that does not read as a number, or that ganz16 gives no value for, counts as 0.
    return Zahlen::ganz16(*wert).value_or(0);
}

QString Zaehlfeld(const QString& box)
{
    // An empty box stays empty in the stored text, so it is told apart from a typed 0.
    return box.isEmpty() ? QString() : QString::number(Zaehlwert(box));
}

QString Zaehlform(const QStringList& boxen)
{
    QString text;
    for (const QString& b : boxen)
        text += Zaehlfeld(b) + QLatin1Char(';');
    return text;
}

QString Listenform(const QStringList& zeilen)
{
    QString text = QStringLiteral("L");
    for (const QString& z : zeilen)
        text += QLatin1Char('#') + Zahlen::nullen(Zahlen::ganz(Zahlen::val(z.left(3))), 3) + QLatin1Char(';')
                + z.mid(6, 1) + z.mid(9, 1) + z.mid(13, 1) + QStringLiteral("; ");
    return text;
}

QString Bienenform(const QStringList& zeilen)
{
    // No rows are stored as "L", which BienenzeilenAusMerkmal reads back as the list form with no
    // records, so no rows.
    if (zeilen.isEmpty())
        return QStringLiteral("L");
    QString text = QStringLiteral("B");
    for (const QString& z : zeilen)
        text += QLatin1Char('#') + maskiert(z);
    return text;
}

std::optional<QStringList> BienenzeilenAusMerkmal(const QString& merkmal)
{
    if (merkmal.startsWith(QLatin1Char('B')))
        return ausBienenform(merkmal);
    if (merkmal.startsWith(QLatin1Char('L')))
        return ausListenform(merkmal);
    return std::nullopt;
}

QString Bienenzeile(int laufendeNummer, bool drohnen, bool ohneHaarlaenge, int panzer, int haar, int filz)
{
    // The three-digit number and two spaces fill columns 0..4, so the codes start at column 5 as
    // zaehleZeile expects.
    QString zeile = Zahlen::nullen(laufendeNummer, 3) + QStringLiteral("  ");
    if (drohnen) {
        // The drones' tergite options are elements 0, 2, 3 and 4: there is no element 1.
        const int i = panzer == 0 ? 0 : (panzer >= 2 ? panzer - 1 : -1);
        return zeile + code(kPanzerD, i, 2) + QStringLiteral(", ") + code(kHaarF, haar, 3);
    }
    zeile += code(kPanzerA, panzer, 2) + QStringLiteral(", ");
    // Without hair length the column holds "-", which matches no hair code when the row is
    // counted.
    zeile += ohneHaarlaenge ? QStringLiteral("-") : code(kHaarL, haar, 1);
    return zeile + QStringLiteral(", ") + code(kFilz, filz, 2);
}

int NaechsteLaufendeNummer(const QStringList& zeilen)
{
    if (zeilen.isEmpty())
        return 1;
    // Continues after the last row's number whatever the numbers before it, e.g. 1 after no rows
    // and 8 after a last row "007 …".
    return static_cast<int>(Zahlen::ganz(Zahlen::val(zeilen.last().left(3)))) + 1;
}

Ergebnis Auswerten(const Eingabe& e)
{
    Ergebnis r;
    const int n = e.drohnen ? BoxenDrohnen : BoxenArbeiterinnen;
    QList<int> z(n, 0);
    if (e.listenModus) {
        for (const QString& zeile : e.zeilen)
            zaehleZeile(zeile, e.drohnen, z);
        // In list mode every row is one bee, also a row whose codes matched nothing.
        r.anzahlBienen = static_cast<int>(e.zeilen.size());
        r.merkmalText = Bienenform(e.zeilen);
    } else {
        const QStringList boxen = boxenAufLaenge(e.boxen, n);
        for (int i = 0; i < n; ++i)
            z[i] = Zaehlwert(boxen[i]);
        // In box mode the bee count is the sum of the four tergite boxes, and the hair and felt
        // sums are checked against it.
        r.anzahlBienen = summe(z, 0, 4);
        if (e.drohnen) {
            r.warnung = summe(z, 4, 4) != r.anzahlBienen;
        } else {
            // Without hair length the hair boxes are not read, so they are taken as matching the
            // count and raise no warning.
            const int haar = e.ohneHaarlaenge ? r.anzahlBienen : summe(z, 4, 3);
            r.warnung = haar != r.anzahlBienen || summe(z, 7, 3) != r.anzahlBienen;
        }
        r.merkmalText = Zaehlform(boxen);
    }

    const int b = r.anzahlBienen;
    if (e.drohnen) {
        r.panzer = Prozentzeile(kLabelsPanzerD, z.mid(0, 4), b);
        // The boxes hold gr, ge, br, sch, but the labels list br before ge, so counters 5 and 6
        // swap places.
        r.haar = Prozentzeile(kLabelsHaarF, {z[4], z[6], z[5], z[7]}, b);
        // Drones have no felt counters, so the felt result field keeps its text.
        r.filzSchreiben = false;
    } else {
        r.panzer = Prozentzeile(kLabelsPanzerA, z.mid(0, 4), b);
        r.haar = e.ohneHaarlaenge ? QString() : Prozentzeile(kLabelsHaarL, z.mid(4, 3), b);
        r.filz = Prozentzeile(kLabelsFilz, z.mid(7, 3), b);
    }
    return r;
}
}

QList<QLineEdit*> Zaehlboxen(const HG& hg, bool drohnen)
{
    QList<QLineEdit*> boxen;
    if (drohnen) {
        // The boxes are added in the order of Auswerten's counters: four tergite boxes, then four
        // hair-colour boxes for drones, or three hair-length and three felt boxes for workers.
        for (const auto* feld : {&hg.txt_PanzerD, &hg.txt_Haarfarbe})
            for (int i = 1; i <= 4; ++i)
                boxen << (*feld)(i);
        return boxen;
    }
    for (int i = 1; i <= 4; ++i)
        boxen << hg.txt_Panzer(i);
    for (int i = 1; i <= 3; ++i)
        boxen << hg.txt_Haarlänge(i);
    for (int i = 1; i <= 3; ++i)
        boxen << hg.txt_Filz(i);
    return boxen;
}

void MerkmaleAuswerten()
{
    if (Naht::ersetzt("MerkmaleAuswerten"))
        return;
    using namespace Haupt;
    HG& hg = HG::Form();
    Merkmale::Eingabe e;
    e.drohnen = Drohnen;
    // Option 0 of opt_Merkmale picks the per-bee rows of list 2; otherwise the count boxes are
    // read.
    e.listenModus = hg.opt_Merkmale(0)->isChecked();
    e.ohneHaarlaenge = Optionen::Form().opt_Betriebsart(2)->isChecked();
    if (e.listenModus) {
        for (int i = 0; i < hg.Liste(2)->count(); ++i)
            e.zeilen << hg.Liste(2)->item(i)->text();
    } else {
        for (const QLineEdit* box : Zaehlboxen(hg, Drohnen))
            e.boxen << box->text();
    }

    const Merkmale::Ergebnis r = Merkmale::Auswerten(e);
    // The warning only informs: the results below are written in any case.
    if (r.warnung)
        Meldung::zeige(Texte::sMsgUnterschiedlicheZahlBienenMerkmalen, Meldung::Symbol::Ausruf, Meldung::Knoepfe::OK,
                       Texte::sKoerperMerkmale);
    AnzahlBienen = r.anzahlBienen;
    hg.txt_ErgebnisPanzer->setText(r.panzer);
    hg.txt_ErgebnisHaar->setText(r.haar);
    if (r.filzSchreiben)
        hg.txt_ErgebnisFilz->setText(r.filz);
    MerkmalText = r.merkmalText;
}
