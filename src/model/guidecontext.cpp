/*
 * Keeps the shown guide and the chain of parent guides it was opened from, freeing them child
 * first. It builds the shown guide's item lists from the tree only while a walk such as a write
 * needs them. readguide is static and touches no state; save and writecopy both run the writer
 * inside an itemlistscope.
 */
#include "guidecontext.h"

#include "guidefile.h"
#include "guidetree.h"
#include "relativepaths.h"
#include "tstartplanning.h"

#include <QBuffer>

GuideContext::GuideContext() = default;

GuideContext::~GuideContext()
{
    // Goes through reset so the child is freed before its parents, newest first, rather than
    // leaving the order to member destruction.
    reset();
}

void GuideContext::replace(std::unique_ptr<tstartplanning> guide)
{
    // Example: with A shown, replacing it by B whose parentguide is A gives parents [A] and
    // current B. A guide with any other parent drops the whole chain.
    if (guide && m_current && guide->parentguide == m_current.get()) {
        m_parents.push_back(std::move(m_current));
        m_current = std::move(guide);
        return;
    }
    // Assigning frees the old shown guide before the parents it points to are popped.
    m_current = std::move(guide);
    // Newest first, so no guide outlives the one it was opened from.
    while (!m_parents.empty())
        m_parents.pop_back();
    // A guide kept from elsewhere may still name a parent that is gone now.
    if (m_current)
        m_current->parentguide = nullptr;
}

bool GuideContext::canreturntoparent() const
{
    // The back of m_parents must be the very guide the shown one names. A guide that came in
    // through the other branch of replace has parentguide null, so it can never return.
    return m_current && m_current->parentguide && !m_parents.empty()
        && m_parents.back().get() == m_current->parentguide;
}

bool GuideContext::returntoparent()
{
    if (!canreturntoparent())
        return false;
    // Moving the parent into m_current frees the child it replaces before the parent leaves the
    // stack.
    m_current = std::move(m_parents.back());
    m_parents.pop_back();
    return true;
}

void GuideContext::reset()
{
    m_current.reset();
    while (!m_parents.empty())
        m_parents.pop_back();
}

void GuideContext::clearitemlists()
{
    if (m_current)
        ::clearitemlists(m_current->root);
}

void GuideContext::buildlists()
{
    // Emptied first so the rebuilt lists hold only the tree's current structure and nothing left
    // from an earlier build.
    clearitemlists();
    if (m_current && m_tree)
        m_tree->appendnodes(m_current->root);
}

GuideContext::itemlistscope::itemlistscope(GuideContext &context)
    : m_context(context)
{
    m_context.buildlists();
}

GuideContext::itemlistscope::~itemlistscope()
{
    m_context.clearitemlists();
}

guideopening GuideContext::readguide(const QString &path, const QString &knownas)
{
    guidereadresult read = readguidefile(path);
    guideopening opening;
    opening.warnings = read.warnings;
    opening.error = read.error;
    // The guide takes the given name only when it was read with a name of its own.
    if (read.doc && !knownas.isEmpty() && !read.doc->filename.isEmpty())
        read.doc->filename = knownas;
    if (read.doc)
        read.doc->readdamaged = read.damaged();
    opening.doc = std::move(read.doc);
    return opening;
}

bool GuideContext::writecopy(QByteArray *bytes, QString *error)
{
    const tstartplanning *guide = m_current.get();
    if (!guide)
        return false;
    // The lists are built before writing and emptied when this returns, whether or not the write
    // succeeded.
    itemlistscope lists(*this);
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    return writeguide(*guide, buffer, error);
}

bool GuideContext::save(QString *error)
{
    tstartplanning *guide = m_current.get();
    if (!guide)
        return false;
    itemlistscope lists(*this);
    // All three groups of names are made relative before the writer runs.
    if (guide->saverelative)
        relativeitems(guideitems(*guide), guide->fullpath, relativegroups { true, true, true });
    // The old text is cleared before writing, so the write carries none of it.
    guide->legacytext.clear();
    guide->legacytextisrtf = false;
    return writeguidefile(*guide, error);
}
