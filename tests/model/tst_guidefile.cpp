/*
 * Tests reading and writing of guide files. buildversion lays out the bytes that each format
 * version from 1 to 38 holds, readguide reads them through a QBuffer, and each test checks fields,
 * defaults and the conversions applied to older values. Round trips through writeguide check that
 * any document read is written back as version 38 and reads back to the same guidejson dump.
 * Damaged input (cut short, false lengths, a wrong position check) must still give a document and
 * the single warning "Fout bij laden". Failing saves (unencodable text, a file size limit, a
 * device that fills up) must leave the existing file and the changed flag as they were.
 */
#include "guidebytes.h"
#include "model/guidefile.h"
#include "model/guidejson.h"
#include "model/itemkind.h"
#include "tempguide.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <csignal>

namespace {

// What one version of the format holds for the root item and its one child.
struct oldfile
{
    // Kind stored for the child item; kindconversion sets it to see how each version maps old
    // kinds.
    qint32 kind = 0;
    // Stored only from version 10; a version 9 file reads back as true even when this is false.
    bool hasitemtext = true;
    // Item text bytes, read back as RTF only below version 19.
    QByteArray itemtext = "{\\rtf1 x}";
    qint32 treewidth = 200;
    qint32 lowerpaneheight = 60;
    qint32 field31 = 90; // textwidth from 37 on, oldrightwidth before
    // Layout values written from version 7 on; oldrightwidthandtextwidth derives the text width
    // from these and field31.
    qint32 leftmargin = 80, gapwidth = 70, legacywidth = 60, texttop = 30;
    // With version 5 or later, a JPEG picture is written; it carries a size from version 7 and
    // runs to the end of the file at 5 and 6.
    bool withjpeg = false;
    // Pitch of the three title fonts; 0x81 shows that the reader keeps the low byte and the writer
    // the low seven bits.
    qint32 titlepitch = 1;
};

// Writes everything after an item's caption, child count and position check, in the order version
// v has it. Each `if` opens the field at the version that adds it, so one value of v walks the
// format as it stood then. withtext decides whether item text is stored; kind lets the two items
// differ.
void writeitemrest(guidebytes &b, int v, const oldfile &f, bool withtext, qint32 kind)
{
    // A leading flag from version 19 on; the tests expect item text read as RTF only below 19.
    if (v >= 19)
        b.b(false);
    b.b(withtext);
    if (withtext)
        b.i32(f.itemtext.size()).raw(f.itemtext);
    // Two raw bytes exist only up to version 18, between the item text and the kind.
    if (v <= 18)
        b.raw("\xAB\xCD");
    b.i32(kind);
    // Six values 10 to 15; the versions test checks that legacyvalues[5] reads as 15.
    for (int i = 0; i < 6; ++i)
        b.i32(10 + i);
    b.text("num.doc").text("num.ini").text("cur.doc").text("cur.ini").text("extra.exe");
    // 2001 reads back as curvixsection.
    b.i32(2001).i32(5).text("extra.doc");
    if (v >= 2)
        b.text("assoc.pdf");
    if (v >= 8)
        b.text("other.rto");
    if (v >= 10)
        b.b(f.hasitemtext);
    if (v >= 13)
        b.text("film.avi");
    if (v >= 15)
        b.text("mind.bnx");
    if (v >= 18)
        b.text("cur.rvf").text("num.rvf");
    if (v >= 21)
        b.text("brein.rvf");
    if (v >= 22)
        b.text("lect.rvf").text("lect.les");
    if (v >= 30)
        b.text("kaart.rvf").text("kaart.map");
    // Read as atlaronumber 7 and atlaroview 1; versions without them give -2 and 2.
    if (v >= 22)
        b.i32(7).i32(1).i32(4);
    if (v >= 29)
        b.i32(1).i32(2).i32(3).i32(4);
    if (v >= 31)
        b.text("r1").text("r2");
    // Stored false from 32, so showontop is false there and true in older files.
    if (v >= 32)
        b.b(false);
    if (v >= 36)
        b.text("cur.les").text("num.les");
    // Per-item gap width, text width and text top from 38; older items take the guide's own
    // values.
    if (v >= 38)
        b.i32(111).i32(222).i32(333);
}

// Builds a whole guide as version v stores it: version, date from 33, the root with one child,
// then guide texts, pictures, fonts, colours, layout and flags in the reader's order. A field
// placed at the wrong version shifts every later field, which shows as a warning or a wrong value
// further on.
QByteArray buildversion(int v, const oldfile &f)
{
    guidebytes b;
    b.i32(v);
    // Date stored from 33; older files read tstartplanning::defaultdatevalue.
    if (v >= 33)
        b.f64(45000.25);
    // Root head with one child, then the child's head with none. The first rest written belongs to
    // the child and the second to the root: an item's fields follow its children's, which is why
    // the text and kind land on the child.
    b.itemhead("Eerste opdracht", 1);
    b.itemhead("Kind", 0);
    writeitemrest(b, v, f, true, f.kind);
    writeitemrest(b, v, f, false, 0);
    // Three texts present only up to 11, read and dropped.
    if (v <= 11)
        b.text("weg1").text("weg2").text("weg3");
    b.text("T1").text("T2").text("Sub").text("T3").text("Lijst");
    // The left bitmap slot has no length of its own; the reader takes its size from the BMP
    // headers.
    b.b(true).raw(makebmp(3, 2));
    // No background bitmap.
    b.b(false);
    b.text("Extra").text("extra.exe");
    if (v >= 3)
        for (int i = 0; i < 3; ++i)
            b.font("Arial", 1 | 16, -20 - i, f.titlepitch, 0x123456);
    if (v >= 6)
        for (int i = 0; i < 3; ++i)
            b.font("Tahoma", 2, -12 - i, 1, 0);
    // A stored text caption font from 27; before that it copies the list title font.
    if (v >= 27)
        b.font("Verdana", 4, -30, 2, 5);
    if (v >= 3)
        b.i32(0x111111).i32(0x222222);
    if (v >= 20)
        b.b(true);
    // Legacy text of three bytes, "old".
    if (v >= 4)
        b.i32(3).raw("old");
    if (v >= 7) {
        // 0x333333 becomes headingcolour; the widths go in a different order from the oldfile
        // fields.
        b.i32(0x333333).i32(f.treewidth).b(true).i32(77).i32(f.lowerpaneheight);
        b.i32(f.legacywidth).i32(f.leftmargin).i32(f.field31).i32(f.gapwidth).i32(f.texttop);
        // 44 reads back as bottommargin.
        b.i32(44).i32(33);
    }
    if (v >= 9)
        b.text("advies.htm");
    if (v >= 5 && v < 7) {
        // No size before version 7: the picture runs to the end of the file.
        if (f.withjpeg)
            b.b(true).raw(makejpeg(4, 4));
        else
            b.b(false).b(false);
        return b.bytes();
    }
    // From 7 the JPEG has a size; the last false means no background JPEG.
    if (v >= 5) {
        b.b(f.withjpeg);
        if (f.withjpeg) {
            const QByteArray jpeg = makejpeg(4, 4);
            b.i32(jpeg.size()).raw(jpeg);
        }
        b.b(false);
    }
    if (v >= 24)
        b.b(false).b(false);
    // A 1x1 right bitmap from 25.
    if (v >= 25)
        b.b(true).raw(makebmp(1, 1, true)).b(false);
    // Of these six values, titletop2 reads back as 5.
    if (v >= 11)
        b.i32(1).i32(2).i32(3).i32(4).i32(5).i32(6);
    if (v >= 16)
        b.b(true);
    if (v >= 17)
        b.i32(9);
    // false reads as showclock off, and the 1 after it as hourhandcolour.
    if (v >= 23)
        b.b(false).i32(1).i32(2).i32(3);
    // Icon number 42; the reader always gives 0.
    if (v >= 28)
        b.i32(42);
    if (v >= 26)
        b.text("www.example.org/gids/");
    if (v >= 34)
        b.b(true);
    // Seventeen restriction flags alternating true and false, so restrictions[1] is false.
    if (v >= 35)
        for (int i = 0; i < 17; ++i)
            b.b(i % 2 == 0);
    return b.bytes();
}

// Wraps the bytes in a read-only buffer so readguide can read them as a device.
guidereadresult readbytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readguide(buffer);
}

