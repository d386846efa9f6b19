#include "results/DB.h"
#include "results/DBFilter.h"

#include "charts/Kurven.h"
#include "languages/Beschriften.h"
#include "main/Ansicht.h"
#include "main/HG.h"
#include "main/Hilfe.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Dateidialog.h"
#include "platform/Dateisicherung.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Registry.h"
#include "platform/Steuer.h"
#include "platform/Zahlen.h"
#include "results/Ergebnisdatei.h"
#include "results/Ergebnisfilter.h"
#include "results/GeladeneZeile.h"
#include "results/Untersuchung.h"
#include "results/Zeilenstand.h"

#include <QAction>
#include <algorithm>
#include <array>
#include <optional>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <sqlite3.h>

using namespace Haupt;
using namespace Texte;

namespace {

const QString kAlarix = QStringLiteral("Alarix");
const QString kAlleZeilen = QStringLiteral("SELECT * FROM Ergebnisse ORDER BY DATUM");
constexpr int kSpalteDatum = 8;

// A command of the window is running (its depth), and whether a refresh that could not read
// the results file has said so in it, or is to say nothing.
int s_befehlTiefe = 0;
bool s_lesefehlerGemeldet = false;
bool s_lesefehlerStill = false;

QString dateifilter() { return sProgrammErgebnisse + QStringLiteral(" (*.wdb)"); }

bool ganzeZahl(const QString& text)
{
    static const QRegularExpression ziffern(QStringLiteral("^[0-9]+$"));
    return ziffern.match(text).hasMatch();
}

// The statement prepared on the results connection with its values bound in order. One that
// does not prepare (a rule another program added to the file names what SQLite does not have)
// keeps the error of its prepare in lastError(), and runs nothing.
QSqlQuery gebundeneAbfrage(const QString& text, const QVariantList& werte)
{
    QSqlQuery q(ErgebnisVerbindung());
    q.setForwardOnly(false);
    q.prepare(text);
    for (const QVariant& w : werte)
        q.addBindValue(w);
    return q;
}

// A write or a deletion the database refused: a lock another program holds gives the lock's box;
// any other refusal says that nothing could be stored, with the database's text (and that the
// file's own rules refused it, where they did).
void schreibfehlerMelden(const QSqlError& fehler)
{
    if (IstGesperrt(fehler)) {
        GesperrteDateiMelden(Datenbank, Fehlertext(fehler));
        return;
    }
    Meldung::zeige(sMsgSpeichernNichtMoeglich + QStringLiteral("\r\n") + Schreibfehlertext(fehler),
                   Meldung::Symbol::Ausruf, Meldung::Knoepfe::OK, kAlarix);
}

// What the grid's write sets a blank cell of the column spalte to: NULL where the stored value
// holds nothing but blanks, else the stored value (another program has written one since).
QString leerzelle(const QString& spalte)
{
    return QStringLiteral("CASE WHEN TRIM(%1, char(32, 9, 10, 11, 12, 13)) = '' THEN NULL ELSE %1 END").arg(spalte);
}

// The nine grid columns as the grid shows them: what each stored value says (Textspalte).
QStringList gitterauswahl()
{
    QStringList spalten;
    for (const QString& s : DB::Gitterspalten())
        spalten << Textspalte(s);
    return spalten;
}

// A new name in ordner that no file has (the file itself is not created).
QString neuerName(const QString& ordner)
{
    for (;;) {
        const QString name = QStringLiteral("%1/.alarix-kopie-%2.tmp")
                                 .arg(ordner)
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink())
            return name;
    }
}

void bestehtBereits(const QString& name)
{
    Meldung::zeige(sMsgSpeichernNichtMoeglich + QLatin1Char('\r') + sDieDatenbank + QStringLiteral(" ' ") + name
                       + QStringLiteral(" ' ") + sIstBereitsVorhanden,
                   Meldung::Symbol::Kritisch, Meldung::Knoepfe::OK, kAlarix);
}

void sicherungskopieGescheitert(const QString& zielPfad)
{
    Meldung::zeige(sMsgSpeichernNichtMoeglich + QStringLiteral("\r\n") + zielPfad, Meldung::Symbol::Kritisch,
                   Meldung::Knoepfe::OK, sSicherungskopie);
}

QString gleichePfad(const QString& pfad)
{
    const QFileInfo f(pfad);
    return f.exists() ? f.canonicalFilePath() : f.absoluteFilePath();
}

}  // namespace

// ---- Plain functions --------------------------------------------------------------------------

QString Gitterabfrage(const QString& recordSource)
{
    static const QRegularExpression stern(QStringLiteral("^\\s*SELECT\\s+\\*"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString text = recordSource;
    const QRegularExpressionMatch m = stern.match(text);
    if (m.hasMatch())
        text.replace(0, m.capturedLength(),
                     QStringLiteral("SELECT ") + gitterauswahl().join(QStringLiteral(", ")) + QStringLiteral(", ")
                         + KennungsAuswahl());
    return text;
}

bool ZeileWieGezeigt(const QStringList& gezeigt, const QVariantList& gespeichert)
{
    for (int s = 0; s < gezeigt.size(); ++s)
        if (!gezeigt[s].trimmed().isEmpty() && gespeichert.value(s).toString() != gezeigt[s])
            return false;
    return true;
}

QString Gitterdatumsformat(const QLocale& locale)
{
    QString f = locale.dateTimeFormat(QLocale::ShortFormat);
    if (!f.contains(QStringLiteral("yyyy")))
        f.replace(QRegularExpression(QStringLiteral("(?<!y)yy(?!y)")), QStringLiteral("yyyy"));
    if (!f.contains(QStringLiteral("ss"))) {
        const qsizetype m = f.indexOf(QStringLiteral("mm"));
        if (m >= 0)
            f.insert(m + 2, QStringLiteral(":ss"));
    }
    return f;
}

QString GitterdatumLesen(const QString& text, const QLocale& locale)
{
    const QString t = text.trimmed();
    static const QRegularExpression vierstellig(QStringLiteral("(^|[^0-9])[0-9]{4}([^0-9]|$)"));
    if (!vierstellig.match(t).hasMatch())
        return QString();
    QDateTime d = locale.toDateTime(t, Gitterdatumsformat(locale));
    if (!d.isValid())
        d = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return d.isValid() ? DatumText(d) : QString();
}

// ---- The model ----------------------------------------------------------------------------------

int Ergebnismodell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || m_spalten == 0 ? 0 : int(m_werte.size() / m_spalten);
}

int Ergebnismodell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_spalten;
}

QString Ergebnismodell::wert(int zeile, int spalte) const
{
    if (zeile < 0 || zeile >= rowCount() || spalte < 0 || spalte >= m_spalten)
        return QString();
    return m_werte[qsizetype(zeile) * m_spalten + spalte].toString();
}

QVariant Ergebnismodell::data(const QModelIndex& i, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (!i.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const QString w = wert(i.row(), i.column());
    if (i.column() == 0 && role == Qt::DisplayRole && ganzeZahl(w) && w.size() < 3)
        return w.rightJustified(3, QLatin1Char('0'));
    if (i.column() == kSpalteDatum) {
        const QDateTime d = DatumAusText(w);
        return d.isValid() ? QLocale().toString(d, Gitterdatumsformat()) : w;
    }
    return w;
}

QVariant Ergebnismodell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < Ueberschriften.size())
        return Ueberschriften[section];
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags Ergebnismodell::flags(const QModelIndex& i) const
{
    return i.isValid() ? QAbstractTableModel::flags(i) | Qt::ItemIsEditable : Qt::NoItemFlags;
}

