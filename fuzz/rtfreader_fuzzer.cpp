// The RTF reader alone, on arbitrary bytes: it stays inside its input and makes no more text
// than the input holds. Reading only, so it runs many times faster than rtf_fuzzer.
#include "fuzzcheck.h"

#include "richtext/rtfreader.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

using fuzzcheck::check;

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
    check(rtf || doc.isEmpty(), "bytes that are not RTF gave text");
    // Every character of the document came from at least one byte of input.
    check(doc.characterCount() <= qsizetype(size) + 2, "the document is larger than its input");
    return 0;
}
