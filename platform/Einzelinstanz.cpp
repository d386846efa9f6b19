#include "Einzelinstanz.h"

#include "Pfade.h"

#include <QDir>
#include <QLockFile>

#include <unistd.h>

namespace {
// The user's id is part of the name, so that users sharing the temporary folder do not block
// each other.
QString sperrDatei(const QString& ordner, const QString& name)
{
    return ordner + u'/' + name + u'-' + QString::number(::getuid()) + QStringLiteral(".lock");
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
    auto sperre = std::make_unique<QLockFile>(m_pfad);
    // With no stale time a lock file counts as stale only when the process named in it is gone.
    sperre->setStaleLockTime(0);
    if (sperre->tryLock(0)) {
        m_sperre = std::move(sperre);
        return true;
    }
    if (sperre->error() == QLockFile::LockFailedError)
        return false; // a live copy holds it
    // The lock folder cannot take the file (missing, not writable): try the temporary folder.
    const QString ausweich = sperrDatei(QDir::tempPath(), m_name);
    if (ausweich != m_pfad) {
        auto zweite = std::make_unique<QLockFile>(ausweich);
        zweite->setStaleLockTime(0);
        if (zweite->tryLock(0)) {
            m_pfad = ausweich;
            m_sperre = std::move(zweite);
            return true;
        }
        if (zweite->error() == QLockFile::LockFailedError) {
            m_pfad = ausweich;
            return false;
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
