/*
 * Provides the open, save and font dialogs. Each first checks one shared test state: while it is
 * active, the request is recorded and the next queued answer is returned without showing anything.
 * Otherwise a held, non-native Qt dialog opens in the nearest existing folder, and the first
 * selected file or the chosen font comes back, with nullopt on cancel. filterAusPaaren turns the
 * old "description|patterns|" pairs into Qt's ";;" filter string.
 */
#include "Dateidialog.h"

#include "Dialogeltern.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QQueue>
#include <QStringList>

namespace Dateidialog {
namespace {

struct Testzustand {
    bool aktiv = false;
    QQueue<std::optional<QString>> dateien;
    QQueue<std::optional<QFont>> schriften;
    QStringList protokoll;
};

Testzustand& test()
{
    // A function-local static, so every dialog call and every Test function works on the same
    // state, created on first use.
    static Testzustand t;
    return t;
}

std::optional<QString> dateiImTest(const QString& art, const QString& titel, const QString& ordner,
                                   const QString& filter)
{
    Testzustand& t = test();
    // For example, ("oeffnen", "Open", "d", "*.bmp") is recorded as "oeffnen|Open|d|*.bmp".
    t.protokoll.append(QStringList{art, titel, ordner, filter}.join(u'|'));
    // An empty queue answers with nullopt, which callers treat as Cancel.
    return t.dateien.isEmpty() ? std::nullopt : t.dateien.dequeue();
}

// The folder a dialog starts in: the given one, or the nearest existing folder above it when
// it names a file or a folder that is gone (a stored path from another machine, a deleted
// picture); empty when nothing of it exists.
QString startOrdner(const QString& ordner)
{
    // An empty folder stays empty, so setzeAnfang leaves the dialog's own default folder.
    if (ordner.isEmpty())
        return ordner;
    QString pfad = QFileInfo(ordner).absoluteFilePath();
    // Walks upward until a folder exists. If "/a/b/bild.bmp" is given and only "/a" exists, the
    // walk goes "/a/b/bild.bmp" → "/a/b" → "/a".
    while (!QFileInfo(pfad).isDir()) {
        const QString oben = QFileInfo(pfad).absolutePath();
        // At the root, absolutePath gives back the same path, so the loop ends with an empty
        // result when no part of the path exists.
        if (oben == pfad)
            return QString();
        pfad = oben;
    }
    return pfad;
}

// The dialog's start: the folder, and the proposed file name in it when one is given.
void setzeAnfang(QFileDialog& dialog, const QString& ordner, const QString& dateiname)
{
    if (const QString start = startOrdner(ordner); !start.isEmpty())
        dialog.setDirectory(start);
    if (!dateiname.isEmpty())
        dialog.selectFile(dateiname);
}

std::optional<QString> gewaehlt(GehaltenerDialog<QFileDialog>& dialog)
{
    if (dialog.exec() != QDialog::Accepted || !dialog)
        return std::nullopt;
    const QStringList dateien = dialog->selectedFiles();
    // Only the first selected file is used, and an empty name counts as Cancel.
    if (dateien.isEmpty() || dateien.front().isEmpty())
        return std::nullopt;
    return dateien.front();
}
}

std::optional<QString> oeffnen(const QString& titel, const QString& ordner, const QString& filter,
                               bool mussExistieren, const QString& dateiname)
{
    if (test().aktiv)
        return dateiImTest(QStringLiteral("oeffnen"), titel, ordner, filter);
    GehaltenerDialog<QFileDialog> dialog(DialogEltern(), titel, startOrdner(ordner), filter);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive); // "SCAN.BMP" is listed under *.bmp
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile also accepts a name that does not exist yet.
    dialog->setFileMode(mussExistieren ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setzeAnfang(*dialog, ordner, dateiname);
    return gewaehlt(dialog);
}

std::optional<QString> speichern(const QString& titel, const QString& ordner, const QString& filter,
                                 bool ueberschreibenFragen, const QString& dateiname)
{
    if (test().aktiv)
        return dateiImTest(QStringLiteral("speichern"), titel, ordner, filter);
    GehaltenerDialog<QFileDialog> dialog(DialogEltern(), titel, startOrdner(ordner), filter);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // Overwrite confirmation is on exactly when ueberschreibenFragen is true.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !ueberschreibenFragen);
    setzeAnfang(*dialog, ordner, dateiname);
    return gewaehlt(dialog);
}

namespace {
QList<int> vorgabeGroessen()
{
    QList<int> r;
    // Covers 6 to 72 inclusive, which is 67 sizes.
    for (int g = 6; g <= 72; ++g)
        r.append(g);
    return r;
}

// The chooser: family list, size list, bold and italic.
class Schriftwahl : public QDialog {
public:
    Schriftwahl(const QFont& anfang, const QString& titel, const QList<int>& groessen, QWidget* eltern)
        : QDialog(eltern), m_anfang(anfang)
    {
        setWindowTitle(titel);
        setObjectName(QStringLiteral("Schriftwahl"));
        auto* raster = new QGridLayout(this);
        m_familien = new QListWidget(this);
        m_familien->setObjectName(QStringLiteral("Familien"));
        QStringList familien = QFontDatabase::families(QFontDatabase::Latin);
        // Prepending the starting family guarantees that indexOf below finds a row to select.
        if (!familien.contains(anfang.family()))
            familien.prepend(anfang.family());
        m_familien->addItems(familien);
        m_familien->setCurrentRow(int(familien.indexOf(anfang.family())));
        m_groessen = new QListWidget(this);
        m_groessen->setObjectName(QStringLiteral("Groessen"));
        for (int g : groessen)
            m_groessen->addItem(QString::number(g));
        const int gewuenscht = anfang.pointSize();
        int zeile = 0;
        // Selects the row nearest to the starting size, and a tie keeps the earlier row because
        // the comparison is strict. With sizes {8,10,12} and 11, row 1 (10) wins, since 12 is not
        // nearer. A font set in pixels has pointSize -1, so the first size is selected.
        for (int i = 0; i < groessen.size(); ++i)
            if (qAbs(groessen.at(i) - gewuenscht) < qAbs(groessen.at(zeile) - gewuenscht))
                zeile = i;
        m_groessen->setCurrentRow(zeile);
        m_fett = new QCheckBox(this);
        m_fett->setObjectName(QStringLiteral("Fett"));
        m_fett->setChecked(anfang.bold());
        m_kursiv = new QCheckBox(this);
        m_kursiv->setObjectName(QStringLiteral("Kursiv"));
        m_kursiv->setChecked(anfang.italic());
        m_fett->setText(QStringLiteral("B"));
        m_kursiv->setText(QStringLiteral("I"));
        QFont f = m_fett->font();
        f.setBold(true);
        m_fett->setFont(f);
        f = m_kursiv->font();
        f.setItalic(true);
        m_kursiv->setFont(f);
        auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
        // The family list spans rows 0 to 2 of the left column. Sizes, bold and italic are stacked
        // on the right, and the buttons span the bottom row.
        raster->addWidget(m_familien, 0, 0, 3, 1);
        raster->addWidget(m_groessen, 0, 1);
        raster->addWidget(m_fett, 1, 1);
        raster->addWidget(m_kursiv, 2, 1);
        raster->addWidget(knoepfe, 3, 0, 1, 2);
        raster->setColumnStretch(0, 3);
        resize(420, 320);
    }

