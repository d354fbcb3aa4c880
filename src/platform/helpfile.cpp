#include "helpfile.h"

#include <QDir>
#include <QFileInfo>

// The build sets the installed manual folder relative to the installed programs, so an
// installation anywhere (a package's /usr, /usr/local, a home folder) finds its own.
#ifndef MAAKROUTELLO_MANUALDIR
#define MAAKROUTELLO_MANUALDIR "../share/doc/maakroutello/handleiding"
#endif

QString helpfilefor(const QString &programpath)
{
    const QFileInfo program(programpath);
    const QString name = program.completeBaseName() + QStringLiteral(".html");
    const QDir folder = program.absoluteDir();
    const QString beside = folder.filePath(name);
    if (QFileInfo(beside).isFile())
        return beside;
    const QDir manual(folder.filePath(QStringLiteral(MAAKROUTELLO_MANUALDIR)));
    for (const QString &candidate : { name, QStringLiteral("index.html") }) {
        const QString path = QDir::cleanPath(manual.filePath(candidate));
        if (QFileInfo(path).isFile())
            return path;
    }
    return beside;
}
