#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace
{

// The rename that replaced the old file is kept by the folder: without this a power cut soon
// after a save can bring the old file back, or none. Best effort: the new file is in place.
void syncfolder(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Why a write stopped short. A partial write sets no error in Qt, so its text would be
// "Unknown error"; one more byte asks the system, which then names the reason (a full disk, a
// quota, the file size limit). The temporary file is thrown away anyway.
QString shortwritereason(QSaveFile &file, const QString &said)
{
    if (file.error() != QFileDevice::NoError || file.handle() < 0)
        return said;
    const char byte = 0;
    errno = 0;
    if (::write(file.handle(), &byte, 1) < 0 && errno != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return said;
}

} // namespace

bool savefile(const QString &path, const std::function<QString(QIODevice &)> &write, QString *error)
{
    // Unbuffered: with a buffer, a short write (file size limit, full disk) can go unnoticed
    // until after commit has replaced the old file.
    QSaveFile file(path);
    QString reason;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
    } else {
        reason = write(file);
        if (!reason.isEmpty()) {
            reason = shortwritereason(file, reason);
            file.cancelWriting();
        }
        else if (!file.commit())
            reason = file.errorString();
    }
    if (reason.isEmpty()) {
        syncfolder(path);
        return true;
    }
    if (error)
        *error = QStringLiteral("Kan bestand %1 niet schrijven:\n%2.").arg(QDir::toNativeSeparators(path), reason);
    return false;
}

bool savebytes(const QString &path, const QByteArray &bytes, QString *error)
{
    return savefile(
        path,
        [&](QIODevice &device) {
            for (qint64 done = 0; done < bytes.size();) {
                const qint64 n = device.write(bytes.constData() + done, bytes.size() - done);
                if (n <= 0)
                    return device.errorString();
                done += n;
            }
            return QString();
        },
        error);
}
