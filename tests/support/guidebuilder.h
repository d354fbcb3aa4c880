#pragma once

// Small guides for the main-window tests, written as real guide files.

#include "guideshape.h"

#include <QTest>
#include <QTreeWidget>

inline QString shapeof(const QTreeWidgetItem *node)
{
    QString s = node->text(0);
    QStringList kids;
    for (int i = 0; i < node->childCount(); ++i)
        kids.append(shapeof(node->child(i)));
    if (!kids.isEmpty())
        s += u'(' + kids.join(u',') + u')';
    return s;
}

inline QString shapeof(const QTreeWidget *tree)
{
    QStringList parts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        parts.append(shapeof(tree->topLevelItem(i)));
    return parts.join(u',');
}

inline QTreeWidgetItem *findnode(const QTreeWidget *tree, const QString &text)
{
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Selects a node as a user does: its parents opened, scrolled into view, clicked with the mouse.
inline void clicknode(QTreeWidget *tree, QTreeWidgetItem *node)
{
    for (QTreeWidgetItem *p = node->parent(); p; p = p->parent())
        p->setExpanded(true);
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
}
