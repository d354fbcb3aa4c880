/*
 * Maps an item's kind to the settings' program it needs, gives such a program its name, and tells
 * what keeps it from starting.
 */
#include "neededprogram.h"

#include "storedfilefinder.h"

#include "model/filetypes.h"
#include "model/itemkind.h"
#include "model/settings.h"

int neededprogram(qint32 kind)
{
    switch (kind) {
    case kindnumora:
        return tsettings::numora;
    case kindcurvix:
        return tsettings::gc;
    case kindbreinix:
        return tsettings::mindmap;
    case kindlectoro:
        return tsettings::vragen;
    case kindatlaro:
        return tsettings::kaart;
    default:
        // Every other kind gives -1, which programname and programproblem treat as out of range
        // and answer with nothing.
        return -1;
    }
}

QString programname(int program)
{
    // The names the associations use: one table of the sibling programs.
    if (program < 0 || program >= tsettings::programcount)
        return QString();
    // filetypesof may have no entry for a program, and then the name is empty.
    const programfiletypes *types = filetypesof(tsettings::program(program));
    return types ? types->name : QString();
}

std::optional<fileproblem> programproblem(
    int program, const tsettings &settings, const QString &folder, storedfilefinder &finder)
{
    if (program < 0 || program >= tsettings::programcount)
        return std::nullopt;
    fileproblem p;
    p.program = program;
    // The absolute location decides whether the program is there; the stored one only names the
    // problem as the author wrote it.
    const QString &location = settings.absolute[size_t(program)];
    if (location.isEmpty()) {
        p.what = fileproblem::programpathempty;
    } else if (!finder.exists(location, folder)) {
        p.what = fileproblem::programunknown;
        p.name = settings.stored[size_t(program)];
    } else {
        return std::nullopt;
    }
    return p;
}
