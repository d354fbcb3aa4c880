#pragma once

#include "model/guidetree.h"
#include "widgets/treestate.h"

// The authoring tree control as the tree a guide context rebuilds its item lists from.
class widgetguidetree : public guidetree
{
public:
    explicit widgetguidetree(QTreeWidget *tree)
        : m_tree(tree)
    {
    }
    void appendnodes(tstarter *root) const override { treestate::createtreefrom(m_tree, root); }

private:
    QTreeWidget *m_tree;
};
