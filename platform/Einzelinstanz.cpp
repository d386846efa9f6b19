#include "Einzelinstanz.h"

#include "Pfade.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <unistd.h>

namespace {
// The user's id is part of the name, so that users sharing the temporary folder do not block
// each other.
QString sperrDatei(const QString& ordner, const QString& name)
{
    return ordner + u'/' + name + u'-' + QString::number(::getuid()) + QStringLiteral(".lock");
}

enum class Ergebnis { Genommen, Besetzt, Unmoeglich };

// A lock file whose content cannot be read was left by a copy that ended while making it;
// once it is older than the time such a write takes, it blocks nothing.
bool istUnlesbarUndAlt(const QLockFile& sperre, const QString& pfad)
{
    qint64 pid = 0;
    QString rechner, programm;
    if (sperre.getLockInfo(&pid, &rechner, &programm))
        return false;
    const QFileInfo info(pfad);
    return info.exists() && qAbs(info.lastModified().secsTo(QDateTime::currentDateTime())) > 10;
}

Ergebnis versuche(const QString& pfad, std::unique_ptr<QLockFile>& gehalten)
{
    auto sperre = std::make_unique<QLockFile>(pfad);
    // With no stale time a lock file counts as stale only when the process named in it is gone
    // (or another program now runs under its pid).
    sperre->setStaleLockTime(0);
    bool genommen = sperre->tryLock(0);
    if (!genommen && sperre->error() == QLockFile::LockFailedError && istUnlesbarUndAlt(*sperre, pfad)) {
        sperre->removeStaleLockFile();
        genommen = sperre->tryLock(0);
    }
    if (genommen) {
        gehalten = std::move(sperre);
        return Ergebnis::Genommen;
    }
    return sperre->error() == QLockFile::LockFailedError ? Ergebnis::Besetzt : Ergebnis::Unmoeglich;
}
}

Einzelinstanz::Einzelinstanz(const QString& name)
    : m_name(name)
    , m_pfad(sperrDatei(Pfade::sperrOrdner(), name))
{
}

Einzelinstanz::~Einzelinstanz() = default;

bool Einzelinstanz::nehmen()
{
    if (gehalten())
        return true;
    Ergebnis e = versuche(m_pfad, m_sperre);
    if (e != Ergebnis::Unmoeglich)
        return e == Ergebnis::Genommen;
    // The lock folder cannot take the file (missing, not writable): the temporary folder can.
    const QString ausweich = sperrDatei(QDir::tempPath(), m_name);
    if (ausweich != m_pfad) {
        e = versuche(ausweich, m_sperre);
        if (e != Ergebnis::Unmoeglich) {
            m_pfad = ausweich;
            return e == Ergebnis::Genommen;
        }
    }
    // No lock can be made anywhere: that is no reason to refuse the start.
    return true;
}

bool Einzelinstanz::gehalten() const
{
    return m_sperre && m_sperre->isLocked();
}

QString Einzelinstanz::pfad() const
{
    return m_pfad;
}
