#include "packageguides.h"
#include "model/overview.h"
#include "package/overviewdocument.h"
#include "richtext/editorstylesheet.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace
{

QByteArray rtf(const QByteArray &text)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + text + "\\par}";
}

// The overview as "style|text" lines, a document as "doc|its plain text".
QStringList lines(const overviewresult &overview)
{
    QStringList out;
    for (const overviewentry &e : overview.entries) {
        if (e.what == overviewentry::paragraph) {
            out.append(QString::number(e.textstyle) + u'|' + e.text);
        } else {
            QTextDocument doc;
            writeoverview({ e }, richtext::editorstylesheet::rvfwindow(), &doc);
            out.append(QStringLiteral("doc|") + doc.toPlainText());
        }
    }
    return out;
}

} // namespace

// The overview of real guides: the records per option, the exact file lines and on-top
// labels, linked guides once each, and the rich text it makes.
class tst_overview : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString at(const QString &relative) const { return m_dir->filePath(relative); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // The file line of each kind, exactly to the blank, with the empty fields left out.
    void filelines_data()
    {
        QTest::addColumn<qint32>("kind");
        QTest::addColumn<QString>("line");
        QTest::newRow("numora all") << qint32(kindnumora) << "K NUMORA d o l i";
        QTest::newRow("curvix some") << qint32(kindcurvix) << "K GC d l ";
        QTest::newRow("association")
            << qint32(kindassociation) << "K Associaties(starten via file) a";
        QTest::newRow("media") << qint32(kindmedia) << "K Pictures and sound m";
        QTest::newRow("extra") << qint32(kindextraprogram) << "K Extra programma pd";
        QTest::newRow("breinix") << qint32(kindbreinix) << "K MINDMAP d o ";
        QTest::newRow("lectoro") << qint32(kindlectoro) << "K QUESTIONS o ";
        QTest::newRow("atlaro") << qint32(kindatlaro) << "K MAP d ";
        QTest::newRow("none") << qint32(kindnone) << "";
        QTest::newRow("guide") << qint32(kindguide) << "";
        QTest::newRow("end") << qint32(kindend) << "";
    }
    void filelines()
    {
        QFETCH(qint32, kind);
        QFETCH(QString, line);
        auto doc = emptyguide();
        tstarter *i = additem(*doc, doc->root, "K", kind);
        i->numoradocument = "d", i->numoraontop = "o", i->numoralessons = "l", i->numoraini = "i";
        i->curvixdocument = "d", i->curvixlessons = "l";
        i->associationfile = "a", i->mediafile = "m", i->extraprogram = "p", i->extradocument = "d";
        i->breinixdocument = "d", i->breinixontop = "o", i->lectoroontop = "o";
        i->atlarodocument = "d", i->linkedguide = "g.rto";
        const overviewoptions options { false, true, false, false };
        const QStringList got = lines(buildoverview(*doc, options, m_dir->path()));
        QCOMPARE(got, line.isEmpty() ? QStringList { "2|K" } : QStringList({ "2|K", "0|" + line }));
    }

    // Only "Tekstvenster": every caption and item text in tree order (a text marked as RVF
    // that is RTF is read as what it is); no file lines, no on-top texts.
    void itemTextsInTreeOrder()
    {
        auto doc = emptyguide();
        tstarter *a = additem(*doc, doc->root, "A", kindnumora);
        a->numoraontop = "ontop.rtf";
        a->itemtext = std::make_unique<tRVF>(rtf("Tekst van A"));
        a->itemtextisrtf = false;
        tstarter *b = additem(*doc, a, "B", kindnone);
        b->itemtext = std::make_unique<tRVF>(rtf("Tekst van B"));
        b->itemtextisrtf = true;
        additem(*doc, doc->root, "C", kindnone);
        QVERIFY(makefile(at("ontop.rtf"), 0, rtf("Bovenop")));
        QVERIFY(saveguideat(*doc, at("g.rto")));
        const overviewoptions options { true, false, false, false };
        QCOMPARE(lines(buildoverview(*doc, options, "/")),
            QStringList({ "2|A", "doc|Tekst van A", "2|B", "doc|Tekst van B", "2|C" }));
    }

