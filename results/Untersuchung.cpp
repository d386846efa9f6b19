#include "results/Untersuchung.h"

#include "charts/Kurven.h"
#include "main/Ansicht.h"
#include "main/Betriebsart.h"
#include "main/Bild.h"
#include "main/Fluegelrechnung.h"
#include "main/HG.h"
#include "main/Kopf.h"
#include "main/Listen.h"
#include "main/Merkmalsauswertung.h"
#include "main/Merkmalseingabe.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Ablauf.h"
#include "platform/Bildfeld.h"
#include "platform/Dateidialog.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"
#include "platform/Zahlen.h"
#include "record/Protokoll.h"
#include "results/Beedatei.h"
#include "results/DB.h"
#include "results/Ergebnisdatei.h"
#include "results/Feldtexte.h"
#include "results/GeladeneZeile.h"
#include "results/Zeilenstand.h"
#include "settings/Optionen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Haupt;
using namespace Texte;

namespace {

std::optional<Zeilenkennung> s_geladen;
QString s_geladenIn;  // the results file s_geladen belongs to
// The examination as it stood when the user last answered the save question.
QByteArray s_gefragterStand;

QString vollerPfad(const QString& pfad) { return pfad.isEmpty() ? QString() : QFileInfo(pfad).absoluteFilePath(); }

const QString kLeer = QStringLiteral(" ");

QString ohneLeer(const QString& t) { return t == kLeer ? QString() : t; }

// The value a save writes for a field's text: an empty one as the placeholder platz. A blank field
// (empty or the one blank a save puts there) notes its column in blank.
QString feldwert(const QString& spalte, const QString& text, const QString& platz, QStringList& blank)
{
    if (ohneLeer(text).isEmpty())
        blank << spalte;
    return text.isEmpty() ? platz : text;
}

// ---- new examination ----------------------------------------------------------------------------

void kopfLeeren(HG& hg)
{
    for (QLineEdit* e : {hg.txt_UNr, hg.txt_Volk})
        e->setText(QString());
    hg.cbo_Besitzer->setEditText(QString());
    hg.cbo_Name->setEditText(QString());
    for (QLineEdit* e : {hg.txt_LV, hg.txt_ZNr, hg.txt_KNr, hg.txt_Jahr})
        e->setText(QString());
    hg.cbo_Begattung->setEditText(QString());
    hg.txt_Ergebnis->setText(QString());
}

void ergebnistexteLeeren(HG& hg)
{
    hg.Liste(2)->clear();
    hg.txt_ErgebnisPanzer->setText(QString());
    hg.txt_ErgebnisHaar->setText(QString());
    hg.txt_ErgebnisFilz->setText(QString());
    MerkmaleLoeschen();
}

// Puts the pointer back to the normal arrow when the import ends, however it ends.
struct ZeigerZurueck {
    ~ZeigerZurueck() { Ablauf::Normalzeiger(); }
};

// The language in force: the ticked item of the language menu (German when none is).
int aktuelleSprache()
{
    HG& hg = HG::Form();
    for (int i : {1, 2})
        if (hg.men_Sprache(i) && hg.men_Sprache(i)->isChecked())
            return i;
    return 0;
}

// Fills the cleared main window with a parsed file: caste and race (their handlers run), the
// panel, the header, the wing lists, the mode and the results.
void importUebernehmen(HG& hg, const Beedatei::Import& d)
{
    Steuer::waehle(hg.cbo_A_D, d.drohnen ? 1 : 0);
    Drohnen = d.drohnen;
    Steuer::waehle(hg.cbo_Rasse, d.rasse);
    MerkmaleAnzeigen();
    const QList<QPair<QWidget*, QString>> kopf = {
        {hg.txt_KNr, d.knr()}, {hg.txt_Jahr, d.jahr()}, {hg.cbo_Name, d.name()},
        {hg.txt_LV, d.lv()}, {hg.txt_ZNr, d.znr()}, {hg.txt_UNr, d.unr()},
        {hg.cbo_Begattung, d.begattung()}, {hg.txt_Volk, d.volk()}, {hg.cbo_Besitzer, d.besitzer()}};
    for (const auto& [feld, text] : kopf)
        Steuer::setzeText(feld, text);
    const Fluegelrechnung::Woerter w = Fluegelrechnung::Woerter::aktuelle();
    for (const QString& z : d.ciZeilen)
        FluegelzeileEinfuegen(hg.Liste(0), Beedatei::CIZeile(z, w));
    for (const QString& z : d.hiZeilen)
        FluegelzeileEinfuegen(hg.Liste(1), Beedatei::HIDVZeile(z, w));
    BetriebsartSetzen(d.betriebsart);
    hg.txt_ErgebnisPanzer->setText(d.ergebnisPanzer);
    hg.txt_ErgebnisHaar->setText(d.ergebnisHaar);
    hg.txt_ErgebnisFilz->setText(d.ergebnisFilz);
    MerkmalText = d.merkmalText();
    AnzahlBienen = d.anzahlBienen;
}

void labelsLeeren()
{
    for (int i = 0; i <= MaxFluegel; ++i) {
        FluegelX[i] = -1000;
        FluegelY[i] = -1000;
    }
}

void bildLeeren(HG& hg)
{
    labelsLeeren();
    BildDatei.clear();
    hg.pic_0->setPicture(QImage());  // the full-size scan goes with its path
    hg.pic_Alle->setAutoRedraw(true);
    hg.pic_Alle->setPicture(QImage());  // the reduced scan is not needed until the next picture
    hg.pic_Alle->Cls();
    hg.pic_Alle->hide();
    hg.pic_Alle->resize(0, 0);
    hg.HScroll->hide();
    hg.VScroll->hide();
}

QString vorgeschlageneNummer()
{
    const QDate heute = QDate::currentDate();
    const QString kurz = Optionen::Form().txt_Kurzzeichen->text();
    QStringList unrs;
    if (!Datenbank.isEmpty() && OffeneErgebnisdatei() == vollerPfad(Datenbank) && DB::verbindungSicherstellen()) {
        QSqlQuery q(ErgebnisVerbindung());
        q.prepare(QStringLiteral("SELECT ") + Textspalte(QStringLiteral("U_NR"))
                  + QStringLiteral(" FROM Ergebnisse WHERE strftime('%Y', DATUM) = ?"));
        q.addBindValue(heute.toString(QStringLiteral("yyyy")));
        if (q.exec())
            while (q.next())
                unrs << q.value(0).toString();
    }
    return Untersuchung::NaechsteNummer(unrs, kurz, heute.year());
}

// ---- saving ------------------------------------------------------------------------------------

// A fingerprint of everything a save would store: a change to any of it gives another one.
QByteArray stand(HG& hg)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    auto dazu = [&h](const QString& t) {
        h.addData(t.toUtf8());
        h.addData(QByteArrayView("\x1f", 1));
    };
    for (QLineEdit* e : {hg.txt_UNr, hg.txt_LV, hg.txt_ZNr, hg.txt_KNr, hg.txt_Jahr, hg.txt_Volk,
                         hg.txt_ErgebnisPanzer, hg.txt_ErgebnisHaar, hg.txt_ErgebnisFilz})
        dazu(e->text());
    for (QComboBox* c : {hg.cbo_Name, hg.cbo_Besitzer, hg.cbo_Begattung, hg.cbo_A_D, hg.cbo_Rasse})
        dazu(c->currentText());
    dazu(hg.txt_Ergebnis->text());
    for (int i = 0; i <= 2; ++i)
        for (int z = 0; z < hg.Liste(i)->count(); ++z)
            dazu(hg.Liste(i)->item(z)->text());
    for (bool drohnen : {false, true})
        for (QLineEdit* e : Zaehlboxen(hg, drohnen))
            dazu(e->text());
    dazu(MerkmalText);
    dazu(QString::number(AnzahlBienen));
    const GespeicherterBildzustand bild = BildzustandZumSpeichern();
    dazu(bild.bildDatei);
    for (int i = 1; i <= 4; ++i)
        dazu(GrafikFeld[i]);
    for (int i = 0; i <= MaxFluegel; ++i)
        dazu(QString::number(bild.x[i]) + QLatin1Char('/') + QString::number(bild.y[i]));
    return h.result();
}

