// Metafiles as vector pictures: their own size, what they draw where, what is refused, the size
// limit, that nothing outside the document is fetched, hostile and awkward files, and the helper
// program that converts them.
#include "tests/common/Metadateien.h"
#include "tests/common/Testbilder.h"
#include "tests/common/Testumgebung.h"

#include "main/Programm.h"
#include "platform/Metadatei.h"
#include "platform/Vektorbild.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <functional>

#include <sys/inotify.h>
#include <unistd.h>

namespace {
// 10 pixels per millimetre for the 40 x 20 mm fixtures.
const QSize bildGroesse(400, 200);

QRect flaeche(const QImage& bild, const QColor& farbe)
{
    return Testbilder::farbflaeche(bild, farbe);
}

// Whether the picture rendered at 10 pixels per millimetre has ink (a pixel more opaque than
// not) within the rectangle.
bool hatTinte(const Vektorbild& v, const QRect& rechteck)
{
    const QImage bild = v.bild(bildGroesse).copy(rechteck);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qAlpha(bild.pixel(x, y)) > 128)
                return true;
    return false;
}

// A 40 x 20 mm picture of SVG through this box: loaded as laedt says, and when loaded with red ink.
void svgLaedtMitTinte(const QString& svg, bool laedt, const QRectF& box)
{
    const Vektorbild v = Vektorbild::ausText(svg, box, QSizeF(40, 20));
    QCOMPARE(!v.isNull(), laedt);
    if (laedt)
        QVERIFY(!flaeche(v.bild(bildGroesse), Qt::red).isNull());
}

// The box of the dark pixels (drawn text) in the picture rendered at 10 pixels per millimetre.
QRect tinte(const Vektorbild& v)
{
    const QImage bild = v.bild(bildGroesse);
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            if (qAlpha(p) > 128 && qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100)
                r |= QRect(x, y, 1, 1);
        }
    return r;
}

// Whether the file was opened while f ran.
bool geoeffnet(const QString& pfad, const std::function<void()>& f)
{
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0 || inotify_add_watch(fd, QFile::encodeName(pfad).constData(), IN_OPEN | IN_ACCESS) < 0) {
        qWarning("inotify: %s", strerror(errno));
        return true;
    }
    f();
    char puffer[4096];
    const bool offen = read(fd, puffer, sizeof puffer) > 0;
    close(fd);
    return offen;
}

QString png(const QImage& bild)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return QString::fromLatin1(daten.toBase64());
}

