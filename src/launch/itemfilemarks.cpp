/*
 * Gathers a guide's items into a copy the file check can work on, runs the check over that copy
 * and turns the problems found into lines for the author. guidefilesof and listeditems read the
 * live guide, while checkguideitems and checkguideitem read only the copy, so the check can run
 * apart from the guide. Each item's problems come from checkitemfiles first, then from
 * programproblem for the program its kind needs.
 */
#include "itemfilemarks.h"

#include "neededprogram.h"
#include "storedfilefinder.h"

#include "model/tstartplanning.h"

#include <QDir>
#include <QFileInfo>

guidefiles guidefilesof(const tstartplanning &guide, const QString &fallbackfolder,
    const QList<const tstarter *> &items, const tsettings &programs)
{
    guidefiles result;
    result.programs = programs;
    result.guidename = guide.filename;
    // A guide never saved has no folder of its own, so its relative names are taken against the
    // fallback, made absolute here.
    result.folder = guide.folder.isEmpty() ? QDir(fallbackfolder).absolutePath()
                                           : QFileInfo(guide.folder).absoluteFilePath();
    result.items.reserve(items.size());
    for (const tstarter *item : items)
        result.items.append(itemfilesof(*item));
    return result;
}

QList<const tstarter *> listeditems(const tstartplanning &guide)
{
    QList<const tstarter *> items;
    walkitems(guide.root, [&](const tstarter *item) {
        // The root holds the item lists but is not an item itself, so it is left out.
        if (item != guide.root)
            items.append(item);
    });
    return items;
}

namespace
{

// The item's files, then the program it needs, as the file check has them.
QList<fileproblem> problemsof(
    const guidefiles &guide, const itemfiles &item, storedfilefinder &finder)
{
    QList<fileproblem> found = checkitemfiles(item, guide.guidename, guide.folder, finder);
    if (const auto program = programproblem(item.program, guide.programs, guide.folder, finder))
        found.append(*program);
    return found;
}

} // namespace

itemproblems checkguideitems(const guidefiles &guide)
{
    itemproblems result;
    // One finder serves the whole walk, so a folder listed for one item is reused for the items
    // after it.
    storedfilefinder finder;
    for (const itemfiles &item : guide.items) {
        QList<fileproblem> found = problemsof(guide, item, finder);
        if (!found.isEmpty())
            result.insert(item.key, std::move(found));
    }
    return result;
}

QList<fileproblem> checkguideitem(const guidefiles &guide, const itemfiles &item)
{
    // Each call gets a fresh finder, so nothing is learned across single-item checks.
    storedfilefinder finder;
    return problemsof(guide, item, finder);
}

QStringList missinglines(const QList<fileproblem> &problems)
{
    QStringList lines;
    for (const fileproblem &p : problems) {
        QString what = p.name;
        // Program problems are tested before the empty-name case because programpathempty carries
        // no name and would otherwise read as a missing file.
        if (p.what == fileproblem::missingextraprogram)
            what = QStringLiteral("geen programma gekozen");
        else if (p.what == fileproblem::programpathempty)
            what = QStringLiteral("de plek van %1 (Plek Basissoftware)").arg(programname(p.program));
        else if (p.what == fileproblem::programunknown)
            what = QStringLiteral("%1 op de plek %2").arg(programname(p.program), p.name);
        else if (what.isEmpty())
            what = QStringLiteral("geen bestand gekozen");
        lines.append(QStringLiteral("Ontbreekt: ") + what);
    }
    return lines;
}
