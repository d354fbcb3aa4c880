/*
 * Drives the test page of a real main window, shown by mainwindowtest with a RecordingPlatform
 * whose link opens are recorded and whose clock the test sets. Every test calls startwith, which
 * writes les/begin.rto in the environment's folder, shows the form on it at 1000 by 700 and
 * switches to the test tab. The helper select clicks a tree node, drag moves one of the eight page
 * splitters, and expectlayout and guideis compare the page and the guide with an expected gap
 * width, text width and text top. Layout values travel from the selected item to the page and
 * guide on selection, and back into the item when its node is left.
 */
#include "recordingplatform.h"
#include "guidebuilder.h"
#include "mainwindowtest.h"

#include "model/itemkind.h"
#include "model/settings.h"
#include "model/guidecontext.h"
#include "widgets/mainmenu.h"
#include "run/testpage.h"
#include "run/testpagebackground.h"
#include "run/testpagesplitter.h"
#include "run/testpagetextpane.h"
#include "run/testpagetextview.h"
#include "widgets/treestate.h"
#include "run/tstarterform.h"
#include "virtualscreen.h"
#include "widgets/headerpanel.h"
#include "widgets/messagedialog.h"
#include "widgets/titleline.h"

#include <QBuffer>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>

#include <functional>

namespace
{

// An RTF item text with a web link and a link to a file beside the guide.
const QByteArray linkedtext = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Lees "
                              "{\\field{\\*\\fldinst{HYPERLINK \"http://www.school.nl/les\"}}"
                              "{\\fldrslt{de webles}}} of {\\field{\\*\\fldinst{HYPERLINK "
                              "\"bladen\\\\blad 1.pdf\"}}{\\fldrslt{het werkblad}}}.\\par}";

// Builds an RTF text of count paragraphs. For count 2 the body is "Regel 1\par Regel 2\par "
// between the font header and the closing brace, giving a text of a known number of lines.
QByteArray rtflines(int count)
{
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ";
    for (int i = 0; i < count; ++i)
        rtf += "Regel " + QByteArray::number(i + 1) + "\\par ";
    return rtf + "}";
}

// Sets the three values each item keeps for its own layout: the width of the gap strip left of the
// text, the width of the text column and the height above the text pane.
void setlayout(tstarter *item, int gap, int text, int top)
{
    item->gapwidth = gap;
    item->textwidth = text;
    item->texttop = top;
}

// A picture whose every pixel differs from its neighbours', so an area that copies from the
// wrong place shows it.
QByteArray gradientbmp()
{
    // Red is x, green is y and blue is (7x + 3y) mod 256, so pixel (1, 0) is (1, 0, 7) and pixel
    // (0, 1) is (0, 1, 3).
    QImage image(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            image.setPixel(x, y, qRgb(x, y, (x * 7 + y * 3) % 256));
    // The picture is encoded as BMP file bytes in memory, the form in which the guide's
    // backgroundbitmap is filled.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace

// The test page of the real main window: sizes flowing between the page, the items and the
// guide, the item-text pane, the strip under the tree, cursor and hints, the background,
// links and "Reset posities".
class tst_testpage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Environment set up once for the run; init then prepares it for each test and must
        // succeed.
        m_env.begin();
    }
    void init()
    {
        // The recording platform is cleared first, so counts of opened links start afresh in every
        // test.
        m_fake.clear();
        QVERIFY(m_env.init(QStringLiteral("programma")));
    }
    void cleanup()
    {
        // The form is destroyed before the environment ends, since it was shown with a pointer to
        // m_fake and on a guide in the environment's folder.
        m_form.reset();
        m_env.end();
    }

    void selectingAppliesAndLeavingStores()
    {
        startwith("A,B,C", [](tstartplanning &g) {
            setlayout(g.root->children[0], 60, 250, 20);
            setlayout(g.root->children[1], 140, 330, 90);
            setlayout(g.root->children[2], 0, 0, 0);
            g.leftmargin = 50;
            g.topmargin = 30;
            g.bottommargin = 25;
            g.treewidth = 200;
        });
        TestPage *page = m_form->testpage();
        select("A");
        expectlayout(60, 250, 20);
        QCOMPARE(page->backgroundarea(TestPage::leftstrip)->width(), 50);
        QCOMPARE(page->backgroundarea(TestPage::topstrip)->height(), 30);
        QCOMPARE(page->backgroundarea(TestPage::bottomstrip)->height(), 25);
        QCOMPARE(page->treecolumn()->width(), 200);
        // Columns in their order, with the splitters between them.
        QCOMPARE(page->treecolumn()->x(), 50 + 2);
        // With a left margin of 50, the tree column starts 2 pixels later at 52. It is 200 wide,
        // so the gap strip starts 5 pixels after it at 257. The text column starts 60 + 10 further
        // at 327, and the right filler 250 + 10 after that at 587, running to the page's right
        // edge.
        QCOMPARE(page->backgroundarea(TestPage::gapstrip)->x(), 52 + 200 + 5);
        QCOMPARE(page->textcolumn()->x(), 257 + 60 + 10);
        QCOMPARE(page->backgroundarea(TestPage::rightfiller)->x(), 327 + 250 + 10);
        QCOMPARE(
            page->backgroundarea(TestPage::rightfiller)->geometry().right(), page->width() - 1);
        // Vertically, the tree column sits 3 pixels below the 30-pixel top strip and ends 3 pixels
        // above the bottom strip.
        QCOMPARE(page->treecolumn()->y(), 30 + 3);
        QCOMPARE(page->treecolumn()->geometry().bottom() + 1 + 3,
            page->backgroundarea(TestPage::bottomstrip)->y());

        // The selected item's values become the guide-wide ones, which new items copy.
        guideis(60, 250, 20);

        // Each selection applies the item's own values and copies them to the guide, so B's 140,
        // 330 and 90 replace A's; C's zeros apply as they are.
        select("B");
        expectlayout(140, 330, 90);
        guideis(140, 330, 90);
        select("C");
        expectlayout(0, 0, 0);

        // Leaving a node stores what the author dragged into its item.
        select("A");
        drag(0 + 2, 15); // gap | text
        drag(0 + 3, -40); // text | right filler
        drag(6, 7); // above the pane
        // After the three drags, A shows 60 + 15 = 75, 250 − 40 = 210 and 20 + 7 = 27.
        expectlayout(75, 210, 27);
        select("B");
        // Leaving A for B wrote those sizes into A's item and left B's own values untouched.
        QCOMPARE(itemof("A")->gapwidth, 75);
        QCOMPARE(itemof("A")->textwidth, 210);
        QCOMPARE(itemof("A")->texttop, 27);
        QCOMPARE(itemof("B")->gapwidth, 140);
        select("A");
        expectlayout(75, 210, 27);

        // Switching to the authoring page stores too, into the item and the guide.
        drag(2, -25);
        m_form->selecttab(0);
        // The last drag took the gap from 75 to 50; the text width and top keep their earlier
        // values, also in the guide.
        QCOMPARE(itemof("A")->gapwidth, 50);
        guideis(50, 210, 27);
        QVERIFY(MessageDialog::shown().isEmpty());
    }

    // Keys select before they move the current node; the item left still keeps its layout.
    void keysMoveTheSelection()
    {
        startwith("A,B", [](tstartplanning &g) {
            setlayout(g.root->children[0], 60, 250, 20);
            setlayout(g.root->children[1], 140, 330, 90);
        });
        select("A");
        drag(3, 20);
        QTest::keyClick(m_form->testtree(), Qt::Key_Down);
        expectlayout(140, 330, 90);
        // Splitter 3 widened A's text from 250 to 270. The Down key stored that into A before B's
        // values applied, and Up brings 270 back.
        QCOMPARE(itemof("A")->textwidth, 270);
        QTest::keyClick(m_form->testtree(), Qt::Key_Up);
        expectlayout(60, 270, 20);
        QCOMPARE(itemof("B")->textwidth, 330);
    }

    // Each of the areacount background areas is checked: all carry the "Achtergrond bitmap" action
    // except the top and bottom strips.
    void backgroundContextMenu()
    {
        startwith("A");
        TestPage *page = m_form->testpage();
        QAction *action = page->backgroundpictureaction();
        QCOMPARE(action->text(), QStringLiteral("Achtergrond bitmap"));
        for (int i = 0; i < TestPage::areacount; ++i) {
            QWidget *area = page->backgroundarea(TestPage::area(i));
            const bool strip = i == TestPage::topstrip || i == TestPage::bottomstrip;
            QCOMPARE(area->actions().contains(action), !strip);
        }
    }

    // The drags start from base values the page shows for this guide: 91 left margin, 220 tree
    // width and 40 top margin. The 40 bottom margin comes from startwith, and A's own values are
    // 105, 301 and 49.
    void splittersDrag_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("expected");
        QTest::newRow("left strip") << 0 << 20 << "leftmargin" << 91 + 20;
        QTest::newRow("tree column") << 1 << -30 << "treewidth" << 220 - 30;
        QTest::newRow("gap strip") << 2 << 12 << "gapwidth" << 105 + 12;
        QTest::newRow("text column") << 3 << 40 << "textwidth" << 301 + 40;
        QTest::newRow("top strip") << 4 << 17 << "topmargin" << 40 + 17;
        // Dragging the bar above the bottom strip up by 22 makes the strip 22 taller: 40 + 22 =
        // 62.
        QTest::newRow("bottom strip, dragged up") << 5 << -22 << "bottommargin" << 40 + 22;
        QTest::newRow("above the pane") << 6 << 11 << "texttop" << 49 + 11;
        // A drag of −500 against a left margin of 91 stops at zero instead of going negative.
        QTest::newRow("no size below zero") << 0 << -500 << "leftmargin" << 0;
    }
    void splittersDrag()
    {
        QFETCH(int, index);
        QFETCH(int, delta);
        QFETCH(QString, size);
        QFETCH(int, expected);
        startwith("A", [](tstartplanning &g) {
            g.bottommargin = 40;
            setlayout(g.root->children[0], 105, 301, 49);
        });
        select("A");
        TestPage *page = m_form->testpage();
        // Indices 0 to 6 are the bars in the table above; 7 is the one below the text pane.
        QCOMPARE(page->splitters().size(), 8);
        drag(index, delta);
        const QMap<QString, int> sizes { { "leftmargin", page->leftmargin() },
            { "treewidth", page->treecolumnwidth() }, { "gapwidth", page->gapwidth() },
            { "textwidth", page->textpaintwidth() }, { "topmargin", page->topmargin() },
            { "bottommargin", page->bottommargin() }, { "texttop", page->texttop() } };
        // Every size is read back from the page, and the map picks the one the row names.
        QCOMPARE(sizes.value(size), expected);
        // The guide-level sizes are what a save writes.
        tstartplanning copy(0, 0);
        // Only the four guide-wide sizes are compared after storeguidelayout. Gap width, text
        // width and text top belong to the item and have no entry in stored.
        page->storeguidelayout(copy);
        const QMap<QString, int> stored { { "leftmargin", copy.leftmargin },
            { "treewidth", copy.treewidth }, { "topmargin", copy.topmargin },
            { "bottommargin", copy.bottommargin } };
        if (stored.contains(size))
            QCOMPARE(stored.value(size), expected);
    }

