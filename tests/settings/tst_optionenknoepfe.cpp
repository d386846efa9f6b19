// The options dialog as the user works it: typing limits, beeps and the leave rule on the real
// fields, the pages and the Test/Reset button, Browse and Font through the dialog service, the
// default zoom, the move-back button, the picture buttons' faces, the title strip, and every
// caption fitting its control in the three languages.
#include "../common/Testumgebung.h"

#include "charts/Kurven.h"
#include "main/HG.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "languages/Beschriften.h"
#include "platform/Ablauf.h"
#include "platform/Bildknopf.h"
#include "platform/Dateidialog.h"
#include "platform/Ini.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Steuer.h"
#include "platform/Titelleiste.h"
#include "record/Beurteilung.h"
#include "settings/Einstellungen.h"
#include "settings/Optionen.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>

using namespace Haupt;
using namespace Einstellungen;

namespace {
// Settings text every test starts from; tests that need stored values append their own sections to
// it, as abschliessen and schriftBriefkopf do.
const QByteArray kStart = "[Start]\nNeu=False\n";

// Path of the settings file that OK writes; the tests read single keys back from it through
// Ini::text.
QString ini() { return Pfade::einstellungsDatei(); }
// Counts the Piepton entries in the seam protocol; tests call Naht::leeren just before the step
// under test, so the count covers only that step.
int piepser() { return static_cast<int>(Naht::protokoll().count(QStringLiteral("Piepton"))); }

// Builds the main window from the given settings text, then fills the race combo with three names
// plus the text of the dialog's own txt_Rasse field and selects the first entry.
HG& hauptfenster(const QByteArray& einstellungen = kStart)
{
    HG& hg = Testumgebung::hauptfenster(einstellungen);
    Steuer::fuelle(hg.cbo_Rasse, {"Carnica", "Mellifera", "Ligustica", Optionen::Form().txt_Rasse->text()});
    Steuer::waehle(hg.cbo_Rasse, 0);
    return hg;
}

// Maps a data-row name to its field: the last character is the index and the rest the kind, so
// "CIVal1" gives txt_CIVal(1); only one digit is read, "Kurzzeichen0" ignores its index, and an
// unknown kind gives nullptr, which verlassen rejects with QVERIFY.
QLineEdit* feld(Optionen& o, const QString& name)
{
    const int i = name.right(1).toInt();
    const QString art = name.chopped(1);
    if (art == QLatin1String("Panzer")) return o.txt_Panzer(i);
    if (art == QLatin1String("CI")) return o.txt_CI(i);
    if (art == QString::fromUtf8("Haarlänge")) return o.txt_Haarlänge(i);
    if (art == QLatin1String("CIK")) return o.txt_CIK(i);
    if (art == QLatin1String("CIVal")) return o.txt_CIVal(i);
    if (art == QLatin1String("Kurzzeichen")) return o.txt_Kurzzeichen;
    return nullptr;
}

// Shows the page of the field (tab 1 or the workers' or drones' limits).
void seiteDes(Optionen& o, QLineEdit* e)
{
    // The letters field sits on the first page; every other field handed to this helper is a limit
    // field.
    if (e == o.txt_Kurzzeichen) {
        o.tbs_Option->setCurrentIndex(0);
        return;
    }
    // Index 4 is the fifth page, the one with the race limits.
    o.tbs_Option->setCurrentIndex(4);
    // Only the index-3 share and class range sit on the second race tab; the other fields this
    // helper gets are on the first.
    o.tbs_Rasse->setCurrentIndex(e == o.txt_CIK(3) || e == o.txt_CI(3) ? 1 : 0);
}

// Activates the dialog before focusing, because a widget in an inactive window does not report
// hasFocus; the mouse reason gives the focus as a click would, and QTRY_VERIFY waits until the
// event loop has delivered it.
void fokus(Optionen& o, QWidget* w)
{
    o.activateWindow();
    w->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(w->hasFocus());
}

// Every caption that must fit: option buttons and check boxes by their size hint, one-line
// labels by their text's width.
QStringList zuBreit(QWidget* fenster)
{
    QStringList r;
    for (auto* k : fenster->findChildren<QAbstractButton*>()) {
        // Picture buttons and empty captions are skipped; only captioned buttons are judged by
        // their size hint.
        if (k->text().isEmpty() || qobject_cast<Bildknopf*>(k))
            continue;
        // A failure is listed as "text (hint > width)", so the message names the caption and both
        // widths.
        if (k->sizeHint().width() > k->width())
            r << QStringLiteral("%1 (%2 > %3)").arg(k->text()).arg(k->sizeHint().width()).arg(k->width());
    }
    for (auto* l : fenster->findChildren<QLabel*>()) {
        // Wrapped labels and texts with a line break are skipped, because the width of the whole
        // text on one line says nothing about them.
        if (l->text().isEmpty() || l->wordWrap() || l->text().contains(u'\n'))
            continue;
        // Measures the whole text in the label's own font; a label 60 pixels wide whose text
        // measures 72 is listed as "text (72 > 60)".
        const int b = l->fontMetrics().horizontalAdvance(l->text());
        if (b > l->width())
            r << QStringLiteral("%1 (%2 > %3)").arg(l->text()).arg(b).arg(l->width());
    }
    return r;
}
}

// Each test starts from init and ends in cleanup; m_tmp lives for the whole run and holds the
// programme folder and the files and folders the Browse tests create.
class TestOptionenKnoepfe : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

