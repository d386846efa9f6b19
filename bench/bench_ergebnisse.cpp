// The results file with many stored examinations: the times the user waits when the results
// window opens, when an examination is saved or loaded, when the window shows a filtered or
// sorted record source, and when a cell of the grid is edited (also once another program has
// committed to the file, when each edit compares the stored row first); each statement's time
// through the grid's model (all rows fetched) is printed next to the time the sqlite3 shell
// takes for the same statement. The stored words are spread over the three languages, so that the filters
// compare words with and without accents.
//
//   bench_ergebnisse [rows] [--laeufe N]
//
// Runs in a temporary user (HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR) with message boxes answered
// by their test service. Run by hand; not part of the tests.

#include "main/Fluegelrechnung.h"
#include "main/HG.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Meldung.h"
#include "platform/Pfade.h"
#include "platform/Registry.h"
#include "results/DB.h"
#include "results/Ergebnisdatei.h"
#include "results/Feldtexte.h"
#include "results/Untersuchung.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Haupt;

namespace {

int s_laeufe = 5;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double ms(const std::function<void()>& f)
{
    std::vector<double> t;
    for (int i = 0; i < s_laeufe; ++i) {
        QElapsedTimer u;
        u.start();
        f();
        t.push_back(u.nsecsElapsed() / 1e6);
    }
    return median(t);
}

// The sqlite3 shell on the same statement, its output discarded; the shell's own start is
// measured on an empty statement and taken off.
double shellMs(const QString& datei, const QString& satz)
{
    auto lauf = [&](const QString& s) {
        return ms([&] {
            QProcess p;
            p.setStandardOutputFile(QProcess::nullDevice());
            p.start(QStringLiteral("sqlite3"), {datei, s});
            p.waitForFinished(-1);
        });
    };
    return std::max(0.0, lauf(satz) - lauf(QStringLiteral("SELECT 1")));
}

QString wingTexte(int n, bool hantel)
{
    QString t;
    for (int i = 1; i <= n; ++i)
        t += hantel ? QStringLiteral("#%1;0.%2;%3.5;+1.%4; ").arg(i, 3, 10, QChar('0')).arg(800 + i % 100).arg(10 + i % 20).arg(i % 10)
                    : QStringLiteral("#%1;2.%2;%3.0; ").arg(i, 3, 10, QChar('0')).arg(10 + i % 80, 2, 10, QChar('0')).arg(5 + i % 25);
    return t;
}

bool fuellen(const QString& datei, int zeilen)
{
    if (!TabelleAnlegen(datei) || !ErgebnisdateiOeffnen(datei))
        return false;
    QSqlDatabase db = ErgebnisVerbindung();
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO Ergebnisse (U_NR, ZB_NR, Z_NAME, A_D, RASSE, B_NAME, ERGEBNIS, DATUM, VATER, "
                             "VOLK, CI, HI_DV, PROZENT, MERKMAL, Grafik1, Grafik2, Grafik3, Grafik4) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QStringList rassen = {"Carnica", "Mellifera", "Ligustica", "Carpatica"};
    const QString ci = wingTexte(200, false), hi = wingTexte(200, true);
    for (int i = 0; i < zeilen; ++i) {
        const QVariantList w = {QStringLiteral("%1MKW%2").arg(i % 1000, 3, 10, QChar('0')).arg(2000 + i / 1000),
                                QStringLiteral("12-345-%1-2009").arg(i),
                                QStringLiteral("Zuechter %1").arg(i % 37),
                                i % 3 ? WoerterDerSprache(i % 7 % 3).Arbeiter : WoerterDerSprache(i % 7 % 3).Drohnen,
                                rassen[i % 4],
                                QStringLiteral("Besitzer %1").arg(i % 53),
                                i % 2 ? WoerterDerSprache(i % 5 % 3).Ja : WoerterDerSprache(i % 5 % 3).Nein,
                                QDateTime(QDate(2000 + i / 1000, 1 + i % 12, 1 + i % 28), QTime(i % 24, i % 60))
                                    .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                QStringLiteral("Belegstelle %1").arg(i % 11),
                                QStringLiteral("Volk %1").arg(i),
                                ci,
                                hi,
                                QStringLiteral("O=10%  E=20%  1R=30%  2R=40%;k=20%  m=50%  l=30%;F=30%  ff=40%  f=30%;10"),
                                QStringLiteral("3;5;2;0;4;4;2;1;6;3;"),
                                QStringLiteral("2400 dpi /nicht/da.bmp;001/10/20;"),
                                QStringLiteral(" "),
                                QStringLiteral(" "),
                                QStringLiteral(" ")};
        for (int k = 0; k < w.size(); ++k)
            q.bindValue(k, w[k]);
        if (!q.exec())
            return false;
    }
    return db.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    int zeilen = 10000;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QStringLiteral("--laeufe") && i + 1 < argc)
            s_laeufe = std::max(1, atoi(argv[++i]));
        else
            zeilen = std::max(1, a.toInt());
    }
    QTemporaryDir tmp;
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
        const QString d = tmp.path() + QLatin1Char('/') + QString::fromLatin1(v);
        QDir().mkpath(d);
        qputenv(v, d.toLocal8Bit());
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Meldung::Test::ein();
    QDir().mkpath(Pfade::einstellungsOrdner());
    IniDatei = Pfade::einstellungsDatei();
    QFile ini(IniDatei);
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[Start]\nNeu=False\n");
    ini.close();
    const QString datei = tmp.path() + QStringLiteral("/gross.wdb");
    QElapsedTimer t;
    t.start();
    if (!fuellen(datei, zeilen)) {
        std::fprintf(stderr, "could not fill %s\n", qPrintable(datei));
        return 1;
    }
    std::printf("rows,%d,fill ms,%.0f,file MiB,%.1f\n", zeilen, t.nsecsElapsed() / 1e6,
                QFileInfo(datei).size() / 1048576.0);
    Registry::SaveSetting(QStringLiteral("Moravo"), QStringLiteral("0ptionen"), QStringLiteral("Tabelle"), datei);
    Datenbank = datei;
    Texte::SpracheDeutsch();
    HG& hg = HG::Form();
    StartFertig = true;

