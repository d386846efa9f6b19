// The main window: menus and toolbar dispatch, keys, loading from the settings file, resizing,
// activation and the button faces, driven on the real window.
#include "../common/Testumgebung.h"

#include "languages/Beschriften.h"
#include "main/HG.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Bildfeld.h"
#include "platform/Ini.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Steuer.h"
#include "settings/Optionen.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

using namespace Haupt;

namespace {
// The settings file path that the window reads and that formLoad checks afterwards.
QString ini() { return Pfade::einstellungsDatei(); }

// Builds the main window through the test environment from the given settings-file contents. By
// default the contents hold only a Start section with Neu=False.
HG& neuesFenster(const QByteArray& einstellungen = "[Start]\nNeu=False\n")
{
    return Testumgebung::hauptfenster(einstellungen);
}

// Entry points whose calls the dispatch tests look for.
const QStringList kBefehle = {"AnsichtEinstellen", "Drucken_", "MessHilfe", "Übersetz", "Info", "Optionen",
                              "ErgebnisseImportieren", "BetriebsartSetzen", "NeueUntersuchung", "HinweisAnzeigen",
                              "HilfeAnzeigen", "men_Zoom_Click", "men_Sprache_Click", "men_Bearbeiten_Click"};

// Keeps the recorded calls, with their arguments and in call order, whose name is in kBefehle,
// either exactly or followed by '('. So "AnsichtEinstellen(Kurven)" is kept and other entries are
// dropped.
QStringList befehle()
{
    QStringList r;
    for (const QString& z : Naht::protokollMitArgumenten())
        for (const QString& b : kBefehle)
            if (z == b || z.startsWith(b + QLatin1Char('(')))
                r << z;
    return r;
}

void ersetzeBefehle()
{
    // Each listed entry point is replaced by a lambda returning an empty QVariant, so a triggered
    // item reaches that no-op instead of the command itself.
    for (const QString& b : kBefehle)
        Naht::ersetze(b, [](const QVariantList&) { return QVariant(); });
}
}

class TestHauptfenster : public QObject {
    Q_OBJECT

private slots:
    // Set up once for the whole run. Each test then prepares and cleans the program state around
    // itself.
    void initTestCase() { LaufzeitEinrichten(); }

    void init() { Testumgebung::programmVorbereiten(); }
    void cleanup() { Testumgebung::programmAufraeumen(); }

    // Each row gives a menu, an item index and the calls expected in order. File 0 sets mode 1 and
    // then starts a new examination. Help 4 shows hint 0 before Info. The hidden File 12 item
    // produces no call.
    void menues_data()
    {
        QTest::addColumn<QString>("menue");
        QTest::addColumn<int>("nr");
        QTest::addColumn<QStringList>("erwartet");
        const QString bm = QStringLiteral("BetriebsartSetzen(%1)");
        QTest::newRow("File 0") << "Datei" << 0
                                << QStringList{bm.arg(1), "NeueUntersuchung(true)"};
        QTest::newRow("File 1") << "Datei" << 1 << QStringList{QString::fromUtf8("AnsichtEinstellen(Öffnen)")};
        QTest::newRow("File 3") << "Datei" << 3 << QStringList{"ErgebnisseImportieren"};
        QTest::newRow("File 5") << "Datei" << 5 << QStringList{"AnsichtEinstellen(Bild laden)"};
        QTest::newRow("File 6") << "Datei" << 6 << QStringList{"AnsichtEinstellen(Grafik)"};
        QTest::newRow("File 8") << "Datei" << 8 << QStringList{"Drucken_"};
        QTest::newRow("File 9") << "Datei" << 9 << QStringList{"AnsichtEinstellen(Vorschau 1)"};
        QTest::newRow("File 10") << "Datei" << 10 << QStringList{"AnsichtEinstellen(Vorschau 2)"};
        QTest::newRow("File 12 hidden") << "Datei" << 12 << QStringList{};
        QTest::newRow("View 0") << "Ansicht" << 0 << QStringList{"AnsichtEinstellen(Alle)"};
        QTest::newRow("View 2") << "Ansicht" << 2 << QStringList{"AnsichtEinstellen(Merkmal)"};
        QTest::newRow("View 3") << "Ansicht" << 3 << QStringList{"AnsichtEinstellen(Kurven)"};
        QTest::newRow("View 4") << "Ansicht" << 4 << QStringList{"AnsichtEinstellen(Korrel)"};
        QTest::newRow("View 11") << "Ansicht" << 11 << QStringList{"AnsichtEinstellen(Tabelle)"};
        QTest::newRow("View 14") << "Ansicht" << 14 << QStringList{QString::fromUtf8("Übersetz")};
        QTest::newRow("Zoom 3") << "Zoom" << 3 << QStringList{"men_Zoom_Click(3)"};
        QTest::newRow("Extras 9") << "Extras" << 9 << QStringList{"Optionen"};
        QTest::newRow("Language 2") << "Sprache" << 2 << QStringList{"men_Sprache_Click(2)"};
        QTest::newRow("Help 0") << "Hilfe" << 0 << QStringList{"HilfeAnzeigen"};
        QTest::newRow("Help 1") << "Hilfe" << 1 << QStringList{"MessHilfe"};
        QTest::newRow("Help 4") << "Hilfe" << 4 << QStringList{"HinweisAnzeigen(0)", "Info"};
        QTest::newRow("Edit 11") << "Bearbeiten" << 11 << QStringList{"men_Bearbeiten_Click(11)"};
    }

