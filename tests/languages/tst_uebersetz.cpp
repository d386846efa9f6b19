// The translation editor through its real window: keys and buttons, the rows it saves, typing
// that survives activation, the test buttons and the move back, the creation language, the tab
// chain, the button faces and the layout that holds the longest labels.
#include "../common/Testumgebung.h"

#include "languages/Beschriften.h"
#include "languages/Protokolltexte.h"
#include "languages/Uebersetz.h"
#include "main/HG.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Ablauf.h"
#include "platform/Bildfeld.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"
#include "platform/Titelleiste.h"
#include "settings/Optionen.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
// Drives the translation editor through its real window and checks, in the settings file, which
// rows each way out saves. Before every test, init builds a fresh program whose settings hold
// [Start] and a single [Translate] key, Item505, which the editor loads into row 0. The drawing,
// preview and help seams are stubbed, so clicks run without real output. Helpers open the editor
// and wait for it, read the [Translate] section back, and make the settings file unwritable.
// Further tests cover the test buttons, move-back, title strip, creation language, tab order,
// button faces and measures.
const QByteArray kEinstellungen = "[Start]\nNeu=False\n[Translate]\nItem505=Cubitalindex (mein)\n";

// The keys of section [Translate] of the settings file, with their values.
QStringList uebersetzung()
{
    // Collects trimmed "key=value" lines only while the last section header read was [Translate].
    // A later header with any other name switches collecting off again, and lines without '='
    // (such as blank lines) are skipped. With kEinstellungen unchanged, the result is the single
    // entry "Item505=Cubitalindex (mein)".
    QStringList l;
    bool drin = false;
    for (const QByteArray& z : Testumgebung::leseDatei(Haupt::IniDatei).split('\n')) {
        // Trimming lets a header with trailing blanks or a carriage return still match.
        if (z.startsWith('['))
            drin = z.trimmed() == "[Translate]";
        else if (drin && z.contains('='))
            l << QString::fromUtf8(z.trimmed());
    }
    return l;
}

// Opens the editor through UebersetzZeigen and returns the one form instance. A window that never
// gets exposed only logs a warning, so the checks that follow, not this helper, report the
// failure.
Übersetz& editorGezeigt()
{
    UebersetzZeigen();
    Übersetz& u = Übersetz::Form();
    if (!QTest::qWaitForWindowExposed(&u))
        qWarning("editor not exposed");
    return u;
}

// Writes an ordinary file named "blockiert" and then points the settings path inside it as if it
// were a folder. Any later attempt to write Moravo.ini there therefore fails.
void blockiereEinstellungen()
{
    const QString blockiert = Testumgebung::konfig() + QStringLiteral("/blockiert");
    Testumgebung::schreibeDatei(blockiert, "kein Ordner");
    Haupt::IniDatei = blockiert + QStringLiteral("/Moravo.ini");
}

// Converts twips to pixels at 96 dpi with 1440 twips to the inch, rounded: px(240) = 16, px(1800)
// = 120, px(350) = 23.33, rounded to 23.
int px(double twips) { return qRound(twips * 96.0 / 1440.0); }
}

