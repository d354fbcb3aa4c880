/*
 * Tests the guide document model: what a new tstartplanning holds, how items are created, linked
 * and owned, how layout values spread over a tree, which programs a guide uses, and how items move
 * between documents. Items belong to the document that made them, not to the children lists that
 * link them into a tree. Those lists can therefore be cleared or rebuilt without freeing anything,
 * while freesubtree follows whatever the lists hold at the time. itemcount and ownsitem let the
 * tests observe that ownership directly.
 */
#include "model/itemkind.h"
#include "model/settings.h"
#include "model/tstartplanning.h"

#include <QTest>

class tst_document : public QObject
{
    Q_OBJECT

private slots:
    void newguide();
    void newitemcopiesdocumentlayout();
    void itemlistsandownership();
    void setitemlayoutreachesdescendants();
    void usedprograms_data();
    void usedprograms();
    void kindchangekeepsfields();
    void movingitemsbetweendocuments();
};

void tst_document::newguide()
{
    // The preference is read while the guide is built, so it is set just around the constructor
    // and reset at once, keeping the global setting from leaking into later tests.
    settings().bewaarrelatief = true;
    tstartplanning doc(412, 87);
    settings().bewaarrelatief = false;
    QVERIFY(doc.saverelative);
    QVERIFY(!doc.changed);
    QCOMPARE(doc.root->caption, QStringLiteral("Eerste opdracht"));
    QCOMPARE(doc.root->children.size(), 1);
    tstarter *item = doc.root->children.first();
    QCOMPARE(item->caption, QStringLiteral("Item 1"));
    QCOMPARE(item->kind, int(kindnone));
    QVERIFY(!item->hasitemtext && !item->itemtext);
    // The two first items take the widths passed in and a text top of 0; the guide ends with
    // its own defaults.
    for (const tstarter *i : {doc.root, item}) {
        QCOMPARE(i->textwidth, 412);
        QCOMPARE(i->gapwidth, 87);
        QCOMPARE(i->texttop, 0);
    }
    QCOMPARE(doc.textwidth, 301);
    QCOMPARE(doc.gapwidth, 105);
    QCOMPARE(doc.texttop, 49);
    QCOMPARE(doc.bottommargin, 48);
    QCOMPARE(doc.listcolour, 0xDFFEFF);
    QCOMPARE(doc.headercolour, 0xFFFF00);
    QCOMPARE(doc.titletop2, 51);
    QCOMPARE(doc.listtitle, QStringLiteral("KOP Hoofdtitel"));
    QCOMPARE(doc.titlefont1.height, -31); // 23 pt at 96 dpi
    QCOMPARE(doc.titlefont2.height, -11);
    QCOMPARE(doc.listsubtitlefont.height, -13);
    QCOMPARE(doc.itemfont.name, QStringLiteral("Arial"));
    QCOMPARE(doc.itemfont.height, -16);
    QCOMPARE(doc.listtitlefont.style, int(guidefont::bold));
    // Every restriction flag starts set.
    for (bool flag : doc.restrictions)
        QVERIFY(flag);
    QCOMPARE(item->legacyvalues, (std::array<qint32, 6>{6, 6, 6, 6, -1, -1}));
    QCOMPARE(item->curvixsection, -1);
    QCOMPARE(item->atlaroview, 3);
    QCOMPARE(item->ontopheight, 35);
    QVERIFY(item->showontop);
}

void tst_document::newitemcopiesdocumentlayout()
{
    tstartplanning doc(300, 100);
    doc.gapwidth = 11;
    doc.textwidth = 22;
    doc.texttop = 33;
    // newitem copies the document's layout when the item is made; the later change to the
    // document's gapwidth must not reach the item.
    tstarter *item = doc.newitem();
    doc.gapwidth = 99;
    QCOMPARE(item->gapwidth, 11);
    QCOMPARE(item->textwidth, 22);
    QCOMPARE(item->texttop, 33);
}

