/*
 * Builds the authoring page by hand. A fixed-width left column holds the authoring tree and two
 * buttons. A property area holds the kind box in its group above the item-text editor, and the
 * editor takes the spare height. The kind box rows stand for item kinds one to one, except the
 * last row, "Einde", which stands for kind 100.
 */
#include "makepage.h"

#include "itemtexteditor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

MakePage::MakePage(QWidget *parent)
    : QWidget(parent)
    , m_treecolumn(new QWidget(this))
    , m_tree(new QTreeWidget(m_treecolumn))
    , m_propertyarea(new QWidget(this))
    , m_itemtexteditor(new ItemTextEditor(m_propertyarea))
    , m_testfiles(new QPushButton(QStringLiteral("Test files"), m_treecolumn))
    , m_rvfbutton(new QPushButton(QStringLiteral("Ontop RVF\nTekstverwerker"), m_treecolumn))
    , m_kindbox(new QComboBox(m_propertyarea))
{
    setObjectName(QStringLiteral("makepage"));
    m_treecolumn->setObjectName(QStringLiteral("treecolumn1"));
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_propertyarea->setObjectName(QStringLiteral("propertyarea"));
    m_testfiles->setObjectName(QStringLiteral("Testfilesbutton"));
    m_rvfbutton->setObjectName(QStringLiteral("Ontoprvfbutton"));
    m_kindbox->setObjectName(QStringLiteral("ComboBox4"));
    // Row order is kind order: rows 0 to 9 are kinds 0 to 9, and the eleventh row, "Einde", is
    // turned into 100 by kindofrow.
    m_kindbox->addItems({ QStringLiteral("Geen"), QStringLiteral("Numora"), QStringLiteral("Curvix"),
        QStringLiteral("Associaties (starten via file)"), QStringLiteral("Beeld en geluid"),
        QStringLiteral("Extra Programma"), QStringLiteral("Routello"), QStringLiteral("Breinix"),
        QStringLiteral("Lectoro"), QStringLiteral("Kaart"), QStringLiteral("Einde") });
    // Twelve visible rows is more than the eleven entries, so the whole list opens without
    // scrolling.
    m_kindbox->setMaxVisibleItems(12);

    m_tree->setColumnCount(1);
    m_tree->header()->hide();
    // Nodes are moved by dragging them; the node carries its item along.
    m_tree->setDragEnabled(true);
    m_tree->setAcceptDrops(true);
    m_tree->setDropIndicatorShown(true);
    // With InternalMove and MoveAction, drops only reorder nodes within this tree; they never copy
    // nodes or accept drops from other widgets.
    m_tree->setDragDropMode(QAbstractItemView::InternalMove);
    m_tree->setDefaultDropAction(Qt::MoveAction);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *column = new QVBoxLayout(m_treecolumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_tree);
    column->addWidget(m_testfiles);
    column->addWidget(m_rvfbutton);

    // The property pages go above the editor.
    auto *properties = new QVBoxLayout(m_propertyarea);
    properties->setContentsMargins(0, 0, 0, 0);
    auto *kindgroup = new QGroupBox(QStringLiteral("Programmakeuze"), m_propertyarea);
    auto *kindlayout = new QHBoxLayout(kindgroup);
    kindlayout->addWidget(m_kindbox);
    kindlayout->addStretch(1);
    properties->addWidget(kindgroup);
    // Stretch 1 gives the editor all the height the kind group does not need.
    properties->addWidget(m_itemtexteditor, 1);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_treecolumn);
    // The property area takes all the width the tree column leaves.
    layout->addWidget(m_propertyarea, 1);
    // 220 pixels is the starting width; the column's width is fixed, so it does not follow the
    // window's width.
    settreecolumnwidth(220);
}

int MakePage::treecolumnwidth() const
{
    // setFixedWidth sets the minimum and the maximum alike, so reading the minimum gives back the
    // width.
    return m_treecolumn->minimumWidth();
}

void MakePage::settreecolumnwidth(int width)
{
    // Negative widths are clamped, so -5 gives a width of 0.
    m_treecolumn->setFixedWidth(qMax(0, width));
}

int MakePage::kindofrow(int row)
{
    // Row 10 ("Einde") gives 100; any other row, even a negative one, passes through unchanged.
    return row == 10 ? 100 : row;
}

int MakePage::rowofkind(int kind)
{
    if (kind == 100)
        return 10;
    // Kinds 0 to 9 have rows of the same number; kind 42 or kind -3 gives -1.
    return kind >= 0 && kind <= 9 ? kind : -1;
}