// A failed write only logs the error and returns what was written so far, so tests compare bytes
// and not a result.
QByteArray writebytes(const tstartplanning &doc)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString error;
    if (!writeguide(doc, buffer, &error))
        qWarning() << error;
    return bytes;
}

// A device that accepts `limit` bytes and then fails, like a disk that fills up.
class failingdevice : public QIODevice
{
public:
    // Opened at construction so writeguide gets a device ready for writing.
    explicit failingdevice(qint64 limit) : m_limit(limit) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // Refuses a whole write that would pass the limit, with nothing counted: with limit 100 and 90
    // written, a 20-byte write fails and leaves the count at 90.
    qint64 writeData(const char *, qint64 len) override
    {
        if (m_written + len > m_limit) {
            setErrorString(QStringLiteral("Geen ruimte meer op het apparaat"));
            return -1;
        }
        m_written += len;
        return len;
    }

private:
    qint64 m_limit;
    qint64 m_written = 0;
};

} // namespace

class tst_guidefile : public QObject
{
    Q_OBJECT

private slots:
    void newguideroundtrip();
    void rootpositioncheck();
    void version38resavesidentically();
    void versions_data();
    void versions();
    void kindconversion_data();
    void kindconversion();
    void storedvaluecorrections();
    void oldrightwidthandtextwidth();
    void oldfontsandcolours();
    void jpegrunstoendbeforeversion7();
    void newerversion();
    void positioncheckfailure();
    void truncatedateveryoffset();
    void hugelengthsareboundedbythefile();
    void bmpsizefromheaders();
    void deepnesting();
    void unencodabletextisreported();
    void failedwritekeepsoldfile();
    void cannotopen();
};

