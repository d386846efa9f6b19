/*
 * Checks Dateidialog, the common-dialog service, in two modes. In its test mode it answers from a
 * queue filled by Test::antworteDatei and Test::antworteSchrift, and records each call in
 * Test::protokoll. After Test::aus it builds real dialogs. Each such case arms beiDialog first and
 * only then makes the blocking call, because the zero-delay timer fires inside the modal dialog's
 * event loop, where the callback inspects, fills and closes the dialog. init resets the
 * environment through Testumgebung::frisch before every case.
 */
#include "tests/common/Dialogschliesser.h"
#include "tests/common/Testumgebung.h"

#include "platform/Dateidialog.h"

#include <QDir>
#include <QFileDialog>
#include <QCheckBox>
#include <QListWidget>
#include <QTimer>

// The common-dialog service: its test mode, and the dialogs it builds.
class TstDateidialog : public QObject {
    Q_OBJECT

    // Runs f on the modal dialog once its event loop runs (closes everything when none shows).
    template <typename Dialog, typename F>
    static void beiDialog(F f)
    {
        // A zero-delay timer fires on the next pass of whatever event loop runs. By then the
        // blocking call has opened its dialog and entered its modal loop.
        QTimer::singleShot(0, [f] {
            auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            // A modal widget of another class also fails the cast and is handled like the
            // no-dialog case, so the call under test returns instead of blocking.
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
        // After frisch the service is in its test mode: no dialog appears, and the call is still
        // logged as the first entry of protokoll.
        QCOMPARE(Dateidialog::oeffnen("Tabelle \u00f6ffnen", "/h/Wabenhof", "Alarix Ergebnisse (*.wdb)"),
                 std::nullopt); // empty queue: Cancel
        // Queued answers are taken in order and shared by oeffnen and speichern: the path goes to
        // speichern, and the queued nullopt to the following oeffnen.
        Dateidialog::Test::antworteDatei(QStringLiteral("/h/a.wdb"));
        Dateidialog::Test::antworteDatei(std::nullopt);
        QCOMPARE(Dateidialog::speichern("Sichern", "/h", "Bilder (*.png)"), std::optional<QString>("/h/a.wdb"));
        QCOMPARE(Dateidialog::oeffnen("Bild laden", "/b", "Bilder (*.jpg)", false), std::nullopt);
        // schrift returns the queued font rather than the one passed in, so Verdana in gives Arial
        // out.
        Dateidialog::Test::antworteSchrift(QFont(QStringLiteral("Arial"), 12));
        const std::optional<QFont> f = Dateidialog::schrift(QFont(QStringLiteral("Verdana")), "Schrift");
        QVERIFY(f.has_value());
        QCOMPARE(f->family(), QStringLiteral("Arial"));
        // Each log entry joins call kind, title, start folder and filter with '|'. For schrift the
        // third part is the start font's family, and there is no fourth.
        QCOMPARE(Dateidialog::Test::protokoll(),
                 (QStringList{"oeffnen|Tabelle \u00f6ffnen|/h/Wabenhof|Alarix Ergebnisse (*.wdb)",
                              "speichern|Sichern|/h|Bilder (*.png)", "oeffnen|Bild laden|/b|Bilder (*.jpg)",
                              "schrift|Schrift|Verdana"}));

        // ein empties the log and also drops the still queued "/rest", so the next oeffnen answers
        // nullopt again.
        Dateidialog::Test::antworteDatei(QStringLiteral("/rest"));
        Dateidialog::Test::ein();
        QVERIFY(Dateidialog::Test::protokoll().isEmpty());
        QCOMPARE(Dateidialog::oeffnen("t", "o", "f"), std::nullopt);
    }

    void oeffnen_data()
    {
        QTest::addColumn<bool>("mussExistieren");
        QTest::addColumn<int>("modus");
        // mussExistieren true must give ExistingFile mode, false AnyFile.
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
        // The file exists before the dialog opens, so selectFile can pick it even in ExistingFile
        // mode.
        Testumgebung::schreibeDatei(datei, "x");
        bool gesehen = false;
        beiDialog<QFileDialog>([&](QFileDialog* d) {
            gesehen = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Tabelle"));
            QCOMPARE(int(d->fileMode()), modus);
            QCOMPARE(d->acceptMode(), QFileDialog::AcceptOpen);
            // The dialog starts in the folder passed in, and the filter string arrives as a single
            // name filter.
            QCOMPARE(d->directory().absolutePath(), ordner);
            QCOMPARE(d->nameFilters(), QStringList{"Alarix Ergebnisse (*.wdb)"});
            d->selectFile(datei);
            // accept is invoked by name, as pressing OK would, and oeffnen then returns the
            // selected path.
            QMetaObject::invokeMethod(d, "accept");
        });
        const auto r = Dateidialog::oeffnen("Tabelle", ordner, "Alarix Ergebnisse (*.wdb)", mussExistieren);
        QVERIFY(gesehen);
        QCOMPARE(r, std::optional<QString>(datei));
    }

    // A start folder that names a file, or a path that is gone, starts in the nearest existing
    // folder above it.
    void anfangVorhanden_data()
    {
        QTest::addColumn<QString>("anfang");
        QTest::addColumn<QString>("ordner");
        QTest::newRow("folder") << "/Wabenhof" << "/Wabenhof";
        QTest::newRow("existing file") << "/Wabenhof/kopf.bmp" << "/Wabenhof";
        QTest::newRow("deleted file") << "/Wabenhof/weg.bmp" << "/Wabenhof";
        // A path with two missing levels and a trailing slash climbs up to Wabenhof, the first
        // level that exists.
        QTest::newRow("folder gone") << "/Wabenhof/alt/neu/" << "/Wabenhof";
    }
    void anfangVorhanden()
    {
        QFETCH(QString, anfang);
        QFETCH(QString, ordner);
        Dateidialog::Test::aus();
        Testumgebung::schreibeDatei(Testumgebung::heim() + "/Wabenhof/kopf.bmp", "x");
        // Opening twice checks that the second dialog lands in the same folder, not in one the
        // first dialog left behind.
        for (int mal = 0; mal < 2; ++mal) {
            QString gesehen;
            beiDialog<QFileDialog>([&](QFileDialog* d) {
                gesehen = d->directory().absolutePath();
                // Rejecting makes oeffnen return nullopt, so only the folder seen by the callback
                // matters here.
                QMetaObject::invokeMethod(d, "reject");
            });
            QCOMPARE(Dateidialog::oeffnen("Durchsuchen", Testumgebung::heim() + anfang, "Alle Dateien (*)", false),
                     std::nullopt);
            QCOMPARE(gesehen, Testumgebung::heim() + ordner);
        }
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
            // fragen true must leave DontConfirmOverwrite off, so the dialog asks before replacing
            // a file. False switches the option on.
            QCOMPARE(d->testOption(QFileDialog::DontConfirmOverwrite), !fragen);
            d->reject();
        });
        QCOMPARE(Dateidialog::speichern("Sichern", Testumgebung::heim(), "Bilder (*.png)", fragen, "a.png"),
                 std::nullopt);
        QVERIFY(gesehen);
    }

