// The options dialog as the live settings store: what its creation reads and writes back, what
// each stored value does to its control, OK, Cancel, Esc and the close cross, its keys, and a
// settings file carried over from Windows. Driven on the real dialog and main window.
#include "../common/Testumgebung.h"

#include "main/Betriebsart.h"
#include "main/HG.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "charts/Kurven.h"
#include "record/Seiten.h"
#include "platform/Aufnahmeziel.h"
#include "platform/Meldung.h"
#include "../common/Protokollhilfe.h"
#include "main/texts/Texte.h"
#include "platform/Bildfeld.h"
#include "platform/Ini.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Registry.h"
#include "platform/Steuer.h"
#include "settings/Einstellungen.h"
#include "settings/Optionen.h"

#include <QAction>
#include <QFileInfo>
#include <QPointer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QImage>
#include <QTabBar>
#include <QToolButton>

using namespace Haupt;

namespace {
// Path of the settings file that the tests read and compare. Every check goes through it, except
// nichtSchreibbar, which reads IniDatei after pointing it somewhere else.
QString ini() { return Pfade::einstellungsDatei(); }

// One key line of the settings file. The section is stored without its brackets, and the key and
// value are trimmed of blanks, so "NAME = Hans " gives key NAME and value Hans.
struct Eintrag {
    QString sektion, schluessel, wert;
};

// The settings file's text: UTF-16 after its byte-order mark, else line by line UTF-8 or
// Windows-1252.
QString dateiText(const QByteArray& roh)
{
    // With a byte-order mark the whole file is decoded as UTF-16LE in one go, without the mark,
    // and there is no fallback per line. The line split happens afterwards, in eintraege.
    if (roh.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(roh.mid(2));
    QStringList zeilen;
    // Each line is decoded on its own, with a fresh decoder, so a file that mixes UTF-8 lines and
    // Windows-1252 lines reads correctly in both. The split keeps any '\r', which eintraege
    // removes later.
    for (const QByteArray& zeile : roh.split('\n')) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8.decode(zeile);
        // An invalid UTF-8 sequence marks the line as Windows-1252. For example, the single
        // Latin-1 byte in the "Name=J…rg" line of gemischteKodierung is not valid UTF-8, and the
        // line then decodes to the same "Jörg" as the UTF-8 file does.
        if (utf8.hasError())
            text = QStringDecoder("windows-1252").decode(zeile);
        zeilen << text;
    }
    // Rejoining with '\n' keeps the line count, so callers can split the result again line by
    // line.
    return zeilen.join(u'\n');
}

// The settings file as (section, key, value) in file order.
QList<Eintrag> eintraege(const QByteArray& roh)
{
    const QString text = dateiText(roh);
    QList<Eintrag> r;
    QString sektion;
    for (QString zeile : text.split(u'\n')) {
        // Removing '\r' lets CRLF files from Windows parse like LF files.
        zeile.remove(u'\r');
        // A section header changes the section for all the key lines that follow it.
        // mid(1).chopped(1) drops the first and last character, so "[Briefkopf]" becomes
        // "Briefkopf".
        if (zeile.trimmed().startsWith(u'[')) {
            sektion = zeile.trimmed().mid(1).chopped(1);
            continue;
        }
        // Only lines with at least one character before '=' count as entries. Lines without '=',
        // or lines starting with '=', are skipped.
        const qsizetype gleich = zeile.indexOf(u'=');
        if (gleich > 0)
            r.append({sektion, zeile.left(gleich).trimmed(), zeile.mid(gleich + 1).trimmed()});
    }
    return r;
}

// Renders the entries as "[section] key=value", the form that ersteErzeugung's expected list is
// written in. Comparing these lists checks order as well as content.
QStringList alsText(const QList<Eintrag>& e)
{
    QStringList r;
    for (const Eintrag& x : e)
        r << QStringLiteral("[%1] %2=%3").arg(x.sektion, x.schluessel, x.wert);
    return r;
}

// Rereads the file from disk on every call, so it sees what OK or creation just wrote. Section and
// key match regardless of letter case, and the first match wins. A missing key gives "<fehlt>",
// which makes a compare fail with a readable value.
QString wertIn(const QString& sektion, const QString& schluessel)
{
    for (const Eintrag& e : eintraege(Testumgebung::leseDatei(ini())))
        if (e.sektion.compare(sektion, Qt::CaseInsensitive) == 0 && e.schluessel.compare(schluessel, Qt::CaseInsensitive) == 0)
            return e.wert;
    return QStringLiteral("<fehlt>");
}

// Every key once per section, whatever its letter case.
bool einmalig(const QByteArray& roh)
{
    // Section and key are case-folded together, so "neu" and "Neu" in the same section count as a
    // duplicate. The function logs the first duplicate it finds and stops there.
    QSet<QString> gesehen;
    for (const Eintrag& e : eintraege(roh)) {
        const QString k = (e.sektion + u'/' + e.schluessel).toCaseFolded();
        if (gesehen.contains(k)) {
            qWarning() << "doubled:" << k;
            return false;
        }
        gesehen.insert(k);
    }
    return true;
}

using Testumgebung::hauptfenster;

using Testumgebung::optionenGezeigt;

// Indices of the checked buttons, joined by commas. When no button is checked the result is "",
// which ladeRegeln expects for an out-of-range stored value, such as " 0" for Kurvenform=4.
QString gewaehlt(const Feld<QRadioButton>& gruppe)
{
    QStringList r;
    for (int i : gruppe.indizes())
        if (gruppe(i)->isChecked())
            r << QString::number(i);
    return r.join(u',');
}

// Maps the three check states onto the numbers the file stores: checked 1, greyed 2, unchecked 0.
// ladeRegeln's "AutoNummer=2" row expects "2" from this.
QString zustand(const QCheckBox* k)
{
    return QString::number(k->checkState() == Qt::Checked ? 1 : (k->checkState() == Qt::PartiallyChecked ? 2 : 0));
}

// Lists which of the four zoom menu items 1 to 4 are checked, for example "2" after Cancel
// restores the stored zoom.
QString ticks(HG& hg)
{
    QStringList r;
    for (int i = 1; i <= 4; ++i)
        if (hg.men_Zoom(i)->isChecked())
            r << QString::number(i);
    return r.join(u',');
}
}