    // On-top texts: the label of each kind to the blank, the absolute name, then the file's
    // text; a missing on-top file gives no line.
    void ontopLabels_data()
    {
        QTest::addColumn<qint32>("kind");
        QTest::addColumn<QString>("label");
        QTest::newRow("numora") << qint32(kindnumora) << "RVF file ";
        QTest::newRow("curvix") << qint32(kindcurvix) << "RVF file";
        QTest::newRow("breinix") << qint32(kindbreinix) << "RVF file  ";
        QTest::newRow("lectoro") << qint32(kindlectoro) << "RVF file ";
        QTest::newRow("atlaro") << qint32(kindatlaro) << "RVF file ";
    }
    void ontopLabels()
    {
        QFETCH(qint32, kind);
        QFETCH(QString, label);
        auto doc = emptyguide();
        for (const char *name : { "Boven\\Op.rtf", "weg.rtf" }) {
            tstarter *i = additem(*doc, doc->root, "K", kind);
            i->numoraontop = i->curvixontop = i->breinixontop = i->lectoroontop = i->atlaroontop
                = name;
            i->breinixdocument = "er.mnd"; // exists; its on-top file need not
        }
        QVERIFY(makefile(at("er.mnd")));
        QVERIFY(makefile(at("boven/op.rtf"), 0, rtf("Bovenop")));
        QVERIFY(saveguideat(*doc, at("g.rto")));
        const overviewoptions options; // the dialog's defaults
        QCOMPARE(lines(buildoverview(*doc, options, "/")),
            QStringList({ "2|K", "1|" + label + at("boven/op.rtf"), "doc|Bovenop", "2|K" }));
    }

    // A guide item with an empty name hides its sub-items; a linked guide shows its name in
    // upper case and its overview, each guide once though they link to each other.
    void linkedGuides()
    {
        auto top = emptyguide();
        additem(*top, additem(*top, top->root, "Leeg", kindguide), "Verborgen", kindnone);
        tstarter *link = additem(*top, top->root, "Naar twee", kindguide);
        link->linkedguide = "sub\\Twee.rto";
        additem(*top, link, "Onder link", kindnone);
        QVERIFY(saveguideat(*top, at("een.rto")));
        auto two = emptyguide();
        additem(*two, two->root, "In twee", kindnone);
        additem(*two, two->root, "Terug", kindguide)->linkedguide = at("een.rto");
        additem(*two, two->root, "Zelf", kindguide)->linkedguide = "twee.rto";
        QVERIFY(saveguideat(*two, at("sub/twee.rto")));

        overviewoptions options;
        options.linkedguides = true;
        const QString twoname = at("sub/twee.rto").toUpper();
        QCOMPARE(lines(buildoverview(*top, options, "/")),
            QStringList({ "2|Leeg", "2|Naar twee", "0|" + twoname, "2|In twee", "2|Terug",
                "0|" + at("een.rto").toUpper(), "2|Zelf", "0|" + twoname, "2|Onder link" }));
        options.linkedguides = false;
        QCOMPARE(lines(buildoverview(*top, options, "/")),
            QStringList({ "2|Leeg", "2|Naar twee", "2|Onder link" }));
    }

    // The rich text: each paragraph in its text style of the RVF editor window's sheet, the
    // first one in the document's own first block.
    void renderedStyles()
    {
        const auto sheet = richtext::editorstylesheet::rvfwindow();
        QList<overviewentry> entries;
        for (int style : { 2, 0, 1 }) {
            overviewentry e;
            e.textstyle = style;
            e.text = QStringLiteral("stijl %1").arg(style);
            entries.append(e);
        }
        QTextDocument doc;
        writeoverview(entries, sheet, &doc);
        QCOMPARE(doc.blockCount(), 3);
        QTextBlock block = doc.firstBlock();
        for (int style : { 2, 0, 1 }) {
            QCOMPARE(block.text(), QStringLiteral("stijl %1").arg(style));
            const QTextCharFormat got = block.begin().fragment().charFormat();
            const QTextCharFormat want = sheet.charformat(style);
            QCOMPARE(got.fontPointSize(), want.fontPointSize());
            QCOMPARE(got.fontWeight(), want.fontWeight());
            QCOMPARE(got.foreground(), want.foreground());
            QCOMPARE(got.properties(), want.properties());
            block = block.next();
        }
    }
};

QTEST_GUILESS_MAIN(tst_overview)
#include "tst_overview.moc"
