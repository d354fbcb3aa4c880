// The authoring page's tree commands: new items, delete, the four moves, drops, renames,
// collapse and expand, and undo. Every change goes through the move rules and the undo stack.

#include "makepage.h"

#include "authoringtree.h"
#include "propertypages.h"
#include "model/guidecontext.h"
#include "model/treemoves.h"
#include "model/tstarter.h"
#include "model/tstartplanning.h"
#include "widgets/treestate.h"
#include "widgets/widgettree.h"
#include "widgets/inputbox.h"
#include "widgets/messagedialog.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QUndoStack>

void MakePage::connecttreecommands()
{
    connect(BitBtn1, &QPushButton::clicked, this, &MakePage::BitBtn1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &MakePage::BitBtn4Click);
    connect(BitBtn7, &QPushButton::clicked, this, &MakePage::BitBtn7Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &MakePage::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &MakePage::SpeedButton3Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &MakePage::SpeedButton1Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &MakePage::SpeedButton4Click);
    connect(Button4, &QPushButton::clicked, this, &MakePage::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &MakePage::Button5Click);
    connect(Edit1, &QAction::triggered, this, &MakePage::Edit1Click);
    connect(m_tree, &AuthoringTree::insertrequested, this, &MakePage::BitBtn1Click);
    connect(m_tree, &AuthoringTree::deleterequested, this, &MakePage::BitBtn7Click);
    connect(m_tree, &AuthoringTree::renamerequested, this, &MakePage::rename);
    connect(m_tree, &AuthoringTree::droprequested, this, &MakePage::drop);
    connect(m_kindbox, &QComboBox::currentIndexChanged, this, &MakePage::ComboBox4Change);
    connect(m_properties, &PropertyPages::filedoubleclicked, this, &MakePage::bestandvragenDblClick);
    connect(m_properties, &PropertyPages::edited, this, [this] {
        if (tstartplanning *guide = shownguide())
            guide->changed = true;
        emit itemedited();
    });

    // Selection, not the current node: a click makes a node current before it selects it.
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &MakePage::followselection);
    // Nodes taken away (a guide about to be replaced) may leave the page on an item that is
    // no longer selected: its text goes back while the item still exists.
    connect(m_tree->model(), &QAbstractItemModel::rowsRemoved, this, &MakePage::followselection);
    connect(m_tree->model(), &QAbstractItemModel::modelReset, this, &MakePage::followselection);

    // Undo and redo of tree edits while the tree has the focus; the item text editor keeps
    // the same keys for its own text.
    auto *undo = new QAction(QStringLiteral("Ongedaan maken"), m_tree);
    undo->setShortcut(QKeySequence::Undo);
    undo->setShortcutContext(Qt::WidgetShortcut);
    connect(undo, &QAction::triggered, m_undostack, &QUndoStack::undo);
    auto *redo = new QAction(QStringLiteral("Opnieuw"), m_tree);
    QList<QKeySequence> redokeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redokeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redokeys.prepend(QKeySequence(Qt::CTRL | Qt::Key_Y));
    redo->setShortcuts(redokeys);
    redo->setShortcutContext(Qt::WidgetShortcut);
    connect(redo, &QAction::triggered, m_undostack, &QUndoStack::redo);
    m_tree->addActions({ undo, redo });
    updatebuttons();
}

QTreeWidget *MakePage::edittree() const
{
    return m_tree;
}

tstartplanning *MakePage::editguide() const
{
    return shownguide();
}

void MakePage::beginchange()
{
    afsluitenstarter();
    m_changing = true;
}

void MakePage::endchange(QTreeWidgetItem *node)
{
    if (!node)
        node = m_tree->currentItem();
    if (node) {
        m_tree->setCurrentItem(node);
        m_tree->scrollToItem(node);
    }
    m_changing = false;
    tstartplanning *guide = shownguide();
    // An item that went with a deleted branch is forgotten before anything could commit.
    if (!guide || !guide->ownsitem(m_texteditem))
        m_texteditem = nullptr;
    followselection();
    // The same item shown still, with a kind the page does not show (an undone kind change).
    if (m_texteditem && m_kindbox->currentIndex() != rowofkind(m_texteditem->kind))
        toonstarter();
    updatebuttons();
}