    // The chooser: the sizes offered, the starting entries, a family that is not installed
    // listed and returned unchanged, a family picked from the list.
    void schrift_data()
    {
        QTest::addColumn<QString>("familie");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<QList<int>>("groessen");
        QTest::addColumn<QString>("gewaehlteGroesse");
        QTest::addColumn<bool>("andereFamilie");
        // acht holds the 17 sizes 8 through 24.
        QList<int> acht;
        for (int g = 8; g <= 24; ++g)
            acht.append(g);
        QTest::newRow("letterhead 12") << "Keine Solche Schrift" << 12 << acht << "12" << false;
        // A size outside the list selects the nearer end: 30 gives 24, and 6 gives 8. With the
        // one-entry list {10}, the size 12 selects 10.
        QTest::newRow("too big: nearer end") << "Keine Solche Schrift" << 30 << acht << "24" << false;
        QTest::newRow("too small: nearer end") << "Keine Solche Schrift" << 6 << acht << "8" << false;
        QTest::newRow("record: only 10") << "Keine Solche Schrift" << 12 << QList<int>{10} << "10" << true;
    }

    void schrift()
    {
        QFETCH(QString, familie);
        QFETCH(int, groesse);
        QFETCH(QList<int>, groessen);
        QFETCH(QString, gewaehlteGroesse);
        QFETCH(bool, andereFamilie);
        Dateidialog::Test::aus();
        bool gesehen = false;
        QString andere;
        beiDialog<QDialog>([&](QDialog* d) {
            gesehen = true;
            QCOMPARE(d->objectName(), QStringLiteral("Schriftwahl"));
            QCOMPARE(d->windowTitle(), QStringLiteral("Schriftart"));
            // The chooser is a plain QDialog. Its parts are found by the object names Familien,
            // Groessen, Fett and Kursiv.
            auto* familien = d->findChild<QListWidget*>(QStringLiteral("Familien"));
            auto* liste = d->findChild<QListWidget*>(QStringLiteral("Groessen"));
            QStringList angeboten;
            for (int i = 0; i < liste->count(); ++i)
                angeboten.append(liste->item(i)->text());
            QStringList erwartet;
            for (int g : groessen)
                erwartet.append(QString::number(g));
            QCOMPARE(angeboten, erwartet);
            QCOMPARE(liste->currentItem()->text(), gewaehlteGroesse);
            // A family that is not installed still appears as the current entry, so it can come
            // back unchanged.
            QCOMPARE(familien->currentItem()->text(), familie);
            QVERIFY(d->findChild<QCheckBox*>(QStringLiteral("Fett"))->isChecked());
            QVERIFY(!d->findChild<QCheckBox*>(QStringLiteral("Kursiv"))->isChecked());
            if (andereFamilie) {
                // Picks a row other than the current one: row 1 when the current is row 0,
                // otherwise row 0.
                const int zeile = familien->currentRow() == 0 ? 1 : 0;
                familien->setCurrentRow(zeile);
                andere = familien->item(zeile)->text();
            }
            d->accept();
        });
        QFont anfang(familie);
        anfang.setPointSize(groesse);
        anfang.setBold(true);
        // The start font is bold and not italic, and the checks below expect both flags to come
        // back the same.
        const std::optional<QFont> f = Dateidialog::schrift(anfang, "Schriftart", groessen);
        QVERIFY(gesehen);
        QVERIFY(f.has_value());
        QCOMPARE(f->family(), andereFamilie ? andere : familie);
        // The point size is compared as text against the list entry the dialog had selected.
        QCOMPARE(QString::number(f->pointSize()), gewaehlteGroesse);
        QVERIFY(f->bold());
        QVERIFY(!f->italic());
    }

