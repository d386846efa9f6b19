// The picture button and the title strip of frameless windows.
#include "tests/common/Testumgebung.h"

#include "platform/Bildknopf.h"
#include "platform/Titelleiste.h"

#include <QSignalSpy>

namespace {
// Fills a 20 by 10 pixmap with one colour. The cases turn faces into QImage before comparing them,
// so two separately made faces of one colour compare equal by their pixels.
QPixmap flaeche(QColor farbe)
{
    QPixmap p(20, 10);
    p.fill(farbe);
    return p;
}
}

class TstBildknopf : public QObject {
    Q_OBJECT

private slots:
    // Each row sets four things: whether the face returns to released on release (zurueck),
    // whether the release lands inside the button (innen), how many geklickt signals follow, and
    // whether the pressed face still shows afterwards.
    void klicks_data()
    {
        QTest::addColumn<bool>("zurueck");
        QTest::addColumn<bool>("innen");
        QTest::addColumn<int>("klicks");
        QTest::addColumn<bool>("gedruecktDanach");
        QTest::newRow("released over it") << true << true << 1 << false;
        QTest::newRow("released outside") << true << false << 0 << false;
        QTest::newRow("keeps pressed face, click") << false << true << 1 << true;
        QTest::newRow("keeps pressed face, outside") << false << false << 0 << true;
    }

    void klicks()
    {
        QFETCH(bool, zurueck);
        QFETCH(bool, innen);
        QFETCH(int, klicks);
        QFETCH(bool, gedruecktDanach);
        QWidget fenster;
        fenster.resize(100, 50);
        auto* unten = new QLabel(&fenster);
        unten->setGeometry(10, 10, 40, 20);
        // The button gets the label as its face display and is laid exactly over it, 40 by 20. So
        // the button-local point (5, 5) is inside it and (60, 5) is outside.
        auto* knopf = new Bildknopf(&fenster, unten);
        knopf->setGeometry(unten->geometry());
        knopf->setText(QStringLiteral("OK"));
        const QImage rot = flaeche(Qt::red).toImage();
        const QImage blau = flaeche(Qt::blue).toImage();
        knopf->setzeFlaechen(flaeche(Qt::red), flaeche(Qt::blue), zurueck);
        // Right after setzeFlaechen the label shows the second pixmap, blue. So the first argument
        // is the pressed face and the second the released one.
        QCOMPARE(unten->pixmap().toImage(), blau);
        QSignalSpy gedrueckt(knopf, &Bildknopf::gedrueckt);
        QSignalSpy geklickt(knopf, &Bildknopf::geklickt);
        QTest::mousePress(knopf, Qt::LeftButton);
        QCOMPARE(gedrueckt.count(), 1);
        // gedrueckt fires on the press itself, before any release, and the face switches to red at
        // once.
        QCOMPARE(unten->pixmap().toImage(), rot);
        // Only a release inside the button counts as a click. With zurueck false the red face
        // stays even after a release outside.
        QTest::mouseRelease(knopf, Qt::LeftButton, {}, innen ? QPoint(5, 5) : QPoint(60, 5));
        QCOMPARE(geklickt.count(), klicks);
        QCOMPARE(unten->pixmap().toImage(), gedruecktDanach ? rot : blau);
        // zeigeGeloest brings back the released face in every row, also where zurueck left the
        // pressed one showing.
        knopf->zeigeGeloest();
        QCOMPARE(unten->pixmap().toImage(), blau);
        // The right button does nothing; the button never takes the focus.
        QTest::mouseClick(knopf, Qt::RightButton);
        QCOMPARE(geklickt.count(), klicks);
        QCOMPARE(knopf->focusPolicy(), Qt::NoFocus);
    }

