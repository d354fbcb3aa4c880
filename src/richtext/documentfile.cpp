/*
 * Reads documents from disk by their content and writes RTF and HTML. readbounded caps what is
 * read at maxdocumentbytes. readrichtext tries RTF first and then RVF, accepting RVF only behind a
 * plausible header of integers; decodetext is the plain-text fallback and rejects binary data.
 * openfile and insertdocumentfile read through readfile into a scratch document first and only
 * then pass it to replacedocument or insertdocument, so a failed read leaves the target untouched.
 * Saving goes through savebytes with the writer's output, and a picture is built into a scratch
 * document by documentbuilder before it is inserted.
 */
#include "documentfile.h"

#include "codepage.h"
#include "documentbuilder.h"
#include "documentcopy.h"
#include "htmlwriter.h"
#include "itemtext.h"
#include "rtfreader.h"
#include "rtfwriter.h"
#include "rvfreader.h"
#include "scratchdocument.h"

#include "platform/savefile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>

namespace richtext {

namespace {

// Every RVF record header, the version line included, starts with at least three integers
// separated by single blanks.
bool plausiblervf(const QByteArray &bytes)
{
    // A trace: "12 3 0\n" yields three integers and passes, while "12 appels" fails at 'a', where
    // no digit follows the blank. "1 2\n" stops at the line end with two integers and fails the
    // final count.
    int integers = 0;
    qsizetype p = 0;
    while (integers < 3) {
        if (p < bytes.size() && bytes[p] == '-')
            ++p;
        const qsizetype digits = p;
        // A single integer is read for at most ten digits; an eleventh digit is neither a blank
        // nor a line end, so the header is rejected.
        while (p < bytes.size() && p - digits < 10 && bytes[p] >= '0' && bytes[p] <= '9')
            ++p;
        if (p == digits)
            return false;
        ++integers;
        // The header may also end at the end of the data or at a CR or LF; the count returned
        // below then decides.
        if (p == bytes.size() || bytes[p] == '\r' || bytes[p] == '\n')
            break;
        if (bytes[p] != ' ')
            return false;
        ++p;
    }
    return integers >= 3;
}

// Text holds no zero characters and hardly any other control characters.
bool looksbinary(const QString &text)
{
    // The data counts as binary at the first NUL, or when control characters make up more than one
    // percent of it: in 1000 characters, 11 controls give 11 > 10. Tab, LF, CR, FF and 0x1A are
    // not counted, and empty text is never binary.
    qsizetype controls = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0)
            return true;
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f' && u != 0x1A) || u == 0x7F)
            ++controls;
    }
    return controls > text.size() / 100;
}

} // namespace

bool readbounded(const QString &path, QByteArray *bytes, QString *error)
{
    // A folder, device or pipe is no document (and a pipe could keep the read waiting).
    const QFileInfo info(path);
    // A missing path passes this check; the open below then fails and reports the error.
    if (info.exists() && !info.isFile()) {
        *error = QStringLiteral("Kan %1 niet lezen: het is geen bestand.").arg(path);
        return false;
    }
    const QString toolarge = QStringLiteral("%1 is te groot: meer dan %2 MB.").arg(path).arg(maxdocumentbytes >> 20);
    // The size on disk is checked before reading, so a large file is refused without being loaded.
    if (info.size() > maxdocumentbytes) {
        *error = toolarge;
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Kan %1 niet lezen: %2").arg(path, file.errorString());
        return false;
    }
    *bytes = file.read(maxdocumentbytes + 1);
    // Reading one byte past the limit is how a file that grew after the size check is caught.
    if (bytes->size() > maxdocumentbytes) {
        bytes->clear();
        *error = toolarge; // it grew while being read
        return false;
    }
    // A read error is checked after the size test, so a file that is too large is reported as too
    // large even when the read also failed.
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("Kan %1 niet lezen: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool readrichtext(const QByteArray &bytes, QTextDocument *doc, fileformat *format, bool *damaged)
{
    // RTF is recognised first; RVF is tried only when the bytes are not RTF and pass plausiblervf.
    const bool rtf = rtfreader::looksrtf(bytes);
    if (!rtf && !plausiblervf(bytes))
        return false;
    bool broken = false;
    // RVF is read against the item-text editor's style sheet, and only RVF reading can report
    // damage.
    if (rtf ? !rtfreader::read(bytes, doc) : !rvfreader::read(bytes, doc, editorstylesheet::editor(), &broken))
        return false;
    // The outputs are written only on success, so on false the caller's values stay as they were.
    if (format)
        *format = rtf ? fileformat::rtf : fileformat::rvf;
    if (damaged)
        *damaged = broken;
    return true;
}

bool decodetext(const QByteArray &bytes, QString *text)
{
    QString decoded;
    // UTF-16 requires a byte-order mark, and an odd byte count cannot be UTF-16, so it is rejected
    // outright.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        if (bytes.size() % 2 != 0)
            return false;
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                             QStringConverter::Flag::Stateless);
        decoded = utf16(QByteArrayView(bytes).sliced(2));
        if (utf16.hasError())
            return false;
    } else {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        // A UTF-8 byte-order mark is skipped so it does not end up in the text.
        const QByteArrayView body = bytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
        decoded = utf8(body);
        // Bytes that are not valid UTF-8 fall back to code page 1252: a lone 0xE9, for example,
        // fails as UTF-8 and is then decoded as a single character.
        if (utf8.hasError())
            decoded = decodecodepage(1252, body.data(), body.size());
    }
    // The binary test runs on the decoded text, whichever decoding was used.
    if (looksbinary(decoded))
        return false;
    *text = decoded;
    return true;
}

