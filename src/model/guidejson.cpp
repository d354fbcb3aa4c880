/*
 * Turns a guidereadresult into JSON text: the file version, the warnings in order, and the
 * document or null when none was read. Byte contents (pictures, item text, legacy text) appear
 * only as their size and SHA-256 hex digest, so equal contents give equal entries without
 * embedding the data. Fonts become objects, flags and numbers plain values, and each item writes
 * its children last, in a nested children array. Keys follow a fixed order, so equal documents
 * give identical output.
 */
#include "guidejson.h"

#include "jsonwriter.h"
#include "guidefile.h"

#include <QCryptographicHash>

namespace {

// An absent slot gives null; an empty one still gives an object with size 0 and the digest of no
// bytes.
void blob(jsonwriter &w, const char *name, const QByteArray *bytes)
{
    w.key(name);
    if (!bytes) {
        w.null();
        return;
    }
    w.beginobject();
    w.key("size");
    w.value(qint64(bytes->size()));
    w.key("sha256");
    w.value(QString::fromLatin1(QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256).toHex()));
    w.endobject();
}

void font(jsonwriter &w, const char *name, const guidefont &f)
{
    w.key(name);
    w.beginobject();
    w.key("name");
    w.value(f.name);
    w.key("style");
    w.value(qint64(f.style));
    w.key("height");
    w.value(qint64(f.height));
    w.key("pitch");
    w.value(qint64(f.pitch));
    w.key("colour");
    w.value(qint64(f.colour));
    w.endobject();
}

void field(jsonwriter &w, const char *name, const QString &text)
{
    w.key(name);
    w.value(text);
}

// Numbers are widened to qint64 before they reach the writer.
void field(jsonwriter &w, const char *name, qint32 number)
{
    w.key(name);
    w.value(qint64(number));
}

void field(jsonwriter &w, const char *name, bool flag)
{
    w.key(name);
    w.value(flag);
}

// Everything of an item but its children, which the caller writes last.
void itemfields(jsonwriter &w, const tstarter &i)
{
    field(w, "caption", i.caption);
    field(w, "itemtextisrtf", i.itemtextisrtf);
    field(w, "curvixsection", i.curvixsection);
    field(w, "numorasection", i.numorasection);
    // null when the item has no text object; an empty text object still gives an object.
    blob(w, "itemtext", i.itemtext ? &i.itemtext->bytes() : nullptr);
    field(w, "kind", i.kind);
    w.key("legacyvalues");
    w.beginarray();
    for (qint32 v : i.legacyvalues)
        w.value(qint64(v));
    w.endarray();
    field(w, "numoradocument", i.numoradocument);
    field(w, "numoraini", i.numoraini);
    field(w, "curvixdocument", i.curvixdocument);
    field(w, "curvixini", i.curvixini);
    field(w, "extraprogram", i.extraprogram);
    field(w, "numoraontop", i.numoraontop);
    field(w, "curvixontop", i.curvixontop);
    field(w, "breinixontop", i.breinixontop);
    field(w, "atlaroontop", i.atlaroontop);
    field(w, "lectoroontop", i.lectoroontop);
    field(w, "numoralessons", i.numoralessons);
    field(w, "curvixlessons", i.curvixlessons);
    field(w, "breinixdocument", i.breinixdocument);
    field(w, "atlarodocument", i.atlarodocument);
    field(w, "lectorodocument", i.lectorodocument);
    field(w, "atlaronumber", i.atlaronumber);
    field(w, "atlaroview", i.atlaroview);
    field(w, "atlarolevel", i.atlarolevel);
    field(w, "extradocument", i.extradocument);
    field(w, "associationfile", i.associationfile);
    field(w, "mediafile", i.mediafile);
    field(w, "linkedguide", i.linkedguide);
    field(w, "showontop", i.showontop);
    field(w, "hasitemtext", i.hasitemtext);
    field(w, "ontopleft", i.ontopleft);
    field(w, "ontopwidth", i.ontopwidth);
    field(w, "ontoptop", i.ontoptop);
    field(w, "ontopheight", i.ontopheight);
    field(w, "reservedtext1", i.reservedtext1);
    field(w, "reservedtext2", i.reservedtext2);
    field(w, "gapwidth", i.gapwidth);
    field(w, "textwidth", i.textwidth);
    field(w, "texttop", i.texttop);
}

void itemtree(jsonwriter &w, const tstarter *root)
{
    // Iterative: the tree may nest deeper than the call stack allows.
    struct frame
    {
        const tstarter *item;
        qsizetype next;
    };
    // open writes an item's fields and leaves its children array open; array and object are closed
    // only when its frame is popped after its last child, so a root with child A nests A, with an
    // empty children array, inside the root's children.
    auto open = [&](const tstarter *item) {
        w.beginobject();
        itemfields(w, *item);
        w.key("children");
        w.beginarray();
    };
    open(root);
    QList<frame> stack{{root, 0}};
    // There is no failure to stop on here, so every item of the tree is written.
    while (!stack.isEmpty()) {
        frame &top = stack.last();
        if (top.next < top.item->children.size()) {
            const tstarter *child = top.item->children.at(top.next++);
            open(child);
            stack.append({child, 0});
        } else {
            w.endarray();
            w.endobject();
            stack.removeLast();
        }
    }
}

