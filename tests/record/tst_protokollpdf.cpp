// Record page 1 printed through the printer object into a PDF at 600 dpi and read back with
// pdftotext: its texts, their order and their places.
#include "tests/common/Pdf.h"
#include "tests/common/Protokollhilfe.h"
#include "tests/common/Testumgebung.h"

#include "charts/Kurven.h"
#include "main/HG.h"
#include "main/texts/Texte.h"
#include "platform/Steuer.h"
#include "record/Protokoll.h"
#include "record/Seiten.h"
#include "settings/Optionen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

class TestProtokollPdf : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Builds the main window in the given language table with a fixed record. The association,
    // breeder, queen and year fields give the breeding-book line "05-007-012-2008" checked below.
    // The numbers in the three result texts reappear in the summary line "30 O : 70 E / 10 k : 90
    // m / 80 F : 20 ff".
    HG& fenster(int sprache = 0)
    {
        Testumgebung::programmVorbereiten();
        Texte::SprachtabelleFuellen(sprache);
        HG& hg = Testumgebung::hauptfenster("[Start]\nNeu=False\n[Protokoll]\nBeurteilung=1\n");
        hg.txt_UNr->setText(QStringLiteral("017QQ2009"));
        hg.txt_LV->setText(QStringLiteral("5"));
        hg.txt_ZNr->setText(QStringLiteral("7"));
        hg.txt_KNr->setText(QStringLiteral("12"));
        hg.txt_Jahr->setText(QStringLiteral("2008"));
        Steuer::waehle(hg.cbo_Rasse, 0);
        Optionen& o = Optionen::Form();
        Protokollhilfe::ciGrenzenSetzen();
        for (const Feld<QLineEdit>* f : {&o.txt_Panzer, &o.txt_Haarlänge, &o.txt_Filz})
            for (int i : f->indizes())
                (*f)(i)->setText(QStringLiteral("100%"));
        // Record type 0 puts the signature on page 1, as tst_seite1's page-end test shows, so the
        // order check below can end with "Unterschrift".
        Steuer::waehle(o.opt_Protokoll(0));
        Protokollhilfe::fluegelSetzen(hg, Protokollhilfe::peakSet());
        hg.txt_ErgebnisPanzer->setText(QStringLiteral("O=30%  E=70%  1R=0%  2R=0%"));
        hg.txt_ErgebnisHaar->setText(QStringLiteral("k=10%  m=90%  l=0%"));
        hg.txt_ErgebnisFilz->setText(QStringLiteral("F=80%  ff=20%  f=0%"));
        return hg;
    }

    // Pdf::seite1 prints page 1 into the temporary folder and returns the file's path; the tests
    // treat an empty path as failure.
    QString drucke() { return Pdf::seite1(m_dir.path()); }

    static QString rechteSpalte(const QString& pfad)
    {
        // At 72 dpi one pixel is one point. The crop therefore starts 195 pt from the left, just
        // before the right column at 70 mm (198.4 pt), and spans the full 842 pt page height, so
        // the left column's text stays out.
        return Pdf::zusammengezogen(Pdf::text(pfad, {"-layout", "-r", "72", "-x", "195", "-y", "0", "-W", "400", "-H", "842"}));
    }

private slots:
    void init() { Testumgebung::ohneRaiseWarnungen(); }
    void cleanup() { Testumgebung::programmAufraeumen(); }

    void seite1AlsPdf();
    void ohneNebengipfelEntsprichtSie();
    void englisch();
};

