#include "restylepass.h"

#include "documentfile.h"
#include "itemtext.h"
#include "rtfreader.h"
#include "rvfreader.h"
#include "rvfwriter.h"
#include "scratchdocument.h"

#include "model/guidefile.h"
#include "model/itemkind.h"
#include "model/tstarter.h"
#include "model/tstartplanning.h"
#include "platform/filenames.h"
#include "platform/savefile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace richtext
{

namespace
{

using kind = restylerecord::kind;
using outcome = restylerecord::outcome;

// The block as the item-text editor loads it (by its flag, unless the bytes plainly are the
// other format), telling whether RVF reading stopped at damage.
bool readitemtext(const QByteArray &bytes, bool isrtf, QTextDocument *doc, bool *damaged)
{
    if (rtfreader::looksrtf(bytes) || (isrtf && !rvfreader::looksrvf(bytes)))
        return rtfreader::read(bytes, doc);
    return rvfreader::read(bytes, doc, editorstylesheet::editor(), damaged);
}

// One on-top file: RVF restyled in place (with `write`), anything else left as it is.
outcome restylefile(const QString &path, const restylechoice &choice, bool write, QString *reason)
{
    QByteArray bytes;
    if (!readbounded(path, &bytes, reason))
        return outcome::failed;
    if (rtfreader::looksrtf(bytes))
        return outcome::rtf;
    scratchdocument doc;
    fileformat format = fileformat::text;
    bool damaged = false;
    if (!readrichtext(bytes, &doc, &format, &damaged) || format != fileformat::rvf)
        return outcome::notrichtext;
    if (damaged)
        return outcome::damaged;
    restyledocument(&doc, choice.fontname, choice.background);
    QStringList warnings;
    const QByteArray restyled = rvfwriter::write(doc, &warnings, editorstylesheet::rvfwindow());
    if (!warnings.isEmpty()) {
        *reason
            = QStringLiteral("niet alles kan als RVF bewaard worden (%1)").arg(warnings.join(u' '));
        return outcome::failed;
    }
    if (write && restyled != bytes && !savebytes(path, restyled, reason)) {
        reason->replace(u'\n', u' ');
        return outcome::failed;
    }
    return outcome::restyled;
}

class restylepass
{
public:
    // Without `write` nothing is changed or written: the report says what the pass would do.
    restylepass(const restylechoice &choice, bool write)
        : m_choice(choice)
        , m_write(write)
    {
    }

    restylereport run(tstartplanning &guide)
    {
        if (!guide.fullpath.isEmpty())
            m_guides.insert(key(guide.fullpath));
        if (items(guide, QString()) && m_write)
            guide.changed = true;
        return m_report;
    }

private:
    // The items of `guide` (named `name` in the report); true when an item text changed.
    bool items(tstartplanning &guide, const QString &name)
    {
        const QString folder = guide.folder.isEmpty() ? QDir::currentPath() : guide.folder;
        const qsizetype start = m_report.records.size();
        int count = 0;
        for (tstarter *top : guide.root->children) {
            walkitems(top, [&](tstarter *item) {
                if (m_choice.itemtexts && itemtext(item, name))
                    ++count;
                if (m_choice.ontoptexts && item->kind == kindnumora)
                    ontop(item->numoraontop, folder);
                if (m_choice.ontoptexts && item->kind == kindcurvix)
                    ontop(item->curvixontop, folder);
                if (m_choice.linkedguides && item->kind == kindguide)
                    linked(item->linkedguide, folder);
            });
        }
        if (count > 0) {
            restylerecord r;
            r.what = kind::itemtexts;
            r.path = name;
            r.count = count;
            m_report.records.insert(start, r);
        }
        return count > 0;
    }

    bool itemtext(tstarter *item, const QString &name)
    {
        if (!item->itemtext || item->itemtext->size() == 0)
            return false;
        scratchdocument doc;
        bool damaged = false;
        if (!readitemtext(item->itemtext->bytes(), item->itemtextisrtf, &doc, &damaged)
            || damaged) {
            restylerecord r;
            r.what = kind::itemtexts;
            r.result = outcome::damaged;
            r.path = name;
            r.caption = item->caption;
            m_report.records.append(r);
            return false;
        }
        // Nothing to show, nothing to restyle: the empty-text rule would drop the block.
        if (isemptytext(doc))
            return false;
        if (!m_write)
            return true;
        restyledocument(&doc, m_choice.fontname, m_choice.background);
        // A new look, not new text: whether the test page shows the text pane stays as it was.
        const bool shown = item->hasitemtext;
        storeitemtext(doc, item);
        item->hasitemtext = shown;
        return true;
    }

    void ontop(const QString &stored, const QString &folder)
    {
        if (stored.trimmed().isEmpty())
            return;
        restylerecord r;
        r.what = kind::ontopfile;
        r.path = m_names.resolve(stored, folder);
        const QString k = key(r.path);
        if (m_files.contains(k))
            return;
        m_files.insert(k);
        r.result = QFileInfo(r.path).isFile()
            ? restylefile(r.path, m_choice, m_write, &r.reason)
            : outcome::missing;
        m_report.records.append(r);
    }

    void linked(const QString &stored, const QString &folder)
    {
        if (stored.trimmed().isEmpty())
            return;
        restylerecord r;
        r.what = kind::linkedguide;
        r.path = m_names.resolve(stored, folder);
        const QString k = key(r.path);
        if (m_guides.contains(k))
            return;
        m_guides.insert(k);
        const qsizetype at = m_report.records.size();
        if (!QFileInfo(r.path).isFile()) {
            r.result = outcome::missing;
        } else {
            guidereadresult read = readguidefile(r.path);
            if (!read.doc) {
                r.result = outcome::failed;
                r.reason = read.error;
            } else if (read.damaged()) {
                // Writing it back would lose what could not be read.
                r.result = outcome::damaged;
            } else if (!items(*read.doc, r.path)) {
                return; // nothing in it changed: the file stays as it is
            } else if (m_write && !writeguidefile(*read.doc, &r.reason)) {
                r.result = outcome::failed;
            }
            r.reason.replace(u'\n', u' ');
        }
        m_report.records.insert(at, r);
    }

    // The same file however it is named: its real path, without regard to case.
    static QString key(const QString &path)
    {
        const QFileInfo info(path);
        QString real = info.canonicalFilePath();
        if (real.isEmpty())
            real = QDir::cleanPath(info.absoluteFilePath());
        return real.toCaseFolded();
    }

    restylechoice m_choice;
    bool m_write;
    filenameresolver m_names;
    QSet<QString> m_guides;
    QSet<QString> m_files;
    restylereport m_report;
};

} // namespace

restylereport restyleguide(tstartplanning &guide, const restylechoice &choice)
{
    return restylepass(choice, true).run(guide);
}

restylereport previewrestyle(const tstartplanning &guide, const restylechoice &choice)
{
    // Only read: a pass that does not write changes neither the guide nor its items.
    return restylepass(choice, false).run(const_cast<tstartplanning &>(guide));
}

restylesummary summarise(const restylereport &report)
{
    restylesummary summary;
    for (const restylerecord &r : report.records) {
        if (r.result != restylerecord::outcome::restyled)
            continue;
        switch (r.what) {
        case restylerecord::kind::itemtexts:
            if (r.path.isEmpty())
                summary.itemtexts += r.count;
            break;
        case restylerecord::kind::ontopfile:
            ++summary.ontopfiles;
            break;
        case restylerecord::kind::linkedguide:
            ++summary.linkedguides;
            break;
        }
    }
    return summary;
}

} // namespace richtext
