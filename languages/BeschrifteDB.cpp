#include "languages/Beschriften.h"

#include "main/HG.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "results/DB.h"
#include "results/Ergebnisdatei.h"
#include "results/Zeilenstand.h"
#include "settings/Optionen.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSqlError>
#include <QSqlQuery>

using namespace Texte;

namespace {

// The four statements of a language.
QList<Umwandlung> umwandlung(int sprache)
{
    static const int andere[GespeicherteSprachen][2] = {{1, 2}, {0, 2}, {1, 0}};
    const GespeicherteWoerter& w = WoerterDerSprache(sprache);
    const GespeicherteWoerter& a = WoerterDerSprache(andere[sprache][0]);
    const GespeicherteWoerter& b = WoerterDerSprache(andere[sprache][1]);
    auto satz = [](const QString& feld, const QString& leer, const QString& ziel, const QString& x, const QString& y) {
        // X LIKE 'w' with the case of every letter folded, as the filters compare.
        const QString bedingung = QStringLiteral("%3WortWie(%1, '%4') OR WortWie(%1, '%5')").arg(feld, leer, x, y);
        return Umwandlung{QStringLiteral("UPDATE Ergebnisse SET %1 = '%2' WHERE ").arg(feld, ziel) + bedingung,
                          bedingung};
    };
    const QString ergebnis = QStringLiteral("ERGEBNIS");
    const QString ad = QStringLiteral("A_D");
    return {satz(ergebnis, QStringLiteral(" "), w.Ja, a.Ja, b.Ja), satz(ergebnis, QStringLiteral(" "), w.Nein, a.Nein, b.Nein),
            satz(ad, QString(), w.Arbeiter, a.Arbeiter, b.Arbeiter), satz(ad, QString(), w.Drohnen, a.Drohnen, b.Drohnen)};
}

// Runs one statement inside the conversion's transaction: the rows its condition selects are
// counted first, and only a statement that has rows to change runs. False when it failed (with
// the database's error in fehler) or changed another number of rows than selected.
bool umwandeln(const Umwandlung& u, QSqlError& fehler)
{
    QSqlQuery zaehlen(ErgebnisVerbindung());
    if (!zaehlen.exec(u.zaehlung()) || !zaehlen.next()) {
        qWarning("DBSpracheEinstellen: %s", qPrintable(zaehlen.lastError().text()));
        fehler = zaehlen.lastError();
        return false;
    }
    const qint64 ausgewaehlt = zaehlen.value(0).toLongLong();
    if (ausgewaehlt == 0)
        return true;
    QSqlQuery q(ErgebnisVerbindung());
    if (!q.exec(u.satz)) {
        qWarning("DBSpracheEinstellen: %s: %s", qPrintable(u.satz), qPrintable(q.lastError().text()));
        fehler = q.lastError();
        return false;
    }
    return q.numRowsAffected() == ausgewaehlt;
}

// A conversion that did not happen: a lock held by another program is named in the lock's box
// (fehler: the database's error, invalid when the file did something else than was meant); a
// statement the file refused is named with the database's words (its own rules, where they did).
void nichtUmgewandeltMelden(const QSqlError& fehler)
{
    if (IstGesperrt(fehler)) {
        GesperrteDateiMelden(Haupt::Datenbank, Schreibfehlertext(fehler));
        return;
    }
    const QString ursache = fehler.isValid() ? QStringLiteral("\r\n") + Schreibfehlertext(fehler) : QString();
    Meldung::zeige(sMsgNichtUebernommen + ursache, Meldung::Symbol::Ausruf, Meldung::Knoepfe::OK,
                   QStringLiteral("Alarix"));
}

// The four statements in one write transaction; before the commit the table must hold as many
// rows as before and each statement must have changed the rows its condition selected. Otherwise
// nothing is changed, and one message says that the results file did not take the conversion,
// or that another program keeps it locked.
void woerterUmwandeln(int sprache)
{
    Schreibtransaktion transaktion;
    if (!transaktion.offen()) {
        qWarning("DBSpracheEinstellen: %s", qPrintable(Schreibfehlertext(transaktion.fehler())));
        if (IstGesperrt(transaktion.fehler()))
            nichtUmgewandeltMelden(transaktion.fehler());
        return;
    }
    Zeilenzaehlung zaehlung;
    QSqlError fehler;
    bool gemeint = zaehlung.beginnen(&fehler);
    for (const Umwandlung& u : SprachUmwandlung(sprache))
        gemeint = gemeint && umwandeln(u, fehler);
    if (gemeint && zaehlung.stimmt(0, &fehler).value_or(false) && transaktion.festschreiben())
        return;
    if (!fehler.isValid())
        fehler = transaktion.fehler();
    transaktion.zuruecknehmen();
    nichtUmgewandeltMelden(fehler);
}

void texteSetzen(DB& db)
{
    db.men_Ergebnis(0)->setText(sAlle);
    db.men_Ergebnis(3)->setText(sEntsprichtDerRasse);
    db.men_Ergebnis(4)->setText(sEntsprichtNicht);
    db.men_Geschlecht(0)->setText(sAlle);
    db.men_Geschlecht(3)->setText(sArbeiterinnen);
    db.men_Geschlecht(4)->setText(sDrohnen);
    db.men_Filter(0)->setText(sAlle);
    db.men_Filter(4)->setText(sGeschlecht);
    db.men_Filter(6)->setText(sRasse);
    db.men_Filter(8)->setText(sErgebnis);
    db.men_Rasse(0)->setText(sAlle);
    db.men_Rasse(3)->setText(QStringLiteral("Carnica"));
    db.men_Rasse(4)->setText(QStringLiteral("Mellifera"));
    db.men_Rasse(5)->setText(QStringLiteral("Ligustica"));
    db.men_Rasse(6)->setText(Optionen::Form().txt_Rasse->text());
    db.men_Sort(0)->setText(sDatum);
    db.men_Sort(1)->setText(sNummer);
    db.men_Sort(2)->setText(sNummerDerKoenigin);
    db.men_Sort(3)->setText(sZuechter);
    db.men_Sort(4)->setText(sSpalteBesitzer);
    db.men_Tabelle(0)->setText(sTabelleOeffnen + QStringLiteral("..."));
    db.men_Tabelle(2)->setText(sSicherungskopie + QStringLiteral("..."));
    db.men_Tabelle(6)->setText(sNeueTabelle + QStringLiteral("..."));
    db.men_Tabelle(10)->setText(sBeendenAltF4);
    db.men_Tabelle_->setTitle(sTabelle);
    db.men_Sort_->setTitle(sSortieren);
    db.men_Filter_->setTitle(sFiltern);
    db.bef_Öffnen->setText(sOeffnen);
    db.bef_Abbrechen->setText(sAbbrechenDB);
    db.setWindowTitle(ErgebnisfensterTitel(Haupt::Datenbank));
    // The column heads too: the window stays loaded across a language switch.
    db.LadeTabelle();
    if (const int spalten = db.Data1->columnCount())
        emit db.Data1->headerDataChanged(Qt::Horizontal, 0, spalten - 1);
}

int angekreuzteSprache()
{
    HG& hg = HG::Form();
    for (int i = 0; i <= 2; ++i)
        if (hg.men_Sprache(i) && hg.men_Sprache(i)->isChecked())
            return i;
    return -1;
}

}  // namespace

