#include "tbestand.h"

#include "paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

qsizetype lastseparator(const QString &name)
{
    return std::max(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/'));
}

// Where `path` goes in an archive whose root is `rootfolder`: its place below the root, or,
// for a file elsewhere, its full path below the outside folder.
QString membernameof(const QString &path, const QString &rootfolder)
{
    QString root = QDir::cleanPath(rootfolder);
    if (!root.endsWith(u'/'))
        root += u'/';
    if (path.startsWith(root))
        return path.mid(root.size());
    return QLatin1String(outsidefolder) + u'/' + QDir::cleanPath(path).mid(1);
}

} // namespace

bool readtbestand(const QString &stored, const QString &guidefullpath, const QString &basefolder,
    tbestand &entry, QString *error)
{
    return readtbestandat(stored, absolutename(stored, basefolder), guidefullpath, entry, error);
}

bool readtbestandat(const QString &stored, const QString &path, const QString &guidefullpath,
    tbestand &entry, QString *error)
{
    entry.name = stored.mid(lastseparator(stored) + 1);
    const QString relative = relativename(guidefullpath, stored);
    entry.relfolder = relative.left(lastseparator(relative) + 1);

    // A drive letter or network name is no path here; it cannot be opened.
    const bool local = path.startsWith(u'/');
    const QFileInfo info(path);
    QFile file(path);
    if (!local || !info.isFile() || !file.open(QIODevice::ReadOnly)) {
        if (error) {
            const QString reason = !local || !info.exists()
                ? QStringLiteral("het bestand bestaat niet")
                : (info.isDir() ? QStringLiteral("het is een map") : file.errorString());
            *error = QStringLiteral("Kan bestand %1 niet openen: %2.")
                         .arg(QDir::toNativeSeparators(local ? path : stored), reason);
        }
        return false;
    }
    entry.path = info.absoluteFilePath();
    entry.date = info.lastModified();
    entry.size = info.size();
    entry.membername = membernameof(entry.path, QFileInfo(guidefullpath).absolutePath());
    return true;
}