bool Ergebnismodell::setData(const QModelIndex& i, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !i.isValid() || !Schreiber)
        return false;
    letztesSchreiben = Schreiber(i.row(), i.column(), value);
    return letztesSchreiben == Schreibergebnis::Geschrieben;
}

Zeilenkennung Ergebnismodell::kennung(int zeile) const
{
    return m_kennungen.value(zeile);
}

bool Ergebnismodell::zeilenUebernehmen(QSqlQuery& q)
{
    const bool zeilennummern = HatZeilennummern();
    const int spalten = std::max(0, q.record().count() - (zeilennummern ? 2 : 1));
    QVariantList werte;
    QList<Zeilenkennung> kennungen;
    while (q.next() && spalten > 0) {
        for (int s = 0; s < spalten; ++s)
            werte << q.value(s);
        kennungen << KennungAus(werte.at(werte.size() - spalten), q.value(spalten),
                                zeilennummern ? q.value(spalten + 1) : QVariant());
    }
    if (q.lastError().isValid())
        return false;
    beginResetModel();
    m_werte.swap(werte);
    m_kennungen.swap(kennungen);
    m_spalten = spalten;
    endResetModel();
    return true;
}

void Ergebnismodell::zeileErsetzen(int zeile, const QVariantList& werte, const Zeilenkennung& kennung)
{
    if (zeile < 0 || zeile >= rowCount())
        return;
    for (int s = 0; s < m_spalten; ++s)
        m_werte[qsizetype(zeile) * m_spalten + s] = werte.value(s);
    m_kennungen[zeile] = kennung;
    emit dataChanged(index(zeile, 0), index(zeile, std::max(0, m_spalten - 1)));
}

void Ergebnismodell::zeileEntfernen(int zeile)
{
    if (zeile < 0 || zeile >= rowCount())
        return;
    beginRemoveRows(QModelIndex(), zeile, zeile);
    m_werte.remove(qsizetype(zeile) * m_spalten, m_spalten);
    m_kennungen.remove(zeile);
    endRemoveRows();
}

void Ergebnismodell::clear()
{
    beginResetModel();
    m_werte.clear();
    m_kennungen.clear();
    m_spalten = 0;
    endResetModel();
}

// ---- The window ---------------------------------------------------------------------------------

const QStringList& DB::Gitterspalten()
{
    static const QStringList spalten = {QStringLiteral("U_NR"),   QStringLiteral("ZB_NR"),    QStringLiteral("Z_NAME"),
                                        QStringLiteral("B_NAME"), QStringLiteral("A_D"),      QStringLiteral("ERGEBNIS"),
                                        QStringLiteral("RASSE"),  QStringLiteral("VATER"),    QStringLiteral("DATUM")};
    return spalten;
}

DB::DB()
{
    setProperty("alarixFenster", true);
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_ShowWithoutActivating);
    Data1 = new Ergebnismodell(this);
    Data1->Schreiber = [this](int zeile, int spalte, const QVariant& wert) {
        return zelleSchreiben(zeile, spalte, wert);
    };
    Grid = new Ergebnisgitter(this);
    Grid->setModel(Data1);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setSortingEnabled(false);
    Grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed);
    Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid->horizontalHeader()->setSectionsClickable(false);
    QPalette p = Grid->palette();
    p.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
    p.setColor(QPalette::Base, Qt::white);
    Grid->setPalette(p);
    connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { positionAnzeigen(); });
    connect(Grid->verticalHeader(), &QHeaderView::sectionPressed, this, [this] { m_zeileUeberKopf = true; });
    connect(Grid, &QAbstractItemView::pressed, this, [this] { m_zeileUeberKopf = false; });

    pic_Höhe = new QWidget(this);
    pic_Höhe->setFixedWidth(std::max(1, Zahlen::twipsZuPixel(20, Steuer::dpi())));
    auto* oben = new QHBoxLayout;
    oben->setContentsMargins(0, 0, 0, 0);
    oben->setSpacing(0);
    oben->addWidget(Grid, 1);
    oben->addWidget(pic_Höhe);

    baueLeiste();
    baueMenues();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->setMenuBar(Menue);
    l->addLayout(oben, 1);
    l->addWidget(Picture1);
    resize(Zahlen::twipsZuPixel(11805, Steuer::dpi()), Zahlen::twipsZuPixel(7905, Steuer::dpi()));
    qApp->installEventFilter(this);
}

DB::~DB() = default;

void DB::baueLeiste()
{
    Picture1 = new QWidget(this);
    Picture1->setFixedHeight(Zahlen::twipsZuPixel(695, Steuer::dpi()));
    auto* l = new QHBoxLayout(Picture1);
    l->setContentsMargins(4, 4, 4, 4);
    const char* zeichen[] = {"|<", "<", ">", ">|"};
    for (int i = 0; i <= 3; ++i) {
        Data1Knopf[i] = new QToolButton(Picture1);
        Data1Knopf(i)->setText(QString::fromLatin1(zeichen[i]));
        Data1Knopf(i)->setFocusPolicy(Qt::NoFocus);
        l->addWidget(Data1Knopf(i));
        if (i == 1)
            l->addWidget(Data1Beschriftung = new QLabel(Picture1), 1);
    }
    // Each leaves the current row only once its edit is written.
    const auto knopfZiel = [this](int knopf, const std::function<int()>& ziel) {
        connect(Data1Knopf(knopf), &QToolButton::clicked, this, [this, ziel] {
            if (Grid->editorSchreiben())
                zeileWaehlen(ziel());
        });
    };
    knopfZiel(0, [] { return 0; });
    knopfZiel(1, [this] { return std::max(0, aktuelleZeile() - 1); });
    knopfZiel(2, [this] { return aktuelleZeile() + 1; });
    knopfZiel(3, [this] { return Data1->rowCount() - 1; });
    l->addStretch(1);
    const int b = Zahlen::twipsZuPixel(1335, Steuer::dpi());
    const int h = Zahlen::twipsZuPixel(375, Steuer::dpi());
    auto knopf = [&](QLabel*& flaeche, QLabel*& befehl) {
        auto* halter = new QWidget(Picture1);
        halter->setFixedSize(b, h);
        flaeche = new QLabel(halter);
        flaeche->setGeometry(0, 0, b, h);
        flaeche->setScaledContents(true);
        befehl = new QLabel(halter);
        befehl->setGeometry(0, 0, b, h);
        befehl->setAlignment(Qt::AlignCenter);
        befehl->setAttribute(Qt::WA_TranslucentBackground);
        l->addWidget(halter);
    };
    knopf(pic_Öffnen, bef_Öffnen);
    knopf(pic_Abbrechen, bef_Abbrechen);
    if (HG::Geladen()) {
        Steuer::zeigeLoslassen(pic_Öffnen, HG::Form().pic_ButtonD);
        Steuer::zeigeLoslassen(pic_Abbrechen, HG::Form().pic_ButtonN);
    }
    Steuer::knopfKlick(bef_Öffnen, [this] {
        if (HG::Geladen())
            Steuer::zeigeLoslassen(pic_Öffnen, HG::Form().pic_ButtonD);
        ÖffnenStart();
    });
    Steuer::knopfKlick(bef_Abbrechen, [this] {
        if (HG::Geladen())
            Steuer::zeigeLoslassen(pic_Abbrechen, HG::Form().pic_ButtonN);
        DB::Entladen();
    });
}

