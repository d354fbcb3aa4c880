/*
 * Implements the authoring tree's undo steps. Each command's redo and undo run inside
 * TreeCommand::change, which brackets the edit with the host's beginchange and endchange, marks
 * the guide changed, and passes endchange the node to select. Nodes leave and re-enter the tree
 * through takenode and insertnode, which park each branch node's expansion in a data role while it
 * is out. The new-item and delete commands pass tstarter items between the guide and themselves,
 * so whoever holds a node and its items when the command is destroyed frees them.
 */
#include "treecommands.h"

#include "model/tstarter.h"
#include "model/tstartplanning.h"
#include "widgets/treestate.h"
#include "widgets/widgettree.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace
{
// Expansion lives in the view, so a taken branch keeps it here until it is put back.
constexpr int expandedrole = Qt::UserRole + 1;

// Lists `node` and all its descendants in pre-order. Children are pushed last to first, so the
// first child is popped next. Example: A with children B and C, where B has child D, gives A, B,
// D, C.
QList<QTreeWidgetItem *> branch(QTreeWidgetItem *node)
{
    QList<QTreeWidgetItem *> nodes;
    QList<QTreeWidgetItem *> stack { node };
    while (!stack.isEmpty()) {
        QTreeWidgetItem *n = stack.takeLast();
        nodes.append(n);
        for (int i = n->childCount() - 1; i >= 0; --i)
            stack.append(n->child(i));
    }
    return nodes;
}
} // namespace

namespace treenodes
{

nodeplace placeof(QTreeWidget *tree, QTreeWidgetItem *node)
{
    const widgettree nodes { tree };
    // The parent is null for a top-level node, which insertnode reads as the tree's top level.
    return { node->parent(), nodes.indexof(node) };
}

void takenode(QTreeWidget *tree, QTreeWidgetItem *node)
{
    // Recorded before removal, while isExpanded still reflects the view; every node of the branch
    // is covered, not just the root.
    for (QTreeWidgetItem *n : branch(node))
        n->setData(0, expandedrole, n->isExpanded());
    // A top-level node has no parent to remove it from, so the tree takes it by its top-level
    // index.
    if (QTreeWidgetItem *parent = node->parent())
        parent->removeChild(node);
    else
        tree->takeTopLevelItem(tree->indexOfTopLevelItem(node));
}

void insertnode(QTreeWidget *tree, QTreeWidgetItem *node, nodeplace place)
{
    if (place.parent) {
        place.parent->insertChild(place.index, node);
        // The parent is expanded so the inserted node is visible.
        place.parent->setExpanded(true);
    } else {
        tree->insertTopLevelItem(place.index, node);
    }
    // Expansion is restored only after insertion, because a node outside a tree has no view to
    // expand in. A node that was never taken has no stored flag and stays collapsed. The role is
    // cleared so a node in the tree carries no flag.
    for (QTreeWidgetItem *n : branch(node)) {
        if (n->data(0, expandedrole).toBool())
            n->setExpanded(true);
        n->setData(0, expandedrole, QVariant());
    }
}

} // namespace treenodes

TreeCommand::TreeCommand(TreeEditHost &host, const QString &text)
    : QUndoCommand(text)
    , m_host(host)
{
}

template <typename Change>
void TreeCommand::change(Change change)
{
    // The host goes first so the page commits its item before the tree changes. Then `change`
    // returns the node for endchange to select; null lets the tree choose.
    m_host.beginchange();
    QTreeWidgetItem *select = change();
    // With no guide shown, the tree still changes but nothing is marked.
    if (tstartplanning *guide = m_host.editguide())
        guide->changed = true;
    m_host.endchange(select);
}

NewItemCommand::NewItemCommand(TreeEditHost &host, nodeplace place, const QString &caption)
    : TreeCommand(host, QStringLiteral("nieuw item"))
    , m_place(place)
    , m_node(new QTreeWidgetItem)
{
    m_node->setText(0, caption);
}

NewItemCommand::~NewItemCommand()
{
    // Still in the tree when done: the tree owns the node and the guide the item.
    if (m_owned)
        delete m_node;
}