void TestProtokollPdf::seite1AlsPdf()
{
    fenster();
    const QString pfad = drucke();
    QVERIFY(!pfad.isEmpty());
    const QString info = Pdf::info(pfad);
    // The newline in the pattern keeps a count such as 10 from passing as 1.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    QVERIFY(Pdf::text(pfad, {"-layout"}).contains(QStringLiteral("Merkmalsuntersuchung Nr. 017QQ2009")));

    const QString rechts = rechteSpalte(pfad);
    const QStringList folge{
        QStringLiteral("Zuchtbuch: 05-007-012-2008"),
        QStringLiteral("10 Arbeiterinnen wurden untersucht"),
        QStringLiteral("Klasse 15-17 = 80%, Klasse 18-20 = 20%, Nebengipfel"),
        QStringLiteral("30 O : 70 E / 10 k : 90 m / 80 F : 20 ff / J = ") + Diagramme::JWert,
        QStringLiteral("Entspricht nicht den Merkmalen der Rasse Carnica."),
        QStringLiteral("Unterschrift"),
    };
    // Each text is searched from the end of the previous match, so the list must appear in this
    // order. A text printed before its predecessor is not found, and the check fails with the
    // whole column in the message.
    qsizetype ab = 0;
    for (const QString& t : folge) {
        const qsizetype p = rechts.indexOf(t, ab);
        QVERIFY2(p >= 0, qPrintable(t + QStringLiteral(" / ") + rechts));
        ab = p + t.size();
    }

    // Places: the judgement starts in the right column at 70 mm, the title is centred between
    // the margins of the A4 page.
    const QList<Pdf::Wort> w = Pdf::woerter(pfad);
    // Returns the first word with this text, or the last one when letztes is true, or null when
    // none matches.
    const auto wort = [&](const QString& t, bool letztes) {
        const Pdf::Wort* gefunden = nullptr;
        for (const Pdf::Wort& x : w)
            if (x.text == t && (!gefunden || letztes))
                gefunden = &x;
        return gefunden;
    };
    const Pdf::Wort* urteil = wort(QStringLiteral("Entspricht"), true);
    QVERIFY(urteil);
    // 70 mm is 70 × 72 / 25.4 = 198.4 pt; the judgement must start there within 1 pt.
    QVERIFY2(std::abs(urteil->xMin - 198.4) < 1, qPrintable(QString::number(urteil->xMin)));
    const Pdf::Wort* anfang = wort(QStringLiteral("Merkmalsuntersuchung"), false);
    const Pdf::Wort* ende = wort(QStringLiteral("017QQ2009"), false);
    QVERIFY(anfang && ende);
    // The margins are 20 mm on both sides, so centring between them is centring on the page: 595.3
    // pt / 2 = 297.6 pt. It is measured from the first word's left edge to the number's right
    // edge, within 1.5 pt.
    QVERIFY2(std::abs((anfang->xMin + ende->xMax) / 2 - 297.6) < 1.5,
             qPrintable(QString::number((anfang->xMin + ende->xMax) / 2)));
    // The title begins left of the right column, so it is not confined to it.
    QVERIFY(anfang->xMin < 198.4);
}

void TestProtokollPdf::ohneNebengipfelEntsprichtSie()
{
    fenster();
    // With the third CI bound field set to "18-20", the same wing set must print the plain
    // "Entspricht den Merkmalen" judgement instead of "Entspricht nicht".
    Optionen::Form().txt_CIK(2)->setText(QStringLiteral("18-20"));
    const QString pfad = drucke();
    QVERIFY(rechteSpalte(pfad).contains(QStringLiteral("Entspricht den Merkmalen der Rasse Carnica.")));
}

void TestProtokollPdf::englisch()
{
    // With language table 1, both the judgement in the right column and the title come out in
    // English.
    fenster(1);
    const QString pfad = drucke();
    const QString rechts = rechteSpalte(pfad);
    QVERIFY2(rechts.contains(QStringLiteral("The characteristics are not in accordance with the race Carnica.")), qPrintable(rechts));
    QVERIFY(Pdf::text(pfad, {"-layout"}).contains(QStringLiteral("Number of Test 017QQ2009")));
}

ALARIX_TEST_MAIN(TestProtokollPdf)
#include "tst_protokollpdf.moc"
