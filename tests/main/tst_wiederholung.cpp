// Measuring a wing again while the user does something else before the take-over: every action
// during a repeat ends like the same action taken from the state before the repeat (or leaves the
// repeat running when it is cancelled or fails), and no stored row names the picture that was
// only lent for the repeat as the examination's current one. Driven on the real main window, the
// real results window and a results file of its own.
#include "../common/Beegenerator.h"
#include "../common/Testumgebung.h"

#include "main/Betriebsart.h"
#include "main/HG.h"
#include "main/Listen.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Bildfeld.h"
#include "platform/Dateidialog.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Steuer.h"
#include "results/DB.h"
#include "results/Ergebnisdatei.h"
#include "results/Untersuchung.h"
#include "settings/Optionen.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QSet>

using namespace Haupt;
using Meldung::Antwort;

namespace {

QString datei() { return Pfade::wabenhofOrdner() + QStringLiteral("/Test.wdb"); }

// The pictures of the examinations, outside the temporary home that every run empties.
QTemporaryDir& bildOrdner()
{
    static QTemporaryDir ordner;
    return ordner;
}

// Each picture has a size of its own, so that the one in the full-size box can be told.
QString bild(const QString& name)
{
    static const QHash<QString, QSize> groessen = {{"A", {1500, 1200}}, {"B", {1400, 1100}}, {"C", {1450, 1150}},
                                                   {"D", {1350, 1050}}, {"E", {1420, 1120}}};
    const QString pfad = bildOrdner().filePath(name + QStringLiteral(".bmp"));
    if (!QFile::exists(pfad)) {
        QImage b(groessen.value(name), QImage::Format_RGB32);
        b.fill(qRgb(235, 228, 212));
        b.save(pfad, "BMP");
    }
    return pfad;
}

// A JPEG cut off in its middle: the picture load refuses it.
QString beschaedigtesBild()
{
    const QString pfad = bildOrdner().filePath(QStringLiteral("kaputt.jpg"));
    if (!QFile::exists(pfad)) {
        QImage b(600, 400, QImage::Format_RGB32);
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                b.setPixel(x, y, qRgb((x * 7 + y * 3) & 0xFF, (x * y) & 0xFF, (x ^ y) & 0xFF));
        QByteArray jpeg;
        QBuffer puffer(&jpeg);
        puffer.open(QIODevice::WriteOnly);
        b.save(&puffer, "JPEG", 90);
        Testumgebung::schreibeDatei(pfad, jpeg.left(jpeg.size() / 2));
    }
    return pfad;
}

QString beedatei(bool gut)
{
    const QString pfad = bildOrdner().filePath(gut ? QStringLiteral("gut.Bee") : QStringLiteral("kaputt.Bee"));
    if (gut)
        Beegenerator::beispiel().schreibe(pfad);
    else
        Testumgebung::schreibeDatei(pfad, "kein Ergebnis\r\n");
    return pfad;
}

// A stored examination the results window can load: one wing on picture D.
QVariantMap geladeneZeile()
{
    return {{"U_NR", "050"},
            {"ZB_NR", "67-2009"},
            {"Z_NAME", "Huber"},
            {"A_D", "Arbeiter"},
            {"RASSE", "Carnica"},
            {"ERGEBNIS", "Ja"},
            {"DATUM", "2009-03-12 14:22:10"},
            {"VOLK", " "},
            {"CI", "#001;2.45;17.0; "},
            {"HI_DV", "#001;0.845;12.0;+1.2; "},
            {"MERKMAL", " "},
            {"Grafik1", QStringLiteral("1200 dpi ") + bild("D") + QStringLiteral(";001/120/90;")},
            {"Grafik2", " "},
            {"Grafik3", " "},
            {"Grafik4", " "}};
}

HG& fenster() { return HG::Form(); }

void klick(QWidget* w, const QPointF& p, Qt::MouseButton knopf)
{
    QMouseEvent druck(QEvent::MouseButtonPress, p, w->mapToGlobal(p), knopf, knopf, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), knopf, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &los);
}

