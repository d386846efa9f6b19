#pragma once
#include "platform/Fenster.h"

#include <QWidget>

class QSqlQueryModel;
class QTableView;

// The results window: holds the bound rows of the results table (all of them, ordered by the
// date of the last change, the last row current) and shows them in its grid.
class DB : public QWidget, public Fenster<DB> {
    Q_OBJECT
    friend class Fenster<DB>;

public:
    QSqlQueryModel* Data1 = nullptr;
    QTableView* Grid = nullptr;

    void Form_Load();
    // Number of rows of the open table (0 when none could be opened).
    int RecordCount() const;
    // The examination number of the grid's current row.
    QString aktuelleUNr() const;
    // Re-reads all rows and makes the last one current.
    void neuLaden();

private:
    DB();
    ~DB() override;
};
