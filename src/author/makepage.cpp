/*
 * Builds the authoring page as three columns side by side. The first is a fixed-width column of
 * item buttons, with the look and file buttons at its foot. The second is the tree column: the
 * list title and subtitle over the item tree, then two buttons. The third is a property area with
 * the program-kind box inside the property pages and the item text editor below, taking only the
 * height that is left over. showheadings paints the guide's list title and subtitle. kindofrow and
 * rowofkind translate between rows of the kind box and the kind numbers stored for an item.
 */
#include "makepage.h"

#include "authoringtree.h"
#include "propertypages.h"
#include "author/itemtexteditor.h"
#include "model/tstartplanning.h"
#include "widgets/guidelook.h"
#include "widgets/themeicons.h"
#include "widgets/wheelguard.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

namespace
{

// An empty hint sets an empty tooltip, so the button shows none.
QPushButton *makebutton(QWidget *parent, const char *name, const QString &caption,
    const QString &hint = QString())
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    return button;
}

} // namespace

MakePage::MakePage(QWidget *parent)
    : QWidget(parent)
    , m_treecolumn(new QWidget(this))
    , m_tree(new AuthoringTree(m_treecolumn))
    , m_listtitle(new QLabel(m_treecolumn))
    , m_listsubtitle(new QLabel(m_treecolumn))
    , m_propertyarea(new QWidget(this))
    , m_itemtexteditor(new ItemTextEditor(m_propertyarea))
    , m_testfiles(new QPushButton(QStringLiteral("Test files"), m_treecolumn))
    , m_rvfbutton(new QPushButton(QStringLiteral("Ontop RVF\nTekstverwerker"), m_treecolumn))
    , m_kindbox(new QComboBox(m_propertyarea))
    , m_properties(new PropertyPages(m_propertyarea))
    , m_undostack(new QUndoStack(this))
{
    setObjectName(QStringLiteral("makepage"));
    m_treecolumn->setObjectName(QStringLiteral("treecolumn1"));
    m_listtitle->setObjectName(QStringLiteral("listtitle1"));
    m_listsubtitle->setObjectName(QStringLiteral("listsubtitle1"));
    m_propertyarea->setObjectName(QStringLiteral("propertyarea"));
    m_testfiles->setObjectName(QStringLiteral("Testfilesbutton"));
    m_rvfbutton->setObjectName(QStringLiteral("Ontoprvfbutton"));
    m_kindbox->setObjectName(QStringLiteral("ComboBox4"));
    // The row order is what kindofrow and rowofkind translate: rows 0 to 9 are kinds 0 to 9, and
    // row 10, "Einde", is kind 100.
    m_kindbox->addItems({ QStringLiteral("Geen"), QStringLiteral("Numora"), QStringLiteral("Curvix"),
        QStringLiteral("Associaties (starten via file)"), QStringLiteral("Beeld en geluid"),
        QStringLiteral("Extra Programma"), QStringLiteral("Routello"), QStringLiteral("Breinix"),
        QStringLiteral("Lectoro"), QStringLiteral("Kaart"), QStringLiteral("Einde") });
    // Twelve is more than the eleven rows, so the whole list opens without scrolling.
    m_kindbox->setMaxVisibleItems(12);

    auto *column = new QVBoxLayout(m_treecolumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_listtitle);
    column->addWidget(m_listsubtitle);
    column->addWidget(m_tree);
    column->addSpacing(4);
    column->addWidget(m_testfiles);
    column->addWidget(m_rvfbutton);

    // The property pages go above the editor, the kind box in their top row.
    auto *properties = new QVBoxLayout(m_propertyarea);
    properties->setContentsMargins(0, 0, 0, 0);
    auto *kindgroup = new QGroupBox(QStringLiteral("Programmakeuze"), m_propertyarea);
    kindgroup->setObjectName(QStringLiteral("kindgroup"));
    auto *kindlayout = new QHBoxLayout(kindgroup);
    kindlayout->setContentsMargins(6, 2, 6, 4);
    // The rows that show the on-top group beside the box are short words; the long ones come
    // without it and then have the whole row. So the box may shrink below its longest row.
    const int fullwidth = m_kindbox->sizeHint().width();
    m_kindbox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With this policy the box asks for room for about ten characters plus an icon, so it can
    // shrink well below fullwidth.
    m_kindbox->setMinimumContentsLength(10);
    m_kindbox->setMaximumWidth(fullwidth);
    kindlayout->addWidget(m_kindbox, 1, Qt::AlignTop);
    kindlayout->addStretch(0);
    m_kindbox->setAccessibleName(kindgroup->title());
    m_properties->placekindgroup(kindgroup);
    // The lambda is called each time the pages ask, so they always get the current namefolder and
    // not the one at construction.
    m_properties->setbasefolder([this] { return namefolder(); });
    properties->addWidget(m_properties);
    properties->addWidget(m_itemtexteditor, 1);
    // The editor keeps its toolbars and a few lines; the page then gets what it asks for, and
    // only what is left beyond that goes to the editor.
    m_itemtexteditor->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    m_itemtexteditor->setMinimumHeight(m_itemtexteditor->minimumSizeHint().height());

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(buildbuttoncolumn());
    layout->addWidget(m_treecolumn);
    layout->addWidget(m_propertyarea, 1);
    // setFixedWidth sets both minimum and maximum, which is why treecolumnwidth can read the width
    // back as minimumWidth.
    settreecolumnwidth(220);
    // Scrolling the page over a list or spin box must not change the item.
    wheelonlywithfocus(m_kindbox);
    // findChildren searches recursively but only at this moment, so boxes that PropertyPages adds
    // later are not covered.
    for (QComboBox *box : m_properties->findChildren<QComboBox *>())
        wheelonlywithfocus(box);
    for (QAbstractSpinBox *box : m_properties->findChildren<QAbstractSpinBox *>())
        wheelonlywithfocus(box);
    // Runs last, after the tree and every layout exist.
    connecttreecommands();
}