void MakePage::updatebuttons()
{
    const widgettree nodes { m_tree };
    QTreeWidgetItem *node = selectednode();
    SpeedButton2->setEnabled(treemoves::moveup(nodes, node).has_value());
    SpeedButton3->setEnabled(treemoves::movedown(nodes, node).has_value());
    SpeedButton1->setEnabled(treemoves::moveleft(nodes, node).has_value());
    SpeedButton4->setEnabled(treemoves::moveright(nodes, node).has_value());
    BitBtn7->setEnabled(node != nullptr);
    Edit1->setEnabled(node != nullptr);
}

void MakePage::maakopdracht(int tag)
{
    QTreeWidgetItem *selected = selectednode();
    tstarter *item = treestate::nodeitem(selected);
    QString title = QStringLiteral("Nieuw Item");
    if (tag == 1 && selected && item)
        title = QStringLiteral("Nieuw deel item of item ") + item->caption;
    else
        tag = 0;
    QString name;
    if (shownguide() && InputBox::ask(this, title, QStringLiteral("Geef naam"), name)) {
        nodeplace place;
        if (tag == 1) {
            place = { selected, selected->childCount() };
        } else {
            QTreeWidgetItem *parent = selected ? selected->parent() : nullptr;
            place = { parent, widgettree { m_tree }.count(parent) };
        }
        m_undostack->push(new NewItemCommand(*this, place, name));
    }
    // Committed first: after "Annuleer" the page still holds the author's unsaved text.
    afsluitenstarter();
    toonstarter();
    carryfontover();
}

void MakePage::BitBtn7Click()
{
    QTreeWidgetItem *node = selectednode();
    if (!node || !shownguide())
        return;
    // The caption as the tree shows it: a rename in place reaches the item only on save.
    const MessageDialog::Button answer = MessageDialog::show(this, MessageDialog::Confirmation,
        QStringLiteral("Wil je item %1 verwijderen?").arg(node->text(0)),
        MessageDialog::Yes | MessageDialog::No);
    if (answer != MessageDialog::Yes)
        return;
    m_undostack->push(new DeleteCommand(*this, node));
}

void MakePage::movenode(std::optional<nodeplace> place, const QString &text)
{
    QTreeWidgetItem *node = selectednode();
    // A move that changes nothing is no step.
    if (!node || !place || !shownguide())
        return;
    m_undostack->push(new MoveCommand(*this, node, *place, text));
}

void MakePage::SpeedButton2Click()
{
    movenode(treemoves::moveup(widgettree { m_tree }, selectednode()), QStringLiteral("omhoog"));
}

void MakePage::SpeedButton3Click()
{
    movenode(treemoves::movedown(widgettree { m_tree }, selectednode()), QStringLiteral("omlaag"));
}

void MakePage::SpeedButton1Click()
{
    movenode(
        treemoves::moveleft(widgettree { m_tree }, selectednode()), QStringLiteral("naar links"));
}

void MakePage::SpeedButton4Click()
{
    movenode(
        treemoves::moveright(widgettree { m_tree }, selectednode()), QStringLiteral("naar rechts"));
}

void MakePage::drop(QTreeWidgetItem *node, QTreeWidgetItem *parent, int index)
{
    if (node != selectednode())
        return;
    movenode(treemoves::placeat(widgettree { m_tree }, node, parent, index),
        QStringLiteral("verslepen"));
}

void MakePage::rename(QTreeWidgetItem *node, const QString &text)
{
    if (!node || node->text(0) == text || !shownguide())
        return;
    m_undostack->push(new RenameCommand(*this, node, text));
}

void MakePage::Button4Click()
{
    m_changing = true;
    m_tree->collapseAll();
    m_changing = false;
    // A hidden selected node gives its selection to the nearest visible ancestor.
    QTreeWidgetItem *node = m_tree->currentItem();
    if (node && !node->isSelected())
        m_tree->setCurrentItem(node);
    afsluitenstarter();
    toonstarter();
}

void MakePage::Button5Click()
{
    m_tree->expandAll();
}

void MakePage::Edit1Click()
{
    if (QTreeWidgetItem *node = selectednode()) {
        m_tree->setFocus();
        m_tree->editItem(node);
    }
}