// Asks the questions before a save. nullopt: go on; else the save's result.
std::optional<bool> rueckfragen(HG& hg, const QString& nr, bool OhneRueckfrage)
{
    using Meldung::Antwort;
    if (nr.isEmpty())
        return Meldung::zeige(sMsgDieUntersuchungKannNicht + QStringLiteral("\r\n") + sMsgWollenNummerEintragen,
                              Meldung::Symbol::Kritisch, Meldung::Knoepfe::JaNein, sSpeichern)
               != Antwort::Ja;
    if (OhneRueckfrage)
        return std::nullopt;
    if (hg.cbo_Name->currentText().isEmpty() || hg.txt_KNr->text().isEmpty() || hg.txt_Jahr->text().isEmpty()) {
        if (Meldung::zeige(sMsgEsFehlenAngabenZuechter + QStringLiteral("\r\n") + sMsgWollenDieseAngabenNoch,
                           Meldung::Symbol::Frage, Meldung::Knoepfe::JaNein, sSpeichern)
            == Antwort::Ja)
            return false;
    }
    switch (Meldung::zeige(QStringLiteral("' ") + nr + sMsgGeaendertWollenAenderungSpeichern, Meldung::Symbol::Frage,
                           Meldung::Knoepfe::JaNeinAbbrechen, sSpeichern)) {
    case Antwort::Ja: return std::nullopt;
    case Antwort::Nein: return true;
    default: return false;
    }
}

// The stored row that a save under a number replaces, and what it holds (empty: none).
struct Speicherziel {
    Nummernfund fund;
    QVariantList werte;
};

