// Reading the settings and a guide as every command does: the reader's warnings on standard
// error, the error when a file cannot be read.

#include "command.h"

#include "model/guidefile.h"
#include "model/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

bool readsettings(const QString &ini, QString *error)
{
    const QString home = QDir::currentPath();
    bool ok = true;
    if (!ini.isEmpty()) {
        const QFileInfo info(ini);
        if (!info.isFile()) {
            *error = QStringLiteral("Kan instellingen %1 niet lezen.").arg(ini);
            return false;
        }
        if (info.fileName().compare(QLatin1String("guide.INI"), Qt::CaseInsensitive) == 0) {
            setprogramfolder(info.absolutePath());
            loadsettings();
        } else {
            // The reader only knows guide.INI: read a copy by that name, then make the
            // locations absolute against the folder of the file that was given.
            QTemporaryDir copy;
            ok = copy.isValid()
                && QFile::copy(info.absoluteFilePath(), copy.filePath(QStringLiteral("guide.INI")));
            if (ok) {
                setprogramfolder(copy.path());
                loadsettings();
                setprogramfolder(info.absolutePath());
                makesettingsabsolute();
            } else {
                *error = QStringLiteral("Kan instellingen %1 niet lezen.").arg(ini);
            }
        }
    } else {
        loadsettings();
    }
    QDir::setCurrent(home);
    return ok;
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
