// Feeds arbitrary bytes to the RTF reader, then writes what it made as RTF and HTML and reads
// our own RTF back: the reader stays inside its input, and the writer's output reads back with
// the same text.
#include "richtextcheck.h"

#include "richtext/htmlwriter.h"
#include "richtext/plaintext.h"
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"
#include "richtext/textproperties.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using fuzzcheck::check;
using fuzzcheck::signature;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // No copy: the reader must stay inside these bytes.
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument doc;
    const bool rtf = richtext::rtfreader::read(input, &doc);
    check(rtf == richtext::rtfreader::looksrtf(input), "read and looksrtf disagree");
    // Every character of the document came from at least one byte of input.
    check(doc.characterCount() <= qsizetype(size) + 2, "the document is larger than its input");
    const QByteArray written = richtext::rtfwriter::write(doc);
    richtext::htmlwriter::write(doc);
    QTextDocument back;
    check(richtext::rtfreader::read(written, &back), "our own RTF does not read");
    // What we write, we read back with the same text.
    check(richtext::plaintext(doc) == richtext::plaintext(back), "our own RTF reads back with other text");
    if (signature(doc) != signature(back)) {
        std::fprintf(stderr, "A:%s\nB:%s\n", qPrintable(signature(doc)), qPrintable(signature(back)));
        check(false, "our own RTF reads back with other formats, styles or links");
    }
    return 0;
}
