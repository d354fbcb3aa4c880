#include "testpage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

TestPage::TestPage(QWidget *parent)
    : QWidget(parent)
    , m_leftstrip(new QWidget(this))
    , m_treecolumn(new QWidget(this))
    , m_tree(new QTreeWidget(m_treecolumn))
    , m_gapstrip(new QWidget(this))
    , m_textcolumn(new QWidget(this))
    , m_textpaintarea(new QWidget(m_textcolumn))
{
    setObjectName(QStringLiteral("testpage"));
    m_leftstrip->setObjectName(QStringLiteral("leftstrip"));
    m_treecolumn->setObjectName(QStringLiteral("treecolumn2"));
    m_tree->setObjectName(QStringLiteral("TreeView2"));
    m_gapstrip->setObjectName(QStringLiteral("gapstrip"));
    m_textcolumn->setObjectName(QStringLiteral("textcolumn"));
    m_textpaintarea->setObjectName(QStringLiteral("PaintBox1"));

    // Read-only, whole rows, selection kept visible without focus.
    m_tree->setColumnCount(1);
    m_tree->header()->hide();
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setMouseTracking(true);

    auto *column = new QVBoxLayout(m_treecolumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_tree);

    auto *text = new QVBoxLayout(m_textcolumn);
    text->setContentsMargins(0, 0, 0, 0);
    text->addWidget(m_textpaintarea);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_leftstrip);
    layout->addWidget(m_treecolumn);
    layout->addWidget(m_gapstrip);
    layout->addWidget(m_textcolumn);
    layout->addStretch(1);

    m_leftstrip->setFixedWidth(91);
    settreecolumnwidth(220);
    m_gapstrip->setFixedWidth(defaultgapwidth);
    m_textcolumn->setFixedWidth(defaulttextwidth);
}

int TestPage::treecolumnwidth() const
{
    return m_treecolumn->minimumWidth();
}

void TestPage::settreecolumnwidth(int width)
{
    m_treecolumn->setFixedWidth(qMax(0, width));
}

// The columns are sized by the page, so their set widths hold before the first layout too.
int TestPage::textpaintwidth() const
{
    return m_textcolumn->minimumWidth();
}

int TestPage::gapwidth() const
{
    return m_gapstrip->minimumWidth();
}