// Qt Test runs each private slot as a test, with init before it and cleanup after it. The dialog,
// the main window and the globals are therefore rebuilt for every test.
class TestOptionen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LaufzeitEinrichten(); }

    // Sets the globals the tests compare to known values first, so a change made by creation shows
    // up. For example, Verkleinerung starts at 3 and reads 6 after creation with Scann=1.
    // KurvenZeichnen is one of the names passed to nahtLeer here, and okGegenEsc later finds it in
    // Naht::protokoll.
    void init()
    {
        Testumgebung::programmVorbereiten();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Texte::SprachtabelleFuellen(0);
        BetriebsartVorgabe = 1;
        Betriebsart = 0;
        Verkleinerung = 3;
        ZoomStufe = 1;
        Testumgebung::nahtLeer({"KurvenZeichnen", "ZeichneKorrelation"});
    }

    // Resets the program state, the seams and the program folder, so that no dialog, setting or
    // recording carries over into the next test.
    void cleanup()
    {
        ProgrammZuruecksetzen();
        Naht::alleZuruecksetzen();
        Pfade::setzeProgrammOrdner(QString());
    }

    // Start-up writes every key back; a line that already holds its value, written as the user
    // wrote it, keeps its bytes.
    void startLaesstGleicheZeilen()
    {
        // The first start writes every key back, so the program's own spelling of each line can be
        // found in the file and then respelled.
        hauptfenster("[Start]\nNeu=False\nSprache=0\n[Briefkopf]\nName=Hans\n");
        QByteArray anders = Testumgebung::leseDatei(ini());
        // The program is reset so that the second start creates the dialog again and reads the
        // respelled file.
        ProgrammZuruecksetzen();
        // Each pair keeps the value but changes its form: case and blanks, a leading zero, a
        // trailing remark, quotes with CRLF, and blanks around '='.
        for (const auto& [zeile, ersatz] : {std::pair<QByteArray, QByteArray>{"Name=Hans\n", "NAME = Hans \n"},
                                            {"Text Links=60\n", "Text Links=060\n"},
                                            {"Betriebsart=1\n", "Betriebsart=1 ; Modus\n"},
                                            {"Art=1\n", "Art = \"1\"\r\n"},
                                            {"SchriftArt=Arial\n", "SchriftArt = Arial\n"}}) {
            // Checks that the original line exists before replacing it. Without this check a
            // missing line would leave the file unchanged and the test would pass without testing
            // anything.
            QVERIFY2(anders.contains(zeile), zeile.constData());
            anders.replace(zeile, ersatz);
        }
        hauptfenster(anders);
        Optionen::Form();
        // Byte equality shows that creation rewrote none of the respelled lines.
        QCOMPARE(Testumgebung::leseDatei(ini()), anders);
        // The respelled values still parse: "NAME = Hans " reads as Hans and "060" reads as 60.
        QCOMPARE(Optionen::Form().txt_Bearbeiter(0)->text(), QStringLiteral("Hans"));
        QCOMPARE(Optionen::Form().txt_LinksOben(2)->text(), QStringLiteral("60"));
    }

    // A settings file holding only the first-run keys receives every key of the four sections,
    // in order, with its default; no race section while no race is chosen.
    void ersteErzeugung()
    {
        // With only the first-run keys present, the start itself must add the rest. The file is
        // compared before Optionen::Form is called here.
        hauptfenster("[Start]\nNeu=False\nSprache=0\n");
        const QStringList erwartet = {
            "[Start] Neu=False", "[Start] Sprache=0",
            "[Allgemeines] AutoNummer=1", "[Allgemeines] Kurzzeichen=xx", "[Allgemeines] Betriebsart=1",
            "[Allgemeines] Scann=1", "[Allgemeines] Default Zoom=1", "[Allgemeines] Kurvenform=1",
            "[Allgemeines] 2. Kurve=1", "[Allgemeines] 4.Rasse=Carpatica", "[Allgemeines] Rasse=0",
            "[Speichern] Arbeitsverzeichnis=", "[Speichern] Grafikprogramm=",
            "[Briefkopf] Text Links=60", "[Briefkopf] Text Oben=20", "[Briefkopf] Name=",
            QString::fromUtf8("[Briefkopf] Straße="), "[Briefkopf] Ort=", "[Briefkopf] SchriftArt=Arial",
            QString::fromUtf8("[Briefkopf] SchriftGröße=10"), "[Briefkopf] SchriftFett=0",
            "[Briefkopf] SchriftKursiv=0", "[Briefkopf] Zeilenwechsel=0", "[Briefkopf] Datei=",
            "[Briefkopf] Grafik Links=20", "[Briefkopf] Grafik Oben=10", "[Briefkopf] Ikone=2",
            "[Protokoll] SchriftArt=Arial", "[Protokoll] SchriftKursiv=0", "[Protokoll] Seiten=2",
            QString::fromUtf8("[Protokoll] Übersetzen=0"), "[Protokoll] Datum=0", "[Protokoll] Beurteilung=1",
            "[Protokoll] Art=1"};
        // The compare is on a list, so both the order of the keys and their default values must
        // match.
        QCOMPARE(alsText(eintraege(Testumgebung::leseDatei(ini()))), erwartet);
        Optionen& o = Optionen::Form();
        // Scann=1 selects "2400 dpi" and sets Verkleinerung to 6, replacing the 3 that init left.
        QCOMPARE(o.cbo_dpi->currentText(), QStringLiteral("2400 dpi"));
        QCOMPARE(Verkleinerung, 6);
        QCOMPARE(Registry::GetSetting("Moravo", "Allgemeines", "Kurvenform", "?"), QStringLiteral("1"));
        // The default "?" comes back because no Grenzlinien section exists while Rasse=0.
        QCOMPARE(Registry::GetSetting("Moravo", "Grenzlinien", "C-CI Arbeit", "?"), QStringLiteral("?"));
        QCOMPARE(Einstellungen::SchriftName[0], QStringLiteral("Arial"));
        QCOMPARE(Einstellungen::SchriftGroesse[0], 10);
        QCOMPARE(Einstellungen::CIundDV, 1);
        QCOMPARE(o.KurvenformWert, 1);
        QCOMPARE(o.SeitenZahl, 2);
        // Creation loads the dialog without showing it.
        QVERIFY(o.isHidden());
    }

    void ladeRegeln_data()
    {
        // Columns: the file lines to add, the control to inspect, the control's expected state,
        // the key to read back as "Sektion/Key", and the value creation writes there.
        QTest::addColumn<QByteArray>("zeilen");
        QTest::addColumn<QString>("steuer");
        QTest::addColumn<QString>("zustand");
        QTest::addColumn<QString>("schluessel");  // "Sektion/Key"
        QTest::addColumn<QString>("geschrieben");
        const QByteArray a = "[Allgemeines]\n";
        // An empty stored value keeps the control's design text, and that text is written back.
        QTest::newRow("empty abbreviation keeps design text") << a + "Kurzzeichen=\n" << "Kurzzeichen" << "xx"
                                                              << "Allgemeines/Kurzzeichen" << "xx";
        QTest::newRow("abbreviation") << a + "Kurzzeichen=ABC\n" << "Kurzzeichen" << "ABC"
                                      << "Allgemeines/Kurzzeichen" << "ABC";
        QTest::newRow("check box greyed") << a + "AutoNummer=2\n" << "Nummer" << "2" << "Allgemeines/AutoNummer" << "2";
        // AutoNummer accepts 0, 1 or 2. With 7 the box stays unchecked and 0 is written.
        QTest::newRow("check box 7 keeps design") << a + "AutoNummer=7\n" << "Nummer" << "0"
                                                  << "Allgemeines/AutoNummer" << "0";
        QTest::newRow("check box empty reads 0") << a + "AutoNummer=\n" << "Nummer" << "0"
                                                 << "Allgemeines/AutoNummer" << "0";
        // An out-of-range mode leaves button 1 checked and BetriebsartVorgabe at init's 1.
        QTest::newRow("mode 5 keeps button 1") << a + "Betriebsart=5\n" << "Betriebsart" << "1 1"
                                               << "Allgemeines/Betriebsart" << "1";
        QTest::newRow("mode empty is 0") << a + "Betriebsart=\n" << "Betriebsart" << "0 0"
                                         << "Allgemeines/Betriebsart" << "0";
        QTest::newRow("mode 2") << a + "Betriebsart=2\n" << "Betriebsart" << "2 2" << "Allgemeines/Betriebsart" << "2";
        // Scann=2 selects 3600 dpi and sets Verkleinerung to 9. With 7 or -1 no item is selected,
        // Verkleinerung stays at 3 and -1 is written.
        QTest::newRow("scan 3600") << a + "Scann=2\n" << "dpi" << "3600 dpi 9" << "Allgemeines/Scann" << "2";
        QTest::newRow("scan 7 no item") << a + "Scann=7\n" << "dpi" << " 3" << "Allgemeines/Scann" << "-1";
        QTest::newRow("scan -1 no item") << a + "Scann=-1\n" << "dpi" << " 3" << "Allgemeines/Scann" << "-1";
        QTest::newRow("zoom 3") << a + "Default Zoom=3\n" << "Zoom" << "3 3" << "Allgemeines/Default Zoom" << "3";
        QTest::newRow("zoom 9 keeps 1") << a + "Default Zoom=9\n" << "Zoom" << "1 1" << "Allgemeines/Default Zoom" << "1";
        QTest::newRow("outline 0") << a + "Kurvenform=0\n" << "Kurvenform" << "0 0" << "Allgemeines/Kurvenform" << "0";
        // Kurvenform=4 matches no button, so none is checked, KurvenformWert becomes 0 and 0 is
        // written.
        QTest::newRow("outline 4 none") << a + "Kurvenform=4\n" << "Kurvenform" << " 0" << "Allgemeines/Kurvenform" << "0";
        QTest::newRow("second curve 0") << a + "2. Kurve=0\n" << "CubiDis" << "0 0" << "Allgemeines/2. Kurve" << "0";
        QTest::newRow("fourth race") << a + "4.Rasse=Buckfast\n" << "Rasse" << "Buckfast" << "Allgemeines/4.Rasse"
                                     << "Buckfast";
        QTest::newRow("fourth race empty keeps design") << a + "4.Rasse=\n" << "Rasse" << "Carpatica"
                                                        << "Allgemeines/4.Rasse" << "Carpatica";
        // A folder name of 300 characters must come back whole, both in its field and in the file.
        const QString lang(300, u'w');
        QTest::newRow("folder of 300 characters") << "[Speichern]\nArbeitsverzeichnis=" + lang.toUtf8() + "\n"
                                                  << "Arbeit1" << lang << "Speichern/Arbeitsverzeichnis" << lang;
        QTest::newRow("date 3") << QByteArray("[Protokoll]\nDatum=3\n") << "Datum" << "3" << "Protokoll/Datum" << "3";
        // Datum=8 leaves every date button unchecked and writes -1.
        QTest::newRow("date 8 none") << QByteArray("[Protokoll]\nDatum=8\n") << "Datum" << "" << "Protokoll/Datum" << "-1";
        QTest::newRow("icon 9 keeps 0") << QByteArray("[Briefkopf]\nIkone=9\n") << "Verband" << "0" << "Briefkopf/Ikone"
                                        << "0";
        // A non-numeric position reads as 0.
        QTest::newRow("text left abc") << QByteArray("[Briefkopf]\nText Links=abc\n") << "LinksOben2" << "0"
                                       << "Briefkopf/Text Links" << "0";
        // Record type 0 is a one-page record, so SeitenZahl is 1 and Seiten=1 is written. With
        // type 7 button 0 stays checked and Art=0 is written.
        QTest::newRow("record type 0") << QByteArray("[Protokoll]\nArt=0\n") << "Protokoll" << "0 1" << "Protokoll/Seiten"
                                       << "1";
        QTest::newRow("record type 7 keeps 0") << QByteArray("[Protokoll]\nArt=7\n") << "Protokoll" << "0 1"
                                               << "Protokoll/Art" << "0";
        // The key contains an umlaut and is written in UTF-8, to show that such keys are found.
        QTest::newRow("translation on") << QString::fromUtf8("[Protokoll]\nÜbersetzen=1\n").toUtf8() << "Übersetzen"
                                        << "1" << QString::fromUtf8("Protokoll/Übersetzen") << "1";
        // SchriftFett=-1 is kept as the font's bold flag and written back unchanged.
        QTest::newRow("letterhead font") << QByteArray("[Briefkopf]\nSchriftArt=Verdana\nSchriftFett=-1\n") << "Schrift0"
                                         << "Verdana -1" << "Briefkopf/SchriftFett" << "-1";
    }

    // Each stored value as it reaches its control at creation, and as creation writes it back.
    void ladeRegeln()
    {
        QFETCH(QByteArray, zeilen);
        QFETCH(QString, steuer);
        QFETCH(QString, zustand);
        QFETCH(QString, schluessel);
        QFETCH(QString, geschrieben);
        // Every row is preceded by Neu=False, so that the start runs as a normal start and not as
        // a first run.
        HG& hg = hauptfenster("[Start]\nNeu=False\n" + zeilen);
        Optionen& o = Optionen::Form();
        // steuer picks which control or global to render. The name of an unknown control leaves
        // ist empty, and the compare then fails.
        QString ist;
        if (steuer == "Kurzzeichen") ist = o.txt_Kurzzeichen->text();
        else if (steuer == "Nummer") ist = ::zustand(o.chk_Nummer);
        else if (steuer == "Betriebsart") ist = gewaehlt(o.opt_Betriebsart) + ' ' + QString::number(BetriebsartVorgabe);
        else if (steuer == "dpi") ist = o.cbo_dpi->currentText() + ' ' + QString::number(Verkleinerung);
        else if (steuer == "Zoom") ist = gewaehlt(o.opt_Zoom) + ' ' + ticks(hg);
        else if (steuer == "Kurvenform") ist = gewaehlt(o.opt_Kurvenform) + ' ' + QString::number(o.KurvenformWert);
        else if (steuer == "CubiDis") ist = gewaehlt(o.opt_CubiDis) + ' ' + QString::number(Einstellungen::CIundDV);
        else if (steuer == "Rasse") ist = o.txt_Rasse->text();
        else if (steuer == "Arbeit1") ist = o.txt_Arbeit(1)->text();
        else if (steuer == "Datum") ist = gewaehlt(o.opt_Datum);
        else if (steuer == "Verband") ist = gewaehlt(o.opt_Verband);
        else if (steuer == "LinksOben2") ist = o.txt_LinksOben(2)->text();
        else if (steuer == "Protokoll") ist = gewaehlt(o.opt_Protokoll) + ' ' + QString::number(o.SeitenZahl);
        else if (steuer == QString::fromUtf8("Übersetzen")) ist = ::zustand(o.chk_Übersetzen);
        else if (steuer == "Schrift0")
            ist = Einstellungen::SchriftName[0] + ' ' + QString::number(Einstellungen::SchriftFett[0]);
        QCOMPARE(ist, zustand);
        // The key is split at '/', so "Allgemeines/Default Zoom" gives the section "Allgemeines"
        // and the key "Default Zoom". No key used here contains '/'.
        const QStringList sk = schluessel.split(u'/');
        QCOMPARE(wertIn(sk[0], sk[1]), geschrieben);
    }

    void schriftNamen_data()
    {
        QTest::addColumn<QByteArray>("zeilen");
        QTest::addColumn<QString>("erwartet");  // letterhead font, record font
        // Expected results: keys missing give Arial; empty values keep the names set before the
        // start; stored names replace them.
        QTest::newRow("missing keys give Arial") << QByteArray() << "Arial|Arial";
        QTest::newRow("empty values keep the names") << QByteArray("[Briefkopf]\nSchriftArt=\n[Protokoll]\nSchriftArt=\n")
                                                     << "Verdana|Verdana";
        QTest::newRow("stored names") << QByteArray("[Briefkopf]\nSchriftArt=Times New Roman\n[Protokoll]\nSchriftArt=Courier New\n")
                                      << "Times New Roman|Courier New";
    }

    // Font names chosen earlier in the run (kept after Esc) meet the text rule at the next creation.
    void schriftNamen()
    {
        QFETCH(QByteArray, zeilen);
        QFETCH(QString, erwartet);
        // Both font names are set to Verdana before the start, standing in for names chosen
        // earlier in the same run.
        Einstellungen::SchriftName[0] = Einstellungen::SchriftName[1] = QStringLiteral("Verdana");
        hauptfenster("[Start]\nNeu=False\n" + zeilen);
        Optionen::Form();
        QCOMPARE(Einstellungen::SchriftName[0] + u'|' + Einstellungen::SchriftName[1], erwartet);
    }

    // The stored record type wins over the switch that loading the mode button may make.
    void artNachBetriebsart()
    {
        // Mode 0 with the two-page record Art=1. A click on mode 0 would switch this record to one
        // page (see betriebsartUndProtokoll), but loading must not.
        HG& hg = hauptfenster("[Allgemeines]\nBetriebsart=0\n[Protokoll]\nArt=1\n");
        Optionen& o = Optionen::Form();
        QVERIFY(o.opt_Protokoll(1)->isChecked());
        // Menu item 10 and toolbar button 17 are enabled only while the two-page record is chosen,
        // so both confirm that Art=1 survived the load.
        QVERIFY(hg.men_Datei(10)->isEnabled());
        QVERIFY(hg.bef_Toolbar(17)->isEnabled());
        QCOMPARE(o.SeitenZahl, 2);
        QCOMPARE(BetriebsartVorgabe, 0);
    }

    // Cancel reads every page again: edits go, except in a field whose key holds an empty text;
    // the zoom goes back to the stored default; the file stays as it was.
    void abbrechen()
    {
        HG& hg = hauptfenster("[Allgemeines]\nKurzzeichen=AB\nDefault Zoom=2\n[Briefkopf]\nName=Hans\nText Links=60\n");
        Optionen& o = optionenGezeigt();
        // The file as the start left it. The test then changes both the controls and the file
        // under the shown dialog.
        const QByteArray vorher = Testumgebung::leseDatei(ini());
        // Moves the zoom away from the stored default 2 so that Cancel has something to restore.
        ZoomStufe = 3;
        for (int i = 1; i <= 4; ++i)
            hg.men_Zoom(i)->setChecked(i == 3);
        o.txt_Kurzzeichen->setText(QStringLiteral("QQ"));
        o.txt_Bearbeiter(0)->setText(QStringLiteral("Fritz"));
        o.txt_LinksOben(2)->setText(QStringLiteral("60"));
        // A number the file cannot hold in 16 bits leaves its field alone.
        QByteArray geaendert = vorher;
        geaendert.replace("Text Links=60", "Text Links=70000");
        geaendert.replace("Kurzzeichen=AB", "Kurzzeichen=");
        Testumgebung::schreibeDatei(ini(), geaendert);
        Ini::vergiss();
        QTest::mouseClick(o.bef_Abbrechen, Qt::LeftButton);
        QVERIFY(o.isHidden());
        // Cancel hides the dialog but keeps it loaded, unlike Esc and the close cross.
        QVERIFY(Optionen::Geladen());
        QCOMPARE(o.txt_Kurzzeichen->text(), QStringLiteral("QQ"));
        // Name is read again from the file, so the edit "Fritz" is lost.
        QCOMPARE(o.txt_Bearbeiter(0)->text(), QStringLiteral("Hans"));
        QCOMPARE(o.txt_LinksOben(2)->text(), QStringLiteral("60"));
        QCOMPARE(ZoomStufe, 2);
        QCOMPARE(ticks(hg), QStringLiteral("2"));
        // Cancel writes nothing, so the file still holds the bytes written at the top of this
        // test.
        QCOMPARE(Testumgebung::leseDatei(ini()), geaendert);
    }

    // OK writes and applies the chosen default mode; Esc writes nothing and unloads, and the
    // next touch creates a new dialog from the file.
    void okGegenEsc_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Esc") << false;
    }

    void okGegenEsc()
    {
        QFETCH(bool, ok);
        // Kurve2 is shown and mode 1 is set, so that an OK to mode 0 has a visible state to change
        // and redraw.
        HG& hg = hauptfenster("[Start]\nNeu=False\n[Allgemeines]\nBetriebsart=1\n");
        hg.Kurve2->setHidden(false);
        Testumgebung::nahtLeer({"MesspunkteFreigeben", "AnsichtEinstellen"});
        BetriebsartSetzen(1);
        Optionen& o = optionenGezeigt();
        const QByteArray vorher = Testumgebung::leseDatei(ini());
        // Tracks the first dialog so the Esc branch can show that it was deleted and not reused.
        QPointer<Optionen> erster(&o);
        // A click on a mode button already sets BetriebsartVorgabe, before OK or Esc.
        QTest::mouseClick(o.opt_Betriebsart(0), Qt::LeftButton);
        QCOMPARE(BetriebsartVorgabe, 0);
        // Recording covers only the OK or Esc, so the protocol holds only the calls those cause.
        Naht::aufzeichnen(true);
        if (ok)
            QTest::mouseClick(o.bef_OK, Qt::LeftButton);
        else
            QTest::keyClick(o.txt_Kurzzeichen, Qt::Key_Escape);
        Naht::aufzeichnen(false);
        if (ok) {
            // OK writes the new default mode, applies it to Betriebsart and records
            // KurvenZeichnen, while the dialog stays loaded.
            QCOMPARE(wertIn("Allgemeines", "Betriebsart"), QStringLiteral("0"));
            QCOMPARE(Betriebsart, 0);
            QVERIFY(o.isHidden());
            QVERIFY(Optionen::Geladen());
            QVERIFY(Naht::protokoll().contains(QStringLiteral("KurvenZeichnen")));
        } else {
            // Esc writes nothing and does not apply the mode, yet BetriebsartVorgabe keeps the
            // click's 0 until the next creation reads 1 from the file.
            QCOMPARE(Testumgebung::leseDatei(ini()), vorher);
            QCOMPARE(Betriebsart, 1);
            QCOMPARE(BetriebsartVorgabe, 0);
            QVERIFY(!Optionen::Geladen());
            // The unload posts a deferred delete. Flushing those events lets the QPointer turn
            // null.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(erster.isNull());
            Optionen& neu = Optionen::Form();
            QVERIFY(&neu != erster.data());
            QCOMPARE(BetriebsartVorgabe, 1);
            QVERIFY(neu.opt_Betriebsart(1)->isChecked());
            // The new creation writes back what it read (and the chosen race's limits).
            const QStringList nachher = alsText(eintraege(Testumgebung::leseDatei(ini())));
            // A subset check, because the new creation may add lines such as the chosen race's
            // limits. Every line that was there before must still be present.
            for (const QString& e : alsText(eintraege(vorher)))
                QVERIFY2(nachher.contains(e), qPrintable(e));
        }
    }

    // The close cross unloads without writing, like Esc.
    void schliessKreuz()
    {
        hauptfenster("[Start]\nNeu=False\n");
        Optionen& o = optionenGezeigt();
        const QByteArray vorher = Testumgebung::leseDatei(ini());
        o.txt_Bearbeiter(0)->setText(QStringLiteral("Neu"));
        // The close cross unloads even though a field was edited, and the file keeps its bytes.
        QTest::mouseClick(o.pic_Cancel, Qt::LeftButton);
        QVERIFY(!Optionen::Geladen());
        QCOMPARE(Testumgebung::leseDatei(ini()), vorher);
    }

    // Keys reach the dialog before its controls.
    void tasten()
    {
        hauptfenster("[Start]\nNeu=False\n");
        Optionen& o = optionenGezeigt();
        o.txt_Bearbeiter(2)->setText(QStringLiteral("Köln"));
        // Return in a text field acts as OK: the dialog hides and the typed town is written under
        // Ort.
        QTest::keyClick(o.txt_Bearbeiter(2), Qt::Key_Return);
        QVERIFY(o.isHidden());
        QCOMPARE(wertIn("Briefkopf", "Ort"), QString::fromUtf8("Köln"));

        o.show();
        // Ctrl+Tab from page 4 goes to page 0, and the next Ctrl+Tab goes to page 1.
        // Ctrl+Shift+Backtab is expected to leave page 1 in place.
        o.tbs_Option->setCurrentIndex(4);
        QTest::keyClick(o.txt_Kurzzeichen, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(o.tbs_Option->currentIndex(), 0);
        QTest::keyClick(o.txt_Kurzzeichen, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(o.tbs_Option->currentIndex(), 1);
        QTest::keyClick(o.txt_Kurzzeichen, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(o.tbs_Option->currentIndex(), 1);

        Testumgebung::nahtLeer({"HilfeAnzeigen"});
        Naht::aufzeichnen(true);
        // F1 records HilfeAnzeigen and leaves the dialog loaded.
        QTest::keyClick(o.txt_Kurzzeichen, Qt::Key_F1);
        QVERIFY(Naht::protokoll().contains(QStringLiteral("HilfeAnzeigen")));
        QVERIFY(Optionen::Geladen());

        // Esc from a text field unloads the dialog.
        QTest::keyClick(o.txt_Kurzzeichen, Qt::Key_Escape);
        QVERIFY(!Optionen::Geladen());
    }

    // Showing the dialog empties the hint line and names the race on the limits page.
    void aktivierung()
    {
        // Rasse=2 selects "Ligustica" in the main window's race box, and the limits page copies
        // that text when the dialog is shown.
        HG& hg = hauptfenster("[Start]\nNeu=False\n[Allgemeines]\nRasse=2\n");
        // Recording starts before the dialog is shown, so the HinweisAnzeigen call made while
        // showing it is caught.
        Naht::aufzeichnen(true);
        Optionen& o = optionenGezeigt();
        QVERIFY(Naht::protokoll().contains(QStringLiteral("HinweisAnzeigen")));
        QCOMPARE(o.lab_Rasse(1)->text(), hg.cbo_Rasse->currentText());
        QCOMPARE(o.lab_Rasse(1)->text(), QStringLiteral("Ligustica"));
    }

    // A settings file from Windows: other letter case, Windows-1252, CRLF. It is read as the
    // profile functions read it and keeps its encoding, its lines and its line ends.
    void windowsDatei()
    {
        // Section and key names are in other letter cases, the non-ASCII bytes are single
        // Windows-1252 bytes, and every line ends in CRLF. The literal is split after each \x
        // escape because hex escapes run on through hex digits, so "\xDFe" would be read as a
        // single escape.
        const QByteArray fremd = "[START]\r\nneu=False\r\n"
                                 "[allgemeines]\r\nAUTONUMMER=0\r\nkurzzeichen=J\xE4G\r\n"
                                 "[BRIEFKOPF]\r\nStra\xDF" "e=Hauptstra\xDF" "e 1\r\nSCHRIFTGR\xD6\xDF" "E=12\r\n"
                                 "[Protokoll]\r\nDATUM=2\r\n";
        hauptfenster(fremd);
        Optionen& o = Optionen::Form();
        QCOMPARE(o.txt_Bearbeiter(1)->text(), QString::fromUtf8("Hauptstraße 1"));
        QCOMPARE(o.txt_Kurzzeichen->text(), QString::fromUtf8("JäG"));
        QCOMPARE(Einstellungen::SchriftGroesse[0], 12);
        QVERIFY(!o.chk_Nummer->isChecked());
        QVERIFY(o.opt_Datum(2)->isChecked());

        const QByteArray nachher = Testumgebung::leseDatei(ini());
        // The start of the file keeps its bytes, including the upper and lower case of the names.
        QVERIFY(nachher.startsWith("[START]\r\nneu=False\r\n[allgemeines]\r\nAUTONUMMER=0\r\nkurzzeichen=J\xE4G\r\n"));
        QVERIFY(nachher.contains("\r\nStra\xDF" "e=Hauptstra\xDF" "e 1\r\nSCHRIFTGR\xD6\xDF" "E=12\r\n"));
        QVERIFY(nachher.contains("DATUM=2\r\n"));
        // Every '\n' belongs to a '\r\n', so no line written back ends in LF only.
        QCOMPARE(nachher.count("\n"), nachher.count("\r\n"));
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString alsUtf8 = utf8.decode(nachher);
        // The file still fails to decode as UTF-8, which shows the added lines were written in the
        // file's own encoding.
        QVERIFY(utf8.hasError());  // still Windows-1252
        // No key was added a second time under the program's spelling, which shows that keys are
        // matched regardless of case.
        QVERIFY(einmalig(nachher));
        QVERIFY(wertIn("Protokoll", QString::fromUtf8("Übersetzen")) == "0");

        // An OK after an edit writes in place and in the file's encoding.
        o.txt_Bearbeiter(2)->setText(QString::fromUtf8("Köln"));
        o.OKStart();
        const QByteArray ok = Testumgebung::leseDatei(ini());
        // Ort is written in Windows-1252 with CRLF, matching the rest of the file.
        QVERIFY(ok.contains("\r\nOrt=K\xF6ln\r\n"));
        QVERIFY(einmalig(ok));
        QCOMPARE(ok.count("\n"), ok.count("\r\n"));
    }

    // A settings file that cannot be written while the program runs: OK says so in one box,
    // keeps the edits in force and closes. (A settings folder that start-up could not create
    // keeps OK silent: start-up names it, see tests/main/tst_start.)
    void nichtSchreibbar_data()
    {
        QTest::addColumn<bool>("ordnerWeg");
        QTest::newRow("read-only file") << false;
        QTest::newRow("folder gone") << true;
    }

    void nichtSchreibbar()
    {
        QFETCH(bool, ordnerWeg);
        hauptfenster("[Start]\nNeu=False\n");
        Optionen& o = optionenGezeigt();
        // Two ways a write can fail. In the first, IniDatei points below a plain file, so its
        // folder cannot be created. In the second, the existing file is made read-only for its
        // owner.
        if (ordnerWeg) {
            // A folder that cannot be made again: its parent is a file.
            Testumgebung::schreibeDatei(Testumgebung::heim() + QStringLiteral("/datei"), "x");
            IniDatei = Testumgebung::heim() + QStringLiteral("/datei/Moravo/Moravo.ini");
        } else {
            QVERIFY(QFile::setPermissions(ini(), QFile::ReadOwner));
        }
        // The file is read from IniDatei, since ini() may name a different file in the folder
        // case.
        const QByteArray vorher = Testumgebung::leseDatei(IniDatei);
        o.txt_Bearbeiter(0)->setText(QStringLiteral("Erna"));
        // Empties the message log so that exactly the boxes caused by OK are counted.
        Meldung::Test::leeren();
        QTest::mouseClick(o.bef_OK, Qt::LeftButton);
        QVERIFY(o.isHidden());
        const QList<Meldung::Eintrag> boxen = Meldung::Test::protokoll();
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen[0].symbol, Meldung::Symbol::Ausruf);
        QCOMPARE(boxen[0].knoepfe, Meldung::Knoepfe::OK);
        QCOMPARE(boxen[0].titel, QStringLiteral("Alarix"));
        // The box names the file first, then the message on the next line.
        QCOMPARE(boxen[0].text, IniDatei + u'\n' + Texte::sMsgSpeichernNichtMoeglich);
        // The edits stay in force after the failed save.
        QCOMPARE(o.txt_Bearbeiter(0)->text(), QStringLiteral("Erna"));
        QCOMPARE(Testumgebung::leseDatei(IniDatei), vorher);
        // OK again: the same attempt and the same box, the file still as it was.
        optionenGezeigt();
        QCOMPARE(o.txt_Bearbeiter(0)->text(), QStringLiteral("Erna"));
        QTest::mouseClick(o.bef_OK, Qt::LeftButton);
        QVERIFY(o.isHidden());
        QCOMPARE(Meldung::Test::protokoll().size(), 2);
        QCOMPARE(Meldung::Test::protokoll().last().text, IniDatei + u'\n' + Texte::sMsgSpeichernNichtMoeglich);
        QCOMPARE(Testumgebung::leseDatei(IniDatei), vorher);
        // Restores write permission so the file can be written again after this test.
        QFile::setPermissions(ini(), QFile::ReadOwner | QFile::WriteOwner);
    }

    // A settings file whose lines were edited in editors of different encodings, or saved as
    // UTF-16: every key is read, none is added twice, and OK changes only what changed.
    void gemischteKodierung_data()
    {
        QTest::addColumn<QByteArray>("vorher");
        // The base file is UTF-8 with CRLF. Its keys contain umlauts, and the Merkmale section
        // gives the test a value to change.
        const QByteArray utf8 = "[Start]\r\nNeu=False\r\n[Allgemeines]\r\nRasse=1\r\n"
                                "[Briefkopf]\r\nName=J\xC3\xB6rg\r\nStra\xC3\x9F" "e=Hauptstra\xC3\x9F" "e 1\r\n"
                                "SchriftGr\xC3\xB6\xC3\x9F" "e=12\r\n"
                                "[Protokoll]\r\n\xC3\x9C" "bersetzen=1\r\n"
                                "[Merkmale Arbeiterinnen]\r\nM-Haarl\xC3\xA4nge k=90%\r\nM-Haarl\xC3\xA4nge m=25%\r\n"
                                "M-Haarl\xC3\xA4nge l=5%\r\n";
        QByteArray mitLatin1 = utf8;
        // One value is turned into a Latin-1 byte while the rest stays UTF-8.
        mitLatin1.replace("Name=J\xC3\xB6rg", "Name=J\xF6rg");
        // The whole file is converted to Windows-1252, and then one line is put back as UTF-8
        // bytes.
        QByteArray latin1MitUtf8 = QStringEncoder("windows-1252").encode(QString::fromUtf8(utf8));
        latin1MitUtf8.replace("Name=J\xF6rg", "Name=J\xC3\xB6rg");
        // UTF-16LE is built by hand: the byte-order mark, then each UTF-16 code unit as its low
        // byte followed by its high byte.
        QByteArray utf16 = "\xFF\xFE";
        for (const QChar c : QString::fromUtf8(utf8))
            utf16 += QByteArray(1, char(c.unicode() & 0xFF)) + QByteArray(1, char(c.unicode() >> 8));
        QTest::newRow("utf8 with one latin-1 line") << mitLatin1;
        QTest::newRow("windows-1252 with one utf8 line") << latin1MitUtf8;
        QTest::newRow("utf-16le") << utf16;
    }

    void gemischteKodierung()
    {
        QFETCH(QByteArray, vorher);
        hauptfenster(vorher);
        Optionen& o = Optionen::Form();
        // All three files must give the same texts and values, whatever the encoding.
        QCOMPARE(o.txt_Bearbeiter(0)->text(), QString::fromUtf8("J\xC3\xB6rg"));
        QCOMPARE(o.txt_Bearbeiter(1)->text(), QString::fromUtf8("Hauptstra\xC3\x9F" "e 1"));
        QCOMPARE(Einstellungen::SchriftGroesse[0], 12);
        QVERIFY(o.chk_Übersetzen->isChecked());
        QCOMPARE(o.txt_Haarlänge(0)->text(), QStringLiteral("90%"));
        QCOMPARE(o.txt_Haarlänge(1)->text(), QStringLiteral("25%"));
        QCOMPARE(o.txt_Haarlänge(2)->text(), QStringLiteral("5%"));
        // Only M-Haarlänge m changes, so every other line must come through the OK unchanged.
        o.txt_Haarlänge(1)->setText(QStringLiteral("20%"));
        o.OKStart();
        const QByteArray ok = Testumgebung::leseDatei(ini());
        QVERIFY(einmalig(ok));
        QCOMPARE(wertIn("Merkmale Arbeiterinnen", QString::fromUtf8("M-Haarlänge m")), QStringLiteral("20%"));
        // Every other line of the user's keeps its bytes (UTF-16 text its code units).
        const bool utf16 = vorher.startsWith("\xFF\xFE");
        // A UTF-16 file keeps its byte-order mark, and other files gain none.
        QVERIFY(ok.startsWith(utf16 ? "\xFF\xFE[\0" : "["));
        // Checks on decoded text work for every encoding, and skip the changed line.
        const QString alt = dateiText(vorher), neu = dateiText(ok);
        for (const QString& zeile : alt.split(u'\n'))
            if (!zeile.contains(QString::fromUtf8("M-Haarlänge m")))
                QVERIFY2(neu.contains(zeile), qPrintable(zeile));
        // Byte lines are compared only for 8-bit files, since splitting UTF-16 bytes at 0x0A does
        // not give its lines. "nge m=" is plain ASCII, so it finds the changed line whichever
        // encoding holds its 'ä'.
        if (!utf16)
            for (const QByteArray& zeile : vorher.split('\n'))
                if (!zeile.contains("nge m="))
                    QVERIFY2(ok.contains(zeile), zeile.constData());
    }

    // A letterhead position or font size beyond 16 bits is refused: the field keeps its
    // default, which the dialog's creation writes back and the record uses.
    void abgewieseneZahl_data()
    {
        // Each letterhead key and the default it falls back to when its stored value is rejected.
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<int>("vorgabe");
        QTest::newRow("Text Links") << "Text Links" << 60;
        QTest::newRow("Text Oben") << "Text Oben" << 20;
        QTest::newRow("Grafik Links") << "Grafik Links" << 20;
        QTest::newRow("Grafik Oben") << "Grafik Oben" << 10;
        QTest::newRow("SchriftGroesse") << QString::fromUtf8("SchriftGröße") << 10;
    }

    void abgewieseneZahl()
    {
        QFETCH(QString, schluessel);
        QFETCH(int, vorgabe);
        // A size an earlier run left behind is gone once the program starts anew.
        Einstellungen::SchriftGroesse[0] = 14;
        ProgrammZuruecksetzen();
        // A 20×10 picture is saved as the letterhead file, so the printed letterhead holds exactly
        // one image to measure.
        const QString bild = Testumgebung::heim() + QStringLiteral("/logo.bmp");
        QImage logo(20, 10, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QVERIFY(logo.save(bild));
        // 99999 does not fit in 16 bits, so the key under test is rejected.
        hauptfenster("[Start]\nNeu=False\n[Briefkopf]\nName=Hans\nIkone=2\nDatei=" + bild.toUtf8() + "\n"
                     + schluessel.toUtf8() + "=99999\n");
        Optionen::Form();
        // Creation writes the default back in place of 99999.
        QCOMPARE(wertIn("Briefkopf", schluessel), QString::number(vorgabe));
        QCOMPARE(wertIn("Briefkopf", "Text Links"), QStringLiteral("60"));
        Aufnahmeziel z = Protokollhilfe::a4Seite();
        BriefkopfDrucken(z);
        // Positions are printed in the diagram scale f. With the defaults the name sits at (60f,
        // 20f) with size 10f, and the image at (20f, 10f). Any rejected key therefore shows up as
        // its default here.
        const double f = Diagramme::Massstab;
        const Aufnahmeziel::Eintrag* name = z.findeText(QStringLiteral("Hans"));
        QVERIFY(name);
        const QList<Aufnahmeziel::Eintrag> bilder = z.eintraege(Aufnahmeziel::Eintrag::Bild);
        QCOMPARE(bilder.size(), 1);
        QCOMPARE(QList<double>({name->x1, name->y1, name->groesse, bilder[0].x1, bilder[0].y1}),
                 QList<double>({60 * f, 20 * f, 10 * f, 20 * f, 10 * f}));
    }

    // A text comes back from the file as it was typed; a pasted position loses its blanks.
    void textHinUndZurueck()
    {
        hauptfenster("[Start]\nNeu=False\n");
        Optionen& o = optionenGezeigt();
        // A field, the text typed into it, and the text it must show after the dialog is rebuilt
        // from the file.
        struct Fall {
            QLineEdit* feld;
            QString eingabe, danach;
        };
        const QList<Fall> faelle = {
            {o.txt_Bearbeiter(0), QStringLiteral(" \"Kubital\" "), QStringLiteral(" \"Kubital\" ")},
            {o.txt_Bearbeiter(1), QStringLiteral("Am \"Hof\" 3"), QStringLiteral("Am \"Hof\" 3")},
            {o.txt_Bearbeiter(2), QStringLiteral("'Ort'"), QStringLiteral("'Ort'")},
            {o.txt_Kurzzeichen, QStringLiteral("AB "), QStringLiteral("AB ")},
            {o.txt_Rasse, QStringLiteral("\"Buckfast\""), QStringLiteral("\"Buckfast\"")},
            {o.txt_Arbeit(1), QStringLiteral("/Bilder mit Blank /"), QStringLiteral("/Bilder mit Blank /")},
            {o.txt_Arbeit(2), QStringLiteral(" /logo.bmp"), QStringLiteral(" /logo.bmp")},
            {o.txt_Arbeit(3), QStringLiteral("gimp"), QStringLiteral("gimp")},
            {o.txt_LinksOben(2), QStringLiteral(" 70"), QStringLiteral("70")},
            {o.txt_LinksOben(1), QStringLiteral("15 "), QStringLiteral("15")},
        };
        for (const Fall& f : faelle)
            f.feld->setText(f.eingabe);
        QTest::mouseClick(o.bef_OK, Qt::LeftButton);
        // " 70" is stored as 70, without the blank.
        QCOMPARE(wertIn("Briefkopf", "Text Links"), QStringLiteral("70"));
        // "AB " is stored in quotes, so its trailing blank survives the trimming on read.
        QCOMPARE(wertIn("Allgemeines", "Kurzzeichen"), QStringLiteral("\"AB \""));
        QCOMPARE(wertIn("Speichern", "Grafikprogramm"), QStringLiteral("gimp"));
        // Unloading and creating again makes every field come from the file, not from the old
        // controls.
        Optionen::Entladen();
        Optionen& neu = Optionen::Form();
        const QList<QLineEdit*> felder = {neu.txt_Bearbeiter(0), neu.txt_Bearbeiter(1), neu.txt_Bearbeiter(2),
                                          neu.txt_Kurzzeichen,   neu.txt_Rasse,         neu.txt_Arbeit(1),
                                          neu.txt_Arbeit(2),     neu.txt_Arbeit(3),     neu.txt_LinksOben(2),
                                          neu.txt_LinksOben(1)};
        // felder lists the new dialog's fields in the same order as faelle.
        for (int i = 0; i < faelle.size(); ++i)
            QCOMPARE(felder[i]->text(), faelle[i].danach);
    }

    // A letterhead position emptied while typing becomes "0"; letters are dropped.
    void positionsfelder()
    {
        hauptfenster("[Start]\nNeu=False\n");
        Optionen& o = optionenGezeigt();
        // Page 2 holds the letterhead position fields.
        o.tbs_Option->setCurrentIndex(2);
        QLineEdit* e = o.txt_LinksOben(0);
        QCOMPARE(e->text(), QStringLiteral("20"));
        e->setFocus();
        // end(false) puts the cursor after "20" without selecting anything, so each Backspace
        // removes one digit.
        e->end(false);
        QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(e->text(), QStringLiteral("2"));
        QTest::keyClick(e, Qt::Key_Backspace);
        // "20" becomes "2", and the next Backspace, which would leave the field empty, gives "0".
        QCOMPARE(e->text(), QStringLiteral("0"));
        // The letter is dropped and the digit is kept, so "0" becomes "05".
        QTest::keyClicks(e, "a5");
        QCOMPARE(e->text(), QStringLiteral("05"));
        // Other fields take any text.
        QTest::keyClicks(o.txt_Bearbeiter(0), "a5");
        QCOMPARE(o.txt_Bearbeiter(0)->text(), QStringLiteral("a5"));
    }

    // The mode buttons switch a two-page record to the one-page record of the mode.
    void betriebsartUndProtokoll_data()
    {
        // Columns: the stored record type, the mode button clicked, and the record type checked
        // afterwards. A two-page record (1) becomes the clicked mode's one-page record, and a
        // one-page record stays as it is.
        QTest::addColumn<int>("artVorher");
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("artNachher");
        QTest::newRow("two pages, CI only") << 1 << 0 << 0;
        QTest::newRow("two pages, without hair length") << 1 << 2 << 2;
        QTest::newRow("two pages, all") << 1 << 1 << 1;
        QTest::newRow("one page CI, without hair length") << 0 << 2 << 0;
        QTest::newRow("one page DV, CI only") << 2 << 0 << 2;
    }

    void betriebsartUndProtokoll()
    {
        QFETCH(int, artVorher);
        QFETCH(int, modus);
        QFETCH(int, artNachher);
        // The stored mode is always different from the clicked one (0 when clicking 1, otherwise
        // 1), so every click is a change of mode.
        HG& hg = hauptfenster(QStringLiteral("[Allgemeines]\nBetriebsart=%1\n[Protokoll]\nArt=%2\n")
                                  .arg(modus == 1 ? 0 : 1)
                                  .arg(artVorher)
                                  .toUtf8());
        Optionen& o = optionenGezeigt();
        QTest::mouseClick(o.opt_Betriebsart(modus), Qt::LeftButton);
        QVERIFY(o.opt_Protokoll(artNachher)->isChecked());
        // Menu item 10 and toolbar button 17 are enabled only for record type 1, and SeitenZahl is
        // 2 for type 1 and 1 for the others.
        QCOMPARE(hg.men_Datei(10)->isEnabled(), artNachher == 1);
        QCOMPARE(hg.bef_Toolbar(17)->isEnabled(), artNachher == 1);
        QCOMPARE(o.SeitenZahl, artNachher == 1 ? 2 : 1);
    }
};

ALARIX_TEST_MAIN(TestOptionen)
#include "tst_optionen.moc"
