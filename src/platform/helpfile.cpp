/*
 * Maps each help topic to a page of the manual and builds the path or URL that opens it, always
 * relative to the folder of the running program. helpurlfor looks the topic up in the table from
 * helppages, splits off any "#anchor", and joins the page to the folder from manualfolderfor;
 * helpfilefor always takes the contents page.
 */
#include "helpfile.h"

#include <QDir>
#include <QFileInfo>

// The build sets the installed manual folder relative to the installed programs, so an
// installation anywhere (a package's /usr, /usr/local, a home folder) finds its own.
#ifndef MAAKROUTELLO_MANUALDIR
#define MAAKROUTELLO_MANUALDIR "../share/doc/maakroutello/handleiding"
#endif

const QList<helppage> &helppages()
{
    // A function-local static, built once on the first call; a topic missing from the table falls
    // back to index.html in helpurlfor.
    static const QList<helppage> pages {
        { helptopic::contents, QStringLiteral("index.html") },
        { helptopic::titles, QStringLiteral("vormgeving.html#titels-en-vormgeving") },
        { helptopic::adjustment, QStringLiteral("aanpassen.html#aanpassen-font-en-achtergrond") },
        { helptopic::relativepaths, QStringLiteral("paden.html#relatieve-paden") },
        { helptopic::copying, QStringLiteral("kopieren.html#kopieer-vanuit-andere-routello") },
        { helptopic::zip, QStringLiteral("zip.html#zip-bestand-maken") },
        { helptopic::overview, QStringLiteral("overzicht.html#overzicht-maken") },
    };
    return pages;
}

QString manualfolderfor(const QString &programpath)
{
    const QDir folder = QFileInfo(programpath).absoluteDir();
    // cleanPath folds the "..": for a program at /usr/bin/maakroutello this gives
    // /usr/share/doc/maakroutello/handleiding.
    return QDir::cleanPath(folder.filePath(QStringLiteral(MAAKROUTELLO_MANUALDIR)));
}

QString helpfilefor(const QString &programpath)
{
    return QDir(manualfolderfor(programpath)).filePath(QStringLiteral("index.html"));
}

QUrl helpurlfor(const QString &programpath, helptopic topic)
{
    QString page = QStringLiteral("index.html");
    // The loop does not stop at a match, so a later entry for the same topic would win.
    for (const helppage &entry : helppages())
        if (entry.topic == topic)
            page = entry.page;
    // For "paden.html#relatieve-paden" hash is 10, giving file "paden.html" and fragment
    // "relatieve-paden"; with no '#' hash is -1 and left(-1) keeps the whole page.
    const qsizetype hash = page.indexOf(u'#');
    QUrl url = QUrl::fromLocalFile(QDir(manualfolderfor(programpath)).filePath(page.left(hash)));
    if (hash >= 0)
        url.setFragment(page.mid(hash + 1));
    return url;
}

