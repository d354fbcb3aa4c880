// routello dump and resave: the guide file as the reader sees it, and rewritten at version 38.

#include "arguments.h"
#include "command.h"
#include "model/guidefile.h"
#include "model/guidejson.h"

int dumpcommand(const arguments &args)
{
    // Scripts name the form they parse; JSON is the only one.
    if (!args.isset("json"))
        return args.usageerror();
    // The reader's warnings are part of the JSON, and a newer guide shows as the reader gives it.
    const guidereadresult result = readguidefile(args.at(0));
    if (!result.doc) {
        err(result.error);
        return 1;
    }
    out(guidejson(result));
    return 0;
}

int resavecommand(const arguments &args)
{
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