void DB::baueMenues()
{
    Menue = new QMenuBar(this);
    men_Tabelle_ = Menue->addMenu(QString());
    for (int i : {0, 2, 4, 6, 9, 10}) {
        men_Tabelle[i] = men_Tabelle_->addAction(QString());
        if (i == 4 || i == 9)
            men_Tabelle(i)->setSeparator(true);
        else
            connect(men_Tabelle(i), &QAction::triggered, this, [this, i] { men_Tabelle_Click(i); });
    }
    men_Sort_ = Menue->addMenu(QString());
    for (int i = 0; i <= 4; ++i) {
        men_Sort[i] = men_Sort_->addAction(QString());
        men_Sort(i)->setCheckable(true);
    }
    men_Sort(0)->setChecked(true);
    men_Filter_ = Menue->addMenu(QString());
    men_Filter[0] = men_Filter_->addAction(QString());
    men_Filter(0)->setCheckable(true);
    men_Filter(0)->setChecked(true);
    auto untermenue = [this](int index, Feld<QAction>& feld, std::initializer_list<int> eintraege) {
        men_Filter_->addSeparator();
        QMenu* m = men_Filter_->addMenu(QString());
        men_Filter[index] = m->menuAction();
        bool erster = true;
        for (int i : eintraege) {
            feld[i] = m->addAction(QString());
            feld(i)->setCheckable(true);
            feld(i)->setChecked(erster);
            if (erster)
                m->addSeparator();
            erster = false;
        }
    };
    untermenue(4, men_Geschlecht, {0, 3, 4});
    untermenue(6, men_Rasse, {0, 3, 4, 5, 6});
    untermenue(8, men_Ergebnis, {0, 3, 4});
    DBFilterVerbinden(*this);
}

void DB::Form_Load()
{
    if (Naht::ersetzt("DB.Form_Load"))
        return;
    // The language's conversion, the check below and the open each ask the file: a lock held by
    // another program is waited for once.
    const Sperrbefund sperrbefund;
    const double dpi = Steuer::dpi();
    if (!StartLaeuft) {
        const int hoehe = HG::Geladen() ? int(0.8 * HG::Form().height()) : height();
        setGeometry(0, 0, Zahlen::twipsZuPixel(11660 + 120, dpi), hoehe);
    }
    LadeTabelle();
    DBSpracheEinstellen();
    // A file chosen in this run whose path could not be stored holds until the program ends.
    Datenbank = UngespeicherteWahl().isEmpty()
                    ? Registry::GetSetting(QStringLiteral("Moravo"), QStringLiteral("0ptionen"),
                                           QStringLiteral("Tabelle"), QStringLiteral("(unbekannt)"))
                    : UngespeicherteWahl();
    const Dateipruefung pruefung = ErgebnisdateiPruefen(Datenbank);
    std::optional<Befehl> gemeldet;
    if (pruefung.zustand == Dateizustand::Gesperrt) {
        // Another program holds the file: it is there, and no other file is to be chosen. The
        // rows that cannot be read for the same lock are not reported again.
        GesperrteDateiMelden(Datenbank, pruefung.fehler);
        gemeldet.emplace(true);
    } else if (pruefung.zustand == Dateizustand::Keine) {
        Meldung::zeige(sMsgDateiNichtGefunden, Meldung::Symbol::Ausruf, Meldung::Knoepfe::OK, sTabelleOeffnen);
        TabelleWaehlen();
    }
    DB_Open();
    const Ergebnisfilter::Zustand geladen = Ergebnisfilter::geladen();
    FilterErgebnis = geladen.FilterErgebnis;
    FilterRasse = geladen.FilterRasse;
    FilterGeschlecht = geladen.FilterGeschlecht;
    Sortierung = geladen.Sortierung;
}

void DB::LadeTabelle()
{
    Data1->Ueberschriften = {sSpalteNummer,
                             sNummerDerKoenigin,
                             QString(13, QLatin1Char(' ')) + sZuechter,
                             QString(13, QLatin1Char(' ')) + sSpalteBesitzer,
                             sGeschlecht,
                             sEntspricht + QLatin1Char('\n') + sRasse,
                             sSpalteRasse,
                             QString(6, QLatin1Char(' ')) + sBegattung,
                             QString(4, QLatin1Char(' ')) + sDatum};
    spaltenEinrichten();
}

void DB::spaltenEinrichten()
{
    static const int breiten[] = {1050, 1500, 1800, 1800, 900, 800, 800, 1500, 900};
    QHeaderView* kopf = Grid->horizontalHeader();
    kopf->setMinimumHeight(2 * kopf->fontMetrics().height() + 6);
    // Each column is at least as wide as its head (the wider line of a two-line head), so that
    // no head is cut in any language.
    for (int i = 0; i < Data1->columnCount() && i < 9; ++i) {
        kopf->setSectionResizeMode(i, i <= 1 ? QHeaderView::Interactive : QHeaderView::Fixed);
        kopf->resizeSection(i, std::max(Zahlen::twipsZuPixel(breiten[i], Steuer::dpi()), kopf->sectionSizeHint(i)));
    }
    // The date is shown with a four-digit year and the time: the column is at least as wide as
    // such a date in the grid's font, so that no date is cut.
    if (Data1->columnCount() > 8)
        kopf->resizeSection(8, std::max(kopf->sectionSize(8), Datumsspaltenbreite(Grid->font())));
    nummernspalteEinpassen();
}

void DB::nummernspalteEinpassen()
{
    if (Data1->columnCount() < 1)
        return;
    // The widest letters in the program's own form of a number (three digits, three letters,
    // the year); a number shorter than three digits shows padded, never wider than that.
    const QFontMetrics fm(Grid->font());
    int text = fm.horizontalAdvance(QStringLiteral("001WWW2026"));
    // Only a number whose characters together may be wider than the widest so far is measured
    // as a whole (kerning only brings characters closer).
    std::array<int, 128> ascii;
    ascii.fill(-1);
    const auto zeichen = [&](QChar c) {
        if (c.unicode() >= ascii.size())
            return fm.horizontalAdvance(c);
        int& b = ascii[c.unicode()];
        if (b < 0)
            b = fm.horizontalAdvance(c);
        return b;
    };
    for (int zeile = 0; zeile < Data1->rowCount(); ++zeile) {
        const QString nr = Data1->wert(zeile, 0);
        int summe = 0;
        for (QChar c : nr)
            summe += zeichen(c);
        if (summe > text)
            text = std::max(text, fm.horizontalAdvance(nr));
    }
    // The cell's text margins on both sides and the grid line.
    const int rand = 2 * (Grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Grid) + 1) + 1;
    m_nummernbreite = text + rand;
    nummernspalteBegrenzen();
}

void DB::nummernspalteBegrenzen()
{
    if (Data1->columnCount() < 1)
        return;
    QHeaderView* kopf = Grid->horizontalHeader();
    const int mindestens = std::max(Zahlen::twipsZuPixel(1050, Steuer::dpi()), kopf->sectionSizeHint(0));
    // A number wider than the grid shows cut (its editor takes it whole): the other columns stay
    // in view beside it.
    kopf->resizeSection(0, std::max(mindestens, std::min(m_nummernbreite, Grid->viewport()->width())));
}

