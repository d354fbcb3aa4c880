#pragma once
// A folder of files for one fuzzer process, in memory where the system offers it. libFuzzer
// ends a crashed or stopped run without cleaning up, so folders that earlier processes left
// behind go first.

#include "fuzzcheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace fuzzcheck {

inline QString workfolder(const char *fuzzer)
{
    static const QString folder = [fuzzer] {
        const QDir base(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath());
        const QString prefix = QLatin1String(fuzzer) + u'-';
        for (const QString &entry : base.entryList({prefix + u'*'}, QDir::Dirs)) {
            bool number = false;
            const qint64 pid = entry.mid(prefix.size()).toLongLong(&number);
            if (number && !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)))
                QDir(base.filePath(entry)).removeRecursively();
        }
        const QString path = base.filePath(prefix + QString::number(QCoreApplication::applicationPid()));
        QDir(path).removeRecursively();
        check(QDir().mkpath(path), "cannot make the work folder");
        return path;
    }();
    // Removed at a normal end.
    static const struct remover {
        QString path;
        ~remover() { QDir(path).removeRecursively(); }
    } removeatexit{folder};
    return folder;
}

} // namespace fuzzcheck