    // Every menu item reaches its command; separators and hidden items do nothing.
    void menues()
    {
        QFETCH(QString, menue);
        QFETCH(int, nr);
        QFETCH(QStringList, erwartet);
        // Recording starts only after the window is built and the commands are replaced, so calls
        // made while the window is loading are not compared.
        HG& hg = neuesFenster();
        ersetzeBefehle();
        Naht::aufzeichnen(true);
        Feld<QAction>* feld = menue == "Datei"        ? &hg.men_Datei
                              : menue == "Ansicht"    ? &hg.men_Ansicht
                              : menue == "Zoom"       ? &hg.men_Zoom
                              : menue == "Extras"     ? &hg.men_Extras
                              : menue == "Sprache"    ? &hg.men_Sprache
                              : menue == "Bearbeiten" ? &hg.men_Bearbeiten
                                                      : &hg.men_Hilfe;
        // Checks that the item exists before it is used. It is then enabled because
        // QAction::trigger does nothing on a disabled action, and some items can start disabled
        // (File 10 under Art=0, see formLoad).
        QVERIFY((*feld)(nr));
        (*feld)(nr)->setEnabled(true);
        (*feld)(nr)->trigger();
        QCOMPARE(befehle(), erwartet);
    }

    // Separators sit at File 4, 7, 11 and 13. Some indices are gaps with no item at all, which is
    // what hat reports. View 8 and Extras 7 open the Zoom and Language submenus.
    void trennerUndLuecken()
    {
        HG& hg = neuesFenster();
        for (int nr : {4, 7, 11, 13})
            QVERIFY(hg.men_Datei(nr)->isSeparator());
        QVERIFY(!hg.men_Datei.hat(2));
        for (int nr : {1, 3, 10})
            QVERIFY(!hg.men_Bearbeiten.hat(nr));
        for (int nr : {1, 5, 7})
            QVERIFY(!hg.bef_Toolbar.hat(nr));
        QVERIFY(hg.bef_Toolbar(13)->isHidden());
        QVERIFY(!hg.men_Datei(12)->isVisible());
        QCOMPARE(hg.men_Ansicht(8)->menu(), hg.men_Zoom_);
        QCOMPARE(hg.men_Extras(7)->menu(), hg.men_Sprache_);
        QCOMPARE(hg.men_Sprache(2)->text(), QString::fromUtf8("Français"));
        QCOMPARE(hg.men_Zoom(4)->text(), QStringLiteral("Zoom x 4"));
    }

    // The toolbar buttons reach the same calls as their menu items; for example, button 9 matches
    // File 0 and button 10 matches File 8. Hidden button 13 reaches nothing.
    void toolbar_data()
    {
        QTest::addColumn<int>("nr");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("9") << 9 << QStringList{"BetriebsartSetzen(1)", "NeueUntersuchung(true)"};
        QTest::newRow("0") << 0 << QStringList{QString::fromUtf8("AnsichtEinstellen(Öffnen)")};
        QTest::newRow("14") << 14 << QStringList{"AnsichtEinstellen(Bild laden)"};
        QTest::newRow("6") << 6 << QStringList{"AnsichtEinstellen(Grafik)"};
        QTest::newRow("10") << 10 << QStringList{"Drucken_"};
        QTest::newRow("16") << 16 << QStringList{"AnsichtEinstellen(Vorschau 1)"};
        QTest::newRow("17") << 17 << QStringList{"AnsichtEinstellen(Vorschau 2)"};
        QTest::newRow("2") << 2 << QStringList{"AnsichtEinstellen(Alle)"};
        QTest::newRow("4") << 4 << QStringList{"AnsichtEinstellen(Kurven)"};
        QTest::newRow("11") << 11 << QStringList{"AnsichtEinstellen(Korrel)"};
        QTest::newRow("8") << 8 << QStringList{"AnsichtEinstellen(Merkmal)"};
        QTest::newRow("15") << 15 << QStringList{"AnsichtEinstellen(Tabelle)"};
        QTest::newRow("12") << 12 << QStringList{"MessHilfe"};
        QTest::newRow("13") << 13 << QStringList{};
    }