class TestUebersetz : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LaufzeitEinrichten();
        Testumgebung::ohneRaiseWarnungen();
    }

    void init()
    {
        // Each test gets a fresh program and a main window built from kEinstellungen, with the
        // drawing, preview and help seams stubbed out. The German language table (0) is loaded and
        // the main window labelled before any editor is opened.
        Testumgebung::programmVorbereiten();
        Testumgebung::nahtLeer({"KurvenZeichnen", "ZeichneKorrelation", "ProtokollZeichnen", "ProtokollVorschau",
                                "HilfeAnzeigen"});
        Testumgebung::hauptfenster(kEinstellungen);
        Texte::SprachtabelleFuellen(0);
        BeschrifteHG();
    }

    void cleanup() { Testumgebung::programmAufraeumen(); }

    // schluessel is 36 when the rows were saved, one key per row, with row 0 stored as Item505. It
    // is 1 when only the original Item505 remains. offen tells whether the editor is still loaded
    // afterwards, which is true only for F1.
    void tasten_data()
    {
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<int>("schluessel");  // keys in [Translate] afterwards
        QTest::addColumn<bool>("offen");
        QTest::newRow("Return in row 35") << "return35" << 36 << false;
        QTest::newRow("keypad Enter in row 0") << "enter0" << 36 << false;
        QTest::newRow("click OK") << "ok" << 36 << false;
        QTest::newRow("Esc") << "esc" << 1 << false;
        QTest::newRow("click cancel") << "abbrechen" << 1 << false;
        QTest::newRow("click close cross") << "kreuz" << 1 << false;
        QTest::newRow("F1") << "f1" << 1 << true;
    }

    // Each way out of the editor, after "x" was typed into row 35.
    void tasten()
    {
        QFETCH(QString, aktion);
        QFETCH(int, schluessel);
        QFETCH(bool, offen);
        Übersetz& u = editorGezeigt();
        // The text is typed before recording starts and the message log is cleared, so only what
        // the exit action causes lands in the seam and message logs.
        QTest::keyClicks(u.txt_(35), QStringLiteral("x"));
        Naht::aufzeichnen(true);
        Meldung::Test::leeren();
        if (aktion == QLatin1String("return35"))
            QTest::keyClick(u.txt_(35), Qt::Key_Return);
        else if (aktion == QLatin1String("enter0"))
            QTest::keyClick(u.txt_(0), Qt::Key_Enter, Qt::KeypadModifier);
        else if (aktion == QLatin1String("ok"))
            QTest::mouseClick(u.bef_OK, Qt::LeftButton);
        else if (aktion == QLatin1String("esc"))
            QTest::keyClick(u.txt_(35), Qt::Key_Escape);
        else if (aktion == QLatin1String("abbrechen"))
            QTest::mouseClick(u.bef_Abbrechen, Qt::LeftButton);
        else if (aktion == QLatin1String("kreuz"))
            QTest::mouseClick(u.pic_Cancel, Qt::LeftButton);
        else if (aktion == QLatin1String("f1"))
            QTest::keyClick(u.txt_(35), Qt::Key_F1);
        const QStringList abschnitt = uebersetzung();
        QCOMPARE(abschnitt.size(), schluessel);
        // A save writes all 36 rows: row 35's "x" appears under Item033, and row 0's loaded text
        // keeps its key Item505. So the 36 keys are the rows themselves and nothing more.
        if (schluessel == 36) {
            QVERIFY(abschnitt.contains(QStringLiteral("Item033=x")));
            QVERIFY(abschnitt.contains(QStringLiteral("Item505=Cubitalindex (mein)")));
        }
        // Every way out except F1 unloads the editor and its row store. None of them may pop up a
        // message box, and only F1 reaches the help seam.
        QCOMPARE(Übersetz::Geladen(), offen);
        QCOMPARE(Uebersetzungsspeicher::Vorhanden(), offen);
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        QCOMPARE(Naht::protokoll().contains(QStringLiteral("HilfeAnzeigen")), aktion == QLatin1String("f1"));
    }

    // A save that fails is reported; the editor stays open with its rows.
    void speichernScheitert()
    {
        Übersetz& u = editorGezeigt();
        QTest::keyClicks(u.txt_(35), QStringLiteral("x"));
        // The path is blocked after the editor has loaded its rows, so loading works and only the
        // save triggered by Return hits the unwritable location.
        blockiereEinstellungen();
        Meldung::Test::leeren();
        QTest::keyClick(u.txt_(35), Qt::Key_Return);
        // The editor must stay loaded, keeping both the typed row 35 and the loaded row 0, and
        // exactly one critical box with the fixed German text is expected.
        QVERIFY(Übersetz::Geladen());
        QCOMPARE(u.txt_(35)->text(), QStringLiteral("x"));
        QCOMPARE(u.txt_(0)->text(), QStringLiteral("Cubitalindex (mein)"));
        const auto meldungen = Meldung::Test::protokoll();
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen.first().symbol, Meldung::Symbol::Kritisch);
        QCOMPARE(meldungen.first().text, QStringLiteral("Speichern ist nicht möglich."));
    }

    // Saved rows load when the editor is created; returning to it keeps what was typed.
    void tippenBleibt()
    {
        Übersetz& u = editorGezeigt();
        QCOMPARE(u.txt_(0)->text(), QStringLiteral("Cubitalindex (mein)"));
        u.txt_(0)->clear();
        QTest::keyClicks(u.txt_(0), QStringLiteral("CI neu"));
        QTest::keyClicks(u.txt_(5), QStringLiteral("Tergit"));
        // Activating the main window and then the editor again must not reload the rows from the
        // settings. The row store already holds the typed text of row 5.
        HG::Form().Form_Activate();
        u.Form_Activate();
        QCOMPARE(u.txt_(0)->text(), QStringLiteral("CI neu"));
        QCOMPARE(u.txt_(5)->text(), QStringLiteral("Tergit"));
        QCOMPARE(Uebersetzungsspeicher::Speicher().text(5), QStringLiteral("Tergit"));
    }

    void testknopf_data()
    {
        // seite is the test button pressed, protokoll the record option checked in the options
        // dialog, and vorschau the argument expected at the preview seam. Page 1 yields 1 with
        // option 0 and 3 with option 2; page 2 with option 1 yields 2.
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("protokoll");
        QTest::addColumn<int>("vorschau");
        QTest::newRow("page 1, one page") << 1 << 0 << 1;
        QTest::newRow("page 1, CI and DV") << 1 << 2 << 3;
        QTest::newRow("page 2") << 2 << 1 << 2;
    }

    // The test saves the rows, shows the page through the view switcher and steps aside.
    void testknopf()
    {
        QFETCH(int, seite);
        QFETCH(int, protokoll);
        QFETCH(int, vorschau);
        HG& hg = HG::Form();
        Optionen::Form().opt_Protokoll(protokoll)->setChecked(true);
        Übersetz& u = editorGezeigt();
        // The height is kept so it can be compared after the editor steps aside.
        const int y = u.y();
        QTest::keyClicks(u.txt_(35), QStringLiteral("x"));
        Naht::aufzeichnen(true);
        Naht::leeren();
        QTest::mouseClick(u.bef_Test(seite), Qt::LeftButton);
        // The test button saves the rows (36 keys) and switches the main window to the record view
        // with no view item ticked. It also shows the move-back button and moves the editor to x =
        // -467 at the same height. The hourglass and override cursor must be gone once the click
        // returns.
        QVERIFY(Naht::protokollMitArgumenten().contains(QStringLiteral("ProtokollVorschau(%1)").arg(vorschau)));
        QCOMPARE(uebersetzung().size(), 36);
        QVERIFY(!hg.pic_Protokoll->isHidden());
        QVERIFY(hg.Kurve2->isHidden());
        for (int i : {0, 2, 3, 4})
            QVERIFY(!hg.men_Ansicht(i)->isChecked());
        QVERIFY(!u.pic_Rechts->isHidden());
        QCOMPARE(u.x(), -467);
        QCOMPARE(u.y(), y);
        QVERIFY(!Ablauf::IstSanduhr());
        QVERIFY(!QApplication::overrideCursor());
        // Re-activating the main window must not take the record view away.
        hg.Form_Activate();
        QVERIFY(!hg.pic_Protokoll->isHidden());
    }

    // A failed save during a test is reported with the normal cursor, and the test goes on.
    void testOhneSpeichern()
    {
        Übersetz& u = editorGezeigt();
        blockiereEinstellungen();
        Naht::aufzeichnen(true);
        Meldung::Test::leeren();
        // The callback runs while the message is up and checks that the hourglass is already off
        // at that moment, not just afterwards.
        Meldung::Test::beiMeldung([](const Meldung::Eintrag&) { QVERIFY(!Ablauf::IstSanduhr()); });
        QTest::mouseClick(u.bef_Test(1), Qt::LeftButton);
        // One failure message is shown, yet the preview still runs and the editor still steps
        // aside.
        QCOMPARE(Meldung::Test::protokoll().size(), 1);
        QVERIFY(Naht::protokoll().contains(QStringLiteral("ProtokollVorschau")));
        QCOMPARE(u.x(), -467);
        QVERIFY(!QApplication::overrideCursor());
    }

    void vorschauTexte_data()
    {
        QTest::addColumn<bool>("uebersetzen");
        QTest::newRow("translation on") << true;
        QTest::newRow("translation off") << false;
    }

    // Page 1 takes the rows as typed when the translation is on, else the language's texts; the
    // rows are saved either way. (The page-1 composition fills the record texts.)
    void vorschauTexte()
    {
        QFETCH(bool, uebersetzen);
        // The stub makes the preview fill the record texts, so pKlasse can be read afterwards.
        Naht::ersetze(QStringLiteral("ProtokollVorschau"), [](const QVariantList&) {
            ProtokollTexteFuellen();
            return QVariant();
        });
        Optionen::Form().chk_Übersetzen->setChecked(uebersetzen);
        Übersetz& u = editorGezeigt();
        QTest::keyClicks(u.txt_(16), QStringLiteral("KL-U"));
        QTest::mouseClick(u.bef_Test(1), Qt::LeftButton);
        // With translation on, row 16's typed "KL-U" becomes the class text; with it off, the
        // language text sKlasse stays. Row 16 is saved under Item004 in both cases.
        QCOMPARE(Protokolltexte::pKlasse, uebersetzen ? QStringLiteral("KL-U") : Texte::sKlasse);
        QVERIFY(uebersetzung().contains(QStringLiteral("Item004=KL-U")));
    }

    // Page 2 composes nothing of its own: it shows the texts of the last page-1 composition.
    void seite2OhneFuellen()
    {
        // The stub refills the record texts for every page except 2.
        Naht::ersetze(QStringLiteral("ProtokollVorschau"), [](const QVariantList& a) {
            if (a.value(0).toInt() != 2)
                ProtokollTexteFuellen();
            return QVariant();
        });
        Optionen::Form().chk_Übersetzen->setChecked(true);
        Übersetz& u = editorGezeigt();
        QTest::mouseClick(u.bef_Test(1), Qt::LeftButton);
        // Row 29's "S2" does not reach pSeite2 through the page-2 test. The next page-1 test
        // composes it, giving the earlier text with "S2" appended.
        const QString vorher = Protokolltexte::pSeite2;
        QTest::keyClicks(u.txt_(29), QStringLiteral("S2"));
        QTest::mouseClick(u.bef_Test(2), Qt::LeftButton);
        QCOMPARE(Protokolltexte::pSeite2, vorher);
        QTest::mouseClick(u.bef_Test(1), Qt::LeftButton);
        QCOMPARE(Protokolltexte::pSeite2, vorher + QStringLiteral("S2"));
    }

    // The move-back button brings the editor beside the main window where that stands now.
    void zurueck()
    {
        HG& hg = HG::Form();
        Übersetz& u = editorGezeigt();
        // Before any test, the move-back button is hidden; the test click moves the editor aside
        // and shows it.
        QVERIFY(u.pic_Rechts->isHidden());
        const int y = u.y();
        QTest::mouseClick(u.bef_Test(1), Qt::LeftButton);
        // The main window is moved after the editor stepped aside, so the expected x = 313 follows
        // the main window's new place. y stays the same, and the button hides again, also in the
        // editor opened anew after cancel.
        hg.move(300, 200);
        QTest::mouseClick(u.pic_Rechts, Qt::LeftButton);
        QCOMPARE(u.x(), 313);
        QCOMPARE(u.y(), y);
        QVERIFY(u.pic_Rechts->isHidden());
        QTest::mouseClick(u.bef_Abbrechen, Qt::LeftButton);
        QVERIFY(editorGezeigt().pic_Rechts->isHidden());
    }

    // The editor's title strip does not drag it; the options dialog's strip drags its window.
    void titelleisteZiehen()
    {
        Übersetz& u = editorGezeigt();
        const QPoint vorher = u.pos();
        // Dragging the editor's strip by (30, 15) must leave its position unchanged even after
        // pending events run. The same drag on the options dialog moves it by exactly that offset,
        // and QTRY_COMPARE waits for the move to arrive.
        Testumgebung::leisteZiehen(u.pic_top, QPoint(30, 15));
        QCoreApplication::processEvents();
        QCOMPARE(u.pos(), vorher);
        Optionen& o = Testumgebung::optionenGezeigt();
        const QPoint start = o.pos();
        Testumgebung::leisteZiehen(o.pic_top, QPoint(30, 15));
        QTRY_COMPARE(o.pos(), start + QPoint(30, 15));
    }

    // Opened again while it exists the editor is only shown, not placed again.
    void nochmalZeigen()
    {
        Übersetz& u = editorGezeigt();
        // The page-2 test moves the editor to x = -467. Showing it again keeps that place and
        // returns the same instance.
        QTest::mouseClick(u.bef_Test(2), Qt::LeftButton);
        QCOMPARE(editorGezeigt().x(), -467);
        QCOMPARE(&editorGezeigt(), &u);
    }

    // An editor keeps the language it was created in until it is closed.
    void erstellungssprache()
    {
        // With translation on, filling the record texts loads the editor without showing it, in
        // German as set by init. Switching the main window to language 1 afterwards must leave
        // that instance's texts German. Only the editor created after Esc closes it carries the
        // English texts.
        Optionen::Form().chk_Übersetzen->setChecked(true);
        ProtokollTexteFuellen();
        QVERIFY(Übersetz::Geladen());
        QVERIFY(Übersetz::Form().isHidden());
        HG::Form().men_Sprache(1)->trigger();
        Übersetz& u = editorGezeigt();
        QCOMPARE(u.lab_Top->text(), QString::fromUtf8("Protokoll übersetzen"));
        QCOMPARE(u.lab_(16)->text(), QStringLiteral("Klasse"));
        QCOMPARE(u.bef_Abbrechen->text(), QStringLiteral("Abbrechen"));
        QTest::keyClick(u.txt_(3), Qt::Key_Escape);
        Übersetz& neu = editorGezeigt();
        QCOMPARE(neu.lab_Top->text(), QStringLiteral("Translation of record"));
        QCOMPARE(neu.lab_(16)->text(), QStringLiteral("Class"));
        QCOMPARE(neu.bef_Abbrechen->text(), QStringLiteral("Cancel"));
        QCOMPARE(neu.bef_Test(1)->text(), QStringLiteral("Test Page 1"));
        QCOMPARE(neu.bef_OK->text(), QStringLiteral("OK"));
    }

    // Tab visits every row once, in the designed order, and comes back to row 35.
    void tabfolge()
    {
        Übersetz& u = editorGezeigt();
        // The window must be active before keys go to it; focus starts in row 35.
        u.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&u));
        QCOMPARE(QApplication::focusWidget(), u.txt_(35));
        const QList<int> folge = {34, 33, 17, 16, 15, 31, 13, 32, 14, 12, 30, 11, 29, 27, 9, 28, 10, 8,
                                  26, 7,  25, 24, 6,  23, 5,  4,  22, 21, 3,  2,  20, 1,  19, 18, 0, 35};
        QList<int> besucht;
        // Each of the 36 Tab presses records the row that now has focus, or -1 if focus left the
        // rows. folge ends with 35, so the chain visits every row once and returns to where it
        // began.
        for (int i = 0; i < 36; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            int r = -1;
            for (int k = 0; k < 36; ++k)
                if (QApplication::focusWidget() == u.txt_(k))
                    r = k;
            besucht << r;
        }
        QCOMPARE(besucht, folge);
    }

    void gesichter_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("taste");
        // Six buttons times left and right mouse buttons make twelve rows, named like "ok left".
        for (const char* k : {"ok", "abbrechen", "test1", "test2", "kreuz", "rechts"})
            for (int t : {int(Qt::LeftButton), int(Qt::RightButton)})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(k), t == Qt::LeftButton ? "left" : "right")))
                    << QString::fromLatin1(k) << t;
    }

    // Any mouse button shows the pressed face and, released, the button's own face.
    void gesichter()
    {
        QFETCH(QString, knopf);
        QFETCH(int, taste);
        HG& hg = HG::Form();
        Übersetz& u = editorGezeigt();
        // The click handlers are replaced by no-ops, so releasing a button neither closes nor
        // moves the editor, and the face can still be read.
        Naht::ersetze(QStringLiteral("Übersetz.bef_OK_Click"), [](const QVariantList&) { return QVariant(); });
        Naht::ersetze(QStringLiteral("Übersetz.bef_Abbrechen_Click"), [](const QVariantList&) { return QVariant(); });
        Naht::ersetze(QStringLiteral("Übersetz.bef_Test_Click"), [](const QVariantList&) { return QVariant(); });
        Naht::ersetze(QStringLiteral("Übersetz.pic_Cancel_Click"), [](const QVariantList&) { return QVariant(); });
        Naht::ersetze(QStringLiteral("Übersetz.pic_Rechts_Click"), [](const QVariantList&) { return QVariant(); });
        // ziel receives the mouse and flaeche shows the face. gedrueckt and los are the main
        // window's reference pictures for pressed and released. The cross and move-back buttons
        // are their own face.
        struct Fall {
            QLabel* ziel;
            QLabel* flaeche;
            QLabel* gedrueckt;
            QLabel* los;
        };
        const QMap<QString, Fall> faelle = {
            {"ok", {u.bef_OK, u.pic_OK, hg.pic_ButtonK, hg.pic_ButtonD}},
            {"abbrechen", {u.bef_Abbrechen, u.pic_Abbrechen, hg.pic_ButtonK, hg.pic_ButtonN}},
            {"test1", {u.bef_Test(1), u.pic_Test(1), hg.pic_ButtonK, hg.pic_ButtonN}},
            {"test2", {u.bef_Test(2), u.pic_Test(2), hg.pic_ButtonK, hg.pic_ButtonN}},
            {"kreuz", {u.pic_Cancel, u.pic_Cancel, hg.pic_CancelDown, hg.pic_CancelUp}},
            {"rechts", {u.pic_Rechts, u.pic_Rechts, hg.pic_RechtsDown, hg.pic_RechtsUp}}};
        const Fall f = faelle.value(knopf);
        // It is shown first because the move-back button stays hidden until a test has run.
        f.ziel->show();
        QTest::mousePress(f.ziel, Qt::MouseButton(taste));
        // Comparing images checks the picture contents, not whether the same pixmap object is
        // shared.
        QCOMPARE(f.flaeche->pixmap().toImage(), f.gedrueckt->pixmap().toImage());
        QTest::mouseRelease(f.ziel, Qt::MouseButton(taste));
        QCOMPARE(f.flaeche->pixmap().toImage(), f.los->pixmap().toImage());
    }

    void masse_data()
    {
        // Supplies the sprache column that masse fetches.
        Testumgebung::dreiSprachen();
    }

    // Every row label holds its text; the boxes, the right column and the window make room.
    void masse()
    {
        QFETCH(int, sprache);
        // The language table is filled before the editor is created, since an editor keeps the
        // language it was created in.
        Texte::SprachtabelleFuellen(sprache);
        Übersetz& u = editorGezeigt();
        for (int r = 0; r < 36; ++r) {
            QLabel* l = u.lab_(r);
            // Each label's text, measured in its own font, must fit the label's width, and the
            // failing text is printed. Row r (0 to 17) sits left of row r + 18, so the left boxes
            // must end before the right labels start.
            QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
            QVERIFY(l->geometry().right() < u.txt_(r)->x());
            QVERIFY(u.txt_(r)->geometry().right() < u.width());
        }
        for (int r = 0; r < 18; ++r)
            QVERIFY(u.txt_(r)->geometry().right() < u.lab_(r + 18)->x());
        // The window must be at least px(fensterBreite) wide for zero label widths, and the fixed
        // places must hold. The first label sits at px(240) = 16, and row 35's box is px(3380) =
        // 225 wide. OK sits at width - 120 and the cross at width - 23.
        const UebersetzMasse m = uebersetzMasse(0, 0);
        QCOMPARE(u.lab_(0)->x(), px(240));
        QCOMPARE(u.txt_(35)->width(), px(3380));
        QCOMPARE(u.pic_OK->x(), u.width() - px(1800));
        QCOMPARE(u.pic_Cancel->x(), u.width() - px(350));
        QVERIFY(u.width() >= px(m.fensterBreite));
    }

    // The designed places when every label fits the designed width.
    void entwurfsmasse()
    {
        // For label widths 1000 and 2000, the designed places come back unchanged. Widths 1800 and
        // 4000 keep the left label width at 1800 and shift the right box and the window width by
        // 105 + 325 = 430 twips.
        const UebersetzMasse m = uebersetzMasse(1000, 2000);
        QCOMPARE(m.txtLinks, 2040.0);
        QCOMPARE(m.labRechts, 3900.0);
        QCOMPARE(m.txtRechts, 7680.0);
        QCOMPARE(m.fensterBreite, 11280.0);
        const UebersetzMasse breiter = uebersetzMasse(1800, 4000);
        QCOMPARE(breiter.labLinksBreite, 1800.0);
        QCOMPARE(breiter.txtRechts, 7680.0 + 105 + 325);
        QCOMPARE(breiter.fensterBreite, 11280.0 + 105 + 325);
    }
};

ALARIX_TEST_MAIN(TestUebersetz)
#include "tst_uebersetz.moc"