void bitmap(jsonwriter &w, const char *name, const std::optional<QByteArray> &slot)
{
    blob(w, name, slot ? &*slot : nullptr);
}

void jpeg(jsonwriter &w, const char *name, const std::unique_ptr<tjpegplaatje> &slot)
{
    // A picture is summarized by the bytes its data() returns.
    blob(w, name, slot ? &slot->data() : nullptr);
}

void document(jsonwriter &w, const tstartplanning &d)
{
    w.beginobject();
    w.key("datevalue");
    // datevalue is passed to the writer as it is stored, without the qint64 widening the other
    // numbers get.
    w.value(d.datevalue);
    field(w, "titleleft1", d.titleleft1);
    field(w, "titletop1", d.titletop1);
    field(w, "titleleft2", d.titleleft2);
    field(w, "titletop2", d.titletop2);
    field(w, "titleleft3", d.titleleft3);
    field(w, "titletop3", d.titletop3);
    field(w, "centretitles", d.centretitles);
    field(w, "titletext1", d.titletext1);
    field(w, "titletext2", d.titletext2);
    field(w, "titletext3", d.titletext3);
    field(w, "listsubtitle", d.listsubtitle);
    field(w, "listtitle", d.listtitle);
    bitmap(w, "leftbitmap", d.leftbitmap);
    bitmap(w, "backgroundbitmap", d.backgroundbitmap);
    bitmap(w, "middlebitmap", d.middlebitmap);
    bitmap(w, "rightbitmap", d.rightbitmap);
    jpeg(w, "leftjpeg", d.leftjpeg);
    jpeg(w, "backgroundjpeg", d.backgroundjpeg);
    jpeg(w, "middlejpeg", d.middlejpeg);
    jpeg(w, "rightjpeg", d.rightjpeg);
    field(w, "treewidth", d.treewidth);
    field(w, "extraprogramcaption", d.extraprogramcaption);
    field(w, "extraprogrampath", d.extraprogrampath);
    field(w, "advicefile", d.advicefile);
    field(w, "listcolour", d.listcolour);
    field(w, "headercolour", d.headercolour);
    field(w, "headingcolour", d.headingcolour);
    font(w, "titlefont1", d.titlefont1);
    font(w, "titlefont2", d.titlefont2);
    font(w, "titlefont3", d.titlefont3);
    font(w, "listsubtitlefont", d.listsubtitlefont);
    font(w, "listtitlefont", d.listtitlefont);
    font(w, "itemfont", d.itemfont);
    font(w, "textcaptionfont", d.textcaptionfont);
    // legacytext always exists, so this entry is never null.
    blob(w, "legacytext", &d.legacytext.bytes());
    field(w, "legacytextisrtf", d.legacytextisrtf);
    field(w, "logbook", d.logbook);
    field(w, "textpaneheight", d.textpaneheight);
    field(w, "lowerpaneheight", d.lowerpaneheight);
    field(w, "legacywidth", d.legacywidth);
    field(w, "leftmargin", d.leftmargin);
    field(w, "oldrightwidth", d.oldrightwidth);
    field(w, "gapwidth", d.gapwidth);
    field(w, "texttop", d.texttop);
    field(w, "textwidth", d.textwidth);
    field(w, "bottommargin", d.bottommargin);
    field(w, "topmargin", d.topmargin);
    field(w, "legacyvalue", d.legacyvalue);
    field(w, "hourhandcolour", d.hourhandcolour);
    field(w, "minutehandcolour", d.minutehandcolour);
    field(w, "secondhandcolour", d.secondhandcolour);
    field(w, "showclock", d.showclock);
    field(w, "updateaddress", d.updateaddress);
    field(w, "iconnumber", d.iconnumber);
    field(w, "saverelative", d.saverelative);
    w.key("restrictions");
    w.beginarray();
    for (bool flag : d.restrictions)
        w.value(flag);
    w.endarray();
    w.key("root");
    // A document without a root gives null here.
    if (d.root)
        itemtree(w, d.root);
    else
        w.null();
    w.endobject();
}

} // namespace

QByteArray guidejson(const guidereadresult &result)
{
    jsonwriter w;
    w.beginobject();
    w.key("fileversion");
    w.value(qint64(result.fileversion));
    w.key("warnings");
    w.beginarray();
    for (const QString &warning : result.warnings)
        w.value(warning);
    w.endarray();
    w.key("document");
    // doc is null only when the file could not be opened; then the document entry is null.
    if (result.doc)
        document(w, *result.doc);
    else
        w.null();
    w.endobject();
    QByteArray out = w.take();
    // A trailing newline ends the output.
    out.append('\n');
    return out;
}
