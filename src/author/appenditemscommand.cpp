/*
 * Adds copied items to the authoring tree as one undoable step, with each redo and undo bracketed
 * by the host's beginchange and endchange. The first redo builds the nodes from m_items, remembers
 * them in m_nodes and empties the items' child lists. Undo takes the nodes out and moves the
 * guide's items into m_owned. A later redo hands them back and reinserts the same nodes. The
 * destructor frees the nodes only while m_owned holds items.
 */
#include "appenditemscommand.h"

#include "treecommands.h"

#include "model/tstarter.h"
#include "model/tstartplanning.h"
#include "widgets/treestate.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

AppendItemsCommand::AppendItemsCommand(TreeEditHost &host, const QList<tstarter *> &items)
    : QUndoCommand(QStringLiteral("items kopiëren"))
    , m_host(host)
    , m_items(items)
{
}

AppendItemsCommand::~AppendItemsCommand()
{
    // Undone: the nodes are out of the tree and go here; the items go with m_owned.
    if (!m_owned.empty()) {
        // The nodes are not in the tree here, so nothing else frees them.
        for (QTreeWidgetItem *node : std::as_const(m_nodes))
            treestate::deletenode(node);
    }
}

void AppendItemsCommand::redo()
{
    m_host.beginchange();
    QTreeWidget *tree = m_host.edittree();
    tstartplanning *guide = m_host.editguide();
    if (m_nodes.isEmpty()) {
        // With three top-level nodes already there, m_index is 3 and the new nodes are read back
        // from 3, 4 and so on.
        m_index = tree->topLevelItemCount();
        // A stand-in root whose children are the items: the nodes go in at the top level.
        tstarter holder;
        holder.children = m_items;
        treestate::addtreenodes(&holder, tree, nullptr);
        for (int i = 0; i < m_items.size(); ++i)
            m_nodes.append(tree->topLevelItem(m_index + i));
        // The tree now holds the structure, so the child lists are cleared.
        for (tstarter *item : std::as_const(m_items))
            clearitemlists(item);
        m_items.clear();
    } else {
        for (std::unique_ptr<tstarter> &item : m_owned)
            guide->adoptitem(std::move(item));
        m_owned.clear();
        // Clamped in case the tree has fewer top-level nodes than m_index. With m_index 5 and only
        // 3 left, the nodes go in at 3.
        const int at = qMin(m_index, tree->topLevelItemCount());
        for (int i = 0; i < m_nodes.size(); ++i)
            treenodes::insertnode(tree, m_nodes.at(i), { nullptr, at + i });
    }
    guide->changed = true;
    m_host.endchange(m_nodes.value(0));
}

void AppendItemsCommand::undo()
{
    m_host.beginchange();
    QTreeWidget *tree = m_host.edittree();
    tstartplanning *guide = m_host.editguide();
    for (QTreeWidgetItem *node : std::as_const(m_nodes)) {
        treenodes::takenode(tree, node);
        // Every node in each sub-tree is visited, so the items of nested nodes are taken from the
        // guide as well.
        QList<QTreeWidgetItem *> branch { node };
        while (!branch.isEmpty()) {
            QTreeWidgetItem *n = branch.takeLast();
            if (tstarter *item = treestate::nodeitem(n); item && guide->ownsitem(item))
                m_owned.push_back(guide->takeitem(item));
            for (int i = 0; i < n->childCount(); ++i)
                branch.append(n->child(i));
        }
    }
    guide->changed = true;
    m_host.endchange(nullptr);
}
