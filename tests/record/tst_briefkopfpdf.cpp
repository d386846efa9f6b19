// The metafile letterhead on page 1 printed to PDF at 600 dpi and rendered back with pdftoppm:
// its content lands where a bitmap letterhead of the same size lands, drawn as vectors; and on
// the preview at the preview's scale.
#include "tests/common/Metadateien.h"
#include "tests/common/Pdf.h"
#include "tests/common/Protokollhilfe.h"
#include "tests/common/Testbilder.h"
#include "tests/common/Testumgebung.h"

#include "charts/Kurven.h"
#include "main/HG.h"
#include "main/texts/Texte.h"
#include "platform/Bildfeld.h"
#include "platform/Druckerziel.h"
#include "platform/Meldung.h"
#include "platform/Steuer.h"
#include "platform/Vektorbild.h"
#include "record/Seiten.h"
#include "record/Vorschau.h"
#include "settings/Optionen.h"

#include <QBuffer>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {
// pdftoppm's resolution: a millimetre is about 3.9 pixels.
constexpr double ppmDpi = 100;

double zuPixel(double mm)
{
    return mm / 25.4 * ppmDpi;
}

// A box given in millimetres within the letterhead's box, in the rendered page's pixels.
QRect innerhalb(const QRect& kopf, double x, double y, double b, double h)
{
    const double sx = kopf.width() / 40.0, sy = kopf.height() / 20.0;
    return QRect(qRound(kopf.x() + x * sx), qRound(kopf.y() + y * sy), qRound(b * sx), qRound(h * sy));
}

// The box of a colour in the letterhead's part of the page (above the title; the charts below
// draw in red too), at pixelJeMm.
QRect imKopf(const QImage& seite, const QColor& farbe, double pixelJeMm)
{
    return Testbilder::farbflaeche(seite.copy(0, 0, qRound(100 * pixelJeMm), qRound(38 * pixelJeMm)), farbe);
}

QString text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
}  // namespace

class TestBriefkopfPdf : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    HG& fenster(const QString& datei, const QByteArray& inhalt)
    {
        Testumgebung::programmVorbereiten();
        Texte::SprachtabelleFuellen(0);
        HG& hg = Testumgebung::hauptfenster("[Start]\nNeu=False\n[Protokoll]\nBeurteilung=1\n");
        Steuer::waehle(hg.cbo_Rasse, 0);
        Protokollhilfe::fluegelSetzen(hg, Protokollhilfe::peakSet());
        Optionen& o = Optionen::Form();
        Steuer::waehle(o.opt_Protokoll(0));
        Steuer::waehle(o.opt_Verband(2));
        const QString pfad = m_dir.filePath(datei);
        Testumgebung::schreibeDatei(pfad, inhalt);
        o.txt_Arbeit(2)->setText(pfad);
        o.txt_LinksOben(0)->setText(QStringLiteral("15"));
        o.txt_LinksOben(1)->setText(QStringLiteral("10"));
        return hg;
    }

    QString drucke() { return Pdf::seite1(m_dir.path()); }

    QImage gerendert(const QString& pdf)
    {
        const QString basis = m_dir.filePath(QStringLiteral("seite1"));
        QProcess p;
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(ppmDpi), QStringLiteral("-png"),
                                              QStringLiteral("-singlefile"), pdf, basis});
        p.waitForFinished(60000);
        return QImage(basis + QStringLiteral(".png"));
    }

    // The images pdfimages lists in the file (its two header lines left out).
    static int bilderImPdf(const QString& pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        p.waitForFinished(60000);
        const QStringList zeilen = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        return int(zeilen.size()) - 2;
    }

    // Where a red 40 x 20 mm BMP letterhead at (15, 10) mm lands on the rendered page.
    QRect bmpKopf()
    {
        QImage rot(qRound(40 / 25.4 * 96), qRound(20 / 25.4 * 96), QImage::Format_RGB32);
        rot.fill(Qt::red);
        QByteArray bmp;
        QBuffer puffer(&bmp);
        puffer.open(QIODevice::WriteOnly);
        rot.save(&puffer, "BMP");
        fenster(QStringLiteral("kopf.bmp"), bmp);
        const QRect r = imKopf(gerendert(drucke()), Qt::red, zuPixel(1));
        Testumgebung::programmAufraeumen();
        return r;
    }

