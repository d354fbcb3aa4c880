#pragma once

class tstarter;

// The tree of nodes that holds a guide's structure while the author works. The item lists are
// rebuilt from it; the authoring tree's widget adapter implements it.
class guidetree
{
public:
    virtual ~guidetree() = default;

    // Appends, for every top-level node in order, the node's item to `root`'s children with the
    // node's text as its caption, and so on for each node's sub-tree.
    virtual void appendnodes(tstarter *root) const = 0;
};
