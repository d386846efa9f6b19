#include "tests/common/Testumgebung.h"

#include "platform/Dateidialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QTimer>

// The common-dialog service: its test mode, and the dialogs it builds.
class TstDateidialog : public QObject {
    Q_OBJECT

    // Runs f on the modal dialog once its event loop runs (closes everything when none shows).
    template <typename Dialog, typename F>
    static void beiDialog(F f)
    {
        QTimer::singleShot(0, [f] {
            auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!d) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    w->close();
                return;
            }
            f(d);
        });
    }

private slots:
    void init() { Testumgebung::frisch(); }

    void testmodus()
    {
        QCOMPARE(Dateidialog::oeffnen("Tabelle \u00f6ffnen", "/h/Wabenhof", "Alarix Ergebnisse (*.wdb)"),
                 std::nullopt); // empty queue: Cancel
        Dateidialog::Test::antworteDatei(QStringLiteral("/h/a.wdb"));
        Dateidialog::Test::antworteDatei(std::nullopt);
        QCOMPARE(Dateidialog::speichern("Sichern", "/h", "Bilder (*.png)"), std::optional<QString>("/h/a.wdb"));
        QCOMPARE(Dateidialog::oeffnen("Bild laden", "/b", "Bilder (*.jpg)", false), std::nullopt);
        Dateidialog::Test::antworteSchrift(QFont(QStringLiteral("Arial"), 12));
        const std::optional<QFont> f = Dateidialog::schrift(QFont(QStringLiteral("Verdana")), "Schrift");
        QVERIFY(f.has_value());
        QCOMPARE(f->family(), QStringLiteral("Arial"));
        QCOMPARE(Dateidialog::Test::protokoll(),
                 (QStringList{"oeffnen|Tabelle \u00f6ffnen|/h/Wabenhof|Alarix Ergebnisse (*.wdb)",
                              "speichern|Sichern|/h|Bilder (*.png)", "oeffnen|Bild laden|/b|Bilder (*.jpg)",
                              "schrift|Schrift|Verdana"}));

        Dateidialog::Test::antworteDatei(QStringLiteral("/rest"));
        Dateidialog::Test::ein();
        QVERIFY(Dateidialog::Test::protokoll().isEmpty());
        QCOMPARE(Dateidialog::oeffnen("t", "o", "f"), std::nullopt);
    }

    void oeffnen_data()
    {
        QTest::addColumn<bool>("mussExistieren");
        QTest::addColumn<int>("modus");
        QTest::newRow("nur vorhandene") << true << int(QFileDialog::ExistingFile);
        QTest::newRow("auch neue") << false << int(QFileDialog::AnyFile);
    }
    void oeffnen()
    {
        QFETCH(bool, mussExistieren);
        QFETCH(int, modus);
        Dateidialog::Test::aus();
        const QString ordner = Testumgebung::heim() + "/Wabenhof";
        const QString datei = ordner + "/Meine Tabelle.wdb";
        Testumgebung::schreibeDatei(datei, "x");
        bool gesehen = false;
        beiDialog<QFileDialog>([&](QFileDialog* d) {
            gesehen = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Tabelle"));
            QCOMPARE(int(d->fileMode()), modus);
            QCOMPARE(d->acceptMode(), QFileDialog::AcceptOpen);
            QCOMPARE(d->directory().absolutePath(), ordner);
            QCOMPARE(d->nameFilters(), QStringList{"Alarix Ergebnisse (*.wdb)"});
            d->selectFile(datei);
            QMetaObject::invokeMethod(d, "accept");
        });
        const auto r = Dateidialog::oeffnen("Tabelle", ordner, "Alarix Ergebnisse (*.wdb)", mussExistieren);
        QVERIFY(gesehen);
        QCOMPARE(r, std::optional<QString>(datei));
    }

    void speichern_data()
    {
        QTest::addColumn<bool>("fragen");
        QTest::newRow("fragt") << true;
        QTest::newRow("fragt nicht") << false;
    }
    void speichern()
    {
        QFETCH(bool, fragen);
        Dateidialog::Test::aus();
        bool gesehen = false;
        beiDialog<QFileDialog>([&](QFileDialog* d) {
            gesehen = true;
            QCOMPARE(d->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(d->testOption(QFileDialog::DontConfirmOverwrite), !fragen);
            d->reject();
        });
        QCOMPARE(Dateidialog::speichern("Sichern", Testumgebung::heim(), "Bilder (*.png)", fragen, "a.png"),
                 std::nullopt);
        QVERIFY(gesehen);
    }

    void schrift()
    {
        Dateidialog::Test::aus();
        bool gesehen = false;
        beiDialog<QFontDialog>([&](QFontDialog* d) {
            gesehen = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Schriftart"));
            d->reject();
        });
        QCOMPARE(Dateidialog::schrift(QFont(), "Schriftart"), std::nullopt);
        QVERIFY(gesehen);
    }
};

ALARIX_TEST_MAIN(TstDateidialog)
#include "tst_dateidialog.moc"
