#include "savefile.h"

#include <QDir>
#include <QSaveFile>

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
        if (!reason.isEmpty())
            file.cancelWriting();
        else if (!file.commit())
            reason = file.errorString();
    }
    if (reason.isEmpty())
        return true;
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