QImage einfarbig(const QColor& farbe)
{
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

// A PNG header that declares this size (the picture's data is left out).
QString pngKopf(quint32 breite, quint32 hoehe)
{
    QByteArray b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (quint32 v : {breite, hoehe})
        for (int k = 3; k >= 0; --k)
            b.append(char((v >> (8 * k)) & 0xFF));
    b.append(QByteArray("\x08\x02\0\0\0\0\0\0\0", 9));
    return QString::fromLatin1(b.toBase64());
}

// A polygon zigzagging across the 40 x 20 picture (quer) or up and down along it, as a clip's
// shape: two of them cross each other many times.
QString zickzackVieleck(int punkte, bool quer)
{
    QStringList p;
    for (int i = 0; i < punkte; ++i) {
        const double a = i % 2 ? 39 : 1, b = 1 + 18.0 * i / punkte;
        p << (quer ? QStringLiteral("%1,%2").arg(a).arg(b) : QStringLiteral("%1,%2").arg(b * 2).arg(a / 2));
    }
    return QStringLiteral("<polygon points=\"%1\"/>").arg(p.join(u' '));
}

// Where the drawn text of a file begins and ends, in pixels.
std::pair<double, double> spanne(const QString& beispiel)
{
    const QRect r = tinte(Vektorbild::ausBytes(Metadateien::feindlich(beispiel)));
    return {r.left(), r.right() + 1};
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
        QTest::newRow("emf zwei clips") << "emf zwei clips" << a << QRect(0, 0, 200, 100) << QRect(0, 100, 100, 100) << keins;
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

    void rasterHoechstensBudget_data()
    {
        QTest::addColumn<QSize>("gefragt");
        QTest::addColumn<QSize>("gerendert");
        // 40 x 20 mm at 300 dpi: 472.4 x 236.2 pixels.
        QTest::newRow("twice as fine") << QSize(944, 472) << QSize(472, 236);
        QTest::newRow("600 dpi wide, 127 dpi high") << QSize(945, 100) << QSize(472, 100);
        QTest::newRow("only higher") << QSize(100, 300) << QSize(100, 236);
        QTest::newRow("at 300 dpi") << QSize(472, 236) << QSize(472, 236);
        QTest::newRow("below 300 dpi") << QSize(400, 200) << QSize(400, 200);
    }

    // A rendering is never finer than the budget's dpi: a larger size asked gets the rendering at
    // that dpi, the picture whole in it, for the caller to scale.
    void rasterHoechstensBudget()
    {
        QFETCH(QSize, gefragt);
        QFETCH(QSize, gerendert);
        const Vektorbild v = Vektorbild::ausBytes(Metadateien::beispiel(QStringLiteral("emf voll")));
        QCOMPARE(v.rastergrenze(), QSize(472, 236));
        const int laeufe = Vektorbild::Test::rasterLaeufe();
        const QImage bild = v.bild(gefragt);
        QCOMPARE(bild.size(), gerendert);
        QCOMPARE(Vektorbild::Test::rasterLaeufe() - laeufe, 1);
        QCOMPARE(Vektorbild::Test::rastergroessen().last(), gerendert);
        QVERIFY(Testbilder::nahe(flaeche(bild, Qt::red), bild.rect(), 1));
        // A size larger still where it is beyond the budget's takes the same rendering.
        v.bild(QSize(gefragt.width() + (gefragt.width() > 472 ? 7 : 0), gefragt.height() + (gefragt.height() > 236 ? 7 : 0)));
        QCOMPARE(Vektorbild::Test::rasterLaeufe() - laeufe, 1);
    }

    // The renderings all pictures keep stay within their bytes whatever sizes and pictures are
    // asked for; the screen's rendering is kept first, copies share theirs, and a picture's go
    // with it.
    void gerenderteBytesBegrenzt()
    {
        Vektorbild::Test::vergessen();
        const qint64 anfang = Vektorbild::Test::behalteneBytes();
        const QSize bildschirm(794, 1123);   // A4 at 96 dpi
        {
            QList<Vektorbild> seiten;
            for (quint32 farbe : {0x0000FFu, 0xFF0000u, 0x00FF00u})
                seiten.append(Vektorbild::ausBytes(Metadateien::a4Seite(farbe)));
            QVERIFY(!seiten.first().bildschirmbild(bildschirm).isNull());
            for (const Vektorbild& seite : seiten) {
                QVERIFY(!seite.isNull());
                // Nine sizes from 200 to 296 dpi, 15 to 34 MB each.
                for (int dpi = 200; dpi <= 296; dpi += 12) {
                    const QSize pixel(qRound(210 / 25.4 * dpi), qRound(297 / 25.4 * dpi));
                    QCOMPARE(seite.bild(pixel).size(), pixel);
                    QVERIFY2(Vektorbild::Test::behalteneBytes() <= Vektorbild::HoechstensGerendert,
                             qPrintable(QString::number(Vektorbild::Test::behalteneBytes())));
                }
            }
            const int laeufe = Vektorbild::Test::rasterLaeufe();
            QVERIFY(!seiten.first().bildschirmbild(bildschirm).isNull());
            const Vektorbild kopie = seiten.last();
            kopie.bild(QSize(qRound(210 / 25.4 * 296), qRound(297 / 25.4 * 296)));
            QCOMPARE(Vektorbild::Test::rasterLaeufe(), laeufe);
            // Another picture's screen rendering takes the first place: the first one's may go.
            seiten[1].bildschirmbild(bildschirm);
            for (int dpi = 200; dpi <= 296; dpi += 12)
                seiten[2].bild(QSize(qRound(210 / 25.4 * dpi), qRound(297 / 25.4 * dpi)));
            const int vorher = Vektorbild::Test::rasterLaeufe();
            seiten[1].bildschirmbild(bildschirm);
            QCOMPARE(Vektorbild::Test::rasterLaeufe(), vorher);
            seiten.first().bildschirmbild(bildschirm);
            QCOMPARE(Vektorbild::Test::rasterLaeufe(), vorher + 1);
        }
        QCOMPARE(Vektorbild::Test::behalteneBytes(), anfang);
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

    // A picture that names an element of the document is not a picture: QtSvg would open a file
    // of that name.
    void bildMitInneremVerweis()
    {
        QDir::setCurrent(Testumgebung::heim());
        QVERIFY(einfarbig(Qt::blue).save(QStringLiteral("#b"), "PNG"));
        const QByteArray svg = QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
                                          "<rect id=\"b\" x=\"0\" y=\"0\" width=\"10\" height=\"20\" fill=\"#ff0000\"/>"
                                          "<image x=\"10\" y=\"0\" width=\"30\" height=\"20\" xlink:href=\"#b\"/></svg>");
        QImage bild;
        QVERIFY(!geoeffnet(Testumgebung::heim() + QStringLiteral("/#b"), [&] {
            bild = Vektorbild::ausSvg(svg, QRectF(0, 0, 40, 20), QSizeF(40, 20)).bild(bildGroesse);
        }));
        QVERIFY(Testbilder::nahe(flaeche(bild, Qt::red), QRect(0, 0, 100, 200), 2));
        QVERIFY(flaeche(bild, Qt::blue).isNull());
    }

    // Files built to break the reader or to look like it, each with its outcome; the test
    // process lives through all of them.
    void feindlich_data()
    {
        QTest::addColumn<QString>("beispiel");
        QTest::addColumn<bool>("laedt");
        QTest::addColumn<bool>("text");
        for (const Metadateien::Feindlich& f : Metadateien::feindlicheBeispiele())
            QTest::newRow(qPrintable(f.name)) << f.name << f.laedt << f.text;
    }

    // A text is drawn: the picture shows it where the same file without its text record shows
    // nothing.
    void feindlich()
    {
        QFETCH(QString, beispiel);
        QFETCH(bool, laedt);
        QFETCH(bool, text);
        const QByteArray daten = Metadateien::feindlich(beispiel);
        QVERIFY(!daten.isEmpty());
        QElapsedTimer uhr;
        uhr.start();
        const Vektorbild v = Vektorbild::ausBytes(daten);
        qInfo("%s: %lld ms", qPrintable(beispiel), uhr.elapsed());
        QCOMPARE(!v.isNull(), laedt);
        if (!text)
            return;
        const Vektorbild ohne = Vektorbild::ausBytes(Metadateien::feindlich(beispiel, false));
        QVERIFY(!ohne.isNull());
        QVERIFY(tinte(ohne).isNull());
        const QRect mit = tinte(v);
        QVERIFY2(mit.width() > 40 && mit.height() > 10, qPrintable(QStringLiteral("%1x%2").arg(mit.width()).arg(mit.height())));
    }

    // Files of few records that draw much: each is drawn, with ink where its shapes are and the
    // points it counted, or refused before anything is parsed where the count puts it several
    // times beyond its early limit.
    void aufwand_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<bool>("laedt");
        QTest::addColumn<qint64>("punkte");   // counted by the checking pass, where it loads
        QTest::addColumn<QRect>("tinteIn");   // some ink there, at 10 pixels per millimetre
        const QRect ueberall(0, 0, 400, 200);
        QTest::newRow("zigzag 1000 outside") << Metadateien::zickzack(1000, true) << false << qint64(0) << QRect();
        QTest::newRow("zigzag 10000 outside") << Metadateien::zickzack(10000, true) << false << qint64(0) << QRect();
        QTest::newRow("zigzag 1000 inside") << Metadateien::zickzack(1000, false) << true << qint64(1000) << ueberall;
        // Counted near what a letterhead may cost, far below the early limit: a drawing decides.
        QTest::newRow("zigzag 3000 inside") << Metadateien::zickzack(3000, false) << true << qint64(3000) << ueberall;
        QTest::newRow("zigzag 100 inside") << Metadateien::zickzack(100, false) << true << qint64(100) << ueberall;
        QTest::newRow("zigzag 100000 inside") << Metadateien::zickzack(100000, false) << false << qint64(0) << QRect();
        QTest::newRow("traced outline of 20000 short steps") << Metadateien::spirale(20000) << true << qint64(20000) << ueberall;
        QTest::newRow("polyline 3.9 million points") << Metadateien::zickzack(3900000, false) << false << qint64(0) << QRect();
        QTest::newRow("wmf 130 long polylines") << Metadateien::langeLinienzuege(130, 32000) << false << qint64(0) << QRect();
        QTest::newRow("wmf 2 long polylines") << Metadateien::langeLinienzuege(2, 32000) << false << qint64(0) << QRect();
        // Beyond the element limit with the groups and definitions around them.
        QTest::newRow("emf 50000 rectangles") << Metadateien::rechtecke(50000, false) << false << qint64(0) << QRect();
        QTest::newRow("wmf 50000 rectangles") << Metadateien::rechtecke(50000, true) << false << qint64(0) << QRect();
        QTest::newRow("wmf 40000 rectangles") << Metadateien::rechtecke(40000, true) << true << qint64(160000) << QRect(0, 0, 20, 20);
        QTest::newRow("emf 4096 own clips") << Metadateien::eigeneClips(4096) << true << qint64(36864) << QRect(0, 0, 20, 20);
        QTest::newRow("emf logo 2000") << Metadateien::emfLogo(2000, QStringLiteral("Imkerverein Honigtal & Co")) << true << qint64(12029) << QRect(0, 0, 200, 200);
    }

    void aufwand()
    {
        QFETCH(QByteArray, daten);
        QFETCH(bool, laedt);
        QFETCH(qint64, punkte);
        QFETCH(QRect, tinteIn);
        const Vektorbild v = Vektorbild::ausBytes(daten);
        QCOMPARE(!v.isNull(), laedt);
        if (!laedt)
            return;
        qInfo("%lld points, work %.4g", v.aufwand().punkte, v.aufwand().arbeit);
        QCOMPARE(v.aufwand().punkte, punkte);
        QVERIFY(v.aufwand().arbeit > 0 && v.aufwand().arbeit <= Vektorbild::HoechstensArbeit);
        QVERIFY(hatTinte(v, tinteIn));
    }

    // A file whose records surely carry more points than the budget allows is refused before the
    // helper converts it; points the libraries do not draw leave a file to the conversion.
    void vorabGezaehlt_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<bool>("laedt");
        QTest::addColumn<bool>("konvertiert");
        QTest::newRow("polyline 3.9 million points") << Metadateien::zickzack(3900000, false) << false << false;
        QTest::newRow("wmf 130 long polylines") << Metadateien::langeLinienzuege(130, 32000) << false << false;
        QTest::newRow("400,000 points in small polygons") << Metadateien::kleineVielecke(20000) << true << true;
        QList<QPoint> ungezeichnet;
        for (int i = 0; i < 1000000; ++i)
            ungezeichnet.append(QPoint(i % 400, i * 7 % 200));
        const QByteArray knapp = Metadateien::Emf(QRect(QPoint(0, 0), QPoint(4000, 2000)))
                                     .polydraw(ungezeichnet)
                                     .polydraw(ungezeichnet)
                                     .bytes();
        QTest::newRow("2 million points in polydraw records") << knapp << false << true;
        QTest::newRow("wmf 130 long polylines in a null pen") << Metadateien::langeLinienzuege(130, 32000, true) << false << true;
    }

    void vorabGezaehlt()
    {
        QFETCH(QByteArray, daten);
        QFETCH(bool, laedt);
        QFETCH(bool, konvertiert);
        const int vorher = Vektorbild::Test::helferLaeufe();
        const Vektorbild v = Vektorbild::ausBytes(daten);
        QCOMPARE(!v.isNull(), laedt);
        QCOMPARE(Vektorbild::Test::helferLaeufe() - vorher, konvertiert ? 1 : 0);
        if (laedt)
            QVERIFY(v.aufwand().punkte <= Vektorbild::HoechstensPunkte);
    }

    // Just under the limit with many more points that are not drawn: drawn.
    void knappUnterDerGrenze()
    {
        QList<QPoint> ungezeichnet;
        for (int i = 0; i < 1000000; ++i)
            ungezeichnet.append(QPoint(i % 400, i * 7 % 200));
        QByteArray logo = Metadateien::kleineVielecke(24900);
        const QByteArray polydraw = Metadateien::Emf(QRect(QPoint(0, 0), QPoint(4000, 2000))).polydraw(ungezeichnet).bytes();
        // The polydraw record (after the header, before EMR_EOF) moved in front of the logo's EOF.
        const QByteArray record = polydraw.mid(88, polydraw.size() - 88 - 20);
        logo.insert(logo.size() - 20, record);
        qToLittleEndian<quint32>(quint32(logo.size()), logo.data() + 48);
        qToLittleEndian<quint32>(qFromLittleEndian<quint32>(logo.constData() + 52) + 1, logo.data() + 52);
        const quint64 sicher = Metadatei::sicherePunkte(reinterpret_cast<const unsigned char*>(logo.constData()), std::size_t(logo.size()));
        QCOMPARE(sicher, quint64(24900 * 20));   // not the background rectangle
        const int vorher = Vektorbild::Test::helferLaeufe();
        const Vektorbild v = Vektorbild::ausBytes(logo);
        QCOMPARE(Vektorbild::Test::helferLaeufe() - vorher, 1);
        QVERIFY(!v.isNull());
        QCOMPARE(v.aufwand().punkte, qint64(24900 * 20 + 4));
    }

    // What the record walk counts of each kind of record: what libemf2svg and libwmf write into
    // the SVG, or less where the walk cannot be sure.
    void sicherePunkte_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<quint64>("punkte");
        const QList<QPoint> vier{{10, 10}, {100, 50}, {200, 20}, {300, 150}};
        const auto emf = [] { return Metadateien::Emf(QRect(QPoint(0, 0), QPoint(4000, 2000))); };
        const auto zahlen = [](std::initializer_list<qint32> z) {
            QByteArray d;
            for (qint32 w : z)
                d.append(reinterpret_cast<const char*>(&w), 4);   // little-endian here
            return d;
        };
        const QByteArray leer;
        QTest::newRow("emf polyline") << emf().linienzug(vier).bytes() << quint64(4);
        QTest::newRow("emf polygon and polydraw") << emf().vieleck(vier).polydraw(vier).bytes() << quint64(4);
        QTest::newRow("emf closed path bracket")
            << emf().roh(59, leer).vieleck(vier).roh(60, leer).bytes() << quint64(4);
        QTest::newRow("emf path bracket left open") << emf().roh(59, leer).vieleck(vier).bytes() << quint64(0);
        QTest::newRow("emf aborted path bracket")
            << emf().roh(59, leer).vieleck(vier).roh(68, leer).vieleck(vier).vieleck(vier).roh(60, leer).bytes() << quint64(8);
        QTest::newRow("emf arc in a path bracket")
            << emf().roh(59, leer).vieleck(vier).roh(45, zahlen({0, 0, 100, 80, 0, 0, 100, 80})).vieleck(vier).roh(60, leer).bytes()
            << quint64(4);
        QTest::newRow("emf anisotropic without extents")
            << emf().roh(17, zahlen({8})).linienzug(vier).bytes() << quint64(0);
        QTest::newRow("emf anisotropic with extents")
            << emf().roh(17, zahlen({8})).roh(9, zahlen({100, 100})).roh(11, zahlen({100, 100})).linienzug(vier).bytes() << quint64(4);
        QTest::newRow("emf extent restored") << emf()
                                                   .roh(17, zahlen({8}))
                                                   .roh(9, zahlen({100, 100}))
                                                   .roh(11, zahlen({100, 100}))
                                                   .roh(33, leer)
                                                   .roh(9, zahlen({0, 0}))
                                                   .roh(34, zahlen({-1}))
                                                   .linienzug(vier)
                                                   .bytes()
                                            << quint64(0);
        QTest::newRow("emf text") << emf().text(10, 10, QStringLiteral("Honig"), 20).bytes() << quint64(5);
        QTest::newRow("wmf polyline") << Metadateien::langeLinienzuege(2, 100) << quint64(200);
        QTest::newRow("wmf polyline in a null pen") << Metadateien::langeLinienzuege(2, 100, true) << quint64(0);
        const auto wmf = [] { return Metadateien::Wmf().platzierbar(0, 0, 4000, 2000, 2540).fensterUrsprung(0, 0).fensterAusdehnung(4000, 2000); };
        QTest::newRow("wmf texts") << wmf().text(10, 10, QByteArray(126, 'a')).text(10, 10, QByteArray(127, 'b')).bytes() << quint64(126);
    }

    void sicherePunkte()
    {
        QFETCH(QByteArray, daten);
        QFETCH(quint64, punkte);
        QCOMPARE(Metadatei::sicherePunkte(reinterpret_cast<const unsigned char*>(daten.constData()), std::size_t(daten.size())), punkte);
        const Vektorbild v = Vektorbild::ausBytes(daten);
        if (!v.isNull())
            QVERIFY(qint64(punkte) <= v.aufwand().punkte);
    }

    // A file refused for what it would cost is refused again from the kept outcome, unconverted.
    void teureVerweigerungBehalten()
    {
        const QString pfad = Testumgebung::heim() + QStringLiteral("/zickzack.emf");
        Testumgebung::schreibeDatei(pfad, Metadateien::zickzack(1000, true));
        Vektorbild::Test::vergessen();
        const int anfang = Vektorbild::Test::helferLaeufe();
        QVERIFY(Vektorbild::laden(pfad).isNull());
        QVERIFY(Vektorbild::laden(pfad).isNull());
        QCOMPARE(Vektorbild::Test::helferLaeufe() - anfang, 1);
    }

    // "Huber & Sohn" left-aligned, centred and right-aligned lands where it is anchored, within a
    // fraction of an em (libwmf measures the & as nothing).
    void ausrichtung()
    {
        const auto [linksL, rechtsL] = spanne(QStringLiteral("wmf huber"));
        const auto [linksM, rechtsM] = spanne(QStringLiteral("wmf huber mitte"));
        const auto [linksR, rechtsR] = spanne(QStringLiteral("wmf huber rechts"));
        // Anchored at 2, 20 and 38 mm; 10 pixels per millimetre, an em of 5 mm.
        const double em = 50;
        const QString alle = QStringLiteral("%1-%2 %3-%4 %5-%6").arg(linksL).arg(rechtsL).arg(linksM).arg(rechtsM).arg(linksR).arg(rechtsR);
        QVERIFY2(rechtsL > linksL + 100 && std::abs(linksL - 20) < 0.1 * em, qPrintable(alle));
        QVERIFY2(std::abs((linksM + rechtsM) / 2 - 200) < 0.5 * em, qPrintable(alle));
        QVERIFY2(std::abs(rechtsR - 380) < 0.5 * em, qPrintable(alle));
    }

    // Pictures in the document: kept only when their bytes are a PNG, JPEG, BMP or GIF no larger
    // than an A4 page at 600 dpi, whatever type they declare.
    void datenBilder_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<bool>("gruen");
        const QString ordner = Testumgebung::heim();
        QVERIFY(einfarbig(Qt::blue).save(ordner + QStringLiteral("/blau.png")));
        const QString innen = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                                             "width=\"10\" height=\"10\"><image width=\"10\" height=\"10\" xlink:href=\"%1/blau.png\"/>"
                                             "<rect width=\"10\" height=\"10\" fill=\"#00ff00\"/></svg>").arg(ordner);
        QTest::newRow("svg naming a file") << QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(innen.toUtf8().toBase64()) << false;
        QTest::newRow("png declaring 30000 x 30000") << QStringLiteral("data:image/png;base64,") + pngKopf(30000, 30000) << false;
        QTest::newRow("png declared as jpeg") << QStringLiteral("data:image/jpeg;base64,") + png(einfarbig(Qt::green)) << true;
        QByteArray gif;
        QBuffer puffer(&gif);
        puffer.open(QIODevice::WriteOnly);
        einfarbig(Qt::green).save(&puffer, "BMP");
        QTest::newRow("bmp") << QStringLiteral("data:image/bmp;base64,") + QString::fromLatin1(gif.toBase64()) << true;
    }

    void datenBilder()
    {
        QFETCH(QString, uri);
        QFETCH(bool, gruen);
        const QByteArray svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
                                              "<rect x=\"0\" y=\"0\" width=\"10\" height=\"20\" fill=\"#ff0000\"/>"
                                              "<image x=\"10\" y=\"0\" width=\"30\" height=\"20\" xlink:href=\"%1\"/></svg>")
                                   .arg(uri).toUtf8();
        QImage bild;
        QVERIFY(!geoeffnet(Testumgebung::heim() + QStringLiteral("/blau.png"), [&] {
            bild = Vektorbild::ausSvg(svg, QRectF(0, 0, 40, 20), QSizeF(40, 20)).bild(bildGroesse);
        }));
        QVERIFY(Testbilder::nahe(flaeche(bild, Qt::red), QRect(0, 0, 100, 200), 2));
        QCOMPARE(!flaeche(bild, Qt::green).isNull(), gruen);
        QVERIFY(flaeche(bild, Qt::blue).isNull());
    }

    // Pictures that each fit in an A4 page at 600 dpi but not together: the first is drawn, the
    // one that would go beyond the page is stripped unread.
    void datenBilderZusammen()
    {
        auto bild = [](const QColor& farbe) {
            QImage b(4000, 4400, QImage::Format_Mono);
            b.setColorTable({farbe.rgb(), farbe.rgb()});
            b.fill(0);
            return png(b);
        };
        const QByteArray svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
                                              "<image x=\"0\" y=\"0\" width=\"20\" height=\"20\" xlink:href=\"data:image/png;base64,%1\"/>"
                                              "<image x=\"20\" y=\"0\" width=\"20\" height=\"20\" xlink:href=\"data:image/png;base64,%2\"/></svg>")
                                   .arg(bild(Qt::green), bild(Qt::blue)).toUtf8();
        const QImage gemalt = Vektorbild::ausSvg(svg, QRectF(0, 0, 40, 20), QSizeF(40, 20)).bild(bildGroesse);
        QVERIFY(Testbilder::nahe(flaeche(gemalt, Qt::green), QRect(0, 0, 200, 200), 2));
        QVERIFY(flaeche(gemalt, Qt::blue).isNull());
    }

    // A use draws its element under its own parents: what the count reads of the pen and the
    // font holds there, whatever the use sets around it. Each row is drawn as the document
    // without the use's properties; the ordinary rows (a logo drawn twice, a text in the
    // definitions drawn in place) as the same shapes written out.
    void verwendungsKontext_data()
    {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<QString>("wie");
        const QString kopf = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">");
        const QString dreieck = QStringLiteral("<path id=\"p\" d=\"M4 4 L36 4 L20 6 Z\" fill=\"#ff0000\"%1/>");
        const QString text = QStringLiteral("<text id=\"t\" x=\"2\" y=\"15\" fill=\"#000000\"%1>Wg</text>");
        const auto zeile = [&](const char* name, const QString& def, const QString& um, const QString& ohne) {
            QTest::newRow(name) << kopf + QStringLiteral("<defs>") + def + QStringLiteral("</defs>") + um + QStringLiteral("</svg>")
                                << kopf + QStringLiteral("<defs>") + def + QStringLiteral("</defs>") + ohne + QStringLiteral("</svg>");
        };
        const QString nutzeP = QStringLiteral("<use xlink:href=\"#p\"%1/>"), nutzeT = QStringLiteral("<use xlink:href=\"#t\"%1/>");
        zeile("text without a size, use of size 2000", text.arg(QString()), nutzeT.arg(QStringLiteral(" font-size=\"2000\"")), nutzeT.arg(QString()));
        zeile("text in a group, use of the group in a group of size 300",
              QStringLiteral("<g id=\"g\">") + text.arg(QString()) + QStringLiteral("</g>"),
              QStringLiteral("<g font-size=\"300\"><use xlink:href=\"#g\"/></g>"), QStringLiteral("<use xlink:href=\"#g\"/>"));
        zeile("shape without a pen, use with a pen of 200", dreieck.arg(QString()),
              nutzeP.arg(QStringLiteral(" stroke=\"#000000\" stroke-width=\"200\"")), nutzeP.arg(QString()));
        zeile("pen without a width, use of width 200", dreieck.arg(QStringLiteral(" stroke=\"#0000ff\"")),
              nutzeP.arg(QStringLiteral(" stroke-width=\"200\"")), nutzeP.arg(QString()));
        zeile("pen without joins, use of miter limit and round joins", dreieck.arg(QStringLiteral(" stroke=\"#0000ff\" stroke-width=\"3\"")),
              nutzeP.arg(QStringLiteral(" stroke-miterlimit=\"10\"")) + QStringLiteral("<g stroke-linejoin=\"round\">") + nutzeP.arg(QString()) + QStringLiteral("</g>"),
              nutzeP.arg(QString()) + nutzeP.arg(QString()));
        zeile("pen in user units, use of a pen in device pixels", dreieck.arg(QStringLiteral(" stroke=\"#0000ff\" stroke-width=\"3\"")),
              QStringLiteral("<g transform=\"scale(2)\">") + nutzeP.arg(QStringLiteral(" vector-effect=\"non-scaling-stroke\"")) + QStringLiteral("</g>"),
              QStringLiteral("<g transform=\"scale(2)\">") + nutzeP.arg(QString()) + QStringLiteral("</g>"));
        zeile("solid pen, use of dashes", dreieck.arg(QStringLiteral(" stroke=\"#0000ff\" stroke-width=\"3\"")),
              nutzeP.arg(QStringLiteral(" stroke-dasharray=\"0.2\"")), nutzeP.arg(QString()));
        QTest::newRow("text in a clip path under a group of size 2000")
            << kopf + QStringLiteral("<clipPath id=\"c\"><text x=\"2\" y=\"15\">Wg</text></clipPath><g font-size=\"2000\">"
                                     "<rect width=\"40\" height=\"20\" fill=\"#ff0000\" clip-path=\"url(#c)\"/></g></svg>")
            << kopf + QStringLiteral("<clipPath id=\"c\"><text x=\"2\" y=\"15\">Wg</text></clipPath><g>"
                                     "<rect width=\"40\" height=\"20\" fill=\"#ff0000\" clip-path=\"url(#c)\"/></g></svg>");
        QTest::newRow("logo drawn twice")
            << kopf + QStringLiteral("<defs><g id=\"l\" stroke=\"#0000ff\" stroke-width=\"0.5\"><circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"#ff0000\"/></g></defs>"
                                     "<use xlink:href=\"#l\"/><use xlink:href=\"#l\" transform=\"translate(20 8)\"/></svg>")
            << kopf + QStringLiteral("<g stroke=\"#0000ff\" stroke-width=\"0.5\"><circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"#ff0000\"/></g>"
                                     "<g transform=\"translate(20 8)\"><g stroke=\"#0000ff\" stroke-width=\"0.5\"><circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"#ff0000\"/></g></g></svg>");
        QTest::newRow("text in the definitions drawn in place")
            << kopf + QStringLiteral("<g font-size=\"8\"><defs>") + text.arg(QStringLiteral(" font-family=\"serif\"")) + QStringLiteral("</defs>") + nutzeT.arg(QString())
                   + QStringLiteral("</g></svg>")
            << kopf + QStringLiteral("<g font-size=\"8\">") + text.arg(QStringLiteral(" font-family=\"serif\"")) + QStringLiteral("</g></svg>");
    }

    void verwendungsKontext()
    {
        QFETCH(QString, svg);
        QFETCH(QString, wie);
        const Vektorbild v = Vektorbild::ausText(svg, QRectF(0, 0, 40, 20), QSizeF(40, 20));
        const Vektorbild w = Vektorbild::ausText(wie, QRectF(0, 0, 40, 20), QSizeF(40, 20));
        QVERIFY(!v.isNull() && !w.isNull());
        QVERIFY(v.aufwand().arbeit <= Vektorbild::HoechstensArbeit);
        QVERIFY(v.bild(bildGroesse) == w.bild(bildGroesse));
    }

    // A style's declarations as QtSvg applies them (the last of a repeated one, over the
    // attribute, comments and escapes read as its CSS reader reads them): the count reads the same,
    // as in the document that sets the applied value as an attribute. Each row checks first that
    // QtSvg draws the two documents alike.
    void stilWieQtSvg_data()
    {
        QTest::addColumn<QString>("stil");
        QTest::addColumn<QString>("attribut");
        const QString pfad = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><g stroke-width=\"5\">"
                                            "<path d=\"M4 4 L36 16 L4 16\" fill=\"none\" stroke=\"#000000\" %1/></g></svg>");
        const auto zeile = [&](const char* name, const char* stil, const char* attribut) {
            QTest::newRow(name) << pfad.arg(QLatin1String(stil)) << pfad.arg(QLatin1String(attribut));
        };
        zeile("repeated", "style=\"stroke-width:1;stroke-width:3\"", "stroke-width=\"3\"");
        zeile("style over the attribute", "stroke-width=\"1\" style=\"stroke-width:3\"", "stroke-width=\"3\"");
        zeile("important ignored", "style=\"stroke-width:3 !important;stroke-width:1\"", "stroke-width=\"1\"");
        zeile("inherit last", "style=\"stroke-width:1;stroke-width:inherit\"", "");
        zeile("name in capitals ignored", "style=\"STROKE-WIDTH:3\"", "");
        zeile("comments around the colon", "style=\"stroke-width/*a*/:/*b*/3\"", "stroke-width=\"3\"");
        zeile("semicolon in a comment", "style=\"stroke-width:1;/*;*/stroke-width:3\"", "stroke-width=\"3\"");
        // With an escape QtSvg's reader leaves out the last word of the last declaration.
        zeile("escape in the name", "style=\"stroke-width:1;stroke-wid\\th:3\"", "");
        zeile("hex escape in the value", "style=\"stroke-width:\\33 \"", "stroke-width=\"3\"");
        zeile("declaration after a brace ignored", "style=\"stroke-width:1;{stroke-width:3}\"", "stroke-width=\"1\"");
        zeile("joins repeated", "style=\"stroke-linejoin:round;stroke-linejoin:miter\"", "stroke-linejoin=\"miter\"");
        zeile("dashes repeated", "style=\"stroke-dasharray:none;stroke-dasharray:0.3\"", "stroke-dasharray=\"0.3\"");
        QTest::newRow("font size repeated")
            << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><text x=\"1\" y=\"15\" style=\"font-size:1;font-size:12\">Wg</text></svg>")
            << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><text x=\"1\" y=\"15\" font-size=\"12\">Wg</text></svg>");
        QTest::newRow("transform in the style")
            << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><g style=\"transform:scale(4)\"><path d=\"M1 1 L9 4 L1 4\" stroke=\"#000000\"/></g></svg>")
            << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><g transform=\"scale(4)\"><path d=\"M1 1 L9 4 L1 4\" stroke=\"#000000\"/></g></svg>");
    }

    void stilWieQtSvg()
    {
        QFETCH(QString, stil);
        QFETCH(QString, attribut);
        const auto qtSvg = [](const QString& svg) {
            QSvgRenderer r(svg.toUtf8());
            QImage b(bildGroesse, QImage::Format_ARGB32_Premultiplied);
            b.fill(Qt::transparent);
            QPainter p(&b);
            r.render(&p);
            return b;
        };
        QVERIFY(qtSvg(stil) == qtSvg(attribut));
        const Vektorbild v = Vektorbild::ausText(stil, QRectF(0, 0, 40, 20), QSizeF(40, 20));
        const Vektorbild w = Vektorbild::ausText(attribut, QRectF(0, 0, 40, 20), QSizeF(40, 20));
        QVERIFY(!v.isNull() && !w.isNull());
        QCOMPARE(v.aufwand().arbeit, w.aufwand().arbeit);
        QCOMPARE(v.aufwand().punkte, w.aufwand().punkte);
        QVERIFY(v.bild(bildGroesse) == w.bild(bildGroesse));
    }

    // A pen of vector-effect="non-scaling-stroke" is as wide in device pixels as its number,
    // whatever the transform: under scale(0.001) a pen of 5000 is 5000 pixels on the count's
    // raster, not 5.9. Counted so, the crossing lines and the knot are refused early; the same pen
    // in user units, a thin pen in device pixels and a value QtSvg does not read are drawn.
    void geraetestift_data()
    {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<bool>("laedt");
        const QString effekt = QStringLiteral("vector-effect=\"non-scaling-stroke\"");
        QTest::newRow("2500 crossing points, pen of 5000 pixels") << Metadateien::duennGezeichnetSvg(2500, 400, 5000, effekt) << false;
        QTest::newRow("the same in a style")
            << Metadateien::duennGezeichnetSvg(2500, 400, 5000, QStringLiteral("style=\"vector-effect:non-scaling-stroke\"")) << false;
        QString gruppe = Metadateien::duennGezeichnetSvg(2500, 400, 5000, QString());
        gruppe.replace(QLatin1String("<g "), QStringLiteral("<g %1 ").arg(effekt));
        QTest::newRow("the same set on the group") << gruppe << false;
        QTest::newRow("knot of 20000 points, pen of 2000 pixels") << Metadateien::duennGezeichnetSvg(20000, 4, 2000, effekt) << false;
        QTest::newRow("2500 crossing points, pen in user units") << Metadateien::duennGezeichnetSvg(2500, 400, 5000, QString()) << true;
        QTest::newRow("2500 crossing points, pen of 1 pixel") << Metadateien::duennGezeichnetSvg(2500, 400, 1, effekt) << true;
        QTest::newRow("value with a space, read as none")
            << Metadateien::duennGezeichnetSvg(2500, 400, 5000, QStringLiteral("vector-effect=\" non-scaling-stroke\"")) << true;
    }

    void geraetestift()
    {
        QFETCH(QString, svg);
        QFETCH(bool, laedt);
        svgLaedtMitTinte(svg, laedt, QRectF(0, 0, 400, 200));
    }

    // A font-size as QtSvg applies it: a keyword of its table, the number before any unit but pt,
    // mm, cm and in; what it reads as no positive size gives the element its parent's size (QtSvg
    // would take the application's font). The count reads the same as for the number, and the
    // picture is the same; a text under a group of size 1 scaled 1000 times in xx-large is refused
    // as in 20.7.
    void schriftgroessen_data()
    {
        QTest::addColumn<QString>("groesse");
        QTest::addColumn<QString>("wie");
        QTest::addColumn<double>("faktor");
        QTest::newRow("xx-large, scaled 1000 times") << "xx-large" << "20.7" << 1000.0;
        QTest::newRow("xx-large") << "xx-large" << "20.7" << 2.0;
        QTest::newRow("small") << "small" << "10" << 2.0;
        QTest::newRow("percent as the number") << "200%" << "200" << 0.1;
        QTest::newRow("pica as the number") << "10pc" << "10" << 2.0;
        QTest::newRow("points") << "12pt" << "15" << 2.0;
        QTest::newRow("millimetres") << "2mm" << "7.086614" << 2.0;
        QTest::newRow("capped at 65535") << "1e9" << "65535" << 0.0001;
        for (const char* ohne : {"larger", "smaller", "2em", "-5", "0", "inherit", " xx-large", "XX-LARGE"})
            QTest::addRow("%s takes the parent's", ohne) << ohne << "" << 20.0;
    }

    void schriftgroessen()
    {
        QFETCH(QString, groesse);
        QFETCH(QString, wie);
        QFETCH(double, faktor);
        const Vektorbild v = Vektorbild::ausText(Metadateien::schriftgroesseSvg(40, groesse, faktor), QRectF(0, 0, 400, 200), QSizeF(40, 20));
        const Vektorbild w = Vektorbild::ausText(Metadateien::schriftgroesseSvg(40, wie, faktor), QRectF(0, 0, 400, 200), QSizeF(40, 20));
        QCOMPARE(v.isNull(), w.isNull());
        QCOMPARE(v.aufwand().arbeit, w.aufwand().arbeit);
        QVERIFY(v.bild(bildGroesse) == w.bild(bildGroesse));
        if (faktor == 1000.0)
            QVERIFY(v.isNull());
        else
            QVERIFY(!flaeche(v.bild(bildGroesse), Qt::red).isNull());
    }

    // A text that no element gives a size is drawn in the count's size, not in the application's
    // font, whichever that is.
    void schriftOhneGroesse()
    {
        const QFont vorher = QGuiApplication::font();
        QFont gross = vorher;
        gross.setPointSizeF(40);
        QGuiApplication::setFont(gross);
        const QString text = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><text x=\"2\" y=\"18\" fill=\"#ff0000\"%1>Wg</text></svg>");
        const Vektorbild v = Vektorbild::ausText(text.arg(QString()), QRectF(0, 0, 40, 20), QSizeF(40, 20));
        const Vektorbild w = Vektorbild::ausText(text.arg(QStringLiteral(" font-size=\"16\"")), QRectF(0, 0, 40, 20), QSizeF(40, 20));
        const QImage ohne = v.bild(bildGroesse), mit = w.bild(bildGroesse);
        QGuiApplication::setFont(vorher);
        QVERIFY(!v.isNull() && !w.isNull());
        QCOMPARE(v.aufwand().arbeit, w.aufwand().arbeit);
        QVERIFY(ohne == mit);
    }

    // A PNG of 16 bits a channel is decoded at 8 bytes a pixel: the pictures' allowance (an A4
    // page at 600 dpi, at 4 bytes a pixel) counts it twice. Such a picture of 2,480 x 3,508 with a
    // picture of 4,000 x 4,400 fit in the page's pixels, not in its bytes: the second is stripped.
    void datenBilder16Bit()
    {
        QImage tief(2480, 3508, QImage::Format_RGBX64);
        tief.fill(QColor(0, 255, 0));
        const QString tiefPng = png(tief);
        QCOMPARE(quint8(QByteArray::fromBase64(tiefPng.toLatin1())[24]), quint8(16));
        QImage b(4000, 4400, QImage::Format_Mono);
        b.setColorTable({QColor(Qt::blue).rgb(), QColor(Qt::blue).rgb()});
        b.fill(0);
        const QByteArray svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
                                              "<image x=\"0\" y=\"0\" width=\"20\" height=\"20\" xlink:href=\"data:image/png;base64,%1\"/>"
                                              "<image x=\"20\" y=\"0\" width=\"20\" height=\"20\" xlink:href=\"data:image/png;base64,%2\"/></svg>")
                                   .arg(tiefPng, png(b)).toUtf8();
        const QImage gemalt = Vektorbild::ausSvg(svg, QRectF(0, 0, 40, 20), QSizeF(40, 20)).bild(bildGroesse);
        QVERIFY(Testbilder::nahe(flaeche(gemalt, Qt::green), QRect(0, 0, 200, 200), 2));
        QVERIFY(flaeche(gemalt, Qt::blue).isNull());
    }

    // The document's limits: nesting and elements, counted before anything else reads it.
    void svgGrenzen_data()
    {
        QTest::addColumn<int>("tiefe");        // of the innermost rectangles
        QTest::addColumn<int>("rechtecke");
        QTest::addColumn<bool>("laedt");
        const int t = Vektorbild::HoechstensTiefe, e = Vektorbild::HoechstensElemente;
        QTest::newRow("64 deep") << t << 1 << true;
        QTest::newRow("65 deep") << t + 1 << 1 << false;
        QTest::newRow("100000 deep") << 100000 << 1 << false;
        QTest::newRow("50000 elements") << 2 << e - 1 << true;
        QTest::newRow("50001 elements") << 2 << e << false;
    }

    // What only a faulty helper could hand back: each refused before the XML reader or QtSvg
    // spend time on it, or drawn.
    void svgAusgabe_data()
    {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<bool>("laedt");
        const QString kopf = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\">");
        const QString rot = QStringLiteral("<rect width=\"40\" height=\"20\" fill=\"#ff0000\"%1/>");
        QString attribute;
        for (int i = 0; i < 80000; ++i)
            attribute += QStringLiteral(" a%1=\"1\"").arg(i);
        QTest::newRow("80000 attributes") << kopf + rot.arg(attribute) + QStringLiteral("</svg>") << false;
        QTest::newRow("32 attributes") << kopf + rot.arg(attribute.left(attribute.indexOf(QLatin1String(" a28=")))) + QStringLiteral("</svg>") << true;
        const QString lang(Vektorbild::HoechstensWert + 1, u'x');
        QTest::newRow("long text") << kopf + rot.arg(QString()) + QStringLiteral("<text>") + lang + QStringLiteral("</text></svg>") << false;
        QTest::newRow("long attribute") << kopf + rot.arg(QStringLiteral(" id=\"%1\"").arg(lang)) + QStringLiteral("</svg>") << false;
        const QString text = QStringLiteral("<text y=\"20\" font-size=\"20\" fill=\"#ff0000\">%1</text></svg>");
        QTest::newRow("text of 100 large letters") << kopf + text.arg(QString(100, u'W')) << true;
        QTest::newRow("text of 2000 large letters") << kopf + text.arg(QString(2000, u'W')) << true;
        QTest::newRow("text of 400000 large letters") << kopf + text.arg(QString(400000, u'W')) << false;
        // Each level of uses could multiply what is drawn.
        QTest::newRow("use of a use") << kopf + QStringLiteral("<defs>") + rot.arg(QStringLiteral(" id=\"r\""))
                + QStringLiteral("<g id=\"g\"><use href=\"#r\"/><use href=\"#r\"/></g></defs><use href=\"#g\"/>") + rot.arg(QString())
                + QStringLiteral("</svg>") << false;
        QTest::newRow("shapes stretched beyond any size") << kopf + QStringLiteral("<g transform=\"matrix(1e308 0 0 1e308 0 0)\">"
                                                                           "<path d=\"M0 0 L1e10 1e10 L-1e10 -1e10\" stroke=\"#000000\"/></g>")
                + rot.arg(QString()) + QStringLiteral("</svg>") << false;
        QTest::newRow("long comment") << kopf + rot.arg(QString()) + QStringLiteral("<!--") + lang + QStringLiteral("--></svg>") << true;
        // Declarations, each looked at up to its end only, and a bracket after all of them.
        QTest::newRow("many declarations before a bracket") << kopf + rot.arg(QString()) + QStringLiteral("<!a>").repeated(400000) + QStringLiteral("[</svg>") << false;
        QString clip = QStringLiteral("<clipPath id=\"c\">");
        for (int i = 0; i < 4000; ++i)
            clip += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"0.5\" height=\"0.2\"/>").arg(i % 40).arg(i / 40 * 0.2);
        // Uniting shapes that cross themselves costs the square of their points.
        QString kreuzend = QStringLiteral("<clipPath id=\"c\">");
        for (qint64 faktor : {7919, 7907}) {
            QStringList punkte;
            for (qint64 i = 0; i < 300; ++i)
                punkte << QStringLiteral("%1 %2").arg(i * faktor % 400 / 10.0).arg(i * 104729 % 200 / 10.0);
            kreuzend += QStringLiteral("<path d=\"M") + punkte.join(u' ') + QStringLiteral(" Z\"/>");
        }
        QTest::newRow("clip of two self-crossing shapes")
            << kopf + kreuzend + QStringLiteral("</clipPath>") + rot.arg(QStringLiteral(" clip-path=\"url(#c)\"")) + QStringLiteral("</svg>") << false;
        QTest::newRow("clip of 4000 shapes") << kopf + clip + QStringLiteral("</clipPath>") + rot.arg(QStringLiteral(" clip-path=\"url(#c)\"")) + QStringLiteral("</svg>") << true;
        // 1000 points zigzagging far beyond the picture (at mass times the units), separated by any
        // space QtSvg takes as one: counted and refused as with plain spaces.
        const auto zickzack = [](double mass) {
            QStringList punkte;
            for (qint64 i = 0; i < 1000; ++i)
                punkte << QStringLiteral("%1 %2").arg((i * 7919 % 30000 / 10.0 - 1500) * mass).arg((i * 104729 % 30000 / 10.0 - 1500) * mass);
            return punkte;
        };
        const QString strich = QStringLiteral(" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.1\"/>");
        const QStringList weit = zickzack(1);
        QTest::newRow("path data after a no-break space")
            << kopf + QStringLiteral("<path d=\"M") + weit.first() + QChar(0xA0) + u'L' + weit.mid(1).join(u' ') + u'"' + strich + QStringLiteral("</svg>") << false;
        // Numbers QtSvg reads as 0 where a plain reader stops: a point or a sign alone, an exponent
        // beyond range.
        for (const char* zahl : {". .", "- +", "1e400 0"})
            QTest::addRow("path data after \"%s\"", zahl)
                << kopf + QStringLiteral("<path d=\"M0 0 L") + QLatin1String(zahl) + u' ' + weit.join(u' ') + u'"' + strich + QStringLiteral("</svg>") << false;
        // Each smooth quadratic reflects the control point of the one before: far out, all of them.
        QTest::newRow("smooth curves reflecting a far control point")
            << kopf + QStringLiteral("<path d=\"M0 10 Q1500 1500 1 10") + QStringLiteral(" T0 10 T1 10").repeated(5000) + u'"' + strich + QStringLiteral("</svg>") << false;
        QTest::newRow("points between em spaces")
            << kopf + QStringLiteral("<polyline points=\"") + weit.join(QChar(0x2003)) + u'"' + strich + QStringLiteral("</svg>") << false;
        QTest::newRow("transform after an em space")
            << kopf + QStringLiteral("<g transform=\"") + QChar(0x2003) + QStringLiteral("scale(100)\"><path d=\"M")
                + zickzack(0.01).join(u' ') + QStringLiteral("\" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.001\"/></g></svg>") << false;
        // A shape drawn again by a use costs what it costs there, however it stands where it is
        // defined: squeezed, far outside the picture, or under an id that a later element takes.
        const QString mitXlink = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">");
        QStringList hoch;
        for (qint64 i = 0; i < 1000; ++i)
            hoch << QStringLiteral("%1 %2").arg((i * 7919 % 30000 / 10.0 - 1500) / 100).arg((i * 104729 % 30000 / 10.0 - 1500) * 10);
        QTest::newRow("use of a shape squeezed where it is defined")
            << mitXlink + QStringLiteral("<defs><g transform=\"scale(1 0.001)\"><path id=\"p\" d=\"M") + hoch.join(u' ')
                + QStringLiteral("\" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.01\"/></g></defs><use xlink:href=\"#p\"/></svg>") << false;
        QTest::newRow("use of a shape defined far outside the picture")
            << mitXlink + QStringLiteral("<defs><path id=\"p\" transform=\"translate(100000 0) scale(100)\" d=\"M") + zickzack(0.01).join(u' ')
                + QStringLiteral("\" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.001\"/></defs>"
                                 "<use xlink:href=\"#p\" transform=\"translate(-100000 0)\"/></svg>") << false;
        QTest::newRow("use of the first of two elements of one id")
            << mitXlink + QStringLiteral("<defs><path id=\"a\" d=\"M") + weit.join(u' ') + u'"' + strich
                + QStringLiteral("</defs><use xlink:href=\"#a\"/><defs><rect id=\"a\" width=\"1\" height=\"1\"/></defs></svg>") << false;
    }

    void svgAusgabe()
    {
        QFETCH(QString, svg);
        QFETCH(bool, laedt);
        svgLaedtMitTinte(svg, laedt, QRectF(0, 0, 40, 20));
    }

    // A letterhead as wide as the page with bands that wave across all of it, filled and framed,
    // as print shops draw them, and a line of text: drawn, counted below a tenth of the early
    // limit as ordinary letterheads are.
    void seitenbreiteWellen()
    {
        QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\">");
        for (int i = 0; i < 8; ++i) {
            const int y = 2 + 3 * i;
            svg += QStringLiteral("<path fill=\"#ff0000\" stroke=\"#800000\" stroke-width=\"0.5\" "
                                  "d=\"M0 %1 C45 %2 90 %3 180 %1 L180 %4 C90 %5 45 %6 0 %4 Z\"/>")
                       .arg(y).arg(y - 6).arg(y + 6).arg(y + 2).arg(y + 8).arg(y - 4);
        }
        svg += QStringLiteral("<text x=\"10\" y=\"36\" font-size=\"5\">Imkerei Honigtal, Waldweg 3, 12345 Bienenstadt</text></svg>");
        const Vektorbild v = Vektorbild::ausText(svg, QRectF(0, 0, 180, 40), QSizeF(180, 40));
        QVERIFY(!v.isNull());
        QVERIFY(v.aufwand().arbeit < Vektorbild::HoechstensArbeit / 10);
        QVERIFY(!flaeche(v.bild(QSize(900, 200)), Qt::red).isNull());
    }

    // A clip of two overlapping shapes wound in opposite directions and an even-odd ring: its ink
    // is their union, the ring's hole clear.
    void clipVereinigung()
    {
        const QByteArray svg("<svg xmlns=\"http://www.w3.org/2000/svg\"><clipPath id=\"c\">"
                             "<path d=\"M0 0 H20 V20 H0 Z\"/><path d=\"M10 0 V20 H30 V0 Z\"/>"
                             "<path clip-rule=\"evenodd\" d=\"M32 0 H40 V20 H32 Z M34 5 H38 V15 H34 Z\"/></clipPath>"
                             "<rect width=\"40\" height=\"20\" fill=\"#ff0000\" clip-path=\"url(#c)\"/></svg>");
        const QImage bild = Vektorbild::ausSvg(svg, QRectF(0, 0, 40, 20), QSizeF(40, 20)).bild(bildGroesse);
        QCOMPARE(flaeche(bild.copy(0, 0, 300, 200), Qt::red), QRect(0, 0, 300, 200));
        QVERIFY(flaeche(bild.copy(302, 0, 16, 200), Qt::red).isNull());
        QCOMPARE(flaeche(bild.copy(320, 0, 80, 50), Qt::red), QRect(0, 0, 80, 50));
        QVERIFY(flaeche(bild.copy(342, 52, 36, 96), Qt::red).isNull());
    }

    // Boxes as large as an A4 page, filled and framed (a letter form) are drawn, below a tenth of
    // the early limit: an upright rectangle costs its outline and the pixels it fills, not its
    // outline times its width.
    void seitengrosseRahmen()
    {
        QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\">");
        for (int i = 0; i < 20; ++i)
            svg += QStringLiteral("<rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%3\" fill=\"#ff0000\" stroke=\"#0000ff\" stroke-width=\"0.3\"/>")
                       .arg(i).arg(210 - 2 * i).arg(297 - 2 * i);
        const Vektorbild v = Vektorbild::ausText(svg + QStringLiteral("</svg>"), QRectF(0, 0, 210, 297), QSizeF(210, 297));
        QVERIFY(!v.isNull());
        QVERIFY2(v.aufwand().arbeit < Vektorbild::HoechstensArbeit / 10, qPrintable(QString::number(v.aufwand().arbeit)));
        QVERIFY(!flaeche(v.bild(QSize(210, 297)), Qt::red).isNull());
    }

    void svgGrenzen()
    {
        QFETCH(int, tiefe);
        QFETCH(int, rechtecke);
        QFETCH(bool, laedt);
        // The root, groups down to the depth and the rectangles in the innermost group, small enough
        // that their count decides and not what drawing them costs.
        const QString rechteck = QStringLiteral("<rect width=\"1\" height=\"1\" fill=\"#ff0000\"/>");
        const QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\">") + QStringLiteral("<g>").repeated(tiefe - 2)
            + rechteck.repeated(rechtecke) + QStringLiteral("</g>").repeated(tiefe - 2) + QStringLiteral("</svg>");
        QCOMPARE(!Vektorbild::ausSvg(svg.toUtf8(), QRectF(0, 0, 40, 20), QSizeF(40, 20)).isNull(), laedt);
    }

    // The first line of the helper's output is believed only for a picture of a sensible size.
    void helferKopf_data()
    {
        QTest::addColumn<QByteArray>("kopf");
        QTest::addColumn<bool>("laedt");
        QTest::newRow("40 x 20 mm") << QByteArray("1 0 0 40 20 40 20 1252") << true;
        QTest::newRow("1e300 mm wide") << QByteArray("1 0 0 40 20 1e300 20 1252") << false;
        QTest::newRow("larger than A4") << QByteArray("1 0 0 40 20 211 20 1252") << false;
        QTest::newRow("no height") << QByteArray("1 0 0 40 20 40 0 1252") << false;
        QTest::newRow("negative width") << QByteArray("1 0 0 40 20 -40 20 1252") << false;
        QTest::newRow("box without width") << QByteArray("1 0 0 0 20 40 20 1252") << false;
        QTest::newRow("unknown code page") << QByteArray("1 0 0 40 20 40 20 4242") << false;
        QTest::newRow("code page not a number") << QByteArray("1 0 0 40 20 40 20 x") << false;
        QTest::newRow("header line of 300 bytes") << QByteArray("1 0 0 40 20 40.") + QByteArray(260, '0') + " 20 1252" << false;
    }

    void helferKopf()
    {
        QFETCH(QByteArray, kopf);
        QFETCH(bool, laedt);
        const QString helfer = Testumgebung::heim() + QStringLiteral("/helfer");
        Testumgebung::schreibeDatei(helfer, "#!/bin/sh\ncat >/dev/null\nprintf '%s\\n' 'ALARIX-SVG " + kopf
                                                + "' '<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"40\" height=\"20\" fill=\"#ff0000\"/></svg>'\n");
        QVERIFY(QFile::setPermissions(helfer, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        Vektorbild::Test::setzeHelfer(helfer);
        const Vektorbild v = Vektorbild::ausBytes(Metadateien::beispiel(QStringLiteral("emf voll")));
        Vektorbild::Test::setzeHelfer(QString());
        QCOMPARE(!v.isNull(), laedt);
        if (laedt)
            QCOMPARE(v.groesseMm(), QSizeF(40, 20));
    }

    // The helper's output is taken up to its ceiling, and no further.
    void helferAusgabeGrenze_data()
    {
        QTest::addColumn<qint64>("groesse");
        QTest::addColumn<bool>("laedt");
        QTest::newRow("at the ceiling") << Vektorbild::HoechstensAusgabe << true;
        QTest::newRow("one byte above") << Vektorbild::HoechstensAusgabe + 1 << false;
    }

    void helferAusgabeGrenze()
    {
        QFETCH(qint64, groesse);
        QFETCH(bool, laedt);
        // The header, the document and a comment that fills it up to the size.
        const QByteArray anfang = "ALARIX-SVG 1 0 0 40 20 40 20 1252\n<svg xmlns=\"http://www.w3.org/2000/svg\">"
                                  "<rect width=\"40\" height=\"20\" fill=\"#ff0000\"/><!--";
        const QByteArray ende = "--></svg>";
        const QString helfer = Testumgebung::heim() + QStringLiteral("/helfer");
        Testumgebung::schreibeDatei(helfer, "#!/bin/sh\ncat >/dev/null\nprintf '%s' '" + anfang + "'\nhead -c "
                                                + QByteArray::number(groesse - anfang.size() - ende.size())
                                                + " /dev/zero | tr '\\0' x\nprintf '%s' '" + ende + "'\n");
        QVERIFY(QFile::setPermissions(helfer, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        Vektorbild::Test::setzeHelfer(helfer);
        const Vektorbild v = Vektorbild::ausBytes(Metadateien::beispiel(QStringLiteral("emf voll")));
        Vektorbild::Test::setzeHelfer(QString());
        QCOMPARE(!v.isNull(), laedt);
    }

    // The helper sets its limits below those it was started with: a lower hard limit for processor
    // time or address space does not keep it from converting.
    void helferUnterEngerenGrenzen()
    {
        const QString helfer = Testumgebung::heim() + QStringLiteral("/eng");
        Testumgebung::schreibeDatei(helfer, "#!/bin/sh\nulimit -t 5 && ulimit -v 900000 || exit 9\nexec '"
                                                + QFile::encodeName(QCoreApplication::applicationDirPath()) + "/alarix-metafile'\n");
        QVERIFY(QFile::setPermissions(helfer, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        Vektorbild::Test::setzeHelfer(helfer);
        const Vektorbild v = Vektorbild::ausBytes(Metadateien::beispiel(QStringLiteral("emf voll")));
        Vektorbild::Test::setzeHelfer(QString());
        QVERIFY(!v.isNull());
        QVERIFY(Testbilder::nahe(flaeche(v.bild(bildGroesse), Qt::red), QRect(QPoint(0, 0), bildGroesse), 2));
    }

    // Entities declared in the document cannot make it grow without bound: ten levels of ten
    // references each are refused, not expanded.
    void entitaeten()
    {
        QByteArray svg("<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY e0 \"<rect width='40' height='20' fill='#ff0000'/>\">");
        for (int i = 1; i <= 10; ++i)
            svg += "<!ENTITY e" + QByteArray::number(i) + " \"" + ("&e" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
        svg += "]><svg xmlns=\"http://www.w3.org/2000/svg\">&e10;</svg>";
        QVERIFY(Vektorbild::ausSvg(svg, QRectF(0, 0, 40, 20), QSizeF(40, 20)).isNull());
    }

    // Texts that ask for many fonts: each in its own font, every look-up counted; what the
    // look-ups cost is for a drawing under limits to decide, not the count (drawn here, the
    // 600 look-ups take seconds).
    void schriftenJeText_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<int>("paare");   // the look-ups counted
        // Ink reaches below this (pixels at 10 per mm) from the last row of texts: ten texts a
        // row, each row 2 mm below the last; -1: not drawn here.
        QTest::addColumn<int>("unten");
        const QString drei = Metadateien::dreiSchriften();
        QTest::newRow("200 texts in own fonts, three scripts") << Metadateien::schriftJeText(200, drei) << 600 << -1;
        QTest::newRow("20 texts in own fonts, three scripts") << Metadateien::schriftJeText(20, drei) << 60 << -1;
        QTest::newRow("200 texts in own fonts, Latin") << Metadateien::schriftJeText(200, QStringLiteral("Abc")) << 200 << 180;
        QTest::newRow("4 texts in own fonts, three scripts") << Metadateien::schriftJeText(4, drei) << 12 << 0;
    }

    void schriftenJeText()
    {
        QFETCH(QByteArray, daten);
        QFETCH(int, paare);
        QFETCH(int, unten);
        const Vektorbild v = Vektorbild::ausBytes(daten);
        QVERIFY(!v.isNull());
        QCOMPARE(v.aufwand().schriftpaare, paare);
        QVERIFY(v.aufwand().arbeit <= Vektorbild::HoechstensArbeit);
        if (unten < 0)
            return;
        const QRect r = tinte(v);
        QVERIFY(!r.isNull());
        QVERIFY2(r.bottom() > unten, qPrintable(QString::number(r.bottom())));
    }

    // The font of a text as QtSvg takes it: the whole font-family value (a list, in any order, is
    // a family of its own), its weight and style, set on the text, its group or its style, for
    // each script of its letters.
    void schriftpaare_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("paare");
        QTest::addColumn<bool>("laedt");
        const QStringList namen{QStringLiteral("Eins"), QStringLiteral("Zwei"), QStringLiteral("Drei")};
        QString listen;
        for (int i = 0; i < 60; ++i) {
            const int a = i % 6 / 2, b = (a + 1 + i % 2) % 3;
            listen += QStringLiteral("<text x=\"1\" y=\"%1\" font-family=\"%2, %3, %4\">Imkerei</text>")
                          .arg(i % 20 + 1).arg(namen[a], namen[b], namen[3 - a - b]);
        }
        QTest::newRow("60 texts in the 6 orders of 3 unknown names") << listen << 6 << true;
        QTest::newRow("family of the group, in a style, inherited")
            << QStringLiteral("<g font-family=\"Eins\"><text y=\"5\">a</text><text y=\"9\" style=\"font-family:Zwei\">b</text>"
                              "<text y=\"13\" font-family=\"inherit\">c</text></g>") << 2 << true;
        QTest::newRow("weights and styles of one family")
            << QStringLiteral("<g font-family=\"Eins\"><text y=\"5\" font-weight=\"bold\">a</text><text y=\"9\" font-weight=\"700\">b</text>"
                              "<text y=\"13\" font-weight=\"300\">c</text><text y=\"17\" font-style=\"italic\">d</text></g>") << 3 << true;
        QTest::newRow("one family in four scripts and spaces")
            << QStringLiteral("<text y=\"5\" font-family=\"Eins\">Imkerei \u6F22 \u0915\u0628 \u03BC 12</text>") << 5 << true;
        // Spans in many fonts: each in its own.
        QString spans = QStringLiteral("<text y=\"5\">");
        for (int i = 0; i < 20; ++i)
            spans += QStringLiteral("<tspan font-family=\"Unbekannt %1\">a</tspan>").arg(i);
        QTest::newRow("20 spans in own fonts") << spans + QStringLiteral("</text>") << 20 << true;
        QTest::newRow("12 spans in own fonts") << spans.left(spans.indexOf(QLatin1String("<tspan font-family=\"Unbekannt 12\""))) + QStringLiteral("</text>")
                                              << 12 << true;
        // A text drawn again by uses under other fonts keeps the font counted for it.
        QString uses = QStringLiteral("<defs><text id=\"t\" y=\"5\">\u6F22\u0915\u0628</text></defs>");
        for (int i = 0; i < 50; ++i)
            uses += QStringLiteral("<use href=\"#t\" font-family=\"Unbekannt %1\"/>").arg(i);
        QTest::newRow("50 uses of a text in other fonts") << uses << 3 << true;
    }

    void schriftpaare()
    {
        QFETCH(QString, texte);
        QFETCH(int, paare);
        QFETCH(bool, laedt);
        const Vektorbild v = Vektorbild::ausText(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\">") + texte + QStringLiteral("</svg>"),
                                                 QRectF(0, 0, 40, 20), QSizeF(40, 20));
        QCOMPARE(!v.isNull(), laedt);
        if (laedt)
            QCOMPARE(v.aufwand().schriftpaare, paare);
    }

    // A letterhead in six families, installed and unknown, in one script: each text drawn in its
    // own font, where the same letterhead in one font draws the same text.
    void sechsSchriften()
    {
        const QStringList familien{QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                   QStringLiteral("Times New Roman"), QStringLiteral("Zapf Chancery"), QStringLiteral("Imkerschrift")};
        QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\">");
        for (int i = 0; i < familien.size(); ++i)
            svg += QStringLiteral("<text x=\"1\" y=\"%1\" font-size=\"2.5\" font-family=\"%2\">Imkerei Honigtal %3</text>")
                       .arg(3 + 3 * i).arg(familien[i]).arg(i);
        const Vektorbild v = Vektorbild::ausText(svg + QStringLiteral("</svg>"), QRectF(0, 0, 40, 20), QSizeF(40, 20));
        QVERIFY(!v.isNull());
        QCOMPARE(v.aufwand().schriftpaare, 6);
        const QRect r = tinte(v);
        QVERIFY2(r.top() < 20 && r.bottom() > 160 && r.width() > 150, qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    }

    // Clip paths of arcs: the union takes each quarter turn as many segments however small it is
    // drawn, so that crossing arcs are refused at any size; a rounded frame is drawn as before.
    void bogenClip_data()
    {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<bool>("laedt");
        QTest::newRow("2 x 220 crossing arcs in a 2 mm square") << Metadateien::bogenClip(220, 2) << false;
        QTest::newRow("2 x 230 crossing arcs in a 0.2 mm square") << Metadateien::bogenClip(230, 0.2) << false;
        QTest::newRow("2 x 210 crossing arcs in a 10 mm square") << Metadateien::bogenClip(210, 10) << false;
        const QString rahmen = QStringLiteral("<path d=\"M3 1 H37 A2 2 0 0 1 39 3 V17 A2 2 0 0 1 37 19 H3 A2 2 0 0 1 1 17 V3 A2 2 0 0 1 3 1 Z\"%1/>");
        QTest::newRow("rounded frame drawn")
            << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"40\" height=\"20\" fill=\"#ff0000\"/>")
                + rahmen.arg(QStringLiteral(" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.5\"")) + QStringLiteral("</svg>") << true;
        QTest::newRow("rounded frame and a bar as a clip")
            << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><clipPath id=\"c\">") + rahmen.arg(QString())
                + QStringLiteral("<path d=\"M0 8 L40 9 L40 12 L0 11 Z\"/></clipPath>"
                                 "<rect width=\"40\" height=\"20\" fill=\"#ff0000\" clip-path=\"url(#c)\"/></svg>") << true;
    }

    void bogenClip()
    {
        QFETCH(QString, svg);
        QFETCH(bool, laedt);
        const Vektorbild v = Vektorbild::ausText(svg, QRectF(0, 0, 40, 20), QSizeF(40, 20));
        QCOMPARE(!v.isNull(), laedt);
        if (!laedt)
            return;
        QVERIFY(v.aufwand().arbeit <= Vektorbild::HoechstensArbeit);
        QVERIFY(Testbilder::nahe(flaeche(v.bild(bildGroesse), Qt::red), QRect(0, 0, 400, 200), 12));
    }

    // Clip paths of curves: the union takes each curve as the chords it is split into at the size
    // it is drawn, so that crossing curves are refused where their union would take more than its
    // own limit (or, as tiny quadratics, united as the few chords they are counted as; two sets of
    // 85 cubics are united within it, a drawing decides on them), and ordinary clips of a few
    // rounded shapes or many small curves are drawn, their ink as the shapes' own at 600 dpi. A
    // clip of one shape needs no union and keeps its curves, as a print at 1200 dpi shows.
    void kurvenClip_data()
    {
        QTest::addColumn<QString>("formen");
        QTest::addColumn<bool>("laedt");
        QTest::addColumn<int>("dpi");   // 0: its ink not compared (chords of crossing curves)
        for (const auto& [befehl, kurven, seite] : {std::tuple{'C', 85, 2.0}, {'C', 85, 0.2}, {'S', 128, 2.0}, {'Q', 128, 0.2}, {'T', 128, 0.2}}) {
            const QString svg = Metadateien::kurvenClip(befehl, kurven, seite);
            const qsizetype anfang = svg.indexOf(QLatin1String("<path")), ende = svg.indexOf(QLatin1String("</clipPath>"));
            QTest::addRow("2 x %d crossing %c curves in a %g mm square", kurven, befehl, seite) << svg.mid(anfang, ende - anfang) << (befehl == 'Q' || befehl == 'C') << (befehl == 'Q' ? 600 : 0);
        }
        const QString rahmen = QStringLiteral("<path d=\"M%1 1 H%2 %3 V%4 %5 H%6 %7 V3 %8 Z\"/>");
        const QString boegen = rahmen.arg(3).arg(37).arg(QStringLiteral("A2 2 0 0 1 39 3")).arg(17).arg(QStringLiteral("A2 2 0 0 1 37 19"))
                                   .arg(3).arg(QStringLiteral("A2 2 0 0 1 1 17")).arg(QStringLiteral("A2 2 0 0 1 3 1"));
        const QString kubisch = rahmen.arg(3).arg(37).arg(QStringLiteral("C38.1 1 39 1.9 39 3")).arg(17).arg(QStringLiteral("C39 18.1 38.1 19 37 19"))
                                    .arg(3).arg(QStringLiteral("C1.9 19 1 18.1 1 17")).arg(QStringLiteral("C1 1.9 1.9 1 3 1"));
        QTest::newRow("two rounded frames of arcs") << boegen + QStringLiteral("<path d=\"M5 4 H35 A3 3 0 0 1 35 10 H5 A3 3 0 0 1 5 4 Z\"/>") << true << 600;
        QTest::newRow("two rounded frames of cubics") << kubisch + QStringLiteral("<rect x=\"4\" y=\"4\" width=\"32\" height=\"8\" rx=\"3\"/>") << true << 600;
        QTest::newRow("a circle and an ellipse") << QStringLiteral("<circle cx=\"12\" cy=\"10\" r=\"9\"/><ellipse cx=\"28\" cy=\"10\" rx=\"11\" ry=\"6\"/>") << true << 600;
        // Ten letters of eight small curves each, 4 mm high, and a bar under them.
        QString zeile = QStringLiteral("<path d=\"");
        for (int i = 0; i < 10; ++i)
            zeile += QStringLiteral("M%1 8 C%2 8 %3 9 %3 10 S%2 12 %1 12 C%4 12 %5 11 %5 10 S%4 8 %1 8 Z "
                                    "M%1 9 Q%6 9 %6 10 T%1 11 Q%7 11 %7 10 T%1 9 Z ")
                         .arg(3 + 3 * i).arg(4 + 3 * i).arg(4.5 + 3 * i).arg(2 + 3 * i).arg(1.5 + 3 * i).arg(3.8 + 3 * i).arg(2.2 + 3 * i);
        QTest::newRow("a line of letters and a bar") << zeile + QStringLiteral("\" fill-rule=\"evenodd\" clip-rule=\"evenodd\"/><rect x=\"1\" y=\"13\" width=\"38\" height=\"1\"/>") << true << 600;
        QTest::newRow("one ellipse at 1200 dpi") << QStringLiteral("<ellipse cx=\"20\" cy=\"10\" rx=\"18\" ry=\"8\"/>") << true << 1200;
        QTest::newRow("one circle at 1200 dpi") << QStringLiteral("<circle cx=\"20\" cy=\"10\" r=\"9\"/>") << true << 1200;
        QTest::newRow("one rounded frame of cubics at 1200 dpi") << kubisch << true << 1200;
    }

    void kurvenClip()
    {
        QFETCH(QString, formen);
        QFETCH(bool, laedt);
        QFETCH(int, dpi);
        const QString kopf = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 20\">");
        const Vektorbild v = Vektorbild::ausText(kopf + QStringLiteral("<clipPath id=\"c\">") + formen
                                                     + QStringLiteral("</clipPath><rect width=\"40\" height=\"20\" fill=\"#ff0000\" clip-path=\"url(#c)\"/></svg>"),
                                                 QRectF(0, 0, 40, 20), QSizeF(40, 20));
        QCOMPARE(!v.isNull(), laedt);
        if (!laedt)
            return;
        QVERIFY(v.aufwand().arbeit <= Vektorbild::HoechstensArbeit);
        if (dpi == 0) {
            QVERIFY(!flaeche(v.bild(bildGroesse), Qt::red).isNull());
            return;
        }
        // At the print's dpi each pixel of the clipped rectangle covers as much as the shapes
        // filled themselves, within half a pixel along their edges (and antialiasing's own rounding).
        const QSize druck(qRound(40 / 25.4 * dpi), qRound(20 / 25.4 * dpi));
        QImage geclippt(druck, QImage::Format_ARGB32_Premultiplied), gefuellt = geclippt;
        geclippt.fill(Qt::transparent);
        gefuellt.fill(Qt::transparent);
        {
            QPainter p(&geclippt);
            p.setRenderHint(QPainter::Antialiasing);
            v.male(p, QRectF(QPointF(), QSizeF(druck)));
        }
        QSvgRenderer formenAllein((kopf + QStringLiteral("<g fill=\"#ff0000\">") + formen + QStringLiteral("</g></svg>")).toUtf8());
        {
            QPainter p(&gefuellt);
            p.setRenderHint(QPainter::Antialiasing);
            formenAllein.render(&p, QRectF(QPointF(), QSizeF(druck)));
        }
        int abweichung = 0, tinte = 0;
        for (int y = 0; y < druck.height(); ++y)
            for (int x = 0; x < druck.width(); ++x) {
                tinte += qAlpha(gefuellt.pixel(x, y)) > 128;
                abweichung = std::max(abweichung, std::abs(qAlpha(geclippt.pixel(x, y)) - qAlpha(gefuellt.pixel(x, y))));
            }
        QVERIFY(tinte > 0);
        QVERIFY2(abweichung <= 160, qPrintable(QString::number(abweichung)));
    }

    // Uniting a clip's shapes takes time with the points where their edges meet and the heights
    // of all points: crossing grids are refused however few their points or however plain their
    // shapes (upright bars), a clip region of many rectangles side by side is drawn.
    void clipKreuzungen_data()
    {
        QTest::addColumn<QString>("formen");
        QTest::addColumn<bool>("laedt");
        QTest::newRow("two crossing zigzags of 160 points") << zickzackVieleck(160, true) + zickzackVieleck(160, false) << false;
        QTest::newRow("two crossing zigzags of 20 points") << zickzackVieleck(20, true) + zickzackVieleck(20, false) << true;
        QString balken;
        for (int i = 0; i < 2000; ++i)
            balken += QStringLiteral("<rect x=\"0\" y=\"%1\" width=\"40\" height=\"0.005\"/><rect x=\"%2\" y=\"0\" width=\"0.01\" height=\"20\"/>")
                          .arg(i * 0.01).arg(i * 0.02);
        QTest::newRow("2000 level and 2000 upright bars") << balken << false;
        // A region as a metafile's clip gives it: bands of rectangles, each band's touching the next.
        QString region;
        for (int band = 0; band < 30; ++band)
            for (int i = 0; i < 10; ++i)
                region += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"0.5\"/>").arg(4 * i + band % 3 * 0.5).arg(2 + band * 0.5).arg(2 + band % 4 * 0.25);
        QTest::newRow("a region of 300 rectangles") << region << true;
    }

    void clipKreuzungen()
    {
        QFETCH(QString, formen);
        QFETCH(bool, laedt);
        const Vektorbild v = Vektorbild::ausText(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 20\"><clipPath id=\"c\">") + formen
                                                     + QStringLiteral("</clipPath><rect width=\"40\" height=\"20\" fill=\"#ff0000\" clip-path=\"url(#c)\"/></svg>"),
                                                 QRectF(0, 0, 40, 20), QSizeF(40, 20));
        QCOMPARE(!v.isNull(), laedt);
        if (laedt)
            QVERIFY(!flaeche(v.bild(bildGroesse), Qt::red).isNull());
    }

    // A clip's union has a work limit of its own: under a clip of two crossing zigzags of 120
    // points, whose union takes more than the count leaves of its early limit, a polyline of
    // sharp mitred joins that the count puts near that limit (though QtSvg draws it at once, its
    // miters lowered) and a red rectangle over the picture are drawn. The red lies within the
    // clip: none in the corner the zigzags leave out.
    void clipNebenTeuremZeichnen()
    {
        const QString gehrung = Metadateien::gehrungSvg(150000);
        const qsizetype anfang = gehrung.indexOf(QLatin1String("<polyline")), ende = gehrung.indexOf(QLatin1String("</svg>"));
        const QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 20\"><clipPath id=\"c\">")
            + zickzackVieleck(120, true) + zickzackVieleck(120, false)
            + QStringLiteral("</clipPath><g clip-path=\"url(#c)\"><g transform=\"scale(0.1)\">") + gehrung.mid(anfang, ende - anfang)
            + QStringLiteral("</g><rect width=\"40\" height=\"20\" fill=\"#ff0000\"/></g></svg>");
        const Vektorbild v = Vektorbild::ausText(svg, QRectF(0, 0, 40, 20), QSizeF(40, 20));
        QVERIFY(!v.isNull());
        QVERIFY2(v.aufwand().arbeit > 0.9 * Vektorbild::HoechstensArbeit, qPrintable(QString::number(v.aufwand().arbeit)));
        QVERIFY(hatTinte(v, QRect(100, 50, 200, 100)));
        QVERIFY(!hatTinte(v, QRect(0, 0, 8, 8)));
    }

    // The record walk and the text rules on their own, without the helper.
    void metadatei()
    {
        const QByteArray emf = Metadateien::feindlich(QStringLiteral("emf cdata"));
        Metadatei::Vorbereitet v = Metadatei::vorbereiten(reinterpret_cast<const unsigned char*>(emf.constData()), std::size_t(emf.size()));
        QVERIFY(v.gut());
        QCOMPARE(v.art, Metadatei::Art::Emf);
        QCOMPARE(v.breiteMm, 40.0);
        const QString gelesen = QString::fromUtf16(reinterpret_cast<const char16_t*>(v.daten.data()), qsizetype(v.daten.size() / 2));
        QVERIFY(gelesen.contains(QStringLiteral("Preis ]]") + QChar(0xFDD2) + QStringLiteral(" 5 Euro")));
        QVERIFY(!gelesen.contains(QLatin1String("]]>")));
        for (const char* name : {"wmf 1001 tief", "emf 250001 records", "emf grenzen ueber 100 seiten"}) {
            const QByteArray d = Metadateien::feindlich(QLatin1String(name));
            QVERIFY2(!Metadatei::vorbereiten(reinterpret_cast<const unsigned char*>(d.constData()), std::size_t(d.size())).gut(), name);
        }
        unsigned char text[] = "a&b<c>\x01\x0b\t";
        Metadatei::wmfTextUmschreiben(text, 9);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(text), 9), QByteArray("a\x01" "b\x02" "c\x03  \t"));
        unsigned char ansi[] = "a>b\x0b";
        Metadatei::emfAnsiUmschreiben(ansi, 4);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(ansi), 4), QByteArray("a\x0b" "b "));
        unsigned char breit[] = {'&', 0, 0xD0, 0xFD, 0xFE, 0xFF, 0x00, 0xD8, 'x', 0, 0x3D, 0xD8, 0x1D, 0xDE};
        Metadatei::utf16Umschreiben(breit, 7, false);
        const unsigned char erwartet[] = {0xD0, 0xFD, 0xFD, 0xFF, ' ', 0, 0xFD, 0xFF, 'x', 0, 0x3D, 0xD8, 0x1D, 0xDE};
        QCOMPARE(QByteArray(reinterpret_cast<char*>(breit), 14), QByteArray(reinterpret_cast<const char*>(erwartet), 14));
    }

    // Mitred joins, fine dashes and large pictures: each refused, or drawn with its counted work
    // within the early limit and its ink where it should be. The miter limit lowered and dashes
    // counted each across its own span, the sharp joins and the fine dashes count far below the
    // early limit: a drawing decides on them.
    void stiftUndBilder_data()
    {
        QTest::addColumn<QByteArray>("daten");   // a metafile, or empty for the SVG
        QTest::addColumn<QString>("svg");
        QTest::addColumn<bool>("darfLaden");
        QTest::addColumn<QRect>("tinteIn");
        QTest::addColumn<bool>("mussLaden");   // an ordinary file that must be drawn, below a tenth of the early limit
        const QRect ueberall(0, 0, 400, 200);
        QTest::newRow("emf miter zigzag") << Metadateien::gehrungsZickzack(100000) << QString() << false << QRect() << false;
        QTest::newRow("svg miter limit 1000000") << QByteArray() << Metadateien::gehrungSvg(50000) << true << QRect() << false;
        QTest::newRow("svg 40 lines dashed far shorter than the pen")
            << QByteArray() << Metadateien::gestrichelteLinienSvg(40, 20, QStringLiteral("0.2")) << true << QRect() << false;
        QTest::newRow("svg dashed rule line") << QByteArray() << Metadateien::gestrichelteLinienSvg(1, 3, QStringLiteral("30 20")) << true
                                              << QRect(0, 0, 30, 20) << true;
        // Round caps are arcs filled for each dash: 300,000 of them cost about 2 s, near what a
        // letterhead may cost.
        QTest::newRow("svg 300 upright lines dashed 0.1, round caps")
            << QByteArray() << Metadateien::senkrechteStricheSvg(300, 3, QStringLiteral("0.1"), QStringLiteral("round")) << true << QRect() << false;
        QTest::newRow("svg dashed rule line, round caps")
            << QByteArray() << Metadateien::gestrichelteLinienSvg(1, 3, QStringLiteral("30 20"), QStringLiteral("round")) << true << QRect(0, 0, 30, 20) << true;
        QTest::newRow("svg dotted border of short dashes, round caps")
            << QByteArray() << Metadateien::gepunkteterRahmenSvg(QStringLiteral("0.5 4")) << true << QRect(0, 0, 40, 20) << true;
        // Dashes of no length: QtSvg draws no dots for them.
        QTest::newRow("svg dotted border of dashes of no length, round caps")
            << QByteArray() << Metadateien::gepunkteterRahmenSvg(QStringLiteral("0 4")) << true << QRect() << true;
        QTest::newRow("svg thick polyline, round joins") << QByteArray() << Metadateien::runderLinienzugSvg(40, 20) << true << QRect(0, 40, 40, 40) << true;
        QTest::newRow("emf two pictures of half a page at 600 dpi") << Metadateien::pngBitmaps(2, QSize(4961, 3508)) << QString() << true << ueberall << false;
        QTest::newRow("emf picture of half a page at 600 dpi") << Metadateien::pngBitmaps(1, QSize(4961, 3508)) << QString() << true << ueberall << false;
        QTest::newRow("emf logo photo") << Metadateien::pngBitmaps(1, QSize(1200, 600)) << QString() << true << ueberall << true;
    }

    void stiftUndBilder()
    {
        QFETCH(QByteArray, daten);
        QFETCH(QString, svg);
        QFETCH(bool, darfLaden);
        QFETCH(QRect, tinteIn);
        QFETCH(bool, mussLaden);
        const Vektorbild v = daten.isEmpty() ? Vektorbild::ausText(svg, QRectF(0, 0, 400, 200), QSizeF(40, 20)) : Vektorbild::ausBytes(daten);
        QVERIFY(!(v.isNull() && mussLaden));
        if (v.isNull())
            return;
        QVERIFY(darfLaden);
        QVERIFY2(v.aufwand().arbeit <= Vektorbild::HoechstensArbeit / (mussLaden ? 10 : 1), qPrintable(QString::number(v.aufwand().arbeit)));
        if (tinteIn.isEmpty())
            return;
        QVERIFY(hatTinte(v, tinteIn));
    }

    // What the count reads of the pen: a dashed stroke costs more than the same solid, one with
    // round caps more than with flat ones, a mitred zigzag whose miters reach into the picture
    // more than the same rounded outside it.
    void stiftZaehlt()
    {
        const auto arbeit = [](const QString& svg) {
            return Vektorbild::ausText(svg, QRectF(0, 0, 400, 200), QSizeF(40, 20)).aufwand().arbeit;
        };
        const QString linie = Metadateien::gestrichelteLinienSvg(1, 3, QStringLiteral("%1"));
        QVERIFY(arbeit(linie.arg(QStringLiteral("2 2"))) > arbeit(linie.arg(QStringLiteral("none"))));
        QVERIFY(arbeit(linie.arg(QStringLiteral("1,,100"))) >= arbeit(linie.arg(QStringLiteral("1"))));
        // Round caps cost more than flat ones; a cap QtSvg does not read keeps the parent's (flat).
        const auto kappe = [&](const QString& k) { return arbeit(Metadateien::senkrechteStricheSvg(3, 3, QStringLiteral("2"), k)); };
        QVERIFY(kappe(QStringLiteral("round")) > 2 * kappe(QStringLiteral("butt")));
        QCOMPARE(kappe(QStringLiteral(" round")), kappe(QStringLiteral("butt")));
        const QString zacken = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><polyline points=\"-80 0 -60 6 -80 12 -60 18\" "
                                              "fill=\"none\" stroke=\"#000000\" stroke-width=\"30\" stroke-linejoin=\"%1\"/></svg>");
        QVERIFY(arbeit(zacken.arg(QStringLiteral("miter"))) > 10 * arbeit(zacken.arg(QStringLiteral("round"))));
    }

    // A miter limit beyond what files need is lowered before QtSvg draws: the join of two nearly
    // parallel lines is bevelled, however the limit is written.
    void gehrungBegrenzt_data()
    {
        QTest::addColumn<QString>("grenze");
        QTest::newRow("attribute") << QStringLiteral("stroke-miterlimit=\"1000000\"");
        QTest::newRow("style") << QStringLiteral("style=\"stroke-miterlimit:1000000\"");
        QTest::newRow("style with an escape") << QStringLiteral("style=\"stroke-miter\\limit:1000000\"");
        QTest::newRow("inherited") << QStringLiteral("");
    }

    void gehrungBegrenzt()
    {
        QFETCH(QString, grenze);
        const QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><g stroke-miterlimit=\"1000000\">"
                                           "<path d=\"M0 100 L200 101 L0 102\" fill=\"none\" stroke=\"#000000\" stroke-width=\"4\" %1/>"
                                           "</g></svg>").arg(grenze);
        const Vektorbild v = Vektorbild::ausText(svg, QRectF(0, 0, 400, 200), QSizeF(40, 20));
        QVERIFY(!v.isNull());
        const QImage bild = v.bild(bildGroesse);
        QVERIFY(qAlpha(bild.pixel(100, 100)) > 128);
        for (int x = 260; x < 400; ++x)
            QVERIFY2(qAlpha(bild.pixel(x, 100)) == 0, qPrintable(QString::number(x)));
    }
    // Ordinary letterheads with the program's fonts as it sets them up at start: pages of rule
    // lines in the stock cosmetic dotted pen (PS_DOT, width 1) at the resolutions devices have and a
    // membership form of dotted lines, a dotted frame and texts. Each is drawn, with ink along
    // the line it names (millimetres), and counts below a tenth of the count's early limit.
    void gewoehnlicheBriefkoepfe_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<QRectF>("linie");
        const QRectF erste(25, 19.5, 160, 1);
        QTest::newRow("16 dotted lines of 170 mm at 300 dpi") << Metadateien::gepunkteteLinien(16, 170, 300) << erste;
        QTest::newRow("10 dotted lines of 170 mm at 1200 dpi") << Metadateien::gepunkteteLinien(10, 170, 1200) << erste;
        for (int dpi : {96, 300, 1200})
            QTest::addRow("16 dotted lines of 210 mm at %d dpi", dpi) << Metadateien::gepunkteteLinien(16, 210, dpi) << QRectF(5, 199.5, 200, 1);
        QTest::newRow("membership form") << Metadateien::mitgliedsantrag() << QRectF(60, 254.5, 125, 1);
    }

    void gewoehnlicheBriefkoepfe()
    {
        QFETCH(QByteArray, daten);
        QFETCH(QRectF, linie);
        LaufzeitEinrichten();
        const Vektorbild v = Vektorbild::ausBytes(daten);
        QVERIFY(!v.isNull());
        QVERIFY2(v.aufwand().arbeit < Vektorbild::HoechstensArbeit / 10, qPrintable(QString::number(v.aufwand().arbeit)));
        // At 4 pixels a millimetre.
        const QImage bild = v.bild(QSize(840, 1188));
        const QRect band(QPointF(linie.topLeft() * 4).toPoint(), QPointF(linie.bottomRight() * 4).toPoint());
        int tinte = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                tinte += qAlpha(bild.pixel(x, y)) > 0;
        QVERIFY2(tinte > band.width() / 2, qPrintable(QString::number(tinte)));
    }

    // A letterhead of six faces, each regular, bold and italic, one line below the other: each
    // line drawn in its own face and style, as the same line alone in a file draws it; bold lines
    // carry more ink than regular ones, italic ones differ from them, and the faces differ from
    // one another (of Georgia and Garamond a system may have neither, drawn in one substitute).
    void schriftschnitte()
    {
        LaufzeitEinrichten();
        const QStringList gesichter{QStringLiteral("Arial"), QStringLiteral("Times New Roman"), QStringLiteral("Courier New"),
                                    QStringLiteral("Verdana"), QStringLiteral("Georgia"), QStringLiteral("Garamond")};
        const Vektorbild alle = Vektorbild::ausBytes(Metadateien::schriftschnitte(gesichter));
        QVERIFY(!alle.isNull());
        QVERIFY2(alle.aufwand().arbeit < Vektorbild::HoechstensArbeit / 10, qPrintable(QString::number(alle.aufwand().arbeit)));
        const QSize groesse(1800, 1500);
        const QImage bild = alle.bild(groesse);
        QList<QImage> zeilen;
        for (int z = 0; z < 3 * gesichter.size(); ++z) {
            const QRect band(0, 80 * z, 1800, 80);
            zeilen.append(bild.copy(band));
            QVERIFY2(zeilen.last() == Vektorbild::ausBytes(Metadateien::schriftschnitte(gesichter, z)).bild(groesse).copy(band),
                     qPrintable(QString::number(z)));
        }
        const auto tinte = [](const QImage& b) {
            qint64 summe = 0;
            for (int y = 0; y < b.height(); ++y)
                for (int x = 0; x < b.width(); ++x)
                    summe += qAlpha(b.pixel(x, y));
            return summe;
        };
        for (int g = 0; g < gesichter.size(); ++g) {
            QVERIFY2(tinte(zeilen[3 * g]) > 0, qPrintable(gesichter[g]));
            QVERIFY2(tinte(zeilen[3 * g + 1]) > tinte(zeilen[3 * g]) * 11 / 10, qPrintable(gesichter[g]));
            QVERIFY2(zeilen[3 * g + 2] != zeilen[3 * g], qPrintable(gesichter[g]));
            for (int h = 0; h < g && g < 5; ++h)
                QVERIFY2(zeilen[3 * g] != zeilen[3 * h], qPrintable(gesichter[g] + u'/' + gesichter[h]));
        }
    }

    // A font of no face name is drawn in the program's own font, the one its windows use, and
    // not in the platform's default sans-serif face.
    void schriftOhneGesicht()
    {
        LaufzeitEinrichten();
        const Vektorbild ohne = Vektorbild::ausBytes(Metadateien::textInSchrift(QString()));
        const Vektorbild eigene = Vektorbild::ausBytes(Metadateien::textInSchrift(QApplication::font().family()));
        const Vektorbild andere = Vektorbild::ausBytes(Metadateien::textInSchrift(QStringLiteral("DejaVu Sans")));
        QVERIFY(!ohne.isNull() && !eigene.isNull() && !andere.isNull());
        QVERIFY(!tinte(ohne).isNull());
        QVERIFY(ohne.bild(bildGroesse) == eigene.bild(bildGroesse));
        QVERIFY(ohne.bild(bildGroesse) != andere.bild(bildGroesse));
    }
};

ALARIX_TEST_MAIN(TestVektorbild)
#include "tst_vektorbild.moc"
