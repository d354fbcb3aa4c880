/*
 * Tests the treestate functions that fill a QTreeWidget from a tstartplanning guide, rebuild the
 * guide's child lists from the tree, and copy expansion, selection and top-visible flags between
 * tree items and guide nodes. Before each test, init builds a fresh guide and a shown 200 by 120
 * tree. Cleanup clears the tree while the guide still exists, then frees both. Mismatches between
 * an item's caption and its node are counted through the "Something rotten" messages that
 * MessageDialog records.
 */
#include "guidebuilder.h"

#include "model/tstartplanning.h"
#include "widgets/treestate.h"
#include "widgets/messagedialog.h"

#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace treestate;

namespace
{

// "A" (children "A1" (child "A1a"), "A2") and "B" .. "T" on top, so the tree is longer than
// its window and can scroll.
std::unique_ptr<tstartplanning> makeguide()
{
    return buildguide("A(A1(A1a),A2),B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T");
}

QString shape(const tstarter *item)
{
    return shapeof(item);
}
QString shape(QTreeWidget *tree)
{
    return shapeof(tree);
}
QTreeWidgetItem *find(QTreeWidget *tree, const QString &text)
{
    return findnode(tree, text);
}

// Adds 0 or 1 per recorded message whose text is exactly "Something rotten". Init clears the
// record, so the count covers only the running test.
int rottencount()
{
    int n = 0;
    for (const auto &r : MessageDialog::shown())
        n += r.text == QLatin1String("Something rotten");
    return n;
}

} // namespace

class tst_treestate : public QObject
{
    Q_OBJECT

private slots:
    // With dialogs non-interactive, a mismatch message is recorded for rottencount instead of
    // waiting for a user.
    void initTestCase() { MessageDialog::setInteractive(false); }
    void init()
    {
        MessageDialog::clearshown();
        m_doc = makeguide();
        m_tree = std::make_unique<QTreeWidget>();
        m_tree->setHeaderHidden(true);
        // At 120 pixels high only a few of the twenty top rows fit, so scrolling really changes
        // which item is at the top.
        m_tree->resize(200, 120);
        m_tree->show();
        // Scrolling and topnode rely on real viewport geometry, which exists only once the window
        // is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_tree.get()));
    }
    void cleanup()
    {
        cleartree(m_tree.get());
        m_tree.reset();
        m_doc.reset();
    }

    void fillShowsRootChildrenWithItems()
    {
        vultreeview(m_tree.get(), m_doc->root);
        QCOMPARE(shape(m_tree.get()), shape(m_doc->root));
        QCOMPARE(nodeitem(m_tree->topLevelItem(0)), m_doc->root->children.at(0));
        QCOMPARE(nodeitem(find(m_tree.get(), "A1a")),
            m_doc->root->children[0]->children[0]->children[0]);
        QCOMPARE(rottencount(), 0);
    }

    void createtreeRebuildsListsAndCaptions()
    {
        const QString before = shape(m_doc->root);
        vultreeview(m_tree.get(), m_doc->root);
        // Empties every child list, so createtreefrom must rebuild the guide from the tree alone.
        clearitemlists(m_doc->root);
        QVERIFY(m_doc->root->children.isEmpty());

        createtreefrom(m_tree.get(), m_doc->root);
        QCOMPARE(shape(m_doc->root), before);

        // A node renamed in place gives its item the new caption at the next rebuild.
        clearitemlists(m_doc->root);
        // Only the tree item is renamed, not its node, so the new caption can only come from the
        // tree.
        find(m_tree.get(), "A2")->setText(0, QStringLiteral("Nieuw"));
        createtreefrom(m_tree.get(), m_doc->root);
        QCOMPARE(shape(m_doc->root), QString(before).replace("A2", "Nieuw"));
    }

    void stateRoundTrip()
    {
        vultreeview(m_tree.get(), m_doc->root);
        QTreeWidget *tree = m_tree.get();
        find(tree, "A")->setExpanded(true);
        find(tree, "A1")->setExpanded(true);
        tree->setCurrentItem(find(tree, "A1a"));
        tree->scrollToItem(find(tree, "F"), QAbstractItemView::PositionAtTop);
        // F at the top is the state savetreestate should store as istopitem.
        QCOMPARE(topnode(tree)->text(0), QStringLiteral("F"));

        savetreestate(tree);
        tstarter *a = nodeitem(find(tree, "A"));
        QVERIFY(a->expanded);
        QVERIFY(!nodeitem(find(tree, "A2"))->expanded);
        QVERIFY(nodeitem(find(tree, "F"))->istopitem);
        // A lies above the view after scrolling, so it must not be marked as top.
        QVERIFY(!a->istopitem);
        QVERIFY(nodeitem(find(tree, "A1a"))->isselected);

        // Disturb the tree, then bring the state back.
        tree->collapseAll();
        // Selecting T and scrolling to the top, after collapsing, makes every restored value
        // differ from the disturbed one.
        tree->setCurrentItem(find(tree, "T"));
        tree->scrollToTop();
        loadtreestate(tree);
        QVERIFY(find(tree, "A")->isExpanded());
        QVERIFY(find(tree, "A1")->isExpanded());
        QVERIFY(!find(tree, "B")->isExpanded());
        QCOMPARE(selectednode(tree)->text(0), QStringLiteral("A1a"));
        QCOMPARE(topnode(tree)->text(0), QStringLiteral("F"));

        // A fresh fill of another tree shows the same state.
        QTreeWidget other;
        other.setHeaderHidden(true);
        other.resize(200, 120);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        // The state shows up without calling loadtreestate, so vultreeview applies the node flags
        // itself.
        vultreeview(&other, m_doc->root);
        QVERIFY(find(&other, "A1")->isExpanded());
        QCOMPARE(selectednode(&other)->text(0), QStringLiteral("A1a"));
        QCOMPARE(topnode(&other)->text(0), QStringLiteral("F"));
        cleartree(&other);
        QCOMPARE(rottencount(), 0);
    }

