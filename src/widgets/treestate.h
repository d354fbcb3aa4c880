#pragma once

#include <QList>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class tstarter;

// The item tree of a guide as it lives in the tree controls of the main window: filling a
// control from item lists, rebuilding item lists from a control, and copying expansion, top
// item and selection between nodes and items. Every walk is iterative, since a guide may nest
// deeper than the call stack allows.
namespace treestate
{

// The item a node shows (null for none).
tstarter *nodeitem(const QTreeWidgetItem *node);
void setnodeitem(QTreeWidgetItem *node, tstarter *item);

// Adds, for each child of `item` in order, a node with the child's caption and the child as
// data under `parentnode` (at top level when null), and so on for the child's children.
void addtreenodes(tstarter *item, QTreeWidget *tree, QTreeWidgetItem *parentnode);

// Removes and deletes every node of `tree` without recursion.
void cleartree(QTreeWidget *tree);
// Deletes a node that is in no tree, with its sub-tree, without recursion.
void deletenode(QTreeWidgetItem *node);

// Clears `tree`, fills it from the item lists below `root`, then loadtreestate.
void vultreeview(QTreeWidget *tree, tstarter *root);

// Appends the node's item to `owner`'s children, copies the node's text into the item's
// caption, and does the same for the node's children under the item.
void createtree(tstarter *owner, QTreeWidgetItem *node);

// createtree into `root` for every top-level node of `tree`, in order.
void createtreefrom(QTreeWidget *tree, tstarter *root);

// The node shown at the top of the tree's viewport, else the first top-level node.
QTreeWidgetItem *topnode(QTreeWidget *tree);

// The selected node, or null.
QTreeWidgetItem *selectednode(QTreeWidget *tree);

// Copies each node's expansion into its item, clears the items' top and selected marks, then
// marks the items of the top node and of the selected node.
void savetreestate(QTreeWidget *tree);

// Sets each node's expansion from its item, scrolls a node marked as top item to the top and
// selects a node marked as selected.
void loadtreestate(QTreeWidget *tree);

// Every node of `tree` in display order (parents before children).
QList<QTreeWidgetItem *> allnodes(QTreeWidget *tree);

} // namespace treestate
