// routello files, pack and overview: a guide's file collection, its zip package without the
// dialog, and its overview, for teachers who package many guides and for tests.

#include "command.h"

#include "model/filecollection.h"
#include "model/guidefile.h"
#include "model/overview.h"
#include "model/settings.h"
#include "package/overviewdocument.h"
#include "package/zippackage.h"
#include "launch/filecheck.h"
#include "launch/filecheckreport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace
{

// The options a command takes, before or after its one file; "--" ends the options.
struct packageargs {
    QString file;
    QString ini;
    QString parts;
    bool all = false;
    bool html = false;
};

// `flags` and `valued` are the options this command knows; false on wrong usage.
bool parseargs(const QStringList &args, const QStringList &flags, const QStringList &valued,
    packageargs &parsed)
{
    QStringList files;
    bool options = true;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (options && arg == QLatin1String("--")) {
            options = false;
        } else if (options && valued.contains(arg)) {
            if (i + 1 >= args.size())
                return false;
            (arg == QLatin1String("--ini") ? parsed.ini : parsed.parts) = args.at(++i);
        } else if (options && flags.contains(arg)) {
            (arg == QLatin1String("--all") ? parsed.all : parsed.html) = true;
        } else if (options && arg.startsWith(u'-') && arg.size() > 1) {
            return false;
        } else {
            files.append(arg);
        }
    }
    if (files.size() != 1)
        return false;
    parsed.file = files.first();
    return true;
}


// Settings and guide for files and pack; a status (non-negative) when either failed.
int prepare(const QStringList &args, const QStringList &flags, const char *usage,
    packageargs &parsed, guidereadresult &read)
{
    if (!parseargs(args, flags, { QStringLiteral("--ini") }, parsed))
        return usageerror(QString::fromUtf8(usage));
    QString error;
    if (!readsettings(parsed.ini, &error)) {
        err(error);
        return 1;
    }
    return readguideorsay(parsed.file, read) ? -1 : 1;
}

} // namespace

int filescommand(const QStringList &args)
{
    packageargs parsed;
    guidereadresult read;
    if (const int status = prepare(args, {}, "files verwacht [--ini INI] BESTAND", parsed, read);
        status >= 0)
        return status;
    const filecollection files = collectfiles(*read.doc, QDir::currentPath());
    if (files.failed()) {
        err(files.error);
        return 1;
    }
    QByteArray text;
    for (const collectedfile &f : files.files) {
        const tbestand &e = f.entry;
        text += (f.key + u'\t' + e.name + u'\t' + e.relfolder + u'\t' + QString::number(e.size)
            + u'\t' + e.date.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + u'\t'
            + (tickedbydefault(e) ? u'1' : u'0') + u'\n')
                    .toUtf8();
    }
    out(text);
    return 0;
}

int packcommand(const QStringList &args)
{
    packageargs parsed;
    guidereadresult read;
    if (const int status = prepare(args, { QStringLiteral("--all") },
            "pack verwacht [--all] [--ini INI] BESTAND", parsed, read);
        status >= 0)
        return status;
    const tstartplanning &guide = *read.doc;
    const filecheckresult check = checkguidefiles(guide, settings(), QDir::currentPath());
    for (const QString &warning : check.warnings)
        err(warning);
    if (check.failed()) {
        err(check.error);
        return 1;
    }
    const QStringList problems = problemlines(check.problems);
    if (!problems.isEmpty()) {
        out((problems.join(u'\n') + u'\n').toUtf8());
        return 1;
    }
    const filecollection files = collectfiles(guide, QDir::currentPath());
    if (files.failed()) {
        err(files.error);
        return 1;
    }
    QList<qsizetype> chosen;
    if (parsed.all) {
        for (qsizetype i = 0; i < files.files.size(); ++i)
            chosen.append(i);
    } else {
        chosen = tickedentries(files);
    }
    const zipwriteresult written = writezip(
        archivename(QFileInfo(guide.fullpath).absoluteFilePath()), zipmembers(files, chosen));
    if (!written.ok()) {
        err(written.error);
        return 1;
    }
    out(QStringLiteral("Aantal gezipte bestanden %1\n").arg(written.count).toUtf8());
    return 0;
}

int overviewcommand(const QStringList &args)
{
    packageargs parsed;
    const char *usage = "overview verwacht [--html] [--parts LIJST] BESTAND";
    if (!parseargs(args, { QStringLiteral("--html") }, { QStringLiteral("--parts") }, parsed))
        return usageerror(QString::fromUtf8(usage));
    overviewoptions options;
    if (!parsed.parts.isNull()) {
        options = { false, false, false, false };
        for (const QString &part : parsed.parts.split(u',', Qt::SkipEmptyParts)) {
            const QString p = part.trimmed();
            if (p == QLatin1String("tekstvenster"))
                options.itemtext = true;
            else if (p == QLatin1String("bestanden"))
                options.files = true;
            else if (p == QLatin1String("ontop"))
                options.ontop = true;
            else if (p == QLatin1String("gelinkt"))
                options.linkedguides = true;
            else
                return usageerror(QStringLiteral("onbekend deel '%1'; kies uit "
                                                 "tekstvenster,bestanden,ontop,gelinkt")
                                      .arg(p));
        }
    }
    guidereadresult read;
    if (!readguideorsay(parsed.file, read))
        return 1;
    const overviewresult overview = buildoverview(*read.doc, options, QDir::currentPath());
    warn(overview.warnings);
    out(parsed.html ? overviewhtml(overview.entries, QFileInfo(parsed.file).fileName())
                    : overviewtext(overview.entries));
    return 0;
}
