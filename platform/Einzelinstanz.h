#pragma once
#include <QString>
#include <memory>

class QLockFile;

// The previous-instance test: a lock file "<name>-<uid>.lock" in the lock folder, held for the
// whole run. A lock left behind by a process that no longer runs does not block a start.
// When the lock folder cannot hold the file, the temporary folder is tried; when no lock file
// can be made anywhere, nehmen() lets the start go on (true) without holding a lock.
class Einzelinstanz {
public:
    explicit Einzelinstanz(const QString& name = QStringLiteral("alarix"));
    ~Einzelinstanz();
    // True when this process now holds the lock; false when another live copy holds it.
    bool nehmen();
    bool gehalten() const;
    QString pfad() const;

private:
    QString m_name;
    QString m_pfad;
    std::unique_ptr<QLockFile> m_sperre;
};
