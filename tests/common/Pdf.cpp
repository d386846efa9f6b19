/*
 * Prints record pages into PDF files through the runtime printer and reads them back by running
 * poppler's command-line tools. seiteDrucken prepares the printer, hands it to a drawing callback
 * and ends the job, and seite1 uses it for page 1. info, text and woerter all go through programm,
 * and woerter parses the word boxes that pdftotext -bbox prints.
 */
#include "tests/common/Pdf.h"

#include "charts/Kurven.h"
#include "platform/Druckerziel.h"
#include "record/Protokoll.h"
#include "record/Seiten.h"

#include <QFile>

#include <QProcess>
#include <QRegularExpression>

namespace Pdf {

namespace {
QString programm(const QString& name, const QStringList& argumente)
{
    QProcess p;
    p.start(name, argumente);
    // Waits at most 60 s. A program that does not start or does not finish gives an empty text,
    // and only standard output is kept.
    if (!p.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString xmlText(QString t)
{
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    t.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    t.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    // &amp; is replaced last so that "&amp;lt;" becomes the text "&lt;" rather than "<".
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return t;
}
}

bool seiteDrucken(const QString& pfad, const std::function<void(Zeichenziel&)>& zeichnen)
{
    Druckerziel& drucker = Drucker::Printer();
    drucker.setzeA4Hochformat();
    if (!drucker.beginnePdfAuftrag(pfad))
        return false;
    Protokoll::DruckerrahmenSetzen(drucker.seiteTwips());
    drucker.setScaleMode(6);
    // The charts know the printer only for the drawing call and lose it again before the job ends.
    Diagramme::setzeDruckerziel(&drucker);
    zeichnen(drucker);
    Diagramme::setzeDruckerziel(nullptr);
    drucker.EndDoc();
    return true;
}

QString seite1(const QString& ordner)
{
    const QString pfad = ordner + QStringLiteral("/seite1.pdf");
    // Removed first so that a file left by an earlier run cannot pass for this one.
    QFile::remove(pfad);
    if (!seiteDrucken(pfad, [](Zeichenziel& z) { SeitenZeichnen(z, Seitenwahl::Seite1); }))
        return QString();
    return pfad;
}

QString info(const QString& pfad)
{
    return programm(QStringLiteral("pdfinfo"), {pfad});
}

QString text(const QString& pfad, const QStringList& zusatz)
{
    // "-" as the output file makes pdftotext write to standard output, which programm returns.
    return programm(QStringLiteral("pdftotext"), QStringList(zusatz) << pfad << QStringLiteral("-"));
}

QString zusammengezogen(const QString& text)
{
    return text.simplified();
}

QList<Wort> woerter(const QString& pfad)
{
    const QString xml = text(pfad, {QStringLiteral("-bbox")});
    // Captures 1 to 4 are the box edges in points, and capture 5 is the word's XML-escaped text.
    static const QRegularExpression wort(QStringLiteral(
        "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    QList<Wort> liste;
    auto it = wort.globalMatch(xml);
    while (it.hasNext()) {
        const auto m = it.next();
        liste.append({xmlText(m.captured(5)), m.captured(1).toDouble(), m.captured(2).toDouble(),
                      m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return liste;
}
}