// A fresh guide with text width 300 and gap 100 gets one child, "Item 1", that takes these widths;
// written and read back, it must equal a freshly built guide read as version 38.
void tst_guidefile::newguideroundtrip()
{
    tstartplanning doc(300, 100);
    const QByteArray bytes = writebytes(doc);
    guidereadresult back = readbytes(bytes);
    QVERIFY(back.warnings.isEmpty());
    QCOMPARE(back.fileversion, 38);
    QVERIFY(!back.doc->changed);
    QCOMPARE(back.doc->root->caption, QStringLiteral("Eerste opdracht"));
    QCOMPARE(back.doc->root->children.size(), 1);
    const tstarter *item = back.doc->root->children.first();
    QCOMPARE(item->caption, QStringLiteral("Item 1"));
    QCOMPARE(item->kind, 0);
    QCOMPARE(item->textwidth, 300);
    QCOMPARE(item->gapwidth, 100);
    QCOMPARE(item->texttop, 0);
    // Font heights are stored negative, as the default title and item fonts show.
    QCOMPARE(back.doc->titlefont1, makefont("MS Sans Serif", 23, guidefont::bold));
    QCOMPARE(back.doc->titlefont1.height, -31);
    QCOMPARE(back.doc->itemfont.height, -16);
    // Same document: the dump of both is the same apart from nothing.
    guidereadresult original;
    original.doc = std::make_unique<tstartplanning>(300, 100);
    original.fileversion = 38;
    QCOMPARE(guidejson(back), guidejson(original));
}

void tst_guidefile::rootpositioncheck()
{
    tstartplanning doc(300, 100);
    const QByteArray bytes = writebytes(doc);
    // 4 bytes of version and 8 of date make 12; then the caption's 4-byte length and 15
    // characters, then the 4-byte child count. The check at offset 35 holds 39, the offset just
    // past itself.
    const qint32 check = qFromLittleEndian<qint32>(bytes.constData() + 12 + 4 + 15 + 4);
    QCOMPARE(check, 24 + 15); // "Eerste opdracht" is 15 characters
}

// A guide using most fields, written, read and written again, must give the same bytes apart from
// the icon number, which reading drops.
void tst_guidefile::version38resavesidentically()
{
    tstartplanning doc(300, 100);
    tstarter *a = doc.newitem();
    a->caption = QStringLiteral("Grafieken é€");
    a->kind = kindcurvix;
    // Explicit size of 12 keeps the NUL and CRLF inside the item text.
    a->itemtext = std::make_unique<tRVF>(QByteArray("-8\r\n\x00\x01 bytes", 12));
    a->hasitemtext = true;
    tstarter *b = doc.newitem();
    b->caption = QStringLiteral("Leeg blok");
    b->itemtext = std::make_unique<tRVF>();
    a->children.append(b);
    doc.root->children.append(a);
    doc.leftbitmap = makebmp(5, 3);
    doc.rightbitmap = makebmp(2, 2, true);
    doc.middlejpeg = std::make_unique<tjpegplaatje>(makejpeg(8, 8));
    // Compared exactly after reading, so the date must pass through as a full double.
    doc.datevalue = 45123.456789012345;
    doc.legacytext.setbytes("legacy");
    doc.restrictions[3] = false;
    doc.titletext2 = QString(QChar(0x81)) + QChar(0x9D); // the unassigned bytes round-trip too
    doc.iconnumber = 7;

    const QByteArray first = writebytes(doc);
    guidereadresult back = readbytes(first);
    QVERIFY(back.warnings.isEmpty());
    QCOMPARE(back.doc->iconnumber, 0);
    const QByteArray second = writebytes(*back.doc);
    QCOMPARE(second.size(), first.size());
    // Only the icon number differs; it sits before the update address, save-relative flag and
    // the 17 restriction flags at the end.
    const int iconat = first.size() - 17 - 1 - (4 + doc.updateaddress.size()) - 4;
    QCOMPARE(qFromLittleEndian<qint32>(first.constData() + iconat), 7);
    QCOMPARE(qFromLittleEndian<qint32>(second.constData() + iconat), 0);
    QByteArray patched = first;
    // With the icon number zeroed, the first file must match the second byte for byte.
    patched.replace(iconat, 4, QByteArray(4, '\0'));
    QCOMPARE(second, patched);
    QCOMPARE(back.doc->datevalue, doc.datevalue);
    QCOMPARE(back.doc->titletext2, doc.titletext2);
}

