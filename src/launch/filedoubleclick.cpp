/*
 * Resolves a double-clicked file edit to an action. The edit's text is used, or, when it is empty,
 * the tag's program location from the settings. The name is made absolute against the folder and
 * looked up. A file that exists is classed as a program to start or as a file to open; for tag 8,
 * finding nothing gives startlectoro.
 */
#include "filedoubleclick.h"

#include "model/paths.h"
#include "model/settings.h"

#include <QFileInfo>

namespace
{

// Tags whose relative names are first taken against the guide's folder.
bool expands(int tag)
{
    return tag == 1 || tag == 2 || tag == 7 || tag == 8 || tag == 9 || tag == 10;
}

// The program whose location an empty edit of this tag stands for.
int programoftag(int tag)
{
    switch (tag) {
    case 1: return tsettings::numora;
    case 2: return tsettings::gc;
    case 7: return tsettings::mindmap;
    case 8: return tsettings::tutorix;
    case 9: return tsettings::kaart;
    case 10: return tsettings::rvf;
    default: return -1;
    }
}

} // namespace

filedoubleclick filedoubleclicktarget(int tag, const QString &text, const QString &folder,
    const tsettings &settings)
{
    filedoubleclick result;
    QString name = text;
    if (!name.isEmpty()) {
        if (expands(tag))
            name = absolutename(name, folder);
    } else if (const int program = programoftag(tag); program >= 0) {
        result.program = program;
        name = settings.absolute[size_t(program)];
    }
    if (!name.isEmpty()) {
        // Other tags take the name as it stands, which on this system still means the folder.
        const QString tried = absolutename(name, folder);
        const QString path = findexistingpath(tried);
        const QFileInfo file(path);
        // An empty path means no existing file was found for the tried name.
        if (!path.isEmpty() && file.isFile()) {
            // Either test is enough, so a file ending in ".exe" in any case starts as a program
            // even without the executable flag.
            const bool program = file.isExecutable()
                || file.suffix().compare(QLatin1String("exe"), Qt::CaseInsensitive) == 0;
            result.what = program ? filedoubleclick::startprogram : filedoubleclick::openfile;
            result.path = path;
            return result;
        }
        // A missing file keeps the absolute name that was tried.
        result.path = tried;
    }
    // Tag 8 gives startlectoro whenever no existing file was found, including when both the edit
    // and the location are empty.
    if (tag == 8)
        result.what = filedoubleclick::startlectoro;
    return result;
}
