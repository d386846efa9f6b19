/*
 * Reads, writes and normalises the per-race limit fields of the options dialog's fifth page. Three
 * static tables (workers, drones, boundary lines) list each settings key in read and write order,
 * with its kind, default, decimal places and an accessor for its widget. laden, speichern and
 * abschliessen each walk a table and branch on the kind. Every key is the chosen race's prefix
 * plus the table name, so with no race chosen, loading and saving do nothing. Scaled values pass
 * through skaliert on the way to the file and through anzeige on the way back, so what a field
 * shows matches what is stored.
 */
#include "settings/Rassenlimits.h"

#include "main/HG.h"
#include "main/Variablen.h"
#include "platform/Ini.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Registry.h"
#include "platform/Zahlen.h"
#include "settings/Optionen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

#include <functional>

namespace Rassenlimits {

QString praefix(int rassenIndex)
{
    switch (rassenIndex) {
    case 0: return QStringLiteral("C-");
    case 1: return QStringLiteral("M-");
    case 2: return QStringLiteral("L-");
    case 3: return QStringLiteral("P-");
    default: return QString();
    }
}

std::optional<int> skaliert(const QString& text, int stellen)
{
    if (!Zahlen::lies(text))
        return std::nullopt;
    QString t = text.trimmed();
    bool negativ = false;
    // The sign is removed here and put back after rounding, so rounding works on the magnitude:
    // "-2.35" with one place becomes 24 and then -24.
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negativ = t.front() == u'-';
        t.remove(0, 1);
    }
    // Both comma and point are accepted as the separator; only the first one splits the whole part
    // from the fraction.
    t.replace(u',', u'.');
    const qsizetype punkt = t.indexOf(u'.');
    QString ganz = punkt < 0 ? t : t.left(punkt);
    QString bruch = punkt < 0 ? QString() : t.mid(punkt + 1);
    // Padding the fraction with zeros makes the shift exact: "2.5" with three places gives "2" +
    // "500", which is 2500.
    while (bruch.size() < stellen)
        bruch += u'0';
    // Shift the decimal point by stellen places; what stays behind it decides the rounding.
    QString ziffern = ganz + bruch.left(stellen);
    const QString rest = bruch.mid(stellen);
    // Leading zeros are dropped before the length test, so "0.9215" with three places ("0921")
    // counts as three digits. Seven or more digits are out of range anyway, and stopping at that
    // point keeps toLongLong far from overflow.
    while (ziffern.size() > 1 && ziffern.front() == u'0')
        ziffern.remove(0, 1);
    if (ziffern.size() > 6)
        return std::nullopt;
    // ziffern is empty only when the whole part is empty and stellen is 0. For example, ".7" with
    // no places starts from 0, and its rest "7" then rounds it to 1.
    long long wert = ziffern.isEmpty() ? 0 : ziffern.toLongLong();
    if (!rest.isEmpty()) {
        // rest holds the digits beyond stellen. A first digit above 5, or a 5 followed by any
        // non-zero digit, rounds up: "2.251" with one place gives 23. An exact 5 rounds up only an
        // odd value: "2.35" gives 24.
        const int erste = rest.front().unicode() - u'0';
        const bool mehrAlsHalb = erste > 5 || (erste == 5 && rest.mid(1).contains(QRegularExpression(QStringLiteral("[1-9]"))));
        const bool genauHalb = erste == 5 && !mehrAlsHalb;
        if (mehrAlsHalb || (genauHalb && wert % 2 == 1))
            ++wert;
    }
    if (negativ)
        wert = -wert;
    // The check is made on the signed result, so -32768 is accepted while 32768 is not.
    if (wert < -32768 || wert > 32767)
        return std::nullopt;
    return int(wert);
}

