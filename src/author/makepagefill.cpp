// The authoring page's fill and commit: the selected item's kind and item text into the page,
// and back into the item the page shows.

#include "makepage.h"

#include "authoringtree.h"
#include "propertypages.h"
#include "treecommands.h"
#include "model/guidecontext.h"
#include "model/tstarter.h"
#include "model/tstartplanning.h"
#include "richtext/itemtext.h"
#include "author/itemtexteditor.h"
#include "widgets/treestate.h"
#include "textedit/richtextedit.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QTextDocument>
#include <QUndoStack>

QTreeWidgetItem *MakePage::selectednode() const
{
    return treestate::selectednode(m_tree);
}

tstartplanning *MakePage::shownguide() const
{
    return m_context ? m_context->guide() : nullptr;
}

void MakePage::afsluitenstarter()
{
    if (!m_shown)
        return;
    tstartplanning *guide = shownguide();
    tstarter *item = m_texteditem;
    // The item may have gone with a replaced guide or a deleted node.
    if (!guide || !item || !guide->ownsitem(item))
        return;
    ItemTextEditor *text = m_itemtexteditor;
    // The boxes are editable: the entry that their text names.
    m_fontindex = text->cmbFont()->findText(text->cmbFont()->currentText(), Qt::MatchExactly);
    m_fontsizeindex =
        text->cmbFontSize()->findText(text->cmbFontSize()->currentText(), Qt::MatchExactly);
    // A text that was not edited keeps its bytes and format exactly.
    if (text->modified()) {
        guide->changed = true;
        richtext::storeitemtext(*text->editor()->document(), item);
        text->setmodified(false);
    }
    // A row for no kind (an unknown kind read from a guide) leaves the item's kind alone.
    const int row = m_kindbox->currentIndex();
    if (row >= 0)
        item->kind = kindofrow(row);
}

void MakePage::toonstarter()
{
    tstartplanning *guide = shownguide();
    tstarter *item = treestate::nodeitem(selectednode());
    if (!guide || !guide->ownsitem(item))
        item = nullptr;
    m_texteditem = item;
    m_pagefilling = true;
    const auto filled = qScopeGuard([this] { m_pagefilling = false; });
    const int row = item ? rowofkind(item->kind) : m_kindbox->currentIndex();
    // Without an item the kind box keeps its row over the page that stays, greyed like it:
    // a kind chosen there would have nowhere to go.
    if (item)
        m_kindbox->setCurrentIndex(row);
    m_kindbox->setEnabled(item);
    m_properties->fill(item, row);
    QTextEdit *editor = m_itemtexteditor->editor();
    editor->clear();
    if (item && item->itemtext)
        richtext::loadblock(item->itemtext->bytes(), item->itemtextisrtf, editor->document());
    // Undo must not bring another item's text back, and loading is no edit.
    editor->document()->clearUndoRedoStacks();
    m_itemtexteditor->setmodified(false);
    // Without an item there is nowhere for typed text to go.
    editor->setReadOnly(!item);
    // Typing starts in this text's own format, never in the one the last item ended with.
    m_itemtexteditor->cursortostart();
    updatebuttons();
}

void MakePage::followselection()
{
    if (m_changing)
        return;
    if (treestate::nodeitem(selectednode()) != m_texteditem || !m_texteditem) {
        afsluitenstarter();
        toonstarter();
    }
}

void MakePage::ComboBox4Change(int row)
{
    if (m_pagefilling)
        return;
    tstartplanning *guide = shownguide();
    tstarter *item = m_texteditem;
    QTreeWidgetItem *node = selectednode();
    if (!guide || !item || !guide->ownsitem(item) || row < 0 || treestate::nodeitem(node) != item) {
        afsluitenstarter();
        m_properties->showkindpage(row);
        return;
    }
    // Read before the commit, which takes the box's new row into the item.
    const int from = item->kind;
    const int to = kindofrow(row);
    if (from == to)
        return;
    m_undostack->push(new KindCommand(*this, node, from, to));
    // The new kind's page, filled from the item.
    toonstarter();
    emit itemedited();
}

void MakePage::carryfontover()
{
    if (!m_shown)
        return;
    // A box whose text named no entry had no selection to carry over.
    if (m_fontindex >= 0) {
        m_itemtexteditor->cmbFont()->setCurrentIndex(m_fontindex);
        m_itemtexteditor->cmbFontClick();
    }
    if (m_fontsizeindex >= 0) {
        m_itemtexteditor->cmbFontSize()->setCurrentIndex(m_fontsizeindex);
        m_itemtexteditor->cmbFontSizeClick();
    }
}

void MakePage::forgetguide()
{
    // Commands hold nodes and items of the guide that goes.
    m_undostack->clear();
    m_texteditem = nullptr;
}