// The stored row that a save under the number nr replaces: the loaded row while nr reads as its
// number, else the row the number names (NummerFinden; Keine: a new row is stored). nullopt,
// with the database's error in fehler, when the file could not be asked. Decided once before the
// save's write, so that its question is asked without holding the lock, and again in the write.
std::optional<Speicherziel> speicherziel(const QString& nr, QString* fehler)
{
    if (!Zeilenstand::Pruefen(fehler))
        return std::nullopt;
    Speicherziel ziel;
    std::optional<QVariantList> werte = QVariantList();
    const std::optional<Zeilenkennung> kennung = Untersuchung::GeladeneKennung();
    if (kennung && GespeicherterText(kennung->nummer) == nr) {
        ziel.fund = {Nummernfund::Art::Zeile, *kennung};
        werte = GespeicherteWerte(*kennung, fehler);
    }
    if (werte && werte->isEmpty()) {
        if (!NummerFinden(nr, ziel.fund, fehler))
            return std::nullopt;
        if (ziel.fund.art == Nummernfund::Art::Zeile)
            werte = GespeicherteWerte(ziel.fund.kennung, fehler);
    }
    if (!werte)
        return std::nullopt;
    ziel.werte = *werte;
    return ziel;
}

// Whether the save finds in its write the row it meant to replace, holding what it held.
bool gleichesZiel(const Speicherziel& a, const Speicherziel& b)
{
    return a.fund.art == b.fund.art
           && (a.fund.art != Nummernfund::Art::Zeile || GleicheZeile(a.fund.kennung, b.fund.kennung))
           && a.werte == b.werte;
}

// Whether the row a save replaces is another stored examination than the one loaded or last
// saved. A change by another program to the loaded row makes it another one.
bool andereUntersuchung(const Nummernfund& ziel)
{
    return ziel.art == Nummernfund::Art::Zeile && !GleicheZeile(ziel.kennung, Untersuchung::GeladeneKennung());
}

// A save the results file did not take (it was rolled back), or one under a number that more
// than one stored examination reads as: nothing is stored, the examination stays changed.
bool nichtUebernommen(const QString& text)
{
    Geaendert = true;
    Meldung::zeige(sMsgSpeichernNichtMoeglich + QStringLiteral("\r\n") + text, Meldung::Symbol::Ausruf,
                   Meldung::Knoepfe::OK, sSpeichern);
    return false;
}

// What a save into the row ziel asks before it writes: nullopt: go on; else the save's result.
std::optional<bool> zielRueckfragen(const QString& nr, const Nummernfund& ziel)
{
    if (ziel.art == Nummernfund::Art::Mehrdeutig)
        return nichtUebernommen(QStringLiteral("' ") + nr + sMsgNummerMehrdeutig);
    if (andereUntersuchung(ziel)
        && Meldung::zeige(QStringLiteral("' ") + nr + sMsgAndereUntersuchungErsetzen, Meldung::Symbol::Frage,
                          Meldung::Knoepfe::JaNein, sSpeichern, 1)
               != Meldung::Antwort::Ja)
        return false;
    return std::nullopt;
}

// The failed save's box; a lock held by another program that a step of the save met is named
// before it (once: the results window's loading may have named it already). A write the file's
// own rules refused is said so, with SQLite's words; so is a file that is there but refused as a
// results file (grund).
bool speichernGescheitert(const QString& fehler, const QString& grund = QString())
{
    qWarning("UntersuchungSpeichern: %s", qPrintable(fehler));
    if (const std::optional<QString> sperre = GefundeneSperre(Datenbank))
        GesperrteDateiMelden(Datenbank, fehler.isEmpty() ? *sperre : fehler);
    QString text = sMsgSpeichernNichtMoeglich + QStringLiteral("\r\n") + Datenbank;
    if (!grund.isEmpty())
        text += QStringLiteral("\r\n") + grund;
    else if (NenntEigeneRegeln(fehler))
        text += QStringLiteral("\r\n") + fehler;
    Meldung::zeige(text, Meldung::Symbol::Kritisch, Meldung::Knoepfe::OK, sSpeichern);
    return false;
}

