#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The rules of the letterhead and the footer, apart from any window or drawing target.
namespace Briefkopf {
// The address block's lines: three lines (an empty street keeps its line), or one line with
// ",  " before a street and a town that are not empty.
QStringList adresszeilen(bool dreiZeilen, const QString& name, const QString& strasse, const QString& ort);
// The footer's date by the chosen date button (0..3, -1 none): 0/1 the change date long/short,
// 2/3 today long/short; an empty change date gives "" for 0 and 1.
QString datumText(int knopf, const QDateTime& aenderung, const QDate& heute);
// Five blanks and the dotted signature line (27 dots).
QString punktlinie();
// A picture's size in millimetres x massstab at its own size on a screen of dpi.
double bildMm(int pixel, double dpi, float massstab);
// The same for a metafile's own size in millimetres (through its size in twips).
double metafileMm(double mm, float massstab);
}
