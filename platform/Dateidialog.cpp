#include "Dateidialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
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
    static Testzustand t;
    return t;
}

std::optional<QString> dateiImTest(const QString& art, const QString& titel, const QString& ordner,
                                   const QString& filter)
{
    Testzustand& t = test();
    t.protokoll.append(QStringList{art, titel, ordner, filter}.join(u'|'));
    return t.dateien.isEmpty() ? std::nullopt : t.dateien.dequeue();
}

// The dialog's start: the folder, and the proposed file name in it when one is given.
void setzeAnfang(QFileDialog& dialog, const QString& ordner, const QString& dateiname)
{
    if (!ordner.isEmpty())
        dialog.setDirectory(ordner);
    if (!dateiname.isEmpty())
        dialog.selectFile(dateiname);
}

std::optional<QString> gewaehlt(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList dateien = dialog.selectedFiles();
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
    QFileDialog dialog(QApplication::activeWindow(), titel, ordner, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(mussExistieren ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setzeAnfang(dialog, ordner, dateiname);
    return gewaehlt(dialog);
}

std::optional<QString> speichern(const QString& titel, const QString& ordner, const QString& filter,
                                 bool ueberschreibenFragen, const QString& dateiname)
{
    if (test().aktiv)
        return dateiImTest(QStringLiteral("speichern"), titel, ordner, filter);
    QFileDialog dialog(QApplication::activeWindow(), titel, ordner, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !ueberschreibenFragen);
    setzeAnfang(dialog, ordner, dateiname);
    return gewaehlt(dialog);
}

std::optional<QFont> schrift(const QFont& anfang, const QString& titel)
{
    if (test().aktiv) {
        Testzustand& t = test();
        t.protokoll.append(QStringList{QStringLiteral("schrift"), titel, anfang.family()}.join(u'|'));
        return t.schriften.isEmpty() ? std::nullopt : t.schriften.dequeue();
    }
    QFontDialog dialog(anfang, QApplication::activeWindow());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (!titel.isEmpty())
        dialog.setWindowTitle(titel);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFont();
}

namespace Test {
void ein()
{
    Testzustand& t = test();
    t.aktiv = true;
    t.dateien.clear();
    t.schriften.clear();
    t.protokoll.clear();
}

void aus()
{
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
