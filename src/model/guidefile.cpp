/*
 * Reads and writes the binary guide format: a version number, a date value, the item tree, then
 * the document's texts, pictures, fonts, colours, layout values and restriction flags, each field
 * only from the version that added it. guidereader starts from a new tstartplanning, so fields a
 * version lacks or a damaged file never reaches keep defaults, and it records problems as warnings
 * rather than failing. guidewriter always writes the newest layout in the same order. Both walk
 * the item tree iteratively, writing or reading each item's head before its children and its rest
 * after them.
 */
#include "guidefile.h"

#include "bmpsize.h"
#include "guidestream.h"
#include "itemkind.h"
#include "platform/savefile.h"
#include "settings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Set by guidereader::read as soon as the version is read, before any item or picture is parsed;
// it holds the version even of a file that was rejected as newer.
qint32 fileversion = 0;

QString loaderrortext()
{
    return QStringLiteral("Fout bij laden");
}

QString newerversiontext()
{
    return QStringLiteral("Dit bestand is aangemaakt met latere versie van de Routello") + QChar(13)
        + QStringLiteral("Kan bestand niet laden.");
}

namespace {

// Delphi-style int32 arithmetic: wraps instead of overflowing.
qint32 wrap32(qint64 value)
{
    // Keeps the low 32 bits, so 2147483648 becomes -2147483648, as the old program's integer
    // arithmetic did.
    return qint32(quint32(quint64(value)));
}

// Old guides numbered the kinds differently; each step applies to files older than its version.
qint32 convertkind(qint32 kind, qint32 v)
{
    // Kinds of any value may stand in a damaged file: the steps wrap as the old program's did.
    if (v < 13 && kind > 4)
        kind = wrap32(qint64(kind) + 1);
    // The steps run in order and each sees the previous result: kind 7 in a version 12 file goes
    // to 8, back to 7, to 8 at the version 15 step, 9 at the version 22 step and kindend at the
    // version 29 step; kind 5 goes to 6 and back to 5.
    if (v < 14 && kind > 3)
        kind = wrap32(qint64(kind) - 1);
    if (v < 15 && kind == 7)
        kind = 8;
    if (v < 22 && kind == 8)
        kind = 9;
    if (v < 29 && kind == 9)
        kind = kindend;
    return kind;
}

// Holds the stream and result of one read; m_doc and m_v are set by read() before any item is
// read, so the item readers must only run from inside read().
class guidereader
{
public:
    guidereader(QIODevice &device, guidereadresult &result) : m_in(device), m_result(result) {}

    void read();

private:
    tstarter *readitemtree();
    bool readitemhead(tstarter *item, qint32 &childcount);
    void readitemrest(tstarter *item);
    void readbitmap(std::optional<QByteArray> &slot);
    void readjpeg(std::unique_ptr<tjpegplaatje> &slot);
    void warn(const QString &text) { m_result.warnings.append(text); }