    std::printf("operation,ms (median of %d)\n", s_laeufe);
    std::printf("load the results window (conversion, DB_Open),%.1f\n", ms([] {
                    DB::Entladen();
                    DB::Form();
                }));
    std::printf("DB_Open,%.1f\n", ms([] { DB::Form().DB_Open(); }));
    std::printf("save one examination,%.1f\n", ms([&hg] {
                    hg.txt_UNr->setText(QStringLiteral("500MKW2005"));
                    hg.cbo_Name->setEditText(QStringLiteral("Maier"));
                    hg.txt_KNr->setText(QStringLiteral("7"));
                    hg.txt_Jahr->setText(QStringLiteral("2009"));
                    Geaendert = true;
                    Untersuchung::GeladeneNrSetzen(QStringLiteral("500MKW2005"));
                    Meldung::Test::antworte(Meldung::Antwort::Ja);
                    UntersuchungSpeichern(false);
                }));
    std::printf("load one examination,%.1f\n", ms([] {
                    DB& db = DB::Form();
                    db.zeileWaehlen(db.Data1->rowCount() / 2);
                    UntersuchungLaden();
                }));

    DB& db = DB::Form();
    const QString filter = QStringLiteral("SELECT * FROM Ergebnisse WHERE (") + db.FilterErgebnis + QStringLiteral(") AND (")
                           + db.FilterGeschlecht + QStringLiteral(") AND (") + db.FilterRasse + QStringLiteral(") ");
    const QList<QPair<QString, Datensatzquelle>> quellen = {
        {"all rows by date", {"SELECT * FROM Ergebnisse ORDER BY DATUM", {}}},
        {"by number", {"SELECT * FROM Ergebnisse ORDER BY U_NR", {}}},
        {"by queen number", {"SELECT * FROM Ergebnisse ORDER BY ZB_NR", {}}},
        {"by breeder", {"SELECT * FROM Ergebnisse ORDER BY Z_NAME", {}}},
        {"by owner", {"SELECT * FROM Ergebnisse ORDER BY B_NAME", {}}},
        {"all filters, by date", {filter + "ORDER BY DATUM", {"Carpatica"}}},
        {"drones only", {"SELECT * FROM Ergebnisse WHERE WortWie(A_D, 'Drohnen') OR WortWie(A_D, 'Drones') OR WortWie(A_D, 'Mâles') ORDER BY DATUM", {}}},
        {"matches only", {"SELECT * FROM Ergebnisse WHERE WortWie(ERGEBNIS, 'Ja') OR WortWie(ERGEBNIS, 'Yes') OR WortWie(ERGEBNIS, 'Oui') ORDER BY DATUM", {}}},
        {"fourth race", {"SELECT * FROM Ergebnisse WHERE GleichesWort(RASSE, ?) ORDER BY DATUM", {"Carpatica"}}},
    };
    std::printf("record source,grid model ms,rows,sqlite3 shell ms,ratio\n");
    for (const auto& [name, quelle] : quellen) {
        const double modell = ms([&db, quelle = quelle] {
            DB::Form().RecordSource = quelle;
            DB::Form().Auf_Tabellenende();
        });
        // The shell has neither WortWie nor GleichesWort: its built-in comparisons, which fold A-Z
        // only, stand in for them; it reads the stored values as they are.
        QString fuerShell = Gitterabfrage(quelle.text);
        fuerShell.replace(QRegularExpression(QStringLiteral("WortWie\\((\\w+), ('[^']*')\\)")), QStringLiteral("\\1 LIKE \\2"));
        fuerShell.replace(QRegularExpression(QStringLiteral("coalesce\\(Dekodiert\\((\\w+)\\), \\w+\\)")), QStringLiteral("\\1"));
        fuerShell.replace(QStringLiteral("GleichesWort(RASSE, ?)"), QStringLiteral("RASSE = ? COLLATE NOCASE"));
        fuerShell.replace(QStringLiteral("Kennungsrest(U_NR)"), QStringLiteral("NULL"));
        for (const QVariant& w : quelle.werte)
            fuerShell.replace(fuerShell.indexOf(QLatin1Char('?')), 1, QLatin1Char('\'') + w.toString() + QLatin1Char('\''));
        const double shell = shellMs(datei, fuerShell);
        std::printf("%s,%.1f,%d,%.1f,%.2f\n", qPrintable(name), modell, db.RecordCount(), shell,
                    shell > 0 ? modell / shell : 0.0);
    }
    // One cell edit through the grid's editor: the UPDATE of the row and the read of that row.
    db.RecordSource = {QStringLiteral("SELECT * FROM Ergebnisse ORDER BY DATUM"), {}};
    db.Auf_Tabellenende();
    const int zeile = db.Data1->rowCount() / 2;
    const QString nr = db.Data1->wert(zeile, 0);
    int lauf = 0;
    const auto zelleBearbeiten = [&db, zeile, &lauf] {
        const QModelIndex zelle = db.Data1->index(zeile, 7);
        db.Grid->setCurrentIndex(zelle);
        db.Grid->edit(zelle);
        for (QLineEdit* e : db.Grid->viewport()->findChildren<QLineEdit*>())
            if (!e->isHidden())
                e->setText(QStringLiteral("Belegstelle %1").arg(++lauf));
        db.Grid->editorSchreiben();
    };
    const double bearbeiten = ms(zelleBearbeiten);
    const double shellUpdate = shellMs(
        datei, QStringLiteral("UPDATE Ergebnisse SET VATER = 'Belegstelle 0' WHERE U_NR = '%1'").arg(nr));
    std::printf("one cell edit,grid ms,%.1f,rows,%d,sqlite3 shell UPDATE ms,%.1f,difference ms,%.1f\n", bearbeiten,
                db.RecordCount(), shellUpdate, bearbeiten - shellUpdate);
    // Another program commits to the file once: until the next re-run of the record source every
    // edit first reads the stored row and compares it with the row shown.
    {
        QSqlDatabase anderes = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("anderesProgramm"));
        anderes.setDatabaseName(datei);
        const QString satz = QStringLiteral("UPDATE Ergebnisse SET VOLK = 'anders' WHERE rowid = 1");
        if (!anderes.open() || !QSqlQuery(anderes).exec(satz))
            std::fprintf(stderr, "another program's commit failed\n");
        anderes.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("anderesProgramm"));
    std::printf("one cell edit after another program's commit,grid ms,%.1f\n", ms(zelleBearbeiten));
    DB::Entladen();
    return 0;
}
