// routello commandlines and check: what double-clicking each item would start, and the file
// check, for a guide file, with the settings of an installation.

#include "command.h"

#include "model/guidefile.h"
#include "model/settings.h"
#include "model/tstarter.h"
#include "launch/commandline.h"
#include "launch/filecheck.h"
#include "launch/filecheckreport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace
{

struct launchargs {
    QString ini;
    QString file;
};

// [--ini INI] FILE; false on wrong usage.
bool parseargs(const QStringList &args, launchargs &parsed)
{
    QStringList rest = args;
    if (!rest.isEmpty() && rest.first() == QLatin1String("--ini")) {
        if (rest.size() < 2)
            return false;
        parsed.ini = rest.at(1);
        rest = rest.mid(2);
    }
    if (rest.size() != 1 || rest.first().startsWith(QLatin1String("--")))
        return false;
    parsed.file = rest.first();
    return true;
}


// Reads the settings and the guide; exits with a status (non-negative) on failure.
int prepare(const QStringList &args, const char *usage, guidereadresult &read)
{
    launchargs parsed;
    if (!parseargs(args, parsed))
        return usageerror(QString::fromUtf8(usage));
    QString error;
    if (!readsettings(parsed.ini, &error)) {
        err(error);
        return 1;
    }
    return readguideorsay(parsed.file, read) ? -1 : 1;
}

} // namespace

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

int commandlinescommand(const QStringList &args)
{
    guidereadresult read;
    if (const int status = prepare(args, "commandlines verwacht [--ini INI] BESTAND", read);
        status >= 0)
        return status;
    const tstartplanning &guide = *read.doc;
    QByteArray text;
    walkitems(guide.root, [&](const tstarter *item) {
        if (item == guide.root)
            return;
        text += (item->caption + u'\t' + QString::number(item->kind) + u'\t'
            + itemcommandline(*item, guide.folder) + u'\n')
                    .toUtf8();
    });
    out(text);
    return 0;
}

int checkcommand(const QStringList &args)
{
    guidereadresult read;
    if (const int status = prepare(args, "check verwacht [--ini INI] BESTAND", read); status >= 0)
        return status;
    const filecheckresult result = checkguidefiles(*read.doc, settings(), QDir::currentPath());
    for (const QString &warning : result.warnings)
        err(warning);
    if (result.failed()) {
        err(result.error);
        return 1;
    }
    const QStringList lines = problemlines(result.problems);
    if (lines.isEmpty()) {
        out((noproblemstext() + u'\n').toUtf8());
        return 0;
    }
    out((lines.join(u'\n') + u'\n').toUtf8());
    return 1;
}
