#include "main/Kopf.h"

#include "main/HG.h"
#include "main/Variablen.h"
#include "platform/Ini.h"
#include "platform/Naht.h"
#include "platform/Zahlen.h"
#include "record/Protokoll.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Haupt;

namespace {
void geaendert() { Geaendert = true; }
}

void KopfVerbinden(HG& hg)
{
    for (QLineEdit* e : {hg.txt_UNr, hg.txt_LV, hg.txt_ZNr, hg.txt_KNr, hg.txt_Jahr, hg.txt_Volk, hg.txt_Ergebnis})
        QObject::connect(e, &QLineEdit::textChanged, &hg, [] { geaendert(); });
    for (QComboBox* c : {hg.cbo_Name, hg.cbo_Besitzer, hg.cbo_Begattung})
        QObject::connect(c, &QComboBox::editTextChanged, &hg, [] { geaendert(); });
    QObject::connect(hg.cbo_Rasse, &QComboBox::currentIndexChanged, &hg, [](int i) {
        if (i >= 0)
            cbo_Rasse_Click();
    });
}

void cbo_Rasse_Click()
{
    if (Naht::ersetzt("cbo_Rasse_Click"))
        return;
    const int index = HG::Form().cbo_Rasse->currentIndex();
    Geaendert = true;
    Ini::schreibe(QStringLiteral("Allgemeines"), QStringLiteral("Rasse"), QString::number(index), IniDatei);
    ProtokollZeichnen();
}

QString JahrVervollstaendigt(const QString& jahr)
{
    if (jahr.size() != 2)
        return jahr;
    return (Zahlen::val(jahr) > 90 ? QStringLiteral("19") : QStringLiteral("20")) + jahr;
}
