#pragma once

#include "model/treemoves.h"

#include <QString>
#include <QUndoCommand>

#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class tstarter;
class tstartplanning;

// What the tree commands edit, and the page that follows them: before a change the page
// commits its item and stops following the selection; afterwards it selects `node` (null:
// whatever the tree chose) and shows that node's item.
class TreeEditHost
{
public:
    virtual ~TreeEditHost() = default;
    virtual QTreeWidget *edittree() const = 0;
    virtual tstartplanning *editguide() const = 0;
    virtual void beginchange() = 0;
    virtual void endchange(QTreeWidgetItem *node) = 0;
};

using nodeplace = treeplace<QTreeWidgetItem>;

// One edit of the authoring tree as an undo step. Each command owns what it has taken out of
// the tree (nodes, items with their texts) until it is redone or dropped, and sets the
// guide's changed flag whenever it changes the tree.
class TreeCommand : public QUndoCommand
{
public:
    TreeCommand(TreeEditHost &host, const QString &text);

protected:
    // Runs `change` between the host's begin and end, and marks the guide changed.
    template <typename Change>
    void change(Change change);

    TreeEditHost &m_host;
};

// "Nieuw item" and "Nieuw sub item": a new item with its node at `place`.
class NewItemCommand : public TreeCommand
{
public:
    NewItemCommand(TreeEditHost &host, nodeplace place, const QString &caption);
    ~NewItemCommand() override;
    void redo() override;
    void undo() override;
    QTreeWidgetItem *node() const { return m_node; }

private:
    nodeplace m_place;
    QTreeWidgetItem *m_node;
    tstarter *m_item = nullptr;
    std::unique_ptr<tstarter> m_owned; // while undone
};

// "Item Verwijderen": a node with its whole branch, and the branch's items.
class DeleteCommand : public TreeCommand
{
public:
    DeleteCommand(TreeEditHost &host, QTreeWidgetItem *node);
    ~DeleteCommand() override;
    void redo() override;
    void undo() override;

private:
    QTreeWidgetItem *m_node;
    nodeplace m_place;
    std::vector<std::unique_ptr<tstarter>> m_owned; // while done
};

// The four moves and drops: a node with its branch to another place.
class MoveCommand : public TreeCommand
{
public:
    MoveCommand(TreeEditHost &host, QTreeWidgetItem *node, nodeplace to, const QString &text);
    void redo() override;
    void undo() override;

private:
    QTreeWidgetItem *m_node;
    nodeplace m_from;
    nodeplace m_to;
};

// A node renamed in place.
class RenameCommand : public TreeCommand
{
public:
    RenameCommand(TreeEditHost &host, QTreeWidgetItem *node, const QString &text);
    void redo() override;
    void undo() override;

private:
    QTreeWidgetItem *m_node;
    QString m_old;
    QString m_new;
};

// A kind chosen in "Programmakeuze" for the item of `node`.
class KindCommand : public TreeCommand
{
public:
    KindCommand(TreeEditHost &host, QTreeWidgetItem *node, int from, int to);
    void redo() override;
    void undo() override;

private:
    void setkind(int kind);

    QTreeWidgetItem *m_node;
    int m_from;
    int m_to;
};

namespace treenodes
{
// The place of `node` now.
nodeplace placeof(QTreeWidget *tree, QTreeWidgetItem *node);
// Takes `node` with its branch out of the tree, keeping the branch's expansion.
void takenode(QTreeWidget *tree, QTreeWidgetItem *node);
// Puts a taken node back under `place`, expanding its new parent, and restoring the branch's
// expansion as it was when taken.
void insertnode(QTreeWidget *tree, QTreeWidgetItem *node, nodeplace place);
} // namespace treenodes