void NewItemCommand::redo()
{
    change([this] {
        tstartplanning *guide = m_host.editguide();
        // The first redo creates the item and links it to the node. Later redos hand back the item
        // taken by undo, so m_item keeps pointing at the same object throughout.
        if (!m_item) {
            m_item = guide->newitem();
            m_item->caption = m_node->text(0);
            treestate::setnodeitem(m_node, m_item);
        } else {
            guide->adoptitem(std::move(m_owned));
        }
        treenodes::insertnode(m_host.edittree(), m_node, m_place);
        return m_node;
    });
}

void NewItemCommand::undo()
{
    change([this]() -> QTreeWidgetItem * {
        treenodes::takenode(m_host.edittree(), m_node);
        // Holding the item in m_owned is what marks the command as undone for the destructor.
        m_owned = m_host.editguide()->takeitem(m_item);
        return nullptr;
    });
}

DeleteCommand::DeleteCommand(TreeEditHost &host, QTreeWidgetItem *node)
    : TreeCommand(host, QStringLiteral("item verwijderen"))
    , m_node(node)
{
}

DeleteCommand::~DeleteCommand()
{
    // Done: the branch is out of the tree and freed here with its items.
    if (!m_owned.empty())
        treestate::deletenode(m_node);
}

void DeleteCommand::redo()
{
    change([this]() -> QTreeWidgetItem * {
        QTreeWidget *tree = m_host.edittree();
        // The place is taken at each redo, not in the constructor, so undo returns the branch to
        // where it stood just before this delete.
        m_place = treenodes::placeof(tree, m_node);
        treenodes::takenode(tree, m_node);
        tstartplanning *guide = m_host.editguide();
        for (QTreeWidgetItem *n : branch(m_node)) {
            // Nodes without an item, or whose item the guide does not own, are skipped.
            if (tstarter *item = treestate::nodeitem(n); item && guide->ownsitem(item))
                m_owned.push_back(guide->takeitem(item));
        }
        return nullptr;
    });
}

void DeleteCommand::undo()
{
    change([this] {
        tstartplanning *guide = m_host.editguide();
        for (std::unique_ptr<tstarter> &item : m_owned)
            guide->adoptitem(std::move(item));
        // An empty m_owned marks the command as undone, so the destructor leaves the re-inserted
        // node alone.
        m_owned.clear();
        treenodes::insertnode(m_host.edittree(), m_node, m_place);
        return m_node;
    });
}

MoveCommand::MoveCommand(TreeEditHost &host, QTreeWidgetItem *node, nodeplace to,
    const QString &text)
    : TreeCommand(host, text)
    , m_node(node)
    , m_from(treenodes::placeof(host.edittree(), node))
    , m_to(to)
{
}

void MoveCommand::redo()
{
    change([this] {
        treenodes::takenode(m_host.edittree(), m_node);
        treenodes::insertnode(m_host.edittree(), m_node, m_to);
        return m_node;
    });
}

void MoveCommand::undo()
{
    change([this] {
        treenodes::takenode(m_host.edittree(), m_node);
        treenodes::insertnode(m_host.edittree(), m_node, m_from);
        return m_node;
    });
}

RenameCommand::RenameCommand(TreeEditHost &host, QTreeWidgetItem *node, const QString &text)
    : TreeCommand(host, QStringLiteral("naam wijzigen"))
    , m_node(node)
    , m_old(node->text(0))
    , m_new(text)
{
}

void RenameCommand::redo()
{
    change([this] {
        m_node->setText(0, m_new);
        return m_node;
    });
}

void RenameCommand::undo()
{
    change([this] {
        m_node->setText(0, m_old);
        return m_node;
    });
}

KindCommand::KindCommand(TreeEditHost &host, QTreeWidgetItem *node, int from, int to)
    : TreeCommand(host, QStringLiteral("soort item"))
    , m_node(node)
    , m_from(from)
    , m_to(to)
{
}

void KindCommand::redo()
{
    setkind(m_to);
}

void KindCommand::undo()
{
    setkind(m_from);
}

void KindCommand::setkind(int kind)
{
    change([this, kind] {
        // A node without an item changes nothing, yet still counts as a change: the guide is
        // marked and the node selected.
        if (tstarter *item = treestate::nodeitem(m_node))
            item->kind = kind;
        return m_node;
    });
}
