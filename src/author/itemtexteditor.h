#pragma once

#include "textedit/richtextpanel.h"

// The item-text editor of the authoring page: the rich-text panel with the item texts' own
// style sheet, whose text goes back into the selected item.
class ItemTextEditor : public RichTextPanel
{
    Q_OBJECT
public:
    explicit ItemTextEditor(QWidget *parent = nullptr);

    // The buttons hidden on a screen exactly 800 pixels wide: cell borders, the row, column and
    // cell commands, strike-out and overline.
    QList<QAction *> smallscreenactions() const;

    // "Nieuw": empties the item's text, after asking when there is text, as one step that
    // the editor's undo takes back.
    void newtext();
};
