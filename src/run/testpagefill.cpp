// The test page's fill and commit: the test tree from the authoring tree, the selected item's
// text and sizes into the page, and the sizes back into the item when it is left.

#include "testpage.h"

#include "model/guidecontext.h"
#include "model/tstarter.h"
#include "model/tstartplanning.h"
#include "widgets/treestate.h"

#include <QTreeWidget>

void TestPage::setguide(GuideContext *context, QTreeWidget *authoringtree)
{
    m_context = context;
    m_authoringtree = authoringtree;
}

void TestPage::filltesttree()
{
    tstartplanning *guide = m_context ? m_context->guide() : nullptr;
    if (!guide)
        return;
    m_tree->setUpdatesEnabled(false);
    m_filling = true;
    {
        // Captions first: a node renamed in place would otherwise be taken for a mismatch.
        GuideContext::itemlistscope lists(*m_context);
        treestate::savetreestate(m_authoringtree);
        treestate::vultreeview(m_tree, guide->root);
    }
    m_tree->setUpdatesEnabled(true);
    treestate::loadtreestate(m_tree);
    m_filling = false;
}

void TestPage::TreeView2Change()
{
    if (m_filling)
        return;
    // The item being left keeps its layout.
    tstarter *selected = treestate::nodeitem(treestate::selectednode(m_tree));
    if (m_shownitem && m_shownitem != selected)
        storetestlayout(m_shownitem);
    toonstarter2();
}

void TestPage::afsluitenstarter2()
{
    storetestlayout(treestate::nodeitem(treestate::selectednode(m_tree)));
}

void TestPage::storetestlayout(tstarter *item)
{
    tstartplanning *guide = m_context ? m_context->guide() : nullptr;
    if (!guide || !item || !guide->ownsitem(item))
        return;
    item->gapwidth = guide->gapwidth = gapwidth();
    item->textwidth = guide->textwidth = textpaintwidth();
    item->texttop = guide->texttop = texttop();
}

void TestPage::toonstarter2()
{
    if (m_filling)
        return;
    tstartplanning *guide = m_context ? m_context->guide() : nullptr;
    QTreeWidgetItem *node = treestate::selectednode(m_tree);
    if (!guide || !node)
        return;
    fitbottomstrip();
    tstarter *item = treestate::nodeitem(node);
    m_shownitem = item;
    if (!item) {
        setitemlayout(guide->gapwidth, guide->textwidth, guide->texttop);
        return;
    }
    setitemlayout(item->gapwidth, item->textwidth, item->texttop);
    guide->gapwidth = item->gapwidth;
    guide->textwidth = item->textwidth;
    guide->texttop = item->texttop;
    showitemtext(node->text(0), *item);
}