QString anzeige(int wert, int stellen)
{
    static const int teiler[] = {1, 10, 100, 1000};
    // stellen below 1 or above 3 is clamped, so 0 places are shown as tenths; teiler[s] is 10 to
    // the power s.
    const int s = stellen < 1 ? 1 : (stellen > 3 ? 3 : stellen);
    QString text = Zahlen::format(double(wert) / teiler[s], s);
    // Only one-place output is trimmed. A text starting with "0" followed by a separator loses
    // that zero, and "-0" followed by a separator loses the zero after the sign.
    if (s == 1) {
        // "#.0": no leading zero.
        if (text.startsWith(u'0') && text.size() > 1 && !text.at(1).isDigit())
            text.remove(0, 1);
        else if (text.startsWith(QStringLiteral("-0")) && text.size() > 2 && !text.at(2).isDigit())
            text.remove(1, 1);
    }
    return text;
}

namespace {
QString fuehrendeZiffern(const QString& text)
{
    qsizetype i = 0;
    // Only ASCII 0-9 count. QChar::isDigit alone would also accept digits of other scripts.
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128)
        ++i;
    return text.left(i);
}

// Drops leading zeros, turns nothing into "0" and pads to two places: "007" becomes "07", ""
// becomes "00", and "123" keeps its three digits.
QString zweistellig(QString ziffern)
{
    while (ziffern.size() > 1 && ziffern.front() == u'0')
        ziffern.remove(0, 1);
    if (ziffern.isEmpty())
        ziffern = QStringLiteral("0");
    return ziffern.rightJustified(2, u'0');
}
}

QString klassenbereich(const QString& text)
{
    const QString t = text.trimmed();
    const QString erste = fuehrendeZiffern(t);
    QString letzte;
    // The last "-" is used, so "1-2-3" gives "01-03". Text after it that starts with no digit
    // falls back to the first class ("5-x" gives "05-05"); text with no digits at all gives
    // "00-00".
    const qsizetype strich = t.lastIndexOf(u'-');
    if (strich >= 0)
        letzte = fuehrendeZiffern(t.mid(strich + 1));
    if (letzte.isEmpty())
        letzte = erste;
    return zweistellig(erste) + u'-' + zweistellig(letzte);
}

std::optional<int> zahl16(const QString& sektion, const QString& schluessel, int vorgabe, const QString& datei)
{
    return Ini::zahl16(sektion, schluessel, vorgabe, datei);
}

QString werksdatei()
{
    return Pfade::programmOrdner() + QStringLiteral("/Backup.ini");
}
}

QString Rassenpraefix()
{
    HG* hg = HG::Zeiger();
    // The prefix is also empty before the main window or its race box exists. A current index of
    // -1 (nothing selected) reaches praefix's default branch.
    if (!hg || !hg->cbo_Rasse)
        return QString();
    return Rassenlimits::praefix(hg->cbo_Rasse->currentIndex());
}

// ---------------------------------------------------------------------------------------------
// The three sections: keys in the order they are read and written.

