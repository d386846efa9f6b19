#pragma once
#include "platform/Fenster.h"
#include "platform/Steuer.h"
#include "results/Ergebnisdatei.h"

#include <QAbstractTableModel>
#include <QSqlError>
#include <QTableView>
#include <QVariantList>
#include <QWidget>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QSqlQuery;
class QToolButton;

// What the grid shows: a statement over Ergebnisse and the values bound to its "?" in order.
struct Datensatzquelle {
    QString text;
    QVariantList werte;
};

// What became of an edit of a cell: written; refused, its editor keeps the text typed so that it
// can be corrected; or dropped, because the row now shows another stored row than the one the
// edit was typed over: its editor closes.
enum class Schreibergebnis { Geschrieben, Abgelehnt, Verworfen };

// The grid's rows: the nine grid columns of the rows the record source gave when it last ran,
// held here so that a row can change where it stands. Column 0 shows a whole number with at
// least three digits, column 8 the date in the locale's format with a four-digit year and
// seconds; edits are written to the stored row at once, found by its identity (Zeilenkennung).
class Ergebnismodell : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    QStringList Ueberschriften;  // the nine column captions
    // Writes an edit of cell (zeile, spalte); set by the window.
    std::function<Schreibergebnis(int zeile, int spalte, const QVariant& wert)> Schreiber;
    // What became of the last edit written through setData.
    Schreibergebnis letztesSchreiben = Schreibergebnis::Geschrieben;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // The stored value of a cell (NULL reads as the empty text).
    QString wert(int zeile, int spalte) const;
    // The stored row that row zeile shows.
    Zeilenkennung kennung(int zeile) const;
    // Takes every row of a query that has run, in its order: the columns it gives before the
    // last ones, which read the row's identity (KennungsAuswahl) with the first column (what the
    // number reads as); false, with the rows unchanged, when a row cannot be read.
    bool zeilenUebernehmen(QSqlQuery& q);
    // Row zeile shows the values of the stored row kennung, in the grid's column order.
    void zeileErsetzen(int zeile, const QVariantList& werte, const Zeilenkennung& kennung);
    void zeileEntfernen(int zeile);
    // No rows and no columns: no results file is open.
    void clear();

private:
    QVariantList m_werte;  // row after row, m_spalten values each
    QList<Zeilenkennung> m_kennungen;  // the stored row of each row
    int m_spalten = 0;
};

// The grid: a table view that tells whether a cell editor is open and writes its edit. Tab and
// Shift+Tab keep to the current row. Like the bound grid it stands in for, it leaves a row only
// once the row's edit is written: a click on another row or on a row's header, and every key
// that the editor leaves to the grid (Up, Down, Page Up, Page Down, Ctrl+Home, Ctrl+End), write
// the open edit first, and a refused value keeps its editor, its text and the current row.
class Ergebnisgitter : public QTableView {
    Q_OBJECT
public:
    explicit Ergebnisgitter(QWidget* parent = nullptr);
    bool editorOffen() const { return state() == QAbstractItemView::EditingState; }
    // Writes and closes an open cell editor, also when the value is refused (its message has
    // been shown); false when none was open.
    bool editorAbschliessen();
    // Writes and closes an open cell editor before a command or before the current row changes.
    // A refused value leaves the editor open with the text typed, so that it can be corrected;
    // a dropped one closes it: false either way, and the command stops.
    bool editorSchreiben();

protected:
    // Tab and Shift+Tab in a cell editor write the edit and move to the next or previous cell of
    // the same row, where they open no editor; a refused value keeps the editor where it is.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // An editor that a re-run query let go has nothing left to write when it loses the focus;
    // the focus a message box takes while an edit is written commits nothing again.
    void commitData(QWidget* editor) override;
    // Without a current cell the grid takes none when it gets the focus: the user picks one.
    void focusInEvent(QFocusEvent* e) override;
    // Tab and Shift+Tab move to the next or previous cell of the current row and stay put at its
    // ends; they open no editor. A key that moves the current cell past an open editor writes the
    // edit first.
    void keyPressEvent(QKeyEvent* e) override;
    // A click in the grid takes the focus only once an open edit is written (the grid takes no
    // focus by a click on its own, which would take it from the editor and drop a refused value).
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    // A press on a row's header: the same as a click in the grid.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* offenerEditor() const;
    // Before a click in the grid: writes an open edit; true when the click may act.
    bool klickAnnehmen();
    void spalteWeiter(int schritt);
    bool m_schreibt = false;  // an edit is being written
};