// A section chosen on the overview around the n-th place, the eight points clicked and the wing
// taken over with the right button. x6, the x of point 6, tells one measurement from another.
void fluegelMessen(int platz, int x6)
{
    HG& hg = fenster();
    const QPoint bei(100 + 60 * platz, 150);
    QTest::mousePress(hg.pic_Alle, Qt::LeftButton, {}, bei - QPoint(30, 20));
    QTest::mouseMove(hg.pic_Alle, bei - QPoint(10, 5));
    QTest::mouseRelease(hg.pic_Alle, Qt::LeftButton, {}, bei);
    const QList<QPointF> punkte = {{100, 300}, {300, 300}, {130, 250}, {180, 250},
                                   {10, 10},   {double(x6), 10}, {47, 27}, {183, 331}};
    for (const QPointF& p : punkte)
        klick(hg.Bild, p, Qt::LeftButton);
    klick(hg.Bild, QPointF(5, 5), Qt::RightButton);
}

void antworten(const QString& buchstaben)
{
    for (QChar c : buchstaben)
        Meldung::Test::antworte(c == u'J' ? Antwort::Ja : c == u'N' ? Antwort::Nein : c == u'A' ? Antwort::Abbrechen
                                                                                                  : Antwort::OK);
}

void bildLaden(const QString& pfad)
{
    Dateidialog::Test::antworteDatei(pfad);
    fenster().men_Datei(5)->trigger();
}

// Edit item 2 on the row of wing n, the menu opened as the user does.
void wiederholen(int n)
{
    HG& hg = fenster();
    Steuer::waehle(hg.Liste(0), n - 1);
    QMenu* menue = hg.men_Bearbeiten_;
    menue->popup(QPoint(0, 0));
    menue->hide();
    hg.men_Bearbeiten(2)->trigger();
}

