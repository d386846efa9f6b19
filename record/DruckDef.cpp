#include "record/DruckDef.h"

#include "platform/Drucker.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"

namespace DruckDef {
bool BenutzerStandardGeschrieben = false;

void standardDruckerSetzen(const QString& Name, bool Erzwingen, bool Auswahl)
{
    if (!Auswahl && !Erzwingen)
        return;
    if (Name.isEmpty()) {
        // Put back "no default" only over a default this run wrote.
        if (Erzwingen && BenutzerStandardGeschrieben)
            Standarddrucker::setzeBenutzerStandard(QString());
        return;
    }
    // One look at the destinations (CUPS may browse the network for each).
    const QStringList alle = Standarddrucker::alle();
    if (!alle.contains(Name, Qt::CaseSensitive))
        return;
    // A failed write goes unreported; only a default really written is cleared at shut-down.
    if (Standarddrucker::setzeBenutzerStandard(Name))
        BenutzerStandardGeschrieben = true;
    if (Drucker::DeviceName() != Name)
        DruckerWaehlen(Name, &alle);
}
}

void DruckerWaehlen(const QString& Name, const QStringList* Alle)
{
    if (Naht::ersetzt("DruckerWaehlen", {Name}))
        return;
    if ((Alle ? *Alle : Standarddrucker::alle()).contains(Name, Qt::CaseSensitive))
        Drucker::setzeDeviceName(Name);
}

void ListeFuellen(const QStringList& Namen, QComboBox* Liste)
{
    QStringList eintraege;
    for (const QString& n : Namen)
        if (!n.trimmed().isEmpty())
            eintraege << n;
    Steuer::fuelle(Liste, eintraege);
}