int DB::Datumsspaltenbreite(const QFont& schrift)
{
    const QLocale locale;
    const QDateTime breitestes(QDate(2000, 12, 28), QTime(23, 58, 58));
    const QString text = locale.toString(breitestes, Gitterdatumsformat(locale));
    return QFontMetrics(schrift).horizontalAdvance(text) + 12;
}

void DB::DB_Open()
{
    if (Naht::ersetzt("DB_Open"))
        return;
    setWindowTitle(ErgebnisfensterTitel(Datenbank));
    RecordSource = {kAlleZeilen, {}};
    GeladeneZeile::DateiGebunden();
    verbindungSicherstellen();
    Auf_Tabellenende();
}

void DB::Auf_Tabellenende()
{
    if (Naht::ersetzt("Auf_Tabellenende"))
        return;
    abfrageAusfuehren(Zeile::Letzte);
    Grid->setFocus();
}

bool DB::verbindungSicherstellen()
{
    const QString pfad = QFileInfo(Datenbank).absoluteFilePath();
    const bool offen = !Datenbank.isEmpty() && ErgebnisVerbindung().isOpen() && OffeneErgebnisdatei() == pfad;
    const bool ersetzt = offen && ErgebnisdateiErsetzt();
    if (offen && !ersetzt)
        return true;
    DB* db = Zeiger();
    if (db)
        db->Data1->clear();
    // Another file now at the path is another results file: its numbers are not the loaded one's.
    if (ersetzt)
        Untersuchung::GeladeneNrLoeschen();
    const bool geoeffnet = ErgebnisdateiOeffnen(Datenbank);
    if (ersetzt && db)
        db->abfrageAusfuehren(Zeile::Letzte);
    return geoeffnet;
}

void DB::abfrageAusfuehren(Zeile welche)
{
    abfrageAusfuehren(welche == Zeile::Erste ? 0 : -2);
}

void DB::abfrageAusfuehren(int zeile)
{
    if (abfrageLaden())
        zeileWaehlen(zeile == -2 ? Data1->rowCount() - 1 : std::min(zeile, Data1->rowCount() - 1));
    positionAnzeigen();
}

int DB::zeileDerNummer(const Zeilenkennung& kennung)
{
    int mitSchluessel = -1;
    int gleicheSchluessel = 0;
    for (int zeile = 0; zeile < Data1->rowCount(); ++zeile) {
        const Zeilenkennung k = Data1->kennung(zeile);
        if (!GleicherSchluessel(k.nummer, kennung.nummer))
            continue;
        if (k.rowid == kennung.rowid)
            return zeile;
        mitSchluessel = zeile;
        ++gleicheSchluessel;
    }
    return gleicheSchluessel == 1 ? mitSchluessel : -1;
}

std::optional<Zeilenkennung> DB::aktuelleKennung() const
{
    const int zeile = aktuelleZeile();
    return zeile < 0 ? std::nullopt : std::optional<Zeilenkennung>(Data1->kennung(zeile));
}

bool DB::abfrageLaden()
{
    if (ErgebnisdateiErsetzt())
        verbindungSicherstellen();
    if (OffeneErgebnisdatei().isEmpty() || RecordSource.text.isEmpty()) {
        Data1->clear();
        return false;
    }
    // What another program commits from now on is not in the rows read: read before them, the
    // file's data version tells a later write whether to compare the stored row with the row shown.
    QString versionsfehler;
    const std::optional<qint64> version = DatenVersion(&versionsfehler);
    if (!version) {
        lesefehler(versionsfehler);
        return false;
    }
    QSqlQuery q(ErgebnisVerbindung());
    q.setForwardOnly(true);
    q.prepare(Gitterabfrage(RecordSource.text));
    for (const QVariant& w : RecordSource.werte)
        q.addBindValue(w);
    // The view is repainted once, when every row is there.
    Grid->setUpdatesEnabled(false);
    const bool gelesen = q.exec() && Data1->zeilenUebernehmen(q);
    Grid->setUpdatesEnabled(true);
    if (!gelesen) {
        lesefehler(Fehlertext(q.lastError()));
        return false;
    }
    m_gelesenBei = Datenstand{Oeffnungen(), *version};
    spaltenEinrichten();
    return true;
}

void DB::lesefehler(const QString& fehler)
{
    qWarning("Ergebnisse: %s", qPrintable(fehler));
    if (s_lesefehlerStill || s_lesefehlerGemeldet)
        return;
    if (s_befehlTiefe > 0)
        s_lesefehlerGemeldet = true;
    Meldung::zeige(sMsgErgebnisdateiNichtLesbar + QStringLiteral("\r\n") + fehler, Meldung::Symbol::Ausruf,
                   Meldung::Knoepfe::OK, kAlarix);
}

DB::Befehl::Befehl(bool lesefehlerStill) : m_stillVorher(s_lesefehlerStill)
{
    if (s_befehlTiefe++ == 0)
        s_lesefehlerGemeldet = false;
    s_lesefehlerStill = s_lesefehlerStill || lesefehlerStill;
}

DB::Befehl::~Befehl()
{
    s_lesefehlerStill = m_stillVorher;
    if (--s_befehlTiefe == 0)
        s_lesefehlerGemeldet = false;
}

int DB::RecordCount() const
{
    return OffeneErgebnisdatei().isEmpty() ? 0 : Data1->rowCount();
}