// The 18 values of the row, in the order they are composed; completes the breeding-book fields
// the user changed and sets GrafikFeld, MerkmalText, txt_Volk and DatumAenderung on the way.
Ergebniszeile zusammenstellen(HG& hg, const QString& nr, const std::optional<Zeilenkennung>& ziel)
{
    KopfnummernVervollstaendigen();
    const QString ad = hg.cbo_A_D->currentIndex() == 0 ? sArbeiter : sDrohnen;
    const QStringList kopf = {hg.txt_LV->text(), hg.txt_ZNr->text(), hg.txt_KNr->text(), hg.txt_Jahr->text()};
    const QVariant zbnr = GeladeneZeile::Zuchtbuchnummer(ziel, kopf, ZuchtbuchnummerZusammensetzen(kopf[0], kopf[1], kopf[2], kopf[3]));
    const QString ergebnis = Protokoll::RasseEntspricht ? sJa : sNein;
    if (Geaendert)
        Protokoll::DatumAenderung = QDateTime::currentDateTime();
    const QString datum = DatumText(Protokoll::DatumAenderung);
    QStringList blank;
    const QString frage = QStringLiteral("?");
    const QString zname = feldwert(QStringLiteral("Z_NAME"), hg.cbo_Name->currentText(), frage, blank);
    const QString bname = feldwert(QStringLiteral("B_NAME"), hg.cbo_Besitzer->currentText(), frage, blank);
    const QString vater = feldwert(QStringLiteral("VATER"), hg.cbo_Begattung->currentText(), frage, blank);
    const QString prozent = hg.txt_ErgebnisPanzer->text() + QLatin1Char(';') + hg.txt_ErgebnisHaar->text()
                            + QLatin1Char(';') + hg.txt_ErgebnisFilz->text() + QLatin1Char(';')
                            + QString::number(AnzahlBienen);
    GrafikFeld[1] = Grafik1Aktuell();
    for (int i = 1; i <= 4; ++i)
        GrafikFeld[i] = feldwert(QStringLiteral("Grafik%1").arg(i), GrafikFeld[i], kLeer, blank);
    const QString ci = feldwert(QStringLiteral("CI"), CIListeText(), kLeer, blank);
    const QString hidv = feldwert(QStringLiteral("HI_DV"), HIDVListeText(), kLeer, blank);
    const QString volk = feldwert(QStringLiteral("VOLK"), hg.txt_Volk->text(), kLeer, blank);
    if (hg.txt_Volk->text().isEmpty())
        hg.txt_Volk->setText(kLeer);
    MerkmalText = feldwert(QStringLiteral("MERKMAL"), MerkmalText, kLeer, blank);
    auto wert = [](const QString& t) { return t.isNull() ? QVariant() : QVariant(t); };
    // What the user did not change is written back as it was stored, a blank field's NULL too.
    return GeladeneZeile::WieGespeichert({{QStringLiteral("U_NR"), nr},
            {QStringLiteral("ZB_NR"), zbnr},
            {QStringLiteral("Z_NAME"), zname},
            {QStringLiteral("A_D"), ad},
            {QStringLiteral("RASSE"), hg.cbo_Rasse->currentText()},
            {QStringLiteral("B_NAME"), bname},
            {QStringLiteral("ERGEBNIS"), ergebnis},
            {QStringLiteral("DATUM"), GeladeneZeile::Datum(ziel, Geaendert, wert(datum))},
            {QStringLiteral("VATER"), vater},
            {QStringLiteral("VOLK"), volk},
            {QStringLiteral("CI"), ci},
            {QStringLiteral("HI_DV"), hidv},
            {QStringLiteral("MERKMAL"), MerkmalText},
            {QStringLiteral("PROZENT"), prozent},
            {QStringLiteral("Grafik1"), GrafikFeld[1]},
            {QStringLiteral("Grafik2"), GrafikFeld[2]},
            {QStringLiteral("Grafik3"), GrafikFeld[3]},
            {QStringLiteral("Grafik4"), GrafikFeld[4]}}, ziel, blank);
}

// ---- loading ---------------------------------------------------------------------------------

using Felder = QHash<QString, QString>;

void ladenGescheitert(const QString& text)
{
    Meldung::zeige(text, Meldung::Symbol::Kritisch, Meldung::Knoepfe::OK, sOeffnen);
}

// The stored row kennung in the results file as it now stands, found by its stored key, its
// values as stored (GespeicherteWerte); gelesen takes its identity as read. A row that cannot be
// read as a whole (the file cannot be opened, the query fails, no row has the key) gives nullopt
// after a box naming the number and the reason: an empty row is never an examination.
std::optional<QVariantList> gespeicherteZeile(const Zeilenkennung& kennung, Zeilenkennung& gelesen)
{
    const QString kopf = QStringLiteral("' ") + GespeicherterText(kennung.nummer);
    if (!DB::verbindungSicherstellen()) {
        ladenGescheitert(kopf + sMsgKannNichtGeladenWerden + QStringLiteral("\r\n") + Datenbank + QStringLiteral("\r\n")
                         + sMsgDateiNichtGefunden);
        return std::nullopt;
    }
    QString fehler;
    const std::optional<QVariantList> werte = GespeicherteWerte(kennung, &fehler, &gelesen);
    if (!werte)
        ladenGescheitert(kopf + sMsgKannNichtGeladenWerden + QStringLiteral("\r\n") + fehler);
    else if (werte->isEmpty())
        ladenGescheitert(kopf + sMsgNichtMehrInTabelle + QStringLiteral("\r\n") + Datenbank);
    if (!werte || werte->isEmpty())
        return std::nullopt;
    return werte;
}