    void savingMarksOnlyOneTopAndSelected()
    {
        // Every top node starts marked as top and selected. The save must clear these stale marks,
        // leaving A (at the top after scrollToTop) and C (current) as the only marked nodes.
        for (tstarter *item : m_doc->root->children) {
            item->istopitem = true;
            item->isselected = true;
        }
        vultreeview(m_tree.get(), m_doc->root);
        m_tree->setCurrentItem(find(m_tree.get(), "C"));
        m_tree->scrollToTop();
        savetreestate(m_tree.get());
        int tops = 0, selected = 0;
        for (QTreeWidgetItem *node : allnodes(m_tree.get())) {
            tops += nodeitem(node)->istopitem;
            selected += nodeitem(node)->isselected;
        }
        QCOMPARE(tops, 1);
        QCOMPARE(selected, 1);
        QVERIFY(nodeitem(find(m_tree.get(), "A"))->istopitem);
        QVERIFY(nodeitem(find(m_tree.get(), "C"))->isselected);
    }

    void somethingRottenPerMismatchingNode_data()
    {
        QTest::addColumn<QStringList>("renamed");
        QTest::addColumn<bool>("saving");
        QTest::newRow("one node, save") << QStringList { "A1a" } << true;
        QTest::newRow("one node, load") << QStringList { "A1a" } << false;
        QTest::newRow("two nodes, save") << QStringList { "A", "T" } << true;
        QTest::newRow("two nodes, load") << QStringList { "A2", "B" } << false;
    }
    void somethingRottenPerMismatchingNode()
    {
        QFETCH(QStringList, renamed);
        QFETCH(bool, saving);
        vultreeview(m_tree.get(), m_doc->root);
        QTreeWidgetItem *a = find(m_tree.get(), "A");
        a->setExpanded(true);
        for (const QString &name : renamed)
            find(m_tree.get(), name)->setText(0, name + QStringLiteral("x"));
        // Expanding A in the tree leaves its node's flag unset. Saving copies true into the node,
        // while loading applies the unset flag and collapses A.
        if (saving)
            savetreestate(m_tree.get());
        else
            loadtreestate(m_tree.get());
        // One message per renamed node: one row expects 1, the two-node rows expect 2.
        QCOMPARE(rottencount(), renamed.size());
        // The copy goes on past the mismatch.
        if (saving)
            QVERIFY(nodeitem(a)->expanded);
        else
            QVERIFY(!a->isExpanded());
    }

    void deepGuideNeedsNoRecursion()
    {
        // A chain far deeper than the call stack would allow for recursive walks.
        constexpr int depth = 100000;
        tstarter *parent = m_doc->root;
        // Builds a single chain below root, each node's list replaced by one child captioned with
        // its depth, 0 to 99999.
        for (int i = 0; i < depth; ++i) {
            tstarter *item = m_doc->newitem();
            item->caption = QString::number(i);
            parent->children = { item };
            parent = item;
        }
        m_doc->root->children.first()->isselected = true;
        vultreeview(m_tree.get(), m_doc->root);
        // allnodes counts every item, so 100000 means the fill reached the deepest node.
        QCOMPARE(allnodes(m_tree.get()).size(), depth);
        savetreestate(m_tree.get());
        clearitemlists(m_doc->root);
        createtreefrom(m_tree.get(), m_doc->root);
        int levels = 0;
        // Follows first children down from root. Each step is one level, so a rebuilt chain gives
        // 100000.
        for (const tstarter *i = m_doc->root; !i->children.isEmpty(); i = i->children.first())
            ++levels;
        QCOMPARE(levels, depth);
        cleartree(m_tree.get());
        // Clearing the deep tree must also leave no top-level item behind.
        QCOMPARE(m_tree->topLevelItemCount(), 0);
        QCOMPARE(rottencount(), 0);
    }

private:
    std::unique_ptr<tstartplanning> m_doc;
    std::unique_ptr<QTreeWidget> m_tree;
};

QTEST_MAIN(tst_treestate)
#include "tst_treestate.moc"