int DB::aktuelleZeile() const
{
    const QModelIndex i = Grid->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void DB::zeileWaehlen(int zeile)
{
    if (zeile < 0 || zeile >= Data1->rowCount())
        return;
    const int spalte = std::max(0, Grid->currentIndex().column());
    Grid->setCurrentIndex(Data1->index(zeile, spalte));
    Grid->scrollTo(Data1->index(zeile, spalte));
}

QString DB::aktuellerWert(int spalte) const
{
    const int zeile = aktuelleZeile();
    return zeile < 0 ? QString() : Data1->wert(zeile, spalte);
}

void DB::positionAnzeigen()
{
    const int zeile = aktuelleZeile();
    if (zeile < 0)
        Data1Beschriftung->setText(QLatin1Char(' ') + sNeueZeile);
    else
        Data1Beschriftung->setText(
            QStringLiteral(" %1 %2 %3 %4").arg(sZeile).arg(zeile + 1).arg(sVon).arg(Data1->rowCount()));
}

Schreibergebnis DB::zelleSchreiben(int zeile, int spalte, const QVariant& wert)
{
    if (spalte < 0 || spalte >= Gitterspalten().size() || zeile < 0 || zeile >= Data1->rowCount())
        return Schreibergebnis::Abgelehnt;
    // A cell left as its editor opened changes nothing: the stored value keeps its type and bytes.
    if (wert.toString() == Data1->data(Data1->index(zeile, spalte), Qt::EditRole).toString())
        return Schreibergebnis::Geschrieben;
    if (!dateiUnveraendert())
        return Schreibergebnis::Abgelehnt;
    QString text = wert.toString();
    const QString nr = Data1->wert(zeile, 0);
    if (spalte == kSpalteDatum && !text.trimmed().isEmpty()) {
        text = GitterdatumLesen(text);
        if (text.isEmpty()) {
            Meldung::zeige(sMsgSpeichernNichtMoeglich + QStringLiteral("\r\n") + wert.toString(),
                           Meldung::Symbol::Ausruf, Meldung::Knoepfe::OK, kAlarix);
            return Schreibergebnis::Abgelehnt;
        }
    }
    const QVariant neu = text.trimmed().isEmpty() ? QVariant() : QVariant(text);
    const Zeilenkennung kennung = Data1->kennung(zeile);
    QStringList geleert;
    const QString satz = Zellensatz(
        spalte,
        [&](int s) {
            const bool leer = Data1->wert(zeile, s).trimmed().isEmpty();
            if (leer)
                geleert << Gitterspalten()[s];
            return leer;
        },
        KennungsBedingung(kennung));
    const Schreibversuch versuch =
        gezeigteZeileAendern(zeile, {satz, {neu, KennungsWert(kennung)}, {{Gitterspalten()[spalte], neu}},
                                     spalte == 0 ? std::optional<QString>(text) : std::nullopt, geleert});
    switch (versuch.ausgang) {
    case Schreibversuch::Ausgang::Fehler:
        schreibfehlerMelden(versuch.fehler);
        return Schreibergebnis::Abgelehnt;
    case Schreibversuch::Ausgang::Weg:
        // Another program deleted the row or gave it another number since it was read.
        Meldung::zeige(sMsgSpeichernNichtMoeglich + QStringLiteral("\r\n' ") + nr + sMsgNichtMehrInTabelle,
                       Meldung::Symbol::Ausruf, Meldung::Knoepfe::OK, kAlarix);
        return Schreibergebnis::Abgelehnt;
    case Schreibversuch::Ausgang::NummerVergeben:
        Meldung::zeige(sMsgSpeichernNichtMoeglich + QStringLiteral("\r\n' ") + text + QStringLiteral(" ' ")
                           + sIstBereitsVorhanden,
                       Meldung::Symbol::Ausruf, Meldung::Knoepfe::OK, kAlarix);
        return Schreibergebnis::Abgelehnt;
    case Schreibversuch::Ausgang::Anders:
        fremdGeaendert(zeile, versuch.zeile, versuch.kennung,
                       sMsgSpeichernNichtMoeglich + QStringLiteral("\r\n' ") + nr + sMsgVonAnderemProgrammGeaendert
                           + QStringLiteral("\r\n") + sMsgNichtGespeichert + QLatin1Char(' ') + wert.toString());
        return Schreibergebnis::Verworfen;
    case Schreibversuch::Ausgang::NichtUebernommen:
        nichtUebernommen(zeile, sMsgSpeichernNichtMoeglich + QStringLiteral("\r\n")
                                    + (versuch.grund.isEmpty() ? sMsgNichtUebernommen : versuch.grund)
                                    + QStringLiteral("\r\n") + sMsgNichtGespeichert + QLatin1Char(' ') + wert.toString());
        return Schreibergebnis::Verworfen;
    case Schreibversuch::Ausgang::Geschrieben: break;
    }
    // The row changes where it stands; the order and the filters apply again at the next command.
    Data1->zeileErsetzen(zeile, versuch.zeile, versuch.kennung);
    if (spalte == 0) {
        // The loaded examination keeps its row under its new number: a row given its old number
        // later is another examination.
        if (GleicheZeile(kennung, Untersuchung::GeladeneKennung()))
            Untersuchung::GeladeneKennungSetzen(versuch.kennung);
        nummernspalteEinpassen();
    }
    return Schreibergebnis::Geschrieben;
}

QString DB::Zellensatz(int spalte, const std::function<bool(int)>& leer, const QString& bedingung)
{
    QStringList setzen{Gitterspalten()[spalte] + QStringLiteral(" = ?")};
    // A blank cell is stored NULL; a value another program has written since the row was read
    // is not blank in the file and stays.
    for (int s = 1; s < kSpalteDatum; ++s)
        if (s != spalte && leer(s))
            setzen << Gitterspalten()[s] + QStringLiteral(" = ") + leerzelle(Gitterspalten()[s]);
    return QStringLiteral("UPDATE Ergebnisse SET ") + setzen.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ")
           + bedingung;
}

bool DB::nummerVergeben(const QString& neu, const Zeilenkennung& eigene)
{
    // The key compares in its own collation: the row's own number in other letters is its own.
    Nummernfund fund;
    if (neu.trimmed().isEmpty() || !NummerFinden(neu, fund))
        return false;
    return fund.art == Nummernfund::Art::Mehrdeutig
           || (fund.art == Nummernfund::Art::Zeile && !GleicheZeile(fund.kennung, eigene));
}

DB::Zeilenbefund DB::gezeigteZeilePruefen(int zeile, QVariantList& gespeichert, Zeilenkennung& gelesen,
                                          QSqlError& fehler)
{
    QString versionsfehler;
    const std::optional<qint64> version = DatenVersion(&versionsfehler);
    if (!version) {
        fehler = QSqlError(versionsfehler);
        return Zeilenbefund::Fehler;
    }
    if (m_gelesenBei && m_gelesenBei->oeffnung == Oeffnungen() && m_gelesenBei->version == *version)
        return Zeilenbefund::Gleich;
    const Zeilenkennung kennung = Data1->kennung(zeile);
    const std::optional<QVariantList> jetzt = GespeicherteAuswahl(gitterauswahl(), kennung, &fehler, &gelesen);
    if (!jetzt)
        return Zeilenbefund::Fehler;
    if (jetzt->isEmpty())
        return Zeilenbefund::Weg;
    QStringList gezeigt;
    bool nurNummer = true;
    for (int s = 0; s < Data1->columnCount(); ++s) {
        gezeigt << Data1->wert(zeile, s);
        nurNummer = nurNummer && (s == 0 || gezeigt.last().trimmed().isEmpty());
    }
    // A row that shows no field but its number has nothing else to compare: the rowid tells
    // whether its key still holds the row read (another program's VACUUM may move it). In a
    // table without rowids nothing tells it, and such a row is taken as changed.
    if (ZeileWieGezeigt(gezeigt, *jetzt) && (!nurNummer || (kennung.rowid && gelesen.rowid == kennung.rowid)))
        return Zeilenbefund::Gleich;
    gespeichert = *jetzt;
    return Zeilenbefund::Anders;
}

DB::Schreibversuch DB::gezeigteZeileAendern(int zeile, const Aenderung& aenderung)
{
    // The user is told nothing while the lock is held: the caller says what became of it.
    Schreibtransaktion transaktion;
    if (!transaktion.offen())
        return {Schreibversuch::Ausgang::Fehler, transaktion.fehler(), {}, {}};
    QVariantList gespeichert;
    Zeilenkennung gelesen;
    QSqlError fehler;
    switch (gezeigteZeilePruefen(zeile, gespeichert, gelesen, fehler)) {
    case Zeilenbefund::Fehler: return {Schreibversuch::Ausgang::Fehler, fehler, {}, {}};
    case Zeilenbefund::Weg: return {Schreibversuch::Ausgang::Weg, {}, {}, {}};
    case Zeilenbefund::Anders: return {Schreibversuch::Ausgang::Anders, {}, gespeichert, gelesen};
    case Zeilenbefund::Gleich: break;
    }
    const Zeilenkennung kennung = Data1->kennung(zeile);
    if (aenderung.neueNummer && nummerVergeben(*aenderung.neueNummer, kennung))
        return {Schreibversuch::Ausgang::NummerVergeben, {}, {}, {}};
    Zeilenzaehlung zaehlung;
    if (!zaehlung.beginnen(&fehler))
        return {Schreibversuch::Ausgang::Fehler, fehler, {}, {}};
    QSqlQuery q = gebundeneAbfrage(aenderung.satz, aenderung.werte);
    if (q.lastError().isValid())
        return {Schreibversuch::Ausgang::Fehler, q.lastError(), {}, {}};
    Schreibversuch versuch;
    Zeilenstand::EigenesSchreiben([&] {
        versuch = aenderungAusfuehren(q, kennung, aenderung, zaehlung);
        if (versuch.ausgang != Schreibversuch::Ausgang::Geschrieben)
            return false;
        if (!transaktion.festschreiben()) {
            versuch = {Schreibversuch::Ausgang::Fehler, transaktion.fehler(), {}, {}};
            transaktion.zuruecknehmen();
            return false;
        }
        return true;
    });
    return versuch;
}

DB::Schreibversuch DB::aenderungAusfuehren(QSqlQuery& q, const Zeilenkennung& kennung, const Aenderung& aenderung,
                                           const Zeilenzaehlung& zaehlung)
{
    using Ausgang = Schreibversuch::Ausgang;
    QSqlError fehler;
    const bool loeschen = aenderung.geschrieben.isEmpty();
    // The row as the UPDATE is to leave it: as stored now (not as the grid shows it), with the
    // blank cells it clears.
    std::optional<QVariantList> erwartet;
    if (!loeschen) {
        QStringList ausdruecke;
        for (const QString& spalte : ErgebnisSpalten())
            ausdruecke << (aenderung.geleert.contains(spalte) ? leerzelle(spalte) : spalte);
        erwartet = GespeicherteAuswahl(RohAuswahl(ausdruecke), kennung, &fehler);
        if (!erwartet)
            return {Ausgang::Fehler, fehler, {}, {}};
    }
    if (!q.exec())
        return {Ausgang::Fehler, q.lastError(), {}, {}};
    const int geaendert = q.numRowsAffected();
    q.finish();
    if (geaendert == 0) {
        // Another program deleted the row or gave it another number since it was read; or the
        // file's own rules let the statement change nothing.
        const std::optional<QVariantList> da = GespeicherteAuswahl({QStringLiteral("1")}, kennung, &fehler);
        if (!da)
            return {Ausgang::Fehler, fehler, {}, {}};
        return {da->isEmpty() ? Ausgang::Weg : Ausgang::NichtUebernommen, {}, {}, {}};
    }
    const std::optional<bool> anzahl = zaehlung.stimmt(loeschen ? -1 : 0, &fehler);
    if (!anzahl)
        return {Ausgang::Fehler, fehler, {}, {}};
    if (geaendert != 1 || !*anzahl)
        return {Ausgang::NichtUebernommen, {}, {}, {}};
    if (loeschen)
        return {Ausgang::Geschrieben, {}, {}, {}};
    // The row written reads back under its identity (its new number, when it got one) as it was
    // meant to be.
    QVariantList werte;
    QString bedingung;
    if (aenderung.neueNummer) {
        const Ergebniszeile nummer = {aenderung.geschrieben.first()};
        bedingung = WerteBedingung(nummer, werte);
    } else {
        bedingung = KennungsBedingung(kennung);
        werte << KennungsWert(kennung);
    }
    const QStringList gitter = gitterauswahl();
    const int spalten = int(ErgebnisSpalten().size());
    const std::optional<QList<GeleseneZeile>> zeilen =
        ZeilenLesen(gitter + RohAuswahl(ErgebnisSpalten()), bedingung, werte, &fehler);
    if (!zeilen)
        return {Ausgang::Fehler, fehler, {}, {}};
    if (zeilen->size() != 1)
        return {Ausgang::NichtUebernommen, {}, {}, {}};
    const QVariantList gespeichert = RohWerte(zeilen->first().werte, int(gitter.size()), spalten);
    const QVariantList vorher = RohWerte(*erwartet, 0, spalten);
    for (int i = 0; i < spalten; ++i) {
        const QString& spalte = ErgebnisSpalten()[i];
        const auto zelle = std::find_if(aenderung.geschrieben.cbegin(), aenderung.geschrieben.cend(),
                                        [&spalte](const auto& eintrag) { return eintrag.first == spalte; });
        if (zelle == aenderung.geschrieben.cend()) {
            if (!GleicherWert(gespeichert[i], vorher[i]))
                return {Ausgang::NichtUebernommen, {}, {}, {}};
        } else if (zelle->second.isNull()) {
            if (!gespeichert[i].isNull())
                return {Ausgang::NichtUebernommen, {}, {}, {}};
        } else if (!LiestSichAls(gespeichert[i], zelle->second.toString())) {
            return {Ausgang::NichtUebernommen, {}, {}, {},
                    TextabweichungMeldung({spalte, zelle->second.toString(), gespeichert[i]})};
        }
    }
    return {Ausgang::Geschrieben, {}, zeilen->first().werte.mid(0, gitter.size()), zeilen->first().kennung};
}

void DB::fremdGeaendert(int zeile, const QVariantList& gespeichert, const Zeilenkennung& kennung,
                        const QString& meldung)
{
    Data1->zeileErsetzen(zeile, gespeichert, kennung);
    nummernspalteEinpassen();
    Meldung::zeige(meldung, Meldung::Symbol::Ausruf, Meldung::Knoepfe::OK, kAlarix);
}

void DB::nichtUebernommen(int zeile, const QString& meldung)
{
    Zeilenkennung gelesen;
    QSqlError fehler;
    const std::optional<QVariantList> gespeichert =
        GespeicherteAuswahl(gitterauswahl(), Data1->kennung(zeile), &fehler, &gelesen);
    if (gespeichert && !gespeichert->isEmpty())
        Data1->zeileErsetzen(zeile, *gespeichert, gelesen);
    nummernspalteEinpassen();
    Meldung::zeige(meldung, Meldung::Symbol::Ausruf, Meldung::Knoepfe::OK, kAlarix);
}

bool DB::dateiUnveraendert()
{
    if (!ErgebnisdateiErsetzt())
        return verbindungSicherstellen();
    const std::optional<Zeilenkennung> kennung = aktuelleKennung();
    const int spalte = std::max(0, Grid->currentIndex().column());
    verbindungSicherstellen();
    const int zeile = kennung ? zeileDerNummer(*kennung) : -1;
    if (zeile >= 0) {
        Grid->setCurrentIndex(Data1->index(zeile, spalte));
        Grid->scrollTo(Data1->index(zeile, spalte));
    }
    positionAnzeigen();
    Meldung::zeige(sMsgErgebnisdateiErsetzt, Meldung::Symbol::Ausruf, Meldung::Knoepfe::OK, kAlarix);
    return false;
}

QWidget* Ergebnisgitter::offenerEditor() const
{
    if (!editorOffen())
        return nullptr;
    // The delegate's editor is the shown child of the viewport.
    QWidget* editor = nullptr;
    for (QWidget* w : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden())
            editor = w;
    return editor;
}

namespace {
// Qt's own cell editor, taking the cell's whole value: a cell opened and left as it was writes
// nothing, and a letter typed into a long value changes only that letter.
class GanzerZellwert : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option, const QModelIndex& i) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(eltern, option, i);
        Steuer::ganzeLaenge(qobject_cast<QLineEdit*>(editor));
        return editor;
    }
};
}  // namespace