namespace {

// The kind decides how laden reads an entry, how gespeichert forms its stored text, and whether
// abschliessen touches it (only Skaliert).
enum class Art {
    Anteil,     // text as typed ("15%")
    Bereich,    // class range, normalised when loaded
    Index,      // selected item of a combo box, -1 for none
    Skaliert,   // decimal stored as a scaled whole number
    Linienwahl, // -1 built-in lines, else the user's lines
    Seite       // side of the boundary lines: cbo_DV(0), cbo_DV(1) follows
};

struct Grenzwert {
    QString name;
    Art art;
    // For every kind except Anteil and Bereich, this is read with toInt; for example "25" with
    // stellen 1 means 2.5.
    QString vorgabe;  // text default, or the integer default as digits
    int stellen;      // decimal places of a scaled value
    // Looks the widget up on the live dialog at each call. It is null for Linienwahl, whose value
    // lives in the two opt_Linien buttons.
    std::function<QWidget*(Optionen&)> feld;
};

using Liste = QList<Grenzwert>;

// The member pointer and index are captured rather than a widget, so the static tables stay valid
// when the dialog is unloaded and created again.
std::function<QWidget*(Optionen&)> text(Feld<QLineEdit> Optionen::*f, int i)
{
    return [f, i](Optionen& o) -> QWidget* { return (o.*f)(i); };
}

std::function<QWidget*(Optionen&)> auswahl(Feld<QComboBox> Optionen::*f, int i)
{
    return [f, i](Optionen& o) -> QWidget* { return (o.*f)(i); };
}

const QString kArbeiterinnen = QStringLiteral("Merkmale Arbeiterinnen");
const QString kDrohnen = QStringLiteral("Merkmale Drohnen");
const QString kGrenzlinien = QStringLiteral("Grenzlinien");

// Built once on first use. "Mittelwert" also appears in the drone table, but under a different
// section, so the two keys stay apart.
const Liste& arbeiterinnen()
{
    static const Liste liste = {
        {QStringLiteral("Filzbinden F_"), Art::Anteil, QStringLiteral("100%"), 0, text(&Optionen::txt_Filz, 0)},
        {QStringLiteral("Filzbinden ff"), Art::Anteil, QStringLiteral("50%"), 0, text(&Optionen::txt_Filz, 1)},
        {QStringLiteral("Filzbinden f"), Art::Anteil, QStringLiteral("0%"), 0, text(&Optionen::txt_Filz, 2)},
        {QString::fromUtf8("Haarlänge k"), Art::Anteil, QStringLiteral("100%"), 0, text(&Optionen::txt_Haarlänge, 0)},
        {QString::fromUtf8("Haarlänge m"), Art::Anteil, QStringLiteral("30%"), 0, text(&Optionen::txt_Haarlänge, 1)},
        {QString::fromUtf8("Haarlänge l"), Art::Anteil, QStringLiteral("0%"), 0, text(&Optionen::txt_Haarlänge, 2)},
        {QStringLiteral("Panzer O"), Art::Anteil, QStringLiteral("100%"), 0, text(&Optionen::txt_Panzer, 0)},
        {QStringLiteral("Panzer E"), Art::Anteil, QStringLiteral("30%"), 0, text(&Optionen::txt_Panzer, 1)},
        {QStringLiteral("Panzer 1R"), Art::Anteil, QStringLiteral("0%"), 0, text(&Optionen::txt_Panzer, 2)},
        {QStringLiteral("Panzer 2R"), Art::Anteil, QStringLiteral("0%"), 0, text(&Optionen::txt_Panzer, 3)},
        {QStringLiteral("CI Mittel A"), Art::Index, QStringLiteral("0"), 0, auswahl(&Optionen::cbo_CIMittel, 0)},
        {QStringLiteral("Mittelwert"), Art::Skaliert, QStringLiteral("25"), 1, text(&Optionen::txt_CIVal, 0)},
        {QStringLiteral("Klasse 0"), Art::Bereich, QStringLiteral("15-17"), 0, text(&Optionen::txt_CIK, 0)},
        {QStringLiteral("max 0"), Art::Anteil, QStringLiteral("15%"), 0, text(&Optionen::txt_CI, 0)},
        {QStringLiteral("Klasse 1"), Art::Bereich, QStringLiteral("1-15"), 0, text(&Optionen::txt_CIK, 1)},
        {QStringLiteral("max 1"), Art::Anteil, QStringLiteral("2%"), 0, text(&Optionen::txt_CI, 1)},
        {QStringLiteral("Klasse 2"), Art::Bereich, QStringLiteral("16-17"), 0, text(&Optionen::txt_CIK, 2)},
    };
    return liste;
}

const Liste& drohnen()
{
    static const Liste liste = {
        {QStringLiteral("Haarfarbe gr"), Art::Anteil, QStringLiteral("100%"), 0, text(&Optionen::txt_Haarfarbe, 0)},
        {QStringLiteral("Haarfarbe br"), Art::Anteil, QStringLiteral("20%"), 0, text(&Optionen::txt_Haarfarbe, 1)},
        {QStringLiteral("Haarfarbe ge"), Art::Anteil, QStringLiteral("0%"), 0, text(&Optionen::txt_Haarfarbe, 2)},
        {QStringLiteral("Haarfarbe sch"), Art::Anteil, QStringLiteral("0%"), 0, text(&Optionen::txt_Haarfarbe, 3)},
        {QStringLiteral("Panzer Drohn O"), Art::Anteil, QStringLiteral("100%"), 0, text(&Optionen::txt_PanzerD, 0)},
        {QStringLiteral("Panzer Drohn I"), Art::Anteil, QStringLiteral("10%"), 0, text(&Optionen::txt_PanzerD, 1)},
        {QStringLiteral("Panzer Drohn 1R"), Art::Anteil, QStringLiteral("0%"), 0, text(&Optionen::txt_PanzerD, 2)},
        {QStringLiteral("Panzer Drohn 2R"), Art::Anteil, QStringLiteral("0%"), 0, text(&Optionen::txt_PanzerD, 3)},
        {QStringLiteral("CI Mittel D"), Art::Index, QStringLiteral("0"), 0, auswahl(&Optionen::cbo_CIMittel, 1)},
        {QStringLiteral("Mittelwert"), Art::Skaliert, QStringLiteral("18"), 1, text(&Optionen::txt_CIVal, 1)},
        {QStringLiteral("Klasse 3"), Art::Bereich, QStringLiteral("1-11"), 0, text(&Optionen::txt_CIK, 3)},
        {QStringLiteral("max 3"), Art::Anteil, QStringLiteral("0%"), 0, text(&Optionen::txt_CI, 3)},
    };
    return liste;
}

const Liste& grenzlinien()
{
    // CI and DV are kept in hundredths and HI in thousandths; for workers the defaults show as
    // 2.00, 0.920 and 0.00.
    static const Liste liste = {
        {QStringLiteral("CI Arbeit"), Art::Skaliert, QStringLiteral("200"), 2, text(&Optionen::txt_Linien, 0)},
        {QStringLiteral("HI Arbeit"), Art::Skaliert, QStringLiteral("920"), 3, text(&Optionen::txt_Linien, 1)},
        {QStringLiteral("DV Arbeit"), Art::Skaliert, QStringLiteral("0"), 2, text(&Optionen::txt_Linien, 2)},
        {QStringLiteral("CI Drohn"), Art::Skaliert, QStringLiteral("140"), 2, text(&Optionen::txt_Linien, 3)},
        {QStringLiteral("HI Drohn"), Art::Skaliert, QStringLiteral("880"), 3, text(&Optionen::txt_Linien, 4)},
        {QStringLiteral("DV Drohn"), Art::Skaliert, QStringLiteral("50"), 2, text(&Optionen::txt_Linien, 5)},
        {QStringLiteral("Korrelation"), Art::Linienwahl, QStringLiteral("-1"), 0, nullptr},
        {QStringLiteral("DV ><"), Art::Seite, QStringLiteral("0"), 0, auswahl(&Optionen::cbo_DV, 0)},
    };
    return liste;
}

void textSetzen(QWidget* w, const QString& t)
{
    // A null widget, or one that is not a line edit, is ignored. Text that is already shown is not
    // set again, so the field's cursor and undo history stay as they are.
    if (auto* e = qobject_cast<QLineEdit*>(w); e && e->text() != t)
        e->setText(t);
}

// -1 clears the selection; an index that names no item keeps it.
void indexSetzen(QComboBox* box, int index)
{
    if (!box)
        return;
    if (index == -1)
        box->setCurrentIndex(-1);
    else
        Steuer::waehle(box, index);
}

// The stored number of a key; a key that holds no number the field can take ("40000" beyond 16
// bits) gives what Reset would: the race's factory value, else the built-in default.
int limitWert(const QString& sektion, const QString& schluessel, const Grenzwert& g, const QString& datei)
{
    // A key missing from datei reads as the default. Only a stored number beyond 16 bits goes on
    // to Backup.ini under the same key, and the default is used if that also fails.
    const int vorgabe = g.vorgabe.toInt();
    if (const auto w = Rassenlimits::zahl16(sektion, schluessel, vorgabe, datei))
        return *w;
    return Rassenlimits::zahl16(sektion, schluessel, vorgabe, Rassenlimits::werksdatei()).value_or(vorgabe);
}

void laden(const QString& sektion, const Liste& liste, const QString& datei)
{
    const QString p = Rassenpraefix();
    // With no race chosen there is no key to read, so the fields keep what they show.
    if (p.isEmpty())
        return;
    Optionen& o = Optionen::Form();
    for (const Grenzwert& g : liste) {
        const QString schluessel = p + g.name;
        QWidget* feld = g.feld ? g.feld(o) : nullptr;
        switch (g.art) {
        case Art::Anteil:
        case Art::Bereich: {
            // An empty stored value leaves the field as it is; class ranges are normalised as they
            // are read ("8-9" becomes "08-09").
            const QString t = Ini::text(sektion, schluessel, g.vorgabe, datei);
            if (!t.isEmpty())
                textSetzen(feld, g.art == Art::Bereich ? Rassenlimits::klassenbereich(t) : t);
            break;
        }
        case Art::Index:
        case Art::Seite:
            indexSetzen(qobject_cast<QComboBox*>(feld), limitWert(sektion, schluessel, g, datei));
            // cbo_DV(1) has no key of its own, so it is copied from cbo_DV(0) after each load of
            // the side.
            if (g.art == Art::Seite && o.cbo_DV(0) && o.cbo_DV(1))
                o.cbo_DV(1)->setCurrentIndex(o.cbo_DV(0)->currentIndex());
            break;
        case Art::Skaliert:
            textSetzen(feld, Rassenlimits::anzeige(limitWert(sektion, schluessel, g, datei), g.stellen));
            break;
        case Art::Linienwahl:
            // A stored -1 selects the built-in lines (opt_Linien 0); any other number selects the
            // user's lines.
            Steuer::waehle(o.opt_Linien(limitWert(sektion, schluessel, g, datei) == -1 ? 0 : 1));
            break;
        }
    }
}

// The stored form of one field; nullopt when it holds no storable value (the key is then left
// as it is).
std::optional<QString> gespeichert(Optionen& o, const Grenzwert& g)
{
    QWidget* feld = g.feld ? g.feld(o) : nullptr;
    switch (g.art) {
    case Art::Anteil:
    case Art::Bereich:
        // Percentages and ranges are stored exactly as typed; they are only normalised when read
        // back.
        if (auto* e = qobject_cast<QLineEdit*>(feld))
            return e->text();
        return std::nullopt;
    case Art::Index:
    case Art::Seite:
        if (auto* c = qobject_cast<QComboBox*>(feld))
            return QString::number(c->currentIndex());
        return std::nullopt;
    case Art::Skaliert:
        // For example, "2.56" in a one-place mean is stored as "26".
        if (auto* e = qobject_cast<QLineEdit*>(feld))
            if (const auto w = Rassenlimits::skaliert(e->text(), g.stellen))
                return QString::number(*w);
        return std::nullopt;
    case Art::Linienwahl:
        // The inverse of laden's reading: a checked built-in button gives "-1", otherwise "0".
        return o.opt_Linien(0) && o.opt_Linien(0)->isChecked() ? QStringLiteral("-1") : QStringLiteral("0");
    }
    return std::nullopt;
}

// A scaled field that holds a storable number shows it as it is stored and read back ("2.56"
// in a mean: "2,6"). One that holds none takes back the stored value of its key (the default
// when the key is missing or when no race is chosen, the race's default when the stored number
// does not fit); true then.
bool abschliessen(Optionen& o, const QString& sektion, const Grenzwert& g)
{
    auto* feld = qobject_cast<QLineEdit*>(g.feld ? g.feld(o) : nullptr);
    // Every kind other than Skaliert returns false here, so SkalierteFelderAbschliessen can pass
    // whole tables through.
    if (g.art != Art::Skaliert || !feld)
        return false;
    if (const auto w = Rassenlimits::skaliert(feld->text(), g.stellen)) {
        textSetzen(feld, Rassenlimits::anzeige(*w, g.stellen));
        return false;
    }
    const QString p = Rassenpraefix();
    // This fallback always reads the main settings file, never a file that was passed to a loader.
    const int wert = p.isEmpty() ? g.vorgabe.toInt() : limitWert(sektion, p + g.name, g, Haupt::IniDatei);
    feld->setText(Rassenlimits::anzeige(wert, g.stellen));
    return true;
}

void speichern(Optionen& o, const QString& sektion, const Liste& liste, bool registerKopie)
{
    const QString p = Rassenpraefix();
    if (p.isEmpty())
        return;
    for (const Grenzwert& g : liste) {
        const auto wert = gespeichert(o, g);
        if (!wert)
            continue;
        if (g.art == Art::Anteil || g.art == Art::Bereich)
            Ini::schreibeText(sektion, p + g.name, *wert, Haupt::IniDatei);
        else
            Ini::schreibe(sektion, p + g.name, *wert, Haupt::IniDatei);
        // With registerKopie, the same section, prefixed key and value also go to the registry
        // under "Moravo"; only SpeichernKarte5Linien asks for this.
        if (registerKopie)
            Registry::SaveSetting(QStringLiteral("Moravo"), sektion, p + g.name, *wert);
    }
}
}

