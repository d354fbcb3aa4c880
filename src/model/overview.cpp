#include "overview.h"

#include "guidefile.h"
#include "itemkind.h"
#include "paths.h"
#include "plainfile.h"
#include "tstarter.h"
#include "tstartplanning.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <memory>
#include <vector>

namespace
{

// On-top files larger than this are not read: no rich text of a guide comes near it.
constexpr qint64 maxontopbytes = 64LL * 1024 * 1024;

void addparagraph(overviewresult &out, int style, const QString &text)
{
    overviewentry entry;
    entry.textstyle = style;
    entry.text = text;
    out.entries.append(std::move(entry));
}

void adddocument(overviewresult &out, const QByteArray &bytes, bool isrtf)
{
    overviewentry entry;
    entry.what = overviewentry::document;
    entry.bytes = bytes;
    entry.isrtf = isrtf;
    out.entries.append(std::move(entry));
}

// The existing file `name` stands for, as a path; empty when there is none.
QString existingfile(const QString &name, const QString &folder)
{
    if (name.isEmpty())
        return {};
    const QString path = absolutename(name, folder);
    return path.startsWith(u'/') && QFileInfo(path).isFile() ? path : QString();
}

// Parts of the file line that stand only when their field is not empty, each with its blank.
QString optional(std::initializer_list<const QString *> fields, bool lastblank)
{
    QString text;
    const qsizetype count = qsizetype(fields.size());
    qsizetype i = 0;
    for (const QString *field : fields) {
        ++i;
        if (!field->isEmpty())
            text += *field + (i < count || lastblank ? QStringLiteral(" ") : QString());
    }
    return text;
}

QString fileline(const tstarter &item)
{
    const QString &c = item.caption;
    switch (item.kind) {
    case kindnumora:
        return c + QStringLiteral(" NUMORA ")
            + optional(
                { &item.numoradocument, &item.numoraontop, &item.numoralessons, &item.numoraini },
                false);
    case kindcurvix:
        return c + QStringLiteral(" GC ")
            + optional(
                { &item.curvixdocument, &item.curvixontop, &item.curvixlessons, &item.curvixini },
                false);
    case kindassociation:
        return c + QStringLiteral(" Associaties(starten via file) ") + item.associationfile;
    case kindmedia:
        return c + QStringLiteral(" Pictures and sound ") + item.mediafile;
    case kindextraprogram:
        return c + QStringLiteral(" Extra programma ") + item.extraprogram + item.extradocument;
    case kindbreinix:
        return c + QStringLiteral(" MINDMAP ")
            + optional({ &item.breinixdocument, &item.breinixontop }, true);
    case kindlectoro:
        return c + QStringLiteral(" QUESTIONS ")
            + optional({ &item.lectorodocument, &item.lectoroontop }, true);
    case kindatlaro:
        return c + QStringLiteral(" MAP ")
            + optional({ &item.atlarodocument, &item.atlaroontop }, true);
    default:
        return {};
    }
}

// The on-top file of the kinds that have one, and its label.
bool ontopfile(const tstarter &item, const QString **name, QString *label)
{
    switch (item.kind) {
    case kindnumora:
        *name = &item.numoraontop;
        *label = QStringLiteral("RVF file ");
        return true;
    case kindcurvix:
        *name = &item.curvixontop;
        *label = QStringLiteral("RVF file");
        return true;
    case kindbreinix:
        *name = &item.breinixontop;
        *label = QStringLiteral("RVF file  ");
        return true;
    case kindlectoro:
        *name = &item.lectoroontop;
        *label = QStringLiteral("RVF file ");
        return true;
    case kindatlaro:
        *name = &item.atlaroontop;
        *label = QStringLiteral("RVF file ");
        return true;
    default:
        return false;
    }
}

// An item still to be written, with the folder of the guide it belongs to.
struct pending {
    const tstarter *item;
    QString folder;
};

} // namespace

QString overviewitem(const tstarter &item, const overviewoptions &options, const QString &folder,
    overviewresult &out)
{
    addparagraph(out, 2, item.caption);
    if (options.itemtext && item.itemtext && item.itemtext->size() > 0)
        adddocument(out, item.itemtext->bytes(), item.itemtextisrtf);
    if (options.files) {
        const QString line = fileline(item);
        if (!line.isEmpty())
            addparagraph(out, 0, line);
    }
    if (item.kind == kindguide) {
        if (!options.linkedguides)
            return {};
        const QString path = existingfile(item.linkedguide, folder);
        if (!path.isEmpty())
            addparagraph(out, 0, path.toUpper());
        return path;
    }
    const QString *name = nullptr;
    QString label;
    if (options.ontop && ontopfile(item, &name, &label)) {
        const QString path = existingfile(*name, folder);
        if (!path.isEmpty()) {
            addparagraph(out, 1, label + path);
            // Read no further than the bound, even when the file grows meanwhile.
            QFile file(path);
            if (isplainfile(path) && file.size() <= maxontopbytes
                && file.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = file.read(maxontopbytes + 1);
                if (bytes.size() <= maxontopbytes)
                    adddocument(out, bytes, false);
            }
        }
    }
    return {};
}

overviewresult buildoverview(
    const tstartplanning &guide, const overviewoptions &options, const QString &fallbackfolder)
{
    overviewresult out;
    const QString topfolder
        = QDir(guide.folder.isEmpty() ? fallbackfolder : guide.folder).absolutePath();
    // Each guide file once, so guides that link to each other end.
    QSet<QString> expanded;
    if (!guide.fullpath.isEmpty())
        expanded.insert(QFileInfo(guide.fullpath).absoluteFilePath());
    std::vector<std::unique_ptr<tstartplanning>> linked;

    // Depth first without recursion; a stack of what comes next, last on top.
    QList<pending> stack;
    const auto pushchildren = [&stack](const tstarter *item, const QString &folder) {
        for (qsizetype i = item->children.size() - 1; i >= 0; --i)
            stack.append({ item->children.at(i), folder });
    };
    pushchildren(guide.root, topfolder);
    while (!stack.isEmpty()) {
        const pending next = stack.takeLast();
        const tstarter &item = *next.item;
        const QString linkedpath = overviewitem(item, options, next.folder, out);
        // A guide item without a guide hides its sub-items.
        if (item.kind == kindguide && item.linkedguide.isEmpty())
            continue;
        pushchildren(&item, next.folder);
        // The linked guide comes before the item's own sub-items: on top of them.
        if (linkedpath.isEmpty() || expanded.contains(linkedpath))
            continue;
        expanded.insert(linkedpath);
        guidereadresult read = readguidefile(linkedpath);
        out.warnings += read.warnings;
        if (!read.doc) {
            out.warnings.append(read.error);
            continue;
        }
        const QString folder = read.doc->folder.isEmpty() ? QFileInfo(linkedpath).absolutePath()
                                                          : QDir(read.doc->folder).absolutePath();
        pushchildren(read.doc->root, folder);
        linked.push_back(std::move(read.doc));
    }
    return out;
}