// The results window: the rows of the results table in a grid, the examination of the current
// row opened in the main window, another or a new results file, a backup copy.
class DB : public QWidget, public Fenster<DB> {
    Q_OBJECT
    friend class Fenster<DB>;

public:
    Ergebnismodell* Data1 = nullptr;   // the rows of the record source
    Ergebnisgitter* Grid = nullptr;
    QWidget* Picture1 = nullptr;       // bottom bar
    QLabel* Data1Beschriftung = nullptr;  // the data control's position caption
    Feld<QToolButton> Data1Knopf;      // 0 first, 1 previous, 2 next, 3 last row
    QLabel* bef_Öffnen = nullptr;
    QLabel* pic_Öffnen = nullptr;
    QLabel* bef_Abbrechen = nullptr;
    QLabel* pic_Abbrechen = nullptr;
    QWidget* pic_Höhe = nullptr;
    QMenuBar* Menue = nullptr;
    QMenu* men_Tabelle_ = nullptr;
    Feld<QAction> men_Tabelle;         // 0, 2, 4 (separator), 6, 9 (separator), 10
    QMenu* men_Sort_ = nullptr;
    Feld<QAction> men_Sort;            // 0..4
    QMenu* men_Filter_ = nullptr;
    Feld<QAction> men_Filter;          // 0 all, 4 caste, 6 race, 8 judgement (submenus)
    Feld<QAction> men_Geschlecht;      // 0, 3, 4
    Feld<QAction> men_Rasse;           // 0, 3..6
    Feld<QAction> men_Ergebnis;        // 0, 3, 4

    // Conditions and order the filter and sort commands build their record source from.
    QString FilterErgebnis;
    QString FilterRasse;               // its "?" is bound to the fourth race's name
    QString FilterGeschlecht;
    QString Sortierung;
    // The current record source (the statement as written; it runs with the nine grid columns).
    Datensatzquelle RecordSource;

    // The nine grid columns in grid order.
    static const QStringList& Gitterspalten();
    // The statement that writes a cell of grid column spalte into the rows bedingung finds (its
    // value bound first): the other cells leer says are blank are stored NULL too, unless another
    // program has written a value there since.
    static QString Zellensatz(int spalte, const std::function<bool(int)>& leer, const QString& bedingung);

    void Form_Load();
    void LadeTabelle();
    void DB_Open();
    void Auf_Tabellenende();
    void ÖffnenStart();
    void men_Tabelle_Click(int Index);

    // Re-runs the record source on the open connection: the first or the last row current, or
    // the row zeile (kept inside the rows). What single-row reads showed gives way to the rows
    // as the record source gives them now; a file that cannot be read keeps the rows shown.
    enum class Zeile { Erste, Letzte };
    void abfrageAusfuehren(Zeile welche);
    void abfrageAusfuehren(int zeile);
    // The row that shows the stored row kennung: the one with its key and rowid, else the only
    // one with its key (a file replaced on disk, a row stored anew); -1 when the rows hold none.
    int zeileDerNummer(const Zeilenkennung& kennung);
    // The stored row of the current row; none when no row is current.
    std::optional<Zeilenkennung> aktuelleKennung() const;
    // Rows the grid shows; 0 when no results file is open.
    int RecordCount() const;
    int aktuelleZeile() const;   // -1: none
    void zeileWaehlen(int zeile);
    // The stored value in column spalte of the current row / of row zeile.
    QString aktuellerWert(int spalte) const;
    // Opens Datenbank on the shared connection unless it is open there already (the model is
    // cleared first). A file open there whose path now names another file (renamed over it, or
    // deleted) is opened anew: the loaded number is forgotten and the rows are read again.
    // False when Datenbank is no results file.
    static bool verbindungSicherstellen();
    // Unloads the window: an open cell edit is written, the hint line cleared, the rows let go.
    static void Entladen();
    // Writes an open cell edit of the loaded window before another part goes on; a refused value
    // is reported and dropped.
    static void BearbeitungSchreiben();

    // While a command of the window runs: a refresh that cannot read the results file says so
    // once for the command, or not at all when the command has reported its failure already.
    class Befehl {
    public:
        explicit Befehl(bool lesefehlerStill = false);
        ~Befehl();
        Befehl(const Befehl&) = delete;
        Befehl& operator=(const Befehl&) = delete;