void tst_guidefile::versions_data()
{
    QTest::addColumn<int>("version");
    // One row for each version from 1 to 38.
    for (int v = 1; v <= 38; ++v)
        QTest::addRow("v%d", v) << v;
}

void tst_guidefile::versions()
{
    QFETCH(int, version);
    const int v = version;
    oldfile f;
    // Every version that has the JPEG slot gets a picture.
    f.withjpeg = v >= 5;
    const guidereadresult r = readbytes(buildversion(v, f));
    QVERIFY2(r.warnings.isEmpty(), qPrintable(r.warnings.join(QLatin1Char('|'))));
    QCOMPARE(r.fileversion, v);
    const tstartplanning &d = *r.doc;
    QCOMPARE(d.root->children.size(), 1);
    const tstarter &item = *d.root->children.first();
    QCOMPARE(item.caption, QStringLiteral("Kind"));
    QVERIFY(item.itemtext);
    QCOMPARE(item.itemtext->bytes(), f.itemtext);
    QVERIFY(!d.root->itemtext);
    // From 19 on the item text is no longer read as RTF.
    QCOMPARE(item.itemtextisrtf, v < 19);
    QCOMPARE(item.hasitemtext, true);
    QCOMPARE(item.legacyvalues[5], 15);
    QCOMPARE(item.curvixsection, 2001);
    QCOMPARE(item.extradocument, QStringLiteral("extra.doc"));
    QCOMPARE(item.associationfile, v >= 2 ? QStringLiteral("assoc.pdf") : QString());
    QCOMPARE(item.linkedguide, v >= 8 ? QStringLiteral("other.rto") : QString());
    QCOMPARE(item.mediafile, v >= 13 ? QStringLiteral("film.avi") : QString());
    QCOMPARE(item.atlarodocument, v >= 30 ? QStringLiteral("kaart.map") : QString());
    QCOMPARE(item.atlaronumber, v >= 22 ? 7 : -2);
    QCOMPARE(item.atlaroview, v >= 22 ? 1 : 2);
    QCOMPARE(item.ontopheight, v >= 29 ? 4 : -1);
    QCOMPARE(item.showontop, v < 32);
    QCOMPARE(item.numoralessons, v >= 36 ? QStringLiteral("num.les") : QString());
    // Before 38 every item takes the guide's layout.
    QCOMPARE(item.gapwidth, v >= 38 ? 111 : d.gapwidth);
    QCOMPARE(item.textwidth, v >= 38 ? 222 : d.textwidth);
    QCOMPARE(item.texttop, v >= 38 ? 333 : d.texttop);

    QCOMPARE(d.datevalue, v >= 33 ? 45000.25 : tstartplanning::defaultdatevalue);
    QCOMPARE(d.titletext3, QStringLiteral("T3"));
    QCOMPARE(d.listtitle, QStringLiteral("Lijst"));
    QVERIFY(d.leftbitmap);
    QCOMPARE(*d.leftbitmap, makebmp(3, 2));
    QVERIFY(!d.backgroundbitmap);
    QCOMPARE(d.extraprogrampath, QStringLiteral("extra.exe"));
    // True up to 18 and from 20, where a stored true is read; version 19 gives false.
    QCOMPARE(d.legacytextisrtf, v >= 20 || (v >= 4 && v <= 18));
    QCOMPARE(d.legacytext.bytes(), v >= 4 ? QByteArray("old") : QByteArray());
    QCOMPARE(d.headingcolour, v >= 7 ? 0x333333 : 0);
    // Without stored layout (before 7) the reader uses 320 and 40.
    QCOMPARE(d.treewidth, v >= 7 ? 200 : 320);
    // 60 holds only from 11; below that the reader uses 51.
    QCOMPARE(d.lowerpaneheight, v >= 11 ? 60 : 51);
    QCOMPARE(d.bottommargin, v >= 7 ? 44 : 40);
    QCOMPARE(d.advicefile, v >= 9 ? QStringLiteral("advies.htm") : QStringLiteral("Studieadviezen_wiskunde.htm"));
    QCOMPARE(bool(d.leftjpeg), v >= 5);
    QCOMPARE(bool(d.rightbitmap), v >= 25);
    if (v >= 25)
        QCOMPARE(*d.rightbitmap, makebmp(1, 1, true));
    QCOMPARE(d.titletop2, v >= 11 ? 5 : 41);
    QCOMPARE(d.centretitles, v >= 16);
    QCOMPARE(d.legacyvalue, v >= 17 ? 9 : 2);
    QCOMPARE(d.showclock, v < 23);
    QCOMPARE(d.hourhandcolour, v >= 23 ? 1 : 255);
    QCOMPARE(d.iconnumber, 0);
    QCOMPARE(d.updateaddress, v >= 26 ? QStringLiteral("www.example.org/gids/")
                                      : QString::fromLatin1(tstartplanning::defaultupdateaddress));
    QCOMPARE(d.saverelative, v >= 34);
    QCOMPARE(d.restrictions[1], v < 35);
    QVERIFY(!d.changed);

    // Whatever was read, writing gives version 38 with every field, and reads back the same.
    const QByteArray resaved = writebytes(d);
    QCOMPARE(qFromLittleEndian<qint32>(resaved.constData()), 38);
    guidereadresult again = readbytes(resaved);
    QVERIFY(again.warnings.isEmpty());
    // Only the old right width is not written: version 38 stores the text width in its place.
    guidereadresult first = readbytes(buildversion(v, f));
    first.fileversion = 38;
    first.doc->oldrightwidth = again.doc->oldrightwidth;
    QCOMPARE(guidejson(again), guidejson(first));
}

