/*
 * Tests GuideContext, which holds the open guide. It covers the chain back to parent guides, the
 * item lists a tree fills for one walk only, saving through those lists, and reading a guide under
 * a given name. guidewith builds the guides. listtree stands in for the window's tree: it appends
 * a fixed list of items to the root on each build and counts the builds.
 */
#include "model/guidecontext.h"
#include "model/guidefile.h"
#include "model/guidetree.h"
#include "model/tstarter.h"
#include "model/tstartplanning.h"

#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

namespace
{

// A guide with top-level items named by `captions`.
std::unique_ptr<tstartplanning> guidewith(const QStringList &captions)
{
    // The new document is assumed to hold at least one top-level item. That item is freed, not
    // just dropped from the list, and then the list is cleared, so the root holds only the given
    // captions, in their order.
    auto doc = std::make_unique<tstartplanning>(301, 105);
    doc->freesubtree(doc->root->children.first());
    doc->root->children.clear();
    for (const QString &caption : captions) {
        tstarter *item = doc->newitem();
        item->caption = caption;
        doc->root->children.append(item);
    }
    return doc;
}

// A tree that holds a fixed list of items, as the authoring tree holds the nodes.
struct listtree : guidetree {
    QList<tstarter *> nodes;
    // Mutable because appendnodes is const; it counts the builds, one for each walk.
    mutable int built = 0;
    void appendnodes(tstarter *root) const override
    {
        ++built;
        // Appends the same pointers on every build. The guide keeps owning the items, so the lists
        // can be emptied without freeing anything.
        for (tstarter *item : nodes)
            root->children.append(item);
    }
};

} // namespace

class tst_guidecontext : public QObject
{
    Q_OBJECT
private slots:
    void chainKeepsParentsOnlyForLinkedGuides()
    {
        GuideContext context;
        auto first = guidewith({ "A" });
        tstartplanning *a = first.get();
        context.replace(std::move(first));
        auto linked = guidewith({ "B" });
        // B is linked to the current guide, so replace keeps a as its parent and returntoparent
        // brings a back once. A second call fails because a has no parent.
        linked->parentguide = a;
        context.replace(std::move(linked));
        QVERIFY(context.canreturntoparent());
        QVERIFY(context.returntoparent());
        QCOMPARE(context.guide(), a);
        QVERIFY(!context.returntoparent());

        // A guide opened by the author drops the whole chain.
        auto again = guidewith({ "C" });
        again->parentguide = a;
        context.replace(std::move(again));
        // D has no parentguide, so this replace drops the whole chain, including C's link to a.
        context.replace(guidewith({ "D" }));
        QVERIFY(!context.canreturntoparent());
        QCOMPARE(context.guide()->parentguide, nullptr);
        context.reset();
        QCOMPARE(context.guide(), nullptr);
    }

    // The lists hold the tree's structure for one walk and are empty afterwards, also when the
    // walk ends in an exception.
    void itemListsLiveForOneWalk()
    {
        GuideContext context;
        context.replace(guidewith({ "A", "B" }));
        listtree tree;
        // The tree lists the guide's own top-level items. clearitemlists then empties the root, so
        // the lists hold nothing between walks.
        tree.nodes = context.guide()->root->children;
        context.settree(&tree);
        context.clearitemlists();

        // Inside the walk the root holds both items again; after it the root is empty.
        const int seen = context.withitemlists([&] { return int(context.guide()->root->children.size()); });
        QCOMPARE(seen, 2);
        QVERIFY(context.guide()->root->children.isEmpty());

        bool thrown = false;
        try {
            context.withitemlists([&] {
                QCOMPARE(context.guide()->root->children.size(), 2);
                throw std::runtime_error("walk failed");
            });
        } catch (const std::runtime_error &) {
            thrown = true;
        }
        QVERIFY(thrown);
        QVERIFY(context.guide()->root->children.isEmpty());
        // Two walks, one finished and one left by the exception, each built the lists once.
        QCOMPARE(tree.built, 2);
    }

    // Saving writes the tree's structure, makes names relative when the guide saves them so,
    // and leaves the lists empty; a failed save keeps the changed flag and says why.
    void saveWritesTheTreesStructure()
    {
        QTemporaryDir dir;
        GuideContext context;
        context.replace(guidewith({ "A", "B" }));
        tstartplanning *guide = context.guide();
        listtree tree;
        tree.nodes = guide->root->children;
        context.settree(&tree);
        context.clearitemlists();
        // The les folder does not exist yet, so the first save must fail. With saverelative, a
        // media file at les/film/a.mp4 next to les/gids.rto is written as film\a.mp4.
        guide->fullpath = dir.filePath("les/gids.rto");
        guide->saverelative = true;
        tree.nodes.first()->mediafile = dir.filePath("les/film/a.mp4");
        guide->changed = true;

        QString error;
        QVERIFY(!context.save(&error));
        QVERIFY(error.contains(QLatin1String("gids.rto")));
        QVERIFY(guide->changed);
        QVERIFY(guide->root->children.isEmpty());

        QVERIFY(QDir(dir.path()).mkpath("les"));
        QVERIFY2(context.save(&error), qPrintable(error));
        QVERIFY(!guide->changed);
        QVERIFY(guide->root->children.isEmpty());
        const guidereadresult read = readguidefile(guide->fullpath);
        QVERIFY(read.doc);
        QCOMPARE(read.doc->root->children.size(), 2);
        QCOMPARE(read.doc->root->children.first()->caption, QStringLiteral("A"));
        QCOMPARE(read.doc->root->children.first()->mediafile, QStringLiteral("film\\a.mp4"));
    }

    void readGivesTheKnownName()
    {
        QTemporaryDir dir;
        auto doc = guidewith({ "A" });
        doc->fullpath = dir.filePath("gids.rto");
        QString error;
        QVERIFY2(writeguidefile(*doc, &error), qPrintable(error));

        // The name passed in, not the file's name on disk, becomes the document's filename.
        const guideopening named = GuideContext::readguide(doc->fullpath, "GIDS.RTO");
        QVERIFY(named.doc);
        QCOMPARE(named.doc->filename, QStringLiteral("GIDS.RTO"));
        const guideopening missing = GuideContext::readguide(dir.filePath("weg.rto"), "WEG.RTO");
        QVERIFY(!missing.doc);
        QVERIFY(!missing.error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_guidecontext)
#include "tst_guidecontext.moc"
