/*
 * Lays out the test page by hand. Background strips, the tree column with its two headings and the
 * text column with the item-text pane are placed in pixel bands. Thin splitter bars sit between
 * the bands, and dragging a bar changes a stored size and lays everything out again. A guide sets
 * the sizes and look through applyguide, and storeguidelayout writes the current sizes back.
 * Showing an item sizes the pane from its document. fitbottomstrip fills the space under the
 * tree's last row. Mouse moves over the tree set a hand cursor and a label-bound hint, which the
 * tooltip filter shows together with the row's own missing-file text.
 */
#include "testpage.h"

#include "testpagebackground.h"
#include "testpagesplitter.h"
#include "testpagetextpane.h"
#include "widgets/treestate.h"

#include "model/testpagelayout.h"
#include "model/tstartplanning.h"
#include "widgets/filemarkdelegate.h"
#include "widgets/guidelook.h"

#include <QAction>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QStyle>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

TestPage::TestPage(QWidget *parent)
    : QWidget(parent)
    , m_treecolumn(new QWidget(this))
    , m_listtitle(new QLabel(m_treecolumn))
    , m_listsubtitle(new QLabel(m_treecolumn))
    , m_tree(new QTreeWidget(m_treecolumn))
    , m_textcolumn(new QWidget(this))
    , m_pane(new TestPageTextPane(m_textcolumn))
{
    setObjectName(QStringLiteral("testpage"));
    m_treecolumn->setObjectName(QStringLiteral("treecolumn2"));
    m_listtitle->setObjectName(QStringLiteral("listtitle2"));
    m_listsubtitle->setObjectName(QStringLiteral("listsubtitle2"));
    m_tree->setObjectName(QStringLiteral("TreeView2"));
    m_textcolumn->setObjectName(QStringLiteral("textcolumn"));
    m_pane->setObjectName(QStringLiteral("textpane"));

    // Every area paints the shared m_background through its address. Every area except the top
    // strip is given the top strip as its origin widget.
    m_areas[topstrip] = new TestPageBackground(&m_background, nullptr, this);
    QWidget *origin = m_areas[topstrip];
    m_areas[bottomstrip] = new TestPageBackground(&m_background, origin, this);
    m_areas[leftstrip] = new TestPageBackground(&m_background, origin, this);
    m_areas[gapstrip] = new TestPageBackground(&m_background, origin, this);
    m_areas[rightfiller] = new TestPageBackground(&m_background, origin, this);
    // The strip under the tree belongs to the tree column, and the two text strips belong to the
    // text column, so they are placed in those columns' coordinates.
    m_areas[understrip] = new TestPageBackground(&m_background, origin, m_treecolumn);
    m_areas[abovetext] = new TestPageBackground(&m_background, origin, m_textcolumn);
    m_areas[belowtext] = new TestPageBackground(&m_background, origin, m_textcolumn);
    // The names must stay in area order, because names[i] labels m_areas[i].
    const char *names[areacount] = { "topstrip", "bottomstrip", "leftstrip", "gapstrip",
        "rightfiller", "understrip", "abovetext", "belowtext" };
    for (int i = 0; i < areacount; ++i)
        m_areas[i]->setObjectName(QLatin1String(names[i]));
    m_backgroundpicture = new QAction(QStringLiteral("Achtergrond bitmap"), this);
    m_backgroundpicture->setObjectName(QStringLiteral("Achtergrondbitmap1"));
    m_backgroundpicture->setEnabled(false);
    // The loop starts at leftstrip, so the top and bottom strips get no context menu. The other
    // strips show only this action, which is created disabled.
    for (int i = leftstrip; i < areacount; ++i) {
        m_areas[i]->addAction(m_backgroundpicture);
        m_areas[i]->setContextMenuPolicy(Qt::ActionsContextMenu);
    }

    // Each heading paints its own background instead of letting the column behind it show through.
    for (QLabel *heading : { m_listtitle, m_listsubtitle })
        heading->setAutoFillBackground(true);

    // Read-only, whole rows, selection kept visible without focus.
    m_tree->setColumnCount(1);
    // Rows of items that miss files carry an emblem.
    m_tree->setItemDelegate(new FileMarkDelegate(m_tree));
    m_tree->header()->hide();
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    // As short as the strip under it asks, even shorter than a scroll area likes to be.
    m_tree->setMinimumSize(1, 1);
    m_tree->setMouseTracking(true);
    m_tree->viewport()->setMouseTracking(true);
    // The viewport's mouse moves and tooltip events come to eventFilter below; tracking makes
    // moves arrive even with no button pressed.
    m_tree->viewport()->installEventFilter(this);
    QPalette keep = m_tree->palette();
    keep.setColor(
        QPalette::Inactive, QPalette::Highlight, keep.color(QPalette::Active, QPalette::Highlight));
    keep.setColor(QPalette::Inactive, QPalette::HighlightedText,
        keep.color(QPalette::Active, QPalette::HighlightedText));
    m_tree->setPalette(keep);
    // A node that goes away can no longer be the hinted one.
    const auto forget = [this] {
        m_lasthinted = nullptr;
        m_shownitem = nullptr;
    };
    // Any removal clears both pointers, even when an unrelated node is removed; the next mouse
    // move sets the hint again.
    connect(m_tree->model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, forget);
    connect(m_tree->model(), &QAbstractItemModel::modelAboutToBeReset, this, forget);

    auto *column = new QVBoxLayout(m_treecolumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_listtitle);
    column->addWidget(m_listsubtitle);
    column->addWidget(m_tree, 1);
    column->addWidget(m_areas[understrip]);
    // Hidden until fitbottomstrip finds room below the last row.
    m_areas[understrip]->hide();

    // Left to right, then the top and bottom strips, then above and below the pane.
    addsplitter(Qt::Vertical, 2, &m_leftmargin, 1);
    addsplitter(Qt::Vertical, 5, &m_treewidth, 1);
    addsplitter(Qt::Vertical, 10, &m_gapwidth, 1);
    addsplitter(Qt::Vertical, 10, &m_textwidth, 1);
    addsplitter(Qt::Horizontal, 3, &m_topmargin, 1);
    // The sign -1 means a downward drag shrinks the bottom margin: a margin of 20 dragged 5 pixels
    // down becomes 15.
    addsplitter(Qt::Horizontal, 3, &m_bottommargin, -1);
    // These two bars are reparented into the text column, whose coordinates arrangetextcolumn
    // uses.
    addsplitter(Qt::Horizontal, 3, &m_texttop, 1)->setParent(m_textcolumn);
    addsplitter(Qt::Horizontal, 3, &m_paneheight, 1)->setParent(m_textcolumn);

    connect(m_pane, &TestPageTextPane::linkclicked, this, &TestPage::linkclicked);
    // Selection, not the current node: a click makes a node current before it selects it.
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &TestPage::TreeView2Change);
    // A click may open or close a node, which moves the last row.
    connect(m_tree, &QTreeWidget::itemClicked, this, &TestPage::fitbottomstrip);
    connect(m_tree, &QTreeWidget::itemExpanded, this, &TestPage::fitbottomstrip);
    connect(m_tree, &QTreeWidget::itemCollapsed, this, &TestPage::fitbottomstrip);
    // Places everything with the starting sizes; resizeEvent does it again once the page has its
    // real size.
    arrange();
}

