// routello convert: an RVF, RTF or HTML file into the format the output name says, by the
// same code as the RVF editor window's save.

#include "arguments.h"
#include "command.h"
#include "richtext/documentconvert.h"

int convertcommand(const arguments &args)
{
    QStringList warnings;
    QString error;
    const bool done = richtext::convertdocument(args.at(0), args.at(1), &warnings, &error);
    for (const QString &warning : warnings)
        err(warning);
    if (!done) {
        err(error);
        return 1;
    }
    return 0;
}
