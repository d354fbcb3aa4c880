// routello text: an RTF or RVF file as plain text or HTML, read by the rich-text layer.

#include "arguments.h"
#include "command.h"
#include "startup.h"
#include "richtext/htmlwriter.h"
#include "richtext/itemtext.h"
#include "richtext/plaintext.h"

#include <QFileInfo>
#include <QTextDocument>

int textcommand(const arguments &args)
{
    const QString &file = args.at(0);
    QTextDocument doc;
    QString error;
    if (!richtext::loadfile(file, &doc, &error)) {
        err(error);
        return 1;
    }
    if (args.isset("html")) {
        // The title is the name as given, not the stand-in a name of other bytes gets.
        const QString given = QString::fromUtf8(shownnames(file.toUtf8()));
        out(richtext::htmlwriter::write(doc, QFileInfo(given).fileName()));
        return 0;
    }
    out(richtext::plaintext(doc).toUtf8() + '\n');
    return 0;
}