    void paneSplitterSizesThePane()
    {
        startwith("A", [](tstartplanning &g) { setitemtext(g.root->children[0], rtflines(1)); });
        select("A");
        TestPage *page = m_form->testpage();
        const int before = page->paneheight();
        const int lower = page->lowerheight();
        // Splitter 7 moves space between the pane and the area below it: the pane gains exactly
        // the 30 pixels the lower area loses.
        drag(7, 30);
        QCOMPARE(page->paneheight(), before + 30);
        QCOMPARE(page->lowerheight(), lower - 30);
    }

    // Whether the pane shows follows the hasitemtext flag alone. "Zonder" has a text but the flag
    // off; "Leeg" has the flag on but no text.
    void itemTextPane()
    {
        startwith("Met tekst,Zonder,Leeg", [](tstartplanning &g) {
            setitemtext(g.root->children[0], linkedtext);
            setitemtext(g.root->children[1], rtflines(2));
            g.root->children[1]->hasitemtext = false;
            g.root->children[2]->hasitemtext = true; // the flag without a text
            g.listcolour = 0x00FFFF; // yellow
            g.headingcolour = 0x00FF00;
        });
        TestPageTextPane *pane = m_form->testpage()->textpane();
        select("Met tekst");
        QVERIFY(pane->isVisible());
        QCOMPARE(pane->caption()->text(), QStringLiteral("   Met tekst"));
        QCOMPARE(pane->view()->toPlainText(), QStringLiteral("Lees de webles of het werkblad."));
        QVERIFY(pane->view()->isReadOnly());
        // Guide colours are read with red in the low byte: 0x00FFFF gives yellow for the text's
        // base, and 0x00FF00 gives green for the caption and the list title.
        QCOMPARE(pane->view()->palette().color(QPalette::Base), QColor(Qt::yellow));
        QCOMPARE(pane->caption()->palette().color(QPalette::Window), QColor(Qt::green));
        QCOMPARE(
            m_form->testpage()->listtitle()->palette().color(QPalette::Window), QColor(Qt::green));

        select("Zonder");
        QVERIFY(!pane->isVisible());
        QCOMPARE(pane->caption()->text(), QStringLiteral("   Zonder"));
        // The area below the pane moves up to where the pane was.
        TestPage *page = m_form->testpage();
        // With the pane hidden, the area below the text starts 6 pixels under the text top.
        QCOMPARE(page->backgroundarea(TestPage::belowtext)->y(), page->texttop() + 3 + 3);

        // Never the text of the item shown before.
        select("Leeg");
        QVERIFY(pane->isVisible());
        QVERIFY(pane->view()->toPlainText().isEmpty());
    }

