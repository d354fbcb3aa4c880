// The guide reader alone, on arbitrary bytes: it never fails outward, and everything it keeps
// came out of the input. Reading only, so it runs many times faster than guide_fuzzer.
#include "fuzzcheck.h"

#include "model/guidefile.h"
#include "model/tstarter.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

using fuzzcheck::check;

namespace {

// The bytes of item texts, pictures and texts the guide holds; a text has at least one byte
// per character in the file.
qint64 payload(const tstartplanning &doc)
{
    qint64 total = doc.legacytext.size() + doc.titletext1.size() + doc.titletext2.size()
        + doc.titletext3.size() + doc.listtitle.size() + doc.listsubtitle.size()
        + doc.extraprogramcaption.size() + doc.extraprogrampath.size() + doc.advicefile.size()
        + doc.updateaddress.size();
    for (const auto *bitmap : {&doc.leftbitmap, &doc.backgroundbitmap, &doc.middlebitmap, &doc.rightbitmap})
        total += *bitmap ? (*bitmap)->size() : 0;
    for (const auto *jpeg : {&doc.leftjpeg, &doc.backgroundjpeg, &doc.middlejpeg, &doc.rightjpeg})
        total += *jpeg ? (*jpeg)->data().size() : 0;
    walkitems(doc.root, [&](const tstarter *item) {
        total += item->caption.size() + item->curvixdocument.size() + item->numoradocument.size()
            + item->extradocument.size() + item->linkedguide.size();
        if (item->itemtext)
            total += item->itemtext->size();
    });
    return total;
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
    check(result.doc->root != nullptr, "the reader gave a guide without a root");
    // A new guide's two items aside, every item needs bytes of its own.
    check(result.doc->itemcount() <= qsizetype(size) + 2, "more items than input bytes");
    // A field is either read from the file or keeps a new guide's value.
    static const qint64 defaults = payload(tstartplanning(301, 105));
    check(payload(*result.doc) <= qint64(size) + defaults, "the guide holds more than its input");
    check(size > 0 || result.damaged(), "an empty file reads as a sound guide");
    return 0;
}
