/*
 * Looks a program up on the search path under several spellings and returns the first one found.
 */
#include "programsearch.h"

#include <QStandardPaths>

QString findprogram(const QString &name, const QStringList &paths)
{
    if (name.isEmpty())
        return QString();
    // For "Setup.EXE" the tries are Setup.EXE, setup.exe, SETUP.EXE, Setup, setup, SETUP;
    // removeDuplicates keeps the first of equal ones.
    QStringList candidates { name, name.toLower(), name.toUpper() };
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        const QString base = name.chopped(4);
        candidates << base << base.toLower() << base.toUpper();
    }
    candidates.removeDuplicates();
    for (const QString &candidate : std::as_const(candidates)) {
        const QString found = QStandardPaths::findExecutable(candidate, paths);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}