    void toolbar()
    {
        QFETCH(int, nr);
        QFETCH(QStringList, erwartet);
        HG& hg = neuesFenster();
        ersetzeBefehle();
        Naht::aufzeichnen(true);
        QToolButton* k = hg.bef_Toolbar(nr);
        // Enabled and shown so the click is delivered; a disabled widget does not react to mouse
        // clicks.
        k->setEnabled(true);
        k->show();
        QTest::mouseClick(k, Qt::LeftButton);
        QCOMPARE(befehle(), erwartet);
    }

    void tooltips()
    {
        // Table 1 is set before the window is built, and BeschrifteHG applies its captions.
        Texte::SprachtabelleFuellen(1);
        HG& hg = neuesFenster();
        BeschrifteHG();
        // Compared with the table, not the slot: texts that stop being applied fail here.
        QCOMPARE(hg.bef_Toolbar(15)->toolTip(), Texte::TextIn(Texte::Englisch, QStringLiteral("sErgebnisse")));
        // Rules out a pass where both the table entry and the tooltip are empty.
        QVERIFY(!hg.bef_Toolbar(15)->toolTip().isEmpty());
        QCOMPARE(hg.bef_Toolbar(13)->toolTip(), QString());
    }

    // Rasse=7 is out of range: no entry is selected (-1) and the click handler does not run. An
    // empty Rasse selects entry 0. Art=0 disables the second preview page in the menu and on the
    // toolbar.
    void formLoad_data()
    {
        QTest::addColumn<QByteArray>("einstellungen");
        QTest::addColumn<int>("rasse");
        QTest::addColumn<bool>("klick");
        QTest::addColumn<bool>("seite2");
        QTest::newRow("Rasse=2") << QByteArray("[Allgemeines]\nRasse=2\n") << 2 << true << true;
        QTest::newRow("Rasse=7") << QByteArray("[Allgemeines]\nRasse=7\n") << -1 << false << true;
        QTest::newRow("Rasse=") << QByteArray("[Allgemeines]\nRasse=\n") << 0 << true << true;
        QTest::newRow("Art=0") << QByteArray("[Protokoll]\nArt=0\n") << 0 << true << false;
        QTest::newRow("Art=1") << QByteArray("[Protokoll]\nArt=1\n") << 0 << true << true;
    }

    void formLoad()
    {
        QFETCH(QByteArray, einstellungen);
        QFETCH(int, rasse);
        QFETCH(bool, klick);
        QFETCH(bool, seite2);
        Naht::aufzeichnen(true);
        HG& hg = neuesFenster(einstellungen);
        // The race combo box always holds four entries, whatever the settings say.
        QCOMPARE(hg.cbo_Rasse->currentIndex(), rasse);
        QCOMPARE(hg.cbo_Rasse->count(), 4);
        QCOMPARE(hg.cbo_Rasse->itemText(3), QStringLiteral("Carpatica"));
        QCOMPARE(Naht::protokoll().contains(QStringLiteral("cbo_Rasse_Click")), klick);
        if (klick)
            QCOMPARE(Ini::zahl(QStringLiteral("Allgemeines"), QStringLiteral("Rasse"), -5, ini()), rasse);
        // Loading settings must not mark the examination as changed.
        QVERIFY(!Geaendert);
        QCOMPARE(hg.men_Datei(10)->isEnabled(), seite2);
        QCOMPARE(hg.bef_Toolbar(17)->isEnabled(), seite2);
        QCOMPARE(hg.Timer1->interval(), 200);
    }

    // The settings file has no zoom key and cannot be written. A zoom level of 3 set before the
    // form is built is expected back at 1 afterwards.
    void zoomOhneSchluesselUndSchreibgeschuetzt()
    {
        Testumgebung::schreibeDatei(ini(), "[Start]\nNeu=False\n");
        QFile::setPermissions(ini(), QFile::ReadOwner);
        ZoomStufe = 3;
        IniDatei = ini();
        HG::Form();
        QCOMPARE(ZoomStufe, 1);
    }

