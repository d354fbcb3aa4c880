/*
 * Decides which helper programs to look for on disk, runs those searches and writes the results
 * into the settings. Each search pairs a tsettings program with names tried in order.
 * runprogramsearches returns one path per search at the same index, and storefoundprograms relies
 * on that to match paths to programs.
 */
#include "programlocations.h"

#include "drivesearch.h"
#include "paths.h"
#include "platform/fixeddrives.h"
#include "tstartplanning.h"

#include <QFileInfo>

namespace
{

bool namesfile(const QString &text, const QString &programfolder)
{
    return !text.isEmpty() && QFileInfo(absolutename(text, programfolder)).isFile();
}

} // namespace

QList<programsearch> autofillsearches(const programtexts &texts, const QString &programfolder)
{
    const QList<programsearch> table {
        { tsettings::gc, { QStringLiteral("CURVIX.EXE"), QStringLiteral("CURV.EXE") } },
        { tsettings::numora, { QStringLiteral("NUMORA.EXE") } },
        { tsettings::mindmap, { QStringLiteral("BREINIX.exe") } },
        { tsettings::kaart, { QStringLiteral("Atlaro") } },
        { tsettings::vragen, { QStringLiteral("LECTORO") } },
    };
    QList<programsearch> searches;
    for (const programsearch &search : table)
        if (!namesfile(texts[search.program], programfolder))
            searches.append(search);
    return searches;
}

QList<programsearch> findprogramsearches(const tstartplanning &guide, const tsettings &settings)
{
    const usedprogramsresult used = usedprograms(guide);
    QList<programsearch> searches;
    const auto missing = [&](tsettings::program program) {
        return !QFileInfo(settings.absolute[program]).isFile();
    };
    if (used.numora && missing(tsettings::numora))
        searches.append({ tsettings::numora, { QStringLiteral("NUMORA.EXE") } });
    if (used.curvix && missing(tsettings::gc)) {
        programsearch curvix { tsettings::gc, { QStringLiteral("CURVIX.EXE") } };
        // The old program only knows the sections up to 2000.
        if (!used.curvixabove2000)
            curvix.names.append(QStringLiteral("CURV"));
        searches.append(curvix);
    }
    return searches;
}

bool runprogramsearches(const QList<programsearch> &searches, const QDateTime &after,
    const QStringList &roots, QStringList *found, searchcontrol *control)
{
    const QStringList places = roots.isEmpty() ? fixeddrives() : roots;
    QStringList results;
    for (const programsearch &search : searches) {
        QString path;
        for (const QString &name : search.names) {
            path = searchfolders(name, after, places, control);
            // Cancellation is checked after every name and returns at once, leaving *found
            // untouched.
            if (control && control->cancelled.load())
                return false;
            if (!path.isEmpty())
                break;
        }
        // An empty path is still appended so the results stay aligned with the searches.
        results.append(path);
    }
    *found = results;
    return true;
}

bool storefoundprograms(
    const QList<programsearch> &searches, const QStringList &found, tsettings &settings)
{
    bool changed = false;
    for (qsizetype i = 0; i < searches.size() && i < found.size(); ++i) {
        if (found.at(i).isEmpty())
            continue;
        // Any stored path counts as a change, even one equal to the value already there.
        settings.stored[searches.at(i).program] = found.at(i);
        changed = true;
    }
    return changed;
}
