#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Zeichenziel;

// Record pages printed to PDF through the runtime printer object, and read back with poppler's
// pdftotext and pdfinfo (run without a shell).
namespace Pdf {
// Prints one page into the file: the runtime printer at A4 portrait, full page, 600 dpi, the
// printer frame, millimetres, the printer surface known to the charts; then zeichnen; then the
// end of the job. False when the job could not begin.
bool seiteDrucken(const QString& pfad, const std::function<void(Zeichenziel&)>& zeichnen);
// Record page 1 printed into "seite1.pdf" in the folder (replacing it): the file's path, or an
// empty text when the job could not begin.
QString seite1(const QString& ordner);
// Output of pdfinfo for the file.
QString info(const QString& pfad);
// Output of pdftotext with the extra arguments (before the file) to standard output.
QString text(const QString& pfad, const QStringList& zusatz = {});
// Runs of blanks and line ends collapsed to one blank, trimmed.
QString zusammengezogen(const QString& text);
// A word of pdftotext -bbox: text and box in points.
struct Wort {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
QList<Wort> woerter(const QString& pfad);
}
