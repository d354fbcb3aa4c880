// routello dump and resave: the guide file as the reader sees it, and rewritten at version 38.

#include "command.h"
#include "model/guidefile.h"
#include "model/guidejson.h"

int dumpcommand(const QStringList &args)
{
    if (args.size() != 2 || args.at(0) != QLatin1String("--json"))
        return usageerror(QStringLiteral("dump verwacht --json BESTAND"));
    const guidereadresult result = readguidefile(args.at(1));
    if (!result.doc) {
        err(result.error);
        return 1;
    }
    out(guidejson(result));
    return 0;
}

int resavecommand(const QStringList &args)
{
    if (args.size() != 2)
        return usageerror(QStringLiteral("resave verwacht IN UIT"));
    guidereadresult result;
    if (!readguideorsay(args.at(0), result, true))
        return 1;
    result.doc->fullpath = args.at(1);
    QString error;
    if (!writeguidefile(*result.doc, &error)) {
        err(error);
        return 1;
    }
    return 0;
}