    guideinput m_in;
    guidereadresult &m_result;
    tstartplanning *m_doc = nullptr;
    qint32 m_v = 0;
};

// Reads caption, child count and a position check; the check must equal the stream position right
// after it, as writeitemhead stores it. A short read or a mismatch returns false, and only the
// mismatch adds a warning here.
bool guidereader::readitemhead(tstarter *item, qint32 &childcount)
{
    qint32 check;
    if (!m_in.readtext(item->caption) || !m_in.read(childcount) || !m_in.read(check))
        return false;
    if (check != m_in.pos()) {
        // The reader lost step: the item keeps its caption and nothing else.
        warn(loaderrortext());
        return false;
    }
    return true;
}

tstarter *guidereader::readitemtree()
{
    // Depth first with an explicit stack: a guide may nest deeper than the call stack allows.
    struct frame
    {
        tstarter *item;
        qint32 remaining;
    };
    // The blank root is returned even when its head cannot be read, so read() always gets a tree
    // to put in root.
    tstarter *root = m_doc->blankitem();
    qint32 count = 0;
    if (!readitemhead(root, count))
        return root;
    QList<frame> stack{{root, count}};
    // Each frame counts the children still to read. A child is linked to its parent before its
    // head is read, so it stays in the tree on failure, but only a child whose head read well gets
    // a frame and so its rest. An item's rest is read once all its descendants are, matching the
    // writer's order.
    while (!stack.isEmpty() && !m_in.failed()) {
        frame &top = stack.last();
        if (top.remaining > 0) {
            --top.remaining;
            tstarter *child = m_doc->blankitem();
            top.item->children.append(child);
            if (readitemhead(child, count))
                stack.append({child, count});
        } else {
            readitemrest(top.item);
            stack.removeLast();
        }
    }
    return root;
}

void guidereader::readitemrest(tstarter *item)
{
    // Fields are read in file order, each from the version that added it; the else branches give
    // older files fixed defaults, and fields with no else branch keep what blankitem gave them.
    auto &in = m_in;
    const qint32 v = m_v;
    if (v >= 19)
        in.read(item->itemtextisrtf);
    else
        item->itemtextisrtf = true;
    bool hastext = false;
    if (in.read(hastext) && hastext) {
        qint32 size;
        if (in.read(size)) {
            QByteArray bytes;
            // A size of zero or less gives an empty text without reading bytes; a short read
            // leaves itemtext null.
            if (size <= 0 || in.readbytes(size, bytes))
                item->itemtext = std::make_unique<tRVF>(std::move(bytes));
        }
    }
    // Files up to version 18 hold two bytes here that are skipped.
    if (v <= 18)
        in.skip(2);
    // Kinds are renumbered only when the read succeeded, so a failed read leaves the kind as
    // blankitem set it.
    if (in.read(item->kind))
        item->kind = convertkind(item->kind, v);
    for (qint32 &value : item->legacyvalues)
        in.read(value);
    in.readtext(item->numoradocument);
    in.readtext(item->numoraini);
    in.readtext(item->curvixdocument);
    in.readtext(item->curvixini);
    in.readtext(item->extraprogram);
    in.read(item->curvixsection);
    in.read(item->numorasection);
    in.readtext(item->extradocument);
    if (v >= 2)
        in.readtext(item->associationfile);
    if (v >= 8)
        in.readtext(item->linkedguide);
    if (v >= 10)
        in.read(item->hasitemtext);
    else
        item->hasitemtext = true;
    if (v >= 13)
        in.readtext(item->mediafile);
    if (v >= 15)
        in.readtext(item->breinixdocument);
    if (v >= 18) {
        in.readtext(item->curvixontop);
        in.readtext(item->numoraontop);
    }
    if (v >= 21)
        in.readtext(item->breinixontop);
    if (v >= 22) {
        in.readtext(item->lectoroontop);
        in.readtext(item->lectorodocument);
    }
    if (v >= 30) {
        in.readtext(item->atlaroontop);
        in.readtext(item->atlarodocument);
    }
    if (v >= 22) {
        in.read(item->atlaronumber);
        in.read(item->atlaroview);
        in.read(item->atlarolevel);
    } else {
        item->atlaronumber = -2;
        item->atlaroview = 2;
        item->atlarolevel = 0;
    }
    if (v >= 29) {
        in.read(item->ontopleft);
        in.read(item->ontopwidth);
        in.read(item->ontoptop);
        in.read(item->ontopheight);
    } else {
        item->ontopleft = item->ontopwidth = item->ontoptop = item->ontopheight = -1;
    }
    if (v >= 31) {
        in.readtext(item->reservedtext1);
        in.readtext(item->reservedtext2);
    }
    if (v >= 32)
        in.read(item->showontop);
    else
        item->showontop = true;
    if (v >= 36) {
        in.readtext(item->curvixlessons);
        in.readtext(item->numoralessons);
    }
    if (v >= 38) {
        in.read(item->gapwidth);
        in.read(item->textwidth);
        in.read(item->texttop);
    }
}

// The bitmap has no length before it: the size comes from its header, peeked without consuming. A
// header bmpfilesize cannot size fails the whole stream; a missing or false present flag leaves
// slot as it was.
void guidereader::readbitmap(std::optional<QByteArray> &slot)
{
    bool present = false;
    if (!m_in.read(present) || !present)
        return;
    const qint64 size = bmpfilesize(m_in.peek(bmpheaderbytes));
    QByteArray bytes;
    if (size < 0) {
        m_in.fail();
        return;
    }
    if (m_in.readbytes(size, bytes))
        slot = std::move(bytes);
}

void guidereader::readjpeg(std::unique_ptr<tjpegplaatje> &slot)
{
    bool present = false;
    if (m_in.read(present) && present)
        slot = tjpegplaatje::read(m_in, m_v);
}

void guidereader::read()
{
    auto &in = m_in;
    qint32 v = 0;
    // A file too short to hold a version gives a default guide and a warning, with fileversion
    // left at 0.
    if (!in.read(v)) {
        m_result.doc = std::make_unique<tstartplanning>(301, 105);
        warn(loaderrortext());
        return;
    }
    // Recorded before the newer-version check, so both the global and the result hold even a
    // rejected version.
    fileversion = v;
    m_result.fileversion = v;
    m_v = v;
    // A newer file is not parsed at all: the result is an empty guide whose warning makes
    // damaged() true.
    if (v > currentguideversion) {
        warn(newerversiontext());
        m_result.doc = std::make_unique<tstartplanning>(100, 50);
        return;
    }

    // Start from a new guide's values, so whatever a damaged file does not reach keeps a sane
    // default; then replace its two items by the file's tree.
    m_result.doc = std::make_unique<tstartplanning>(301, 105);
    tstartplanning &d = *m_result.doc;
    m_doc = &d;
    // The new guide's own tree is freed before the file's tree replaces root.
    d.freesubtree(d.root);

    if (v >= 33)
        in.read(d.datevalue);
    else
        d.datevalue = tstartplanning::defaultdatevalue;
    d.root = readitemtree();
    // Files up to version 11 hold three texts here that are read and dropped.
    if (v <= 11) {
        QString ignored;
        in.readtext(ignored);
        in.readtext(ignored);
        in.readtext(ignored);
    }
    in.readtext(d.titletext1);
    in.readtext(d.titletext2);
    in.readtext(d.listsubtitle);
    in.readtext(d.titletext3);
    in.readtext(d.listtitle);
    readbitmap(d.leftbitmap);
    readbitmap(d.backgroundbitmap);
    in.readtext(d.extraprogramcaption);
    in.readtext(d.extraprogrampath);

    if (v >= 3) {
        in.readfont(d.titlefont1);
        in.readfont(d.titlefont2);
        in.readfont(d.titlefont3);
    } else {
        d.titlefont1 = makefont("MS Sans Serif", 12);
        d.titlefont2 = makefont("MS Sans Serif", 10);
        d.titlefont3 = makefont("MS Sans Serif", 10);
    }
    if (v >= 6) {
        in.readfont(d.listsubtitlefont);
        in.readfont(d.listtitlefont);
        in.readfont(d.itemfont);
    } else {
        d.listsubtitlefont = makefont("MS Sans Serif", 12, guidefont::bold);
        d.listtitlefont = makefont("MS Sans Serif", 12, guidefont::italic);
        d.itemfont = makefont("Arial", 12);
    }
    // Version 27 and later store this font; versions 6 to 26 and up to 2 copy the list title font,
    // read or defaulted just above; only versions 3 to 5 get the fixed italic default.
    if (v >= 27)
        in.readfont(d.textcaptionfont);
    else if (v >= 6 || v <= 2)
        d.textcaptionfont = d.listtitlefont;
    else
        d.textcaptionfont = makefont("MS Sans Serif", 12, guidefont::italic);

    if (v >= 3) {
        in.read(d.listcolour);
        in.read(d.headercolour);
    } else {
        d.listcolour = 0xFFFF00;
        d.headercolour = 0xC0EF05;
    }
    if (v >= 20)
        in.read(d.legacytextisrtf);
    else
        d.legacytextisrtf = v >= 4 && v <= 18;
    d.legacytext.clear();
    if (v >= 4) {
        qint32 size;
        QByteArray bytes;
        // A size of zero or less, or a short read, keeps the text cleared.
        if (in.read(size) && size > 0 && in.readbytes(size, bytes))
            d.legacytext.setbytes(std::move(bytes));
    }

    if (v >= 7) {
        in.read(d.headingcolour);
        // A stored tree width below 10 is replaced by 220.
        if (in.read(d.treewidth) && d.treewidth < 10)
            d.treewidth = 220;
        in.read(d.logbook);
        in.read(d.textpaneheight);
        if (in.read(d.lowerpaneheight)) {
            // A zero height becomes 20, and files older than version 11 always get 51 whatever
            // they store.
            if (d.lowerpaneheight == 0)
                d.lowerpaneheight = 20;
            if (v < 11)
                d.lowerpaneheight = 51;
        }
        in.read(d.legacywidth);
        in.read(d.leftmargin);
        // From version 37 the text width is stored here; before, this slot holds oldrightwidth and
        // the text width is derived further down.
        if (v >= 37)
            in.read(d.textwidth);
        else
            in.read(d.oldrightwidth);
        in.read(d.gapwidth);
        in.read(d.texttop);
        in.read(d.bottommargin);
        in.read(d.topmargin);
    } else {
        d.headingcolour = 0;
        d.treewidth = 320;
        d.logbook = false;
        d.textpaneheight = 79;
        d.lowerpaneheight = 51;
        d.legacywidth = 79;
        d.leftmargin = 91;
        d.oldrightwidth = 105;
        d.textwidth = 301;
        d.gapwidth = 105;
        d.texttop = 49;
        d.bottommargin = 40;
        d.topmargin = 40;
    }
    if (v >= 9)
        in.readtext(d.advicefile);
    else
        d.advicefile = QStringLiteral("Studieadviezen_wiskunde.htm");
    if (v >= 5) {
        readjpeg(d.leftjpeg);
        // Before version 7 a left picture runs to the end: then there is no background flag.
        if (v >= 7 || in.remaining() > 0)
            readjpeg(d.backgroundjpeg);
    }
    if (v >= 24) {
        readbitmap(d.middlebitmap);
        readjpeg(d.middlejpeg);
    }
    if (v >= 25) {
        readbitmap(d.rightbitmap);
        readjpeg(d.rightjpeg);
    }
    if (v >= 11) {
        in.read(d.titleleft1);
        in.read(d.titleleft2);
        in.read(d.titleleft3);
        in.read(d.titletop1);
        in.read(d.titletop2);
        in.read(d.titletop3);
    } else {
        d.titleleft1 = d.titleleft2 = d.titleleft3 = 201;
        d.titletop1 = 11;
        d.titletop2 = 41;
        d.titletop3 = 74;
    }
    if (v >= 16)
        in.read(d.centretitles);
    else
        d.centretitles = false;
    if (v >= 17)
        in.read(d.legacyvalue);
    else
        d.legacyvalue = 2;
    if (v >= 23) {
        in.read(d.showclock);
        in.read(d.hourhandcolour);
        in.read(d.minutehandcolour);
        in.read(d.secondhandcolour);
    } else {
        d.showclock = true;
        d.hourhandcolour = 255;
        d.minutehandcolour = 0x800000;
        d.secondhandcolour = 0;
    }
    // The writer puts iconnumber in this slot; the reader drops it and iconnumber is reset to 0
    // below.
    if (v >= 28) {
        qint32 ignored;
        in.read(ignored);
    }
    if (v >= 26)
        in.readtext(d.updateaddress);
    else
        d.updateaddress = QString::fromLatin1(tstartplanning::defaultupdateaddress);
    if (v >= 34)
        in.read(d.saverelative);
    else
        d.saverelative = settings().bewaarrelatief;
    if (v >= 35) {
        for (bool &flag : d.restrictions)
            in.read(flag);
    } else {
        // Before version 35 every restriction flag is true.
        d.restrictions.fill(true);
    }

    // For versions 7 to 36 the text width is what 1040 leaves after margins, gap, widths and tree,
    // but at least 310: with 91, 105, 79, 105 and 320 it is 1040 - 700 = 340. From version 7 it is
    // then kept at least 50; before 7 the default above stays.
    if (v >= 7 && v <= 36)
        d.textwidth = qMax<qint32>(310, wrap32(qint64(1040) - d.leftmargin - d.gapwidth - d.legacywidth
                                                - d.oldrightwidth - d.treewidth));
    if (v >= 7)
        d.textwidth = qMax<qint32>(50, d.textwidth);
    d.iconnumber = 0;
    // Reading is not a change: changed is cleared after all defaults above were assigned.
    d.changed = false;
    // Files before version 38 have no per-item layout, so setitemlayout gives the tree the
    // document's gap, text width and text top.
    if (v < 38)
        setitemlayout(d.root, d.gapwidth, d.textwidth, d.texttop);

    // A file that ended early is damaged like one that lost step; say so once.
    if (in.failed() && m_result.warnings.isEmpty())
        warn(loaderrortext());
}

// Writes one guide in the newest layout through guideoutput; write() checks for failure only at
// flush.
class guidewriter
{
public:
    explicit guidewriter(QIODevice &device) : m_out(device) {}

