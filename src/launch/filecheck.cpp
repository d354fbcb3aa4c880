/*
 * Walks a guide's item tree depth first and checks each item's named files. When a guide item's
 * linked guide exists, that guide is walked too. At the end it checks the locations of the
 * programs that the seen items use. Item frames and guide frames form two stacks kept in step:
 * leaving a guide's root frame pops its guide, so the top guide frame always belongs to the item
 * being checked. Upper-cased full names of checked guides keep each guide to one walk, and the
 * first error stops the walk.
 */
#include "filecheck.h"

#include "itemfilecheck.h"
#include "neededprogram.h"
#include "storedfilefinder.h"

#include "model/guidefile.h"
#include "model/itemkind.h"
#include "model/paths.h"
#include "model/settings.h"
#include "model/tstartplanning.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace
{

// One guide being walked: the document (owned for linked guides), the name its lines carry,
// and the folder its stored names are taken against.
struct guideframe {
    const tstartplanning *guide = nullptr;
    std::unique_ptr<tstartplanning> owned;
    QString name;
    QString folder;
};

// A position in the walk: an item whose children come next.
struct itemframe {
    const tstarter *item;
    qsizetype next;
    bool guideroot; // leaving it leaves its guide
};

class checker
{
public:
    checker(const tsettings &settings, filecheckresult &result)
        : m_settings(settings)
        , m_result(result)
    {
    }

    void run(const tstartplanning &guide, const QString &fallbackfolder)
    {
        // Made absolute once; the top guide takes its stored names against it when it has no
        // folder of its own.
        m_fallback = QDir(fallbackfolder).absolutePath();
        auto top = std::make_unique<guideframe>();
        top->guide = &guide;
        top->name = guide.filename;
        // A missing folder of the top guide ends the check here, with the error set and nothing
        // walked.
        if (!enter(std::move(top), guide.fullpath))
            return;
        walk();
        // Program locations are checked only when the walk ended without an error.
        if (!m_result.failed())
            checkprograms();
    }

private:
    // Makes `frame` the guide being walked; false (with the error set) when its folder is gone.
    bool enter(std::unique_ptr<guideframe> frame, const QString &fullpath)
    {
        const QString folder = frame->guide->folder;
        if (!folder.isEmpty()) {
            const QFileInfo info(folder);
            if (!info.isDir()) {
                m_result.error
                    = QStringLiteral("Map %1 bestaat niet.").arg(QDir::toNativeSeparators(folder));
                return false;
            }
            frame->folder = info.absoluteFilePath();
        } else {
            // A linked guide without a folder takes the folder of the guide that links to it.
            frame->folder = m_guides.empty() ? m_fallback : m_guides.back()->folder;
        }
        // Recorded before its items are walked, so a guide that links back to it, directly or
        // round a cycle, is skipped; an empty name records nothing.
        if (!fullpath.isEmpty())
            m_result.checkedguides.append(fullpath.toUpper());
        const tstarter *root = frame->guide->root;
        m_guides.push_back(std::move(frame));
        // Marked as a guide root, so that leaving this frame also pops the guide frame pushed just
        // above.
        m_stack.append({ root, 0, true });
        return true;
    }

    void walk()
    {
        while (!m_stack.isEmpty()) {
            itemframe &top = m_stack.last();
            // A guide with no root item, or an item whose children are all done, is left.
            if (!top.item || top.next >= top.item->children.size()) {
                const bool leaving = top.guideroot;
                m_stack.removeLast();
                if (leaving)
                    m_guides.pop_back();
                continue;
            }
            // `top` refers into m_stack and is advanced before the append below, which may move
            // the list's elements.
            const tstarter *item = top.item->children.at(top.next++);
            // Sub-items come after what the item itself links to.
            m_stack.append({ item, 0, false });
            // The child's frame is already on the stack, so a linked guide that checkitem enters
            // is pushed above it.
            checkitem(*item);
            if (m_result.failed())
                return;
        }
    }

    const guideframe &guide() const { return *m_guides.back(); }

    void checkitem(const tstarter &item)
    {
        setmark(item.kind);
        const QList<fileproblem> found
            = checkitemfiles(itemfilesof(item), guide().name, guide().folder, m_finder);
        m_result.problems.append(found);
        // A linked guide that is there is walked next, before the item's sub-items.
        if (item.kind == kindguide && !item.linkedguide.isEmpty() && found.isEmpty())
            checklinkedguide(item.linkedguide);
    }

    void setmark(qint32 kind)
    {
        // Only the five program kinds set a mark; other kinds leave the marks as they are.
        auto &marks = m_result.marks;
        switch (kind) {
        case kindnumora:
            marks[filecheckresult::numoramark] = true;
            break;
        case kindcurvix:
            marks[filecheckresult::curvixmark] = true;
            break;
        case kindbreinix:
            marks[filecheckresult::breinixmark] = true;
            break;
        case kindlectoro:
            marks[filecheckresult::lectoromark] = true;
            break;
        case kindatlaro:
            marks[filecheckresult::atlaromark] = true;
            break;
        default:
            break;
        }
    }

    void checklinkedguide(const QString &name)
    {
        const QString path = absolutename(name, guide().folder);
        if (m_result.checkedguides.contains(path.toUpper()))
            return;
        guidereadresult read = readguidefile(path);
        // An unreadable linked guide ends the whole check with the reader's error.
        if (!read.doc) {
            m_result.error = read.error;
            return;
        }
        for (const QString &warning : std::as_const(read.warnings))
            m_result.warnings.append(QDir::toNativeSeparators(path) + QStringLiteral(": ")
                + QString(warning).replace(QChar(13), u' '));
        auto frame = std::make_unique<guideframe>();
        frame->owned = std::move(read.doc);
        frame->guide = frame->owned.get();
        frame->name = name;
        // A guide too new to read comes back without a name; it is still this file.
        enter(std::move(frame), path);
    }

    void checkprograms()
    {
        // The lessons player comes last: it was checked later than the others.
        static const std::pair<filecheckresult::mark, tsettings::program> order[] = {
            { filecheckresult::numoramark, tsettings::numora },
            { filecheckresult::curvixmark, tsettings::gc },
            { filecheckresult::breinixmark, tsettings::mindmap },
            { filecheckresult::atlaromark, tsettings::kaart },
            { filecheckresult::lectoromark, tsettings::vragen },
        };
        // Each marked program is checked once; any problem it has comes after all file problems.
        for (const auto &[mark, program] : order) {
            if (!m_result.marks[mark])
                continue;
            if (const auto problem = programproblem(program, m_settings, m_fallback, m_finder))
                m_result.problems.append(*problem);
        }
    }

    const tsettings &m_settings;
    filecheckresult &m_result;
    QString m_fallback;
    storedfilefinder m_finder;
    // Owns the linked guides' documents; popping a frame frees its document once its items are
    // done.
    std::vector<std::unique_ptr<guideframe>> m_guides;
    QList<itemframe> m_stack;
};

} // namespace

filecheckresult checkguidefiles(
    const tstartplanning &guide, const tsettings &settings, const QString &fallbackfolder)
{
    filecheckresult result;
    // The checker writes into `result` by reference and is gone before `result` is returned.
    checker(settings, result).run(guide, fallbackfolder);
    return result;
}
