// routello findprogram, associate, readonly and start: the program search, the file
// associations, the read-only marking and the start of a (Windows) program, without a window.

#include "arguments.h"
#include "command.h"

#include "model/drivesearch.h"
#include "model/guidefile.h"
#include "model/settings.h"
#include "model/tstartplanning.h"
#include "package/associations.h"
#include "package/readonlymarking.h"
#include "platform/winebridge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Searches for each positional name in turn: on the drives when no --root is given, otherwise only
// in the given folders. Found paths go to stdout and missing names to stderr. Every name is
// searched even after a miss, and the exit code is 1 if any name was not found.
int findprogramcommand(const arguments &args)
{
    const QStringList roots = args.values("root");
    QDateTime date = programsearchdate();
    if (args.isset("after")) {
        const QString after = args.value("after");
        const QDate day = QDate::fromString(after, Qt::ISODate);
        if (!day.isValid())
            return usageerror(QStringLiteral("ongeldige datum '%1'").arg(after));
        // The --after day starts at midnight local time; a string that is not an ISO date gives a
        // usage error with exit code 2.
        date = QDateTime(day, QTime(0, 0));
    }
    int status = 0;
    for (const QString &name : args.positional()) {
        const QString found
            = roots.isEmpty() ? searchdrives(name, date) : searchfolders(name, date, roots);
        if (found.isEmpty()) {
            err(QStringLiteral("%1: niet gevonden").arg(name));
            status = 1;
        } else {
            out((found + u'\n').toUtf8());
        }
    }
    return status;
}

// The settings must be read before createassociaties uses settings(); failing to read them exits
// 1. The result lines are printed either way, and the exit code is 1 when any problem was
// reported.
int associatecommand(const arguments &args)
{
    QString error;
    if (!readsettings(args.value("ini"), &error)) {
        err(error);
        return 1;
    }
    // The guides open in the authoring program installed beside this tool.
    const QString guideprogram
        = QCoreApplication::applicationDirPath() + QStringLiteral("/maakroutello");
    const associationresult result
        = createassociaties(settings(), guideprogram, QCoreApplication::applicationFilePath());
    const QStringList lines = associationlines(result);
    out((lines.join(u'\n') + u'\n').toUtf8());
    return result.problems.isEmpty() ? 0 : 1;
}

int readonlycommand(const arguments &args)
{
    // Only exactly "on" or "off" is accepted; anything else is a usage error.
    if (args.at(0) != u"on" && args.at(0) != u"off")
        return args.usageerror();
    guidereadresult read;
    if (!prepare(args.value("ini"), args.at(1), read))
        return 1;
    // A damaged guide names only part of its files: marking a part would look like the whole.
    if (read.damaged()) {
        err(QStringLiteral("De bestanden van %1 zijn niet aangepast.").arg(args.at(1)));
        return 1;
    }
    // An error stops the command at once. Paths that could not be changed are each reported, yet
    // "Klaar" is still printed, and the exit code is 1 if any path stayed unchanged.
    const readonlyresult result = markreadonly(*read.doc, args.at(0) == u"on", QDir::currentPath());
    if (!result.error.isEmpty()) {
        err(result.error);
        return 1;
    }
    for (const QString &path : result.unchanged)
        err(QStringLiteral("Kan %1 niet aanpassen").arg(path));
    out("Klaar\n");
    return result.unchanged.isEmpty() ? 0 : 1;
}

// A name containing a slash is taken as a path from the current folder; any other name is looked
// up on PATH by findExecutable, which returns an empty string when nothing is found. The program
// must be an existing regular file, and it runs in the current folder with the remaining
// positional arguments.
int startcommand(const arguments &args)
{
    processcall call;
    call.workingfolder = QDir::currentPath();
    const QString &program = args.at(0);
    call.program = program.contains(u'/') ? QFileInfo(program).absoluteFilePath()
                                          : QStandardPaths::findExecutable(program);
    call.arguments = args.positional().mid(1);
    if (call.program.isEmpty() || !QFileInfo(call.program).isFile()) {
        err(QStringLiteral("Programma %1 niet gevonden").arg(program));
        return 1;
    }
    bool winemissing = false;
    // startprogram sets winemissing so that a missing Wine gets its own message instead of the
    // general failure line.
    if (startprogram(call, &winemissing))
        return 0;
    err(winemissing ? winemissingmessage(call.program)
                    : QStringLiteral("Kan %1 niet starten").arg(call.program));
    return 1;
}
