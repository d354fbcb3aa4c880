// Writes the seed guides of the guide fuzzer into a folder: a new guide and a small tree with
// pictures from the program's own writer, and older versions built field by field from the
// file tables. Each seed must read back without a warning. Usage: makecorpus <folder>
#include "guidebytes.h"
#include "model/guidefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

struct seeditem
{
    QByteArray caption;
    QByteArray text; // empty: no item text
    qint32 kind = 0;
    QList<seeditem> children;
};

// The item record of version `v`, children first.
void writeitem(guidebytes &b, const seeditem &item, qint32 v)
{
    // The head carries the caption and the number of child records, so a reader knows how many
    // records come before this item's own fields.
    b.itemhead(item.caption, qint32(item.children.size()));
    for (const seeditem &child : item.children)
        writeitem(b, child, v);
    // From version 19 a flag, written true here, comes before the text flag.
    if (v >= 19)
        b.b(true);
    // An item text is a flag and, only when the text is not empty, a 32-bit length and the raw
    // bytes; an empty text costs just the flag.
    b.b(!item.text.isEmpty());
    if (!item.text.isEmpty())
        b.i32(qint32(item.text.size())).raw(item.text);
    // Versions up to 18 have two zero bytes here instead of the later fields.
    if (v <= 18)
        b.raw(QByteArray(2, '\0'));
    b.i32(item.kind);
    for (int i = 0; i < 6; ++i)
        b.i32(i);
    b.text("stat.nmr").text("stat.ini").text("grafiek.cvx").text("grafiek.ini").text("");
    b.i32(3).i32(4);
    b.text("extra.txt");
    // Each later field is written only from the version that has it. For example, v = 18 writes
    // the fields of versions 2, 8, 10, 13, 15 and 18, plus the two zero bytes above, but nothing
    // from 19 or 21 on.
    if (v >= 2)
        b.text("opgave.pdf");
    if (v >= 8)
        b.text("");
    if (v >= 10)
        b.b(true);
    if (v >= 13)
        b.text("film.avi");
    if (v >= 15)
        b.text("");
    if (v >= 18)
        b.text("").text("");
    if (v >= 21)
        b.text("");
    if (v >= 22)
        b.text("").text("les.lct");
    if (v >= 30)
        b.text("").text("kaart.atl");
    // Version 22 adds fields in two places: two texts before the version 30 texts, and these three
    // numbers after them, in the order the file holds them.
    if (v >= 22)
        b.i32(-2).i32(2).i32(0);
    if (v >= 29)
        b.i32(-1).i32(-1).i32(-1).i32(-1);
    if (v >= 31)
        b.text("").text("");
    if (v >= 32)
        b.b(true);
    if (v >= 36)
        b.text("").text("");
    if (v >= 38)
        b.i32(105).i32(301).i32(49);
}

// A picture is a present flag and its bytes. Only from version 7 does a 32-bit length come before
// the bytes, so in older files nothing marks where the picture ends.
void writejpeg(guidebytes &b, const QByteArray &jpeg, qint32 v)
{
    b.b(true);
    if (v >= 7)
        b.i32(qint32(jpeg.size()));
    b.raw(jpeg);
}

// A whole guide of version `v` (v < 38) following the file table.
QByteArray oldguide(qint32 v, const seeditem &root, const QByteArray &bmp, const QByteArray &jpeg)
{
    guidebytes b;
    b.i32(v);
    // From version 33 a 64-bit float follows the version number.
    if (v >= 33)
        b.f64(45000.5);
    writeitem(b, root, v);
    if (v <= 11)
        b.text("oud1").text("oud2").text("oud3");
    b.text("Routello").text("tussentitel").text("Subtitel").text("Subtitel 3").text("KOP");
    // The bitmap goes in with no length before its bytes; the flag after it is written false, so
    // nothing follows for that field.
    b.b(!bmp.isEmpty());
    if (!bmp.isEmpty())
        b.raw(bmp);
    b.b(false);
    b.text("Extra programma").text("extra.exe");
    const qint32 windowtext = qint32(0x80000008u);
    // Fonts accumulate by version: three from 3, three more from 6 and one more from 27.
    if (v >= 3)
        for (int i = 0; i < 3; ++i)
            b.font("MS Sans Serif", 1, -16, 0, windowtext);
    if (v >= 6)
        for (int i = 0; i < 3; ++i)
            b.font("Arial", 2, -13, 1, 0xFF);
    if (v >= 27)
        b.font("Arial", 0, -16, 2, 0);
    if (v >= 3)
        b.i32(0xDFFEFF).i32(0xFFFF00);
    if (v >= 20)
        b.b(false);
    // A 32-bit length and then that many bytes: 5 and the five bytes of the text.
    if (v >= 4)
        b.i32(5).raw("{\\rtf");
    if (v >= 7) {
        b.i32(0xDFFEFF).i32(5).b(true).i32(79).i32(0).i32(79).i32(91);
        b.i32(105).i32(105).i32(49).i32(48).i32(40);
    }
    if (v >= 9)
        b.text("advies.htm");
    // Versions 5 and 6 give the picture no length, so it must be the last thing in the file and
    // the guide ends here. From 7 it has a length and a flag follows it.
    if (v >= 5) {
        if (v < 7) {
            // The old left picture runs to the end of the file.
            writejpeg(b, jpeg, v);
            return b.bytes();
        }
        writejpeg(b, jpeg, v);
        b.b(false);
    }
    if (v >= 24)
        b.b(false).b(false);
    if (v >= 25)
        b.b(false).b(false);
    if (v >= 11)
        b.i32(201).i32(201).i32(201).i32(11).i32(51).i32(74);
    if (v >= 16)
        b.b(true);
    if (v >= 17)
        b.i32(1);
    if (v >= 23)
        b.b(true).i32(255).i32(0x800000).i32(0);
    if (v >= 28)
        b.i32(7);
    if (v >= 26)
        b.text("www.example.org/");
    if (v >= 34)
        b.b(true);
    if (v >= 35)
        for (int i = 0; i < 17; ++i)
            b.b(i % 2);
    return b.bytes();
}

