// routello commandlines and check: what double-clicking each item would start, and the file
// check, for a guide file, with the settings of an installation.

#include "arguments.h"
#include "command.h"

#include "model/guidefile.h"
#include "model/settings.h"
#include "model/tstarter.h"
#include "launch/commandline.h"
#include "launch/filecheck.h"
#include "launch/filecheckreport.h"

#include <QDir>

// Prints one tab-separated line per item: its caption, its kind as a number and the command line
// itemcommandline builds against the guide's folder. Returns 1 only when prepare fails.
int commandlinescommand(const arguments &args)
{
    guidereadresult read;
    if (!prepare(args.value("ini"), args.at(0), read))
        return 1;
    const tstartplanning &guide = *read.doc;
    QByteArray text;
    walkitems(guide.root, [&](const tstarter *item) {
        // walkitems also visits the root itself; it is skipped so that only the items below it get
        // a line.
        if (item == guide.root)
            return;
        text += (item->caption + u'\t' + QString::number(item->kind) + u'\t'
            + itemcommandline(*item, guide.folder) + u'\n')
                    .toUtf8();
    });
    out(text);
    return 0;
}

// Warnings go to stderr and never change the exit code; a failed check exits 1 with its error.
// Problem lines go to stdout and also give 1, so 0 means the check found nothing to report.
int checkcommand(const arguments &args)
{
    guidereadresult read;
    if (!prepare(args.value("ini"), args.at(0), read))
        return 1;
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
