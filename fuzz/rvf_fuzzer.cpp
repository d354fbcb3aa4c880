// Feeds arbitrary bytes to the RVF reader, then writes what it made as RTF and HTML and reads
// that RTF back with the same text: the reader stays inside its input and skips what it does
// not know.
#include "richtextcheck.h"

#include "richtext/htmlwriter.h"
#include "richtext/plaintext.h"
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"
#include "richtext/rvfreader.h"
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
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument doc;
    richtext::rvfreader::read(input, &doc);
    check(doc.characterCount() <= qsizetype(size) + 2, "the document is larger than its input");
    const QByteArray written = richtext::rtfwriter::write(doc);
    richtext::htmlwriter::write(doc);
    QTextDocument back;
    check(richtext::rtfreader::read(written, &back), "our RTF of an RVF block does not read");
    check(richtext::plaintext(doc) == richtext::plaintext(back), "our RTF of an RVF block reads back with other text");
    if (signature(doc) != signature(back)) {
        std::fprintf(stderr, "A:%s\nB:%s\n", qPrintable(signature(doc)), qPrintable(signature(back)));
        check(false, "our RTF of an RVF block reads back with other formats, styles or links");
    }
    return 0;
}