void tst_document::itemlistsandownership()
{
    tstartplanning doc(300, 100);
    tstarter *a = doc.root->children.first();
    tstarter *b = doc.newitem();
    tstarter *c = doc.newitem();
    a->children.append(b);
    b->children.append(c);
    // Root, first item and the two new ones: itemcount counts every owned item, whether or not it
    // is linked into the tree.
    QCOMPARE(doc.itemcount(), 4);

    // Emptying the lists frees nothing; the items stay owned by the document.
    clearitemlists(doc.root);
    QVERIFY(doc.root->children.isEmpty() && a->children.isEmpty() && b->children.isEmpty());
    QCOMPARE(doc.itemcount(), 4);

    // With empty lists, freeing an item frees only that item.
    doc.freesubtree(b);
    QCOMPARE(doc.itemcount(), 3);
    QVERIFY(doc.ownsitem(c));

    // With lists rebuilt, freeing a subtree frees exactly its items.
    doc.root->children = {a};
    a->children = {c};
    // b was already freed, so the lists now reach only a and c below the root; freeing a removes
    // both and leaves the root alone, 3 - 2 = 1.
    doc.freesubtree(a);
    QCOMPARE(doc.itemcount(), 1);
    QVERIFY(doc.ownsitem(doc.root));
}

void tst_document::setitemlayoutreachesdescendants()
{
    tstartplanning doc(300, 100);
    tstarter *a = doc.root->children.first();
    tstarter *b = doc.newitem();
    a->children.append(b);
    // The arguments land as gapwidth 1, textwidth 2 and texttop 3 on the given item and on every
    // item reachable through the children lists.
    setitemlayout(doc.root, 1, 2, 3);
    for (const tstarter *i : {doc.root, a, b})
        QCOMPARE(std::make_tuple(i->gapwidth, i->textwidth, i->texttop), std::make_tuple(1, 2, 3));
}

void tst_document::usedprograms_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("section");
    QTest::addColumn<bool>("onroot");
    QTest::addColumn<bool>("numora");
    QTest::addColumn<bool>("curvix");
    QTest::addColumn<bool>("above2000");
    // Only a graphing item sets curvixabove2000, and only for a section above 2000: 2000 itself
    // does not count, and a numora item with 2001 does not count either; the last row shows the
    // root item is checked too.
    QTest::newRow("nothing") << int(kindnone) << 0 << false << false << false << false;
    QTest::newRow("numora") << int(kindnumora) << 2001 << false << true << false << false;
    QTest::newRow("curvix 2000") << int(kindcurvix) << 2000 << false << false << true << false;
    QTest::newRow("curvix 2001") << int(kindcurvix) << 2001 << false << false << true << true;
    QTest::newRow("root counts") << int(kindcurvix) << 3000 << true << false << true << true;
}

void tst_document::usedprograms()
{
    QFETCH(int, kind);
    QFETCH(int, section);
    QFETCH(bool, onroot);
    tstartplanning doc(300, 100);
    // The target sits two levels below the root, so usedprograms has to walk the whole tree, not
    // just the root's direct children.
    tstarter *deep = doc.newitem();
    doc.root->children.first()->children.append(deep);
    tstarter *target = onroot ? doc.root : deep;
    target->kind = kind;
    target->curvixsection = section;
    const usedprogramsresult used = ::usedprograms(doc);
    QTEST(used.numora, "numora");
    QTEST(used.curvix, "curvix");
    QTEST(used.curvixabove2000, "above2000");
}

void tst_document::kindchangekeepsfields()
{
    tstartplanning doc(300, 100);
    tstarter *item = doc.root->children.first();
    item->kind = kindnumora;
    item->numoradocument = QStringLiteral("data\\lengte.num");
    // Changing kind does not clear kind-specific fields, so the document name set under kindnumora
    // survives a switch to kindend and back.
    item->kind = kindend;
    item->kind = kindnumora;
    QCOMPARE(item->numoradocument, QStringLiteral("data\\lengte.num"));
}

void tst_document::movingitemsbetweendocuments()
{
    auto source = std::make_unique<tstartplanning>(300, 100);
    tstartplanning target(300, 100);
    tstarter *moved = source->root->children.first();
    moved->caption = QStringLiteral("Verhuisd");
    // takeitem releases the item from the source and adoptitem gives it to the target, so
    // destroying the source afterwards must leave the item owned and intact.
    target.adoptitem(source->takeitem(moved));
    source.reset();
    QVERIFY(target.ownsitem(moved));
    QCOMPARE(moved->caption, QStringLiteral("Verhuisd"));
}

QTEST_GUILESS_MAIN(tst_document)
#include "tst_document.moc"
