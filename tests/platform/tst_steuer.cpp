// The old controls' semantics: selecting from code runs the click handling once, refilling a
// combo box fires nothing and leaves no selection, pick lists ignore typed characters.
#include "../common/Testumgebung.h"

#include "platform/Fenster.h"
#include "platform/Steuer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

namespace {
// A window that touches itself while it loads (as the main window and the options dialog do).
class Probe : public QWidget, public Fenster<Probe> {
public:
    static inline int geladen = 0;
    static inline bool sahSichSelbst = false;
    void Form_Load()
    {
        ++geladen;
        sahSichSelbst = &Probe::Form() == this;
    }
};
}

class TestSteuer : public QObject {
    Q_OBJECT

private slots:
    void optionsknopf()
    {
        QWidget rahmen;
        QRadioButton a(&rahmen), b(&rahmen);
        int klicks = 0;
        connect(&b, &QRadioButton::toggled, this, [&klicks](bool an) { klicks += an ? 1 : 0; });
        Steuer::waehle(&b);
        QCOMPARE(klicks, 1);
        Steuer::waehle(&b);
        QCOMPARE(klicks, 1);  // unchanged selection: no click
        Steuer::waehle(&b, true);
        QCOMPARE(klicks, 2);  // forced
        a.click();
        QVERIFY(!b.isChecked());
    }

    void kontrollkaestchen()
    {
        QCheckBox k;
        int klicks = 0;
        connect(&k, &QCheckBox::toggled, this, [&klicks] { ++klicks; });
        Steuer::setzeWert(&k, 1);
        Steuer::setzeWert(&k, 1);
        QCOMPARE(klicks, 1);
        QCOMPARE(Steuer::wert(&k), 1);
        Steuer::setzeWert(&k, 0);
        QCOMPARE(klicks, 2);
        QCOMPARE(Steuer::wert(&k), 0);
    }

    // A click on the free space right of a short caption selects, as on the old controls; the
    // same click twice leaves an option button selected and toggles a check box back.
    void klickNebenDerBeschriftung()
    {
        Steuer::ganzeKlickflaeche();
        Steuer::ganzeKlickflaeche();
        QWidget rahmen;
        rahmen.resize(400, 100);
        QRadioButton a(QStringLiteral("A"), &rahmen), b(QStringLiteral("B"), &rahmen);
        QCheckBox k(QStringLiteral("K"), &rahmen);
        a.setGeometry(0, 0, 300, 20);
        b.setGeometry(0, 30, 300, 20);
        k.setGeometry(0, 60, 300, 20);
        a.setChecked(true);
        rahmen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rahmen));
        const QPoint rechts(290, 10);
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(&b, Qt::LeftButton, {}, rechts);
            QVERIFY(b.isChecked());
            QVERIFY(!a.isChecked());
        }
        QTest::mouseClick(&k, Qt::LeftButton, {}, rechts);
        QVERIFY(k.isChecked());
        QTest::mouseClick(&k, Qt::LeftButton, {}, rechts);
        QVERIFY(!k.isChecked());
    }

    void kombinationsfeld()
    {
        QComboBox c;
        Steuer::nurAuswahl(&c);
        QList<int> klicks;
        connect(&c, &QComboBox::currentIndexChanged, this, [&klicks](int i) {
            if (i >= 0)
                klicks << i;
        });
        Steuer::fuelle(&c, {"Carnica", "Mellifera", "Ligustica"});
        QCOMPARE(c.currentIndex(), -1);
        QVERIFY(klicks.isEmpty());
        QVERIFY(!Steuer::waehle(&c, 7));
        QCOMPARE(c.currentIndex(), -1);
        QVERIFY(Steuer::waehle(&c, 2));
        QVERIFY(Steuer::waehle(&c, 2));
        QCOMPARE(klicks, QList<int>{2});
        // Typing does not search the entries.
        c.show();
        c.setFocus();
        QTest::keyClicks(&c, "C");
        QCOMPARE(c.currentIndex(), 2);
        Steuer::fuelle(&c, {"x", "y"});
        QCOMPARE(c.currentIndex(), -1);
        QCOMPARE(klicks, QList<int>{2});
    }

    void eingabeKombiFuegtNichtsHinzu()
    {
        QComboBox c;
        Steuer::eingabeKombi(&c);
        Steuer::fuelle(&c, {"Huber"});
        c.show();
        c.setFocus();
        c.setEditText(QString());
        QTest::keyClicks(&c, "Maier");
        QTest::keyClick(&c, Qt::Key_Return);
        QCOMPARE(c.count(), 1);
        QCOMPARE(c.currentText(), QStringLiteral("Maier"));
    }

    void liste()
    {
        QListWidget l;
        l.addItems({"a", "b", "c"});
        int klicks = 0;
        connect(&l, &QListWidget::currentRowChanged, this, [&klicks] { ++klicks; });
        Steuer::waehle(&l, 1);
        Steuer::waehle(&l, 1);
        QCOMPARE(klicks, 1);
        QCOMPARE(l.currentRow(), 1);
        Steuer::waehle(&l, -1);
        QCOMPARE(l.currentRow(), -1);
    }

    void sichtbarIstDasEigeneKennzeichen()
    {
        QWidget fenster;
        QWidget kind(&fenster);
        QVERIFY(Steuer::sichtbar(&kind));  // the window is hidden, the control is not
        kind.hide();
        QVERIFY(!Steuer::sichtbar(&kind));
    }

    void twips()
    {
        QWidget w;
        Steuer::setzeGeometrie(&w, 300, 450, 7515, 22.5);
        QCOMPARE(w.geometry(), QRect(20, 30, 501, 2));
        Steuer::setzeBreite(&w, -15);  // a negative size is skipped
        QCOMPARE(w.width(), 501);
        QCOMPARE(Steuer::breite(&w), 7515.0);
    }

    void fensterLaedtEinmal()
    {
        Probe& p = Probe::Form();
        QCOMPARE(Probe::geladen, 1);
        QVERIFY(Probe::sahSichSelbst);
        QCOMPARE(&Probe::Form(), &p);
        Probe::Entladen();
        QVERIFY(!Probe::Geladen());
        Probe::Form();
        QCOMPARE(Probe::geladen, 2);
        Probe::Entladen();
    }
};

ALARIX_TEST_MAIN(TestSteuer)
#include "tst_steuer.moc"