TestPageSplitter *TestPage::addsplitter(
    Qt::Orientation orientation, int thickness, int *size, int sign)
{
    auto *bar = new TestPageSplitter(orientation, thickness, this);
    // Named splitter1 to splitter8, in order of creation.
    bar->setObjectName(QStringLiteral("splitter%1").arg(m_splitters.size() + 1));
    connect(bar, &TestPageSplitter::dragged, this, [this, size, sign](int delta) {
        *size = qMax(0, *size + sign * delta);
        arrange();
        fitbottomstrip();
    });
    m_splitters.append(bar);
    return bar;
}

void TestPage::arrange()
{
    const int w = width();
    const int h = height();
    m_areas[topstrip]->setGeometry(0, 0, w, m_topmargin);
    // Splitters 4 and 5 are the top and bottom bars, 3 pixels high as created.
    m_splitters[4]->setGeometry(0, m_topmargin, w, 3);
    // For a page 600 high with a bottom margin of 20, the bottom strip starts at 580 and its bar
    // at 577.
    const int bottomtop = h - m_bottommargin;
    m_areas[bottomstrip]->setGeometry(0, bottomtop, w, m_bottommargin);
    m_splitters[5]->setGeometry(0, bottomtop - 3, w, 3);

    const int top = m_topmargin + 3;
    // The middle band lies between the two bars; when the margins fill the page, its height is
    // clamped to 0 instead of going negative.
    const int height = qMax(0, bottomtop - 3 - top);
    int x = 0;
    // place puts each widget at the running x and then moves x on by the widget's width.
    const auto place = [&](QWidget *widget, int width) {
        widget->setGeometry(x, top, width, height);
        x += width;
    };
    place(m_areas[leftstrip], m_leftmargin);
    place(m_splitters[0], 2);
    place(m_treecolumn, m_treewidth);
    place(m_splitters[1], 5);
    place(m_areas[gapstrip], m_gapwidth);
    place(m_splitters[2], 10);
    place(m_textcolumn, m_textwidth);
    place(m_splitters[3], 10);
    // The right filler takes whatever width is left, or 0 when the bands already exceed the page's
    // width.
    place(m_areas[rightfiller], qMax(0, w - x));
    // The text column has just been resized, so its inner parts are placed again.
    arrangetextcolumn();
}

