// Feeds arbitrary bytes to the guide reader, then dumps and rewrites what it made, so every
// field a damaged guide can reach is also walked by the dump and the writer.
#include "model/guidefile.h"
#include "model/guidejson.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// A broken promise of the reader or writer: say which, then crash so libFuzzer keeps the input.
void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "guide_fuzzer: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // No copy: the reader must stay inside these bytes.
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer in;
    in.setData(input);
    check(in.open(QIODevice::ReadOnly), "cannot open the input buffer");

    const guidereadresult result = readguide(in);
    check(bool(result.doc), "the reader gave no document");

    const QByteArray json = guidejson(result);
    check(!json.isEmpty(), "empty dump");

    QByteArray written;
    QBuffer out(&written);
    check(out.open(QIODevice::WriteOnly), "cannot open the output buffer");
    // Whatever the reader made must be savable, and saving is stable: the bytes written from
    // a guide read back from our own output are the same bytes.
    QString error;
    check(writeguide(*result.doc, out, &error), "a guide as read cannot be written");
    out.close();

    QBuffer again(&written);
    again.open(QIODevice::ReadOnly);
    const guidereadresult reread = readguide(again);
    check(reread.doc && reread.warnings.isEmpty() && reread.fileversion == currentguideversion,
          "the writer's output reads back with a warning");
    QByteArray rewritten;
    QBuffer out2(&rewritten);
    out2.open(QIODevice::WriteOnly);
    check(writeguide(*reread.doc, out2, &error), "a rewritten guide cannot be written");
    check(rewritten == written, "writing a guide read from our own output changes its bytes");
    return 0;
}
