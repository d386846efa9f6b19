#include "platform/Dateisicherung.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
// fsync on a file or folder opened for reading. A folder on a file system that cannot sync
// folders (EINVAL) counts as synced: there is nothing more to do there.
bool syncen(const QString& pfad, bool ordner)
{
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC | (ordner ? O_DIRECTORY : 0));
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0 || (ordner && errno == EINVAL);
    ::close(fd);
    return ok;
}
}

namespace Dateisicherung {
bool ersetzen(const QString& neu, const QString& ziel)
{
    if (!syncen(neu, false) || std::rename(QFile::encodeName(neu).constData(), QFile::encodeName(ziel).constData()) != 0)
        return false;
    const QString ordner = QFileInfo(ziel).absolutePath();
    if (!syncen(ordner, true))
        qWarning("Dateisicherung: folder %s not flushed after the rename", qPrintable(ordner));
    return true;
}

bool festschreiben(QSaveFile& datei)
{
    if (!datei.flush() || ::fsync(datei.handle()) != 0) {
        datei.cancelWriting();
        datei.commit(); // drops the temporary file
        return false;
    }
    return datei.commit();
}
}