Ergebnisgitter::Ergebnisgitter(QWidget* parent) : QTableView(parent)
{
    setItemDelegate(new GanzerZellwert(this));
    // A click takes the focus only in mousePressEvent and at a row's header, once an open edit is
    // written: the platform's click focus would take it from the editor before the click is seen.
    setFocusPolicy(Qt::TabFocus);
    verticalHeader()->viewport()->installEventFilter(this);
}

bool Ergebnisgitter::editorAbschliessen()
{
    QWidget* editor = offenerEditor();
    if (!editor)
        return false;
    commitData(editor);
    if (editorOffen())
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

bool Ergebnisgitter::editorSchreiben()
{
    QWidget* editor = offenerEditor();
    auto* modell = qobject_cast<Ergebnismodell*>(model());
    if (!editor || !modell)
        return true;
    commitData(editor);
    const Schreibergebnis ergebnis = modell->letztesSchreiben;
    if (ergebnis == Schreibergebnis::Abgelehnt) {
        if (editorOffen())
            editor->setFocus();
        return false;
    }
    if (editorOffen())
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (ergebnis == Schreibergebnis::Verworfen && window()->isActiveWindow())
        setFocus();
    return ergebnis == Schreibergebnis::Geschrieben;
}

void Ergebnisgitter::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The message of a refused value takes the focus while the edit is written: no close then.
    if (m_schreibt)
        return;
    const int schritt = hint == QAbstractItemDelegate::EditNextItem       ? 1
                        : hint == QAbstractItemDelegate::EditPreviousItem ? -1
                                                                          : 0;
    const auto* modell = qobject_cast<const Ergebnismodell*>(model());
    const Schreibergebnis ergebnis = modell ? modell->letztesSchreiben : Schreibergebnis::Geschrieben;
    // A refused value stays in its editor, to be corrected, while its cell is current.
    if (editor && editorOffen() && ergebnis == Schreibergebnis::Abgelehnt
        && hint != QAbstractItemDelegate::RevertModelCache && indexAt(editor->geometry().center()) == currentIndex()) {
        editor->setFocus();
        return;
    }
    // A write that opened the results file anew has let the editor go and ended the editing state.
    if (editor && editorOffen())
        QTableView::closeEditor(editor, schritt != 0 || ergebnis != Schreibergebnis::Geschrieben
                                            ? QAbstractItemDelegate::NoHint
                                            : hint);
    else if (editor && window()->isActiveWindow())
        setFocus();
    if (ergebnis == Schreibergebnis::Verworfen && !hasFocus() && window()->isActiveWindow())
        setFocus();
    if (schritt != 0 && ergebnis == Schreibergebnis::Geschrieben)
        spalteWeiter(schritt);
}

