// "Aanpassen font en achtergrond" as the core pass does it, on real guide and text files in a
// temporary folder: item texts, on-top files and linked guides, and what is left alone.
#include "guideshape.h"
#include "tempguide.h"

#include "model/guidefile.h"
#include "model/itemkind.h"
#include "richtext/editorstylesheet.h"
#include "richtext/restylepass.h"
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"
#include "richtext/rvfreader.h"
#include "richtext/rvfwriter.h"
#include "richtext/textproperties.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

using namespace richtext;
using kind = restylerecord::kind;
using outcome = restylerecord::outcome;

namespace
{

const QString serif = QStringLiteral("Liberation Serif");
// verifyrestyled expects this colour as the root frame background after a pass.
const QColor paper(10, 20, 30);
// A picture record whose length runs past the end: the reader stops there.
const QByteArray damage("-3 3 0 0 2 0 0\r\n\r\nTBitmap\r\n\xF0\xFF\xFF\x7F", 34);

// A heading in style 1 over a line of plain text.
void fill(QTextDocument *doc, const QString &text)
{
    // The heading uses style 1 and the line uses style 0, so a restyled text must read back with
    // styles {1, 0}.
    const editorstylesheet sheet = editorstylesheet::editor();
    QTextCursor c(doc);
    c.insertText(QStringLiteral("Kop"), sheet.charformat(1));
    c.insertBlock();
    c.insertText(text, sheet.charformat(0));
}

QByteArray rvfof(const QString &text)
{
    QTextDocument doc;
    fill(&doc, text);
    return rvfwriter::write(doc);
}

QByteArray rtfof(const QString &text)
{
    QTextDocument doc;
    fill(&doc, text);
    return rtfwriter::write(doc);
}

// What a reader makes of restyled bytes.
struct look {
    bool read = false;
    bool damaged = false;
    QString text;
    QSet<QString> fonts;
    QList<int> styles;
    QColor background;
    int stylecount = 0; // text styles an RVF block brings
};

look lookof(const QByteArray &bytes)
{
    look l;
    QTextDocument doc;
    // The reader is chosen by content: RTF if it looks like RTF, otherwise RVF. Only the RVF
    // reader reports damage.
    l.read = rtfreader::looksrtf(bytes)
        ? rtfreader::read(bytes, &doc)
        : rvfreader::read(bytes, &doc, editorstylesheet::editor(), &l.damaged);
    l.text = doc.toPlainText();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // Only the first font family of each fragment is kept, and the set collapses repeats.
            // One font for the whole text gives one entry.
            l.fonts.insert(f.fontFamilies().toStringList().value(0));
            l.styles.append(textstyleof(f));
        }
    }
    // The background is read from the root frame's format, where a pass is expected to put it.
    l.background = doc.rootFrame()->frameFormat().background().color();
    // This counts the names in the document's text-style name list, which the RVF reader fills.
    l.stylecount = int(doc.property(textstylenamesproperty).toStringList().size());
    return l;
}

// Restyled as asked: the text and its styles kept, the font and background new.
void verifyrestyled(const QByteArray &bytes, const QString &text)
{
    const look l = lookof(bytes);
    QVERIFY(l.read);
    QVERIFY(!l.damaged);
    // For example, "uitleg" must read back as "Kop\nuitleg", all in the serif font, with one
    // fragment per block in styles 1 and 0.
    QCOMPARE(l.text, QStringLiteral("Kop\n") + text);
    QCOMPARE(l.fonts, QSet<QString> { serif });
    QCOMPARE(l.styles, (QList<int> { 1, 0 }));
    QCOMPARE(l.background, paper);
}

restylechoice choose(bool itemtexts, bool ontop, bool linked, const QString &font = serif)
{
    // The three flags choose which kinds of text the pass touches, and the background is always
    // "paper". An empty font name stands for keeping each style's font.
    restylechoice c;
    c.itemtexts = itemtexts;
    c.ontoptexts = ontop;
    c.linkedguides = linked;
    c.fontname = font;
    c.background = paper;
    return c;
}

