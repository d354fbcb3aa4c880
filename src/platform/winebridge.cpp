/*
 * Converts between Windows drive names and paths here through a Wine prefix, recognises Windows
 * programs by their "MZ" header, and starts them through Wine. startprogram asks startkindof
 * whether the call needs Wine and whether Wine is found, then starts the call as is or as
 * rewritten by winecall, which turns file arguments into drive names with windowspathfromunix.
 */
#include "winebridge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{

// The dosdevices entries that are drives ("c:" ... "z:"), as letter and folder.
QList<std::pair<QChar, QString>> drives(const QString &prefix)
{
    QList<std::pair<QChar, QString>> out;
    // Only letters whose winedrivefolder is not empty become drives, in letter order.
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const QString folder = winedrivefolder(QChar::fromLatin1(letter), prefix);
        if (!folder.isEmpty())
            out.append({ QChar::fromLatin1(letter), folder });
    }
    return out;
}

bool isinside(const QString &path, const QString &folder)
{
    // The added '/' keeps /home/ab from counting as inside /home/a; "/" holds every path.
    return folder == u"/" || path == folder || path.startsWith(folder + u'/');
}

} // namespace

QString unixpathfromwindows(const QString &name, const QString &prefix)
{
    return filenameresolver(prefix).resolvedrive(name);
}

QString windowspathfromunix(const QString &path, const QString &prefix)
{
    const QString full = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    // Compare real folders, as Wine does: the file's folder may be reached through a link.
    const QFileInfo info(full);
    // A missing file has no canonical path, so its parent is resolved and the name appended; with
    // the parent missing too, the cleaned path is used.
    QString real = info.exists() ? info.canonicalFilePath() : QString();
    if (real.isEmpty()) {
        const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
        real = parent.isEmpty() ? full : parent + u'/' + info.fileName();
    }
    QChar letter = u'z';
    QString root = QStringLiteral("/");
    bool found = false;
    for (const auto &[drive, folder] : drives(prefix)) {
        if (!isinside(real, folder))
            continue;
        // The strict ">" keeps the first letter among equal folders. With c: at /p/drive_c and z:
        // at /, /p/drive_c/a.sta picks c and gives C:\a.sta.
        if (!found || folder.size() > root.size()) {
            letter = drive;
            root = folder;
            found = true;
        }
    }
    // With no matching drive the letter stays z and the whole cleaned path follows; a "/" drive
    // keeps the leading slash.
    QString rest = found ? real.mid(root == u"/" ? 0 : root.size()) : full;
    // A path equal to its drive folder leaves nothing, so it becomes that drive's root, as in C:\.
    if (rest.isEmpty())
        rest = QStringLiteral("/");
    rest.replace(u'/', u'\\');
    return letter.toUpper() + u':' + rest;
}

bool iswindowsprogram(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A file that cannot be opened counts as not a Windows program.
    return file.read(2) == "MZ";
}

QString findwine()
{
    for (const QString &name : { QStringLiteral("wine"), QStringLiteral("wine64") }) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    // Debian's wine64 package without the wine wrapper keeps it here, off the search path.
    // ROUTELLO_NO_SYSTEM_WINE hides it, so that a system without Wine can be tried out.
    const QString debian = QStringLiteral("/usr/lib/wine/wine64");
    if (qEnvironmentVariableIsEmpty("ROUTELLO_NO_SYSTEM_WINE") && QFileInfo(debian).isExecutable())
        return debian;
    return {};
}

processcall winecall(const processcall &call, const QString &wine, const QString &prefix)
{
    processcall out;
    out.program = wine;
    out.workingfolder = call.workingfolder;
    out.arguments.append(call.program);
    for (const QString &argument : call.arguments) {
        // A file, or one to be made in an existing folder; "/S" and the like are switches of
        // Windows programs, not files in the root folder.
        const QFileInfo info(argument);
        const QString folder = info.absolutePath();
        // Only absolute arguments qualify: "/S" lies in "/" and, unless it exists, stays a switch;
        // /home/u/new.txt in an existing folder is converted before it exists.
        const bool isfile = argument.startsWith(u'/')
            && (info.exists() || (folder != u"/" && QFileInfo(folder).isDir()));
        out.arguments.append(isfile ? windowspathfromunix(argument, prefix) : argument);
    }
    return out;
}

QString winemissingmessage(const QString &program)
{
    return QStringLiteral("%1 is een Windows-programma. Om het te starten is Wine nodig, maar "
                          "Wine is niet geïnstalleerd (het programma \"wine\" is niet gevonden).\n"
                          "Installeer Wine (het pakket \"wine\") en probeer het opnieuw.")
        .arg(QDir::toNativeSeparators(program));
}

startkind startkindof(const processcall &call, QString *wine)
{
    // A call whose program cannot be read as a Windows program is started natively and left to
    // startdetached to fail.
    if (call.program.isEmpty() || !iswindowsprogram(call.program))
        return startkind::native;
    const QString found = findwine();
    if (wine)
        *wine = found;
    return found.isEmpty() ? startkind::winemissing : startkind::wine;
}

bool startprogram(const processcall &call, bool *winemissing)
{
    if (winemissing)
        *winemissing = false;
    QString wine;
    switch (startkindof(call, &wine)) {
    case startkind::native:
        return startdetached(call);
    case startkind::wine:
        return startdetached(winecall(call, wine));
    case startkind::winemissing:
        if (winemissing)
            *winemissing = true;
        return false;
    }
    return false;
}