void Ergebnisgitter::commitData(QWidget* editor)
{
    if (!editorOffen() || m_schreibt)
        return;
    if (auto* modell = qobject_cast<Ergebnismodell*>(model()))
        modell->letztesSchreiben = Schreibergebnis::Geschrieben;
    m_schreibt = true;
    QTableView::commitData(editor);
    m_schreibt = false;
}

void Ergebnisgitter::focusInEvent(QFocusEvent* e)
{
    const bool ohneZelle = !currentIndex().isValid();
    QTableView::focusInEvent(e);
    if (ohneZelle && currentIndex().isValid())
        selectionModel()->clear();
}

void Ergebnisgitter::keyPressEvent(QKeyEvent* e)
{
    static const std::array<int, 8> bewegen = {Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Left, Qt::Key_Right,
                                                Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    // A key the editor leaves to the grid moves the current cell once the edit is written.
    if (editorOffen() && std::find(bewegen.begin(), bewegen.end(), e->key()) != bewegen.end() && !editorSchreiben()) {
        e->accept();
        return;
    }
    const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
    if (!tab || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QTableView::keyPressEvent(e);
        return;
    }
    spalteWeiter(e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier) ? 1 : -1);
    e->accept();
}

bool Ergebnisgitter::klickAnnehmen()
{
    if (editorOffen() && !editorSchreiben())
        return false;
    setFocus(Qt::MouseFocusReason);
    return true;
}

void Ergebnisgitter::mousePressEvent(QMouseEvent* e)
{
    if (!klickAnnehmen()) {
        e->accept();
        return;
    }
    QTableView::mousePressEvent(e);
}

void Ergebnisgitter::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The press before it has written the edit, or kept its editor.
    if (editorOffen()) {
        e->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(e);
}

void Ergebnisgitter::mouseMoveEvent(QMouseEvent* e)
{
    // A drag from a press that kept an edit open selects nothing.
    if (editorOffen() && e->buttons() != Qt::NoButton) {
        e->accept();
        return;
    }
    QTableView::mouseMoveEvent(e);
}

bool Ergebnisgitter::eventFilter(QObject* o, QEvent* e)
{
    const bool druck = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
    if (druck && o == verticalHeader()->viewport() && !klickAnnehmen())
        return true;
    return QTableView::eventFilter(o, e);
}

void Ergebnisgitter::spalteWeiter(int schritt)
{
    const QModelIndex i = currentIndex();
    if (!i.isValid())
        return;
    const int spalte = std::clamp(i.column() + schritt, 0, model()->columnCount() - 1);
    if (spalte != i.column())
        setCurrentIndex(model()->index(i.row(), spalte));
}

void DB::zeileLoeschen()
{
    const int zeile = aktuelleZeile();
    if (zeile < 0 || !m_zeileUeberKopf || Grid->editorOffen()
        || !Grid->selectionModel()->isRowSelected(zeile, QModelIndex()))
        return;
    if (dateiUnveraendert()
        && Meldung::zeige(sMsgWollenDieseZeileLoeschen, Meldung::Symbol::Frage, Meldung::Knoepfe::JaNein,
                          sZeileLoeschen)
               == Meldung::Antwort::Ja
        && zeile < Data1->rowCount())
        gezeigteZeileLoeschen(zeile);
    Grid->setFocus();
}

void DB::gezeigteZeileLoeschen(int zeile)
{
    const QString nr = Data1->wert(zeile, 0);
    const Zeilenkennung kennung = Data1->kennung(zeile);
    const Schreibversuch versuch =
        gezeigteZeileAendern(zeile, {LoeschenSatz(KennungsBedingung(kennung)), {KennungsWert(kennung)}, {}, std::nullopt});
    switch (versuch.ausgang) {
    case Schreibversuch::Ausgang::Fehler: schreibfehlerMelden(versuch.fehler); return;
    case Schreibversuch::Ausgang::Weg:
        Meldung::zeige(QStringLiteral("' ") + nr + sMsgNichtMehrInTabelle + QStringLiteral("\r\n") + sMsgNichtsGeloescht,
                       Meldung::Symbol::Ausruf, Meldung::Knoepfe::OK, kAlarix);
        return;
    case Schreibversuch::Ausgang::Anders:
        fremdGeaendert(zeile, versuch.zeile, versuch.kennung,
                       QStringLiteral("' ") + nr + sMsgVonAnderemProgrammGeaendert + QStringLiteral("\r\n")
                           + sMsgNichtsGeloescht);
        return;
    case Schreibversuch::Ausgang::NichtUebernommen:
        nichtUebernommen(zeile, sMsgNichtUebernommen + QStringLiteral("\r\n") + sMsgNichtsGeloescht);
        return;
    case Schreibversuch::Ausgang::NummerVergeben:
    case Schreibversuch::Ausgang::Geschrieben: break;
    }
    // A row given the deleted examination's number later is another examination.
    if (GleicheZeile(kennung, Untersuchung::GeladeneKennung()))
        Untersuchung::GeladeneNrLoeschen();
    // The other rows keep their places; the row that takes this one's place is current.
    Data1->zeileEntfernen(zeile);
    zeileWaehlen(std::min(zeile, Data1->rowCount() - 1));
    positionAnzeigen();
}