void TestPage::arrangetextcolumn()
{
    const int w = m_textcolumn->width();
    const int h = m_textcolumn->height();
    m_areas[abovetext]->setGeometry(0, 0, w, m_texttop);
    m_splitters[6]->setGeometry(0, m_texttop, w, 3);
    int y = m_texttop + 3;
    // A hidden pane takes no height, so the lower bar moves up to sit just under the upper one.
    if (!m_pane->isHidden()) {
        m_pane->setGeometry(0, y, w, m_paneheight);
        y += m_paneheight;
    }
    m_splitters[7]->setGeometry(0, y, w, 3);
    y += 3;
    // belowtext takes the rest of the column: in a column 500 high with texttop 40 and a pane 200
    // high, y is 246 and the height is 254.
    m_areas[belowtext]->setGeometry(0, y, w, qMax(0, h - y));
}

int TestPage::lowerheight() const
{
    // Read from the widget, so the value only means something after arrange has run.
    return m_areas[belowtext]->height();
}

void TestPage::settreecolumnwidth(int width)
{
    m_treewidth = qMax(0, width);
    arrange();
}

void TestPage::setitemlayout(int gapwidth, int textwidth, int texttop)
{
    m_gapwidth = qMax(0, gapwidth);
    m_textwidth = qMax(0, textwidth);
    m_texttop = qMax(0, texttop);
    arrange();
}

void TestPage::applyguide(const tstartplanning &guide)
{
    const QColor heading = GuideLook::colour(guide.headingcolour);
    GuideLook::showheading(m_listtitle, guide.listtitle, guide.listtitlefont, heading);
    GuideLook::showheading(m_listsubtitle, guide.listsubtitle, guide.listsubtitlefont, heading);
    m_pane->setlook(heading, GuideLook::font(guide.textcaptionfont),
        GuideLook::colour(guide.textcaptionfont.colour), GuideLook::colour(guide.listcolour));

    m_leftmargin = qMax(0, guide.leftmargin);
    m_treewidth = qMax(0, guide.treewidth);
    m_topmargin = qMax(0, guide.topmargin);
    m_bottommargin = qMax(0, guide.bottommargin);
    // The margins are set directly; setitemlayout then calls arrange once for all of them.
    setitemlayout(guide.gapwidth, guide.textwidth, guide.texttop);
}

void TestPage::storeguidelayout(tstartplanning &guide) const
{
    guide.leftmargin = m_leftmargin;
    guide.treewidth = m_treewidth;
    guide.topmargin = m_topmargin;
    guide.bottommargin = m_bottommargin;
    guide.textpaneheight = m_paneheight;
    // The lower pane height is the current height of belowtext, as arrange last set it.
    guide.lowerpaneheight = lowerheight();
}

void TestPage::showitemtext(const QString &name, const tstarter &item)
{
    m_pane->setitemname(name);
    m_pane->setVisible(item.hasitemtext);
    // Also without a text of its own the view is emptied: it must never show the text of the
    // item shown before.
    if (item.hasitemtext && m_pane->loaditemtext(item)) {
        // The height comes from the caption height, the document height at the text width, and the
        // heights of the tree column, the headings and texttop; a negative result is clamped to 0
        // below.
        m_paneheight = TestPageLayout::paneheight(m_pane->captionheight(),
            m_pane->documentheight(m_textwidth), m_treecolumn->height(), m_listtitle->height(),
            m_listsubtitle->height(), m_texttop);
        m_paneheight = qMax(0, m_paneheight);
    }
    // The column is placed again even when loading failed, so the pane's new visibility takes
    // effect.
    arrangetextcolumn();
}

