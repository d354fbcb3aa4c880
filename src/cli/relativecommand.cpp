// routello relative: a guide's absolute file names made relative to where it is written, the
// same conversion as "Relatieve paden", for teachers who move many guides at once.

#include "arguments.h"
#include "command.h"

#include "model/guidefile.h"
#include "model/relativepaths.h"

#include <QFileInfo>

int relativecommand(const arguments &args)
{
    relativegroups groups { args.isset("files"), args.isset("inifiles"), args.isset("program") };
    if (!groups.files && !groups.settingsfiles && !groups.program)
        groups = { true, true, true };

    const QString &in = args.at(0);
    const QString &outfile = args.at(1);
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