tstarter *itemof(const tstartplanning &guide, const QString &caption)
{
    tstarter *found = nullptr;
    for (tstarter *top : guide.root->children)
        walkitems(top, [&](tstarter *item) {
            // The walk goes through every item under each top item. Only the first item with the
            // caption is kept, even when a later one matches too.
            if (item->caption == caption && !found)
                found = item;
        });
    return found;
}

QList<std::pair<kind, outcome>> summary(const restylereport &report)
{
    // Counts and paths are dropped, so a comparison checks only the kinds and outcomes, in order.
    QList<std::pair<kind, outcome>> s;
    for (const restylerecord &r : report.records)
        s.append({ r.what, r.result });
    return s;
}

} // namespace

class tst_restylepass : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh temporary folder for each test function keeps the files of one function out of
        // the next.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The current folder is recorded before each function, so cleanup can check that the pass
        // never changed it.
        m_home = QDir::currentPath();
    }
    // The pass never moves the process to another folder.
    void cleanup() { QCOMPARE(QDir::currentPath(), m_home); }

    void itemtexts();
    void itemtextsuntickedorwithoutfont();
    void ontopfiles();
    void linkedguidecycle();
    void damagedandmissinglinkedguides();

private:
    // This gives the name's path inside the test folder, for example "teksten/uitleg.rvf".
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_home;
};

void tst_restylepass::itemtexts()
{
    // RVF and RTF texts both end as RTF in the new look; a damaged one stays byte for byte.
    auto guide = buildguide("A(A1),B,C");
    // The last argument says whether the bytes are RTF. It is false for rvfof bytes and true for
    // rtfof bytes.
    setitemtext(itemof(*guide, "A"), rvfof("eerste"), false);
    setitemtext(itemof(*guide, "A1"), rtfof("tweede"), true);
    // A text the test page does not show stays unshown: only its look changes.
    itemof(*guide, "A1")->hasitemtext = false;
    const QByteArray broken = rvfof("kapot") + damage;
    // The appended picture record makes the RVF reader report damage, which this checks before the
    // pass runs.
    QVERIFY(lookof(broken).damaged);
    setitemtext(itemof(*guide, "C"), broken, false);

    const restylereport report = restyleguide(*guide, choose(true, true, true));

    for (const auto &[caption, text] : { std::pair { "A", "eerste" }, { "A1", "tweede" } }) {
        const tstarter *item = itemof(*guide, caption);
        // Both the RVF text and the RTF text end up as RTF.
        QVERIFY(item->itemtextisrtf);
        QVERIFY(rtfreader::looksrtf(item->itemtext->bytes()));
        verifyrestyled(item->itemtext->bytes(), text);
    }
    QVERIFY(itemof(*guide, "A")->hasitemtext);
    QVERIFY(!itemof(*guide, "A1")->hasitemtext);
    // An item that had no text still has none after the pass.
    QVERIFY(!itemof(*guide, "B")->itemtext);
    QCOMPARE(itemof(*guide, "C")->itemtext->bytes(), broken);
    QVERIFY(!itemof(*guide, "C")->itemtextisrtf);
    // The pass changed the guide's item texts, so the guide is marked changed.
    QVERIFY(guide->changed);

    QCOMPARE(summary(report),
        (QList<std::pair<kind, outcome>> {
            { kind::itemtexts, outcome::restyled }, { kind::itemtexts, outcome::damaged } }));
    // The "restyled" record counts A and A1 together as 2, while C gets a "damaged" record of its
    // own.
    QCOMPARE(report.records.first().count, 2);
    QCOMPARE(report.message(),
        QStringLiteral(
            "Aangepast:\n  2 itemteksten van deze routello\n\n"
            "Gelaten zoals het was:\n  itemtekst van \"C\" in deze routello: beschadigd"));
}

