/*
 * Renders file-check problems as the text lines of the results window. problemline picks a layout
 * by the problem's form, and problemlines applies it to a list, keeping the order. noproblemstext
 * gives the message shown when a check found nothing.
 */
#include "filecheckreport.h"

#include "model/settings.h"

namespace
{

// The line for a program in use that has no location, chosen by its tsettings program; any other
// program gives an empty line.
QString programpathemptyline(int program)
{
    switch (program) {
    case tsettings::numora:
        return QStringLiteral("Pad  naar numora is onbekend");
    case tsettings::gc:
        return QStringLiteral("Pad naar Curvix ontbreekt");
    case tsettings::mindmap:
        return QStringLiteral("Pad naar Mindmap ontbreekt");
    case tsettings::kaart:
        return QStringLiteral("Pad naar atlaro ontbreekt");
    case tsettings::vragen:
        return QStringLiteral("Pad naar Lectoro ontbreekt");
    default:
        return QString();
    }
}

} // namespace

QString problemline(const fileproblem &problem)
{
    const QString missing = QStringLiteral("Ontbrekende bestanden");
    switch (problem.what) {
    case fileproblem::missingfile:
        // Example: guide "G", caption "C", blanks 6, name "x" gives "G  C      x": two blanks
        // after the guide name, then six before the file name.
        return problem.guidename + QStringLiteral("  ") + problem.caption
            + QString(problem.blanks, u' ') + problem.name;
    case fileproblem::missingmedianame:
        return problem.caption + u' ' + missing;
    case fileproblem::missingextraprogram:
        return problem.guidename + QStringLiteral("  ") + problem.caption + u' ' + missing;
    case fileproblem::programpathempty:
        return programpathemptyline(problem.program);
    case fileproblem::programunknown:
        // For this form the name holds the program's stored location.
        return QStringLiteral("Programma %1 onbekend").arg(problem.name);
    }
    // Reached only for a form outside the enum.
    return QString();
}

QStringList problemlines(const QList<fileproblem> &problems)
{
    QStringList lines;
    lines.reserve(problems.size());
    for (const fileproblem &p : problems)
        lines.append(problemline(p));
    return lines;
}

QString noproblemstext()
{
    return QStringLiteral("Geen fouten gevonden");
}
