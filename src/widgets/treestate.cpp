/*
 * Mirrors a tstarter item tree in a QTreeWidget and carries expansion, the top visible node and
 * the selection between them. Each node holds a pointer to its item under Qt::UserRole. Building,
 * walking and deleting use explicit stacks instead of recursion. vultreeview clears the view,
 * builds nodes for the root's children and then applies the state stored in the items;
 * savetreestate writes that state back into the items.
 */
#include "treestate.h"

#include "model/itemlists.h"
#include "model/tstarter.h"
#include "widgettree.h"
#include "widgets/messagedialog.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <utility>

namespace treestate
{

namespace
{

constexpr int itemrole = Qt::UserRole;

// A node whose text and item caption differ means tree and items went out of step.
void checkcaption(QTreeWidget *tree, QTreeWidgetItem *node, tstarter *item)
{
    // Checked on every save and load; a mismatch only shows the message, and the walk continues.
    if (node->text(0) != item->caption)
        MessageDialog::showmessage(tree, QStringLiteral("Something rotten"));
}

// A detached node for `item` with its whole subtree built under it.
QTreeWidgetItem *buildsubtree(tstarter *item)
{
    auto *top = new QTreeWidgetItem;
    top->setText(0, item->caption);
    setnodeitem(top, item);
    // Each popped pair gets all its child nodes in one addChildren call; the stack holds the pairs
    // still to be filled, depth first.
    QList<std::pair<tstarter *, QTreeWidgetItem *>> stack { { item, top } };
    while (!stack.isEmpty()) {
        auto [owner, node] = stack.takeLast();
        QList<QTreeWidgetItem *> kids;
        kids.reserve(owner->children.size());
        for (tstarter *child : std::as_const(owner->children)) {
            auto *kid = new QTreeWidgetItem;
            kid->setText(0, child->caption);
            setnodeitem(kid, child);
            kids.append(kid);
            stack.append({ child, kid });
        }
        // Not yet in a view, so adding is cheap.
        node->addChildren(kids);
    }
    return top;
}

} // namespace

tstarter *nodeitem(const QTreeWidgetItem *node)
{
    if (!node)
        return nullptr;
    // The pointer is stored untyped, and a node without data gives null, which the callers below
    // skip.
    return static_cast<tstarter *>(node->data(0, itemrole).value<void *>());
}

void setnodeitem(QTreeWidgetItem *node, tstarter *item)
{
    node->setData(0, itemrole, QVariant::fromValue(static_cast<void *>(item)));
}

void addtreenodes(tstarter *item, QTreeWidget *tree, QTreeWidgetItem *parentnode)
{
    if (!item)
        return;
    // The item itself gets no node: its children become children of parentnode, or top-level nodes
    // when there is none.
    QList<QTreeWidgetItem *> nodes;
    nodes.reserve(item->children.size());
    for (tstarter *child : std::as_const(item->children))
        nodes.append(buildsubtree(child));
    if (parentnode)
        parentnode->addChildren(nodes);
    else
        tree->addTopLevelItems(nodes);
}

void deletenodes(const QList<QTreeWidgetItem *> &tops)
{
    // The toolkit deletes a node's children recursively, and taking a node's children walks
    // their whole subtrees. So: leaves first, each parent taking only childless children.
    QList<QTreeWidgetItem *> order;
    // Reversed so that the first top is popped first, giving pre-order, in which every parent
    // comes before its children.
    QList<QTreeWidgetItem *> stack(tops.rbegin(), tops.rend());
    while (!stack.isEmpty()) {
        QTreeWidgetItem *node = stack.takeLast();
        order.append(node);
        for (int i = node->childCount() - 1; i >= 0; --i)
            stack.append(node->child(i));
    }
    // Walking that order backwards reaches every child before its parent, so each takeChildren
    // call sees only nodes that are already empty.
    for (auto it = order.crbegin(); it != order.crend(); ++it)
        qDeleteAll((*it)->takeChildren());
    qDeleteAll(tops);
}

void deletenode(QTreeWidgetItem *node)
{
    deletenodes({ node });
}

void cleartree(QTreeWidget *tree)
{
    // Off the view in one walk first.
    deletenodes(tree->invisibleRootItem()->takeChildren());
}

void vultreeview(QTreeWidget *tree, tstarter *root)
{
    cleartree(tree);
    addtreenodes(root, tree, nullptr);
    // The state is applied only after all nodes exist, since it comes from the item flags that
    // savetreestate set.
    loadtreestate(tree);
}

void createtree(tstarter *owner, QTreeWidgetItem *node)
{
    if (node)
        itemlists::createtree(widgettree { node->treeWidget() }, owner, node);
}

void createtreefrom(QTreeWidget *tree, tstarter *root)
{
    itemlists::createtreefrom(widgettree { tree }, root);
}

QList<QTreeWidgetItem *> allnodes(QTreeWidget *tree)
{
    QList<QTreeWidgetItem *> order;
    QList<QTreeWidgetItem *> stack;
    // Collapsed subtrees are included: the order is pre-order over all nodes, top to bottom as the
    // fully expanded tree would show them.
    for (int i = tree->topLevelItemCount() - 1; i >= 0; --i)
        stack.append(tree->topLevelItem(i));
    while (!stack.isEmpty()) {
        QTreeWidgetItem *node = stack.takeLast();
        order.append(node);
        for (int i = node->childCount() - 1; i >= 0; --i)
            stack.append(node->child(i));
    }
    return order;
}

QTreeWidgetItem *topnode(QTreeWidget *tree)
{
    // The node under viewport point (1,1) is the first visible row. An empty view falls back to
    // the first top-level node, which may be null.
    if (QTreeWidgetItem *node = tree->itemAt(1, 1))
        return node;
    return tree->topLevelItem(0);
}

QTreeWidgetItem *selectednode(QTreeWidget *tree)
{
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    QTreeWidgetItem *current = tree->currentItem();
    // The current item wins only when it is selected; otherwise the first in selectedItems order
    // is taken.
    return selected.contains(current) ? current : selected.first();
}

void savetreestate(QTreeWidget *tree)
{
    for (QTreeWidgetItem *node : allnodes(tree)) {
        tstarter *item = nodeitem(node);
        if (!item)
            continue;
        checkcaption(tree, node, item);
        item->expanded = node->isExpanded();
        // Flags are cleared on every node first, so at most one item shown ends up marked as top
        // and at most one as selected.
        item->istopitem = false;
        item->isselected = false;
    }
    if (tstarter *item = nodeitem(topnode(tree)))
        item->istopitem = true;
    if (tstarter *item = nodeitem(selectednode(tree)))
        item->isselected = true;
}

void loadtreestate(QTreeWidget *tree)
{
    QTreeWidgetItem *top = nullptr;
    QTreeWidgetItem *selected = nullptr;
    for (QTreeWidgetItem *node : allnodes(tree)) {
        tstarter *item = nodeitem(node);
        if (!item)
            continue;
        checkcaption(tree, node, item);
        if (node->isExpanded() != item->expanded)
            node->setExpanded(item->expanded);
        // With several flagged items, the first in pre-order wins.
        if (item->istopitem && !top)
            top = node;
        if (item->isselected && !selected)
            selected = node;
    }
    // Scrolling and selecting wait until every node has its final expansion, else a later
    // expansion above would move the top node out of place.
    if (selected)
        tree->setCurrentItem(selected);
    if (top)
        tree->scrollToItem(top, QAbstractItemView::PositionAtTop);
}

} // namespace treestate
