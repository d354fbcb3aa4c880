/*
 * Tests the generic tree moves in treemoves on plaintree, a small tree with no window, built from
 * a text shape such as "A(A1,A2),B". treemoves only reads the tree through parent, count, child,
 * indexof, item and text, where a null parent stands for the top level, and returns an optional
 * treeplace (a parent and an index) instead of changing anything. The tests carry out a returned
 * place with apply and compare shape() with the expected text; an empty result means the move was
 * refused. A last case checks that itemlists::createtreefrom builds tstarter items in display
 * order.
 */
#include "model/itemlists.h"
#include "model/treemoves.h"
#include "model/tstarter.h"

#include <QTest>

#include <memory>
#include <vector>

namespace
{

// A plain tree of named nodes, written and read as "A(A1,A2),B".
struct node
{
    QString name;
    // For a top-level node this points to plaintree::top, never null; plaintree::parent turns that
    // into null.
    node *parent = nullptr;
    std::vector<node *> children;
    // Null except in createtreeRebuildsLists, which attaches items.
    tstarter *item = nullptr;
};

// pool owns every named node. top is a hidden root outside the pool that holds the top-level
// nodes.
struct plaintree
{
    std::vector<std::unique_ptr<node>> pool;
    node top;

    // Reports null for top-level nodes, the same convention treeplace uses for its parent.
    node *parent(node *n) const { return n->parent == &top ? nullptr : n->parent; }
    int count(node *p) const { return int((p ? p : &top)->children.size()); }
    node *child(node *p, int i) const
    {
        const node *owner = p ? p : &top;
        // An out-of-range index gives null, so a move can ask for a neighbour at -1 or at count
        // without a range check.
        return i >= 0 && i < int(owner->children.size()) ? owner->children[size_t(i)] : nullptr;
    }
    int indexof(node *n) const
    {
        // Reads n->parent directly, which is top for top-level nodes, so top-level indices come
        // from top's list.
        const auto &list = n->parent->children;
        return int(std::find(list.begin(), list.end(), n) - list.begin());
    }
    tstarter *item(node *n) const { return n->item; }
    QString text(node *n) const { return n->name; }

    // For "A(A1,A2),B": A is flushed at '(' and becomes the owner, A1 is flushed at ',', A2 at
    // ')', which returns the owner to top, and B at the final flush.
    explicit plaintree(const QString &shape)
    {
        node *owner = &top;
        node *last = nullptr;
        QString name;
        auto flush = [&] {
            // An empty name, as between ")" and ",", creates no node.
            if (name.isEmpty())
                return;
            pool.push_back(std::make_unique<node>());
            last = pool.back().get();
            last->name = name;
            last->parent = owner;
            owner->children.push_back(last);
            name.clear();
        };
        for (QChar c : shape) {
            if (c == u'(') {
                flush();
                // The node just flushed becomes the owner of the names that follow.
                owner = last;
            } else if (c == u')') {
                flush();
                owner = owner->parent;
            } else if (c == u',') {
                flush();
            } else {
                name += c;
            }
        }
        // Catches a name at the very end of the text, which has no delimiter after it.
        flush();
    }

    // A linear search by name; every shape in these tests uses each name once.
    node *find(const QString &name) const
    {
        for (const auto &n : pool)
            if (n->name == name)
                return n.get();
        return nullptr;
    }

    // Removes n first and then inserts, so place.index counts positions with n already gone:
    // dropping A at 3 in "A,B,C" has to come back as index 2.
    void apply(node *n, treeplace<node> place)
    {
        auto &from = n->parent->children;
        from.erase(std::find(from.begin(), from.end(), n));
        node *owner = place.parent ? place.parent : &top;
        owner->children.insert(owner->children.begin() + place.index, n);
        n->parent = owner;
    }

    // Writes parentheses only for nodes with children, mirroring the constructor so a shape can be
    // read back as written.
    QString shape(const node *owner = nullptr) const
    {
        QStringList parts;
        for (const node *n : (owner ? owner : &top)->children) {
            QString part = n->name;
            if (!n->children.empty())
                part += u'(' + shape(n) + u')';
            parts.append(part);
        }
        return parts.join(u',');
    }
};

} // namespace

// The four moves of the authoring tree and their guards, on a tree without any window.
class tst_treemoves : public QObject
{
    Q_OBJECT

private slots:
    void moves_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("node");
        // Empty: nothing changes, and the button for it is disabled.
        QTest::addColumn<QString>("after");

