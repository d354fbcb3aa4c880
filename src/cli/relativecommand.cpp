// routello relative: a guide's absolute file names made relative to where it is written, the
// same conversion as "Relatieve paden", for teachers who move many guides at once.

#include "command.h"

#include "model/guidefile.h"
#include "model/relativepaths.h"

#include <QFileInfo>

int relativecommand(const QStringList &args)
{
    relativegroups groups;
    QStringList files;
    for (const QString &arg : args) {
        if (arg == QLatin1String("--files"))
            groups.files = true;
        else if (arg == QLatin1String("--inifiles"))
            groups.settingsfiles = true;
        else if (arg == QLatin1String("--program"))
            groups.program = true;
        else if (arg.startsWith(QLatin1String("--")))
            return usageerror(QStringLiteral("onbekende optie '%1' voor relative").arg(arg));
        else
            files.append(arg);
    }
    if (files.size() != 2)
        return usageerror(
            QStringLiteral("relative verwacht [--files] [--inifiles] [--program] IN UIT"));
    if (!groups.files && !groups.settingsfiles && !groups.program)
        groups = { true, true, true };

    const QString &in = files.at(0);
    const QString &outfile = files.at(1);
    guidereadresult result;
    if (!readguideorsay(in, result, true))
        return 1;

    // Relative to where the guide will be, so it resolves from OUT's folder.
    const QString base = QFileInfo(outfile).absoluteFilePath();
    relativeitems(guideitems(*result.doc), base, groups);
    result.doc->fullpath = outfile;
    QString error;
    if (!writeguidefile(*result.doc, &error)) {
        err(error);
        return 1;
    }
    return 0;
}