QString Umwandlung::zaehlung() const { return QStringLiteral("SELECT COUNT(*) FROM Ergebnisse WHERE ") + bedingung; }

const QList<Umwandlung>& SprachUmwandlung(int sprache)
{
    static const QList<Umwandlung> s[GespeicherteSprachen] = {umwandlung(0), umwandlung(1), umwandlung(2)};
    return s[sprache];
}

QString ErgebnisfensterTitel(const QString& datei)
{
    QString name = datei.mid(datei.lastIndexOf(QLatin1Char('/')) + 1);
    name.chop(4);
    return sErgebnisse + QStringLiteral(" [") + name + QLatin1Char(']');
}

void DBSpracheEinstellen()
{
    if (Naht::ersetzt("DBSpracheEinstellen"))
        return;
    // The check, the conversion and the rows read again each ask the file: a lock held by another
    // program is waited for once and named once, in a box titled as the switch (also when the
    // window's loading meets it); the program's own language is switched all the same.
    const Sperrbefund sperrbefund(sSprache);
    // The window's loading sets its texts and converts the stored words itself: a switch that
    // loads the window leaves both to it, so that the file is converted once.
    if (!DB::Geladen()) {
        DB::Form();
        return;
    }
    DB& db = DB::Form();
    texteSetzen(db);
    const int sprache = angekreuzteSprache();
    if (sprache < 0)
        return;
    const Dateipruefung pruefung = ErgebnisdateiPruefen(Haupt::Datenbank);
    if (pruefung.zustand == Dateizustand::Gesperrt)
        GesperrteDateiMelden(Haupt::Datenbank, pruefung.fehler);
    if (pruefung.zustand != Dateizustand::Ergebnisdatei || !DB::verbindungSicherstellen())
        return;
    Zeilenstand::EigenesSchreiben([sprache] {
        woerterUmwandeln(sprache);
        return true;
    });
    if (!db.RecordSource.text.isEmpty())
        db.abfrageAusfuehren(std::max(0, db.aktuelleZeile()));
}
