// Reads arbitrary bytes as RVF, writes the document as RVF with our writer and reads that
// back: our own RVF is never damaged, reads back as the same document, and writing it again
// gives the same bytes.
#include "richtextcheck.h"

#include "richtext/plaintext.h"
#include "richtext/rvfreader.h"
#include "richtext/rvfwriter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdio>

using fuzzcheck::check;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument doc;
    richtext::rvfreader::read(input, &doc);
    const QByteArray written = richtext::rvfwriter::write(doc);
    QTextDocument back;
    bool damaged = true;
    check(richtext::rvfreader::read(written, &back, richtext::editorstylesheet::editor(), &damaged),
        "our RVF does not read");
    check(!damaged, "our RVF reads as damaged");
    check(richtext::plaintext(doc) == richtext::plaintext(back),
        "our RVF reads back with other text");
    const QString before = fuzzcheck::signature(doc, true),
                  after = fuzzcheck::signature(back, true);
    if (before != after) {
        std::fprintf(stderr, "A:%s\nB:%s\n", qPrintable(before), qPrintable(after));
        check(false, "our RVF reads back with other formats, styles or links");
    }
    check(richtext::rvfwriter::write(back) == written, "our RVF read back writes other bytes");
    return 0;
}
