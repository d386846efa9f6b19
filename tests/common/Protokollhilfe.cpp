#include "tests/common/Protokollhilfe.h"

#include "main/HG.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Aufnahmeziel.h"
#include "record/Protokoll.h"
#include "settings/Optionen.h"

#include <QLineEdit>

#include <QListWidget>

namespace Protokollhilfe {

QStringList fluegel(const QList<QPair<int, int>>& verteilung)
{
    QStringList zeilen;
    int nr = 0;
    for (const auto& [klasse, anzahl] : verteilung)
        for (int i = 0; i < anzahl; ++i) {
            ++nr;
            zeilen.append(QStringLiteral("%1  %2=2,%3  %4 %5,0")
                              .arg(nr, 3, 10, QLatin1Char('0'))
                              .arg(Texte::sCI.isEmpty() ? QStringLiteral("CI") : Texte::sCI)
                              .arg(10 + klasse * 3)
                              .arg(Texte::sKlasse.isEmpty() ? QStringLiteral("Klasse") : Texte::sKlasse)
                              .arg(klasse));
        }
    return zeilen;
}

void fluegelSetzen(HG& hg, const QList<QPair<int, int>>& verteilung)
{
    const QStringList z = fluegel(verteilung);
    hg.Liste(0)->clear();
    hg.Liste(0)->addItems(z);
    hg.Liste(1)->clear();
    for (const QString& s : z)
        hg.Liste(1)->addItem(s.left(3));
    Haupt::FluegelNr = int(z.size());
}

void ciGrenzenSetzen()
{
    Optionen& o = Optionen::Form();
    o.txt_CIK(1)->setText(QStringLiteral("15-17"));
    o.txt_CI(1)->setText(QStringLiteral("90%"));
    o.txt_CIK(0)->setText(QStringLiteral("18-20"));
    o.txt_CI(0)->setText(QStringLiteral("30%"));
    o.txt_CIK(2)->setText(QStringLiteral("16-17"));
}

QList<QPair<int, int>> peakSet()
{
    return {{15, 3}, {16, 1}, {17, 4}, {18, 2}};
}

Aufnahmeziel a4Seite()
{
    Aufnahmeziel z(4961, 7016, 600);
    z.setScaleMode(6);
    Protokoll::DruckerrahmenSetzen(QSizeF(11905.5, 16837.8));
    return z;
}
}
