// routello text: an RTF or RVF file as plain text or HTML, read by the rich-text layer.

#include "command.h"
#include "richtext/htmlwriter.h"
#include "richtext/itemtext.h"
#include "richtext/plaintext.h"

#include <QFileInfo>
#include <QTextDocument>

int textcommand(const QStringList &args)
{
    QStringList rest = args;
    const bool html = rest.removeAll(QStringLiteral("--html")) > 0;
    if (rest.size() != 1 || rest.at(0).startsWith(QLatin1String("--")))
        return usageerror(QStringLiteral("text verwacht [--html] BESTAND"));
    QTextDocument doc;
    QString error;
    if (!richtext::loadfile(rest.at(0), &doc, &error)) {
        err(error);
        return 1;
    }
    if (html) {
        out(richtext::htmlwriter::write(doc, QFileInfo(rest.at(0)).fileName()));
        return 0;
    }
    out(richtext::plaintext(doc).toUtf8() + '\n');
    return 0;
}