private slots:
    void initTestCase()
    {
        // Runs once before all tests, not per test.
        LaufzeitEinrichten();
        Testumgebung::ohneRaiseWarnungen();
    }

    void init()
    {
        // Per test: German locale, so decimals show with a comma as in "2,7", the first language
        // table, mode 1 and zoom level 1, which the zoom test expects to stay unchanged.
        Testumgebung::programmVorbereiten();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Texte::SprachtabelleFuellen(0);
        BetriebsartVorgabe = 1;
        Betriebsart = 1;
        ZoomStufe = 1;
        // The four named seams, Piepton among them, go to Testumgebung::nahtLeer, and recording is
        // switched on so each beep lands in the protocol piepser counts.
        Testumgebung::nahtLeer({"KurvenZeichnen", "ZeichneKorrelation", "Piepton", "AnsichtEinstellen"});
        Naht::aufzeichnen(true);
        // The programme folder is placed inside the temporary folder and created, so nothing is
        // written outside m_tmp.
        Pfade::setzeProgrammOrdner(m_tmp.path() + QStringLiteral("/programm"));
        QDir().mkpath(Pfade::programmOrdner());
    }

    void cleanup()
    {
        // Undoes programme state, seams, the programme folder and the clipboard, so a pasted text
        // or a changed global does not reach the next test.
        ProgrammZuruecksetzen();
        Naht::alleZuruecksetzen();
        Pfade::setzeProgrammOrdner(QString());
        QGuiApplication::clipboard()->clear();
    }

    void verlassen_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("eingabe");  // typed; "paste:" pastes with Ctrl+V
        QTest::addColumn<QString>("danach");
        QTest::addColumn<int>("piepen");
        // A share keeps what it had when a letter is typed, and the rejected key beeps once; "015"
        // loses its leading zero and gets the percent sign on leaving, without a beep.
        QTest::newRow("letter in a share") << "Panzer0" << "5%" << "a" << "5%" << 1;
        QTest::newRow("leading zero") << "CI1" << "" << "015" << "15%" << 0;
        QTest::newRow("pasted junk") << QString::fromUtf8("Haarlänge0") << "" << "paste: 7x" << "7%" << 0;
        QTest::newRow("pasted decimal") << "Panzer1" << "" << "paste:7.5" << "7.5%" << 0;
        QTest::newRow("seventeen digits") << "CI0" << "" << "12345678901234567" << "12345678901234567%" << 0;
        // An open range is closed with its own start, "15-" becoming "15-15"; a point in a range
        // and a minus in a mean are refused, each with one beep.
        QTest::newRow("open range") << "CIK0" << "" << "15-" << "15-15" << 0;
        QTest::newRow("point in a range") << "CIK1" << "08-12" << "." << "08-12" << 1;
        QTest::newRow("minus in a mean") << "CIVal0" << "" << "2,5-" << "2,5" << 1;
        QTest::newRow("fourth letter") << "Kurzzeichen0" << "" << "ABCD" << "ABC" << 0;
        // Each refused keystroke beeps, so three letters give three beeps, while surplus percent
        // signs and minus signs are dropped quietly: "8---" ends as "08-08" with no beep.
        QTest::newRow("same letter three times") << "Panzer0" << "5" << "aaa" << "5%" << 3;
        QTest::newRow("percent three times") << "Panzer1" << "7" << "%%%" << "7%" << 0;
        QTest::newRow("minus three times") << "CIK0" << "" << "8---" << "08-08" << 0;
    }

    void verlassen()
    {
        QFETCH(QString, feld);
        QFETCH(QString, vorher);
        QFETCH(QString, eingabe);
        QFETCH(QString, danach);
        QFETCH(int, piepen);
        hauptfenster();
        Optionen& o = Testumgebung::optionenGezeigt();
        QLineEdit* e = ::feld(o, feld);
        QVERIFY(e);
        // The field's page must be current, otherwise it could not take the focus.
        seiteDes(o, e);
        e->setText(vorher);
        fokus(o, e);
        // Moves the cursor to the end without selecting, so the typed text is appended to the old
        // one instead of replacing a selection.
        e->end(false);
        // Clears the protocol after the setup steps, so only beeps from typing and leaving are
        // counted.
        Naht::leeren();
        if (eingabe.startsWith(QLatin1String("paste:"))) {
            // mid(6) drops the "paste:" prefix, so the "pasted junk" row puts " 7x", leading blank
            // included, on the clipboard.
            QGuiApplication::clipboard()->setText(eingabe.mid(6));
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(e, eingabe);
        }
        // The focus has to move to another visible field for the leave rule to run: the race field
        // for the letters field, otherwise the mean field that is not e.
        QWidget* anderes = e == o.txt_Kurzzeichen ? static_cast<QWidget*>(o.txt_Rasse)
                                                  : static_cast<QWidget*>(o.txt_CIVal(1) == e ? o.txt_CIVal(0) : o.txt_CIVal(1));
        // When that mean field is on another race tab, a share field on e's own tab is used
        // instead, again never e itself.
        if (e->parentWidget() != anderes->parentWidget())
            anderes = e == o.txt_Panzer(0) ? o.txt_Panzer(1) : o.txt_Panzer(0);
        fokus(o, anderes);
        // The text is checked only after the focus moved, because the leave rule runs on leaving.
        QCOMPARE(e->text(), danach);
        QCOMPARE(piepser(), piepen);
    }

    // Opening a field's context menu or a combo list is no leaving; clicking the combo is.
    void keinVerlassen()
    {
        hauptfenster();
        Optionen& o = Testumgebung::optionenGezeigt();
        seiteDes(o, o.txt_Panzer(0));
        o.txt_Panzer(0)->setText(QStringLiteral("7"));
        fokus(o, o.txt_Panzer(0));
        bool menueOffen = false;
        // The timer closes whatever popup is open 50 ms later and notes that one was there, so the
        // test learns the menu appeared whichever way it was opened.
        QTimer::singleShot(50, [&menueOffen] {
            if (QWidget* m = QApplication::activePopupWidget()) {
                menueOffen = true;
                m->close();
            }
        });
        // The field's own context menu, as a right click opens it.
        QContextMenuEvent rechts(QContextMenuEvent::Mouse, QPoint(5, 5), o.txt_Panzer(0)->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(o.txt_Panzer(0), &rechts);
        QTRY_VERIFY(menueOffen);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // The text is still "7", not "7%": opening the menu did not run the leave rule.
        QCOMPARE(o.txt_Panzer(0)->text(), QStringLiteral("7"));
        // The same happens when the focus moves to another window and back.
        QCoreApplication::sendEvent(o.txt_Panzer(0), new QFocusEvent(QEvent::FocusOut, Qt::ActiveWindowFocusReason));
        QCOMPARE(o.txt_Panzer(0)->text(), QStringLiteral("7"));
        // Clicking the combo takes the focus away, so now the leave rule completes "7" to "7%";
        // QTRY waits because that happens through the event loop.
        QTest::mouseClick(o.cbo_CIMittel(0), Qt::LeftButton);
        QTRY_COMPARE(o.txt_Panzer(0)->text(), QStringLiteral("7%"));
        // Closes the combo's list if it opened, so no popup stays over the following steps.
        if (QWidget* m = QApplication::activePopupWidget())
            m->close();
        QCOMPARE(piepser(), 0);
    }

    // Keys without a character, Ctrl chords and pick lists never beep.
    void stilleTasten()
    {
        hauptfenster();
        Optionen& o = Testumgebung::optionenGezeigt();
        seiteDes(o, o.txt_Panzer(0));
        o.txt_Panzer(0)->setText(QStringLiteral("15%"));
        fokus(o, o.txt_Panzer(0));
        // Delete, arrows, Home and End produce no character, so none of them may beep.
        for (Qt::Key k : {Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End})
            QTest::keyClick(o.txt_Panzer(0), k);
        QTest::keyClick(o.txt_Panzer(0), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(piepser(), 0);
        // The dpi list is on the first page; it has to be current before it can take the focus.
        o.tbs_Option->setCurrentIndex(0);
        const int dpi = o.cbo_dpi->currentIndex();
        fokus(o, o.cbo_dpi);
        // Typed characters must neither move the list's choice nor beep.
        QTest::keyClicks(o.cbo_dpi, QStringLiteral("3x"));
        QCOMPARE(o.cbo_dpi->currentIndex(), dpi);
        o.tbs_Option->setCurrentIndex(4);
        // Race tab 2 holds cbo_DV(1).
        o.tbs_Rasse->setCurrentIndex(2);
        const int dv = o.cbo_DV(1)->currentIndex();
        fokus(o, o.cbo_DV(1));
        QTest::keyClicks(o.cbo_DV(1), QStringLiteral("3x"));
        QCOMPARE(o.cbo_DV(1)->currentIndex(), dv);
        QCOMPARE(piepser(), 0);
    }

    // The typing limits never cut what the file holds.
    void langeWerteBleiben()
    {
        // Two hundred characters and a four-letter code, both longer than the fields let anyone
        // type ("fourth letter" in verlassen keeps only three).
        const QString name(200, u'n');
        hauptfenster(kStart + "[Allgemeines]\nKurzzeichen=ABCD\n[Briefkopf]\nName=" + name.toUtf8() + "\n");
        Optionen& o = Testumgebung::optionenGezeigt();
        QCOMPARE(o.txt_Kurzzeichen->text(), QStringLiteral("ABCD"));
        QCOMPARE(o.txt_Bearbeiter(0)->text(), name);
        // OK writes the values back, so both keys must come out of the file unchanged.
        QTest::mouseClick(o.bef_OK, Qt::LeftButton);
        QCOMPARE(Ini::text("Allgemeines", "Kurzzeichen", "?", ini()), QStringLiteral("ABCD"));
        QCOMPARE(Ini::text("Briefkopf", "Name", "?", ini()), name);
    }

    // Enter runs OK before any leaving, and clicking OK does not take the focus from the field:
    // either way OK applies the leave rule first, so a share typed as "7" is stored as "7%".
    void okVorVerlassen_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::newRow("Return") << true;
        QTest::newRow("OK clicked") << false;
    }

    void okVorVerlassen()
    {
        QFETCH(bool, enter);
        hauptfenster();
        Optionen& o = Testumgebung::optionenGezeigt();
        seiteDes(o, o.txt_Panzer(1));
        fokus(o, o.txt_Panzer(1));
        // Clears first, so the typed "7" is the whole text.
        o.txt_Panzer(1)->clear();
        QTest::keyClicks(o.txt_Panzer(1), QStringLiteral("7"));
        if (enter)
            QTest::keyClick(o.txt_Panzer(1), Qt::Key_Return);
        else
            QTest::mouseClick(o.bef_OK, Qt::LeftButton);
        // A hidden dialog shows that OK ran.
        QVERIFY(o.isHidden());
        // The second worker share is stored under "C-Panzer E" in the workers' section.
        QCOMPARE(Ini::text("Merkmale Arbeiterinnen", "C-Panzer E", "?", ini()), QStringLiteral("7%"));
        QCOMPARE(o.txt_Panzer(1)->text(), QStringLiteral("7%"));
    }

    // OK (clicked or Enter), Test and leaving the dialog finish every limit field first: shares
    // and class ranges as leaving them leaves them, and a mean or boundary that the file cannot
    // store back at its stored value (the default when the key is missing), with one beep. What
    // is stored is what the charts draw and the judgement reads.
    // The workers' mean typed as junk (taken back) or with more decimals than the file keeps
    // (shown as stored, so the field, the file and the charts hold one value).
    void abschliessen_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("mittel");
        QTest::addColumn<QString>("mittelDanach");
        QTest::addColumn<QString>("mittelGespeichert");
        // Each of the four ways gets two rows; the row name shows the way, and the second row adds
        // the typed mean.
        const QList<QPair<const char*, const char*>> wege = {
            {"OK clicked", "OK"}, {"Return", "Return"}, {"Test", "Test"}, {"leaving the dialog", "Verlassen"}};
        for (const auto& [name, weg] : wege) {
            // "2.5.5" cannot be read, so the mean goes back to the stored 27, shown as "2,7";
            // "2.56" is rounded to one decimal, "2,6", and stored as 26, tenths without a comma.
            QTest::newRow(name) << weg << "2.5.5" << "2,7" << "27";
            QTest::addRow("2.56, %s", name) << weg << "2.56" << "2,6" << "26";
        }
    }

    void abschliessen()
    {
        QFETCH(QString, weg);
        QFETCH(QString, mittel);
        QFETCH(QString, mittelDanach);
        QFETCH(QString, mittelGespeichert);
        const QString a = QStringLiteral("Merkmale Arbeiterinnen"), d = QStringLiteral("Merkmale Drohnen"),
                      g = QStringLiteral("Grenzlinien");
        // Only the workers' mean (27) and the HI boundary (905) are in the file, so only those two
        // rows have a stored value to fall back on.
        HG& hg = hauptfenster(kStart + "[Merkmale Arbeiterinnen]\nC-Mittelwert=27\n[Grenzlinien]\nC-HI Arbeit=905\n");
        Optionen& o = Testumgebung::optionenGezeigt();
        // One case per field: the raw text put in, the text expected afterwards, where it is
        // stored and the stored text expected after OK.
        struct Fall {
            QLineEdit* feld;
            QString roh, danach, sektion, schluessel, gespeichert;
        };
        // Rows of note: "12%%" keeps one percent sign, an empty share becomes "0%", the drone
        // share "7" gets no sign, "16" becomes "16-16", the unreadable drone mean "1-2" falls back
        // to its default "1,8", and the unreadable HI "99" to the stored 905.
        const QList<Fall> faelle = {
            {o.txt_Panzer(1), "7", "7%", a, "C-Panzer E", "7%"},
            {o.txt_Haarlänge(0), "015", "15%", a, QString::fromUtf8("C-Haarlänge k"), "15%"},
            {o.txt_Filz(2), "", "0%", a, "C-Filzbinden f", "0%"},
            {o.txt_CI(0), "12%%", "12%", a, "C-max 0", "12%"},
            {o.txt_CI(3), "3", "3%", d, "C-max 3", "3%"},
            {o.txt_PanzerD(1), "7", "7", d, "C-Panzer Drohn I", "7"},
            {o.txt_CIK(0), "5-9", "05-09", a, "C-Klasse 0", "05-09"},
            {o.txt_CIK(1), "1-15", "01-15", a, "C-Klasse 1", "01-15"},
            {o.txt_CIK(2), "16", "16-16", a, "C-Klasse 2", "16-16"},
            {o.txt_CIK(3), "8-12", "08-12", d, "C-Klasse 3", "08-12"},
            {o.txt_CIVal(0), mittel, mittelDanach, a, "C-Mittelwert", mittelGespeichert},
            {o.txt_CIVal(1), "1-2", "1,8", d, "C-Mittelwert", "18"},
            {o.txt_Linien(1), "99", "0,905", g, "C-HI Arbeit", "905"},
            {o.txt_Linien(3), "1-2", "1,40", g, "C-CI Drohn", "140"},
            {o.txt_Linien(2), "-0,5", "-0,50", g, "C-DV Arbeit", "-50"},
            {o.txt_Linien(0), "2.005", "2,00", g, "C-CI Arbeit", "200"},
        };
        // setText does not run the leave rule; the chosen way has to finish these fields.
        for (const Fall& f : faelle)
            f.feld->setText(f.roh);
        // Test needs page index 2, where the Test/Reset button is shown; the other ways run from
        // the limits page.
        o.tbs_Option->setCurrentIndex(weg == QLatin1String("Test") ? 2 : 4);
        Naht::leeren();
        if (weg == QLatin1String("OK")) {
            QTest::mouseClick(o.bef_OK, Qt::LeftButton);
        } else if (weg == QLatin1String("Return")) {
            fokus(o, o.txt_CIVal(0));
            QTest::keyClick(o.txt_CIVal(0), Qt::Key_Return);
        } else if (weg == QLatin1String("Test")) {
            QTest::mouseClick(o.bef_TestReset, Qt::LeftButton);
        } else {
            // Leaving: the dialog must first be active so that activating the main window really
            // takes activation from it.
            o.activateWindow();
            QTRY_VERIFY(o.isActiveWindow());
            hg.show();
            hg.activateWindow();
            QTRY_VERIFY(!o.isActiveWindow());
        }
        // All the taken-back fields together give one beep, not one each.
        QCOMPARE(piepser(), 1);
        // Only OK and Return save and hide the dialog; Test and leaving the dialog finish the
        // fields but leave the file as it was.
        const bool gespeichert = weg == QLatin1String("OK") || weg == QLatin1String("Return");
        QCOMPARE(o.isHidden(), gespeichert);
        for (const Fall& f : faelle) {
            QCOMPARE(f.feld->text(), f.danach);
            // Without saving, the file still holds only its two starting keys, and every other key
            // reads as the "<fehlt>" default.
            QCOMPARE(Ini::text(f.sektion, f.schluessel, "<fehlt>", ini()),
                     gespeichert ? f.gespeichert
                                 : (f.schluessel == "C-Mittelwert" && f.sektion == a ? QStringLiteral("27")
                                    : f.schluessel == "C-HI Arbeit"                ? QStringLiteral("905")
                                                                                   : QStringLiteral("<fehlt>")));
        }
        // The charts and the judgement read these texts.
        const Diagramme::Einstellwerte e = Diagramme::aktuelleEinstellwerte();
        // The charts get the finished text even when nothing was saved, e.g. "2,7" for the junk
        // mean.
        QCOMPARE(e.ciVal[0], mittelDanach);
        QCOMPARE(e.linien[0], QStringLiteral("2,00"));
        QCOMPARE(e.linien[1], QStringLiteral("0,905"));
        QCOMPARE(e.linien[3], QStringLiteral("1,40"));
        // The judgement reads "05-09" as the range 5 to 9.
        const Beurteilung::Bereich b = Beurteilung::bereich(o.txt_CIK(0)->text());
        QCOMPARE(b.von, 5);
        QCOMPARE(b.bis, 9);
    }

    void seiten_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("knopf");
        QTest::addColumn<QString>("beschriftung");
        // German and English, five tabs each; only tabs 3 and 5 show the button, captioned
        // "Testen" or "Test" on tab 3 and "Reset" on tab 5 in both languages.
        for (int sprache : {0, 1}) {
            const QString s = sprache == 0 ? QStringLiteral("de") : QStringLiteral("en");
            for (int tab = 1; tab <= 5; ++tab) {
                const bool knopf = tab == 3 || tab == 5;
                const QString text = tab == 3 ? (sprache == 0 ? QStringLiteral("Testen") : QStringLiteral("Test"))
                                              : (tab == 5 ? QStringLiteral("Reset") : QString());
                QTest::addRow("%s tab %d", qPrintable(s), tab) << sprache << tab << knopf << text;
            }
        }
    }

    void seiten()
    {
        QFETCH(int, sprache);
        QFETCH(int, tab);
        QFETCH(bool, knopf);
        QFETCH(QString, beschriftung);
        hauptfenster();
        if (sprache == 1) {
            // English needs both the other text table and a new labelling of the dialog.
            Texte::SprachtabelleFuellen(1);
            BeschrifteOptionen();
        }
        Optionen& o = Testumgebung::optionenGezeigt();
        // Start from another tab, so that clicking ours changes it.
        o.tbs_Option->setCurrentIndex(tab == 1 ? 1 : 0);
        // Clicks the centre of the tab's rectangle, as a user would, rather than setting the
        // index.
        QTest::mouseClick(o.tbs_Option, Qt::LeftButton, {}, o.tbs_Option->tabRect(tab - 1).center());
        QCOMPARE(o.tbs_Option->currentIndex(), tab - 1);
        // The page stack shows the picture page of the same index.
        QCOMPARE(o.Seiten->currentWidget(), o.pic_(tab - 1));
        // The button's holder is visible exactly on the button tabs.
        QCOMPARE(!o.pic_TestReset->isHidden(), knopf);
        if (knopf)
            QCOMPARE(o.bef_TestReset->text(), beschriftung);
    }

    void neuerDialogAufSeiteEins()
    {
        hauptfenster();
        Optionen& o = Testumgebung::optionenGezeigt();
        o.tbs_Option->setCurrentIndex(2);
        // Escape unloads the dialog.
        QTest::keyClick(&o, Qt::Key_Escape);
        QVERIFY(!Optionen::Geladen());
        // Optionen::Form() gives a new dialog; reading the field only touches it.
        Optionen::Form().txt_Rasse->text();
        // The new dialog starts on tab 1 with the button hidden, although the old one was left on
        // tab 3.
        QCOMPARE(Optionen::Form().tbs_Option->currentIndex(), 0);
        QVERIFY(Optionen::Form().pic_TestReset->isHidden());
    }

    void durchsuchen_data()
    {
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("feldtext");
        QTest::addColumn<QString>("antwort");  // "-" Cancel
        QTest::addColumn<QString>("gespeichert");
        // "anfang" is the folder the file dialog is opened in; "<tmp>" and "<heim>" are replaced
        // by the temporary and home folders.
        QTest::addColumn<QString>("anfang");
        // Field 1 keeps only the chosen file's folder, field 2 the file and field 3 the path as
        // chosen; an empty or blank field opens in the home folder, or in "/" for field 3.
        QTest::newRow("1 empty") << 1 << "" << "<tmp>/Scans/sheet1.bmp" << "<tmp>/Scans/" << "<heim>";
        // The "scan" folder exists, so the dialog starts in it, and the choice "scan/scan" stores
        // the folder "scan/".
        QTest::newRow("1 folder named like its file") << 1 << "<tmp>/scan/" << "<tmp>/scan/scan" << "<tmp>/scan/"
                                                      << "<tmp>/scan/";
        QTest::newRow("1 blanks, new file") << 1 << "  " << "<tmp>/A/neu.bmp" << "<tmp>/A/" << "<heim>";
        // The existing logo.jpg makes the dialog start in its folder.
        QTest::newRow("2 existing file") << 2 << "<tmp>/logo.jpg" << "<tmp>/b/kopf.bmp" << "<tmp>/b/kopf.bmp" << "<tmp>";
        QTest::newRow("2 metafile") << 2 << "" << "<tmp>/b/Kopf.EMF" << "<tmp>/b/Kopf.EMF" << "<heim>";
        QTest::newRow("3 empty") << 3 << "" << "<tmp>/my prog" << "<tmp>/my prog" << "/";
        // Cancel leaves the field as it was, and the start folder is still derived from that text.
        QTest::newRow("1 cancel") << 1 << "<tmp>/alt/" << "-" << "<tmp>/alt/" << "<tmp>/alt/";
        QTest::newRow("2 cancel") << 2 << "" << "-" << "" << "<heim>";
        QTest::newRow("3 cancel") << 3 << "/usr/bin/x" << "-" << "/usr/bin/x" << "/usr/bin/x";
    }

    void durchsuchen()
    {
        QFETCH(int, nr);
        QFETCH(QString, feldtext);
        QFETCH(QString, antwort);
        QFETCH(QString, gespeichert);
        QFETCH(QString, anfang);
        const QString tmp = m_tmp.path();
        auto ersetze = [&tmp](QString s) {
            return s.replace(QLatin1String("<tmp>"), tmp).replace(QLatin1String("<heim>"), Pfade::heimOrdner());
        };
        // Creates the file and the folder that the "existing file" and "folder named like its
        // file" rows rely on.
        Testumgebung::schreibeDatei(tmp + QStringLiteral("/logo.jpg"), "x");
        QDir().mkpath(tmp + QStringLiteral("/scan"));
        hauptfenster();
        Optionen& o = Testumgebung::optionenGezeigt();
        // Field 2 is on page index 2, fields 1 and 3 on index 1.
        o.tbs_Option->setCurrentIndex(nr == 2 ? 2 : 1);
        o.txt_Arbeit(nr)->setText(ersetze(feldtext));
        // Queues the dialog service's answer; nullopt stands for Cancel.
        Dateidialog::Test::antworteDatei(antwort == QLatin1String("-") ? std::nullopt
                                                                      : std::optional<QString>(ersetze(antwort)));
        QTest::mouseClick(o.lab_Durchsuchen(nr), Qt::LeftButton);
        QCOMPARE(o.txt_Arbeit(nr)->text(), ersetze(gespeichert));
        const QString filter = nr == 2 ? QStringLiteral("Alle Bild-Dateien (*.bmp *.jpg *.jpeg *.emf *.wmf);;Bitmap-Dateien (*.bmp);;"
                                                        "JPEG-Dateien (*.jpg *.jpeg);;Metafile-Dateien (*.emf *.wmf);;Alle Dateien (*)")
                                       : QStringLiteral("Alle Dateien (*)");
        // Exactly one call is logged, as "oeffnen|Durchsuchen|start folder|filter"; field 2 gets
        // the picture filter, the others "Alle Dateien (*)".
        QCOMPARE(Dateidialog::Test::protokoll(),
                 QStringList{QStringLiteral("oeffnen|Durchsuchen|%1|%2").arg(ersetze(anfang), filter)});
        // No wait cursor may stay behind after the dialog closes.
        QVERIFY(!Ablauf::IstSanduhr());
        QVERIFY(!QApplication::overrideCursor());
    }

    // The letterhead filter's five entries in each language (the English JPEG slot's trailing
    // blank is dropped).
    void durchsuchenFilter_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("filter");
        // The picture patterns shared by the first entry in all three languages.
        const QString alle = QStringLiteral(" (*.bmp *.jpg *.jpeg *.emf *.wmf);;");
        QTest::newRow("de") << 0
                            << QStringLiteral("Alle Bild-Dateien") + alle
                                   + QStringLiteral("Bitmap-Dateien (*.bmp);;JPEG-Dateien (*.jpg *.jpeg);;"
                                                    "Metafile-Dateien (*.emf *.wmf);;Alle Dateien (*)");
        QTest::newRow("en") << 1
                            << QStringLiteral("All picture files") + alle
                                   + QStringLiteral("Bitmap files (*.bmp);;JPEG files (*.jpg *.jpeg);;Metafiles (*.emf *.wmf);;All files (*)");
        QTest::newRow("fr") << 2
                            << QStringLiteral("Tous les fichiers-image.") + alle
                                   + QStringLiteral("Fichiers Bitmap (*.bmp);;Fichiers JPEG (*.jpg *.jpeg);;"
                                                    "Métafichiers (*.emf *.wmf);;Tous les fichiers (*)");
    }

    void durchsuchenFilter()
    {
        QFETCH(int, sprache);
        QFETCH(QString, filter);
        hauptfenster();
        // Only the text table is switched, with no new labelling of the dialog; the filter is
        // built when Browse is clicked.
        Texte::SprachtabelleFuellen(sprache);
        Optionen& o = Testumgebung::optionenGezeigt();
        o.tbs_Option->setCurrentIndex(2);
        QTest::mouseClick(o.lab_Durchsuchen(2), Qt::LeftButton);
        // section(u'|', 3) takes everything after the third bar, which is the whole filter with
        // its ";;" separators.
        QCOMPARE(Dateidialog::Test::protokoll().value(0).section(u'|', 3), filter);
        // Restores German for the rest of this test run.
        Texte::SprachtabelleFuellen(0);
    }

    // Browsing again starts where the first choice went, and each choice replaces the last.
    void durchsuchenZweimal()
    {
        const QString tmp = m_tmp.path();
        // Creates b/kopf.bmp so that the second browse for field 2 starts in its folder.
        Testumgebung::schreibeDatei(tmp + QStringLiteral("/b/kopf.bmp"), "x");
        hauptfenster();
        Optionen& o = Testumgebung::optionenGezeigt();
        o.tbs_Option->setCurrentIndex(1);
        o.txt_Arbeit(1)->clear();
        // Two answers are queued and used in order, one per click.
        Dateidialog::Test::antworteDatei(tmp + QStringLiteral("/Scans/sheet1.bmp"));
        Dateidialog::Test::antworteDatei(tmp + QStringLiteral("/Andere/sheet2.bmp"));
        QTest::mouseClick(o.lab_Durchsuchen(1), Qt::LeftButton);
        QTest::mouseClick(o.lab_Durchsuchen(1), Qt::LeftButton);
        // The second choice replaced the first: the field holds the "Andere" folder.
        QCOMPARE(o.txt_Arbeit(1)->text(), tmp + QStringLiteral("/Andere/"));
        o.tbs_Option->setCurrentIndex(2);
        o.txt_Arbeit(2)->clear();
        Dateidialog::Test::antworteDatei(tmp + QStringLiteral("/b/kopf.bmp"));
        // The second answer is Cancel, so field 2 keeps the first choice.
        Dateidialog::Test::antworteDatei(std::nullopt);
        QTest::mouseClick(o.lab_Durchsuchen(2), Qt::LeftButton);
        QTest::mouseClick(o.lab_Durchsuchen(2), Qt::LeftButton);
        QCOMPARE(o.txt_Arbeit(2)->text(), tmp + QStringLiteral("/b/kopf.bmp"));
        QStringList anfaenge;
        for (const QString& eintrag : Dateidialog::Test::protokoll())
            anfaenge << eintrag.section(u'|', 2, 2);
        // Start folders in order: home for the empty field 1, the first choice's "Scans/" folder,
        // home for the cleared field 2, then the existing file's folder "b" without a trailing
        // slash.
        QCOMPARE(anfaenge, (QStringList{Pfade::heimOrdner(), tmp + QStringLiteral("/Scans/"),
                                        Pfade::heimOrdner(), tmp + QStringLiteral("/b")}));
        QVERIFY(!Ablauf::IstSanduhr());
        QVERIFY(!QApplication::overrideCursor());
    }

    void schriftBriefkopf()
    {
        // Letterhead font in the file: Arial, 12 point, bold (-1), not italic (0).
        hauptfenster(kStart + "[Briefkopf]\nSchriftArt=Arial\n" + QString::fromUtf8("SchriftGröße=12\n").toUtf8()
                     + "SchriftFett=-1\nSchriftKursiv=0\n");
        Optionen& o = Testumgebung::optionenGezeigt();
        o.tbs_Option->setCurrentIndex(2);
        QFont gewaehlt(QStringLiteral("DejaVu Serif"));
        gewaehlt.setPointSize(14);
        gewaehlt.setItalic(true);
        // Queues the font the chooser returns: DejaVu Serif 14, italic, not bold.
        Dateidialog::Test::antworteSchrift(gewaehlt);
        QTest::mouseClick(o.lab_Schrift(0), Qt::LeftButton);
        // The chooser is offered the stored family and the sizes 8 to 24.
        QCOMPARE(Dateidialog::Test::protokoll(),
                 QStringList{"schrift|Schrift|Arial|8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24"});
        // The letterhead globals take the chosen font at once, bold 0 and italic -1 matching the
        // chosen QFont.
        QCOMPARE(SchriftName[0], QStringLiteral("DejaVu Serif"));
        QCOMPARE(SchriftGroesse[0], 14);
        QCOMPARE(SchriftFett[0], 0);
        QCOMPARE(SchriftKursiv[0], -1);
        // Cancel of the chooser changes nothing; Cancel of the dialog reads the file again.
        QTest::mouseClick(o.lab_Schrift(0), Qt::LeftButton);
        QCOMPARE(SchriftName[0], QStringLiteral("DejaVu Serif"));
        // The dialog's Cancel reads the stored Arial, 12, bold, not italic back into the globals.
        QTest::mouseClick(o.bef_Abbrechen, Qt::LeftButton);
        QCOMPARE(SchriftName[0], QStringLiteral("Arial"));
        QCOMPARE(SchriftGroesse[0], 12);
        QCOMPARE(SchriftFett[0], -1);
        QCOMPARE(SchriftKursiv[0], 0);
    }

    // The chooser starts from the stored letterhead font.
    void schriftVorgaben()
    {
        hauptfenster(kStart + "[Briefkopf]\nSchriftArt=Arial\n" + QString::fromUtf8("SchriftGröße=12\n").toUtf8()
                     + "SchriftFett=-1\nSchriftKursiv=-1\n");
        // Switches off the queued answers, so the real chooser opens modally and can be inspected.
        Dateidialog::Test::aus();
        QFont start;
        // With a zero delay the lambda runs once the chooser's modal loop is running; it reads the
        // chooser's preset through its child widgets named Fett, Kursiv, Groessen and Familien and
        // then rejects it.
        QTimer::singleShot(0, [&start] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                start = QFont();
                start.setBold(d->findChild<QCheckBox*>(QStringLiteral("Fett"))->isChecked());
                start.setItalic(d->findChild<QCheckBox*>(QStringLiteral("Kursiv"))->isChecked());
                start.setPointSize(d->findChild<QListWidget*>(QStringLiteral("Groessen"))->currentItem()->text().toInt());
                start.setFamily(d->findChild<QListWidget*>(QStringLiteral("Familien"))->currentItem()->text());
                d->reject();
            }
        });
        // Calls the click handler directly; the call returns only after the timer rejected the
        // chooser.
        Optionen::Form().lab_Schrift_Click(0);
        // Switches the queued answers back on for later tests.
        Dateidialog::Test::ein();
        QCOMPARE(start.family(), QStringLiteral("Arial"));
        QCOMPARE(start.pointSize(), 12);
        // Both flags are -1 in the file, so both boxes start ticked.
        QVERIFY(start.bold());
        QVERIFY(start.italic());
    }

    void schriftProtokoll()
    {
        hauptfenster();
        Optionen& o = Testumgebung::optionenGezeigt();
        // The second font's button is on page index 3.
        o.tbs_Option->setCurrentIndex(3);
        QFont gewaehlt(QStringLiteral("Arial"));
        gewaehlt.setPointSize(10);
        Dateidialog::Test::antworteSchrift(gewaehlt);
        QTest::mouseClick(o.lab_Schrift(1), Qt::LeftButton);
        // Unlike the letterhead font, this entry carries only the single size 10 after the family.
        QCOMPARE(Dateidialog::Test::protokoll(), QStringList{"schrift|Schrift|Arial|10"});
        QCOMPARE(SchriftName[1], QStringLiteral("Arial"));
        // The chosen font is not italic, so the flag is 0.
        QCOMPARE(SchriftKursiv[1], 0);
    }

    void zoom_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    void zoom()
    {
        QFETCH(bool, ok);
        HG& hg = hauptfenster();
        Optionen& o = Testumgebung::optionenGezeigt();
        o.tbs_Option->setCurrentIndex(1);
        // Clicks at x 6, halfway down the button, on the indicator end of the option button.
        QTest::mouseClick(o.opt_Zoom(3), Qt::LeftButton, {}, QPoint(6, o.opt_Zoom(3)->height() / 2));
        // Collects the numbers of the ticked zoom menu entries 1 to 4, e.g. "3".
        auto ticks = [&hg] {
            QString r;
            for (int i = 1; i <= 4; ++i)
                if (hg.men_Zoom(i)->isChecked())
                    r += QString::number(i);
            return r;
        };
        // Choosing the option ticks the main window's menu entry 3 at once, while the zoom level
        // stays 1.
        QCOMPARE(ticks(), QStringLiteral("3"));
        QCOMPARE(ZoomStufe, 1);
        // OK stores 3 as the default zoom; Cancel puts the tick back on entry 1.
        QTest::mouseClick(ok ? o.bef_OK : o.bef_Abbrechen, Qt::LeftButton);
        if (ok)
            QCOMPARE(Ini::text("Allgemeines", "Default Zoom", "?", ini()), QStringLiteral("3"));
        else
            QCOMPARE(ticks(), QStringLiteral("1"));
    }

    // The Test action moves the dialog left of the main window; the move-back button centres it.
    void zurueck()
    {
        HG& hg = hauptfenster();
        // Places both windows so that the dialog starts over the main window.
        hg.move(300, 100);
        hg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hg));
        Optionen& o = Testumgebung::optionenGezeigt();
        o.move(320, 150);
        o.tbs_Option->setCurrentIndex(2);
        QTest::mouseClick(o.bef_TestReset, Qt::LeftButton);
        QVERIFY(!o.pic_Rechts->isHidden());
        // After Test the move-back button is shown and the dialog stands left of the main window.
        QVERIFY(o.x() < hg.x());
        const int oben = o.y();
        QTest::mouseClick(o.pic_Rechts, Qt::LeftButton);
        QVERIFY(o.pic_Rechts->isHidden());
        // Moving back keeps the vertical position.
        QCOMPARE(o.y(), oben);
        // Centre of the main window's frame; one pixel of slack allows for halving odd widths: a
        // main window at 300 and 801 wide has its centre at 700, which a dialog 400 wide at x 500
        // matches.
        const int mitte = hg.x() + hg.frameGeometry().width() / 2;
        QVERIFY2(qAbs(o.x() + o.frameGeometry().width() / 2 - mitte) <= 1, qPrintable(QString::number(o.x())));
    }

    // Faces: OK and Cancel show the pressed face until the next showing; the others go back on
    // mouse-up; every picture button clicks on release over itself only.
    void flaechen()
    {
        HG& hg = hauptfenster();
        Optionen& o = Testumgebung::optionenGezeigt();
        // k is the pressed face the Cancel picture keeps after the dialog is cancelled.
        const QImage k = hg.pic_ButtonK->pixmap().toImage();
        // Resting faces: OK ButtonD, Cancel ButtonN, Browse ButtonKN, the close cross CancelUp and
        // the move-back button RechtsUp.
        QCOMPARE(o.pic_OK->pixmap().toImage(), hg.pic_ButtonD->pixmap().toImage());
        QCOMPARE(o.pic_Abbrechen->pixmap().toImage(), hg.pic_ButtonN->pixmap().toImage());
        QCOMPARE(o.pic_Durchsuchen(1)->pixmap().toImage(), hg.pic_ButtonKN->pixmap().toImage());
        QCOMPARE(o.pic_Cancel->pixmap().toImage(), hg.pic_CancelUp->pixmap().toImage());
        QCOMPARE(o.pic_Rechts->pixmap().toImage(), hg.pic_RechtsUp->pixmap().toImage());
        // A press and a release outside: no click.
        o.tbs_Option->setCurrentIndex(1);
        // Pressing the Browse label shows the pressed face on its picture.
        QTest::mousePress(o.lab_Durchsuchen(1), Qt::LeftButton);
        QCOMPARE(o.pic_Durchsuchen(1)->pixmap().toImage(), hg.pic_ButtonKK->pixmap().toImage());
        // Releasing at (-3, -3) lies outside the label: the face goes back, and no dialog call is
        // logged.
        QTest::mouseRelease(o.lab_Durchsuchen(1), Qt::LeftButton, {}, QPoint(-3, -3));
        QCOMPARE(o.pic_Durchsuchen(1)->pixmap().toImage(), hg.pic_ButtonKN->pixmap().toImage());
        QVERIFY(Dateidialog::Test::protokoll().isEmpty());
        QTest::mousePress(o.pic_Cancel, Qt::LeftButton);
        QCOMPARE(o.pic_Cancel->pixmap().toImage(), hg.pic_CancelDown->pixmap().toImage());
        QTest::mouseRelease(o.pic_Cancel, Qt::LeftButton, {}, QPoint(-3, -3));
        QCOMPARE(o.pic_Cancel->pixmap().toImage(), hg.pic_CancelUp->pixmap().toImage());
        // The release outside the close cross did not unload the dialog.
        QVERIFY(Optionen::Geladen());
        // Cancel keeps its pressed face while hidden; the next showing restores it.
        QTest::mouseClick(o.bef_Abbrechen, Qt::LeftButton);
        QVERIFY(o.isHidden());
        QCOMPARE(o.pic_Abbrechen->pixmap().toImage(), k);
        // Showing the dialog again restores Cancel's resting face.
        Testumgebung::optionenGezeigt();
        QCOMPARE(o.pic_Abbrechen->pixmap().toImage(), hg.pic_ButtonN->pixmap().toImage());
        // None of these buttons takes the keyboard focus, so clicking them leaves the focus where
        // it was.
        for (QWidget* w : {static_cast<QWidget*>(o.bef_OK), static_cast<QWidget*>(o.lab_Schrift(0)),
                           static_cast<QWidget*>(o.pic_Cancel)})
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    }

    // The dialog draws its own title strip; its close cross unloads it.
    void titelleiste()
    {
        hauptfenster();
        Optionen& o = Testumgebung::optionenGezeigt();
        // The dialog has no window frame; it draws its own strip.
        QVERIFY(o.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(o.lab_Top->text(), QStringLiteral("Optionen"));
        // The right end picture is flush with the dialog's right edge.
        QCOMPARE(o.pic_Ende->x() + o.pic_Ende->width(), o.width());
        // The close cross starts 23 pixels from the right edge.
        QCOMPARE(o.width() - o.pic_Cancel->x(), 23);
        QTest::mouseClick(o.pic_Cancel, Qt::LeftButton);
        // Clicking the cross unloads the dialog.
        QVERIFY(!Optionen::Geladen());
    }

    // Under the application font of the forms, every caption fits its control in all three
    // languages, on every page.
    void beschriftungenPassen_data()
    {
        // Supplies the "sprache" column with one row per language.
        Testumgebung::dreiSprachen();
    }

    void beschriftungenPassen()
    {
        QFETCH(int, sprache);
        // Maps the forms' font to Liberation Sans; the old mapping is removed first, so rows do
        // not stack substitutions.
        QFont::removeSubstitutions(QStringLiteral("MS Sans Serif"));
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        const QFont vorher = QApplication::font();
        // Eight-point MS Sans Serif as the application font, before the main window and dialog are
        // built.
        QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
        hauptfenster();
        Texte::SprachtabelleFuellen(sprache);
        BeschrifteOptionen();
        // The dialog is measured without being shown, so pages that are not current are checked as
        // well.
        Optionen& o = Optionen::Form();
        const QStringList breit = zuBreit(&o);
        // The old font is restored before the verdict, because a failing QVERIFY2 leaves the test
        // at once and would otherwise leave the font set for later tests.
        QApplication::setFont(vorher);
        QVERIFY2(breit.isEmpty(), qPrintable(breit.join(QStringLiteral("; "))));
    }
};

ALARIX_TEST_MAIN(TestOptionenKnoepfe)
#include "tst_optionenknoepfe.moc"