    QFont gewaehlt() const
    {
        // Starting from the initial font keeps its other attributes. Family and size change only
        // when a row is current.
        QFont f = m_anfang;
        if (QListWidgetItem* e = m_familien->currentItem())
            f.setFamily(e->text());
        if (QListWidgetItem* e = m_groessen->currentItem())
            f.setPointSize(e->text().toInt());
        f.setBold(m_fett->isChecked());
        f.setItalic(m_kursiv->isChecked());
        return f;
    }

private:
    QFont m_anfang;
    QListWidget* m_familien = nullptr;
    QListWidget* m_groessen = nullptr;
    QCheckBox* m_fett = nullptr;
    QCheckBox* m_kursiv = nullptr;
};
}

std::optional<QFont> schrift(const QFont& anfang, const QString& titel, const QList<int>& groessen)
{
    if (test().aktiv) {
        Testzustand& t = test();
        // For example, a starting family "F" with sizes {8,10} is recorded as "schrift|titel|F|8
        // 10". Without sizes, the last part is left off.
        QStringList eintrag{QStringLiteral("schrift"), titel, anfang.family()};
        if (!groessen.isEmpty()) {
            QStringList g;
            for (int x : groessen)
                g.append(QString::number(x));
            eintrag.append(g.join(u' '));
        }
        t.protokoll.append(eintrag.join(u'|'));
        return t.schriften.isEmpty() ? std::nullopt : t.schriften.dequeue();
    }
    // An empty size list is replaced by 6 to 72 here, while the test record above keeps it empty.
    GehaltenerDialog<Schriftwahl> dialog(anfang, titel, groessen.isEmpty() ? vorgabeGroessen() : groessen, DialogEltern());
    if (dialog.exec() != QDialog::Accepted || !dialog)
        return std::nullopt;
    return dialog->gewaehlt();
}

QString filterAusPaaren(const QString& paare)
{
    // Takes the parts two at a time, so a lone last part is ignored. "Bilder (*.bmp)|*.bmp;*.gif|"
    // splits into three parts, forms one pair, and gives "Bilder (*.bmp *.gif)".
    const QStringList teile = paare.split(u'|');
    QStringList eintraege;
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        QString beschreibung = teile.at(i);
        // Removes every parenthesised part, not only the last one.
        beschreibung.remove(QRegularExpression(QStringLiteral("\\([^)]*\\)")));
        while (beschreibung.endsWith(u' '))
            beschreibung.chop(1);
        QStringList muster = teile.at(i + 1).split(u';', Qt::SkipEmptyParts);
        for (QString& m : muster)
            if (m.trimmed() == QLatin1String("*.*"))
                m = QStringLiteral("*");
        eintraege.append(beschreibung + QStringLiteral(" (") + muster.join(u' ') + u')');
    }
    return eintraege.join(QStringLiteral(";;"));
}

namespace Test {
void ein()
{
    Testzustand& t = test();
    // Switching on resets the queues and the record, so answers queued before ein are lost.
    t.aktiv = true;
    t.dateien.clear();
    t.schriften.clear();
    t.protokoll.clear();
}

void aus()
{
    // Switching off keeps the queues and the record, so protokoll can still be read afterwards.
    test().aktiv = false;
}

bool aktiv()
{
    return test().aktiv;
}

void antworteDatei(std::optional<QString> pfad)
{
    test().dateien.enqueue(std::move(pfad));
}

void antworteSchrift(std::optional<QFont> schrift)
{
    test().schriften.enqueue(std::move(schrift));
}

QStringList protokoll()
{
    return test().protokoll;
}
}
}