void tst_guidefile::kindconversion_data()
{
    // Each row pairs a version and a stored kind with the kind read back: 4 becomes 3 up to 13, 7
    // becomes 100 at 14, 8 at 21 and 9 at 28, while later versions keep any value, even an unknown
    // 57.
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("v12 4 -> 3") << 12 << 4 << 3;
    QTest::newRow("v12 5 -> 5") << 12 << 5 << 5;
    QTest::newRow("v13 4 -> 3") << 13 << 4 << 3;
    QTest::newRow("v14 7 -> 100") << 14 << 7 << 100;
    QTest::newRow("v14 3 -> 3") << 14 << 3 << 3;
    QTest::newRow("v21 8 -> 100") << 21 << 8 << 100;
    QTest::newRow("v21 7 stays") << 21 << 7 << 7;
    QTest::newRow("v22 8 stays") << 22 << 8 << 8;
    QTest::newRow("v28 9 -> 100") << 28 << 9 << 100;
    QTest::newRow("v29 9 stays") << 29 << 9 << 9;
    QTest::newRow("v38 100 stays") << 38 << 100 << 100;
    QTest::newRow("v38 unknown stays") << 38 << 57 << 57;
}

void tst_guidefile::kindconversion()
{
    QFETCH(int, version);
    QFETCH(int, stored);
    QFETCH(int, expected);
    oldfile f;
    f.kind = stored;
    const guidereadresult r = readbytes(buildversion(version, f));
    QVERIFY(r.warnings.isEmpty());
    QCOMPARE(r.doc->root->children.first()->kind, expected);
}

// Version 12 raises a tree width of 5 to 220 and a pane height of 0 to 20, while version 38 keeps
// a tree width of 10.
void tst_guidefile::storedvaluecorrections()
{
    oldfile f;
    f.treewidth = 5;
    f.lowerpaneheight = 0;
    f.hasitemtext = false;
    guidereadresult r = readbytes(buildversion(12, f));
    QCOMPARE(r.doc->treewidth, 220);
    QCOMPARE(r.doc->lowerpaneheight, 20);
    QCOMPARE(r.doc->root->children.first()->hasitemtext, false);
    // Before version 11 the stored pane height is replaced by 51 (even a stored 0).
    r = readbytes(buildversion(10, f));
    QCOMPARE(r.doc->lowerpaneheight, 51);
    QCOMPARE(r.doc->root->children.first()->hasitemtext, false);
    // Version 9 has no hasitemtext field, so the stored false is never read.
    r = readbytes(buildversion(9, f));
    QCOMPARE(r.doc->root->children.first()->hasitemtext, true);
    f.treewidth = 10;
    r = readbytes(buildversion(38, f));
    QCOMPARE(r.doc->treewidth, 10);
}