    private:
        bool m_stillVorher;
    };

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    DB();
    ~DB() override;
    void baueMenues();
    void baueLeiste();
    void positionAnzeigen();
    // Runs the record source into the model; false when it gives no rows to show.
    bool abfrageLaden();
    void spaltenEinrichten();
    // Width in pixels that the widest date of the grid needs in the given font.
    static int Datumsspaltenbreite(const QFont& schrift);
    Schreibergebnis zelleSchreiben(int zeile, int spalte, const QVariant& wert);
    // Whether another stored row than eigene holds the number neu, or more than one reads as it
    // (NummerFinden).
    bool nummerVergeben(const QString& neu, const Zeilenkennung& eigene);
    // Inside a write transaction, before row zeile is written or deleted: whether its number
    // still holds the examination the row shows. While no other program has committed to the
    // file since the rows were read (m_gelesenBei), nothing is read; else the stored row is read
    // by its key and compared with the row shown (ZeileWieGezeigt; a row that shows no field but
    // its number is compared by its rowid too, and is Anders in a table without rowids). Anders
    // leaves the stored row in gespeichert.
    enum class Zeilenbefund { Gleich, Anders, Weg, Fehler };
    Zeilenbefund gezeigteZeilePruefen(int zeile, QVariantList& gespeichert, Zeilenkennung& gelesen, QSqlError& fehler);
    // An UPDATE or DELETE of the row shown in row zeile: the statement with its values (its
    // condition the row's identity, KennungsBedingung, bound last); for an UPDATE the columns it
    // sets with their values, read back afterwards, the number it gives the row, which must then
    // be free, and the columns it stores NULL where they hold nothing but blanks.
    struct Aenderung {
        QString satz;
        QVariantList werte;
        Ergebniszeile geschrieben;  // empty: a deletion
        std::optional<QString> neueNummer;
        QStringList geleert{};
    };
    // What became of it: written (zeile holds the row as now stored, with its identity, when
    // read back); refused by the database (fehler); the row gone; the new number another row's;
    // the number holding another stored row than the one shown (zeile holds it); or not taken:
    // the file did something else than was meant, which was rolled back (grund: the message of a
    // text written that the file did not keep as that text, TextabweichungMeldung; else empty).
    struct Schreibversuch {
        enum class Ausgang { Geschrieben, Fehler, Weg, NummerVergeben, Anders, NichtUebernommen };
        Ausgang ausgang = Ausgang::Fehler;
        QSqlError fehler;
        QVariantList zeile;
        Zeilenkennung kennung;
        QString grund{};
    };
    // Runs the change in one write transaction (BEGIN IMMEDIATE) after gezeigteZeilePruefen has
    // found the row as shown, and makes sure before the commit that the file did what was meant:
    // the statement changed exactly the one row, the table holds as many rows as before (one
    // fewer after a deletion), and an updated row reads back under its identity as it was stored
    // before the statement, in every column of the program's own (ErgebnisSpalten), but for the
    // cells written, each holding exactly the text written (LiestSichAls) or NULL, and the blank
    // cells stored NULL. Says nothing to the user, so that no box waits while the lock is held.
    Schreibversuch gezeigteZeileAendern(int zeile, const Aenderung& aenderung);
    // Inside that transaction: runs q (the change of the stored row kennung) and checks its effect,
    // the rows counted before it by zaehlung.
    static Schreibversuch aenderungAusfuehren(QSqlQuery& q, const Zeilenkennung& kennung, const Aenderung& aenderung,
                                              const Zeilenzaehlung& zaehlung);
    // Row zeile shows the stored row it was found not to be; one message says so.
    void fremdGeaendert(int zeile, const QVariantList& gespeichert, const Zeilenkennung& kennung,
                        const QString& meldung);
    // A change of row zeile that the file did not take: the row shows what is stored under its
    // identity (when it can be read); one message says so.
    void nichtUebernommen(int zeile, const QString& meldung);
    // Before a write or a deletion: true when the file at the path is still the one open. A file
    // replaced on disk is opened anew, its rows are shown with the current examination kept
    // current where it holds it, and the user is told; nothing may be written then.
    bool dateiUnveraendert();
    // A refresh could not read the results file: the rows stay, the user is told (see Befehl).
    void lesefehler(const QString& fehler);
    // Column 0 fits the widest number shown and a number of the program's own form, within the
    // grid's visible width (nummernspalteBegrenzen).
    void nummernspalteEinpassen();
    void nummernspalteBegrenzen();
    int m_nummernbreite = 0;  // the width in pixels that the widest number shown needs
    void zeileLoeschen();
    void sicherungskopie();
    void neueTabelle();
    // Offers the save of a changed examination before a load replaces it; false: do not load.
    bool aenderungVorDemLadenSichern();
    // Deletes row zeile from the file and the grid, when its number still holds the examination
    // the row shows.
    void gezeigteZeileLoeschen(int zeile);
    bool m_zeileUeberKopf = false;  // the current row was selected through its row header
    // The data version of the file (with the count of opens) read just before the rows shown
    // were read; a refresh that fails keeps it with the rows. This program's own writes on its
    // connection do not move the data version.
    struct Datenstand {
        int oeffnung = 0;
        qint64 version = 0;
    };
    std::optional<Datenstand> m_gelesenBei;
};

// Whether a stored row (in the grid's columns) is the row a copy shows: every field that the copy
// shows not blank holds the same text; a field the copy shows blank may have been filled since.
bool ZeileWieGezeigt(const QStringList& gezeigt, const QVariantList& gespeichert);
// Composes the statement that the grid runs for a record source: its leading "SELECT *" is
// replaced by the nine grid columns, each read as Textspalte reads it.
QString Gitterabfrage(const QString& recordSource);
// The date of the grid: the locale's short date and time format with a four-digit year and
// seconds.
QString Gitterdatumsformat(const QLocale& locale = QLocale());
// A DATUM typed into the grid: in the grid's format or the stored one; the stored text, or an
// empty text when it is neither.
QString GitterdatumLesen(const QString& text, const QLocale& locale = QLocale());
