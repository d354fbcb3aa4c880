/*
 * Builds the item-text editor as a rich-text panel styled with the editor style sheet, and lists
 * the actions it offers on small screens.
 */
#include "itemtexteditor.h"

ItemTextEditor::ItemTextEditor(QWidget *parent)
    : RichTextPanel(richtext::editorstylesheet::editor(), parent)
{
    setObjectName(QStringLiteral("itemtexteditor"));
}

QList<QAction *> ItemTextEditor::smallscreenactions() const
{
    // Table border, insert, delete, merge and split actions, then strike-out and overline, in the
    // order the caller receives them.
    return { actionBorderLeft, actionBorderRight, actionBorderTop, actionBorderBottom,
        actionBorderAll, actionBorderNone, actionColumnLeft, actionColumnRight, actionRowAbove,
        actionRowBelow, actionDeleteRows, actionDeleteColumns, actionMergeCells,
        actionSplitCells, actionStrikeOut, actionOverline };
}
