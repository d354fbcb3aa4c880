// routello findprogram, associate, readonly and start: the program search, the file
// associations, the read-only marking and the start of a (Windows) program, without a window.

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

namespace
{

// Takes "--name VALUE" out of `args` wherever it stands; false when the value is missing.
bool takeoption(QStringList &args, const QString &name, QStringList &values)
{
    for (qsizetype i = 0; i < args.size();) {
        if (args.at(i) != name) {
            ++i;
            continue;
        }
        if (i + 1 >= args.size())
            return false;
        values << args.at(i + 1);
        args.remove(i, 2);
    }
    return true;
}

bool hasunknownoption(const QStringList &args)
{
    for (const QString &arg : args)
        if (arg.startsWith(QLatin1String("--")))
            return true;
    return false;
}

} // namespace

int findprogramcommand(const QStringList &args)
{
    const QString usage
        = QStringLiteral("findprogram verwacht [--after JJJJ-MM-DD] [--root MAP]... NAAM...");
    QStringList rest = args;
    QStringList after;
    QStringList roots;
    if (!takeoption(rest, QStringLiteral("--after"), after)
        || !takeoption(rest, QStringLiteral("--root"), roots) || after.size() > 1 || rest.isEmpty()
        || hasunknownoption(rest))
        return usageerror(usage);
    QDateTime date = programsearchdate();
    if (!after.isEmpty()) {
        const QDate day = QDate::fromString(after.first(), Qt::ISODate);
        if (!day.isValid())
            return usageerror(QStringLiteral("ongeldige datum '%1'").arg(after.first()));
        date = QDateTime(day, QTime(0, 0));
    }
    int status = 0;
    for (const QString &name : std::as_const(rest)) {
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

int associatecommand(const QStringList &args)
{
    QStringList rest = args;
    QStringList ini;
    if (!takeoption(rest, QStringLiteral("--ini"), ini) || ini.size() > 1 || !rest.isEmpty())
        return usageerror(QStringLiteral("associate verwacht [--ini INI]"));
    QString error;
    if (!readsettings(ini.value(0), &error)) {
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

int readonlycommand(const QStringList &args)
{
    const QString usage = QStringLiteral("readonly verwacht on|off [--ini INI] BESTAND");
    QStringList rest = args;
    QStringList ini;
    if (!takeoption(rest, QStringLiteral("--ini"), ini) || ini.size() > 1 || rest.size() != 2
        || hasunknownoption(rest) || (rest.first() != u"on" && rest.first() != u"off"))
        return usageerror(usage);
    const bool readonly = rest.first() == u"on";
    const QString home = QDir::currentPath();
    QString error;
    if (!readsettings(ini.value(0), &error)) {
        err(error);
        return 1;
    }
    const guidereadresult read = readguidefile(rest.at(1));
    if (!read.doc) {
        err(read.error);
        return 1;
    }
    const readonlyresult result = markreadonly(*read.doc, readonly, home);
    if (!result.error.isEmpty()) {
        err(result.error);
        return 1;
    }
    for (const QString &path : result.unchanged)
        err(QStringLiteral("Kan %1 niet aanpassen").arg(path));
    out("Klaar\n");
    return result.unchanged.isEmpty() ? 0 : 1;
}

int startcommand(const QStringList &args)
{
    if (args.isEmpty())
        return usageerror(QStringLiteral("start verwacht PROGRAMMA [ARG]..."));
    processcall call;
    call.workingfolder = QDir::currentPath();
    const QString program = args.first();
    call.program = program.contains(u'/') ? QFileInfo(program).absoluteFilePath()
                                          : QStandardPaths::findExecutable(program);
    call.arguments = args.mid(1);
    if (call.program.isEmpty() || !QFileInfo(call.program).isFile()) {
        err(QStringLiteral("Programma %1 niet gevonden").arg(program));
        return 1;
    }
    bool winemissing = false;
    if (startprogram(call, &winemissing))
        return 0;
    err(winemissing ? winemissingmessage(call.program)
                    : QStringLiteral("Kan %1 niet starten").arg(call.program));
    return 1;
}
