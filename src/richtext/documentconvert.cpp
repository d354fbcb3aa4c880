/*
 * Reads and writes rich-text files in the format their name or content gives, and converts one
 * file into another. formatofname maps an extension to a format. readdocumentfile takes HTML by
 * that name or by the file's first tag, and hands every other file to openfile, which also reports
 * damage. writedocumentfile picks the writer from the target's name and stores the bytes through
 * savebytes. convertdocument chains the two, after a canonical-path comparison and isdamagedrvf
 * keep a damaged RVF file from being written over.
 */
#include "documentconvert.h"

#include "documentcopy.h"
#include "documentfile.h"
#include "htmlwriter.h"
#include "mimecontent.h"
#include "plaintext.h"
#include "rtfwriter.h"
#include "rvfwriter.h"
#include "scratchdocument.h"

#include "platform/savefile.h"

#include <QFileInfo>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

namespace richtext
{

namespace
{

bool lookshtml(const QByteArray &bytes)
{
    // Only the first 512 bytes are looked at, lowercased, so a tag in any case after leading
    // whitespace counts. A UTF-8 byte order mark before it is skipped by the next line, which then
    // trims again.
    const QByteArray start = bytes.left(512).trimmed().toLower();
    const QByteArray body = start.startsWith("\xEF\xBB\xBF") ? start.mid(3).trimmed() : start;
    return body.startsWith("<!doctype html") || body.startsWith("<html");
}

QString unknownformat(const QString &path)
{
    return QStringLiteral("%1: onbekend bestandstype; gebruik .rvf, .rtf, .html of .txt.")
        .arg(path);
}

} // namespace

namedformat formatofname(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("rvf"))
        return namedformat::rvf;
    if (suffix == QLatin1String("rtf"))
        return namedformat::rtf;
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html"))
        return namedformat::html;
    if (suffix == QLatin1String("txt"))
        return namedformat::text;
    return namedformat::none;
}

bool readdocumentfile(const QString &path, QTextDocument *doc, bool *damaged, QString *error)
{
    *damaged = false;
    QByteArray bytes;
    if (!readbounded(path, &bytes, error))
        return false;
    // An HTML name always takes the HTML path. Any other name, including an unknown one, still
    // takes it when the content starts like HTML, so a renamed page is not read as text.
    if (formatofname(path) != namedformat::html && !lookshtml(bytes))
        return openfile(path, doc, nullptr, error, damaged);
    QString text;
    if (!decodetext(bytes, &text)) {
        *error = QStringLiteral("%1 is geen HTML-bestand.").arg(path);
        return false;
    }
    // As pasted HTML is taken: pictures only from data addresses and bounded like every
    // picture read, nothing fetched from disk or the web.
    QMimeData data;
    data.setHtml(text);
    scratchdocument read;
    QTextCursor cursor(&read);
    if (!insertmimedata(cursor, data, QTextCharFormat())) {
        *error = QStringLiteral("%1 is geen HTML-bestand.").arg(path);
        return false;
    }
    replacedocument(doc, read);
    return true;
}

bool writedocumentfile(const QTextDocument &doc, const QString &path, const editorstylesheet &sheet,
    QStringList *warnings, QString *error)
{
    if (warnings)
        warnings->clear();
    QByteArray bytes;
    switch (formatofname(path)) {
    case namedformat::rvf:
        bytes = rvfwriter::write(doc, warnings, sheet);
        break;
    case namedformat::rtf:
        bytes = rtfwriter::write(doc);
        break;
    case namedformat::html:
        bytes = htmlwriter::write(doc, QFileInfo(path).completeBaseName());
        break;
    case namedformat::text:
        // Plain text gets one newline after the document's last line.
        bytes = plaintext(doc).toUtf8() + '\n';
        break;
    case namedformat::none:
        *error = unknownformat(path);
        return false;
    }
    return savebytes(path, bytes, error);
}

bool isdamagedrvf(const QString &path)
{
    QByteArray bytes;
    QString error;
    // A missing, non-regular or unreadable file counts as not damaged and may be written. Only a
    // read that succeeds and reports RVF with damage returns true.
    if (!QFileInfo(path).isFile() || !readbounded(path, &bytes, &error))
        return false;
    scratchdocument doc;
    fileformat format = fileformat::text;
    bool damaged = false;
    return readrichtext(bytes, &doc, &format, &damaged) && format == fileformat::rvf && damaged;
}

bool convertdocument(const QString &in, const QString &out, QStringList *warnings, QString *error)
{
    // The target's name is checked before the input is read, so an unknown extension fails without
    // reading anything.
    if (formatofname(out) == namedformat::none) {
        *error = unknownformat(out);
        return false;
    }
    scratchdocument doc;
    bool damaged = false;
    if (!readdocumentfile(in, &doc, &damaged, error))
        return false;
    const QFileInfo target(out);
    // Comparing canonical paths catches the same file reached through another spelling or a link.
    // A target that does not exist yet cannot be the input.
    const bool overwritesinput
        = target.exists() && target.canonicalFilePath() == QFileInfo(in).canonicalFilePath();
    // A damaged input written back to itself would lose what follows the damage. A different
    // target that is itself damaged RVF is refused too.
    if ((damaged && overwritesinput) || (!overwritesinput && isdamagedrvf(out))) {
        *error = QStringLiteral("%1 is een beschadigd RVF-bestand en wordt niet overschreven; "
                                "schrijf naar een ander bestand.")
                     .arg(overwritesinput ? in : out);
        return false;
    }
    if (!writedocumentfile(doc, out, editorstylesheet::editor(), warnings, error))
        return false;
    // The damage note goes in after the write, because writedocumentfile clears the warnings
    // first. Prepended, it comes before the writer's own warnings.
    if (damaged && warnings)
        warnings->prepend(
            QStringLiteral("%1 is beschadigd: alleen wat voor de schade staat is omgezet.")
                .arg(in));
    return true;
}

} // namespace richtext
