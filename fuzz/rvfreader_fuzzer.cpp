// The RVF reader alone, on arbitrary bytes: it stays inside its input, skips what it does not
// know and makes no more text than the input holds. Reading only, so it runs many times faster
// than rvf_fuzzer.
#include "fuzzcheck.h"

#include "richtext/rvfreader.h"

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
    const bool rvf = richtext::rvfreader::read(input, &doc);
    check(rvf || doc.isEmpty(), "bytes that are not RVF gave text");
    check(doc.characterCount() <= qsizetype(size) + 2, "the document is larger than its input");
    return 0;
}