void tst_restylepass::itemtextsuntickedorwithoutfont()
{
    // "None": the background changes, every style keeps its own font.
    auto guide = buildguide("A");
    setitemtext(itemof(*guide, "A"), rvfof("tekst"), false);
    // An empty font name means that only the background is set.
    restyleguide(*guide, choose(true, false, false, QString()));
    const look kept = lookof(itemof(*guide, "A")->itemtext->bytes());
    // The font read back is the one the stylesheet formats gave "tekst", so no font was forced.
    QCOMPARE(kept.fonts, QSet<QString> { QStringLiteral("Arial") });
    QCOMPARE(kept.background, paper);

    // "Tekstvenster" unticked: the texts are not touched and the guide is not changed.
    auto other = buildguide("A");
    const QByteArray rvf = rvfof("tekst");
    setitemtext(itemof(*other, "A"), rvf, false);
    // With item texts unticked, the on-top and linked choices find nothing in a guide that holds
    // only an item text.
    const restylereport report = restyleguide(*other, choose(false, true, true));
    QCOMPARE(itemof(*other, "A")->itemtext->bytes(), rvf);
    QVERIFY(!itemof(*other, "A")->itemtextisrtf);
    QVERIFY(!other->changed);
    QCOMPARE(report.message(), QStringLiteral("Er was geen tekst om aan te passen."));
}

void tst_restylepass::ontopfiles()
{
    const QByteArray rvf = rvfof("uitleg");
    const QByteArray rtf = rtfof("oud");
    const QByteArray broken = rvfof("kapot") + damage;
    const QByteArray other = rvfof("breinix");
    QVERIFY(writebytes(path("teksten/uitleg.rvf"), rvf));
    QVERIFY(writebytes(path("teksten/oud.rtf"), rtf));
    QVERIFY(writebytes(path("teksten/kapot.rvf"), broken));
    QVERIFY(writebytes(path("teksten/breinix.rvf"), other));

    // Of the six items, B1 and N3 get no record: B1 is the breinix kind, and N3 names a file
    // already handled. That leaves four records.
    auto guide = buildguide("N1,C1,N2(C2),B1,N3");
    guide->fullpath = path("les.rto");
    guide->folder = m_dir->path() + u'/';
    const auto set = [&](const char *caption, qint32 kind, const QString &ontop) {
        tstarter *item = itemof(*guide, caption);
        item->kind = kind;
        // All three on-top fields get the same path, so the item's kind decides which field the
        // pass uses.
        item->numoraontop = item->curvixontop = item->breinixontop = ontop;
    };
    // Stored as made on Windows: other case, '\' separators.
    set("N1", kindnumora, "Teksten\\Uitleg.RVF");
    set("C1", kindcurvix, "teksten\\oud.rtf");
    set("N2", kindnumora, "teksten\\kapot.rvf");
    set("C2", kindcurvix, "teksten\\weg.rvf");
    set("B1", kindbreinix, "teksten\\breinix.rvf");
    // The same file once more, by its full name: restyled once.
    set("N3", kindnumora, path("teksten/uitleg.rvf"));

    // Unticked: nothing is touched.
    QCOMPARE(restyleguide(*guide, choose(true, false, true)).records.size(), 0);
    QCOMPARE(readbytes(path("teksten/uitleg.rvf")), rvf);

    // The on-top files are rewritten on disk.
    const restylereport report = restyleguide(*guide, choose(true, true, true));
    const QByteArray restyled = readbytes(path("teksten/uitleg.rvf"));
    // Unlike item texts, an on-top RVF file is written back as RVF.
    QVERIFY(rvfreader::looksrvf(restyled));
    verifyrestyled(restyled, "uitleg");
    // Each run in its own style again, so no style was added for the new look.
    QCOMPARE(lookof(restyled).stylecount, lookof(rvf).stylecount);
    QCOMPARE(readbytes(path("teksten/oud.rtf")), rtf);
    QCOMPARE(readbytes(path("teksten/kapot.rvf")), broken);
    QCOMPARE(readbytes(path("teksten/breinix.rvf")), other);
    // On-top files live on disk, so the guide itself is left unchanged.
    QVERIFY(!guide->changed);

    QCOMPARE(summary(report),
        (QList<std::pair<kind, outcome>> { { kind::ontopfile, outcome::restyled },
            { kind::ontopfile, outcome::rtf }, { kind::ontopfile, outcome::damaged },
            { kind::ontopfile, outcome::missing } }));
    // The record names the real file, so "Teksten\\Uitleg.RVF" is reported as its path with the
    // disk's case and separators.
    QCOMPARE(report.records.at(0).path, path("teksten/uitleg.rvf"));
    const QString message = report.message();
    QVERIFY2(message.contains(
                 QStringLiteral("on-top tekst %1: RTF-bestand").arg(path("teksten/oud.rtf"))),
        qPrintable(message));
    QVERIFY(message.contains(QStringLiteral("kapot.rvf: beschadigd")));
    QVERIFY(message.contains(QStringLiteral("weg.rvf: niet gevonden")));
}

