// Reading a guide as every command does: the reader's warnings on standard error, the error
// when it cannot be read.

#include "command.h"

#include "model/guidefile.h"

void warn(const QStringList &warnings)
{
    for (const QString &warning : warnings)
        err(QString(warning).replace(QChar(13), QLatin1Char('\n')));
}

bool readguideorsay(const QString &file, guidereadresult &read, bool refusenewer)
{
    read = readguidefile(file);
    if (!read.doc) {
        err(read.error);
        return false;
    }
    warn(read.warnings);
    if (refusenewer && read.fileversion > currentguideversion) {
        err(QStringLiteral("%1 is niet omgezet.").arg(file));
        return false;
    }
    return true;
}
