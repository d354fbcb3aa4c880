#pragma once

#include <QStyledItemDelegate>

// Paints a tree's rows as usual, and a small warning emblem after the text of a row whose item
// misses files (FileMarks puts their lines in `missingfilesrole`) or, while collapsed, has such an
// item below it.
class FileMarkDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The lines naming what a node's item misses (a QStringList; none: unmarked).
    static constexpr int missingfilesrole = Qt::UserRole + 16;
    // True on a node with a marked item somewhere below it: a collapsed one shows the emblem too,
    // so a closed group does not hide a missing file.
    static constexpr int markedbelowrole = Qt::UserRole + 17;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Where the emblem of a marked row goes within `option.rect`.
    static QRect emblemrect(const QStyleOptionViewItem &option);
    // The theme's warning emblem, else the style's warning icon.
    static QIcon emblem(const QWidget *widget);
};