namespace {

// The file's content by kind into `read`, which must be empty.
bool readfile(const QString &path, QTextDocument *read, fileformat *format, QString *error,
    bool *damaged = nullptr)
{
    QByteArray bytes;
    if (!readbounded(path, &bytes, error))
        return false;
    // Cleared before reading, so a plain-text file reports no damage.
    if (damaged)
        *damaged = false;
    if (readrichtext(bytes, read, format, damaged))
        return true;
    QString text;
    if (!decodetext(bytes, &text)) {
        *error = QStringLiteral("%1 is geen RTF-, RVF- of tekstbestand.").arg(path);
        return false;
    }
    QTextCursor cursor(read);
    // Whether anything was inserted is ignored, so an empty file or one made only of filtered
    // characters opens as an empty document.
    insertplaintext(cursor, text, QTextCharFormat());
    if (format)
        *format = fileformat::text;
    return true;
}

} // namespace

// damaged is valid only when this returns true; replacedocument also clears the undo history and
// the modified flag.
bool openfile(const QString &path, QTextDocument *doc, fileformat *format, QString *error, bool *damaged)
{
    // Read aside first: a file that turns out unreadable leaves the document as it was.
    scratchdocument read;
    if (!readfile(path, &read, format, error, damaged))
        return false;
    replacedocument(doc, read);
    return true;
}

bool insertdocumentfile(QTextCursor &cursor, const QString &path, QString *error)
{
    scratchdocument read;
    // No format is asked for, since an insertion keeps the document's own format.
    if (!readfile(path, &read, nullptr, error))
        return false;
    insertdocument(cursor, &read);
    return true;
}

bool savertf(const QTextDocument &doc, const QString &path, QString *error)
{
    return savebytes(path, rtfwriter::write(doc), error);
}

bool exporthtml(const QTextDocument &doc, const QString &path, QString *error)
{
    // The page title is the file's name without its suffixes: "notes.html" gives "notes".
    return savebytes(path, htmlwriter::write(doc, QFileInfo(path).completeBaseName()), error);
}

// Some traces: "map/notities.TXT" has the suffix "TXT", so its stem "map/notities" becomes
// "map/notities.rvf"; "README" has no suffix and becomes "README.rvf"; "a.RTF" is kept, since the
// comparison ignores case.
QString proposedsavename(const QString &openedpath)
{
    if (openedpath.isEmpty())
        return QStringLiteral("Untitled.rvf");
    const QFileInfo info(openedpath);
    const QString suffix = info.suffix();
    if (suffix.compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0
        || suffix.compare(QLatin1String("rvf"), Qt::CaseInsensitive) == 0)
        return openedpath;
    // The suffix and its dot are cut off the full path, so the directory is kept.
    const QString stem = suffix.isEmpty() ? openedpath : openedpath.left(openedpath.size() - suffix.size() - 1);
    return stem + QStringLiteral(".rvf");
}

bool insertpicturefile(QTextCursor &cursor, const QString &path, QString *error)
{
    QByteArray bytes;
    // The same size limit as for documents applies; readbounded fills error when it fails.
    if (!readbounded(path, &bytes, error))
        return false;
    if (!insertpicturebytes(cursor, bytes)) {
        *error = QStringLiteral("%1 is geen afbeelding.").arg(path);
        return false;
    }
    return true;
}

// An empty size and a default character format are passed to the builder; insertdocument then
// gives the picture a fresh name in the cursor's document.
bool insertpicturebytes(QTextCursor &cursor, const QByteArray &bytes)
{
    scratchdocument picture;
    documentbuilder builder(&picture);
    if (!builder.picture(bytes, QSizeF(), QTextCharFormat()))
        return false;
    insertdocument(cursor, &picture);
    return true;
}

} // namespace richtext