void tst_guidefile::oldrightwidthandtextwidth()
{
    oldfile f;
    f.treewidth = 200;
    f.leftmargin = 80;
    f.gapwidth = 70;
    f.legacywidth = 60;
    f.field31 = 90;
    // 1040 - 80 - 70 - 60 - 90 - 200 = 540
    guidereadresult r = readbytes(buildversion(36, f));
    QCOMPARE(r.doc->oldrightwidth, 90);
    QCOMPARE(r.doc->textwidth, 540);
    f.field31 = 400; // 230, below 310
    r = readbytes(buildversion(36, f));
    QCOMPARE(r.doc->textwidth, 310);
    f.leftmargin = qint32(0x80000000u); // wraps around as 32-bit arithmetic does
    r = readbytes(buildversion(20, f));
    QVERIFY(r.doc->textwidth >= 310);
    f = oldfile();
    f.field31 = 400;
    // From 37 field31 is the text width itself; oldrightwidth then reads back as 105.
    r = readbytes(buildversion(37, f));
    QCOMPARE(r.doc->textwidth, 400);
    QCOMPARE(r.doc->oldrightwidth, 105);
    f.field31 = 20;
    r = readbytes(buildversion(38, f));
    // A stored text width of 20 reads as 50 at version 38.
    QCOMPARE(r.doc->textwidth, 50);
    r = readbytes(buildversion(6, f));
    // Version 6 stores no layout, so the text width is 301.
    QCOMPARE(r.doc->textwidth, 301);
}

void tst_guidefile::oldfontsandcolours()
{
    oldfile f;
    f.titlepitch = 0x81;
    // Version 2 stores no fonts or colours: all of these come from the reader's defaults.
    guidereadresult r = readbytes(buildversion(2, f));
    const tstartplanning &d2 = *r.doc;
    QCOMPARE(d2.titlefont1, makefont("MS Sans Serif", 12));
    QCOMPARE(d2.titlefont3, makefont("MS Sans Serif", 10));
    QCOMPARE(d2.listsubtitlefont, makefont("MS Sans Serif", 12, guidefont::bold));
    QCOMPARE(d2.listtitlefont, makefont("MS Sans Serif", 12, guidefont::italic));
    QCOMPARE(d2.itemfont, makefont("Arial", 12));
    QCOMPARE(d2.textcaptionfont, d2.listtitlefont);
    QCOMPARE(d2.listcolour, 0xFFFF00);
    QCOMPARE(d2.headercolour, 0xC0EF05);

    // Version 4 has the title fonts but not the list fonts added in 6, so the caption font is the
    // default.
    r = readbytes(buildversion(4, f));
    QCOMPARE(r.doc->titlefont2.name, QStringLiteral("Arial"));
    QCOMPARE(r.doc->titlefont2.style, 1); // bit 16 is not a style
    QCOMPARE(r.doc->titlefont2.pitch, 0x81); // the low byte
    QCOMPARE(r.doc->textcaptionfont, makefont("MS Sans Serif", 12, guidefont::italic));
    QCOMPARE(r.doc->listcolour, 0x111111);

    // At 26 the caption font still copies the list title font; 27 stores its own.
    r = readbytes(buildversion(26, f));
    QCOMPARE(r.doc->textcaptionfont, r.doc->listtitlefont);
    QCOMPARE(r.doc->listtitlefont.name, QStringLiteral("Tahoma"));
    r = readbytes(buildversion(27, f));
    QCOMPARE(r.doc->textcaptionfont.name, QStringLiteral("Verdana"));

    // The writer keeps the low seven bits of the pitch.
    const QByteArray bytes = writebytes(*readbytes(buildversion(4, f)).doc);
    QCOMPARE(readbytes(bytes).doc->titlefont2.pitch, 1);
}

void tst_guidefile::jpegrunstoendbeforeversion7()
{
    oldfile f;
    f.withjpeg = true;
    // At 5 and 6 the picture runs to the end of the file and has no size.
    for (int v : {5, 6}) {
        const guidereadresult r = readbytes(buildversion(v, f));
        QVERIFY(r.warnings.isEmpty());
        QVERIFY(r.doc->leftjpeg);
        QCOMPARE(r.doc->leftjpeg->data(), makejpeg(4, 4));
        QVERIFY(!r.doc->backgroundjpeg);
    }
    f.withjpeg = false;
    // Without a picture version 6 ends with two false flags.
    const guidereadresult r = readbytes(buildversion(6, f));
    QVERIFY(r.warnings.isEmpty());
    QVERIFY(!r.doc->leftjpeg);
}