bool SkalierteFelderAbschliessen(Optionen& o)
{
    bool zurueckgenommen = false;
    for (const auto& [sektion, liste] : {std::pair{kArbeiterinnen, &arbeiterinnen()}, std::pair{kDrohnen, &drohnen()},
                                         std::pair{kGrenzlinien, &grenzlinien()}})
        for (const Grenzwert& g : *liste)
            zurueckgenommen = abschliessen(o, sektion, g) || zurueckgenommen;
    return zurueckgenommen;
}

// The plain loaders read Haupt::IniDatei; a caller that passes werksdatei() loads the factory
// limits instead.
void LadenKarte5Arbeiterinnen() { LadenKarte5Arbeiterinnen(Haupt::IniDatei); }
void LadenKarte5Drohnen() { LadenKarte5Drohnen(Haupt::IniDatei); }
void LadenKarte5Linien() { LadenKarte5Linien(Haupt::IniDatei); }

void LadenKarte5Arbeiterinnen(const QString& datei)
{
    // When Naht::ersetzt reports the call as handled, the table is not loaded.
    if (Naht::ersetzt("LadenKarte5Arbeiterinnen", {datei}))
        return;
    laden(kArbeiterinnen, arbeiterinnen(), datei);
}

void LadenKarte5Drohnen(const QString& datei)
{
    if (Naht::ersetzt("LadenKarte5Drohnen", {datei}))
        return;
    laden(kDrohnen, drohnen(), datei);
}

void LadenKarte5Linien(const QString& datei)
{
    if (Naht::ersetzt("LadenKarte5Linien", {datei}))
        return;
    laden(kGrenzlinien, grenzlinien(), datei);
}

void Optionen::SpeichernKarte5Arbeiterinnen()
{
    if (Naht::ersetzt("SpeichernKarte5Arbeiterinnen"))
        return;
    speichern(*this, kArbeiterinnen, arbeiterinnen(), false);
}

void Optionen::SpeichernKarte5Drohnen()
{
    if (Naht::ersetzt("SpeichernKarte5Drohnen"))
        return;
    speichern(*this, kDrohnen, drohnen(), false);
}

void Optionen::SpeichernKarte5Linien()
{
    if (Naht::ersetzt("SpeichernKarte5Linien"))
        return;
    // Unlike the two feature pages, the boundary lines also get a registry copy.
    speichern(*this, kGrenzlinien, grenzlinien(), true);
}
