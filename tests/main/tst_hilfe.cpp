// The help file, the about box and the measuring-help window: which key closes which window,
// which file F1 opens in each language, a missing file's message, placement and lifetime.
#include "../common/Testumgebung.h"

#include "main/HG.h"
#include "main/Hilfe.h"
#include "main/Info.h"
#include "main/MessHilfe.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Bildknopf.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Starter.h"

#include <QDir>
#include <QLabel>
#include <QPointer>

using namespace Haupt;

namespace {
// Shows and returns the about window only for the exact name "Info". Any other name, including
// "Kreuz" or a typo, falls through to the measuring-help window. Each test row therefore passes
// one of those two names.
QWidget* fenster(const QString& name)
{
    if (name == QLatin1String("Info")) {
        InfoZeigen();
        return Info::Zeiger();
    }
    MessHilfeZeigen();
    return MessHilfe::Zeiger();
}

// Uses the same split as fenster(): "Info" asks Info::Geladen(), every other name asks
// MessHilfe::Geladen(). The tests use it to see whether a key, click or close has unloaded the
// window.
bool geladen(const QString& name) { return name == QLatin1String("Info") ? Info::Geladen() : MessHilfe::Geladen(); }
}

// m_programm is a temporary directory that serves as the program folder. The help files
// A-XD/A-XE/A-XF.html are written there per row, so each row controls whether the file F1 looks
// for exists.
class TestHilfe : public QObject {
    Q_OBJECT

    QTemporaryDir m_programm;

private slots:
    // Runs once for the whole test case, before any init(). It sets up the runtime and turns off
    // the raise warnings that showing the windows would otherwise print.
    void initTestCase()
    {
        LaufzeitEinrichten();
        Testumgebung::ohneRaiseWarnungen();
    }