// A number longer than the number field holds would be shown cut and saved under the cut
// number: such a row is not loaded, and the box quotes the number's beginning.
bool nummerPasst(const QString& nr)
{
    constexpr int kAnfang = 40;
    if (nr.size() <= HG::Form().txt_UNr->maxLength())
        return true;
    ladenGescheitert(QStringLiteral("' ") + nr.left(kAnfang) + QChar(0x2026) + sMsgKannNichtGeladenWerden
                     + QStringLiteral("\r\n") + sMsgNummerZuLang);
    return false;
}

// What the stored values say, by column.
Felder felderAus(const QVariantList& werte)
{
    Felder felder;
    for (int i = 0; i < ErgebnisSpalten().size(); ++i)
        felder.insert(ErgebnisSpalten()[i], GespeicherterText(werte.value(i)));
    return felder;
}

void merkmaleLaden(HG& hg, const QString& merkmal)
{
    if (merkmal.startsWith(QLatin1Char('L')) || merkmal.startsWith(QLatin1Char('B'))) {
        MerkmaleNurErgebnis = false;
        Steuer::waehle(hg.opt_Merkmale(0));
        hg.Liste(2)->addItems(Merkmale::BienenzeilenAusMerkmal(merkmal).value_or(QStringList()));
        MerkmaleAuswerten();
    } else if (merkmal.startsWith(QLatin1Char('A'))) {
        MerkmaleNurErgebnis = true;
        Ablauf::DoEvents();
        const QStringList teile = merkmal.mid(1).split(QLatin1Char(';'));
        hg.txt_ErgebnisPanzer->setText(teile.value(0));
        hg.txt_ErgebnisHaar->setText(teile.value(1));
        hg.txt_ErgebnisFilz->setText(teile.value(2));
        AnzahlBienen = int(Zahlen::ganz(Zahlen::valLokal(teile.value(3))));
        MerkmalText = merkmal;
        Ablauf::DoEvents();
    } else {
        Steuer::waehle(hg.opt_Merkmale(1));
        MerkmaleNurErgebnis = false;
        const QStringList teile = merkmal == kLeer ? QStringList() : merkmal.split(QLatin1Char(';'));
        const QList<QLineEdit*> boxen = Zaehlboxen(hg, Drohnen);
        for (int i = 0; i < boxen.size(); ++i)
            boxen[i]->setText(teile.value(i));
        MerkmaleAuswerten();
    }
}

void prozentLaden(HG& hg, const QString& prozent)
{
    if (prozent.isEmpty()) {
        AnzahlBienen = 0;
        return;
    }
    const QStringList teile = prozent.split(QLatin1Char(';'));
    hg.txt_ErgebnisPanzer->setText(teile.value(0));
    hg.txt_ErgebnisHaar->setText(teile.value(1));
    hg.txt_ErgebnisFilz->setText(teile.value(2));
    AnzahlBienen = int(Zahlen::ganz(Zahlen::valLokal(teile.value(3))));
}

void rasseLaden(HG& hg, const QString& rasse)
{
    QStringList eintraege;
    for (int i = 0; i < hg.cbo_Rasse->count(); ++i)
        eintraege << hg.cbo_Rasse->itemText(i);
    const GeladeneZeile::Rassenwahl wahl = GeladeneZeile::RasseWaehlen(eintraege, rasse, RasseBeimStart);
    if (wahl.wortZeigen)
        GeladeneZeile::VierteRasseZeigen(rasse);
    Steuer::waehle(hg.cbo_Rasse, wahl.eintrag);
}

void marken(const QString& rest)
{
    const GelesenerEintrag e = BildEintragLesen(rest);
    if (!e.hatSemikolon)
        return;
    for (const GeleseneMarke& m : e.marken) {
        FluegelX[m.nr] = m.x;
        FluegelY[m.nr] = m.y;
    }
    if (e.hatMarken)
        FluegelNr = e.letzteNr;
}

void bildLadenAusGrafik1(HG& hg, const QString& grafik1)
{
    GrafikFeld[1] = grafik1;
    if (grafik1.mid(5, 3) == QStringLiteral("dpi")) {
        QComboBox* dpi = Optionen::Form().cbo_dpi;
        const int i = dpi->findText(grafik1.left(8));
        if (i >= 0) {
            const QSignalBlocker sperre(dpi);
            dpi->setCurrentIndex(i);
        }
    }
    FensterTitel();
    const QString rest = grafik1.mid(9);
    const qsizetype semikolon = rest.indexOf(QLatin1Char(';'));
    BildDatei = semikolon < 0 ? rest : rest.left(semikolon);
    if (BildDatei.isEmpty()) {
        // No picture stored: the state of a picture that could not be loaded, without a message.
        hg.pic_0->setPicture(QImage());
        labelsLeeren();
        UebersichtAufbauen();
    } else {
        BildLaden(false, true);
    }
    marken(rest);
    FluegelnummernZeichnen();
}

}  // namespace

// ---- GeladeneNr and the numbering -------------------------------------------------------------