QWidget *MakePage::buildbuttoncolumn()
{
    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("buttoncolumn"));
    BitBtn1 = makebutton(buttons, "BitBtn1", QStringLiteral("Nieuw \nitem"));
    BitBtn4 = makebutton(buttons, "BitBtn4", QStringLiteral("Nieuw \nsub item"));
    BitBtn7 = makebutton(buttons, "BitBtn7", QStringLiteral("Item\nVerwijderen"));
    // The arrow buttons show only their picture.
    SpeedButton2 = makebutton(buttons, "SpeedButton2", QString(), QStringLiteral("Item omhoog"));
    SpeedButton3 = makebutton(buttons, "SpeedButton3", QString());
    SpeedButton1 = makebutton(buttons, "SpeedButton1", QString(), QStringLiteral("Item naar links"));
    SpeedButton4
        = makebutton(buttons, "SpeedButton4", QString(), QStringLiteral("Item naar rechts"));
    Button4 = makebutton(buttons, "Button4", QStringLiteral("Collapse"));
    Button5 = makebutton(buttons, "Button5", QStringLiteral("Expand"));
    m_lookbutton = makebutton(buttons, "Vormgevingbutton", QStringLiteral("Titels\nVormgeving"));
    m_openbutton = new QToolButton(buttons);
    m_openbutton->setObjectName(QStringLiteral("openbutton"));
    m_openbutton->setToolTip(QStringLiteral("Openen bestand"));
    m_savebutton = new QToolButton(buttons);
    m_savebutton->setObjectName(QStringLiteral("savebutton"));
    m_savebutton->setToolTip(QStringLiteral("Bewaar bestand"));

    auto *arrows = new QGridLayout;
    arrows->setSpacing(2);
    // The arrows form a cross: up at the top middle, left and right in the middle row, down at the
    // bottom middle.
    arrows->addWidget(SpeedButton2, 0, 1);
    arrows->addWidget(SpeedButton1, 1, 0);
    arrows->addWidget(SpeedButton4, 1, 2);
    arrows->addWidget(SpeedButton3, 2, 1);
    for (QPushButton *arrow : { SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4 })
        arrow->setFixedSize(26, 26);
    auto *files = new QHBoxLayout;
    files->addWidget(m_openbutton);
    files->addWidget(m_savebutton);
    files->addStretch(1);

    auto *layout = new QVBoxLayout(buttons);
    layout->setContentsMargins(2, 0, 0, 0);
    layout->addWidget(BitBtn1);
    layout->addWidget(BitBtn4);
    layout->addWidget(BitBtn7);
    layout->addSpacing(8);
    layout->addLayout(arrows);
    layout->addSpacing(8);
    layout->addWidget(Button4);
    layout->addWidget(Button5);
    layout->addSpacing(8);
    layout->addWidget(m_lookbutton);
    layout->addStretch(1);
    layout->addLayout(files);
    // The icons are applied before measuring, so BitBtn7's size hint already includes its picture.
    themeicons::apply(buttons);
    // Wide enough for the longest caption beside its picture.
    buttons->setFixedWidth(qMax(90, BitBtn7->sizeHint().width() + layout->contentsMargins().left()));

    // Parented to the page, so it lives as long as the page does.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Edit1 = PopupMenu1->addAction(QStringLiteral("Edit"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &pos) { PopupMenu1->popup(m_tree->viewport()->mapToGlobal(pos)); });
    return buttons;
}

QTreeWidget *MakePage::tree() const
{
    return m_tree;
}

void MakePage::showheadings(const tstartplanning &guide)
{
    const QColor colour = GuideLook::colour(guide.headingcolour);
    GuideLook::showheading(m_listtitle, guide.listtitle, guide.listtitlefont, colour);
    GuideLook::showheading(m_listsubtitle, guide.listsubtitle, guide.listsubtitlefont, colour);
}

int MakePage::treecolumnwidth() const
{
    // Equal to the fixed width that settreecolumnwidth set.
    return m_treecolumn->minimumWidth();
}

void MakePage::settreecolumnwidth(int width)
{
    // Negative widths are clamped to 0, for example -5 gives a column 0 wide.
    m_treecolumn->setFixedWidth(qMax(0, width));
}

int MakePage::kindofrow(int row)
{
    // Only row 10 changes, to kind 100; every other row, also one out of range such as 11 or -1,
    // passes through unchanged.
    return row == 10 ? 100 : row;
}

int MakePage::rowofkind(int kind)
{
    if (kind == 100)
        return 10;
    // Any kind without a row gives -1, for example 42 or -3; kind 100 gives row 10.
    return kind >= 0 && kind <= 9 ? kind : -1;
}