void DB::ÖffnenStart()
{
    if (Naht::ersetzt("ÖffnenStart"))
        return;
    const Befehl befehl;
    if (!Grid->editorSchreiben())
        return;
    if (RecordCount() == 0) {
        DB::Entladen();
        return;
    }
    if (aktuelleZeile() < 0)  // rows, but none chosen
        return;
    if (Untersuchung::UngefragteAenderung() && !aenderungVorDemLadenSichern())
        return;
    if (!UntersuchungLaden()) {
        // The main window keeps its examination; the rows show the file as it now stands. The
        // load has said why it failed: a refresh that cannot read the file adds nothing.
        const Befehl nachDemLaden(true);
        abfrageAusfuehren(std::max(0, aktuelleZeile()));
        return;
    }
    AnsichtEinstellen(QStringLiteral("Kurven"));
    KurvenZeichnen();
}

bool DB::aenderungVorDemLadenSichern()
{
    // The save runs the grid's query again with the first row current: find the chosen row again.
    const std::optional<Zeilenkennung> kennung = aktuelleKennung();
    if (!UntersuchungSpeichern(false) || !DB::Geladen())
        return false;
    const int zeile = kennung ? zeileDerNummer(*kennung) : -1;
    zeileWaehlen(zeile);
    return zeile >= 0;
}

void DB::men_Tabelle_Click(int Index)
{
    if (Naht::ersetzt("DB.men_Tabelle_Click", {Index}))
        return;
    const Befehl befehl;
    // Closing goes on whatever becomes of an open edit; the other items stop at a refused value.
    if (Index != 10 && !Grid->editorSchreiben())
        return;
    switch (Index) {
    case 0:
        // A file now at the path of the open one is another file: its rows are not the loaded
        // examination's, whichever file is chosen now.
        verbindungSicherstellen();
        // The file chosen is opened anew, also when it is the one open: a connection that went
        // wrong is mended by choosing its file again.
        if (TabelleWaehlen()) {
            Data1->clear();
            ErgebnisdateiSchliessen();
        }
        DB_Open();
        break;
    case 2: sicherungskopie(); break;
    case 6: neueTabelle(); break;
    case 10: DB::Entladen(); break;
    default: break;
    }
}

void DB::sicherungskopie()
{
    const auto wahl = Dateidialog::speichern(sSicherungskopie, Pfade::heimOrdner(), dateifilter(), false);
    if (!wahl || QFileInfo(*wahl).fileName().isEmpty()) {
        setFocus();
        return;
    }
    const QFileInfo ziel(*wahl);
    const QString zielPfad = ziel.absoluteFilePath();
    if (ziel.isDir()) {  // no copy can take a folder's place
        sicherungskopieGescheitert(zielPfad);
        return;
    }
    if (ziel.exists() && gleichePfad(zielPfad) == gleichePfad(Datenbank)) {
        bestehtBereits(ziel.fileName());
        return;
    }
    if (ziel.exists()) {
        const Meldung::Antwort a = Meldung::zeige(sDieDatenbank + QStringLiteral(" ' ") + ziel.fileName()
                                                      + QStringLiteral(" ' ") + sIstBereitsVorhanden + QLatin1Char('\r')
                                                      + sMsgWollenDateiErsetzen,
                                                  Meldung::Symbol::Frage, Meldung::Knoepfe::JaNein, sSicherungskopie, 1);
        if (a != Meldung::Antwort::Ja)
            return;
    }
    bool ok = verbindungSicherstellen();
    const QString temp = neuerName(ziel.absolutePath());
    if (ok) {
        QSqlQuery q = gebundeneAbfrage(QStringLiteral("VACUUM INTO ?"), {temp});
        ok = q.exec();
        if (!ok)
            qWarning("Sicherungskopie: %s", qPrintable(q.lastError().text()));
    }
    // VACUUM INTO does not sync what it writes: the copy reaches the disk before it replaces
    // an earlier backup.
    ok = ok && Dateisicherung::ersetzen(temp, zielPfad);
    if (!ok) {
        QFile::remove(temp);
        sicherungskopieGescheitert(zielPfad);
    }
}

void DB::neueTabelle()
{
    const QString ordner = Pfade::wabenhofOrdner();
    QDir().mkpath(ordner);
    const auto wahl = Dateidialog::speichern(sNeueTabelleSpeichern, ordner, dateifilter(), false);
    if (!wahl || QFileInfo(*wahl).fileName().isEmpty()) {
        setFocus();
        return;
    }
    const QFileInfo ziel(*wahl);
    if (ziel.exists() || ziel.isSymLink()) {
        bestehtBereits(ziel.fileName());
        return;
    }
    const QString pfad = ziel.absoluteFilePath();
    if (!TabelleAnlegen(pfad)) {
        Meldung::zeige(sMsgSpeichernNichtMoeglich + QLatin1Char('\r') + pfad, Meldung::Symbol::Kritisch,
                       Meldung::Knoepfe::OK, kAlarix);
        return;
    }
    ErgebnisdateiWaehlen(pfad, kAlarix);
    DB_Open();
    NeueUntersuchung(true);
}

void DB::Entladen()
{
    if (DB* db = Zeiger()) {
        db->Grid->editorAbschliessen();
        if (HG::Geladen())
            HinweisAnzeigen(0);
        db->Data1->clear();
    }
    Fenster<DB>::Entladen();
}

void DB::BearbeitungSchreiben()
{
    if (DB* db = Zeiger())
        db->Grid->editorAbschliessen();
}

void DB::closeEvent(QCloseEvent* e)
{
    e->accept();
    DB::Entladen();
}

void DB::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
}

bool DB::eventFilter(QObject* o, QEvent* e)
{
    const QEvent::Type t = e->type();
    // The grid's visible width changed: a number column that shows a number cut, or is wider
    // than the grid now shows, is fitted again.
    if (t == QEvent::Resize && o == Grid->viewport()) {
        const int spalte = Grid->horizontalHeader()->sectionSize(0);
        if (spalte < m_nummernbreite || spalte > Grid->viewport()->width())
            nummernspalteBegrenzen();
    }
    if (t != QEvent::KeyPress && t != QEvent::MouseButtonPress)
        return QWidget::eventFilter(o, e);
    if (t == QEvent::MouseButtonPress) {
        if ((o == bef_Öffnen || o == bef_Abbrechen) && HG::Geladen())
            Steuer::zeigeLoslassen(o == bef_Öffnen ? pic_Öffnen : pic_Abbrechen, HG::Form().pic_ButtonK);
        return QWidget::eventFilter(o, e);
    }
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->window() != this)
        return QWidget::eventFilter(o, e);
    const int taste = static_cast<QKeyEvent*>(e)->key();
    if (DialogTaste(taste, [this] { ÖffnenStart(); }, [] { DB::Entladen(); }))
        return true;
    if (taste == Qt::Key_Delete && o == Grid && m_zeileUeberKopf && !Grid->editorOffen()) {
        zeileLoeschen();
        return true;
    }
    return QWidget::eventFilter(o, e);
}