namespace Untersuchung {

std::optional<Zeilenkennung> GeladeneKennung()
{
    return s_geladenIn == vollerPfad(Datenbank) ? s_geladen : std::nullopt;
}

void GeladeneKennungSetzen(const Zeilenkennung& kennung)
{
    s_geladen = kennung;
    s_geladenIn = vollerPfad(Datenbank);
    Zeilenstand::Merken(kennung);
}

void GeladeneKennungErneuern(const Zeilenkennung& kennung)
{
    if (GeladeneKennung())
        s_geladen = kennung;
}

QString GeladeneNr()
{
    const std::optional<Zeilenkennung> kennung = GeladeneKennung();
    return kennung ? GespeicherterText(kennung->nummer) : QString();
}

void GeladeneNrSetzen(const QString& nr)
{
    Nummernfund fund;
    const bool gefunden = NummerFinden(nr, fund) && fund.art == Nummernfund::Art::Zeile;
    GeladeneKennungSetzen(gefunden ? fund.kennung : Zeilenkennung{nr, std::nullopt});
}

void GeladeneNrLoeschen()
{
    s_geladen.reset();
    s_geladenIn.clear();
    Zeilenstand::Vergessen();
}

bool UngefragteAenderung()
{
    return Geaendert && stand(HG::Form()) != s_gefragterStand;
}

int Laufnummer(const QString& unr, const QString& kurzzeichen)
{
    const qsizetype ende = unr.size() - 4 - kurzzeichen.size();
    bool mitJahr = ende >= 0;
    for (qsizetype i = unr.size() - 4; mitJahr && i < unr.size(); ++i)
        mitJahr = unr[i] >= u'0' && unr[i] <= u'9';
    mitJahr = mitJahr && unr.mid(ende, kurzzeichen.size()).compare(kurzzeichen, Qt::CaseInsensitive) == 0;
    QString vorn = mitJahr ? unr.left(ende) : unr;
    qsizetype anfang = 0;
    if (!mitJahr)
        while (anfang < vorn.size() && vorn[anfang] == u' ')
            ++anfang;
    return Fluegelrechnung::zeilennummer(vorn.mid(anfang));
}

QString NaechsteNummer(const QStringList& unrs, const QString& kurzzeichen, int jahr)
{
    int groesste = 0;
    for (const QString& unr : unrs)
        groesste = std::max(groesste, Laufnummer(unr, kurzzeichen));
    return QStringLiteral("%1").arg(groesste + 1, 3, 10, QLatin1Char('0')) + kurzzeichen
           + QStringLiteral("%1").arg(jahr, 4, 10, QLatin1Char('0'));
}

}  // namespace Untersuchung

// ---- entry points ------------------------------------------------------------------------------

bool NeueUntersuchung(bool Nachfragen)
{
    QVariant r;
    if (Naht::ersetzt("NeueUntersuchung", {Nachfragen}, &r))
        return r.toBool();
    if (Nachfragen && !UntersuchungSpeichern(false))
        return false;
    WiederholungBeenden(BildNachWiederholung::Ersetzen);
    Untersuchung::GeladeneNrLoeschen();
    GeladeneZeile::Vergessen();
    HG& hg = HG::Form();
    hg.Liste(0)->clear();
    hg.Liste(1)->clear();
    for (int i = 1; i <= 4; ++i)
        GrafikFeld[i].clear();
    Ablauf::DoEvents();
    KurvenZeichnen();
    kopfLeeren(hg);
    ergebnistexteLeeren(hg);
    MerkmalText.clear();
    AnzahlBienen = 0;
    bildLeeren(hg);
    if (MerkmaleNurErgebnis) {
        // The picture is gone here too; the overview must not offer the one just cleared.
        BildGeladen = false;
        return true;
    }
    MerkmaleNurErgebnis = false;
    AnsichtEinstellen(QStringLiteral("Alle"));
    Ablauf::DoEvents();
    if (Optionen::Form().chk_Nummer->checkState() == Qt::Checked)
        hg.txt_UNr->setText(vorgeschlageneNummer());
    DB::Form();
    Ablauf::DoEvents();
    NamenslistenFuellen();
    Geaendert = false;
    s_gefragterStand.clear();
    BildGeladen = false;
    HinweisAnzeigen(1);
    return true;
}