    // Enter anywhere in the main window takes over one bee, once per press.
    void enter_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<int>("taste");
        QTest::newRow("txt_UNr") << "txt_UNr" << int(Qt::Key_Return);
        QTest::newRow("cbo_Name") << "cbo_Name" << int(Qt::Key_Return);
        QTest::newRow("txt_Jahr") << "txt_Jahr" << int(Qt::Key_Return);
        QTest::newRow("Liste(0)") << "Liste0" << int(Qt::Key_Return);
        // Keypad Enter arrives as Key_Enter with the keypad modifier, which is set when the click
        // is sent.
        QTest::newRow("keypad") << "txt_UNr" << int(Qt::Key_Enter);
    }

    void enter()
    {
        QFETCH(QString, feld);
        QFETCH(int, taste);
        HG& hg = neuesFenster();
        // The window is shown and exposed so that setFocus takes effect and the key reaches the
        // focus widget.
        hg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hg));
        Naht::ersetze(QString::fromUtf8("ÜbernehmenStart"), [](const QVariantList&) { return QVariant(); });
        Naht::aufzeichnen(true);
        QWidget* w = feld == "txt_UNr"    ? static_cast<QWidget*>(hg.txt_UNr)
                     : feld == "cbo_Name" ? static_cast<QWidget*>(hg.cbo_Name)
                     : feld == "txt_Jahr" ? static_cast<QWidget*>(hg.txt_Jahr)
                                          : static_cast<QWidget*>(hg.Liste(0));
        hg.cbo_Name->setEditText(QStringLiteral("Huber"));
        w->setFocus();
        const int vorher = hg.cbo_Name->count();
        // Sends the key to whatever holds focus. A field can pass focus on, so the key falls back
        // to w only when no widget has focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key(taste),
                        taste == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(Naht::protokoll().count(QString::fromUtf8("ÜbernehmenStart")), 1);
        // An editable QComboBox normally adds its text as a new item on Return. The unchanged
        // count shows the window takes the key instead.
        QCOMPARE(hg.cbo_Name->count(), vorher);
    }

    // Return pressed in a field of the options window must not take over a bee in the main window.
    void enterInOptionenZaehltNicht()
    {
        neuesFenster();
        Naht::ersetze(QString::fromUtf8("ÜbernehmenStart"), [](const QVariantList&) { return QVariant(); });
        Naht::aufzeichnen(true);
        Optionen& o = Optionen::Form();
        o.show();
        o.txt_Rasse->setFocus();
        QTest::keyClick(o.txt_Rasse, Qt::Key_Return);
        QCOMPARE(Naht::protokoll().count(QString::fromUtf8("ÜbernehmenStart")), 0);
        o.hide();
    }

    // Resizing lays the view area out by the twips formulas; negative sizes are skipped.
    void groesse_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");  // client area of the strips (below the menu bar)
        QTest::newRow("design size") << 1016 << 587;
        QTest::newRow("large") << 1600 << 1100;
        QTest::newRow("list half") << 1016 << 543;  // pic_HG 501 px: (7515-5520-450)/2 = 772.5 -> 772
        QTest::newRow("tiny") << 300 << 120;
    }

    void groesse()
    {
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        HG& hg = neuesFenster();
        hg.show();
        // The menu bar's height is measured so that the central widget ends up exactly hoehe high.
        const int menue = hg.height() - hg.centralWidget()->height();
        const QRect kurve2Vorher = hg.Kurve2->geometry();
        const int containerVorher = hg.Container->width();
        hg.resize(breite, hoehe + menue);
        // Lets the resize and layout handlers run before anything is measured.
        QCoreApplication::processEvents();
        QCOMPARE(hg.centralWidget()->height(), hoehe);

        // 15 twips per pixel. px rounds to the nearest whole pixel, with halves going to the even
        // neighbour: px(772) = nearbyint(51.47) = 51.
        const auto tw = [](int px) { return px * 15.0; };
        const auto px = [](double t) { return int(std::nearbyint(t / 15.0)); };
        // The layout works from the outer frame width, window border included, converted to twips.
        const double W = tw(hg.frameGeometry().width());
        // The left column is at least its design width and holds the wing lists (widened to their rows).
        QVERIFY(hg.pic_HG->width() >= px(4065));
        QCOMPARE(hg.pic_HG->width(), hg.Liste(0)->geometry().right() + 1 + px(105));
        // The container takes the full width minus the left column and 120 twips.
        const double container = W - tw(hg.pic_HG->width()) - 120;
        const double ch = tw(hoehe) - 380 - 255;
        if (container >= 0)
            QCOMPARE(hg.Container->width(), px(container));
        else  // a negative width is not taken
            QCOMPARE(hg.Container->width(), containerVorher);
        // The logo's left edge sits 2100 twips in from the right of the frame width, and the hint
        // line spans the whole frame width.
        QCOMPARE(hg.pic_Logo->x(), px(W - 1950 - 150));
        QCOMPARE(hg.lab_H->width(), px(W));
        // Curve 2 is the container width minus 720 twips wide, and its height is half of
        // (container height minus 1700). Curve 1 sits 1200 twips below curve 2's height with the
        // same size. The diagram fills the container less its margins. If either size would be
        // negative, curve 2 keeps its earlier size.
        const double k2b = tw(hg.Container->width()) - 720;
        const double k2h = (tw(hg.Container->height()) - 1700) / 2;
        if (k2b >= 0 && k2h >= 0) {
            QCOMPARE(hg.Kurve2->geometry(), QRect(px(300), px(450), px(k2b), px(k2h)));
            QCOMPARE(hg.Kurve1->geometry(), QRect(px(300), px(tw(hg.Kurve2->height()) + 1200), px(k2b), hg.Kurve2->height()));
            QCOMPARE(hg.lab_Kurven(1)->y(), px(tw(hg.Kurve1->y()) - 300));
            QCOMPARE(hg.Diagram->geometry(),
                     QRect(px(300), px(450), px(tw(hg.Container->width()) - 720), px(tw(hg.Container->height()) - 980)));
        } else {
            QCOMPARE(hg.Kurve2->size(), kurve2Vorher.size());
        }
        // Each list is half of (left column height minus 5970 twips) high, rounded to whole twips
        // before the pixel conversion. List 1 starts 280 twips below the end of list 0.
        const double h = std::nearbyint((tw(hg.pic_HG->height()) - 5520 - 450) / 2);
        if (h >= 0) {
            QCOMPARE(hg.Liste(0)->height(), px(h));
            QCOMPARE(hg.Liste(1)->height(), px(h));
            QCOMPARE(hg.Liste(1)->y(), px(tw(hg.Liste(0)->y() + hg.Liste(0)->height()) + 280));
        }
        Q_UNUSED(ch);
        // For this row, (7515 - 5520 - 450) / 2 = 772.5 twips rounds to 772, which is 51 pixels
        // for each list.
        if (hoehe == 543) {
            QCOMPARE(hg.pic_HG->height(), 501);
            QCOMPARE(hg.Liste(0)->height(), 51);
        }
    }

    // Activation after one of the program's windows re-shows the ticked view.
    void aktivierung_data()
    {
        // The index of the ticked View item, among 0, 2, 3 and 4. The picture flag decides whether
        // the measuring picture is drawn again instead of a view being set.
        QTest::addColumn<int>("haken");  // -1 none
        QTest::addColumn<bool>("bildSichtbar");
        QTest::addColumn<bool>("eigenesFenster");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("curves after Info") << 3 << false << true << QStringList{"AnsichtEinstellen(Kurven)"};
        QTest::newRow("measuring picture") << 0 << true << true << QStringList{"MesspunkteZeichnen"};
        QTest::newRow("nothing ticked") << -1 << false << true << QStringList{};
        QTest::newRow("after a message box") << 3 << false << false << QStringList{};
    }

    void aktivierung()
    {
        QFETCH(int, haken);
        QFETCH(bool, bildSichtbar);
        QFETCH(bool, eigenesFenster);
        QFETCH(QStringList, erwartet);
        HG& hg = neuesFenster();
        hg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hg));
        // Ticks only the item given by haken; with -1 every one of the four is unticked.
        for (int i : {0, 2, 3, 4})
            hg.men_Ansicht(i)->setChecked(i == haken);
        hg.Bild->setVisible(bildSichtbar);
        QWidget anderes;
        // The property marks the other window as one of the program's own. With false it stands
        // for a foreign window such as a message box, after which no view is re-shown.
        anderes.setProperty("alarixFenster", eigenesFenster);
        anderes.show();
        anderes.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&anderes));
        Testumgebung::nahtLeer({"AnsichtEinstellen", "MesspunkteZeichnen"});
        // Recording starts only once the other window is active, so only calls caused by
        // reactivating the main window are compared.
        Naht::aufzeichnen(true);
        hg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&hg));
        QStringList r;
        for (const QString& z : Naht::protokollMitArgumenten())
            if (z.startsWith("AnsichtEinstellen") || z.startsWith("MesspunkteZeichnen"))
                r << z;
        QCOMPARE(r, erwartet);
    }

    // Clicking a toolbar button leaves the header field, which completes it first.
    void werkzeugknopfVollendetFeld()
    {
        HG& hg = neuesFenster();
        ersetzeBefehle();
        hg.show();
        QVERIFY(QTest::qWaitForWindowActive(&hg));
        hg.txt_Jahr->setFocus();
        QTest::keyClicks(hg.txt_Jahr, "95");
        QTest::mouseClick(hg.bef_Toolbar(4), Qt::LeftButton);
        // The two-digit year typed is expanded to four digits when the toolbar click takes focus
        // away from the field.
        QCOMPARE(hg.txt_Jahr->text(), QStringLiteral("1995"));
    }

    void knopfbilder()
    {
        HG& hg = neuesFenster();
        hg.show();
        const auto bild = [](const QLabel* l) { return l->pixmap().toImage(); };
        // Pressing either button shows the pressed face. Releasing shows face D on bef_Übernehm
        // but face N on bef_Lösch.
        QTest::mousePress(hg.bef_Übernehm, Qt::LeftButton);
        QCOMPARE(bild(hg.pic_Übernehm), bild(hg.pic_ButtonK));
        QTest::mouseRelease(hg.bef_Übernehm, Qt::LeftButton);
        QCOMPARE(bild(hg.pic_Übernehm), bild(hg.pic_ButtonD));
        QTest::mousePress(hg.bef_Lösch, Qt::LeftButton);
        QCOMPARE(bild(hg.pic_Lösch), bild(hg.pic_ButtonK));
        QTest::mouseRelease(hg.bef_Lösch, Qt::LeftButton);
        QCOMPARE(bild(hg.pic_Lösch), bild(hg.pic_ButtonN));
        // Makes sure the pressed and normal faces differ, so the comparisons above can tell them
        // apart.
        QVERIFY(bild(hg.pic_ButtonK) != bild(hg.pic_ButtonN));
    }

    // After clearing, the point count is 4 in mode 0 and 0 in mode 1.
    void messpunkteLoeschen_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("nummer");
        QTest::newRow("mode 0") << 0 << 4;
        QTest::newRow("mode 1") << 1 << 0;
    }

    void messpunkteLoeschen()
    {
        QFETCH(int, art);
        QFETCH(int, nummer);
        HG& hg = neuesFenster();
        Betriebsart = art;
        for (int i = 1; i <= 8; ++i) {
            MessX[i] = float(i * 10);
            MessY[i] = float(i * 20);
        }
        MesspunktNr = 8;
        hg.bef_Toolbar(3)->setEnabled(true);
        // Button 3 is enabled by hand, and mode setting is emptied so that clearing does not
        // change the mode just set.
        Testumgebung::nahtLeer({"BetriebsartSetzen"});
        hg.show();
        // The enlarged section (persistent) and a cross (transient) on the measuring picture.
        hg.Bild->show();
        hg.Bild->resize(40, 40);
        hg.Bild->setScaleMode(3);
        hg.Bild->setAutoRedraw(true);
        hg.Bild->Line(0, 0, 39, 39, 0x0000FF, true, true);
        hg.Bild->setAutoRedraw(false);
        hg.Bild->Line(0, 20, 39, 20, 0xFF0000);
        hg.Bild->setAutoRedraw(true);
        QCOMPARE(QColor(hg.Bild->grab().toImage().pixel(5, 20)), QColor(Qt::blue));
        QTest::mouseClick(hg.bef_Toolbar(3), Qt::LeftButton);
        // Clearing removes the transient layer, so pixel (5, 20) changes from blue to red.
        QCOMPARE(QColor(hg.Bild->grab().toImage().pixel(5, 20)), QColor(Qt::red));
        // All eight measuring points end up at -100, whichever mode is set.
        for (int i = 1; i <= 8; ++i) {
            QCOMPARE(MessX[i], -100.0f);
            QCOMPARE(MessY[i], -100.0f);
        }
        QCOMPARE(MesspunktNr, nummer);
    }
};

ALARIX_TEST_MAIN(TestHauptfenster)
#include "tst_hauptfenster.moc"