void tst_restylepass::linkedguidecycle()
{
    // a -> b -> deel/c -> a, and c also names itself: each guide once, no endless walk.
    const auto link = [](tstartplanning &doc, const QString &caption, const QString &target) {
        tstarter *item = itemof(doc, caption);
        item->kind = kindguide;
        item->linkedguide = target;
    };
    QVERIFY(writeguideat(path("a.rto"), "A1,A2", [&](tstartplanning &doc) {
        // "B.RTO" differs from the file's case. The walk still finds b.rto, and "Deel\\C.rto"
        // below likewise finds deel/c.rto.
        link(doc, "A1", "B.RTO");
        link(doc, "A2", "deel\\c.rto");
        setitemtext(itemof(doc, "A1"), rvfof("a"), false);
    }));
    QVERIFY(writeguideat(path("b.rto"), "B1", [&](tstartplanning &doc) {
        link(doc, "B1", "Deel\\C.rto");
        setitemtext(itemof(doc, "B1"), rvfof("b"), false);
    }));
    QVERIFY(writeguideat(path("deel/c.rto"), "C1,C2,C3", [&](tstartplanning &doc) {
        // "..\\a.rto" is resolved from c's folder "deel", back to a.rto. That closes the cycle,
        // and the pass must not restyle a.rto twice.
        link(doc, "C1", "..\\a.rto");
        link(doc, "C2", "c.rto");
        setitemtext(itemof(doc, "C1"), rvfof("c"), false);
        itemof(doc, "C3")->kind = kindnumora;
        itemof(doc, "C3")->numoraontop = "uitleg.rvf"; // beside c, not beside a
    }));
    QVERIFY(writebytes(path("deel/uitleg.rvf"), rvfof("uitleg")));
    // a.rto's bytes are kept to show later that the shown guide is never written to disk.
    const QByteArray aondisk = readbytes(path("a.rto"));

    guidereadresult shown = readguidefile(path("a.rto"));
    QVERIFY(shown.doc && !shown.damaged());

    // Asked first: what the pass will do, with nothing changed or written yet.
    const QStringList files { "a.rto", "b.rto", "deel/c.rto", "deel/uitleg.rvf" };
    QList<QByteArray> before;
    for (const QString &file : files)
        before.append(readbytes(path(file)));
    const QByteArray a1 = itemof(*shown.doc, "A1")->itemtext->bytes();
    // The preview must leave every file and the shown guide as they were, which the checks below
    // verify.
    const restylereport preview = previewrestyle(*shown.doc, choose(true, true, true));
    for (int i = 0; i < files.size(); ++i)
        QCOMPARE(readbytes(path(files[i])), before[i]);
    QCOMPARE(itemof(*shown.doc, "A1")->itemtext->bytes(), a1);
    QVERIFY(!shown.doc->changed);
    const restylesummary will = summarise(preview);
    QCOMPARE(will.itemtexts, 1);
    QCOMPARE(will.ontopfiles, 1);
    QCOMPARE(will.linkedguides, 2);
    QVERIFY(will.writesfiles());

    const restylereport report = restyleguide(*shown.doc, choose(true, true, true));
    // The real pass must give the same records, in the same order, that the preview announced.
    QCOMPARE(summary(report), summary(preview));

    QCOMPARE(summary(report),
        (QList<std::pair<kind, outcome>> { { kind::itemtexts, outcome::restyled },
            { kind::linkedguide, outcome::restyled }, { kind::itemtexts, outcome::restyled },
            { kind::linkedguide, outcome::restyled }, { kind::itemtexts, outcome::restyled },
            { kind::ontopfile, outcome::restyled } }));
    QCOMPARE(report.records.at(1).path, path("b.rto"));
    QCOMPARE(report.records.at(3).path, path("deel/c.rto"));

    // The shown guide is changed in memory only; the linked ones are written.
    verifyrestyled(itemof(*shown.doc, "A1")->itemtext->bytes(), "a");
    QVERIFY(shown.doc->changed);
    // The shown guide is changed only in memory, so a.rto on disk keeps its old bytes.
    QCOMPARE(readbytes(path("a.rto")), aondisk);
    for (const auto &[file, caption, text] :
        { std::tuple { "b.rto", "B1", "b" }, { "deel/c.rto", "C1", "c" } }) {
        // Each linked guide is read back from disk to prove that the pass wrote it.
        guidereadresult written = readguidefile(path(file));
        QVERIFY(written.doc && !written.damaged());
        const tstarter *item = itemof(*written.doc, caption);
        QVERIFY(item->itemtextisrtf);
        verifyrestyled(item->itemtext->bytes(), text);
    }
    // "uitleg.rvf" is found beside c.rto, in "deel", and restyled there.
    verifyrestyled(readbytes(path("deel/uitleg.rvf")), "uitleg");
}