    void paneHeight_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("fits");
        QTest::newRow("short text") << 2 << true;
        QTest::newRow("longer than the column") << 200 << false;
    }
    // A short text sizes the pane to the caption, plus the document height at the 301-pixel text
    // width, plus 15. A 200-line text is capped at the tree column's height less the caption
    // height and the 49-pixel text top.
    void paneHeight()
    {
        QFETCH(int, lines);
        QFETCH(bool, fits);
        startwith("A", [&](tstartplanning &g) {
            setitemtext(g.root->children[0], rtflines(lines));
            setlayout(g.root->children[0], 105, 301, 49);
        });
        select("A");
        TestPage *page = m_form->testpage();
        TestPageTextPane *pane = page->textpane();
        const int caption = pane->captionheight();
        const int column = page->treecolumn()->height();
        if (fits) {
            QCOMPARE(page->paneheight(), caption + pane->documentheight(301) + 15);
            QVERIFY(page->paneheight()
                < column - page->listtitle()->height() - page->listsubtitle()->height());
        } else {
            QCOMPARE(page->paneheight(), column - caption - 49);
        }
        // In both cases, the pane widget itself carries the height the page computed.
        QCOMPARE(pane->height(), page->paneheight());
    }

    void stripUnderTree_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("expand");
        QTest::addColumn<QString>("lastrow");
        QTest::newRow("short tree") << "A,B,C"
                                    << ""
                                    << "C";
        QTest::newRow("open last node") << "A,B(B1,B2(B2a))"
                                        << "B,B2"
                                        << "B2a";
        QTest::newRow("closed child of an open node") << "A,B(B1,B2(B2a))"
                                                      << "B"
                                                      << "B2";
        QTest::newRow("rows fill the column") << "A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W,"
                                                 "X,Y,Z,A1,B1,C1,D1,E1,F1,G1,H1,I1,J1,K1,L1"
                                              << ""
                                              << "";
    }
    // Only visible rows count. expand opens the named nodes, so lastrow is the bottom visible row;
    // when the rows fill the column, as in the last data row, the strip is hidden.
    void stripUnderTree()
    {
        QFETCH(QString, shape);
        QFETCH(QString, expand);
        QFETCH(QString, lastrow);
        startwith(shape);
        QTreeWidget *tree = m_form->testtree();
        for (const QString &name : expand.split(',', Qt::SkipEmptyParts))
            findnode(tree, name)->setExpanded(true);
        select("A");
        TestPage *page = m_form->testpage();
        QWidget *strip = page->backgroundarea(TestPage::understrip);
        if (lastrow.isEmpty()) {
            QVERIFY(strip->isHidden());
            return;
        }
        QVERIFY(strip->isVisible());
        // The tree ends 30 pixels below its last row, and the strip fills the rest.
        const QRect row = tree->visualItemRect(findnode(tree, lastrow));
        // The row rectangle is in viewport coordinates, so it is mapped into the tree column. The
        // + 1 turns QRect's inclusive bottom into the first pixel below the row.
        const int rowbottom = tree->viewport()->mapTo(page->treecolumn(), row.bottomLeft()).y() + 1;
        QCOMPARE(tree->geometry().bottom() + 1, rowbottom + 30);
        QCOMPARE(strip->geometry().bottom(), page->treecolumn()->height() - 1);

        // Closing the node by a click moves the strip with the last row.
        if (!expand.isEmpty()) {
            const int before = strip->height();
            findnode(tree, "B")->setExpanded(false);
            // With B closed, its children's rows vanish and the tree shortens, so the strip must
            // be taller than before.
            QVERIFY(strip->height() > before);
        }
    }

    void cursorAndHint_data()
    {
        QTest::addColumn<qint32>("kind");
        QTest::addColumn<bool>("hand");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Geen") << qint32(kindnone) << false << "Dit item geeft informatie";
        QTest::newRow("Numora") << qint32(kindnumora) << true << "Dubbelklikken om item te starten";
        QTest::newRow("Einde") << qint32(kindend) << true << "Dubbelklikken om item te starten";
    }
    // Only the second node's kind varies. 4 pixels inside the row's left edge is over the label:
    // kindnone there gives the default cursor and the information hint, while numora and end give
    // the hand and the start hint.
    void cursorAndHint()
    {
        QFETCH(qint32, kind);
        QFETCH(bool, hand);
        QFETCH(QString, hint);
        startwith("Eerste,Item", [&](tstartplanning &g) { g.root->children[1]->kind = kind; });
        QTreeWidget *tree = m_form->testtree();
        const QRect row = tree->visualItemRect(findnode(tree, "Item"));
        QTest::mouseMove(tree->viewport(), QPoint(row.left() + 4, row.center().y()));
        QCOMPARE(handshown(), hand);
        QCOMPARE(tree->toolTip(), hint);

        // Left of the label (the indent): the default cursor.
        QTest::mouseMove(tree->viewport(), QPoint(row.left() - 1, row.center().y()));
        QVERIFY(!handshown());
    }

    // The hint changes only while the pointer is over a label. 120 pixels into Start's row is past
    // its label, so the hand shows for that curvix item while Info's hint stays; Nog's label then
    // sets the start hint.
    void hintBelongsToTheLabel()
    {
        startwith("Info,Start,Nog", [](tstartplanning &g) {
            g.root->children[1]->kind = kindcurvix;
            g.root->children[2]->kind = kindnumora;
        });
        QTreeWidget *tree = m_form->testtree();
        const QRect info = tree->visualItemRect(findnode(tree, "Info"));
        const QRect start = tree->visualItemRect(findnode(tree, "Start"));
        const QRect nog = tree->visualItemRect(findnode(tree, "Nog"));
        QTest::mouseMove(tree->viewport(), QPoint(info.left() + 3, info.center().y()));
        QCOMPARE(tree->toolTip(), QStringLiteral("Dit item geeft informatie"));
        // Right of a label: a hand, but no new hint.
        QTest::mouseMove(tree->viewport(), QPoint(start.left() + 120, start.center().y()));
        QVERIFY(handshown());
        QCOMPARE(tree->toolTip(), QStringLiteral("Dit item geeft informatie"));
        QTest::mouseMove(tree->viewport(), QPoint(nog.left() + 3, nog.center().y()));
        QCOMPARE(tree->toolTip(), QStringLiteral("Dubbelklikken om item te starten"));
    }

    // Over the right-most 15 pixels plus a scroll bar of a tree whose rows fill the column:
    // no hand even over a startable item; with the strip under the tree shown, a hand.
    void noHandNearTheRightEdge_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<bool>("hand");
        QTest::newRow("rows fill the column") << "S,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,T,U,V,W,X,"
                                                 "Y,Z,A1,B1,C1,D1,E1,F1,G1,H1,I1,J1,K1,L1"
                                              << false;
        QTest::newRow("strip shown") << "S,B" << true;
    }
    void noHandNearTheRightEdge()
    {
        QFETCH(QString, shape);
        QFETCH(bool, hand);
        startwith(shape, [](tstartplanning &g) {
            for (tstarter *item : g.root->children)
                item->kind = kindnumora;
        });
        select("S");
        QTreeWidget *tree = m_form->testtree();
        QCOMPARE(m_form->testpage()->backgroundarea(TestPage::understrip)->isHidden(), !hand);
        const int scrollbar = tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const QRect row = tree->visualItemRect(findnode(tree, "S"));
        // The point lies 10 pixels left of where a scroll bar starts, inside the right-most band
        // of 15 pixels plus the scroll bar, so only the strip-shown row expects a hand there.
        QTest::mouseMove(
            tree->viewport(), QPoint(tree->width() - scrollbar - 10, row.center().y()));
        QCOMPARE(handshown(), hand);
        // Near its label, the same startable row shows the hand in both rows, so the edge alone
        // decides the first check.
        QTest::mouseMove(tree->viewport(), QPoint(row.left() + 4, row.center().y()));
        QVERIFY(handshown());
    }

    void backgroundIsContinuous_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::newRow("no picture: blue") << false;
        QTest::newRow("picture") << true;
    }
    // Each visible area at least 3 pixels each way is sampled one pixel inside two opposite
    // corners. The page grab must equal the form's page-sized bitmap at the same point, or plain
    // blue when there is no picture.
    void backgroundIsContinuous()
    {
        QFETCH(bool, picture);
        startwith("A,B", [&](tstartplanning &g) {
            if (picture)
                g.backgroundbitmap = gradientbmp();
            setlayout(g.root->children[0], 105, 301, 49);
        });
        select("A");
        TestPage *page = m_form->testpage();
        const QImage shot = page->grab().toImage();
        const QImage bitmap = m_form->backgroundbitmap().toImage();
        QCOMPARE(bitmap.size(), QSize(m_form->width(), page->height()));
        QWidget *top = page->backgroundarea(TestPage::topstrip);
        int checked = 0;
        for (int i = 0; i < TestPage::areacount; ++i) {
            TestPageBackground *area = page->backgroundarea(TestPage::area(i));
            if (!area->isVisible() || area->width() < 3 || area->height() < 3)
                continue;
            for (QPoint at : { QPoint(1, 1), QPoint(area->width() - 2, area->height() - 2) }) {
                const QPoint onpage = area->mapTo(page, at);
                // Bitmap coordinates are measured from the top strip's top-left corner on the
                // page, so every area reads from one shared picture rather than from its own
                // origin.
                const QPoint inbitmap = onpage - top->mapTo(page, QPoint());
                const QRgb expected = picture ? bitmap.pixel(inbitmap) : qRgb(0, 0, 255);
                QVERIFY2(shot.pixel(onpage) == expected,
                    qPrintable(area->objectName() + QString(" at %1,%2").arg(at.x()).arg(at.y())));
            }
            ++checked;
        }
        // At least seven areas must have been big enough to sample, so the loop cannot pass by
        // skipping them.
        QVERIFY(checked >= 7);
        if (picture) // not just one colour
            QVERIFY(bitmap.pixel(0, 0) != bitmap.pixel(200, 100));
    }

    void resetPositions()
    {
        startwith("A,B", [](tstartplanning &g) {
            setlayout(g.root->children[0], 11, 222, 33);
            g.treewidth = 150;
            g.leftmargin = 10;
            g.topmargin = 12;
            g.bottommargin = 14;
            g.titleleft2 = 5;
            g.titletop2 = 6;
            g.centretitles = false;
        });
        // A is current, reached from B, when the reset runs.
        select("B");
        select("A");
        QAction *reset = m_form->menu()->Resetposities1;
        QVERIFY(reset->isEnabled());
        reset->trigger();
        tstartplanning *guide = m_form->guide();
        QVERIFY(guide->changed);
        QCOMPARE(guide->treewidth, 320);
        QCOMPARE(guide->lowerpaneheight, 51);
        TestPage *page = m_form->testpage();
        QCOMPARE(page->treecolumnwidth(), 320);
        QCOMPARE(page->leftmargin(), 91);
        QCOMPARE(page->topmargin(), 40);
        QCOMPARE(page->bottommargin(), 40);
        QCOMPARE(m_form->headerpanel()->titleline(1)->pos(), QPoint(201, 41));
        // The selected item keeps its own values, which apply again.
        expectlayout(11, 222, 33);
        guideis(11, 222, 33);
        select("B");
        QCOMPARE(itemof("A")->textwidth, 222);
    }

    void linksOpenAtMostOnceASecond()
    {
        startwith("A", [](tstartplanning &g) { setitemtext(g.root->children[0], linkedtext); });
        select("A");
        // Clicking plain text opens nothing, and does not hold back the first link.
        clicklink("Lees");
        QCOMPARE(m_fake.opens.size(), 0);
        clicklink("webles");
        clicklink("werkblad");
        QCOMPARE(m_fake.opens.size(), 1);
        // The first link opened is the web address, not as an image; the werkblad click at the
        // same instant is held back.
        QCOMPARE(m_fake.opens[0].target, QUrl("http://www.school.nl/les"));
        QCOMPARE(m_fake.opens[0].image, false);

        // m_fake.clock is moved by hand. The second counts from the open at time zero, not from
        // the blocked clicks: at 999 ms the click is still held back, and at 1001 ms it opens.
        m_fake.clock = m_fake.clock.addMSecs(999);
        clicklink("werkblad");
        QCOMPARE(m_fake.opens.size(), 1);
        m_fake.clock = m_fake.clock.addMSecs(2);
        clicklink("werkblad");
        QCOMPARE(m_fake.opens.size(), 2);
        QCOMPARE(
            m_fake.opens[1].target, QUrl::fromLocalFile(m_env.dir->filePath("les/bladen/blad 1.pdf")));
    }

    // Pictures of the test page for the eye, in the build folder, at the screen sizes the
    // program is used on.
    void screenshot_data()
    {
        // Adds the screen sizes as data rows, read below as the screen column.
        addscreensizes();
    }
    void screenshot()
    {
        QFETCH(QSize, screen);
        startwith("Welkom,Rekenen(Breuken,Procenten(Oefenen,Toets)),Meetkunde,Einde",
            [](tstartplanning &g) {
                g.listtitle = "Opdrachten";
                g.listsubtitle = "Kies een opdracht";
                g.headingcolour = 0xFFE0C0;
                g.listcolour = 0xF0FFFF;
                g.backgroundbitmap = gradientbmp();
                setitemtext(g.root->children[0], linkedtext);
                g.root->children[1]->kind = kindnumora;
            });
        m_form->resize(screen);
        // Polls until the window has taken the new size before anything is measured.
        QTRY_COMPARE(m_form->size(), screen);
        findnode(m_form->testtree(), "Rekenen")->setExpanded(true);
        select("Welkom");
        // Everything the pupil needs is on the page at every size.
        TestPage *page = m_form->testpage();
        QVERIFY(page->textpane()->isVisible());
        QVERIFY(page->rect().contains(page->textcolumn()->geometry()));
        const QString path = QCoreApplication::applicationDirPath()
            + QStringLiteral("/testpage-%1x%2.png").arg(screen.width()).arg(screen.height());
        // Each size writes its own file, named by its width and height.
        QVERIFY(m_form->grab().save(path));
        QVERIFY(QFileInfo(path).size() > 0);
    }