void TestPage::fitbottomstrip()
{
    // Filling expands node after node; the strip is fitted once the tree is whole.
    if (m_filling)
        return;
    // An empty tree leaves the strip as it was.
    const int count = m_tree->topLevelItemCount();
    if (count == 0)
        return;
    // The last row shown: down through the last children of expanded nodes.
    QTreeWidgetItem *node = m_tree->topLevelItem(count - 1);
    QRect last = m_tree->visualItemRect(node);
    while (node->childCount() > 0 && node->isExpanded()) {
        node = node->child(node->childCount() - 1);
        last = m_tree->visualItemRect(node);
    }
    // The tree's rows begin inside its frame.
    const int bottom = last.bottom() + 1 + m_tree->viewport()->y();
    // v is the room the layout rules allow below the last row; a positive value shows the strip at
    // that fixed height, and anything else hides it.
    const int v = TestPageLayout::bottomstripheight(
        m_treecolumn->height(), bottom, m_listtitle->height(), m_listsubtitle->height());
    TestPageBackground *strip = m_areas[understrip];
    if (v > 0) {
        strip->setFixedHeight(v);
        strip->show();
    } else {
        strip->hide();
    }
    // At once, so the tree's rows are measured and hovered where they are shown.
    m_treecolumn->layout()->activate();
}

void TestPage::paintagain()
{
    for (TestPageBackground *area : m_areas)
        area->update();
    m_tree->viewport()->update();
    m_listtitle->update();
    m_listsubtitle->update();
}

void TestPage::setbackground(const QPixmap &bitmap)
{
    // The areas hold the address of m_background, so they paint the new picture the next time they
    // paint.
    m_background = bitmap;
    paintagain();
}

bool TestPage::onlabel(QTreeWidgetItem *node, QPoint pos) const
{
    const QRect row = m_tree->visualItemRect(node);
    const int margin = m_tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_tree);
    // The label width is the text's advance plus the focus margin and one pixel on each side, plus
    // the icon and its margins if there is one: text 80 wide with a margin of 2 gives 86.
    int width = m_tree->fontMetrics().horizontalAdvance(node->text(0)) + 2 * (margin + 1);
    if (!node->icon(0).isNull())
        width += m_tree->iconSize().width() + 2 * margin;
    // Top and bottom are inclusive, since QRect::bottom is the last pixel row; the right edge is
    // exclusive.
    return pos.y() >= row.top() && pos.y() <= row.bottom() && pos.x() >= row.left()
        && pos.x() < row.left() + width;
}

void TestPage::updatecursorandhint(QPoint pos)
{
    QTreeWidgetItem *node = m_tree->itemAt(pos);
    const tstarter *item = treestate::nodeitem(node);
    const int labelleft = node ? m_tree->visualItemRect(node).left() : 0;
    const int scrollbar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tree);
    // The hand depends on the item's kind, the pointer's x against the label's left edge, whether
    // the under strip shows, and the scrollbar width; rows without an item pass kind 0.
    const bool hand = node
        && TestPageLayout::showshand(item != nullptr, item ? item->kind : 0, pos.x(), labelleft,
            !m_areas[understrip]->isHidden(), m_tree->width(), scrollbar);
    if (hand)
        m_tree->viewport()->setCursor(m_handcursor);
    else
        m_tree->viewport()->unsetCursor();

    // Still the same node: the cursor is updated, but the hint is left alone.
    if (node == m_lasthinted)
        return;
    // Moving to another node hides any tooltip that is showing; off a label, m_lasthinted stays on
    // the old node.
    QToolTip::hideText();
    if (node && onlabel(node, pos)) {
        m_lasthinted = node;
        // The hint is kept as the tree's tooltip; eventFilter shows it only while the pointer is
        // over that node's label.
        m_tree->setToolTip(TestPageLayout::hint(hand));
    }
}

void TestPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
    // resized is sent only after the new geometry is in place.
    emit resized();
}

bool TestPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tree->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            updatecursorandhint(static_cast<QMouseEvent *>(event)->position().toPoint());
        } else if (event->type() == QEvent::ToolTip) {
            // The hint belongs to the label it was set for, not to the whole tree.
            const auto *help = static_cast<QHelpEvent *>(event);
            QTreeWidgetItem *node = m_tree->itemAt(help->pos());
            QStringList lines;
            if (node && node == m_lasthinted && onlabel(node, help->pos()))
                lines.append(m_tree->toolTip());
            // The files the item misses, anywhere on its row.
            if (node && !node->toolTip(0).isEmpty())
                lines.append(node->toolTip(0));
            if (!lines.isEmpty())
                QToolTip::showText(help->globalPos(), lines.join(u'\n'), m_tree->viewport());
            else
                QToolTip::hideText();
            // Tooltip events are consumed in every case, so the tree's own tooltip handling never
            // shows for the viewport.
            return true;
        }
    }
    // Other events, and events of other watched objects, go on as usual.
    return QWidget::eventFilter(watched, event);
}