    bool write(const tstartplanning &d, QString *error);

private:
    void writeitemtree(const tstarter *root);
    void writeitemhead(const tstarter *item);
    void writeitemrest(const tstarter *item);
    void writebitmap(const std::optional<QByteArray> &slot);
    void writejpeg(const std::unique_ptr<tjpegplaatje> &slot);
    void writeblock(const QByteArray &bytes);

    guideoutput m_out;
};

void guidewriter::writeblock(const QByteArray &bytes)
{
    // The size goes before the bytes, as the reader's size-prefixed reads of item text and legacy
    // text expect.
    m_out.write(qint32(bytes.size()));
    m_out.writebytes(bytes);
}

void guidewriter::writeitemhead(const tstarter *item)
{
    m_out.writetext(item->caption, "naam van een item");
    m_out.write(qint32(item->children.size()));
    // The check value is the position right after this four-byte field, which readitemhead
    // compares with its position after reading it.
    m_out.write(qint32(m_out.pos() + 4));
}

void guidewriter::writeitemtree(const tstarter *root)
{
    struct frame
    {
        const tstarter *item;
        qsizetype next;
    };
    // Same order as readitemtree: each head before its children's heads, each rest after all its
    // descendants; a root with one child A gives head root, head A, rest A, rest root. The walk
    // stops once the stream has failed.
    writeitemhead(root);
    QList<frame> stack{{root, 0}};
    while (!stack.isEmpty() && !m_out.failed()) {
        frame &top = stack.last();
        if (top.next < top.item->children.size()) {
            const tstarter *child = top.item->children.at(top.next++);
            writeitemhead(child);
            stack.append({child, 0});
        } else {
            writeitemrest(top.item);
            stack.removeLast();
        }
    }
}

void guidewriter::writeitemrest(const tstarter *item)
{
    auto &out = m_out;
    // Every field is written in version 38 order, including those readitemrest reads only for
    // newer versions; the two skipped bytes and dropped fields of old versions are never written.
    out.write(item->itemtextisrtf);
    out.write(bool(item->itemtext));
    if (item->itemtext)
        writeblock(item->itemtext->bytes());
    out.write(item->kind);
    for (qint32 value : item->legacyvalues)
        out.write(value);
    const char *file = "bestandsnaam van een item";
    out.writetext(item->numoradocument, file);
    out.writetext(item->numoraini, file);
    out.writetext(item->curvixdocument, file);
    out.writetext(item->curvixini, file);
    out.writetext(item->extraprogram, file);
    out.write(item->curvixsection);
    out.write(item->numorasection);
    out.writetext(item->extradocument, file);
    out.writetext(item->associationfile, file);
    out.writetext(item->linkedguide, file);
    out.write(item->hasitemtext);
    out.writetext(item->mediafile, file);
    out.writetext(item->breinixdocument, file);
    out.writetext(item->curvixontop, file);
    out.writetext(item->numoraontop, file);
    out.writetext(item->breinixontop, file);
    out.writetext(item->lectoroontop, file);
    out.writetext(item->lectorodocument, file);
    out.writetext(item->atlaroontop, file);
    out.writetext(item->atlarodocument, file);
    out.write(item->atlaronumber);
    out.write(item->atlaroview);
    out.write(item->atlarolevel);
    out.write(item->ontopleft);
    out.write(item->ontopwidth);
    out.write(item->ontoptop);
    out.write(item->ontopheight);
    out.writetext(item->reservedtext1, "tekst van een item");
    out.writetext(item->reservedtext2, "tekst van een item");
    out.write(item->showontop);
    out.writetext(item->curvixlessons, file);
    out.writetext(item->numoralessons, file);
    out.write(item->gapwidth);
    out.write(item->textwidth);
    out.write(item->texttop);
}

void guidewriter::writebitmap(const std::optional<QByteArray> &slot)
{
    // Only the flag and the raw bytes are written; the reader takes the length from the bitmap
    // header.
    m_out.write(slot.has_value());
    if (slot)
        m_out.writebytes(*slot);
}

void guidewriter::writejpeg(const std::unique_ptr<tjpegplaatje> &slot)
{
    m_out.write(bool(slot));
    if (slot)
        slot->store(m_out);
}

bool guidewriter::write(const tstartplanning &d, QString *error)
{
    auto &out = m_out;
    // Always the newest version, whatever version the guide was read from.
    out.write(currentguideversion);
    out.write(d.datevalue);
    // With no root, no tree is written at all.
    if (d.root)
        writeitemtree(d.root);
    out.writetext(d.titletext1, "titel 1");
    out.writetext(d.titletext2, "titel 2");
    out.writetext(d.listsubtitle, "subtitel van de lijst");
    out.writetext(d.titletext3, "titel 3");
    out.writetext(d.listtitle, "titel van de lijst");
    writebitmap(d.leftbitmap);
    writebitmap(d.backgroundbitmap);
    out.writetext(d.extraprogramcaption, "extra programma");
    out.writetext(d.extraprogrampath, "extra programma");
    out.writefont(d.titlefont1, "lettertype");
    out.writefont(d.titlefont2, "lettertype");
    out.writefont(d.titlefont3, "lettertype");
    out.writefont(d.listsubtitlefont, "lettertype");
    out.writefont(d.listtitlefont, "lettertype");
    out.writefont(d.itemfont, "lettertype");
    out.writefont(d.textcaptionfont, "lettertype");
    out.write(d.listcolour);
    out.write(d.headercolour);
    out.write(d.legacytextisrtf);
    writeblock(d.legacytext.bytes());
    out.write(d.headingcolour);
    out.write(d.treewidth);
    out.write(d.logbook);
    out.write(d.textpaneheight);
    out.write(d.lowerpaneheight);
    out.write(d.legacywidth);
    out.write(d.leftmargin);
    out.write(d.textwidth);
    out.write(d.gapwidth);
    out.write(d.texttop);
    out.write(d.bottommargin);
    out.write(d.topmargin);
    out.writetext(d.advicefile, "adviesbestand");
    writejpeg(d.leftjpeg);
    writejpeg(d.backgroundjpeg);
    writebitmap(d.middlebitmap);
    writejpeg(d.middlejpeg);
    writebitmap(d.rightbitmap);
    writejpeg(d.rightjpeg);
    out.write(d.titleleft1);
    out.write(d.titleleft2);
    out.write(d.titleleft3);
    out.write(d.titletop1);
    out.write(d.titletop2);
    out.write(d.titletop3);
    out.write(d.centretitles);
    out.write(d.legacyvalue);
    out.write(d.showclock);
    out.write(d.hourhandcolour);
    out.write(d.minutehandcolour);
    out.write(d.secondhandcolour);
    // iconnumber fills the slot that the reader reads and drops for version 28 and later.
    out.write(d.iconnumber);
    out.writetext(d.updateaddress, "update adres");
    out.write(d.saverelative);
    for (bool flag : d.restrictions)
        out.write(flag);
    // Errors are looked at only here; the label passed with each text and font is what lets the
    // error name the field that could not be written.
    if (!out.flush()) {
        if (error)
            *error = out.error();
        return false;
    }
    return true;
}

} // namespace

