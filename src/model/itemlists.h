#pragma once

// Rebuilding a guide's item lists from the tree of nodes that holds its structure while the
// author works. A tree type gives, besides the access of treemoves.h (parent, count, child),
//   tstarter *item(Node *node) const     (the item the node carries; null: none)
//   QString text(Node *node) const       (the node's text, which becomes the caption)

#include "tstarter.h"

#include <QList>

#include <utility>

namespace itemlists
{

// Appends the item of `node` to `owner`'s children with the node's text as its caption, and
// so on for the node's sub-tree, in display order. Iterative: guides may nest very deep.
template <typename Tree, typename Node>
void createtree(const Tree &tree, tstarter *owner, Node *node)
{
    QList<std::pair<tstarter *, Node *>> stack { { owner, node } };
    while (!stack.isEmpty()) {
        auto [parent, current] = stack.takeLast();
        tstarter *item = tree.item(current);
        if (!item || !parent)
            continue;
        parent->children.append(item);
        item->caption = tree.text(current);
        // Reversed, so the children are taken (and appended) in display order.
        for (int i = tree.count(current) - 1; i >= 0; --i)
            stack.append({ item, tree.child(current, i) });
    }
}

// createtree into `root` for every top-level node of `tree`, in order.
template <typename Tree>
void createtreefrom(const Tree &tree, tstarter *root)
{
    for (int i = 0; i < tree.count(nullptr); ++i)
        createtree(tree, root, tree.child(nullptr, i));
}

} // namespace itemlists
