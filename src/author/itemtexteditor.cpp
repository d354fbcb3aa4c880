/*
 * Adapts the shared rich-text panel to item texts. The constructor clears the shortcuts of the
 * panel's new, open and save actions and routes "new" away from the panel's own handler to
 * newtext. newtext empties the current item's text, and asks first when there is text to lose.
 */
#include "itemtexteditor.h"

#include "richtext/itemtext.h"
#include "textedit/richtextedit.h"
#include "widgets/messagedialog.h"

#include <QAction>

ItemTextEditor::ItemTextEditor(QWidget *parent)
    : RichTextPanel(richtext::editorstylesheet::editor(), parent)
{
    setObjectName(QStringLiteral("itemtexteditor"));
    // In the main window the file keys belong to the guide, not to this text.
    actionNew->setShortcut(QKeySequence());
    actionOpen->setShortcut(QKeySequence());
    actionSave->setShortcut(QKeySequence());
    // Without this disconnect, "new" would run both the panel's own document reset and newtext.
    disconnect(actionNew, &QAction::triggered, this, &RichTextPanel::newdocument);
    connect(actionNew, &QAction::triggered, this, &ItemTextEditor::newtext);
}

QList<QAction *> ItemTextEditor::smallscreenactions() const
{
    return { actionBorderLeft, actionBorderRight, actionBorderTop, actionBorderBottom,
        actionBorderAll, actionBorderNone, actionColumnLeft, actionColumnRight, actionRowAbove,
        actionRowBelow, actionDeleteRows, actionDeleteColumns, actionMergeCells,
        actionSplitCells, actionStrikeOut, actionOverline };
}

void ItemTextEditor::newtext()
{
    // Without an item there is no text to empty.
    if (editor()->isReadOnly())
        return;
    // An empty text is cleared without a question; otherwise any answer but "Yes" keeps the text.
    if (!richtext::isemptytext(*editor()->document())
        && MessageDialog::show(this, MessageDialog::Confirmation,
               QStringLiteral("Wil je de hele tekst van dit item wissen?"),
               MessageDialog::Yes | MessageDialog::No)
            != MessageDialog::Yes)
        return;
    emptytext();
    editor()->setFocus();
}
