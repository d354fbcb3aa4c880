// Feeds arbitrary bytes to the guide reader, then dumps and rewrites what it made, so every
// field a damaged guide can reach is also walked by the dump and the writer.
#include "model/guidefile.h"
#include "model/guidejson.h"
#include "model/tstarter.h"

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

    // The reader buffers 64 KiB at a time, which inputs of a few KB never cross. Put a big
    // first item in front of the tree, its size taken from the input so the buffer boundary
    // falls somewhere else each time; read it whole and cut short.
    tstartplanning &doc = *reread.doc;
    tstarter *pad = doc.newitem();
    pad->itemtext = std::make_unique<tRVF>(QByteArray(65536 - qsizetype(size % 4096), 'p'));
    doc.root->children.prepend(pad);
    QByteArray padded;
    QBuffer out3(&padded);
    out3.open(QIODevice::WriteOnly);
    check(writeguide(doc, out3, &error), "a padded guide cannot be written");
    QBuffer whole(&padded);
    whole.open(QIODevice::ReadOnly);
    const guidereadresult big = readguide(whole);
    check(big.doc && big.warnings.isEmpty() && big.doc->itemcount() == doc.itemcount(),
          "a guide that crosses the read buffer reads back with a warning");
    const QByteArray cut = padded.left(padded.size() - 1 - qsizetype(size % 509));
    QBuffer shortened;
    shortened.setData(cut);
    shortened.open(QIODevice::ReadOnly);
    check(!readguide(shortened).warnings.isEmpty(), "a guide cut short reads without a warning");
    return 0;
}
