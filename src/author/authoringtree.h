#pragma once

#include <QTreeWidget>

class QTreeWidgetItem;

// The authoring tree `TreeView1`: a tree control whose nodes can be renamed in place and
// dragged, but that changes nothing itself. A rename, a drop, Insert and Delete are turned
// into requests that the authoring page carries out as undoable commands under the move rules.
class AuthoringTree : public QTreeWidget
{
    Q_OBJECT
public:
    explicit AuthoringTree(QWidget *parent = nullptr);

    // Where a drop at `pos` (viewport coordinates) would put a node: under `parent` (null:
    // top level) before the child now at `index`. False where nothing can be dropped.
    bool dropplace(const QPoint &pos, QTreeWidgetItem *&parent, int &index) const;

signals:
    // In-place editing ended with `text` for `node`; nothing has been changed yet.
    void renamerequested(QTreeWidgetItem *node, const QString &text);
    // A node dragged to a place (before the child `index` of `parent`, null: top level).
    void droprequested(QTreeWidgetItem *node, QTreeWidgetItem *parent, int index);
    void insertrequested();
    void deleterequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
};
