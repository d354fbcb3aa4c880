#pragma once

// The moves of the authoring tree as pure rules over any tree of nodes, so the buttons'
// enabled state, the moves, the drops and the tests all ask the same question. A tree type
// `Tree` gives, for a `Node *`:
//   Node *parent(Node *node) const          (null at the top level)
//   int count(Node *parent) const           (parent null: the top-level nodes)
//   Node *child(Node *parent, int i) const
//   int indexof(Node *node) const           (among its parent's children)

#include <optional>

// Where a node ends up: under `parent` (null: the top level) at position `index`, counted
// after the node has left its present place.
template <typename Node>
struct treeplace
{
    Node *parent = nullptr;
    int index = 0;
    bool operator==(const treeplace &other) const
    {
        return parent == other.parent && index == other.index;
    }
};

// How a destination node is read: before it, after its last sibling, or as its last child.
enum class movemode { insert, add, addchild };

namespace treemoves
{

// Whether `candidate` is `node` or lies in its sub-tree.
template <typename Tree, typename Node>
bool isinside(const Tree &tree, Node *node, Node *candidate)
{
    for (Node *n = candidate; n; n = tree.parent(n))
        if (n == node)
            return true;
    return false;
}

// The previous sibling of the node, else of its parent, and so on upward; null at the top.
template <typename Tree, typename Node>
Node *findprevup(const Tree &tree, Node *node)
{
    for (Node *n = node; n; n = tree.parent(n)) {
        const int index = tree.indexof(n);
        if (index > 0)
            return tree.child(tree.parent(n), index - 1);
    }
    return nullptr;
}

// The next sibling of the node, else of its parent, and so on upward; null at the bottom.
template <typename Tree, typename Node>
Node *findnextup(const Tree &tree, Node *node)
{
    for (Node *n = node; n; n = tree.parent(n)) {
        Node *parent = tree.parent(n);
        const int index = tree.indexof(n);
        if (index + 1 < tree.count(parent))
            return tree.child(parent, index + 1);
    }
    return nullptr;
}

// The place `node` takes under `parent` before the child now at `index` (index == count:
// last), or none when that place is inside the node's own sub-tree or is where it is now.
template <typename Tree, typename Node>
std::optional<treeplace<Node>> placeat(const Tree &tree, Node *node, Node *parent, int index)
{
    if (!node || isinside(tree, node, parent))
        return std::nullopt;
    Node *oldparent = tree.parent(node);
    const int oldindex = tree.indexof(node);
    // The node leaves its place first, which shifts later siblings up by one.
    if (parent == oldparent && index > oldindex)
        --index;
    if (parent == oldparent && index == oldindex)
        return std::nullopt;
    return treeplace<Node>{ parent, index };
}

// The place of a move of `node` to `destination` in `mode`, or none when nothing changes.
template <typename Tree, typename Node>
std::optional<treeplace<Node>> placefor(const Tree &tree, Node *node, Node *destination,
    movemode mode)
{
    if (!node || !destination || isinside(tree, node, destination))
        return std::nullopt;
    Node *parent = tree.parent(destination);
    switch (mode) {
    case movemode::insert:
        return placeat(tree, node, parent, tree.indexof(destination));
    case movemode::add:
        return placeat(tree, node, parent, tree.count(parent));
    case movemode::addchild:
        return placeat(tree, node, destination, tree.count(destination));
    }
    return std::nullopt;
}

// "Item omhoog": before the previous node found upward.
template <typename Tree, typename Node>
std::optional<treeplace<Node>> moveup(const Tree &tree, Node *node)
{
    Node *destination = node ? findprevup(tree, node) : nullptr;
    return placefor(tree, node, destination, movemode::insert);
}

// Down: before the node after the next one found upward, else last at the top level.
template <typename Tree, typename Node>
std::optional<treeplace<Node>> movedown(const Tree &tree, Node *node)
{
    Node *next = node ? findnextup(tree, node) : nullptr;
    if (!next)
        return std::nullopt;
    if (Node *after = findnextup(tree, next))
        return placefor(tree, node, after, movemode::insert);
    return placefor(tree, node, tree.child(nullptr, 0), movemode::add);
}

// "Item naar links": directly after the parent, at the parent's level.
template <typename Tree, typename Node>
std::optional<treeplace<Node>> moveleft(const Tree &tree, Node *node)
{
    Node *parent = node ? tree.parent(node) : nullptr;
    if (!parent)
        return std::nullopt;
    Node *grandparent = tree.parent(parent);
    const int index = tree.indexof(parent);
    if (index + 1 < tree.count(grandparent))
        return placefor(tree, node, tree.child(grandparent, index + 1), movemode::insert);
    return placefor(tree, node, parent, movemode::add);
}

// "Item naar rechts": the last child of the previous sibling.
template <typename Tree, typename Node>
std::optional<treeplace<Node>> moveright(const Tree &tree, Node *node)
{
    if (!node)
        return std::nullopt;
    const int index = tree.indexof(node);
    if (index <= 0)
        return std::nullopt;
    return placefor(tree, node, tree.child(tree.parent(node), index - 1), movemode::addchild);
}

} // namespace treemoves
