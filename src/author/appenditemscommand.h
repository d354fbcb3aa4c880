#pragma once

#include <QList>
#include <QUndoCommand>

#include <memory>
#include <vector>

class QTreeWidgetItem;
class TreeEditHost;
class tstarter;

// Items taken over from another guide as one undo step: a node for each, with its sub-tree,
// after the present top-level nodes. Undone, the nodes leave the tree and the command keeps
// their items until it is redone or dropped; either way the guide is marked changed.
class AppendItemsCommand : public QUndoCommand
{
public:
    // `items`: top-level items with their sub-items in their child lists, owned by the host's
    // guide. Once their nodes are built the tree holds the structure and the lists are emptied.
    AppendItemsCommand(TreeEditHost &host, const QList<tstarter *> &items);
    ~AppendItemsCommand() override;
    AppendItemsCommand(const AppendItemsCommand &) = delete;
    AppendItemsCommand &operator=(const AppendItemsCommand &) = delete;

    void redo() override;
    void undo() override;

    // The new top-level nodes, in order (empty until first done).
    const QList<QTreeWidgetItem *> &nodes() const { return m_nodes; }

private:
    TreeEditHost &m_host;
    QList<tstarter *> m_items; // until the nodes are built
    QList<QTreeWidgetItem *> m_nodes;
    int m_index = 0;
    std::vector<std::unique_ptr<tstarter>> m_owned; // while undone
};