void tst_guidefile::newerversion()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nieuw.rto"));
    // The version field becomes 0x27, one past 38.
    QVERIFY(::writebytes(path, buildversion(38, oldfile()).replace(0, 4, QByteArray("\x27\0\0\0", 4))));
    const guidereadresult r = readguidefile(path);
    // The file is refused: the warning says so and the document is a fresh guide with no file
    // name, path or folder, with its default item of widths 100 and 50.
    QCOMPARE(r.fileversion, 39);
    QCOMPARE(r.warnings, QStringList{QStringLiteral("Dit bestand is aangemaakt met latere versie van de Routello\r"
                                                    "Kan bestand niet laden.")});
    QVERIFY(r.doc->filename.isEmpty() && r.doc->fullpath.isEmpty() && r.doc->folder.isEmpty());
    const tstarter *item = r.doc->root->children.first();
    QCOMPARE(item->caption, QStringLiteral("Item 1"));
    QCOMPARE(item->textwidth, 100);
    QCOMPARE(item->gapwidth, 50);
    QCOMPARE(fileversion, 39);
}

// The position check 12345 does not match the item's offset: reading warns, keeps the item's
// caption and leaves its other fields at their defaults.
void tst_guidefile::positioncheckfailure()
{
    guidebytes b;
    b.i32(38).f64(1.0);
    b.itemhead("Eerste opdracht", 1);
    b.text("Verschoven").i32(0).i32(12345); // wrong position check
    const guidereadresult r = readbytes(b.bytes());
    QVERIFY(!r.warnings.isEmpty());
    QCOMPARE(r.warnings.first(), QStringLiteral("Fout bij laden"));
    QCOMPARE(r.doc->root->children.size(), 1);
    const tstarter *item = r.doc->root->children.first();
    QCOMPARE(item->caption, QStringLiteral("Verschoven"));
    QCOMPARE(item->kind, 0);
    QCOMPARE(item->curvixsection, 0);
    QVERIFY(!item->showontop);
}

void tst_guidefile::truncatedateveryoffset()
{
    // Every prefix of a real guide reads without crashing, says it is damaged, and keeps
    // what it read.
    tstartplanning doc(300, 100);
    doc.root->children.first()->itemtext = std::make_unique<tRVF>(QByteArray(300, 'x'));
    doc.leftbitmap = makebmp(4, 4);
    doc.leftjpeg = std::make_unique<tjpegplaatje>(makejpeg(8, 8));
    const QByteArray full = writebytes(doc);
    // Every prefix from empty to one byte short.
    for (int cut = 0; cut < full.size(); ++cut) {
        const guidereadresult r = readbytes(full.left(cut));
        QVERIFY(r.doc);
        QCOMPARE(r.warnings, QStringList{QStringLiteral("Fout bij laden")});
        // Past 100 bytes the root caption, which ends at byte 31, has been read.
        if (cut > 100)
            QCOMPARE(r.doc->root->caption, QStringLiteral("Eerste opdracht"));
    }
}

void tst_guidefile::hugelengthsareboundedbythefile()
{
    // Lengths and counts far beyond the file: refused before allocating, never read past the end.
    struct damaged
    {
        const char *name;
        QByteArray bytes;
    };
    guidebytes text, count, block, bmp;
    // A value of 0x7FFFFFFF right after the root caption, with nothing behind it.
    text.i32(38).f64(0).text("Eerste opdracht").i32(0x7FFFFFFF);
    count.i32(38).f64(0).itemhead("Eerste opdracht", 0x7FFFFFFF).itemhead("a", 0);
    // No children, then a text block claiming 0x7FFFFFF0 bytes with only three present.
    block.i32(38).f64(0).itemhead("Eerste opdracht", 0).b(false).b(true).i32(0x7FFFFFF0).raw("abc");
    bmp.raw(buildversion(38, oldfile()).left(0));
    QList<damaged> cases{{"text", text.bytes()}, {"count", count.bytes()}, {"block", block.bytes()}};
    QByteArray bmpbig = buildversion(38, oldfile());
    // The four bytes after the first "BM" are the BMP header's file size, set here to 0x7FFFFFF0.
    const int at = bmpbig.indexOf("BM");
    bmpbig.replace(at + 2, 4, QByteArray("\xF0\xFF\xFF\x7F", 4));
    cases.append({"bmp", bmpbig});
    QByteArray notbmp = buildversion(38, oldfile());
    // The BMP signature is broken.
    notbmp[at] = 'X';
    cases.append({"not a bmp", notbmp});
    for (const damaged &c : cases) {
        const guidereadresult r = readbytes(c.bytes);
        // Each case must give only the damage warning and keep the root caption.
        QVERIFY2(r.warnings == QStringList{QStringLiteral("Fout bij laden")}, c.name);
        QCOMPARE(r.doc->root->caption, QStringLiteral("Eerste opdracht"));
    }
}

