// The print dialog on the real window: what loading shows and enables, the printer list at each
// activation, its keys and buttons, and that a print always works on what was chosen before the
// pending events ran.
#include "../common/Dialogschliesser.h"
#include "../common/Testumgebung.h"

#include "main/HG.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Ablauf.h"
#include "platform/Dateidialog.h"
#include "platform/Drucker.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"
#include "record/DruckDef.h"
#include "record/Drucken_.h"
#include "record/Protokoll.h"
#include "settings/Optionen.h"

#include <QComboBox>
#include <QDir>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>

namespace {
// Three destinations for the fake service; the list must show all three, so the count checks
// compare against 3.
const QStringList kDrei{QStringLiteral("RecA"), QStringLiteral("RecB"), QStringLiteral("RecA/duplex")};

// Shows the dialog and sends its activation synchronously, because the printer list is filled at
// activation and the tests read it right after.
Drucken_& gezeigt()
{
    DruckenZeigen();
    Drucken_& d = Drucken_::Form();
    QEvent aktiv(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&d, &aktiv);
    return d;
}

// Counts the recorded ProtokollDrucken calls. Init replaces them with an empty stub, so a "print"
// here is only this record.
int drucke() { return Naht::protokoll().count(QStringLiteral("ProtokollDrucken")); }
}