    void init()
    {
        Testumgebung::programmVorbereiten();
        // The program folder is pointed at the temporary directory first. The directory is then
        // wiped and recreated, so every row starts with no help file and no leftover directory
        // from an "ordner" row.
        Pfade::setzeProgrammOrdner(m_programm.path());
        QDir(m_programm.path()).removeRecursively();
        QDir().mkpath(m_programm.path());
        // German locale and language table 0 are set before each row. A row that opens help
        // without switching language therefore expects the German file A-XD.html and the German
        // message title "Hilfe".
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Texte::SprachtabelleFuellen(0);
        // The main window is placed at 50,40 and exposed before each row. platzierung measures the
        // other windows' offsets from its actual position, not from these numbers.
        HG& hg = Testumgebung::hauptfenster();
        hg.move(50, 40);
        hg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hg));
    }

    // Resets the program and every replaced seam, then clears the program folder. The next init()
    // sets them all again from scratch.
    void cleanup()
    {
        ProgrammZuruecksetzen();
        Naht::alleZuruecksetzen();
        Pfade::setzeProgrammOrdner(QString());
    }

    // In this table, geschlossen means the window must be unloaded after the key, and hilfe means
    // the help launcher must have been called once. Return and keypad Enter close only Info, Esc
    // closes only MessHilfe, F1 opens help from both, and a letter does nothing.
    void tasten_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("mods");
        QTest::addColumn<bool>("geschlossen");
        QTest::addColumn<bool>("hilfe");
        // Keypad Enter is sent with the keypad modifier, as a real keypad produces it. This checks
        // that the modifier does not stop Info from closing.
        const int block = int(Qt::KeypadModifier);
        QTest::newRow("Info Return") << "Info" << int(Qt::Key_Return) << 0 << true << false;
        QTest::newRow("Info keypad Enter") << "Info" << int(Qt::Key_Enter) << block << true << false;
        QTest::newRow("Info Esc") << "Info" << int(Qt::Key_Escape) << 0 << false << false;
        QTest::newRow("Info F1") << "Info" << int(Qt::Key_F1) << 0 << false << true;
        QTest::newRow("Info a") << "Info" << int(Qt::Key_A) << 0 << false << false;
        QTest::newRow("MessHilfe Return") << "MessHilfe" << int(Qt::Key_Return) << 0 << false << false;
        QTest::newRow("MessHilfe keypad Enter") << "MessHilfe" << int(Qt::Key_Enter) << block << false << false;
        QTest::newRow("MessHilfe Esc") << "MessHilfe" << int(Qt::Key_Escape) << 0 << true << false;
        QTest::newRow("MessHilfe F1") << "MessHilfe" << int(Qt::Key_F1) << 0 << false << true;
        QTest::newRow("MessHilfe a") << "MessHilfe" << int(Qt::Key_A) << 0 << false << false;
    }

    void tasten()
    {
        QFETCH(QString, fenster);
        QFETCH(int, taste);
        QFETCH(int, mods);
        QFETCH(bool, geschlossen);
        QFETCH(bool, hilfe);
        // Language 0 is German, so F1 looks for A-XD.html. Writing the file lets the "hilfe" rows
        // reach the launcher without a message box.
        Testumgebung::schreibeDatei(m_programm.path() + QStringLiteral("/A-XD.html"), "<html></html>");
        QWidget* w = ::fenster(fenster);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The hint label gets text so an emptied label shows that help ran. The label is cleared
        // only in the F1 rows.
        HG::Form().lab_H->setText(QStringLiteral("     Hinweis"));
        QTest::keyClick(w, Qt::Key(taste), Qt::KeyboardModifiers(mods));
        QCOMPARE(!geladen(fenster), geschlossen);
        // Starter::Test::protokoll records each path the launcher was asked to open. One entry
        // means F1 reached it; zero means no key reached help.
        QCOMPARE(Starter::Test::protokoll().size(), hilfe ? 1 : 0);
        QCOMPARE(HG::Form().lab_H->text().isEmpty(), hilfe);
        QVERIFY(Meldung::Test::protokoll().isEmpty());
    }

    // sprache 0, 1 and 2 select German, English and French, and datei is the file each one must
    // look for. titel and meldung are the expected message-box title and text; they are empty in
    // rows where the file opens.
    void hilfedatei_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("vorhanden");  // "ja", "nein", "ordner", "abgelehnt" (the desktop refuses it)
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Deutsch") << 0 << "A-XD.html" << "ja" << "" << "";
        QTest::newRow("Englisch") << 1 << "A-XE.html" << "ja" << "" << "";
        QTest::newRow("Französisch fehlt") << 2 << "A-XF.html" << "nein" << "Aide"
                                            << QString::fromUtf8("Le fichier n'est pas trouvé.");
        QTest::newRow("Ordner statt Datei") << 0 << "A-XD.html" << "ordner" << "Hilfe"
                                            << QString::fromUtf8("Datei wurde nicht gefunden.");
        QTest::newRow("Deutsch abgelehnt") << 0 << "A-XD.html" << "abgelehnt" << "Hilfe"
                                           << QString::fromUtf8("Die Hilfe-Datei konnte nicht geöffnet werden.");
        QTest::newRow("Englisch abgelehnt") << 1 << "A-XE.html" << "abgelehnt" << "Help"
                                            << "The help file could not be opened.";
        QTest::newRow("Französisch abgelehnt") << 2 << "A-XF.html" << "abgelehnt" << "Aide"
                                               << QString::fromUtf8("Le fichier d'aide n'a pas pu être ouvert.");
    }

    void hilfedatei()
    {
        QFETCH(int, sprache);
        QFETCH(QString, datei);
        QFETCH(QString, vorhanden);
        QFETCH(QString, titel);
        QFETCH(QString, meldung);
        const QString pfad = m_programm.path() + u'/' + datei;
        // "ja" and "abgelehnt" both write the file. "ordner" creates a directory under the file's
        // name, so the path exists but is no file. "nein" leaves the path absent.
        if (vorhanden == QLatin1String("ja") || vorhanden == QLatin1String("abgelehnt"))
            Testumgebung::schreibeDatei(pfad, "<html></html>");
        else if (vorhanden == QLatin1String("ordner"))
            QDir().mkpath(pfad);
        // English is set through Texte::SpracheEnglisch; German and French fill the table with
        // their own index.
        if (sprache == 1)
            Texte::SpracheEnglisch();
        else
            Texte::SprachtabelleFuellen(sprache);
        HG::Form().lab_H->setText(QStringLiteral("     Hinweis"));
        const bool abgelehnt = vorhanden == QLatin1String("abgelehnt");
        // A false result makes the launcher report that the desktop refused the path. That is how
        // the "abgelehnt" rows are produced while the file itself exists.
        Starter::Test::setzeErgebnis(!abgelehnt);
        HilfeAnzeigen();
        // The hint label is emptied in every row, whether the file opened, was missing or was
        // refused.
        QVERIFY(HG::Form().lab_H->text().isEmpty());
        if (vorhanden == QLatin1String("ja")) {
            QCOMPARE(Starter::Test::protokoll(), QStringList{pfad});
            QVERIFY(Meldung::Test::protokoll().isEmpty());
            return;
        }
        // A missing file or a directory never reaches the launcher. A refused file reaches it once
        // with its full path. For example, in the French missing row the text is the path, a
        // newline, then "Le fichier n'est pas trouvé."
        QCOMPARE(Starter::Test::protokoll(), abgelehnt ? QStringList{pfad} : QStringList());
        const auto m = Meldung::Test::protokoll();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m.at(0).symbol, Meldung::Symbol::Ausruf);
        QCOMPARE(m.at(0).knoepfe, Meldung::Knoepfe::OK);
        QCOMPARE(m.at(0).titel, titel);
        // Refused, the message comes first and the path follows, to be opened by hand.
        QCOMPARE(m.at(0).text, abgelehnt ? meldung + u'\n' + pfad : pfad + u'\n' + meldung);
    }

    // The build puts the help pages beside the executable; they hold no script and no outside link.
    void mitgelieferteHilfe_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("sprache");
        QTest::newRow("de") << "A-XD.html" << "lang=\"de\"";
        QTest::newRow("en") << "A-XE.html" << "lang=\"en\"";
        QTest::newRow("fr") << "A-XF.html" << "lang=\"fr\"";
    }

    void mitgelieferteHilfe()
    {
        QFETCH(QString, datei);
        QFETCH(QString, sprache);
        // applicationDirPath() carries no trailing slash, so one is added before the file names
        // are joined.
        const QString ordner = QCoreApplication::applicationDirPath() + u'/';
        const QString html = QString::fromUtf8(Testumgebung::leseDatei(ordner + datei));
        QVERIFY(html.contains(sprache));
        QVERIFY(html.contains(QStringLiteral("href=\"Hilfe.css\"")));
        QVERIFY(QFileInfo(ordner + QStringLiteral("Hilfe.css")).isFile());
        // Both checks ignore case, so "<SCRIPT", "HTTP:" or "Https:" also fail the row.
        QVERIFY(!html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
        QVERIFY(!html.contains(QStringLiteral("http:"), Qt::CaseInsensitive));
        QVERIFY(!html.contains(QStringLiteral("https:"), Qt::CaseInsensitive));
        // The measuring-points figure and the twelve sections of the guide.
        QVERIFY(html.contains(QStringLiteral("src=\"Messpunkte.svg\"")));
        QVERIFY(QFileInfo(ordner + QStringLiteral("Messpunkte.svg")).isFile());
        // Only the literal "<h2 id=" is counted. A heading that writes another attribute before id
        // would not count toward the twelve.
        QCOMPARE(html.count(QStringLiteral("<h2 id=")), 12);
    }

    // versatz is the expected offset of the window's top-left corner from the main window's
    // top-left corner.
    void platzierung_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QPoint>("versatz");
        QTest::newRow("Info") << "Info" << QPoint(120, 147);
        QTest::newRow("MessHilfe") << "MessHilfe" << QPoint(107, 30);
    }

    void platzierung()
    {
        QFETCH(QString, fenster);
        QFETCH(QPoint, versatz);
        HG& hg = HG::Form();
        QWidget* w = ::fenster(fenster);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The short wait lets the window system finish placing the window before the positions are
        // read.
        QTest::qWait(50);
        auto lage = [&] {
            return QStringLiteral("%1,%2 main %3,%4").arg(w->x()).arg(w->y()).arg(hg.x()).arg(hg.y());
        };
        // A Manhattan distance of at most 1 pixel is allowed. With the main window at 50,40, Info
        // is expected at 170,187: 171,187 passes and 171,188 fails.
        QVERIFY2((QPoint(w->x(), w->y()) - QPoint(hg.x(), hg.y()) - versatz).manhattanLength() <= 1, qPrintable(lage()));
        // The measuring-help window is moved far away and grown. After the wait it must be back at
        // the same offset from the main window, so neither the move nor the new size changes where
        // it sits.
        if (fenster == QLatin1String("MessHilfe")) {
            w->move(500, 500);
            w->resize(w->width() + 20, w->height() + 10);
            QTest::qWait(50);
            QVERIFY2((QPoint(w->x(), w->y()) - QPoint(hg.x(), hg.y()) - versatz).manhattanLength() <= 1, qPrintable(lage()));
        }
    }

    void groessen()
    {
        QWidget* info = ::fenster(QStringLiteral("Info"));
        // The about box is fixed at 460×201. The cancel cross's left edge sits 23 pixels inside
        // the right edge, and pic_Ende ends exactly at the window's right edge.
        QCOMPARE(info->size(), QSize(460, 201));
        Info& i = Info::Form();
        QCOMPARE(i.width() - i.pic_Cancel->x(), 23);
        QCOMPARE(i.pic_Ende->x() + i.pic_Ende->width(), i.width());
        QWidget* mess = ::fenster(QStringLiteral("MessHilfe"));
        // The measuring-help window is 255×177, while the points picture reports 259×175.
        QCOMPARE(mess->size(), QSize(255, 177));
        QCOMPARE(MesspunkteBild().size(), QSize(259, 175));
    }

    // The cancel button lies over the picture; it covers none of the points' numbers, whose
    // lengths of caption do not move it in any language.
    void ziffernFrei_data() { Testumgebung::dreiSprachen(); }
    void ziffernFrei()
    {
        QFETCH(int, sprache);
        Texte::SprachtabelleFuellen(sprache);
        // The window is unloaded first, so it is rebuilt with the texts of the row's language. An
        // instance left over from an earlier row would keep its old caption.
        MessHilfe::Entladen();
        MessHilfe& m = *static_cast<MessHilfe*>(::fenster(QStringLiteral("MessHilfe")));
        QCOMPARE(m.bef_Abbrechen->text(), Texte::TextIn(sprache, QStringLiteral("sAbbrechen")));
        // The button area is the union of the caption button and its picture, so a number touching
        // either one fails.
        const QRect knopf = m.bef_Abbrechen->geometry().united(m.pic_Abbrechen->geometry());
        // The picture's origin is mapped from Bild into window coordinates. MesspunktZiffer
        // rectangles are relative to the picture, so each one is shifted by this corner before it
        // is compared with the button.
        const QRect bild = QRect(m.Bild->mapTo(&m, QPoint(0, 0)), MesspunkteBild().size());
        // Points 1 to 8 are checked one by one. The point number is the failure message, so a
        // failing row names the covered digit.
        for (int nr = 1; nr <= 8; ++nr) {
            const QRect ziffer = MesspunktZiffer(nr).translated(bild.topLeft());
            QVERIFY2(bild.contains(ziffer), qPrintable(QString::number(nr)));
            QVERIFY2(!ziffer.intersects(knopf), qPrintable(QString::number(nr)));
        }
    }

    void lebensdauer_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::newRow("Info") << "Info";
        QTest::newRow("MessHilfe") << "MessHilfe";
    }

    void lebensdauer()
    {
        QFETCH(QString, fenster);
        // A QPointer holds the first instance so its later deletion can be seen. A second show
        // must return the very same widget rather than a second window.
        QPointer<QWidget> erst = ::fenster(fenster);
        QWidget* zweit = ::fenster(fenster);
        QCOMPARE(zweit, erst.data());
        QVERIFY(erst->property("alarixFenster").toBool());
        // close() unloads the window at once (Geladen turns false), but the widget object is not
        // yet gone.
        erst->close();
        QVERIFY(!geladen(fenster));
        // Delivering the pending DeferredDelete events without running an event loop carries out
        // the deletion the close scheduled. After that the QPointer must be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(erst.isNull());
        // Showing again after the deletion must build and load a new instance.
        QWidget* neu = ::fenster(fenster);
        QVERIFY(neu);
        QVERIFY(geladen(fenster));
    }

    // Texts are set once: an open window keeps its language; reopened it takes the new one.
    void spracheBeimLaden()
    {
        // Both windows are built in German before the switch. The asserts below then check that
        // the switch leaves their captions alone until Entladen forces a rebuild.
        InfoZeigen();
        MessHilfeZeigen();
        Texte::SpracheEnglisch();
        QCOMPARE(Info::Form().lab_Top->text(), QStringLiteral("Alarix-Info"));
        QCOMPARE(MessHilfe::Form().windowTitle(), QStringLiteral("Messpunkte"));
        Info::Entladen();
        MessHilfe::Entladen();
        InfoZeigen();
        MessHilfeZeigen();
        QCOMPARE(Info::Form().lab_Top->text(), QStringLiteral("About Alarix"));
        QCOMPARE(MessHilfe::Form().windowTitle(), QStringLiteral("Measuring points"));
        QCOMPARE(MessHilfe::Form().bef_Abbrechen->text(), QStringLiteral("Cancel"));
    }

    void texte()
    {
        InfoZeigen();
        Info& i = Info::Form();
        // The explanation holds three lines, each ending in a newline. The second and third lines
        // begin with the » sign (U+00BB).
        QCOMPARE(i.lab_Erklärung->text(),
                 QString::fromUtf8("Merkmalsuntersuchung bei Honigbienen\n"
                                   "\u00BB Messung des Cubitalindex am Bildschirm mit der Maus\n"
                                   "\u00BB Messung der Korrelation von Hantelindex und Discoidalverschiebung\n"));
        QCOMPARE(i.lab_Version->text(), QStringLiteral("Version 1.0.0"));
        QCOMPARE(i.bef_OK->text(), QStringLiteral("OK"));
        QVERIFY(!i.lab_Copy->text().isEmpty());
        // The heading font must be Verdana and bold. The window also has no frame, so only the
        // picture buttons can close it.
        QCOMPARE(i.lab_Top->font().family(), QStringLiteral("Verdana"));
        QVERIFY(i.lab_Top->font().bold());
        QVERIFY(i.windowFlags() & Qt::FramelessWindowHint);
    }

    // The picture buttons: pressed face on mouse-down, a click on release closes the window;
    // a release outside does nothing.
    void knoepfe_data()
    {
        // "Kreuz" is no window name. It selects the about box's cancel cross instead of its OK
        // button, using the cross's own up and down pictures.
        QTest::addColumn<QString>("fenster");
        QTest::newRow("Info OK") << "Info";
        QTest::newRow("Info cross") << "Kreuz";
        QTest::newRow("MessHilfe") << "MessHilfe";
    }

    void knoepfe()
    {
        QFETCH(QString, fenster);
        HG& hg = HG::Form();
        QWidget* w = ::fenster(fenster == QLatin1String("Kreuz") ? QStringLiteral("Info") : fenster);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The OK button, the cross and the measuring-help cancel button are all Bildknopf. Their
        // faces are compared as images against the main window's picture sources:
        // pic_ButtonK/pic_ButtonD for the caption buttons, and pic_CancelDown/pic_CancelUp for the
        // cross.
        Bildknopf* knopf = fenster == QLatin1String("Info") ? Info::Form().bef_OK
                           : fenster == QLatin1String("Kreuz") ? Info::Form().pic_Cancel
                                                               : MessHilfe::Form().bef_Abbrechen;
        const QImage gedrueckt = (fenster == QLatin1String("Kreuz") ? hg.pic_CancelDown : hg.pic_ButtonK)->pixmap().toImage();
        const QImage geloest = (fenster == QLatin1String("Kreuz") ? hg.pic_CancelUp : hg.pic_ButtonD)->pixmap().toImage();
        QCOMPARE(knopf->flaeche()->pixmap().toImage(), geloest);
        // The buttons never take keyboard focus, so Return and Esc keep going to the window's own
        // key handling tested in tasten.
        QCOMPARE(knopf->focusPolicy(), Qt::NoFocus);
        QTest::mousePress(knopf, Qt::LeftButton);
        QCOMPARE(knopf->flaeche()->pixmap().toImage(), gedrueckt);
        // Releasing at -5,-5 lands outside the button. The face must return to released and the
        // window must stay loaded.
        QTest::mouseRelease(knopf, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(knopf->flaeche()->pixmap().toImage(), geloest);
        QVERIFY(Info::Geladen() || MessHilfe::Geladen());
        // A full click inside the button must unload the window the button belongs to.
        QTest::mouseClick(knopf, Qt::LeftButton);
        QVERIFY(fenster == QLatin1String("MessHilfe") ? !MessHilfe::Geladen() : !Info::Geladen());
    }

    // Both windows stay beside a usable main window.
    void nichtModal()
    {
        InfoZeigen();
        MessHilfeZeigen();
        // Both windows open non-modal and visible at the same time, while the main window stays
        // enabled.
        QVERIFY(!Info::Form().isModal());
        QVERIFY(!MessHilfe::Form().isModal());
        QVERIFY(!Info::Form().isHidden());
        QVERIFY(!MessHilfe::Form().isHidden());
        QVERIFY(HG::Form().isEnabled());
    }
};

ALARIX_TEST_MAIN(TestHilfe)
#include "tst_hilfe.moc"
