#include "tbestand.h"

#include "paths.h"
#include "plainfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

qsizetype lastseparator(const QString &name)
{
    return std::max(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/'));
}

// Where `path` goes in an archive whose root is `rootfolder` (its real path `realroot`): its
// place below the root, or, for a file elsewhere, its real path below the outside folder. A
// symbolic link in the guide's folder to a file elsewhere counts as that file: the archive
// holds what is read.
QString membernameof(const QString &path, const QByteArray &real, const QString &rootfolder,
    const QByteArray &realroot, bool *outside)
{
    QString root = QDir::cleanPath(rootfolder);
    if (!root.endsWith(u'/'))
        root += u'/';
    *outside = !path.startsWith(root) || !liesbelow(real, realroot);
    if (!*outside)
        return path.mid(root.size());
    const QString full = real.isEmpty() ? QDir::cleanPath(path) : QFile::decodeName(real);
    return QLatin1String(outsidefolder) + u'/' + full.mid(1);
}

} // namespace

bool readtbestand(const QString &stored, const QString &guidefullpath, const QString &basefolder,
    tbestand &entry, QString *error)
{
    return readtbestandat(stored, absolutename(stored, basefolder), guidefullpath, entry, error);
}

bool readtbestandat(const QString &stored, const QString &path, const QString &guidefullpath,
    tbestand &entry, QString *error, const QByteArray &realroot)
{
    // A drive letter or network name is no path here; it cannot be opened.
    const bool local = path.startsWith(u'/');
    plainfile file;
    QString why;
    if (!local || !file.open(path, &why)) {
        if (error)
            *error = QStringLiteral("Kan bestand %1 niet openen: %2.")
                         .arg(QDir::toNativeSeparators(local ? path : stored),
                             local ? why : QStringLiteral("het bestand bestaat niet"));
        return false;
    }
    filltbestand(stored, path, file, guidefullpath, realroot, entry);
    return true;
}

void filltbestand(const QString &stored, const QString &path, const plainfile &file,
    const QString &guidefullpath, const QByteArray &realroot, tbestand &entry)
{
    entry.name = stored.mid(lastseparator(stored) + 1);
    const QString relative = relativename(guidefullpath, stored);
    entry.relfolder = relative.left(lastseparator(relative) + 1);
    const QString root = QFileInfo(guidefullpath).absolutePath();
    entry.path = QFileInfo(path).absoluteFilePath();
    entry.date = file.lastmodified();
    entry.size = file.size();
    entry.membername = membernameof(entry.path, file.realpath(), root,
        realroot.isEmpty() ? realfolder(root) : realroot, &entry.outside);
}
