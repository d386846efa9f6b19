#include "results/DB.h"

#include "main/Variablen.h"
#include "platform/Naht.h"
#include "results/Ergebnisdatei.h"

#include <QHeaderView>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Haupt;

DB::DB()
{
    setProperty("alarixFenster", true);
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_ShowWithoutActivating);
    Data1 = new QSqlQueryModel(this);
    Grid = new QTableView(this);
    Grid->setModel(Data1);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Grid);
    resize(800, 500);
}

DB::~DB() = default;

void DB::Form_Load()
{
    if (Naht::ersetzt("DB.Form_Load"))
        return;
    neuLaden();
}

void DB::neuLaden()
{
    Data1->clear();
    if (!ErgebnisdateiOeffnen(Datenbank))
        return;
    Data1->setQuery(QSqlQuery(QStringLiteral("SELECT * FROM Ergebnisse ORDER BY DATUM"), ErgebnisVerbindung()));
    while (Data1->canFetchMore())
        Data1->fetchMore();
    if (Data1->rowCount() > 0)
        Grid->setCurrentIndex(Data1->index(Data1->rowCount() - 1, 0));
}

int DB::RecordCount() const
{
    return OffeneErgebnisdatei().isEmpty() ? 0 : ZeilenZahl();
}

QString DB::aktuelleUNr() const
{
    const QModelIndex i = Grid->currentIndex();
    if (!i.isValid())
        return QString();
    return Data1->index(i.row(), 0).data().toString();
}