        QTest::newRow("up swaps siblings") << "A,B,C" << "up" << "C" << "A,C,B";
        QTest::newRow("up on the first top-level node") << "A,B" << "up" << "A" << "";
        // B1 is B's first child, so moving it up places it just before B, at B's level.
        QTest::newRow("up on a first child leaves its parent")
            << "A,B(B1,B2)" << "up" << "B1" << "B1,A,B(B2)";
        // A1a has no earlier place to go, so the expected shape equals the input and the move has
        // to be refused.
        QTest::newRow("up on a first child of a first node climbs further")
            << "A(A1(A1a)),B" << "up" << "A1a" << "A(A1(A1a)),B";
        QTest::newRow("down on the first of two") << "A,B" << "down" << "A" << "";
        QTest::newRow("down on the middle of three") << "A,B,C" << "down" << "B" << "A,C,B";
        QTest::newRow("down on the first of three") << "A,B,C" << "down" << "A" << "B,A,C";
        QTest::newRow("down between siblings") << "A,S,B,C" << "down" << "S" << "A,B,S,C";
        QTest::newRow("down on the last node") << "A,B" << "down" << "B" << "";
        // S has only B below it inside P, so moving it down takes it out of P to just after P.
        QTest::newRow("down on the second-to-last child leaves the parent")
            << "P(S,B),Q" << "down" << "S" << "P(B),S,Q";
        QTest::newRow("down out of a last parent ends at the top level")
            << "A,P(S,B)" << "down" << "S" << "A,P(B),S";
        QTest::newRow("left places after the former parent")
            << "A(A1,A2),B" << "left" << "A1" << "A(A2),A1,B";
        QTest::newRow("left from a last parent") << "A,B(B1)" << "left" << "B1" << "A,B,B1";
        QTest::newRow("left on a top-level node") << "A,B" << "left" << "B" << "";
        // B becomes the last child of its previous sibling A and keeps its own children.
        QTest::newRow("right into the previous sibling")
            << "A(A1),B(B1)" << "right" << "B" << "A(A1,B(B1))";
        QTest::newRow("right on a first child") << "A(A1,A2)" << "right" << "A1" << "";
        QTest::newRow("right on the first top-level node") << "A,B" << "right" << "A" << "";
    }
    void moves()
    {
        QFETCH(QString, shape);
        QFETCH(QString, move);
        QFETCH(QString, node);
        QFETCH(QString, after);
        plaintree tree(shape);
        // struct node is needed because the QString named node hides the type.
        struct node *n = tree.find(node);
        QVERIFY(n);
        std::optional<treeplace<struct node>> place;
        if (move == "up")
            place = treemoves::moveup(tree, n);
        else if (move == "down")
            place = treemoves::movedown(tree, n);
        else if (move == "left")
            place = treemoves::moveleft(tree, n);
        else
            place = treemoves::moveright(tree, n);
        // An expected shape equal to the input counts as a refusal too, so a move that would
        // change nothing must return nullopt.
        if (after.isEmpty() || after == shape) {
            QVERIFY2(!place, "a move that changes nothing must be refused");
            return;
        }
        QVERIFY(place);
        tree.apply(n, *place);
        QCOMPARE(tree.shape(), after);
    }

    void drops_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("parent"); // empty: top level
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("after"); // empty: refused

        // Shape "A(A1(A1a),A2),B,C".
        QTest::newRow("into its own branch") << "A" << "A1" << 0 << "";
        // Dropping A into A1 would put a node inside its own branch.
        QTest::newRow("onto itself") << "A" << "A" << 0 << "";
        QTest::newRow("to where it is") << "B" << "" << 1 << "";
        // Index 2 in the original list is just after B, which is where B already is.
        QTest::newRow("just after itself") << "B" << "" << 2 << "";
        // Here the index counts the list before removal: 3 is after C. It comes back adjusted for
        // apply.
        QTest::newRow("later at its own level") << "A" << "" << 3 << "B,C,A(A1(A1a),A2)";
        QTest::newRow("earlier at its own level") << "C" << "" << 0 << "C,A(A1(A1a),A2),B";
        // Index 1 under A1 means after A1a.
        QTest::newRow("into another branch") << "B" << "A1" << 1 << "A(A1(A1a,B),A2),C";
        // Index 2 at the top level is just before C.
        QTest::newRow("out to the top") << "A1a" << "" << 2 << "A(A1,A2),B,A1a,C";
    }
    void drops()
    {
        QFETCH(QString, node);
        QFETCH(QString, parent);
        QFETCH(int, index);
        QFETCH(QString, after);
        plaintree tree("A(A1(A1a),A2),B,C");
        struct node *n = tree.find(node);
        // An empty parent column means the top level, which the tree interface passes as null.
        const auto place = treemoves::placeat(tree, n, parent.isEmpty() ? nullptr : tree.find(parent), index);
        if (after.isEmpty()) {
            QVERIFY(!place);
            return;
        }
        QVERIFY(place);
        tree.apply(n, *place);
        QCOMPARE(tree.shape(), after);
    }

    void findupWalksAncestors()
    {
        plaintree tree("A,B(B1(B1a),B2),C");
        // B1a, B1 and B have no previous sibling until B, whose previous sibling is A, so the
        // result is A.
        QCOMPARE(treemoves::findprevup(tree, tree.find("B1a")), tree.find("A"));
        QCOMPARE(treemoves::findprevup(tree, tree.find("B2")), tree.find("B1"));
        QVERIFY(!treemoves::findprevup(tree, tree.find("A")));
        // B1a has no next sibling, so the search goes up to B1, whose next sibling is B2.
        QCOMPARE(treemoves::findnextup(tree, tree.find("B1a")), tree.find("B2"));
        QCOMPARE(treemoves::findnextup(tree, tree.find("B2")), tree.find("C"));
        // C is the last top-level node and no ancestor follows it.
        QVERIFY(!treemoves::findnextup(tree, tree.find("C")));
    }

    // The item lists come from the nodes, captions from the nodes' texts, in display order.
    void createtreeRebuildsLists()
    {
        plaintree tree("A(A1(A1a),A2),B");
        std::vector<std::unique_ptr<tstarter>> items;
        for (const auto &n : tree.pool) {
            items.push_back(std::make_unique<tstarter>());
            n->item = items.back().get();
            // "stale" is overwritten by the node's text; a leftover would show in the comparison
            // below.
            n->item->caption = "stale";
        }
        tstarter root;
        itemlists::createtreefrom(tree, &root);
        QStringList order;
        walkitems(&root, [&](tstarter *item) { order.append(item->caption); });
        // Pre-order: the root's own caption first, then each node before its children.
        QCOMPARE(order, (QStringList { "", "A", "A1", "A1a", "A2", "B" }));
        clearitemlists(&root);
    }
};

QTEST_GUILESS_MAIN(tst_treemoves)
#include "tst_treemoves.moc"
