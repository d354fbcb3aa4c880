// routello text: an RTF or RVF file as plain text or HTML, read by the rich-text layer.

#include "command.h"
#include "richtext/htmlwriter.h"
#include "richtext/itemtext.h"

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
    // Plain text: pictures drop out, line breaks and paragraphs become new lines.
    QString text = doc.toRawText();
    text.remove(QChar::ObjectReplacementCharacter);
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    out(text.toUtf8() + '\n');
    return 0;
}
