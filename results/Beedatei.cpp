#include "results/Beedatei.h"

#include "platform/Textkodierung.h"
#include "results/Feldtexte.h"
#include "platform/Zahlen.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <optional>

namespace Beedatei {
namespace {

const QString EndeCI = QStringLiteral("EndeCI");
const QString EndeHI = QStringLiteral("EndeHI");

bool trenner(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The fields of a wing line, split at blanks and tabs: their start and length.
struct Feld {
    qsizetype anfang, laenge;
};

QList<Feld> felder(const QString& zeile)
{
    QList<Feld> f;
    qsizetype i = 0;
    const qsizetype n = zeile.size();
    while (i < n) {
        while (i < n && trenner(zeile[i]))
            ++i;
        const qsizetype anfang = i;
        while (i < n && !trenner(zeile[i]))
            ++i;
        if (i > anfang)
            f.append({anfang, i - anfang});
    }
    return f;
}

QString feld(const QString& zeile, const QList<Feld>& f, int nr)
{
    return nr < f.size() ? zeile.mid(f[nr].anfang, f[nr].laenge) : QString();
}

// The text from field nr to the end of the line, without the blanks and tabs at its end.
QString rest(const QString& zeile, const QList<Feld>& f, int nr)
{
    if (nr >= f.size())
        return QString();
    const Feld& letztes = f.back();
    return zeile.mid(f[nr].anfang, letztes.anfang + letztes.laenge - f[nr].anfang);
}

bool nurZiffern(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A wing line the stored form can keep: its first field a wing number of one to three digits,
// not 0 (the stored lists number wings "001".."999"; a row numbered 0 is not loaded back, and an
// empty row would count as a wing until the next save drops it).
bool fluegelnummerGueltig(const QString& zeile)
{
    const QList<Feld> f = felder(zeile);
    if (f.isEmpty())
        return false;
    const QString nummer = feld(zeile, f, 0);
    return nummer.size() <= 3 && nurZiffern(nummer) && nummer.toInt() > 0;
}

// The wing number as the lists show it: one or two digits padded to three ("5" -> "005"), so
// that the rows sort by number and the stored form gives the same number back.
QString dreistellig(const QString& nummer)
{
    return !nummer.isEmpty() && nummer.size() < 3 && nurZiffern(nummer) ? nummer.rightJustified(3, u'0') : nummer;
}

// The stored form reads a value up to the next "#", ";" or blank; "=" marks where a value begins
// and the class word where the class begins, in whichever language the rows are written.
bool feldSpeicherbar(const QString& feld)
{
    if (feld.contains(u'#') || feld.contains(u';') || feld.contains(u'='))
        return false;
    for (int sprache = 0; sprache < 3; ++sprache)
        if (feld == Fluegelrechnung::Woerter::derSprache(sprache).klasse)
            return false;
    return true;
}

// Whether the list row of a wing line comes back from its stored form as it was, with the words
// of every built-in language (the lists are rewritten when the language changes). The stored
// form sets "." and "," to the decimal separator in force, so they count as the same character.
bool kommtZurueck(const QString& zeile, bool ci)
{
    const QLocale punkt = QLocale::c();
    for (int sprache = 0; sprache < 3; ++sprache) {
        const Fluegelrechnung::Woerter w = Fluegelrechnung::Woerter::derSprache(sprache);
        QString reihe = ci ? CIZeile(zeile, w) : HIDVZeile(zeile, w);
        const QStringList zurueck = ci ? Feldtexte::CIZeilen(Feldtexte::CIText({reihe}, w), w, punkt)
                                       : Feldtexte::HIDVZeilen(Feldtexte::HIDVText({reihe}, w), w, punkt).zeilen;
        if (zurueck != QStringList{reihe.replace(u',', u'.')})
            return false;
    }
    return true;
}

// Digits, signs and decimal marks only: no word of a row, no separator of the stored form.
bool zahlzeichen(const QString& feld)
{
    return std::all_of(feld.begin(), feld.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.' || c == u',' || c == u'+' || c == u'-'; });
}

// A wing line whose fields all reach the list row and come back from the stored form unchanged:
// a CI line has at most number, index and class; an HI line at most number, index, class and shift.
// Values of digits, signs and decimal marks always come back; others are tried.
bool fluegelzeileSpeicherbar(const QString& zeile, bool ci)
{
    const QList<Feld> f = felder(zeile);
    if (f.size() > (ci ? 3 : 4))
        return false;
    bool zahlen = true;
    for (int i = 1; i < f.size(); ++i) {
        const QString wert = feld(zeile, f, i);
        if (zahlzeichen(wert))
            continue;
        if (!feldSpeicherbar(wert))
            return false;
        zahlen = false;
    }
    return zahlen || kommtZurueck(zeile, ci);
}

// The first wing line of a block the stored form would change, or whose number an earlier line
// of the block has; 0 when there is none.
struct Fehlerstelle {
    Fehler fehler = Fehler::Keiner;
    int zeile = 0;
};

Fehlerstelle blockPruefen(const QStringList& z, int von, int bis, bool ci)
{
    QSet<int> nummern;
    for (int i = von; i < bis; ++i) {
        const int nummer = feld(z[i], felder(z[i]), 0).toInt();
        if (nummern.contains(nummer))
            return {Fehler::DoppelteNummer, i + 1};
        nummern.insert(nummer);
        if (!fluegelzeileSpeicherbar(z[i], ci))
            return {Fehler::NichtSpeicherbar, i + 1};
    }
    return {};
}

// The first line of a block that fails fluegelnummerGueltig, counted from 1 in the file; 0: none.
int ungueltigeFluegelzeile(const QStringList& z, int von, int bis)
{
    for (int i = von; i < bis; ++i)
        if (!fluegelnummerGueltig(z[i]))
            return i + 1;
    return 0;
}

// The race index of line 1: its last character "0".."3"; "4".."9" is an error (-1); any other
// character, or none, is 0.
int rasseAus(const QString& zeile1)
{
    if (zeile1.isEmpty())
        return 0;
    const char16_t c = zeile1.back().unicode();
    if (c >= u'0' && c <= u'9')
        return c <= u'3' ? int(c - u'0') : -1;
    return 0;
}

// The old Val gives 0 for a number beyond a double's range; such a count does not fit either.
bool zahlZuLang(const QString& zeile)
{
    int ziffern = 0;
    bool anfang = true;
    for (const QChar c : zeile) {
        if (trenner(c))
            continue;
        if (anfang && (c == u'+' || c == u'-')) {
            anfang = false;
            continue;
        }
        anfang = false;
        if (c < u'0' || c > u'9')
            break;
        if (ziffern > 0 || c != u'0')
            ++ziffern;
    }
    return ziffern > 300;
}

Ergebnis fehler(Fehler f, int zeile)
{
    Ergebnis e;
    e.fehler = f;
    e.zeile = zeile;
    return e;
}

int laengste(const QStringList& zeilen)
{
    qsizetype l = 0;
    for (const QString& z : zeilen)
        l = std::max(l, z.size());
    return int(std::min<qsizetype>(l, 1 << 30));
}
}

QString Import::merkmalText() const
{
    return u'A' + ergebnisPanzer + u';' + ergebnisHaar + u';' + ergebnisFilz + u';' + bienenzeile;
}

QStringList zeilen(const QString& text)
{
    QStringList l;
    qsizetype anfang = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        l.append(text.mid(anfang, i - anfang));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        anfang = i + 1;
    }
    if (anfang < n)
        l.append(text.mid(anfang));
    return l;
}

Ergebnis lies(const QByteArray& bytes)
{
    const QStringList z = zeilen(Textkodierung::dekodiere(bytes));
    const int n = int(z.size());
    const int rasse = n > 0 ? rasseAus(z[0]) : 0;
    if (rasse < 0)
        return fehler(Fehler::Rasse, 1);
    if (n < 12)
        return fehler(Fehler::KopfUnvollstaendig, n + 1);
    int endeCI = 12;
    while (endeCI < n && z[endeCI] != EndeCI)
        ++endeCI;
    if (endeCI >= n)
        return fehler(Fehler::OhneEndeCI, n + 1);
    int endeHI = endeCI + 1;
    while (endeHI < n && z[endeHI] != EndeHI)
        ++endeHI;
    if (endeHI >= n)
        return fehler(Fehler::OhneEndeHI, n + 1);
    if (n - endeHI - 1 < 4)
        return fehler(Fehler::OhneErgebnisse, n + 1);
    for (int k = 1; k <= 3; ++k)
        if (z[endeHI + k].contains(u';'))
            return fehler(Fehler::Semikolon, endeHI + k + 1);
    if (const int zeile = ungueltigeFluegelzeile(z, 12, endeCI))
        return fehler(Fehler::Fluegelnummer, zeile);
    if (const int zeile = ungueltigeFluegelzeile(z, endeCI + 1, endeHI))
        return fehler(Fehler::Fluegelnummer, zeile);
    for (const Fehlerstelle& f : {blockPruefen(z, 12, endeCI, true), blockPruefen(z, endeCI + 1, endeHI, false)})
        if (f.fehler != Fehler::Keiner)
            return fehler(f.fehler, f.zeile);
    const QString& zahlzeile = z[endeHI + 4];
    const std::optional<int> anzahl = Zahlen::ganz16(Zahlen::valLokal(zahlzeile));
    if (!anzahl || zahlZuLang(zahlzeile))
        return fehler(Fehler::Bienenzahl, endeHI + 5);

    Ergebnis e;
    Import& d = e.daten;
    d.drohnen = z[0].startsWith(u'D');
    d.rasse = rasse;
    d.kopf = z.mid(1, 11);
    d.ciZeilen = z.mid(12, endeCI - 12);
    d.hiZeilen = z.mid(endeCI + 1, endeHI - endeCI - 1);
    d.betriebsart = laengste(d.hiZeilen) < 5 ? 0 : 1;
    d.ergebnisPanzer = z[endeHI + 1];
    d.ergebnisHaar = z[endeHI + 2];
    d.ergebnisFilz = z[endeHI + 3];
    d.bienenzeile = zahlzeile;
    d.anzahlBienen = *anzahl;
    return e;
}

Ergebnis liesDatei(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (!info.exists() || !info.isFile() || info.size() > MaxGroesse)
        return fehler(Fehler::NichtLesbar, 0);
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return fehler(Fehler::NichtLesbar, 0);
    // The size may have changed since it was looked at: never read more than the limit.
    const QByteArray bytes = datei.read(MaxGroesse + 1);
    if (bytes.size() > MaxGroesse || datei.error() != QFileDevice::NoError)
        return fehler(Fehler::NichtLesbar, 0);
    return lies(bytes);
}

QString CIZeile(const QString& zeile, const Fluegelrechnung::Woerter& w)
{
    const QList<Feld> f = felder(zeile);
    const QString nummer = dreistellig(feld(zeile, f, 0));
    if (f.size() < 2)
        return nummer;
    return nummer + QStringLiteral("  ") + w.ci + u'=' + feld(zeile, f, 1) + QStringLiteral("  ") + w.klasse + u' '
           + rest(zeile, f, 2);
}

QString HIDVZeile(const QString& zeile, const Fluegelrechnung::Woerter& w)
{
    const QList<Feld> f = felder(zeile);
    const QString nummer = dreistellig(feld(zeile, f, 0));
    if (f.size() < 2)
        return nummer;
    QString s = nummer + QStringLiteral("  ") + w.hi + u'=' + feld(zeile, f, 1) + QStringLiteral("  ") + w.klasse
                + u' ' + feld(zeile, f, 2);
    if (f.size() >= 4)
        s += QStringLiteral("   ") + w.dv + u'=' + feld(zeile, f, int(f.size()) - 1);
    return s;
}

QString fehlerText(const Ergebnis& e, const QString& pfad, int sprache)
{
    struct Sprachtexte {
        const char16_t* zeile;
        const char16_t* fehler[12];
        const char16_t* nichts;
    };
    static const Sprachtexte texte[3] = {
        {u"Zeile %1: ",
         {u"",
          u"Die Datei kann nicht gelesen werden: Sie ist keine gewöhnliche Datei, nicht lesbar oder größer als 1 MB.",
          u"Die Datei endet vor Zeile 12.",
          u"Die Zeile \"EndeCI\" fehlt.",
          u"Die Zeile \"EndeHI\" fehlt.",
          u"Nach \"EndeHI\" fehlen die drei Ergebnisse oder die Zahl der Bienen.",
          u"Die Rasse ist größer als 3.",
          u"Die Zahl der Bienen liegt nicht zwischen -32768 und 32767.",
          u"Ein Ergebnis enthält ein Semikolon (;).",
          u"Die Zeile beginnt nicht mit einer Flügelnummer von 1 bis 999.",
          u"Die Flügelzeile käme nach dem Speichern anders zurück: Ein Wert enthält #, ; oder =, "
          u"enthält das Wort Klasse (Class, Classe), oder die Zeile hat mehr Werte als Nummer, Index, Klasse "
          u"und (nur bei HI) Verschiebung.",
          u"Die Flügelnummer steht in diesem Block schon in einer früheren Zeile."},
         u"Es wurde nichts importiert."},
        {u"Line %1: ",
         {u"",
          u"The file cannot be read: it is not an ordinary file, it is not readable, or it is larger than 1 MB.",
          u"The file ends before line 12.",
          u"The line \"EndeCI\" is missing.",
          u"The line \"EndeHI\" is missing.",
          u"After \"EndeHI\" the three results or the number of bees are missing.",
          u"The race is greater than 3.",
          u"The number of bees is not between -32768 and 32767.",
          u"A result contains a semicolon (;).",
          u"The line does not begin with a wing number from 1 to 999.",
          u"The wing line would come back changed after saving: a value contains #, ; or =, "
          u"contains the word Class (Klasse, Classe), or the line has more values than number, index, class "
          u"and (HI only) shift.",
          u"The wing number already occurs in an earlier line of this block."},
         u"Nothing has been imported."},
        {u"Ligne %1 : ",
         {u"",
          u"Le fichier ne peut pas être lu : ce n'est pas un fichier ordinaire, il n'est pas lisible ou il dépasse 1 Mo.",
          u"Le fichier se termine avant la ligne 12.",
          u"La ligne \"EndeCI\" manque.",
          u"La ligne \"EndeHI\" manque.",
          u"Après \"EndeHI\", les trois résultats ou le nombre d'abeilles manquent.",
          u"La race est supérieure à 3.",
          u"Le nombre d'abeilles n'est pas compris entre -32768 et 32767.",
          u"Un résultat contient un point-virgule (;).",
          u"La ligne ne commence pas par un numéro d'aile de 1 à 999.",
          u"La ligne d'aile reviendrait modifiée après l'enregistrement : une valeur contient #, ; ou =, "
          u"contient le mot Classe (Klasse, Class), ou la ligne a plus de valeurs que numéro, indice, classe "
          u"et (IH seulement) déplacement.",
          u"Le numéro d'aile figure déjà dans une ligne précédente de ce bloc."},
         u"Rien n'a été importé."},
    };
    const Sprachtexte& t = texte[sprache >= 0 && sprache <= 2 ? sprache : 0];
    const int nr = int(e.fehler);
    if (nr < 1 || nr > 11)
        return QString();
    QString text = QString::fromUtf16(t.fehler[nr]);
    if (e.zeile > 0)
        text = QString::fromUtf16(t.zeile).arg(e.zeile) + text;
    return pfad + u'\n' + text + u'\n' + QString::fromUtf16(t.nichts);
}
}