guidereadresult readguide(QIODevice &device)
{
    guidereadresult result;
    guidereader(device, result).read();
    return result;
}

guidereadresult readguidefile(const QString &filename)
{
    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly)) {
        guidereadresult failed;
        // On open failure doc stays null and only error is set; warnings stay empty, so damaged()
        // is false.
        failed.error = QStringLiteral("Kan bestand %1 niet openen:\n%2.").arg(QDir::toNativeSeparators(filename), file.errorString());
        return failed;
    }
    guidereadresult result = readguide(file);
    // A newer file's empty guide is left without file names.
    if (result.fileversion <= currentguideversion) {
        const QFileInfo info(filename);
        tstartplanning &d = *result.doc;
        d.filename = filename;
        d.fullpath = info.absoluteFilePath();
        // folder ends in a slash, as writeguidefile also keeps it.
        d.folder = info.absolutePath() + QLatin1Char('/');
    }
    return result;
}

bool writeguide(const tstartplanning &doc, QIODevice &device, QString *error)
{
    return guidewriter(device).write(doc, error);
}

bool writeguidefile(tstartplanning &doc, QString *error)
{
    const bool saved = savefile(
        doc.fullpath,
        [&](QIODevice &device) {
            QString reason;
            // The bool from writeguide is not passed on; savefile gets only the reason text, which
            // stays empty when writing succeeded.
            writeguide(doc, device, &reason);
            return reason;
        },
        error);
    if (saved) {
        // folder and changed are updated only after a successful save.
        doc.folder = QFileInfo(doc.fullpath).absolutePath() + QLatin1Char('/');
        doc.changed = false;
    }
    return saved;
}
