#include "datedfile.h"

#include "tempguide.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

bool setmodified(const QString &path, const QDateTime &modified)
{
    // utimensat, since QFile::setFileTime needs the file open for writing, which a folder is not.
    const qint64 seconds = modified.toSecsSinceEpoch();
    const struct timespec times[2] = { { seconds, 0 }, { seconds, 0 } };
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW)
        == 0;
}

bool writedatedfile(const QString &path, const QDateTime &modified, const QByteArray &bytes)
{
    return writebytes(path, bytes) && setmodified(path, modified);
}
