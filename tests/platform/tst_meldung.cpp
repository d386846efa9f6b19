/*
 * Tests the message-box service Meldung in its test mode and with a real QMessageBox. In test mode
 * zeige() records every call in a protocol and returns the next answer queued with antworte();
 * with an empty queue it returns the answer of the button at the default index. A beiMeldung()
 * callback sees each record and can queue that call's answer. After Meldung::Test::aus() a real
 * box is built, so druecke() must be armed before zeige(): its zero-delay timer runs inside the
 * box's modal loop, copies what the box shows into a Gesehen and presses a key to end it.
 */
#include "tests/common/Dialogschliesser.h"
#include "tests/common/Testumgebung.h"

#include "platform/Meldung.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using Meldung::Antwort;
using Meldung::Knoepfe;
using Meldung::Symbol;

// Needed so QTest::addColumn and QFETCH can carry these enums through the data tables.
Q_DECLARE_METATYPE(Meldung::Antwort)
Q_DECLARE_METATYPE(Meldung::Knoepfe)
Q_DECLARE_METATYPE(Meldung::Symbol)

// The message-box service: its test mode, and the real box it builds.
class TstMeldung : public QObject {
    Q_OBJECT

    struct Gesehen {
        // Set only when the timer found a modal QMessageBox; the other fields mean something only
        // if this is true.
        bool da = false;
        QMessageBox::Icon symbol = QMessageBox::NoIcon;
        QString titel, text;
        Qt::TextFormat format = Qt::AutoText;
        QWidget* eltern = nullptr;
        // The standard button of each box button, in the box's own order, which is why echteBox
        // compares them sorted.
        QList<QMessageBox::StandardButton> knoepfe;
        // Stays NoButton when the box has no default button.
        QMessageBox::StandardButton standard = QMessageBox::NoButton;
    };

    // Looks at the box shown by zeige() once its event loop runs, then presses the key.
    static void druecke(Qt::Key taste, Gesehen& gesehen)
    {
        // Delay 0 fires on the first turn of an event loop, which is the modal loop zeige()
        // starts; gesehen is captured by reference, so it must outlive that call.
        QTimer::singleShot(0, [taste, &gesehen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Another window is modal instead of a message box: closing every top-level widget
            // ends the wait instead of hanging, and da stays false so the test fails.
            if (!box) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    w->close();
                return;
            }
            gesehen.da = true;
            gesehen.symbol = box->icon();
            gesehen.titel = box->windowTitle();
            gesehen.text = box->text();
            gesehen.format = box->textFormat();
            gesehen.eltern = box->parentWidget();
            for (QAbstractButton* b : box->buttons())
                gesehen.knoepfe.append(box->standardButton(b));
            // defaultButton() can be null, and standardButton() needs a button.
            if (box->defaultButton())
                gesehen.standard = box->standardButton(box->defaultButton());
            // Escape triggers the box's escape button and Return its default button, which ends
            // exec() and gives zeige() its answer.
            QTest::keyClick(box, taste);
        });
    }