class TestDrucken : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Testumgebung::ohneRaiseWarnungen(); }

    void init()
    {
        Testumgebung::programmVorbereiten();
        Texte::SprachtabelleFuellen(0);
        Standarddrucker::Test::setze(QStringLiteral("RecA"), kDrei);
        Drucker::setzeDeviceName(QStringLiteral("RecA"));
        Testumgebung::hauptfenster();
        // These four become empty stubs: printing, help and chart drawing do nothing, but the
        // calls are still recorded once recording is on.
        Testumgebung::nahtLeer({"ProtokollDrucken", "HilfeAnzeigen", "KurvenZeichnen", "ZeichneKorrelation"});
        Naht::aufzeichnen(true);
    }

    void cleanup()
    {
        ProgrammZuruecksetzen();
        Naht::alleZuruecksetzen();
        Standarddrucker::Test::aus();
        // Laden switches the language, so the table is set back to the first one.
        Texte::SprachtabelleFuellen(0);
    }

    void laden_data()
    {
        QTest::addColumn<int>("protokoll");
        QTest::addColumn<int>("sprache");
        QTest::addColumn<bool>("frei");
        QTest::addColumn<QStringList>("texte");
        QTest::newRow("one page, German") << 0 << 0 << false
                                          << QStringList{"Drucken", "Drucker:", "Seite 1", "Seite 2", "Seite 1 + 2", "Format:",
                                                         "A4 - Hochformat", "Drucken", "Abbrechen"};
        QTest::newRow("two pages, English") << 1 << 1 << true
                                            << QStringList{"Print", "Printer:", "Page 1", "Page 2", "Page 1 + 2", "Format:",
                                                           "A4 - Portrait", "Print", "Abort"};
        QTest::newRow("one page with DV, French")
            << 2 << 2 << false
            << QStringList{"Imprimer", "Imprimante:", "Page 1", "Page 2", "Page 1 + 2", "Le format:",
                           QString::fromUtf8("A4 - format à la française"), "Imprimer", "Finir"};
    }

    void laden()
    {
        QFETCH(int, protokoll);
        QFETCH(int, sprache);
        QFETCH(bool, frei);
        QFETCH(QStringList, texte);
        Texte::SprachtabelleFuellen(sprache);
        Steuer::waehle(Optionen::Form().opt_Protokoll(protokoll));
        Drucken_& d = Drucken_::Form();
        const QStringList ist{d.lab_Top->text(), d.lab_Drucker(0)->text(), d.opt_Druck(0)->text(), d.opt_Druck(1)->text(),
                              d.opt_Druck(2)->text(), d.lab_Drucker(4)->text(), d.lab_Drucker(5)->text(),
                              d.bef_Drucken->text(), d.bef_Abbrechen->text()};
        QCOMPARE(ist, texte);
        // Pages 2 and "1 + 2" are enabled only for opt_Protokoll(1), the two-page record; page 1
        // is always the preset choice.
        QCOMPARE(d.opt_Druck(1)->isEnabled(), frei);
        QCOMPARE(d.opt_Druck(2)->isEnabled(), frei);
        QVERIFY(d.opt_Druck(0)->isChecked());
        const HG& hg = HG::Form();
        // The dialog sits 147, 120 from the main window's frame corner. The close cross is 23
        // pixels in from the right edge, and pic_Ende ends flush with that edge.
        QCOMPARE(d.pos(), hg.frameGeometry().topLeft() + QPoint(147, 120));
        QCOMPARE(d.pic_Cancel->x(), d.width() - 23);
        QCOMPARE(d.pic_Ende->x() + d.pic_Ende->width(), d.width());
    }

    void aktivierung_data()
    {
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QString>("drucker");
        QTest::addColumn<int>("index");
        QTest::newRow("current printer") << kDrei << "RecB" << 1;
        QTest::newRow("other case") << kDrei << "recb" << -1;
        QTest::newRow("no printers") << QStringList() << "" << -1;
    }

    void aktivierung()
    {
        QFETCH(QStringList, liste);
        QFETCH(QString, drucker);
        QFETCH(int, index);
        // The fake's default and the program's printer agree. The index comes from an exact match:
        // "recb" finds nothing, and an empty list gives -1 too.
        Standarddrucker::Test::setze(drucker, liste);
        Drucker::setzeDeviceName(drucker);
        HG::Form().lab_H->setText(QStringLiteral("alt"));
        // Shown twice: the second activation refills the list instead of appending, so the count
        // stays the list's size.
        for (int mal = 0; mal < 2; ++mal) {
            Drucken_& d = gezeigt();
            QCOMPARE(d.cbo_Drucker->count(), liste.size());
            QCOMPARE(d.cbo_Drucker->currentIndex(), index);
        }
        // Activation clears the main window's hint label, which was set to "alt" above.
        QCOMPARE(HG::Form().lab_H->text(), QString());
    }

    void tasten_data()
    {
        QTest::addColumn<QString>("was");
        QTest::addColumn<int>("drucke");
        QTest::addColumn<bool>("zu");
        QTest::newRow("Return") << "Return" << 1 << true;
        QTest::newRow("Enter") << "Enter" << 1 << true;
        QTest::newRow("print button") << "bef_Drucken" << 1 << true;
        QTest::newRow("Esc") << "Esc" << 0 << true;
        QTest::newRow("cancel button") << "bef_Abbrechen" << 0 << true;
        QTest::newRow("close cross") << "pic_Cancel" << 0 << true;
        QTest::newRow("deactivation") << "deaktiviert" << 0 << true;
        QTest::newRow("F1") << "F1" << 0 << false;
        QTest::newRow("R") << "R" << 0 << false;
    }

    void tasten()
    {
        QFETCH(QString, was);
        QFETCH(int, drucke);
        QFETCH(bool, zu);
        Drucken_& d = gezeigt();
        d.show();
        d.cbo_Drucker->setFocus();
        // The record is cleared after showing, so only calls caused by the key or click below are
        // counted.
        Naht::leeren();
        // The guarded pointer turns null once the dialog is really deleted, which happens only
        // when the deferred deletions run below.
        QPointer<Drucken_> zeiger(&d);
        if (was == QLatin1String("Return"))
            QTest::keyClick(d.cbo_Drucker, Qt::Key_Return);
        else if (was == QLatin1String("Enter"))
            QTest::keyClick(d.cbo_Drucker, Qt::Key_Enter, Qt::KeypadModifier);
        else if (was == QLatin1String("Esc"))
            QTest::keyClick(d.cbo_Drucker, Qt::Key_Escape);
        else if (was == QLatin1String("F1"))
            QTest::keyClick(d.cbo_Drucker, Qt::Key_F1);
        else if (was == QLatin1String("R"))
            QTest::keyClick(d.cbo_Drucker, Qt::Key_R);
        else if (was == QLatin1String("deaktiviert")) {
            QEvent e(QEvent::WindowDeactivate);
            QCoreApplication::sendEvent(&d, &e);
        } else {
            QWidget* w = was == QLatin1String("bef_Drucken") ? static_cast<QWidget*>(d.bef_Drucken)
                         : was == QLatin1String("bef_Abbrechen") ? static_cast<QWidget*>(d.bef_Abbrechen)
                                                                   : static_cast<QWidget*>(d.pic_Cancel);
            QTest::mouseClick(w, Qt::LeftButton);
        }
        // The leading :: reaches the counting function, which the fetched variable drucke would
        // otherwise hide.
        QCOMPARE(::drucke(), drucke);
        QCOMPARE(Drucken_::Geladen(), !zu);
        if (was == QLatin1String("F1"))
            QCOMPARE(Naht::protokoll().count(QStringLiteral("HilfeAnzeigen")), 1);
        // F1 and R leave the dialog open with its selection unchanged.
        if (!zu)
            QCOMPARE(d.cbo_Drucker->currentIndex(), 0);
        // A closed dialog is only scheduled for deletion. Running the deferred deletions shows
        // whether this key really destroyed it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(zeiger.isNull(), zu);
    }

    // The same key or button three times: the first acts, the dialog is gone, and the further
    // presses (still reaching the closing dialog) neither print again nor disturb the main window.
    // Opened again, the dialog is a new one with the printer list once and page 1 chosen.
    void wiederholt_data()
    {
        QTest::addColumn<QString>("was");
        QTest::addColumn<int>("drucke");
        QTest::newRow("Return three times") << "Return" << 1;
        QTest::newRow("Esc three times") << "Esc" << 0;
        QTest::newRow("print button three times") << "bef_Drucken" << 1;
        QTest::newRow("cancel button three times") << "bef_Abbrechen" << 0;
    }

    void wiederholt()
    {
        QFETCH(QString, was);
        QFETCH(int, drucke);
        // The second round opens the dialog again, which must be a new one with the list filled
        // once and page 1 chosen.
        for (int runde = 0; runde < 2; ++runde) {
            Drucken_& d = gezeigt();
            d.show();
            QCOMPARE(d.cbo_Drucker->count(), kDrei.size());
            QVERIFY(d.opt_Druck(0)->isChecked());
            Steuer::waehle(d.opt_Druck(0));
            d.cbo_Drucker->setFocus();
            Naht::leeren();
            QPointer<Drucken_> zeiger(&d);
            // After the first press the dialog is only scheduled for deletion, so the second and
            // third presses still reach it. The guard ends the loop should it be deleted earlier.
            for (int mal = 0; mal < 3 && zeiger; ++mal) {
                if (was == QLatin1String("Return"))
                    QTest::keyClick(d.cbo_Drucker, Qt::Key_Return);
                else if (was == QLatin1String("Esc"))
                    QTest::keyClick(d.cbo_Drucker, Qt::Key_Escape);
                else
                    QTest::mouseClick(was == QLatin1String("bef_Drucken") ? static_cast<QWidget*>(d.bef_Drucken)
                                                                          : static_cast<QWidget*>(d.bef_Abbrechen),
                                      Qt::LeftButton);
                // The dialog is unloaded from the first press on; later presses do not bring it
                // back.
                QVERIFY(!Drucken_::Geladen());
            }
            QCOMPARE(::drucke(), drucke);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(zeiger.isNull());
            // The main window survived the repeated presses.
            QVERIFY(HG::Zeiger());
        }
    }

    // Any mouse button shows the pressed face; the print buttons keep it (their click closes the
    // dialog), the close cross shows its released face again on any release. Only a left click
    // acts, and a right click, pressed three times, leaves the dialog open.
    void knopfgesichter_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("zu");
        QTest::newRow("print, right") << "bef_Drucken" << int(Qt::RightButton) << false;
        QTest::newRow("cancel, right") << "bef_Abbrechen" << int(Qt::RightButton) << false;
        QTest::newRow("cross, right") << "pic_Cancel" << int(Qt::RightButton) << false;
        QTest::newRow("cancel, left") << "bef_Abbrechen" << int(Qt::LeftButton) << true;
        QTest::newRow("cross, left") << "pic_Cancel" << int(Qt::LeftButton) << true;
    }

    void knopfgesichter()
    {
        QFETCH(QString, knopf);
        QFETCH(int, taste);
        QFETCH(bool, zu);
        Drucken_& d = gezeigt();
        d.show();
        const HG& hg = HG::Form();
        const bool kreuz = knopf == QLatin1String("pic_Cancel");
        QLabel* w = kreuz ? static_cast<QLabel*>(d.pic_Cancel)
                    : knopf == QLatin1String("bef_Drucken") ? static_cast<QLabel*>(d.bef_Drucken)
                                                             : static_cast<QLabel*>(d.bef_Abbrechen);
        // The label whose pixmap shows the face. For the cross it is the clicked label itself, for
        // the two buttons a separate picture label.
        QLabel* flaeche = kreuz ? d.pic_Cancel : knopf == QLatin1String("bef_Drucken") ? d.pic_Drucken : d.pic_Abbrechen;
        // Faces are compared by pixmap cache key against the main window's shared pictures.
        // Buttons keep the pressed face after release; the cross returns to its released face.
        const qint64 gedrueckt = (kreuz ? hg.pic_CancelDown : hg.pic_ButtonK)->pixmap().cacheKey();
        const qint64 nachher = kreuz ? hg.pic_CancelUp->pixmap().cacheKey() : gedrueckt;
        // A right click is repeated three times to show it never closes the dialog. The left click
        // is done once, because after it the dialog is gone.
        for (int mal = 0; mal < (zu ? 1 : 3); ++mal) {
            QTest::mousePress(w, Qt::MouseButton(taste));
            QCOMPARE(flaeche->pixmap().cacheKey(), gedrueckt);
            QTest::mouseRelease(w, Qt::MouseButton(taste));
            QCOMPARE(Drucken_::Geladen(), !zu);
            QCOMPARE(flaeche->pixmap().cacheKey(), nachher);
        }
        // No row prints: the print button is only pressed with the right button here.
        QCOMPARE(::drucke(), 0);
    }

    // The choice made before the print is what prints, whatever the pending events do to the
    // dialog; a deactivation during the print closes it afterwards.
    void ausstehendeEreignisse_data()
    {
        QTest::addColumn<int>("ereignis");
        QTest::newRow("activation pending") << int(QEvent::WindowActivate);
        QTest::newRow("deactivation pending") << int(QEvent::WindowDeactivate);
    }

    void ausstehendeEreignisse()
    {
        QFETCH(int, ereignis);
        Drucken_& d = gezeigt();
        // RecB is chosen before the print, so the later checks show the choice survived the
        // pending event.
        Steuer::waehle(d.cbo_Drucker, 1);
        QVariantList seiten;
        Naht::ersetze(QStringLiteral("ProtokollDrucken"), [&](const QVariantList& a) {
            seiten = a;
            return QVariant();
        });
        // The event is only queued, so it is pending while Druckstart runs and may be handled
        // during the print.
        QCoreApplication::postEvent(&d, new QEvent(QEvent::Type(ereignis)));
        d.Druckstart();
        QCOMPARE(Drucker::DeviceName(), QStringLiteral("RecB"));
        QCOMPARE(Standarddrucker::Test::aufrufe(), QStringList{"RecB"});
        // One argument, 0: page 1, the preset choice, was passed to the print.
        QCOMPARE(seiten, QVariantList{0});
        QVERIFY(!Drucken_::Geladen());
    }

    // Without a printer the system lists (no scheduler here), the print draws nothing, writes no
    // file anywhere and still clears the hint, the hourglass and the dialog.
    void keinBrauchbarerDrucker()
    {
        // All replacements are removed, so the real print runs, against a fake list whose names no
        // scheduler knows.
        Naht::alleZuruecksetzen();
        Drucken_& d = gezeigt();
        Steuer::waehle(d.cbo_Drucker, 1);
        // The file lists of the temporary directory and the working directory are taken before the
        // print, to show it wrote no file.
        const QStringList tempVorher = QDir::temp().entryList(QDir::Files);
        const QStringList hierVorher = QDir::current().entryList(QDir::Files);
        d.Druckstart();
        QCOMPARE(QDir::temp().entryList(QDir::Files), tempVorher);
        QCOMPARE(QDir::current().entryList(QDir::Files), hierVorher);
        QCOMPARE(HG::Form().lab_H->text(), QString());
        // The hourglass is the application's override cursor; none may be left set.
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!Drucken_::Geladen());
        // The program's printer has still moved to the chosen RecB.
        QCOMPARE(Drucker::DeviceName(), QStringLiteral("RecB"));
    }

    // A command of the main window given while the print dialog is in front (from the keyboard,
    // or where no window manager activates the main window at a click) opens its real dialog: it
    // takes the activation, the print dialog unloads at its loss, and the dialog belongs to a
    // window that outlives it. A dialog of the print dialog's own keeps it loaded while it runs.
    void dialogUeberDemDruckdialog_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("eltern");
        QTest::newRow("File > Neu: the save question") << "Neu" << "QMessageBox" << "HG";
        QTest::newRow("File > Importieren: the open dialog") << "Importieren" << "QFileDialog" << "HG";
        QTest::newRow("a box of the print dialog's own") << "eigene" << "QMessageBox" << "Drucken_";
    }

    void dialogUeberDemDruckdialog()
    {
        QFETCH(QString, befehl);
        QFETCH(QString, klasse);
        QFETCH(QString, eltern);
        HG& hg = HG::Form();
        // An examination with entered values.
        hg.txt_UNr->setText(QStringLiteral("003ABI2026"));
        hg.cbo_Name->setEditText(QStringLiteral("Maier"));
        hg.txt_KNr->setText(QStringLiteral("17"));
        hg.txt_Jahr->setText(QStringLiteral("2025"));
        // Marked as changed, so "Neu" asks the save question, whose Cancel must keep these values.
        Haupt::Geaendert = true;
        hg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hg));
        DruckenZeigen();
        QPointer<Drucken_> druck(&Drucken_::Form());
        // The print dialog is in front and active when the main window's command runs.
        QApplication::setActiveWindow(druck);
        QVERIFY(QTest::qWaitForWindowActive(druck));
        // Real message boxes and file dialogs are used, so the Dialogschliesser sees and answers
        // the actual dialog.
        Meldung::Test::aus();
        Dateidialog::Test::aus();
        {
            // Cancel: the examination stays as it is.
            Dialogschliesser schliesser(QDialogButtonBox::Cancel);
            // File menu entry 0 is Neu and entry 3 is Importieren, as the row names say.
            if (befehl == "Neu") {
                hg.men_Datei(0)->trigger();
            } else if (befehl == "Importieren") {
                hg.men_Datei(3)->trigger();
            } else {
                QMessageBox box(QMessageBox::Question, QStringLiteral("?"), QStringLiteral("?"),
                                QMessageBox::Ok | QMessageBox::Cancel, druck);
                box.exec();
                // While its own box runs, the print dialog stays loaded.
                QVERIFY(Drucken_::Geladen());
            }
            const QList<Dialogschliesser::Dialog> dialoge = schliesser.dialoge();
            // Exactly one dialog appeared, of the expected class and parent. It was active and
            // answered once, and it was not released before that answer.
            QCOMPARE(dialoge.size(), 1);
            const Dialogschliesser::Dialog& d = dialoge.front();
            QCOMPARE(d.klasse, klasse);
            QCOMPARE(d.eltern, eltern);
            QVERIFY(d.aktiv);
            QCOMPARE(d.antworten, 1);
            QVERIFY(!d.vorDerAntwortFrei);
            // A released dialog still had its parent at that moment. Only the print dialog's own
            // box may stay unreleased.
            if (d.freigegeben)
                QVERIFY(d.elternBeimFreigeben);
            else
                QVERIFY(befehl == "eigene");
        }
        // Cancel left the examination as it was and nothing was printed.
        QVERIFY(Haupt::Geaendert);
        QCOMPARE(hg.txt_UNr->text(), QStringLiteral("003ABI2026"));
        QCOMPARE(Naht::protokoll().count(QStringLiteral("ProtokollDrucken")), 0);
    }

    // A second Druckstart while one runs, or once the dialog began to unload, does nothing.
    void keinZweiterDruck()
    {
        Drucken_& d = gezeigt();
        int n = 0;
        // The stub calls Druckstart again from inside the running print; that nested call must not
        // print.
        Naht::ersetze(QStringLiteral("ProtokollDrucken"), [&](const QVariantList&) {
            ++n;
            if (Drucken_* z = Drucken_::Zeiger())
                z->Druckstart();
            return QVariant();
        });
        d.Druckstart();
        QCOMPARE(n, 1);
        // After the first print the dialog has begun to unload, so this call does nothing either.
        d.Druckstart();
        QCOMPARE(n, 1);
    }
};

ALARIX_TEST_MAIN(TestDrucken)
#include "tst_drucken.moc"