void tst_guidefile::bmpsizefromheaders()
{
    // The BMP slot takes exactly the BMP's bytes: what follows is read as the next field.
    oldfile f;
    for (bool zero : {false, true}) {
        QByteArray bytes = buildversion(38, f);
        const QByteArray bmp = makebmp(3, 2);
        // Replaced in place with a bitmap made with the third argument false or true.
        bytes.replace(bytes.indexOf(bmp), bmp.size(), makebmp(3, 2, zero));
        const guidereadresult r = readbytes(bytes);
        QVERIFY(r.warnings.isEmpty());
        QCOMPARE(*r.doc->leftbitmap, makebmp(3, 2, zero));
        // "Extra" follows the bitmap and one flag, so reading it proves the slot ended at the
        // BMP's last byte.
        QCOMPARE(r.doc->extraprogramcaption, QStringLiteral("Extra"));
    }
}

void tst_guidefile::deepnesting()
{
    tstartplanning doc(300, 100);
    tstarter *parent = doc.root->children.first();
    // A chain 100000 items deep below the first child, for reading, writing, dumping and clearing
    // at that depth.
    for (int i = 0; i < 100000; ++i) {
        tstarter *child = doc.newitem();
        child->caption = QString::number(i);
        parent->children.append(child);
        parent = child;
    }
    const QByteArray bytes = writebytes(doc);
    guidereadresult r = readbytes(bytes);
    QVERIFY(r.warnings.isEmpty());
    QCOMPARE(r.doc->itemcount(), doc.itemcount());
    // Rewriting what was read must give the same bytes.
    QCOMPARE(writebytes(*r.doc), bytes);
    QVERIFY(guidejson(r).size() > 100000);
    clearitemlists(r.doc->root);
    QVERIFY(r.doc->root->children.isEmpty());
}

void tst_guidefile::unencodabletextisreported()
{
    tstartplanning doc(300, 100);
    // π cannot be stored in the file's text encoding: writeguide fails and the error names the
    // text.
    doc.root->children.first()->caption = QStringLiteral("Grafiek \u03C0");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    QVERIFY(!writeguide(doc, buffer, &error));
    QVERIFY2(error.contains(QStringLiteral("Grafiek \u03C0")), qPrintable(error));
}

void tst_guidefile::failedwritekeepsoldfile()
{
    QTemporaryDir dir;
    tstartplanning doc(300, 100);
    doc.fullpath = dir.filePath(QStringLiteral("gids.rto"));
    QString error;
    // The first save works and sets the folder with a trailing slash.
    QVERIFY(writeguidefile(doc, &error));
    QCOMPARE(doc.folder, dir.path() + QLatin1Char('/'));
    const QByteArray old = readbytes(doc.fullpath);

    // A write that fails midway (an unencodable text, like a full disk) leaves the file as it was.
    doc.changed = true;
    // A character the file's encoding cannot store makes this save fail partway.
    doc.titletext1 = QStringLiteral("\u4E2D");
    QVERIFY(!writeguidefile(doc, &error));
    QVERIFY(error.contains(QDir::toNativeSeparators(doc.fullpath)));
    QVERIFY(doc.changed);
    QCOMPARE(readbytes(doc.fullpath), old);
    // Only the guide file remains in the folder, with nothing else left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("gids.rto")});

    // A disk that fills up midway: even root cannot pass the process's file size limit.
    doc.titletext1 = QStringLiteral("ok");
    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Half the old file's size, keeping the hard limit.
    const rlimit small{rlim_t(old.size() / 2), limit.rlim_max};
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process.
    const auto oldhandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = writeguidefile(doc, &error);
    // Restored before any check, since a failing check returns from the test and would leave the
    // limit and handler in place.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldhandler);
    QVERIFY(!saved);
    QVERIFY(doc.changed);
    QCOMPARE(readbytes(doc.fullpath), old);

    failingdevice full(100);
    doc.titletext1 = QStringLiteral("ok");
    // The device refuses writes past 100 bytes; the error carries its error string.
    QVERIFY(!writeguide(doc, full, &error));
    QVERIFY(error.contains(QStringLiteral("Geen ruimte")));

    // A folder that does not exist: the save fails and the changed flag stays set.
    doc.fullpath = dir.filePath(QStringLiteral("bestaat-niet/gids.rto"));
    QVERIFY(!writeguidefile(doc, &error));
    QVERIFY(doc.changed);
}

void tst_guidefile::cannotopen()
{
    // A file that cannot be opened gives no document and an error naming the file.
    const guidereadresult r = readguidefile(QStringLiteral("/nonexistent/gids.rto"));
    QVERIFY(!r.doc);
    QVERIFY(r.error.contains(QStringLiteral("gids.rto")));
}

QTEST_GUILESS_MAIN(tst_guidefile)
#include "tst_guidefile.moc"
