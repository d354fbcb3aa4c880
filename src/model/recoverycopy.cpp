#include "recoverycopy.h"

#include "platform/savefile.h"
#include "platform/processalive.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>

namespace recovery
{

namespace
{

QString key(const QString &original)
{
    // Case counts: two guides whose names differ only in case are two guides here.
    return QString::fromLatin1(
        QCryptographicHash::hash(original.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

QString notepath(const QString &copypath)
{
    return copypath + QStringLiteral(".json");
}

} // namespace

QString folder()
{
    // Not the application's own folder: tests and the program must find the same copies.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/maakroutello/herstel");
}

QString copypath(const QString &original, qint64 pid)
{
    return folder() + u'/' + key(original) + u'-' + QString::number(pid) + QStringLiteral(".rto");
}

bool write(const QString &original, const QByteArray &bytes, QString *error)
{
    if (!QDir().mkpath(folder())) {
        if (error)
            *error = QStringLiteral("Map %1 kan niet worden gemaakt.").arg(folder());
        return false;
    }
    const qint64 pid = QCoreApplication::applicationPid();
    const QString path = copypath(original, pid);
    QJsonObject note;
    note.insert(QStringLiteral("original"), original);
    note.insert(QStringLiteral("pid"), pid);
    note.insert(QStringLiteral("written"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    QString ignored;
    QString &reason = error ? *error : ignored;
    // The note last: a copy is offered only once it is complete.
    return savebytes(path, bytes, &reason)
        && savebytes(notepath(path), QJsonDocument(note).toJson(QJsonDocument::Compact), &reason);
}

void remove(const QString &copypath)
{
    QFile::remove(notepath(copypath));
    QFile::remove(copypath);
}

QList<copy> orphans(const QString &original)
{
    QList<copy> found;
    const QDir dir(folder());
    const QStringList notes = dir.entryList(
        { key(original) + QStringLiteral("-*.rto.json") }, QDir::Files, QDir::Name);
    for (const QString &name : notes) {
        QFile file(dir.filePath(name));
        // A note is a few hundred bytes; anything larger is not ours.
        if (file.size() > 64 * 1024 || !file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject note = QJsonDocument::fromJson(file.readAll()).object();
        copy c;
        c.path = dir.filePath(name.chopped(5));
        c.original = note.value(QStringLiteral("original")).toString();
        c.pid = qint64(note.value(QStringLiteral("pid")).toDouble());
        c.written = QDateTime::fromString(
            note.value(QStringLiteral("written")).toString(), Qt::ISODate);
        // Only this guide's, only complete ones, only of programs that are gone.
        if (c.original != original || !QFileInfo::exists(c.path)
            || c.pid == QCoreApplication::applicationPid() || processalive(c.pid))
            continue;
        found.append(c);
    }
    std::sort(found.begin(), found.end(),
        [](const copy &a, const copy &b) { return a.written > b.written; });
    return found;
}

} // namespace recovery