// Wraps the words in a small RTF document with one font and size 24 in half-points, so item texts
// are real RTF.
QByteArray rtf(const char *words)
{
    return QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ") + words + "\\par}";
}

// Six items: a root with three children, the first of which has two of its own. Three of them (the
// root, Procenten and Kaart) have no text, so both branches of the text flag are written.
seeditem smalltree()
{
    seeditem root{"Eerste opdracht", {}, 0, {}};
    seeditem a{"Rekenen", rtf("Tel de getallen op."), 1, {}};
    a.children.append(seeditem{"Breuken", rtf("Maak opgave 3."), 2, {}});
    a.children.append(seeditem{"Procenten", {}, 9, {}});
    root.children.append(a);
    root.children.append(seeditem{"Taal", rtf("Lees de tekst \\b hardop\\b0 ."), 4, {}});
    root.children.append(seeditem{"Kaart", {}, 8, {}});
    return root;
}

// The guide is written into memory by the program's own writer. A guide it refuses ends makecorpus
// with exit code 1 and its error.
QByteArray written(const tstartplanning &doc)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QString error;
    if (!writeguide(doc, out, &error)) {
        std::fprintf(stderr, "makecorpus: %s\n", qPrintable(error));
        std::exit(1);
    }
    return bytes;
}

QByteArray treeguide()
{
    tstartplanning doc(301, 105);
    // Dereferences the new guide's first child, so this relies on a new guide having at least one
    // item under the root.
    doc.root->children.first()->itemtext = std::make_unique<tRVF>(rtf("Welkom."));
    tstarter *parent = doc.newitem();
    parent->caption = QStringLiteral("Hoofdstuk 1 – rekenen");
    parent->itemtextisrtf = true;
    parent->itemtext = std::make_unique<tRVF>(rtf("Lees eerst de uitleg."));
    doc.root->children.append(parent);
    for (int i = 0; i < 2; ++i) {
        tstarter *leaf = doc.newitem();
        leaf->caption = QStringLiteral("Opgave %1").arg(i + 1);
        leaf->kind = i + 1;
        leaf->curvixdocument = QStringLiteral("..\\grafiek%1.cvx").arg(i);
        // Holds a present but empty item text, which differs from a null pointer.
        leaf->itemtext = std::make_unique<tRVF>(QByteArray()); // an empty block
        parent->children.append(leaf);
    }
    doc.leftbitmap = makebmp(4, 3);
    doc.middlebitmap = makebmp(2, 2, true);
    doc.leftjpeg = std::make_unique<tjpegplaatje>(makejpeg(8, 8));
    doc.rightjpeg = std::make_unique<tjpegplaatje>(makejpeg(4, 4));
    doc.legacytext.setbytes(rtf("oud"));
    doc.titletext1 = QStringLiteral("Cursus € wiskunde");
    return written(doc);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makecorpus <folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path()))
        return 1;

    // The same bitmap, JPEG and tree go into most old seeds, so those differ mainly in the layout
    // of their versions; only v30 gets another bitmap.
    const QByteArray bmp = makebmp(3, 2);
    const QByteArray jpeg = makejpeg(8, 8);
    const seeditem tree = smalltree();
    const QList<QPair<QString, QByteArray>> seeds = {
        {"new-v38.rto", written(tstartplanning(301, 105))},
        {"tree-pictures-v38.rto", treeguide()},
        {"v3.rto", oldguide(3, tree, {}, {})},
        {"v5-jpeg-to-end.rto", oldguide(5, tree, bmp, jpeg)},
        {"v6.rto", oldguide(6, tree, {}, jpeg)},
        {"v18.rto", oldguide(18, tree, bmp, {})},
        {"v30.rto", oldguide(30, tree, makebmp(3, 2, true), jpeg)},
        {"v36.rto", oldguide(36, tree, {}, {})},
        {"v39-newer.rto", guidebytes().i32(39).f64(0).bytes()},
    };

    int failures = 0;
    for (const auto &[name, bytes] : seeds) {
        QBuffer in;
        in.setData(bytes);
        in.open(QIODevice::ReadOnly);
        const guidereadresult result = readguide(in);
        // A file above currentguideversion must give exactly one warning, and any other file none.
        // Any other count, or more than 4096 bytes, makes the seed count as a failure, and it is
        // not written.
        const bool newer = result.fileversion > currentguideversion;
        // A seed the reader stumbles over would only teach the fuzzer the error path.
        if (result.warnings.size() != (newer ? 1 : 0) || bytes.size() > 4096) {
            std::fprintf(stderr, "makecorpus: %s: %lld bytes, warnings: %s\n", qPrintable(name),
                         qlonglong(bytes.size()), qPrintable(result.warnings.join(QLatin1String("; "))));
            ++failures;
            continue;
        }
        QFile file(dir.filePath(name));
        // A short write counts as a failure just like a failed open.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "makecorpus: cannot write %s\n", qPrintable(file.fileName()));
            ++failures;
            continue;
        }
        std::printf("%-24s %5lld bytes\n", qPrintable(name), qlonglong(bytes.size()));
    }
    // The remaining seeds are still written after a failure, but any failure makes the exit code
    // 1.
    return failures ? 1 : 0;
}
