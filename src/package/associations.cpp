#include "associations.h"

#include "model/filetypes.h"
#include "platform/winebridge.h"
#include "platform/xdgassociations.h"

#include <QDir>
#include <QFileInfo>

namespace
{

// The programs whose types are registered, in the order of the associations; Lectoro plays the
// lessons that Tutorix makes, and the lessons open in the maker.
const tsettings::program associated[] = { tsettings::numora, tsettings::gc, tsettings::rvf,
    tsettings::kaart, tsettings::mindmap, tsettings::tutorix };

const QString guidename = QStringLiteral("Routello");

QString mimetypefor(const QString &name)
{
    if (name == guidename)
        return QStringLiteral("application/x-routello");
    return QStringLiteral("application/x-routello-") + name.toLower();
}

// Never the installed program's own id: a user's entry of that name would hide the installed
// one, with its menu entry and icon.
QString desktopidfor(const QString &name)
{
    return QStringLiteral("routello-") + name.toLower() + QStringLiteral(".desktop");
}

QStringList commandfor(const QString &program, const QString &starter)
{
    if (!iswindowsprogram(program))
        return { program };
    if (!starter.isEmpty())
        return { starter, QStringLiteral("start"), program };
    return { QStringLiteral("wine"), program };
}

} // namespace

associationresult createassociaties(
    const tsettings &settings, const QString &guideprogram, const QString &starter)
{
    associationresult result;
    QList<xdgfiletype> types;
    const auto add = [&](const QString &name, const QString &description,
                         const QStringList &extensions, const QString &program) {
        associationrow row { name, mimetypefor(name), extensions, program, false };
        xdgfiletype type { row.mimetype, description, extensions, {}, name, {} };
        // The type is declared even without its program, so files keep their name and icon.
        if (QFileInfo(program).isFile()) {
            type.desktopid = desktopidfor(name);
            type.command = commandfor(program, starter);
            row.registered = true;
        }
        types.append(type);
        result.rows.append(row);
    };
    for (const tsettings::program program : associated) {
        const programfiletypes *entry = filetypesof(program);
        if (!entry)
            continue;
        const QString description = entry->types.size() == 1
            ? entry->types.first().description
            : QStringLiteral("%1-document").arg(entry->name);
        add(entry->name, description, entry->extensions(), settings.absolute[program]);
    }
    add(guidename, guidefiletype().description, guidefiletype().extensions, guideprogram);
    result.problems = registerfiletypes(QStringLiteral("routello"), types);
    return result;
}

QStringList associationlines(const associationresult &result)
{
    QStringList lines;
    for (const associationrow &row : result.rows) {
        QStringList globs;
        for (const QString &extension : row.extensions)
            globs << QStringLiteral("*.") + extension;
        if (row.registered)
            lines << QStringLiteral("%1: %2 (%3) -> %4")
                         .arg(row.name, globs.join(u' '), row.mimetype, row.program);
        else
            lines << QStringLiteral("%1: overgeslagen, %2 bestaat niet")
                         .arg(row.name,
                             row.program.isEmpty() ? QStringLiteral("(geen programma)")
                                                   : row.program);
    }
    lines += result.problems;
    return lines;
}
