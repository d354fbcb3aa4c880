#pragma once

#include "model/tstarter.h"
#include "widgets/treestate.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

// A tree control seen as the plain tree of nodes that the core rules walk (model/treemoves.h,
// model/itemlists.h): the control only adapts, the rules stay in core.
struct widgettree
{
    QTreeWidget *tree;

    QTreeWidgetItem *parent(QTreeWidgetItem *node) const { return node->parent(); }
    int count(QTreeWidgetItem *parent) const
    {
        return parent ? parent->childCount() : tree->topLevelItemCount();
    }
    QTreeWidgetItem *child(QTreeWidgetItem *parent, int i) const
    {
        return parent ? parent->child(i) : tree->topLevelItem(i);
    }
    int indexof(QTreeWidgetItem *node) const
    {
        QTreeWidgetItem *p = node->parent();
        return p ? p->indexOfChild(node) : tree->indexOfTopLevelItem(node);
    }
    tstarter *item(QTreeWidgetItem *node) const
    {
        return treestate::nodeitem(node);
    }
    QString text(QTreeWidgetItem *node) const { return node->text(0); }
};