private:
    void startwith(const QString &shape, const std::function<void(tstartplanning &)> &adjust = {})
    {
        // The guide is always les/begin.rto in the environment's folder, so relative links in item
        // texts resolve from les.
        const QString path = m_env.dir->filePath("les/begin.rto");
        QVERIFY(writeguideat(path, shape, [&](tstartplanning &g) {
            // A bottom margin of 40 is set before adjust runs, so a test may still override it;
            // splittersDrag counts from it.
            g.bottommargin = 40;
            if (adjust)
                adjust(g);
        }));
        // Shown at 1000 by 700, with the guide path as argument and m_fake as platform. Tab 1 is
        // the test page, as checked right after.
        mainwindowtest::showform(m_form, { path }, QSize(1000, 700), &m_fake);
        m_form->selecttab(1);
        QVERIFY(m_form->istestpageshown());
        QVERIFY(MessageDialog::shown().isEmpty());
    }

    void select(const QString &caption)
    {
        QTreeWidget *tree = m_form->testtree();
        QTreeWidgetItem *node = findnode(tree, caption);
        QVERIFY2(node, qPrintable(caption));
        // Scrolled first, so the node has a visible rectangle to click. The click at its centre
        // must make it current, which stores the item left and applies the new one.
        tree->scrollToItem(node);
        QTest::mouseClick(
            tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
        QCOMPARE(tree->currentItem(), node);
    }

    tstarter *itemof(const QString &caption)
    {
        // Maps a tree node back to the guide item it shows, to read the values stored in that
        // item.
        return treestate::nodeitem(findnode(m_form->testtree(), caption));
    }

    // Drags splitter `index` by `delta` pixels across it, with the mouse.
    void drag(int index, int delta)
    {
        TestPageSplitter *bar = m_form->testpage()->splitters().at(index);
        const QPoint from = bar->rect().center();
        // A vertical bar separates columns, so it moves along x; a horizontal one moves along y.
        const QPoint step
            = bar->orientation() == Qt::Vertical ? QPoint(delta, 0) : QPoint(0, delta);
        // The bar moves while it is dragged: aim at screen positions.
        const QPoint start = bar->mapToGlobal(from);
        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        // Moved in two steps, halfway then fully, with the moves and the release mapped from the
        // same fixed screen points.
        QTest::mouseMove(bar, bar->mapFromGlobal(start + step / 2));
        QTest::mouseMove(bar, bar->mapFromGlobal(start + step));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->mapFromGlobal(start + step));
    }

    // Each value is checked twice: as the page reports it, and as the width or height of the
    // widget it sizes.
    void expectlayout(int gap, int text, int top)
    {
        TestPage *page = m_form->testpage();
        QCOMPARE(page->gapwidth(), gap);
        QCOMPARE(page->backgroundarea(TestPage::gapstrip)->width(), gap);
        QCOMPARE(page->textpaintwidth(), text);
        QCOMPARE(page->textcolumn()->width(), text);
        QCOMPARE(page->texttop(), top);
        QCOMPARE(page->backgroundarea(TestPage::abovetext)->height(), top);
    }

    void guideis(int gap, int text, int top)
    {
        QCOMPARE(m_form->guide()->gapwidth, gap);
        QCOMPARE(m_form->guide()->textwidth, text);
        QCOMPARE(m_form->guide()->texttop, top);
    }

    // Counts as a hand only when a cursor has been set on the viewport and equals the page's hand
    // cursor; an unset cursor reads as none.
    bool handshown() const
    {
        QWidget *viewport = m_form->testtree()->viewport();
        return viewport->testAttribute(Qt::WA_SetCursor)
            && viewport->cursor() == m_form->testpage()->handcursor();
    }

    void clicklink(const QString &word)
    {
        TestPageTextView *view = m_form->testpage()->textpane()->view();
        QTextCursor found = view->document()->find(word);
        QVERIFY2(!found.isNull(), qPrintable(word));
        // Moving 2 characters into the found word makes the click land inside it rather than on
        // its first edge; setPosition also drops the selection.
        found.setPosition(found.selectionStart() + 2);
        const QPoint at = view->cursorRect(found).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }

    // Per-test environment; its dir holds the les folder with the guide.
    mainwindowtest m_env;
    // Records the links the form opens and supplies the clock that the one-second limit reads.
    RecordingPlatform m_fake;
    // Form under test, set by showform in each startwith and destroyed in cleanup.
    std::unique_ptr<TstarterForm> m_form;
};

// QTEST_MAIN supplies main, and the moc include is needed for the Q_OBJECT class defined in this
// file.
QTEST_MAIN(tst_testpage)
#include "tst_testpage.moc"
