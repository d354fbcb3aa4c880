#include "itemtexteditor.h"

#include <QAction>

ItemTextEditor::ItemTextEditor(QWidget *parent)
    : RichTextPanel(richtext::editorstylesheet::editor(), parent)
{
    setObjectName(QStringLiteral("itemtexteditor"));
    // In the main window the file keys belong to the guide, not to this text.
    actionNew->setShortcut(QKeySequence());
    actionOpen->setShortcut(QKeySequence());
    actionSave->setShortcut(QKeySequence());
}

QList<QAction *> ItemTextEditor::smallscreenactions() const
{
    return { actionBorderLeft, actionBorderRight, actionBorderTop, actionBorderBottom,
        actionBorderAll, actionBorderNone, actionColumnLeft, actionColumnRight, actionRowAbove,
        actionRowBelow, actionDeleteRows, actionDeleteColumns, actionMergeCells,
        actionSplitCells, actionStrikeOut, actionOverline };
}
