#pragma once

#include <QCursor>
#include <QList>
#include <QPixmap>
#include <QWidget>

class GuideContext;
class QAction;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TestPageBackground;
class TestPageSplitter;
class TestPageTextPane;
class tstarter;
class tstartplanning;

// The test page: the guide as a pupil sees it. Between a top and a bottom strip: the left
// strip, the tree column (list title, subtitle, test tree and the strip under it), the gap
// strip, the text column with the item-text pane, and the right filler; every size can be
// dragged with a splitter. The background areas share one bitmap.
class TestPage : public QWidget
{
    Q_OBJECT
public:
    // What the columns measure before the page has been laid out.
    static constexpr int defaulttextwidth = 301;
    static constexpr int defaultgapwidth = 105;

    // The eight background areas.
    enum area {
        topstrip,
        bottomstrip,
        leftstrip,
        gapstrip,
        rightfiller,
        understrip, // under the test tree
        abovetext, // above the item text
        belowtext, // below the item-text pane
        areacount
    };

    explicit TestPage(QWidget *parent = nullptr);

    QTreeWidget *tree() const { return m_tree; }
    TestPageTextPane *textpane() const { return m_pane; }
    QLabel *listtitle() const { return m_listtitle; }
    QLabel *listsubtitle() const { return m_listsubtitle; }
    TestPageBackground *backgroundarea(area which) const { return m_areas[which]; }
    QWidget *treecolumn() const { return m_treecolumn; }
    QWidget *textcolumn() const { return m_textcolumn; }
    // Left to right, then top and bottom, then above and below the pane.
    QList<TestPageSplitter *> splitters() const { return m_splitters; }
    // "Achtergrond bitmap" of the background areas' context menu (all but the top and bottom
    // strips).
    QAction *backgroundpictureaction() const { return m_backgroundpicture; }

    int treecolumnwidth() const { return m_treewidth; }
    void settreecolumnwidth(int width);
    // Width of the text column and of the gap strip: the layout a new guide gives its first
    // items.
    int textpaintwidth() const { return m_textwidth; }
    int gapwidth() const { return m_gapwidth; }
    int texttop() const { return m_texttop; }
    int leftmargin() const { return m_leftmargin; }
    int topmargin() const { return m_topmargin; }
    int bottommargin() const { return m_bottommargin; }
    int paneheight() const { return m_paneheight; }
    int lowerheight() const;

    // The three sizes an item keeps.
    void setitemlayout(int gapwidth, int textwidth, int texttop);
    // The guide's look and guide-level sizes: headings, colours, fonts, margins, tree width
    // and the guide-wide item sizes.
    void applyguide(const tstartplanning &guide);
    // The guide-level sizes as the author left them, for saving.
    void storeguidelayout(tstartplanning &guide) const;

    // Shows `item` under the name `name` in the item-text pane, or hides the pane when the
    // item has no text; a shown text sizes the pane to fit.
    void showitemtext(const QString &name, const tstarter &item);

    // Sizes the strip under the test tree so the tree ends 30 pixels below its last row.
    void fitbottomstrip();
    // Repaints the background areas, the tree and the headings.
    void paintagain();

    // The shared bitmap (copied cheaply: the pixmap is shared) and the cursor over items that
    // start something.
    void setbackground(const QPixmap &bitmap);
    const QPixmap &background() const { return m_background; }
    void sethandcursor(const QCursor &cursor) { m_handcursor = cursor; }
    const QCursor &handcursor() const { return m_handcursor; }

    // Cursor and hint at `pos` in the tree's viewport, as a mouse move there sets them.
    void updatecursorandhint(QPoint pos);

    // The guide the page shows, and the authoring tree whose structure and node state it takes.
    void setguide(GuideContext *context, QTreeWidget *authoringtree);
    // The test tree filled from the authoring tree, with its expansion, top item and selection.
    void filltesttree();
    bool filling() const { return m_filling; }
    // Fills the page from the selected item; commits the page's sizes into that item.
    void toonstarter2();
    void afsluitenstarter2();

signals:
    // The page changed size (the background bitmap follows it).
    void resized();
    // A hyperlink in the item text was clicked; `target` as the text stores it.
    void linkclicked(const QString &target);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void arrange();
    void arrangetextcolumn();
    TestPageSplitter *addsplitter(Qt::Orientation orientation, int thickness, int *size, int sign);
    bool onlabel(QTreeWidgetItem *node, QPoint pos) const;
    void TreeView2Change();
    // Stores the page's item sizes into `item` and the guide-wide values.
    void storetestlayout(tstarter *item);

    QPixmap m_background;
    QCursor m_handcursor;
    QTreeWidgetItem *m_lasthinted = nullptr;

    TestPageBackground *m_areas[areacount] {};
    QWidget *m_treecolumn;
    QLabel *m_listtitle;
    QLabel *m_listsubtitle;
    QTreeWidget *m_tree;
    QWidget *m_textcolumn;
    TestPageTextPane *m_pane;
    QList<TestPageSplitter *> m_splitters;
    QAction *m_backgroundpicture;
    GuideContext *m_context = nullptr;
    QTreeWidget *m_authoringtree = nullptr;
    // The item whose layout the page shows; it keeps that layout when left.
    tstarter *m_shownitem = nullptr;
    bool m_filling = false;

    int m_leftmargin = 91;
    int m_treewidth = 220;
    int m_gapwidth = defaultgapwidth;
    int m_textwidth = defaulttextwidth;
    int m_texttop = 49;
    int m_topmargin = 40;
    int m_bottommargin = 40;
    int m_paneheight = 79;
};