    void schriftAbbrechen()
    {
        Dateidialog::Test::aus();
        beiDialog<QDialog>([](QDialog* d) { d->reject(); });
        QCOMPARE(Dateidialog::schrift(QFont(), "Schriftart"), std::nullopt);
    }

    // Opened while a window that unloads itself at the loss of the activation is in front, the
    // dialog belongs to the window below it: that one outlives it, and the answer comes back.
    void ueberVergehendemFenster_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("klasse");
        QTest::newRow("open") << "oeffnen" << "QFileDialog";
        QTest::newRow("save") << "speichern" << "QFileDialog";
        QTest::newRow("font") << "schrift" << "QDialog";
    }

    void ueberVergehendemFenster()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, klasse);
        Dateidialog::Test::aus();
        // VergehenderDialog is the window in front that unloads itself. Dialogschliesser answers
        // each dialog with Cancel and records what it saw.
        VergehenderDialog fenster;
        Dialogschliesser schliesser(QDialogButtonBox::Cancel);
        bool abgebrochen = false;
        if (dialog == "oeffnen")
            abgebrochen = !Dateidialog::oeffnen("t", QDir::homePath(), "Alle (*)").has_value();
        else if (dialog == "speichern")
            abgebrochen = !Dateidialog::speichern("t", QDir::homePath(), "Alle (*)").has_value();
        else
            abgebrochen = !Dateidialog::schrift(QFont(), "t").has_value();
        QVERIFY(abgebrochen);
        // Exactly one dialog must have shown, of the expected class and with a plain QWidget as
        // parent. It must have been active, answered once, and freed after its answer while its
        // parent still lived.
        const QList<Dialogschliesser::Dialog> dialoge = schliesser.dialoge();
        QCOMPARE(dialoge.size(), 1);
        QCOMPARE(dialoge[0].klasse, klasse);
        QCOMPARE(dialoge[0].eltern, QStringLiteral("QWidget"));
        QVERIFY(dialoge[0].aktiv);
        QCOMPARE(dialoge[0].antworten, 1);
        QVERIFY(dialoge[0].freigegeben && !dialoge[0].vorDerAntwortFrei && dialoge[0].elternBeimFreigeben);
        QVERIFY(fenster.dialog.isNull());  // it unloaded itself meanwhile
    }

    // The old "description|patterns|" filters in Qt's form.
    void filter_data()
    {
        QTest::addColumn<QString>("paare");
        QTest::addColumn<QString>("qt");
        // In "Alle Dateien (*.*)|*.*|" the parenthesised part of the description gives way to the
        // patterns, and *.* becomes *.
        QTest::newRow("all files") << "Alle Dateien (*.*)|*.*|" << "Alle Dateien (*)";
        // A description without parentheses gets the patterns appended in them. A ';' between
        // patterns becomes a blank, doubled blanks collapse, and the pairs are joined by ";;".
        QTest::newRow("pictures") << "Alle Bild-Dateien |*.bmp;*.jpg|Bitmap-Dateien (*.bmp)|*.bmp|JPEG files  (*.jpg)|*.jpg|"
                                  << "Alle Bild-Dateien (*.bmp *.jpg);;Bitmap-Dateien (*.bmp);;JPEG files (*.jpg)";
        // A missing last bar still yields the pair, and an empty string yields an empty filter.
        QTest::newRow("no closing bar") << "Bee (*.Bee)|*.Bee" << "Bee (*.Bee)";
        QTest::newRow("empty") << "" << "";
    }

    void filter()
    {
        QFETCH(QString, paare);
        QFETCH(QString, qt);
        QCOMPARE(Dateidialog::filterAusPaaren(paare), qt);
    }

    // The open dialog lists names whatever their case.
    void filterOhneGrossKlein()
    {
        Dateidialog::Test::aus();
        bool gesehen = false;
        beiDialog<QFileDialog>([&](QFileDialog* d) {
            gesehen = true;
            // QFileDialog::filter gives QDir filter flags, and CaseSensitive must be absent from
            // them.
            QVERIFY(!(d->filter() & QDir::CaseSensitive));
            d->reject();
        });
        QCOMPARE(Dateidialog::oeffnen("t", Testumgebung::heim(), "Bitmap (*.bmp)"), std::nullopt);
        QVERIFY(gesehen);
    }
};

ALARIX_TEST_MAIN(TstDateidialog)
#include "tst_dateidialog.moc"
