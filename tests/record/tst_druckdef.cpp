// Switching the default printer against the fake default-printer service: when the user's
// default is written, when the program's printer follows, the forced restore at shut-down, and
// the printer list's filling.
#include "../common/Testumgebung.h"

#include "main/Programm.h"
#include "platform/Drucker.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "record/DruckDef.h"
#include "record/Drucken_.h"
#include "record/Protokoll.h"

#include <QComboBox>

class TestDruckDef : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Testumgebung::programmVorbereiten();
        // The flag records whether this run already wrote a user default. It is cleared in init
        // and cleanup, so one row's write does not change a later row's shut-down.
        DruckDef::BenutzerStandardGeschrieben = false;
        // The fake service lists only RecA and RecB. RecC and "recb" in the rows below are
        // therefore absent names.
        Standarddrucker::Test::setze(QStringLiteral("RecA"), {QStringLiteral("RecA"), QStringLiteral("RecB")});
        Drucker::setzeDeviceName(QStringLiteral("RecA"));
        // Recording on, so the DruckerWaehlen calls can be counted per row.
        Naht::aufzeichnen(true);
    }

    void cleanup()
    {
        ProgrammZuruecksetzen();
        Naht::alleZuruecksetzen();
        Standarddrucker::Test::aus();
        DruckDef::BenutzerStandardGeschrieben = false;
    }

    void tabelle_data()
    {
        QTest::addColumn<bool>("vorherGedruckt");  // this run printed on RecB before
        QTest::addColumn<QString>("alteStandard"); // the fake's default and the program's printer before
        QTest::addColumn<bool>("erfolg");          // the fake's writes succeed (the earlier one too)
        QTest::addColumn<bool>("auswahl");
        QTest::addColumn<bool>("erzwingen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("aufrufe");
        QTest::addColumn<QString>("druckerDanach");
        QTest::addColumn<int>("waehlen");
        // Without a selection and without forcing, nothing is written, whatever the name: an empty
        // name and RecB behave alike.
        QTest::newRow("nothing chosen") << false << "RecA" << true << false << false << "" << QStringList() << "RecA" << 0;
        QTest::newRow("dialog closed, not forced") << false << "RecA" << true << false << false << "RecB" << QStringList()
                                                   << "RecA" << 0;
        QTest::newRow("choose RecB") << false << "RecA" << true << true << false << "RecB" << QStringList{"RecB"} << "RecB" << 1;
        // Choosing the printer that is already the default still writes it once. DruckerWaehlen is
        // not called, because the program's printer does not change.
        QTest::newRow("choose the default") << false << "RecA" << true << true << false << "RecA" << QStringList{"RecA"}
                                            << "RecA" << 0;
        // Names must match a destination exactly. RecC is missing and "recb" differs only in case,
        // so both are refused without a write.
        QTest::newRow("destination gone") << false << "RecA" << true << true << false << "RecC" << QStringList() << "RecA" << 0;
        QTest::newRow("other case") << false << "RecA" << true << true << false << "recb" << QStringList() << "RecA" << 0;
        // A failed write still moves the program's printer to RecB and selects it once, while the
        // fake's default stays RecA (checked by the !erfolg branch).
        QTest::newRow("write fails") << false << "RecA" << false << true << false << "RecB" << QStringList{"RecB"} << "RecB" << 1;
        // The earlier print wrote RecB (one DruckerWaehlen). The forced call at shut-down writes
        // RecA back and selects it again, giving the calls RecB, RecA and two selections.
        QTest::newRow("shut-down") << true << "RecA" << true << false << true << "RecA" << QStringList{"RecB", "RecA"} << "RecA"
                                   << 2;
        // With no default at start and nothing written in this run, the forced restore has nothing
        // to undo.
        QTest::newRow("shut-down, no default at start, nothing printed")
            << false << "" << true << false << true << "" << QStringList() << "" << 0;
        // The restore writes the empty old default, but the program's printer stays RecB, selected
        // once by the earlier print.
        QTest::newRow("shut-down, no default at start, RecB printed before")
            << true << "" << true << false << true << "" << QStringList{"RecB", ""} << "RecB" << 1;
        // When the earlier write failed, no restore call follows; only the failed RecB write is
        // recorded.
        QTest::newRow("shut-down, no default at start, RecB's write failed")
            << true << "" << false << false << true << "" << QStringList{"RecB"} << "RecB" << 1;
    }

    void tabelle()
    {
        QFETCH(bool, vorherGedruckt);
        QFETCH(QString, alteStandard);
        QFETCH(bool, erfolg);
        QFETCH(bool, auswahl);
        QFETCH(bool, erzwingen);
        QFETCH(QString, name);
        QFETCH(QStringList, aufrufe);
        QFETCH(QString, druckerDanach);
        QFETCH(int, waehlen);
        // Each row sets its own old default and makes the program's printer agree with it,
        // overriding init.
        Standarddrucker::Test::setze(alteStandard, {QStringLiteral("RecA"), QStringLiteral("RecB")});
        Drucker::setzeDeviceName(alteStandard);
        Standarddrucker::Test::setzeErgebnis(erfolg);
        // An unforced call with a selection stands for a print on RecB earlier in this run. Its
        // calls and selections count in the compared totals.
        if (vorherGedruckt)
            DruckDef::standardDruckerSetzen(QStringLiteral("RecB"), false, true);
        DruckDef::standardDruckerSetzen(name, erzwingen, auswahl);
        QCOMPARE(Standarddrucker::Test::aufrufe(), aufrufe);
        QCOMPARE(Drucker::DeviceName(), druckerDanach);
        QCOMPARE(Naht::protokoll().count(QStringLiteral("DruckerWaehlen")), waehlen);
        // After a successful write, the fake's default is the last name written; after failed
        // writes it is still the old default.
        if (erfolg && !aufrufe.isEmpty())
            QCOMPARE(Standarddrucker::name(), aufrufe.last());
        if (!erfolg)
            QCOMPARE(Standarddrucker::name(), alteStandard);  // the destinations are untouched
        // No row shows a message, not even the rows whose writes fail.
        QVERIFY(Meldung::Test::protokoll().isEmpty());
    }

    // The entry point reads the print list's selection of an existing dialog only; it never
    // creates the dialog.
    void auswahlDesDialogs()
    {
        Testumgebung::hauptfenster();
        // The main window exists but the print dialog does not. The call neither loads the dialog
        // nor writes anything.
        StandardDruckerSetzen(QStringLiteral("RecB"), false);
        QVERIFY(!Drucken_::Geladen());
        QVERIFY(Standarddrucker::Test::aufrufe().isEmpty());
        Drucken_& d = Drucken_::Form();
        // Activation fills the list. The program's printer RecA is the first entry, so index 0.
        d.Form_Activate();
        QCOMPARE(d.cbo_Drucker->currentIndex(), 0);
        StandardDruckerSetzen(QStringLiteral("RecB"), false);
        QCOMPARE(Standarddrucker::Test::aufrufe(), QStringList{"RecB"});
        QCOMPARE(Drucker::DeviceName(), QStringLiteral("RecB"));
        // Shut-down puts the old default back with the dialog gone.
        Drucken_::Entladen();
        // The forced call restores RecA even though the dialog is unloaded.
        StandardDruckerSetzen(QStringLiteral("RecA"), true);
        QCOMPARE(Standarddrucker::Test::aufrufe(), (QStringList{"RecB", "RecA"}));
        QCOMPARE(Drucker::DeviceName(), QStringLiteral("RecA"));
        // The three recorded calls are the two RecB calls and the forced RecA call.
        QCOMPARE(Naht::protokollMitArgumenten().filter(QStringLiteral("StandardDruckerSetzen(")).size(), 3);
    }

    void listeFuellen()
    {
        QComboBox box;
        box.addItem(QStringLiteral("alt"));
        box.setCurrentIndex(0);
        int gefeuert = 0;
        connect(&box, &QComboBox::currentIndexChanged, this, [&] { ++gefeuert; });
        // Blank and empty names are dropped and the others are kept exactly as given, trailing
        // space included.
        ListeFuellen({QStringLiteral("RecA"), QStringLiteral("  "), QString(), QStringLiteral("RecB ")}, &box);
        QCOMPARE(box.count(), 2);
        QCOMPARE(box.itemText(0), QStringLiteral("RecA"));
        QCOMPARE(box.itemText(1), QStringLiteral("RecB "));
        // No entry is current afterwards, and the refill does not emit currentIndexChanged, though
        // the index went from 0 to -1.
        QCOMPARE(box.currentIndex(), -1);
        QCOMPARE(gefeuert, 0);
    }
};

ALARIX_TEST_MAIN(TestDruckDef)
#include "tst_druckdef.moc"
