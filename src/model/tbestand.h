#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class plainfile;

// One file of a guide's file collection: what the zip dialog lists and the archive stores.
struct tbestand {
    QString name; // the file-name part of the stored name
    QString relfolder; // the folder relative to the guide's folder, ending in '\' when not empty
    QDateTime date; // last modification
    qint64 size = 0; // bytes
    QString path; // where the file is on this system
    QString membername; // its name in an archive beside the guide, always inside the archive
    bool outside = false; // it really lies outside the guide's folder (maybe through a link)
};

// The archive folder that holds files from outside the guide's folder, under their full path,
// so no member name ever climbs out of the place it is unpacked into.
inline constexpr const char *outsidefolder = "_buiten";

// Fills `entry` for the file `stored` names (a name as a guide stores it), resolved against
// `basefolder`. False when the file cannot be opened for reading or is no plain file
// (plainfile); `error` then names it.
bool readtbestand(const QString &stored, const QString &guidefullpath, const QString &basefolder,
    tbestand &entry, QString *error);

// The same for a stored name already resolved to `path` (absolutename). `realroot` is the
// real path of the guide's folder (realfolder), when the caller has it already.
bool readtbestandat(const QString &stored, const QString &path, const QString &guidefullpath,
    tbestand &entry, QString *error, const QByteArray &realroot = {});

// Fills `entry` for `path`, already opened as `file`.
void filltbestand(const QString &stored, const QString &path, const plainfile &file,
    const QString &guidefullpath, const QByteArray &realroot, tbestand &entry);