private slots:
    // Runs before every case and data row, so queue, protocol, callback and mode never leak from
    // one case into the next.
    void init() { Testumgebung::frisch(); }

    void standardAntwort_data()
    {
        QTest::addColumn<Knoepfe>("knoepfe");
        QTest::addColumn<int>("standard");
        QTest::addColumn<Antwort>("erwartet");
        QTest::newRow("OK") << Knoepfe::OK << 0 << Antwort::OK;
        QTest::newRow("JaNein 0") << Knoepfe::JaNein << 0 << Antwort::Ja;
        QTest::newRow("JaNein 1") << Knoepfe::JaNein << 1 << Antwort::Nein;
        // Index 5 is past both buttons of JaNein, so the first button, Ja, is the answer; "OK 1
        // ausserhalb" falls back the same way to OK.
        QTest::newRow("JaNein ausserhalb") << Knoepfe::JaNein << 5 << Antwort::Ja;
        QTest::newRow("JaNeinAbbrechen 2") << Knoepfe::JaNeinAbbrechen << 2 << Antwort::Abbrechen;
        QTest::newRow("OKAbbrechen 1") << Knoepfe::OKAbbrechen << 1 << Antwort::Abbrechen;
        QTest::newRow("OK 1 ausserhalb") << Knoepfe::OK << 1 << Antwort::OK;
    }
    void standardAntwort()
    {
        QFETCH(Knoepfe, knoepfe);
        QFETCH(int, standard);
        QFETCH(Antwort, erwartet);
        // No answer is queued, so only the default index decides the result here.
        QCOMPARE(Meldung::zeige("t", Symbol::Frage, knoepfe, "T", standard), erwartet);
    }

    void protokollUndWarteschlange()
    {
        // Answers queue in order: the first zeige() gets Nein, the second Abbrechen.
        Meldung::Test::antworte(Antwort::Nein);
        Meldung::Test::antworte(Antwort::Abbrechen);
        QCOMPARE(Meldung::zeige("eins", Symbol::Kritisch, Knoepfe::JaNein, "Alarix"), Antwort::Nein);
        QCOMPARE(Meldung::zeige("zwei", Symbol::Ausruf, Knoepfe::JaNeinAbbrechen), Antwort::Abbrechen);
        // The queue is empty now, so the default index 0 of the default button set OK gives OK.
        QCOMPARE(Meldung::zeige("drei"), Antwort::OK);
        const QList<Meldung::Eintrag> p = Meldung::Test::protokoll();
        QCOMPARE(p.size(), 3);
        QCOMPARE(p[0].symbol, Symbol::Kritisch);
        QCOMPARE(p[0].knoepfe, Knoepfe::JaNein);
        QCOMPARE(p[0].titel, QStringLiteral("Alarix"));
        QCOMPARE(p[0].text, QStringLiteral("eins"));
        QCOMPARE(p[1].symbol, Symbol::Ausruf);
        // Called with text alone, zeige() uses Symbol::Keins and Knoepfe::OK.
        QCOMPARE(p[2].symbol, Symbol::Keins);
        QCOMPARE(p[2].knoepfe, Knoepfe::OK);
        Meldung::Test::leeren();
        QVERIFY(Meldung::Test::protokoll().isEmpty());
    }

    void beiMeldungSiehtDieBoxUndKannAntworten()
    {
        int aufrufe = 0;
        // The callback runs inside zeige(), after the record is stored, and the answer it queues
        // is the one this same call returns.
        Meldung::Test::beiMeldung([&aufrufe](const Meldung::Eintrag& e) {
            ++aufrufe;
            QCOMPARE(e.text, QStringLiteral("Speichern?"));
            QCOMPARE(Meldung::Test::protokoll().size(), 1); // recorded before the callback
            Meldung::Test::antworte(Antwort::Nein);
        });
        QCOMPARE(Meldung::zeige("Speichern?", Symbol::Frage, Knoepfe::JaNein), Antwort::Nein);
        QCOMPARE(aufrufe, 1);

        // Ja is queued but ein() drops it, so the next call falls back to default index 1 of
        // JaNein, Nein, and the dropped callback no longer counts.
        Meldung::Test::antworte(Antwort::Ja);
        Meldung::Test::ein(); // empties queue, record and callback
        QVERIFY(Meldung::Test::aktiv());
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        QCOMPARE(Meldung::zeige("Speichern?", Symbol::Frage, Knoepfe::JaNein, QString(), 1), Antwort::Nein);
        QCOMPARE(aufrufe, 1);
    }

    void echteBox_data()
    {
        QTest::addColumn<Knoepfe>("knoepfe");
        QTest::addColumn<int>("standard");
        QTest::addColumn<int>("taste");
        QTest::addColumn<Antwort>("erwartet");
        QTest::addColumn<QList<QMessageBox::StandardButton>>("qtKnoepfe");
        using L = QList<QMessageBox::StandardButton>;
        // With Escape, OK alone answers OK, JaNein answers Nein, and any set with Abbrechen
        // answers Abbrechen.
        QTest::newRow("OK escape") << Knoepfe::OK << 0 << int(Qt::Key_Escape) << Antwort::OK << L{QMessageBox::Ok};
        QTest::newRow("JaNein escape") << Knoepfe::JaNein << 0 << int(Qt::Key_Escape) << Antwort::Nein
                                       << L{QMessageBox::Yes, QMessageBox::No};
        QTest::newRow("JaNeinAbbrechen escape") << Knoepfe::JaNeinAbbrechen << 0 << int(Qt::Key_Escape)
                                                << Antwort::Abbrechen
                                                << L{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        QTest::newRow("OKAbbrechen escape") << Knoepfe::OKAbbrechen << 0 << int(Qt::Key_Escape)
                                            << Antwort::Abbrechen << L{QMessageBox::Ok, QMessageBox::Cancel};
        // Default index 1 makes No the default button, so Return answers Nein; with index 0 Return
        // picks Ja.
        QTest::newRow("JaNein enter auf 2. knopf") << Knoepfe::JaNein << 1 << int(Qt::Key_Return) << Antwort::Nein
                                                   << L{QMessageBox::Yes, QMessageBox::No};
        QTest::newRow("JaNeinAbbrechen enter") << Knoepfe::JaNeinAbbrechen << 0 << int(Qt::Key_Return)
                                               << Antwort::Ja
                                               << L{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    }
    void echteBox()
    {
        QFETCH(Knoepfe, knoepfe);
        QFETCH(int, standard);
        QFETCH(int, taste);
        QFETCH(Antwort, erwartet);
        QFETCH(QList<QMessageBox::StandardButton>, qtKnoepfe);
        // Switches test mode off so zeige() shows and runs a real QMessageBox.
        Meldung::Test::aus();
        Gesehen g;
        // Must come before zeige(), which blocks until the box is answered.
        druecke(Qt::Key(taste), g);
        // The text holds HTML tags; the box must show them as plain text, not render them.
        const Antwort a = Meldung::zeige("/a/<b>x</b>.wdb", Symbol::Frage, knoepfe, "Titel", standard);
        QVERIFY(g.da);
        QCOMPARE(a, erwartet);
        QCOMPARE(g.symbol, QMessageBox::Question);
        QCOMPARE(g.titel, QStringLiteral("Titel"));
        QCOMPARE(g.text, QStringLiteral("/a/<b>x</b>.wdb"));
        QCOMPARE(g.format, Qt::PlainText);
        // Sorted on both sides, so only the set of buttons counts, not the order the box lays them
        // out in.
        QList<QMessageBox::StandardButton> knoepfeSortiert = g.knoepfe;
        std::sort(knoepfeSortiert.begin(), knoepfeSortiert.end());
        std::sort(qtKnoepfe.begin(), qtKnoepfe.end());
        QCOMPARE(knoepfeSortiert, qtKnoepfe);
        QVERIFY(Meldung::Test::protokoll().isEmpty()); // nothing recorded outside test mode
    }

    void echteBoxSymbolTitelUndEltern_data()
    {
        QTest::addColumn<Symbol>("symbol");
        QTest::addColumn<int>("qtSymbol");
        // Each Symbol maps to its QMessageBox icon; Keins shows none.
        QTest::newRow("kritisch") << Symbol::Kritisch << int(QMessageBox::Critical);
        QTest::newRow("ausruf") << Symbol::Ausruf << int(QMessageBox::Warning);
        QTest::newRow("information") << Symbol::Information << int(QMessageBox::Information);
        QTest::newRow("keins") << Symbol::Keins << int(QMessageBox::NoIcon);
    }
    void echteBoxSymbolTitelUndEltern()
    {
        QFETCH(Symbol, symbol);
        QFETCH(int, qtSymbol);
        Meldung::Test::aus();
        // zeige() is called without a title here, so the box must fall back to this display name.
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Alarix"));
        QWidget fenster;
        // The window is shown and made active so the box takes it as parent, checked through
        // g.eltern.
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        Gesehen g;
        druecke(Qt::Key_Escape, g);
        QCOMPARE(Meldung::zeige("x", symbol), Antwort::OK);
        QVERIFY(g.da);
        QCOMPARE(int(g.symbol), qtSymbol);
        QCOMPARE(g.titel, QStringLiteral("Alarix")); // an empty title shows the program's name
        QCOMPARE(g.eltern, &fenster);
    }

    // Shown while a window that unloads itself at the loss of the activation is in front, the
    // box belongs to the window below it: that one outlives it, and the answer comes back.
    void ueberVergehendemFenster()
    {
        Meldung::Test::aus();
        VergehenderDialog fenster;
        Dialogschliesser schliesser(QDialogButtonBox::No);
        QCOMPARE(Meldung::zeige("Speichern?", Symbol::Frage, Knoepfe::JaNeinAbbrechen, "Titel"), Antwort::Nein);
        const QList<Dialogschliesser::Dialog> dialoge = schliesser.dialoge();
        // Exactly one dialog came up, the message box itself, parented to a plain QWidget rather
        // than to the window that unloads itself.
        QCOMPARE(dialoge.size(), 1);
        QCOMPARE(dialoge[0].klasse, QStringLiteral("QMessageBox"));
        QCOMPARE(dialoge[0].text, QStringLiteral("Speichern?"));
        QCOMPARE(dialoge[0].eltern, QStringLiteral("QWidget"));
        QVERIFY(dialoge[0].aktiv);
        QCOMPARE(dialoge[0].antworten, 1);
        QVERIFY(dialoge[0].freigegeben && !dialoge[0].vorDerAntwortFrei && dialoge[0].elternBeimFreigeben);
        QVERIFY(fenster.dialog.isNull());  // it unloaded itself meanwhile
    }
};

ALARIX_TEST_MAIN(TstMeldung)
#include "tst_meldung.moc"