bool UntersuchungSpeichern(bool OhneRueckfrage)
{
    QVariant r;
    if (Naht::ersetzt("UntersuchungSpeichern", {OhneRueckfrage}, &r))
        return r.toBool();
    if (!Geaendert && !NeueDatenbank)
        return true;
    HG& hg = HG::Form();
    const QString nr = hg.txt_UNr->text();
    if (const std::optional<bool> ergebnis = rueckfragen(hg, nr, OhneRueckfrage)) {
        if (*ergebnis && !OhneRueckfrage)
            s_gefragterStand = stand(hg);
        return *ergebnis;
    }
    // Loading the results window, the checks below and the write each ask the file: a lock held by
    // another program is waited for once, and named in a box titled as the failed save's.
    const Sperrbefund sperrbefund(sSpeichern);
    // A file that is there but is no results file, or whose own rules refuse the program's
    // statements, fails the save before the results window's loading would offer another file.
    const Dateipruefung pruefung = ErgebnisdateiPruefen(Datenbank);
    if (pruefung.zustand == Dateizustand::Keine && QFileInfo(Datenbank).isFile())
        return speichernGescheitert(QString(), sMsgKeineErgebnisdatei);
    DB& db = DB::Form();
    const Ablauf::Sanduhrwache sanduhr;
    // The results file is open before its rows are asked whether the number belongs to another
    // examination, so that the question is never skipped for want of a connection.
    const bool dateiOffen = pruefung.zustand == Dateizustand::Ergebnisdatei && DB::verbindungSicherstellen();
    QString fehler = pruefung.fehler;
    // A check that fails is a failed save: a number the file was not asked about may be held.
    // The row replaced is decided before the write, so that the question is asked without holding
    // the lock, and again in the write once it holds the lock: what another program committed
    // meanwhile rolls the write back to the question or the message it calls for, as if it had
    // been committed before the save began. Nothing is written before the user answered.
    bool geladen = Untersuchung::GeladeneKennung().has_value();
    std::optional<Speicherziel> ziel = dateiOffen ? speicherziel(nr, &fehler) : Speicherziel();
    std::optional<Zeilenkennung> ersetzt;
    Ergebniszeile zeile;
    Zeilenkennung neu;
    Schreibausgang ausgang = Schreibausgang::Anders;
    while (ausgang == Schreibausgang::Anders) {
        if (!ziel)
            return speichernGescheitert(fehler);
        // Another program changed the loaded row: the results window shows the rows as they now are.
        if (geladen && !Untersuchung::GeladeneKennung() && DB::Geladen())
            db.abfrageAusfuehren(DB::Zeile::Letzte);
        if (const std::optional<bool> ergebnis = zielRueckfragen(nr, ziel->fund))
            return *ergebnis;
        ersetzt = ziel->fund.art == Nummernfund::Art::Zeile ? std::optional<Zeilenkennung>(ziel->fund.kennung)
                                                            : std::nullopt;
        zeile = zusammenstellen(hg, nr, ersetzt);
        geladen = Untersuchung::GeladeneKennung().has_value();
        std::optional<Speicherziel> jetzt;
        const auto wieEntschieden = [&](QString& text) {
            jetzt = speicherziel(nr, &text);
            if (!jetzt)
                return Schreibausgang::Fehler;
            return gleichesZiel(*jetzt, *ziel) ? Schreibausgang::Geschrieben : Schreibausgang::Anders;
        };
        ausgang = dateiOffen ? ZeileErsetzen(zeile, ersetzt, &neu, &fehler, wieEntschieden) : Schreibausgang::Fehler;
        ziel = jetzt;
    }
    if (ausgang == Schreibausgang::NichtUebernommen)
        return nichtUebernommen(fehler.isEmpty() ? sMsgNichtUebernommen : fehler);
    if (ausgang != Schreibausgang::Geschrieben)
        return speichernGescheitert(fehler);
    GeladeneZeile::Gespeichert(zeile, ersetzt, neu);
    // The row stored anew has a new rowid, and its key as stored.
    Untersuchung::GeladeneKennungSetzen(neu);
    if (!OhneRueckfrage)
        s_gefragterStand = stand(hg);
    Ablauf::DoEvents();
    if (DB::Geladen())
        db.abfrageAusfuehren(DB::Zeile::Erste);
    return true;
}

