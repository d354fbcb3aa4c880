// Reading the settings and a guide as every command does: the reader's warnings on standard
// error, the error when a file cannot be read.

#include "command.h"

#include "model/guidefile.h"
#include "model/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool readsettings(const QString &ini, QString *error)
{
    const QString home = QDir::currentPath();
    if (!ini.isEmpty()) {
        const QFileInfo info(ini);
        if (!info.isFile()) {
            *error = QStringLiteral("Kan instellingen %1 niet lezen.").arg(ini);
            return false;
        }
        // Locations in it are relative to its own folder.
        setprogramfolder(info.absolutePath());
        loadsettings(info.absoluteFilePath());
    } else {
        loadsettings();
    }
    QDir::setCurrent(home);
    return true;
}

void warn(const QStringList &warnings)
{
    for (const QString &warning : warnings)
        err(QString(warning).replace(QChar(13), QLatin1Char('\n')));
}

bool readguideorsay(const QString &file, guidereadresult &read, bool writes)
{
    read = readguidefile(file);
    if (!read.doc) {
        err(read.error);
        return false;
    }
    warn(read.warnings);
    // What a damaged file gave is less than the file: written back, the rest would be lost.
    if (read.fileversion > currentguideversion || (writes && read.damaged())) {
        if (writes)
            err(QStringLiteral("%1 is niet omgezet.").arg(file));
        return false;
    }
    return true;
}

bool prepare(const QString &ini, const QString &file, guidereadresult &read, bool writes)
{
    QString error;
    if (!readsettings(ini, &error)) {
        err(error);
        return false;
    }
    return readguideorsay(file, read, writes);
}
