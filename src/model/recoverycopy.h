#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// Copies of guides with unsaved changes, kept in the user's data folder so that a crash loses
// nothing. Each copy belongs to one guide (its full path; empty for a guide never saved) and to
// the process that wrote it, so two programs on the same guide never overwrite each other's.
namespace recovery
{

struct copy {
    QString path; // the copy itself, a guide file
    QString original; // the full path of the guide it belongs to; empty: never saved
    qint64 pid = 0; // the process that wrote it
    QDateTime written;
};

// Where the copies live: "maakroutello/herstel" in the user's data folder.
QString folder();

// The copy the process `pid` keeps for `original`.
QString copypath(const QString &original, qint64 pid);

// Writes `bytes` (a guide as the writer writes it) as the copy of this process for
// `original`, through the safe write path; false with `error` when that fails.
bool write(const QString &original, const QByteArray &bytes, QString *error);

// Removes a copy and what belongs to it.
void remove(const QString &copypath);

// The copies for `original` left by processes that no longer run, newest first.
QList<copy> orphans(const QString &original);

} // namespace recovery
