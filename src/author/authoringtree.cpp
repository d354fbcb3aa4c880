#include "authoringtree.h"

#include "widgets/filemarkdelegate.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace
{

// Hands an edited text to the tree as a request instead of writing it into the node, so a
// rename becomes a command (undo, changed flag) like every other edit of the tree. Rows show
// the marks of missing files.
class RenameDelegate : public FileMarkDelegate
{
public:
    explicit RenameDelegate(AuthoringTree *tree)
        : FileMarkDelegate(tree)
        , m_tree(tree)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        QWidget *editor = FileMarkDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setMaxLength(255);
        return editor;
    }

    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        auto *line = qobject_cast<QLineEdit *>(editor);
        QTreeWidgetItem *node = m_tree->itemFromIndex(index);
        if (line && node && line->text() != node->text(0))
            emit m_tree->renamerequested(node, line->text());
    }

private:
    AuthoringTree *m_tree;
};

} // namespace

AuthoringTree::AuthoringTree(QWidget *parent)
    : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("TreeView1"));
    setColumnCount(1);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::EditKeyPressed);
    setItemDelegate(new RenameDelegate(this));
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
}

void AuthoringTree::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QTreeWidget::rowsInserted(parent, start, end);
    // Every node may be renamed in place, also those that arrive with a whole sub-tree.
    QList<QTreeWidgetItem *> stack;
    QTreeWidgetItem *owner = parent.isValid() ? itemFromIndex(parent) : invisibleRootItem();
    for (int i = start; i <= end && owner && i < owner->childCount(); ++i)
        stack.append(owner->child(i));
    while (!stack.isEmpty()) {
        QTreeWidgetItem *node = stack.takeLast();
        if (!(node->flags() & Qt::ItemIsEditable))
            node->setFlags(node->flags() | Qt::ItemIsEditable);
        for (int i = 0; i < node->childCount(); ++i)
            stack.append(node->child(i));
    }
}

void AuthoringTree::keyPressEvent(QKeyEvent *event)
{
    if (state() != QAbstractItemView::EditingState && event->modifiers() == Qt::NoModifier) {
        if (event->key() == Qt::Key_Insert) {
            emit insertrequested();
            return;
        }
        if (event->key() == Qt::Key_Delete) {
            emit deleterequested();
            return;
        }
    }
    QTreeWidget::keyPressEvent(event);
}

bool AuthoringTree::dropplace(const QPoint &pos, QTreeWidgetItem *&parent, int &index) const
{
    QTreeWidgetItem *target = itemAt(pos);
    if (!target) {
        // Below the last node: last at the top level.
        parent = nullptr;
        index = topLevelItemCount();
        return true;
    }
    const QRect rect = visualItemRect(target);
    const int margin = qBound(2, rect.height() / 4, 12);
    QTreeWidgetItem *owner = target->parent();
    const int at = owner ? owner->indexOfChild(target) : indexOfTopLevelItem(target);
    if (pos.y() - rect.top() < margin) {
        parent = owner;
        index = at;
    } else if (rect.bottom() - pos.y() < margin) {
        parent = owner;
        index = at + 1;
    } else {
        // On the node: its last child.
        parent = target;
        index = target->childCount();
    }
    return true;
}

void AuthoringTree::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeWidget::dragMoveEvent(event);
    if (event->source() != this)
        event->ignore();
}

void AuthoringTree::dropEvent(QDropEvent *event)
{
    // The tree never rearranges itself: the page decides under the move rules.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    QTreeWidgetItem *node = currentItem();
    QTreeWidgetItem *parent = nullptr;
    int index = 0;
    if (event->source() != this || !node || selectedItems().isEmpty()
        || !dropplace(event->position().toPoint(), parent, index))
        return;
    emit droprequested(node, parent, index);
}