    void jedeTaste_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("jedeTaste");
        QTest::addColumn<bool>("gedruecktBeimDruck");
        QTest::addColumn<int>("klicks");
        // With jedeTaste on, right and middle presses still switch the face to red but emit no
        // click. With it off, a right press leaves the face blue.
        QTest::newRow("left") << int(Qt::LeftButton) << true << true << 1;
        QTest::newRow("right, any button") << int(Qt::RightButton) << true << true << 0;
        QTest::newRow("middle, any button") << int(Qt::MiddleButton) << true << true << 0;
        QTest::newRow("right, left only") << int(Qt::RightButton) << false << false << 0;
    }

    // With every button the faces follow any mouse button; only the left one clicks.
    void jedeTaste()
    {
        QFETCH(int, taste);
        QFETCH(bool, jedeTaste);
        QFETCH(bool, gedruecktBeimDruck);
        QFETCH(int, klicks);
        Bildknopf knopf(nullptr);
        knopf.resize(20, 10);
        knopf.setzeFlaechen(flaeche(Qt::red), flaeche(Qt::blue), true);
        knopf.setzeJedeTaste(jedeTaste);
        QSignalSpy geklickt(&knopf, &Bildknopf::geklickt);
        // Two full press and release rounds check that the face ends blue each time, so no pressed
        // state carries into the next press.
        for (int mal = 0; mal < 2; ++mal) {
            QTest::mousePress(&knopf, Qt::MouseButton(taste));
            QCOMPARE(knopf.pixmap().toImage(), flaeche(gedruecktBeimDruck ? Qt::red : Qt::blue).toImage());
            QTest::mouseRelease(&knopf, Qt::MouseButton(taste));
            QCOMPARE(knopf.pixmap().toImage(), flaeche(Qt::blue).toImage());
        }
        QCOMPARE(geklickt.count(), 2 * klicks);
    }

    // Without a face label the button shows its faces itself.
    void eigeneFlaeche()
    {
        Bildknopf knopf(nullptr);
        knopf.setzeFlaechen(flaeche(Qt::red), flaeche(Qt::blue), true);
        // With nullptr as the face label, flaeche() returns the button itself, and the released
        // face lands in its own pixmap.
        QCOMPARE(knopf.flaeche(), &knopf);
        QCOMPARE(knopf.pixmap().toImage(), flaeche(Qt::blue).toImage());
    }

    void titelleiste()
    {
        QWidget fenster;
        fenster.resize(300, 120);
        // Building a Titelleiste makes its parent a frameless window and lays the strip across the
        // full 300-pixel width at the given height of 25.
        auto* leiste = new Titelleiste(&fenster, 25);
        QVERIFY(fenster.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(fenster.isWindow());
        QCOMPARE(leiste->geometry(), QRect(0, 0, 300, 25));
        // ordne takes the cancel picture's distance from the right edge: 300 - 23 puts it at 277.
        // The end picture touches the edge, and the title label stops short of the cancel picture.
        leiste->ordne(23);
        QCOMPARE(leiste->pic_Cancel->x(), 300 - 23);
        QCOMPARE(leiste->pic_Ende->x() + leiste->pic_Ende->width(), 300);
        QVERIFY(leiste->lab_Top->geometry().right() < leiste->pic_Cancel->x());
        // After the resize ordne is called again. For 500 pixels the cancel picture sits at 477
        // and the label's right edge at 500 - 23 - 3 = 474.
        fenster.resize(500, 120);
        leiste->ordne(23);
        QCOMPARE(leiste->pic_Cancel->x(), 500 - 23);
        QCOMPARE(leiste->lab_Top->geometry().right(), 500 - 23 - 3);
        QVERIFY(!leiste->pic_Rechts);
        // Only a strip built with the third argument true has pic_Rechts. It starts hidden and
        // sized like pic_Cancel, and ordne's second distance puts it 46 pixels from the right at
        // the cancel picture's height.
        auto* mitRechts = new Titelleiste(&fenster, 25, true);
        QVERIFY(mitRechts->pic_Rechts->isHidden());
        QCOMPARE(mitRechts->pic_Rechts->size(), mitRechts->pic_Cancel->size());
        mitRechts->ordne(23, 46);
        QCOMPARE(mitRechts->pic_Rechts->pos(), QPoint(500 - 46, mitRechts->pic_Cancel->y()));
        delete mitRechts;
        fenster.move(40, 30);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const QPoint start = fenster.pos();
        QVERIFY(leiste->ziehbar());
        // The drag moves the window through the window system, so QTRY_COMPARE waits for the new
        // position instead of checking once.
        Testumgebung::leisteZiehen(leiste, QPoint(30, 15));
        QTRY_COMPARE(fenster.pos(), start + QPoint(30, 15));
        // Switched off, the strip leaves its window where it is.
        leiste->setzeZiehbar(false);
        Testumgebung::leisteZiehen(leiste, QPoint(30, 15));
        // Pending events are handled before the check, so a move that had been started would
        // already show in the position.
        QCoreApplication::processEvents();
        QCOMPARE(fenster.pos(), start + QPoint(30, 15));
    }
};

ALARIX_TEST_MAIN(TstBildknopf)
#include "tst_bildknopf.moc"