void tst_restylepass::damagedandmissinglinkedguides()
{
    // A guide that reads only in part is never written back; a missing one is named.
    QVERIFY(writeguideat(path("heel.rto"), "H1",
        [&](tstartplanning &doc) { setitemtext(itemof(doc, "H1"), rvfof("heel"), false); }));
    const QByteArray whole = readbytes(path("heel.rto"));
    // Dropping the last 20 bytes leaves a guide that reads only in part, as the next check
    // confirms.
    const QByteArray cut = whole.left(whole.size() - 20);
    QVERIFY(writebytes(path("kapot.rto"), cut));
    QVERIFY(readguidefile(path("kapot.rto")).damaged());
    // Nothing of it to restyle with these choices: left as it is, not even written.
    QVERIFY(writeguideat(path("leeg.rto"), "E1"));
    const QByteArray empty = readbytes(path("leeg.rto"));

    auto guide = buildguide("L1,L2,L3");
    // The linked names are relative, so they resolve against this folder, which ends in '/'.
    guide->folder = m_dir->path() + u'/';
    const QStringList targets { "kapot.rto", "weg.rto", "leeg.rto" };
    for (int i = 0; i < 3; ++i) {
        tstarter *item = guide->root->children.at(i);
        item->kind = kindguide;
        item->linkedguide = targets[i];
    }
    const restylereport report = restyleguide(*guide, choose(true, true, true));

    // The damaged guide is not written back, and the empty one is not rewritten.
    QCOMPARE(readbytes(path("kapot.rto")), cut);
    QCOMPARE(readbytes(path("leeg.rto")), empty);
    // leeg.rto brings no record at all: only the damaged and the missing guide are reported.
    QCOMPARE(summary(report),
        (QList<std::pair<kind, outcome>> {
            { kind::linkedguide, outcome::damaged }, { kind::linkedguide, outcome::missing } }));
    QVERIFY(report.anythingleft());
    const QString message = report.message();
    // Nothing was restyled, so the message opens directly with the part for what was left as it
    // was.
    QVERIFY2(message.startsWith(QStringLiteral("Gelaten zoals het was:\n")), qPrintable(message));
    QVERIFY(message.contains(
        QStringLiteral("gelinkte routello %1: beschadigd, niet bewaard").arg(path("kapot.rto"))));
    QVERIFY(message.contains(
        QStringLiteral("gelinkte routello %1: niet gevonden").arg(path("weg.rto"))));
}

QTEST_MAIN(tst_restylepass)
#include "tst_restylepass.moc"