bool UntersuchungLaden()
{
    QVariant r;
    if (Naht::ersetzt("UntersuchungLaden", {}, &r))
        return r.toBool();
    const std::optional<Zeilenkennung> kennung = DB::Form().aktuelleKennung();
    if (!kennung)
        return false;
    Zeilenkennung gelesen;
    const std::optional<QVariantList> zeile = gespeicherteZeile(*kennung, gelesen);
    if (!zeile)
        return false;
    const QString nr = GespeicherterText(gelesen.nummer);
    if (!nummerPasst(nr))
        return false;
    // From here on the main window takes the examination of the row read.
    const Felder f = felderAus(*zeile);
    WiederholungBeenden(BildNachWiederholung::Ersetzen);
    HinweisAnzeigen(0);
    HG& hg = HG::Form();
    hg.txt_UNr->setText(nr);
    GeladeneZeile::Vergessen();
    const Zuchtbuchnummer z = ZuchtbuchnummerTeilen(f.value(QStringLiteral("ZB_NR")));
    hg.txt_LV->setText(z.verband);
    hg.txt_ZNr->setText(z.zuechter);
    hg.txt_KNr->setText(z.koenigin);
    hg.txt_Jahr->setText(z.jahr);
    GeladeneZeile::Merken(gelesen, f.value(QStringLiteral("ZB_NR")), {z.verband, z.zuechter, z.koenigin, z.jahr},
                          f.value(QStringLiteral("DATUM")), *zeile);
    hg.cbo_Name->setEditText(f.value(QStringLiteral("Z_NAME")));
    hg.cbo_Besitzer->setEditText(f.value(QStringLiteral("B_NAME")));
    ergebnistexteLeeren(hg);
    Steuer::waehle(hg.cbo_A_D,
                   GeladeneZeile::KasteWaehlen(f.value(QStringLiteral("A_D")), f.value(QStringLiteral("MERKMAL"))));
    hg.cbo_Begattung->setEditText(ohneLeer(f.value(QStringLiteral("VATER"))));
    hg.txt_Volk->setText(ohneLeer(f.value(QStringLiteral("VOLK"))));
    Protokoll::DatumAenderung = DatumAusText(f.value(QStringLiteral("DATUM")));
    hg.Liste(0)->clear();
    CIListeLaden(f.value(QStringLiteral("CI")));
    hg.Liste(1)->clear();
    HIDVListeLaden(f.value(QStringLiteral("HI_DV")));
    merkmaleLaden(hg, f.value(QStringLiteral("MERKMAL")));
    prozentLaden(hg, f.value(QStringLiteral("PROZENT")));
    rasseLaden(hg, f.value(QStringLiteral("RASSE")));
    hg.txt_Ergebnis->setText((IstJaWort(f.value(QStringLiteral("ERGEBNIS"))) ? sEntsprichtMerkmalenRasse
                                                                             : sEntsprichtNichtMerkmalenRasse)
                             + QLatin1Char(' ') + hg.cbo_Rasse->currentText());
    bildLadenAusGrafik1(hg, f.value(QStringLiteral("Grafik1")));
    for (int i = 2; i <= 4; ++i)
        GrafikFeld[i] = f.value(QStringLiteral("Grafik%1").arg(i));
    Ablauf::DoEvents();
    ProtokollZeichnen();
    NamenslistenFuellen();
    Geaendert = false;
    s_gefragterStand.clear();
    if (DB::Geladen())
        DB::Entladen();
    Untersuchung::GeladeneKennungSetzen(gelesen);
    return true;
}

void GrafikPunkteLaden()
{
    if (Naht::ersetzt("GrafikPunkteLaden"))
        return;
    const QString rest = GrafikFeld[1].mid(9);
    const qsizetype semikolon = rest.indexOf(QLatin1Char(';'));
    if (semikolon >= 0)
        BildDatei = rest.left(semikolon);
    BildLaden(false, true);
    marken(rest);
    FluegelnummernZeichnen();
}

void ErgebnisseImportieren()
{
    if (Naht::ersetzt("ErgebnisseImportieren"))
        return;
    const ZeigerZurueck zeiger;
    const std::optional<QString> pfad =
        Dateidialog::oeffnen(Texte::sOeffnen, QString(), Texte::sProgrammErgebnisse + QStringLiteral(" (*.Bee)"));
    if (!pfad)
        return;
    const Beedatei::Ergebnis e = Beedatei::liesDatei(*pfad);
    if (!e.ok()) {
        Meldung::zeige(Beedatei::fehlerText(e, *pfad, aktuelleSprache()), Meldung::Symbol::Ausruf,
                       Meldung::Knoepfe::OK, Texte::sImportieren);
        return;
    }
    HinweisAnzeigen(0);
    const bool nurErgebnisVorher = MerkmaleNurErgebnis;
    MerkmaleNurErgebnis = true;
    Ablauf::DoEvents();
    if (!NeueUntersuchung(true)) {
        MerkmaleNurErgebnis = nurErgebnisVorher;
        return;
    }
    importUebernehmen(HG::Form(), e.daten);
    Ablauf::DoEvents();
    AnsichtEinstellen(QStringLiteral("Kurven"));
    Geaendert = true;
    ProtokollZeichnen();
}

void NamenslistenFuellen()
{
    if (Naht::ersetzt("NamenslistenFuellen"))
        return;
    HG& hg = HG::Form();
    DB& db = DB::Form();
    const int n = db.RecordCount();
    const int letzte = db.Data1->rowCount() - 1;
    db.zeileWaehlen(letzte);
    const QString eigener = Optionen::Form().txt_Bearbeiter(0)->text();
    const struct {
        QComboBox* box;
        int spalte;
        bool eigenerName;
    } listen[] = {{hg.cbo_Name, 2, true}, {hg.cbo_Besitzer, 3, true}, {hg.cbo_Begattung, 7, false}};
    for (const auto& l : listen) {
        QStringList namen;
        for (int i = 0; namen.size() < 7; ++i) {
            const int zeile = letzte - i;
            if (i >= n || i > 100 || zeile < 0)
                break;
            const QString v = db.Data1->wert(zeile, l.spalte);
            if (v != QStringLiteral("?") && !v.isEmpty() && !namen.contains(v))
                namen << v;
        }
        if (l.eigenerName && !eigener.isEmpty() && !namen.contains(eigener))
            namen << eigener;
        Steuer::fuelle(l.box, namen);
    }
    DB::Entladen();
}
