/*
 * Draws each row as the base delegate does, then adds the warning emblem to rows that ismarked
 * accepts. For those rows it widens the size hint by the emblem and a gap so the emblem fits after
 * the text. emblemrect places the emblem from the style's text rectangle and the measured width of
 * the text.
 */
#include "filemarkdelegate.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QTreeView>

namespace
{

bool ismarked(const QModelIndex &index, const QWidget *widget)
{
    // A non-empty missing-files list marks the row in any view. The marked-below flag counts only
    // in a tree view, and only while the node is collapsed.
    if (!index.data(FileMarkDelegate::missingfilesrole).toStringList().isEmpty())
        return true;
    const auto *view = qobject_cast<const QTreeView *>(widget);
    return view && index.data(FileMarkDelegate::markedbelowrole).toBool() && !view->isExpanded(index);
}

int emblemside(const QStyleOptionViewItem &option)
{
    // The row height minus 2, clamped to 8..16: a 20 px row gives 16, a 14 px row 12 and an 8 px
    // row 8.
    return qBound(8, option.rect.height() - 2, 16);
}

QStyle *styleof(const QWidget *widget)
{
    return widget ? widget->style() : QApplication::style();
}

} // namespace

void FileMarkDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (!ismarked(index, option.widget))
        return;
    QStyleOptionViewItem opt(option);
    // Filling the option from the index supplies the text and state that emblemrect measures.
    initStyleOption(&opt, index);
    // A disabled row gets the icon's disabled look.
    const QIcon::Mode mode = opt.state & QStyle::State_Enabled ? QIcon::Normal : QIcon::Disabled;
    emblem(opt.widget).paint(painter, emblemrect(opt), Qt::AlignCenter, mode);
}

QSize FileMarkDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (ismarked(index, option.widget))
        size.rwidth() += emblemside(option) + 4;
    return size;
}

QRect FileMarkDelegate::emblemrect(const QStyleOptionViewItem &option)
{
    const QStyle *style = styleof(option.widget);
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const int side = emblemside(option);
    // Just after the text; a row too narrow keeps it in sight at its right end.
    const int left = qMin(text.left() + margin + option.fontMetrics.horizontalAdvance(option.text) + 4,
        option.rect.right() - side);
    // Worked: a row at top 10 with height 20 gets a 16 px emblem at top 12.
    return QRect(left, option.rect.top() + (option.rect.height() - side) / 2, side, side);
}

QIcon FileMarkDelegate::emblem(const QWidget *widget)
{
    return QIcon::fromTheme(QStringLiteral("emblem-warning"),
        styleof(widget)->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, widget));
}
