// Metafiles as vector pictures: their own size, what they draw where, what is refused, the size
// limit, and that nothing outside the document is fetched.
#include "tests/common/Metadateien.h"
#include "tests/common/Testbilder.h"
#include "tests/common/Testumgebung.h"

#include "platform/Vektorbild.h"

#include <QBuffer>
#include <QPainter>

namespace {
// 10 pixels per millimetre for the 40 x 20 mm fixtures.
const QSize bildGroesse(400, 200);

QRect flaeche(const QImage& bild, const QColor& farbe)
{
    return Testbilder::farbflaeche(bild, farbe);
}
}  // namespace

class TestVektorbild : public QObject {
    Q_OBJECT

private slots:
    void gute_data()
    {
        QTest::addColumn<QString>("beispiel");
        QTest::addColumn<QSizeF>("mm");
        QTest::addColumn<QRect>("rot");      // in pixels at 10 per mm; null: none
        QTest::addColumn<QRect>("blau");     // wholly blue (the picture's rows blend between)
        QTest::addColumn<QRect>("gruen");
        const QSizeF a(40, 20), z(2268 / 1440.0 * 25.4, 1134 / 1440.0 * 25.4);
        const QRect voll(0, 0, 400, 200), teil(100, 50, 100, 50), keins;
        QTest::newRow("emf voll") << "emf voll" << a << voll << keins << keins;
        QTest::newRow("emf teil") << "emf teil" << a << teil << keins << keins;
        QTest::newRow("emf bitmap") << "emf bitmap" << a << keins << QRect(0, 0, 400, 40) << QRect(0, 160, 400, 40);
        QTest::newRow("emf clip") << "emf clip" << a << QRect(0, 0, 100, 200) << keins << keins;
        QTest::newRow("wmf voll") << "wmf voll" << a << voll << keins << keins;
        QTest::newRow("wmf teil") << "wmf teil" << a << teil << keins << keins;
        QTest::newRow("wmf ohne kopf") << "wmf ohne kopf" << z << teil << keins << keins;
        QTest::newRow("wmf ursprung") << "wmf ursprung" << z << teil << keins << keins;
        QTest::newRow("wmf gespiegelt") << "wmf gespiegelt" << z << teil << keins << keins;
    }

    void gute()
    {
        QFETCH(QString, beispiel);
        QFETCH(QSizeF, mm);
        QFETCH(QRect, rot);
        QFETCH(QRect, blau);
        QFETCH(QRect, gruen);
        const Vektorbild v = Vektorbild::ausBytes(Metadateien::beispiel(beispiel));
        QVERIFY(!v.isNull());
        QVERIFY2(std::abs(v.groesseMm().width() - mm.width()) < 1e-6 && std::abs(v.groesseMm().height() - mm.height()) < 1e-6,
                 qPrintable(QStringLiteral("%1 x %2").arg(v.groesseMm().width()).arg(v.groesseMm().height())));
        const QImage bild = v.bild(bildGroesse);
        QCOMPARE(bild.size(), bildGroesse);
        const QRect gefunden = flaeche(bild, Qt::red);
        QVERIFY2(rot.isNull() ? gefunden.isNull() : Testbilder::nahe(gefunden, rot, 3),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(gefunden.x()).arg(gefunden.y()).arg(gefunden.width()).arg(gefunden.height())));
        for (const auto& [farbe, ganz] : {std::pair{QColor(Qt::blue), blau}, std::pair{QColor(Qt::green), gruen}})
            if (!ganz.isNull())
                QCOMPARE(flaeche(bild.copy(ganz), farbe), QRect(QPoint(0, 0), ganz.size()));
    }

    // A mirrored target draws the picture mirrored.
    void gespiegelt()
    {
        const Vektorbild v = Vektorbild::ausBytes(Metadateien::beispiel(QStringLiteral("emf teil")));
        QImage bild(bildGroesse, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        {
            QPainter p(&bild);
            v.male(p, QRectF(400, 0, -400, 200));
        }
        QVERIFY(Testbilder::nahe(flaeche(bild, Qt::red), QRect(200, 50, 100, 50), 3));
    }

    void schlechte_data()
    {
        QTest::addColumn<QString>("beispiel");
        for (const QString& b : Metadateien::schlechteBeispiele())
            QTest::newRow(qPrintable(b)) << b;
    }

    void schlechte()
    {
        QFETCH(QString, beispiel);
        QVERIFY(Vektorbild::ausBytes(Metadateien::beispiel(beispiel)).isNull());
    }

    // A file up to the limit is read; one byte more is refused unread.
    void groesseGrenze()
    {
        const QString pfad = Testumgebung::heim() + QStringLiteral("/gross.emf");
        QByteArray daten = Metadateien::beispiel(QStringLiteral("emf voll"));
        daten.append(QByteArray(Vektorbild::GroesseGrenze - daten.size(), '\0'));
        Testumgebung::schreibeDatei(pfad, daten);
        QVERIFY(Vektorbild::istMetadatei(pfad));
        QVERIFY(!Vektorbild::laden(pfad).isNull());
        Testumgebung::schreibeDatei(pfad, daten + '\0');
        QVERIFY(Vektorbild::laden(pfad).isNull());
    }

    // Pictures in data: URIs and references within the document are drawn; a picture in a file,
    // by absolute or relative name, and a paint from another document are not.
    void fremdeVerweise()
    {
        const QString ordner = Testumgebung::heim();
        QImage blau(4, 4, QImage::Format_RGB32);
        blau.fill(Qt::blue);
        QVERIFY(blau.save(ordner + QStringLiteral("/blau.png")));
        QImage gruen(4, 4, QImage::Format_RGB32);
        gruen.fill(Qt::green);
        QByteArray png;
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        gruen.save(&puffer, "PNG");
        QDir::setCurrent(ordner);
        const QByteArray svg = QStringLiteral(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
            "<defs><rect id=\"r\" x=\"0\" y=\"0\" width=\"10\" height=\"20\" fill=\"#ff0000\"/></defs>"
            "<use xlink:href=\"#r\"/>"
            "<image x=\"10\" y=\"0\" width=\"10\" height=\"10\" xlink:href=\"file://%1/blau.png\"/>"
            "<image x=\"10\" y=\"10\" width=\"10\" height=\"10\" xlink:href=\"%1/blau.png\"/>"
            "<image x=\"20\" y=\"0\" width=\"10\" height=\"20\" xlink:href=\"blau.png\"/>"
            "<rect x=\"30\" y=\"0\" width=\"10\" height=\"10\" fill=\"url(http://example.org/p.svg#x)\"/>"
            "<image x=\"30\" y=\"10\" width=\"10\" height=\"10\" xlink:href=\"data:image/png;base64,%2\"/>"
            "</svg>")
                                .arg(ordner, QString::fromLatin1(png.toBase64()))
                                .toUtf8();
        const Vektorbild v = Vektorbild::ausSvg(svg, QRectF(0, 0, 40, 20), QSizeF(40, 20));
        QVERIFY(!v.isNull());
        const QImage bild = v.bild(bildGroesse);
        QVERIFY(Testbilder::nahe(flaeche(bild, Qt::red), QRect(0, 0, 100, 200), 2));
        QVERIFY(Testbilder::nahe(flaeche(bild, Qt::green), QRect(300, 100, 100, 100), 2));
        QVERIFY(flaeche(bild, Qt::blue).isNull());
        QVERIFY(flaeche(bild, Qt::black).isNull());
    }
};

ALARIX_TEST_MAIN(TestVektorbild)
#include "tst_vektorbild.moc"
