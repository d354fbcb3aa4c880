#include "model/itemkind.h"
#include "model/testpagelayout.h"
#include "model/tstartplanning.h"

#include <QTest>

// The test page's arithmetic: pane and strip heights, cursor and hint, link pause, reset.
class tst_testpagelayout : public QObject
{
    Q_OBJECT

private slots:
    void paneHeight_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<int>("expected");
        // Tree column 500, headings 30 and 20, caption 18, strip above the text 49.
        QTest::newRow("short text") << 100 << 18 + 115;
        // 18 + 417 + 15 = 450 is not less than 500 - 30 - 20: the pane fills the column.
        QTest::newRow("just too long") << 417 << 500 - 18 - 49;
        QTest::newRow("just fits") << 416 << 18 + 431;
        QTest::newRow("empty text") << 0 << 33;
    }
    void paneHeight()
    {
        QFETCH(int, document);
        QFETCH(int, expected);
        QCOMPARE(TestPageLayout::paneheight(18, document, 500, 30, 20, 49), expected);
    }

    void bottomStrip()
    {
        // The tree ends 30 pixels below its last visible row.
        QCOMPARE(TestPageLayout::bottomstripheight(500, 200, 30, 20), 220);
        // Rows that fill the column: nothing left, the strip is hidden.
        QCOMPARE(TestPageLayout::bottomstripheight(500, 420, 30, 20), 0);
        QVERIFY(TestPageLayout::bottomstripheight(500, 480, 30, 20) < 0);
    }

    void hand_data()
    {
        QTest::addColumn<bool>("hasitem");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("stripshown");
        QTest::addColumn<bool>("hand");
        // Label from x = 40; tree 320 wide with a 17-pixel scroll bar: clear up to 288.
        QTest::newRow("startable item") << true << int(kindnumora) << 100 << false << true;
        QTest::newRow("kind Geen") << true << int(kindnone) << 100 << false << false;
        QTest::newRow("Einde") << true << int(kindend) << 100 << false << true;
        QTest::newRow("no item") << false << int(kindnumora) << 100 << false << false;
        QTest::newRow("on the button or indent") << true << int(kindnumora) << 40 << false << false;
        QTest::newRow("right-most 15 + scroll bar")
            << true << int(kindnumora) << 288 << false << false;
        QTest::newRow("just left of them") << true << int(kindnumora) << 287 << false << true;
        QTest::newRow("right-most, strip shown") << true << int(kindnumora) << 300 << true << true;
    }
    void hand()
    {
        QFETCH(bool, hasitem);
        QFETCH(int, kind);
        QFETCH(int, x);
        QFETCH(bool, stripshown);
        QFETCH(bool, hand);
        QCOMPARE(TestPageLayout::showshand(hasitem, kind, x, 40, stripshown, 320, 17), hand);
    }

    void hints()
    {
        QCOMPARE(TestPageLayout::hint(true), QStringLiteral("Dubbelklikken om item te starten"));
        QCOMPARE(TestPageLayout::hint(false), QStringLiteral("Dit item geeft informatie"));
    }

    void linkPause()
    {
        const QDateTime t(QDate(2026, 5, 1), QTime(10, 0, 0));
        QVERIFY(TestPageLayout::linkallowed(QDateTime(), t));
        QVERIFY(!TestPageLayout::linkallowed(t, t.addMSecs(999)));
        QVERIFY(TestPageLayout::linkallowed(t, t.addMSecs(1000)));
        // A clock set back an hour does not block links for an hour.
        QVERIFY(TestPageLayout::linkallowed(t, t.addSecs(-3600)));
    }

    void resetPositions()
    {
        tstartplanning guide(301, 105);
        guide.treewidth = 10;
        guide.titletop2 = 99;
        guide.bottommargin = 3;
        guide.legacywidth = 1;
        guide.changed = false;
        QVERIFY(!guide.root->children.isEmpty());
        tstarter *item = guide.root->children.first();
        item->gapwidth = 7;
        TestPageLayout::resetpositions(guide);
        QVERIFY(guide.changed);
        QCOMPARE(guide.treewidth, 320);
        QCOMPARE(guide.leftmargin, 91);
        QCOMPARE(guide.topmargin, 40);
        QCOMPARE(guide.bottommargin, 40);
        QCOMPARE(guide.texttop, 49);
        QCOMPARE(guide.textwidth, 301);
        QCOMPARE(guide.gapwidth, 105);
        QCOMPARE(guide.textpaneheight, 79);
        QCOMPARE(guide.lowerpaneheight, 51);
        QCOMPARE(QPoint(guide.titleleft1, guide.titletop1), QPoint(201, 11));
        QCOMPARE(QPoint(guide.titleleft2, guide.titletop2), QPoint(201, 41));
        QCOMPARE(QPoint(guide.titleleft3, guide.titletop3), QPoint(201, 74));
        QCOMPARE(guide.legacywidth, 79);
        QCOMPARE(guide.oldrightwidth, 105);
        QCOMPARE(item->gapwidth, 7); // items keep their own
    }
};

QTEST_GUILESS_MAIN(tst_testpagelayout)
#include "tst_testpagelayout.moc"
