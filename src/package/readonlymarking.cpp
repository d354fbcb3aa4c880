#include "readonlymarking.h"

#include "model/paths.h"
#include "model/tstarter.h"
#include "model/tstartplanning.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace
{

// The file fields in the order they are treated; the extra program and the mind-map document
// are not among them.
QStringList itemnames(const tstarter &item)
{
    return { item.numoradocument, item.curvixdocument, item.extradocument, item.associationfile,
        item.numoraini, item.curvixini, item.mediafile, item.linkedguide, item.numoraontop,
        item.breinixontop, item.atlaroontop, item.lectoroontop, item.atlarodocument,
        item.lectorodocument, item.curvixontop, item.curvixlessons, item.numoralessons };
}

} // namespace

bool skippedbyreadonly(const QString &name)
{
    return name.startsWith(QLatin1String("WWW."), Qt::CaseInsensitive)
        || name.contains(QLatin1String("//")) || name.contains(QLatin1String("\\\\"));
}

QStringList readonlynames(const tstartplanning &guide)
{
    QStringList names;
    walkitems(guide.root, [&](const tstarter *item) {
        for (const QString &name : itemnames(*item))
            if (!name.isEmpty() && !skippedbyreadonly(name))
                names.append(name);
    });
    return names;
}

readonlyresult markreadonly(
    const tstartplanning &guide, bool readonly, const QString &currentfolder)
{
    readonlyresult result;
    QString folder = currentfolder;
    if (!guide.folder.isEmpty()) {
        folder = guide.folder;
        if (!QFileInfo(folder).isDir()) {
            result.error
                = QStringLiteral("Kan map %1 niet openen.").arg(QDir::toNativeSeparators(folder));
            return result;
        }
    }
    for (const QString &name : readonlynames(guide)) {
        const QString path = absolutename(name, folder);
        const QByteArray encoded = QFile::encodeName(path);
        struct stat info;
        // A link counts as the file it names, as opening the name would. Only files: a
        // device or pipe a guide names is never the author's to mark.
        if (::stat(encoded.constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        const mode_t old = info.st_mode & 07777;
        const mode_t mode
            = readonly ? (old & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)) : (old | S_IWUSR);
        if (mode == old)
            continue;
        if (::chmod(encoded.constData(), mode) == 0)
            result.changed.append(path);
        else
            result.unchanged.append(path);
    }
    return result;
}