// Loads the stored row 050 as the user does: File > Öffnen, then Return on its row. With
// geloescht another program deletes the row before Return.
void zeileLaden(bool geloescht)
{
    fenster().men_Datei(1)->trigger();
    QVERIFY(DB::Geladen());
    DB& db = DB::Form();
    for (int i = 0; i < db.Data1->rowCount(); ++i)
        if (db.Data1->wert(i, 0) == QStringLiteral("050"))
            db.zeileWaehlen(i);
    if (geloescht)
        QVERIFY(Testumgebung::sqlAusfuehren(datei(), {QStringLiteral("DELETE FROM Ergebnisse WHERE U_NR = '050'")}));
    QTest::keyClick(db.Grid, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One step of a run: "name" or "name:answers" (J yes, N no, A cancel, O OK, queued in order).
// W<n> Edit item 2 on wing n; U a wing measured and taken over; B<name> "Bild laden" of a
// picture (X: a damaged one); NEU File > Neu; NR<text> the examination number typed; LADEN the
// row 050 loaded (LADENWEG: deleted by another program before Return); IMPORT / IMPORTX a good /
// damaged .Bee file; WEG<name> the file of a picture deleted; E0 / E11 Edit items 0 and 11;
// ENDE shut-down; SPRACHE English chosen in the language menu; SPERRE the results file made to
// refuse every save (another program's trigger).
void schritt(const QString& s)
{
    HG& hg = fenster();
    const QString name = s.section(u':', 0, 0);
    antworten(s.section(u':', 1));
    if (name.startsWith(QStringLiteral("WEG"))) {
        QVERIFY(QFile::remove(bild(name.mid(3))));
    } else if (name.startsWith(u'W')) {
        wiederholen(name.mid(1).toInt());
    } else if (name == QStringLiteral("U")) {
        hg.men_Ansicht(0)->trigger();
        fluegelMessen(3, 40);
    } else if (name == QStringLiteral("BX")) {
        bildLaden(beschaedigtesBild());
    } else if (name.startsWith(u'B')) {
        bildLaden(bild(name.mid(1)));
    } else if (name == QStringLiteral("NEU")) {
        hg.men_Datei(0)->trigger();
    } else if (name.startsWith(QStringLiteral("NR"))) {
        hg.txt_UNr->clear();
        QTest::keyClicks(hg.txt_UNr, name.mid(2));
    } else if (name.startsWith(QStringLiteral("LADEN"))) {
        zeileLaden(name == QStringLiteral("LADENWEG"));
    } else if (name.startsWith(QStringLiteral("IMPORT"))) {
        Dateidialog::Test::antworteDatei(beedatei(name == QStringLiteral("IMPORT")));
        hg.men_Datei(3)->trigger();
    } else if (name == QStringLiteral("E0")) {
        hg.men_Bearbeiten(0)->trigger();
    } else if (name == QStringLiteral("E11")) {
        hg.men_Bearbeiten(11)->trigger();
    } else if (name == QStringLiteral("ENDE")) {
        HG_Form_Unload();
    } else if (name == QStringLiteral("SPERRE")) {
        QVERIFY(Testumgebung::sqlAusfuehren(
            datei(), {QStringLiteral("CREATE TRIGGER sperre BEFORE INSERT ON Ergebnisse BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;")}));
    } else if (name == QStringLiteral("SPRACHE")) {
        hg.men_Sprache(1)->trigger();
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step ") + s));
    }
}

// The main window on a results file holding row 050.
void programmStarten()
{
    Testumgebung::programmVorbereiten();
    QVERIFY(Testumgebung::ergebnisdatei(datei(), QList<QVariantMap>{geladeneZeile()}));
    BildDatei.clear();
    FluegelNr = FluegelNrAlt = 0;
    Wiederholen = false;
    Geaendert = false;
    MerkmaleNurErgebnis = false;
    Drohnen = false;
    MerkmalText.clear();
    AnzahlBienen = 0;
    ZoomStufe = 1;
    RahmenBreite = RahmenHoehe = RahmenLinks = RahmenOben = 0;
    HG& hg = Testumgebung::hauptfenster();
    Texte::SpracheDeutsch();
    Testumgebung::scannSetzen(QStringLiteral("0"));
    Datenbank = datei();
    StartFertig = true;
    Testumgebung::listenUndFluegelLeeren({0, 1, 2});
    Steuer::waehle(Optionen::Form().cbo_dpi, 0);
    BetriebsartSetzen(1);
    Testumgebung::nahtLeer({"ProtokollZeichnen", "KurvenZeichnen"});
    hg.show();
    hg.resize(1300, 1050);
    QVERIFY(QTest::qWaitForWindowExposed(&hg));
}

// The examination before the repeat, stored as row 001. Standard: wings 1-4 on picture A, 5-8 on
// the current picture B. Long: wings 1-4 on A, 5-6 on B, 7 on C, 8 on D, the current picture E
// without wings; A has left the history.
void ausgangszustand(bool lang)
{
    HG& hg = fenster();
    hg.txt_UNr->setText(QStringLiteral("001"));
    hg.cbo_Name->setEditText(QStringLiteral("Maier"));
    hg.txt_KNr->setText(QStringLiteral("7"));
    hg.txt_Jahr->setText(QStringLiteral("2026"));
    const QList<QPair<QString, int>> bilder = lang ? QList<QPair<QString, int>>{{"A", 4}, {"B", 2}, {"C", 1}, {"D", 1}, {"E", 0}}
                                                   : QList<QPair<QString, int>>{{"A", 4}, {"B", 4}};
    for (const auto& [name, fluegel] : bilder) {
        bildLaden(bild(name));
        for (int platz = 1; platz <= fluegel; ++platz)
            fluegelMessen(platz, 57);
    }
    antworten(QStringLiteral("J"));
    QVERIFY(UntersuchungSpeichern(false));
    QCOMPARE(hg.Liste(0)->count(), 8);
}

// The picture shown, its labels and the wing being measured.
QStringList bildzustand()
{
    QStringList etiketten;
    for (int i = 1; i <= 12; ++i)
        etiketten << QStringLiteral("%1/%2").arg(FluegelX[i]).arg(FluegelY[i]);
    const QImage bild = fenster().pic_0->picture();
    return {BildDatei, QStringLiteral("%1x%2").arg(bild.width()).arg(bild.height()), etiketten.join(u' '),
            QString::number(FluegelNr)};
}

// Everything a run leaves: the main window's examination, the picture state, the repeat and
// every stored row but its date. With ersetzt, the rows of that wing are left out.
QStringList zustand(int ersetzt = 0)
{
    HG& hg = fenster();
    QStringList z;
    for (int nr : {0, 1}) {
        QStringList zeilen = Testumgebung::listenZeilen(nr);
        if (ersetzt)
            zeilen.removeIf([ersetzt](const QString& t) { return t.left(3).toInt() == ersetzt; });
        z << QStringLiteral("Liste%1: ").arg(nr) + zeilen.join(QStringLiteral(" | "));
    }
    z << QStringLiteral("Nummer: ") + hg.txt_UNr->text()
      << QStringLiteral("Bild: ") + bildzustand().join(QStringLiteral(", "));
    for (int i = 1; i <= 4; ++i)
        z << QStringLiteral("GrafikFeld(%1): ").arg(i) + GrafikFeld[i];
    z << QStringLiteral("Wiederholen: %1").arg(Wiederholen);
    if (Wiederholen)
        z << QStringLiteral("FluegelNrAlt: %1").arg(FluegelNrAlt);
    for (const QString& unr : Testumgebung::gespeicherteNummern(datei())) {
        QVariantMap zeile = Testumgebung::gespeicherteZeile(datei(), unr);
        zeile.remove(QStringLiteral("DATUM"));
        QStringList werte;
        for (auto it = zeile.cbegin(); it != zeile.cend(); ++it)
            werte << it.key() + u'=' + it.value().toString();
        z << QStringLiteral("Zeile ") + unr + QStringLiteral(": ") + werte.join(u' ');
    }
    return z;
}

// The picture a stored row names as its examination's current one.
QStringList gespeicherteAktuelleBilder()
{
    QStringList r;
    for (const QString& unr : Testumgebung::gespeicherteNummern(datei())) {
        const QString grafik1 = Testumgebung::gespeicherteZeile(datei(), unr).value(QStringLiteral("Grafik1")).toString();
        r << grafik1.mid(9).section(u';', 0, 0);
    }
    return r;
}

// Compares line by line; a difference is shown from a little before where it begins.
void vergleiche(const QStringList& ist, const QStringList& soll)
{
    QCOMPARE(ist.size(), soll.size());
    for (int i = 0; i < ist.size(); ++i) {
        qsizetype ab = 0;
        while (ab < ist[i].size() && ab < soll[i].size() && ist[i][ab] == soll[i][ab])
            ++ab;
        ab = std::max<qsizetype>(0, ab - 40);
        QCOMPARE(ist[i].left(12) + ist[i].mid(ab), soll[i].left(12) + soll[i].mid(ab));
    }
}

// The boxes shown so far that say a picture file was not found, as a picture load shows them.
int bildNichtGefunden()
{
    int n = 0;
    for (const Meldung::Eintrag& e : Meldung::Test::protokoll())
        n += e.symbol == Meldung::Symbol::Information && e.text == Texte::sMsgDieBilddateiNichtGefunden;
    return n;
}

// Each wing number stands once in each list.
void keinFluegelDoppelt()
{
    for (int nr : {0, 1}) {
        const QStringList nummern = Testumgebung::listenNummern(nr);
        QCOMPARE(QSet<QString>(nummern.cbegin(), nummern.cend()).size(), nummern.size());
    }
}
}  // namespace

class TestWiederholung : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(bildOrdner().isValid());
        Testumgebung::ohneRaiseWarnungen();
        LaufzeitEinrichten();
        // The main window's view area takes its final size from its second showing on: every
        // run of the cases below shows it at the same size.
        programmStarten();
        Testumgebung::programmAufraeumen();
    }

    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        Testumgebung::programmAufraeumen();
    }

    void aktionWaehrendWiederholung_data()
    {
        QTest::addColumn<bool>("lang");           // the long history (A gone from it)
        QTest::addColumn<QStringList>("folge");     // the repeat, the action, what follows
        QTest::addColumn<QStringList>("vergleich"); // the same without a repeat
        QTest::addColumn<int>("ziel");              // the wing measured again after the action, 0: the repeat ended
        QTest::addColumn<int>("ersetzt");           // the wing whose rows the take-over replaces, 0: none

        auto zeile = [&](const char* name, bool lang, QStringList folge, QStringList vergleich, int ziel, int ersetzt = 0) {
            QTest::newRow(name) << lang << folge << vergleich << ziel << ersetzt;
        };
        zeile("item 2 again, earlier picture", true, {"W7:N", "W5:N", "U"}, {"W5:N", "U"}, 5);
        zeile("item 2 again, current picture", false, {"W3:N", "W6:N", "U"}, {"W6:N", "U"}, 6);
        zeile("item 2 again, picture gone from the history", true, {"W7:N", "W3:NO", "U"}, {"W7:N", "U"}, 7);
        zeile("item 2 again, save answered yes", false, {"W3:N", "W6:J", "U"}, {"W6:J", "U"}, 6);
        zeile("Bild laden", false, {"W3:N", "BC", "U"}, {"BC", "U"}, 0);
        zeile("Bild laden, the picture before the repeat gone", false, {"W3:N", "WEGB", "BC", "U"}, {"WEGB", "BC", "U"}, 0);
        zeile("Bild laden, damaged picture", false, {"W3:N", "BX:O", "U"}, {"BX:O", "W3:N", "U"}, 3);
        zeile("File > Neu, yes", false, {"W3:N", "NEU:J", "NR002", "BC", "U"}, {"NEU:J", "NR002", "BC", "U"}, 0);
        zeile("File > Neu, no", false, {"W3:N", "NEU:N", "NR002", "BC", "U"}, {"NEU:N", "NR002", "BC", "U"}, 0);
        zeile("File > Neu, yes, the save fails", false, {"W3:N", "SPERRE", "NEU:JO", "U"}, {"SPERRE", "NEU:JO", "W3:N", "U"}, 3);
        zeile("File > Neu, yes, the picture before the repeat gone", false, {"W3:N", "WEGB", "NEU:J", "NR002", "BC", "U"},
              {"WEGB", "NEU:J", "NR002", "BC", "U"}, 0);
        zeile("File > Neu, cancel", false, {"W3:N", "NEU:A", "U"}, {"NEU:A", "W3:N", "U"}, 3);
        zeile("loading a row", false, {"W3:N", "LADEN:N", "U"}, {"LADEN:N", "U"}, 0);
        zeile("loading a row, its picture gone", false, {"W3:N", "WEGD", "LADEN:NO"}, {"WEGD", "LADEN:NO"}, 0);
        zeile("loading a row that is gone", false, {"W3:N", "LADENWEG:NO", "U"}, {"LADENWEG:NO", "W3:N", "U"}, 3);
        zeile("import", false, {"W3:N", "IMPORT:N"}, {"IMPORT:N"}, 0);
        zeile("import, damaged file", false, {"W3:N", "IMPORTX:O", "U"}, {"IMPORTX:O", "W3:N", "U"}, 3);
        zeile("item 0", false, {"W3:N", "E0", "U"}, {"E0", "U"}, 0);
        zeile("item 11, yes", false, {"W3:N", "E11:J", "U"}, {"E11:J", "U"}, 0);
        zeile("item 11, no", false, {"W3:N", "E11:N", "U"}, {"E11:N", "W3:N", "U"}, 3);
        zeile("shut-down", false, {"W3:N", "ENDE:J"}, {"ENDE:J"}, 0);
        zeile("shut-down, going back", false, {"W3:N", "ENDE:A"}, {"ENDE:A"}, 0);
        zeile("language switch", false, {"W3:N", "SPRACHE", "U"}, {"SPRACHE", "W3:N", "U"}, 3);
        zeile("the take-over", false, {"W3:N", "U"}, {}, 0, 3);
    }

    void aktionWaehrendWiederholung()
    {
        QFETCH(bool, lang);
        QFETCH(QStringList, folge);
        QFETCH(QStringList, vergleich);
        QFETCH(int, ziel);
        QFETCH(int, ersetzt);

        programmStarten();
        ausgangszustand(lang);
        const int boxenVorher = bildNichtGefunden();
        QStringList nachDemErstenSchritt;
        for (const QString& s : vergleich) {
            schritt(s);
            if (nachDemErstenSchritt.isEmpty())
                nachDemErstenSchritt = bildzustand();
        }
        if (QTest::currentTestFailed())
            return;
        const QStringList soll = zustand(ersetzt);
        const int boxen = bildNichtGefunden() - boxenVorher;
        const QStringList vorher = Testumgebung::listenZeilen(0);
        Testumgebung::programmAufraeumen();

        programmStarten();
        ausgangszustand(lang);
        if (QTest::currentTestFailed())
            return;
        const QStringList s0 = Testumgebung::listenZeilen(0);
        schritt(folge[0]);
        QVERIFY(Wiederholen);
        const QString leihbild = BildDatei;
        const int boxenBeimStart = bildNichtGefunden();
        for (int i = 1; i < folge.size(); ++i) {
            schritt(folge[i]);
            QVERIFY2(!gespeicherteAktuelleBilder().contains(leihbild), qPrintable(folge[i]));
            // The action and the steps before the take-over (a file deleted is no action).
            if (folge[i] != QStringLiteral("U") && !folge[i].startsWith(QStringLiteral("WEG"))) {
                QCOMPARE(Wiederholen, ziel != 0);
                if (ziel)
                    QCOMPARE(FluegelNr, ziel);
                if (ziel == 3)
                    QCOMPARE(BildDatei, leihbild);  // wing 3 is measured on its own picture still
                else if (ziel)
                    vergleiche(bildzustand(), nachDemErstenSchritt);  // as item 2 on that wing alone
            }
        }
        vergleiche(zustand(ersetzt), soll);
        QCOMPARE(bildNichtGefunden() - boxenBeimStart, boxen);  // no box about a picture the action drops
        keinFluegelDoppelt();
        if (ziel && folge.last() == QStringLiteral("U")) {
            // The wing measured again has the new measurement's index, in whatever language.
            auto index = [](const QString& zeile) { return zeile.section(u'=', 1).section(u' ', 0, 0); };
            QVERIFY(index(Testumgebung::listenZeilen(0).at(ziel - 1)) != index(s0.at(ziel - 1)));
        }
        if (ersetzt) {
            QCOMPARE(vorher, s0);
            const QStringList neu = Testumgebung::listenZeilen(0);
            QCOMPARE(neu.size(), s0.size());
            QVERIFY(neu[ersetzt - 1].startsWith(QStringLiteral("%1 ").arg(ersetzt, 3, 10, QLatin1Char('0'))));
            QVERIFY(neu[ersetzt - 1] != s0[ersetzt - 1]);
        }
    }
};

ALARIX_TEST_MAIN(TestWiederholung)
#include "tst_wiederholung.moc"
