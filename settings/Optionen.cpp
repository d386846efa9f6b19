#include "settings/Optionen.h"

#include "main/Variablen.h"
#include "platform/Ini.h"
#include "platform/Naht.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace Haupt;

Optionen::Optionen()
{
    setProperty("alarixFenster", true);
    txt_Rasse = new QLineEdit(this);
    for (int i = 0; i <= 2; ++i) {
        opt_Protokoll[i] = new QRadioButton(this);
        opt_Betriebsart[i] = new QRadioButton(this);
    }
    for (int i = 1; i <= 3; ++i)
        txt_Arbeit[i] = new QLineEdit(this);
    chk_Übersetzen = new QCheckBox(this);
}

Optionen::~Optionen() = default;

void Optionen::Form_Load()
{
    if (Naht::ersetzt("Optionen.Form_Load"))
        return;
    txt_Rasse->setText(Ini::text(QStringLiteral("Allgemeines"), QStringLiteral("4.Rasse"), QStringLiteral("Carpatica"), IniDatei));
    const int art = Ini::zahl(QStringLiteral("Protokoll"), QStringLiteral("Art"), 1, IniDatei);
    Steuer::waehle(opt_Protokoll(art >= 0 && art <= 2 ? art : 1));
    BetriebsartVorgabe = Ini::zahl(QStringLiteral("Allgemeines"), QStringLiteral("Betriebsart"), 1, IniDatei);
}

void OptionenZeigen()
{
    if (Naht::ersetzt("Optionen"))
        return;
    Optionen::Form().exec();
}