private slots:
    void init()
    {
        Testumgebung::ohneRaiseWarnungen();
        Vektorbild::Test::vergessen();
    }
    void cleanup()
    {
        Vektorbild::Test::setzeHelfer(QString());
        Testumgebung::programmAufraeumen();
    }

    void gedruckt_data()
    {
        QTest::addColumn<QString>("beispiel");
        QTest::addColumn<QList<double>>("rot");   // x, y, width, height in mm within the box; empty: none
        QTest::addColumn<int>("bilder");          // images in the PDF
        const QList<double> voll{0, 0, 40, 20}, teil{10, 5, 10, 5};
        QTest::newRow("emf voll") << "emf voll" << voll << 0;
        QTest::newRow("emf teil") << "emf teil" << teil << 0;
        QTest::newRow("emf clip") << "emf clip" << QList<double>{0, 0, 10, 20} << 0;
        QTest::newRow("emf bitmap") << "emf bitmap" << QList<double>{} << 1;
        QTest::newRow("wmf voll") << "wmf voll" << voll << 0;
        QTest::newRow("wmf teil") << "wmf teil" << teil << 0;
        QTest::newRow("wmf ohne kopf") << "wmf ohne kopf" << teil << 0;
        QTest::newRow("wmf ursprung") << "wmf ursprung" << teil << 0;
        QTest::newRow("wmf gespiegelt") << "wmf gespiegelt" << teil << 0;
    }

    void gedruckt()
    {
        QFETCH(QString, beispiel);
        QFETCH(QList<double>, rot);
        QFETCH(int, bilder);
        const QRect kopf = bmpKopf();
        const QRect bmpErwartet(qRound(zuPixel(15)), qRound(zuPixel(10)), qRound(zuPixel(40)), qRound(zuPixel(20)));
        QVERIFY2(Testbilder::nahe(kopf, bmpErwartet, zuPixel(1)), qPrintable(text(kopf)));
        fenster(QStringLiteral("kopf.") + beispiel.left(3), Metadateien::beispiel(beispiel));
        const QString pdf = drucke();
        QVERIFY(!pdf.isEmpty());
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        const QImage seite = gerendert(pdf);
        const QRect gefunden = imKopf(seite, Qt::red, zuPixel(1));
        if (rot.isEmpty()) {
            QVERIFY(gefunden.isNull());
            // The embedded picture: blue in the box's top, green in its bottom half.
            QVERIFY(Testbilder::aehnlich(seite.pixel(innerhalb(kopf, 20, 3, 0, 0).topLeft()), Qt::blue));
            QVERIFY(Testbilder::aehnlich(seite.pixel(innerhalb(kopf, 20, 17, 0, 0).topLeft()), Qt::green));
        } else {
            const QRect erwartet = innerhalb(kopf, rot[0], rot[1], rot[2], rot[3]);
            QVERIFY2(Testbilder::nahe(gefunden, erwartet, zuPixel(1)), qPrintable(text(gefunden) + QStringLiteral(" / ") + text(erwartet)));
        }
        QCOMPARE(bilderImPdf(pdf), bilder);
    }

    // The preview draws the picture at the preview's scale.
    void vorschau_data()
    {
        QTest::addColumn<double>("container");
        QTest::newRow("printed size") << 12307.0;
        QTest::newRow("smaller") << 9000.0;
    }

    void vorschau()
    {
        QFETCH(double, container);
        HG& hg = fenster(QStringLiteral("kopf.emf"), Metadateien::beispiel(QStringLiteral("emf teil")));
        Drucker::Printer().setzeA4Hochformat();
        Steuer::setzeBreite(hg.Container, container);
        ProtokollVorschau(1);
        const double f = Diagramme::Massstab, twips = 1440 / 25.4 / 56.7;
        const double proMm = hg.pic_Protokoll->logicalDpiX() / 25.4 * f;
        const QRect erwartet(qRound((15 + 10 * twips) * proMm), qRound((10 + 5 * twips) * proMm), qRound(10 * twips * proMm),
                             qRound(5 * twips * proMm));
        const QRect gefunden = imKopf(hg.pic_Protokoll->image(), Qt::red, proMm);
        QVERIFY2(Testbilder::nahe(gefunden, erwartet, 2), qPrintable(text(gefunden) + QStringLiteral(" / ") + text(erwartet)));
    }

    // Text in the metafile that the converters would have written as markup is drawn on the
    // printed page: its box holds more dark pixels than with the text record left out.
    void textGedruckt_data()
    {
        QTest::addColumn<QString>("beispiel");
        for (const char* b : {"emf cdata", "emf schrift und", "emf ansi groesser", "wmf huber", "wmf mueller"})
            QTest::newRow(b) << QString::fromLatin1(b);
    }

    void textGedruckt()
    {
        QFETCH(QString, beispiel);
        int dunkel[2] = {0, 0};
        for (bool mitText : {false, true}) {
            fenster(QStringLiteral("kopf.") + beispiel.left(3), Metadateien::feindlich(beispiel, mitText));
            const QImage seite = gerendert(drucke());
            QVERIFY(Meldung::Test::protokoll().isEmpty());
            const QRect kopf(qRound(zuPixel(15)), qRound(zuPixel(10)), qRound(zuPixel(40)), qRound(zuPixel(20)));
            for (int y = kopf.top(); y <= kopf.bottom(); ++y)
                for (int x = kopf.left(); x <= kopf.right(); ++x)
                    dunkel[mitText] += qGray(seite.pixel(x, y)) < 100 && qRed(seite.pixel(x, y)) < 100;
            Testumgebung::programmAufraeumen();
        }
        QVERIFY2(dunkel[1] > dunkel[0] + 100, qPrintable(QStringLiteral("%1 / %2").arg(dunkel[0]).arg(dunkel[1])));
    }

    // A helper that crashes or is missing: the message, and the record without the picture.
    void helferVersagt_data()
    {
        QTest::addColumn<QByteArray>("skript");   // empty: no helper at the path
        QTest::newRow("crashes") << QByteArray("#!/bin/sh\nkill -SEGV $$\n");
        QTest::newRow("missing") << QByteArray();
    }

    void helferVersagt()
    {
        QFETCH(QByteArray, skript);
        const QString helfer = m_dir.filePath(QStringLiteral("helfer"));
        QFile::remove(helfer);
        if (!skript.isEmpty()) {
            Testumgebung::schreibeDatei(helfer, skript);
            QVERIFY(QFile::setPermissions(helfer, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        }
        Vektorbild::Test::setzeHelfer(helfer);
        fenster(QStringLiteral("kopf.emf"), Metadateien::beispiel(QStringLiteral("emf voll")));
        const QString pdf = drucke();
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(Meldung::Test::protokoll().size(), 1);
        QVERIFY(Meldung::Test::protokoll().first().text.contains(Texte::sMsgDateiNichtGefunden));
        QVERIFY(imKopf(gerendert(pdf), Qt::red, zuPixel(1)).isNull());
        QVERIFY(Pdf::text(pdf).contains(QStringLiteral("Carnica")));
    }

    // Each file is converted once: an unchanged file is not converted again, a changed one is,
    // and a refusal kept repeats its message without a conversion.
    void einmalUmgewandelt()
    {
        fenster(QStringLiteral("kopf.emf"), Metadateien::beispiel(QStringLiteral("emf voll")));
        const QString pfad = Optionen::Form().txt_Arbeit(2)->text();
        const int anfang = Vektorbild::Test::helferLaeufe();
        QVERIFY(!imKopf(gerendert(drucke()), Qt::red, zuPixel(1)).isNull());
        QVERIFY(!imKopf(gerendert(drucke()), Qt::red, zuPixel(1)).isNull());
        QCOMPARE(Vektorbild::Test::helferLaeufe() - anfang, 1);
        // Another picture of another size.
        Testumgebung::schreibeDatei(pfad, Metadateien::beispiel(QStringLiteral("emf bitmap")));
        QVERIFY(imKopf(gerendert(drucke()), Qt::red, zuPixel(1)).isNull());
        QCOMPARE(Vektorbild::Test::helferLaeufe() - anfang, 2);
        QVERIFY(Meldung::Test::protokoll().isEmpty());
        Testumgebung::schreibeDatei(pfad, Metadateien::beispiel(QStringLiteral("emf kurz")));
        drucke();
        drucke();
        QCOMPARE(Vektorbild::Test::helferLaeufe() - anfang, 3);
        QCOMPARE(Meldung::Test::protokoll().size(), 2);
    }
};

ALARIX_TEST_MAIN(TestBriefkopfPdf)
#include "tst_briefkopfpdf.moc"
