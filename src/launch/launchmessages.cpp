/*
 * Builds the texts the author sees when starting a program, or opening a file, a web address, the
 * manual or a linked guide, fails. Each function switches on the launchfailure it is given and
 * shows the target with the platform's separators. Failures a switch does not name fall into a
 * general text. The text for a missing Wine comes from winemissingmessage, and program names come
 * from programname.
 */
#include "launchmessages.h"

#include "neededprogram.h"

#include "platform/winebridge.h"

#include <QDir>

namespace
{

// The shared ending of settings messages, pointing the author to the "Plek Basissoftware" setting
// in the Paden menu.
const QString settingsplace
    = QStringLiteral("Geef de plek op onder \"Plek Basissoftware\" (menu Paden).");

QString shown(const QUrl &target)
{
    // A local file is shown as a native path, and anything else, such as a web address, as its URL
    // text.
    return target.isLocalFile() ? QDir::toNativeSeparators(target.toLocalFile())
                                : target.toString();
}

// A page a web browser shows: a web address, or a local HTML file.
bool isbrowserpage(const QUrl &target)
{
    // Any target that is not a local file counts as a browser page, whatever its scheme.
    if (!target.isLocalFile())
        return true;
    // The name is lower-cased first so that .HTML and .Htm match too.
    const QString name = target.toLocalFile().toLower();
    return name.endsWith(QLatin1String(".html")) || name.endsWith(QLatin1String(".htm"));
}

} // namespace

QString settingsprogrammessage(int program, launchfailure why, const QString &path)
{
    const QString name = programname(program);
    // noprogram shows only the program's name because no path was tried; the other cases also show
    // the path as tried.
    switch (why) {
    case launchfailure::noprogram:
        return QStringLiteral("%1 kan niet worden gestart: de plek van het programma is niet "
                              "bekend.\n%2")
            .arg(name, settingsplace);
    case launchfailure::programmissing:
        return QStringLiteral("%1 kan niet worden gestart: het programma %2 bestaat niet.\n"
                              "Geef de juiste plek op onder \"Plek Basissoftware\" (menu Paden).")
            .arg(name, QDir::toNativeSeparators(path));
    case launchfailure::winemissing:
        return winemissingmessage(path);
    // Any other failure, including a kind the switch does not name, is reported as the system
    // refusing to start the path.
    default:
        return QStringLiteral("%1 kan niet worden gestart: het systeem weigert %2 te starten "
                              "(is het wel een programma?).\n"
                              "Geef de juiste plek op onder \"Plek Basissoftware\" (menu Paden).")
            .arg(name, QDir::toNativeSeparators(path));
    }
}

QString programmessage(const QString &program, launchfailure why, const QString &fix)
{
    const QString name = QDir::toNativeSeparators(program);
    switch (why) {
    // `fix` is appended in every case except winemissing, which has its own text.
    case launchfailure::noprogram:
        return QStringLiteral("Er is geen programma gekozen om te starten.\n%1").arg(fix);
    case launchfailure::programmissing:
        return QStringLiteral("Het programma %1 kan niet worden gestart: het bestaat niet.\n%2")
            .arg(name, fix);
    case launchfailure::winemissing:
        return winemissingmessage(program);
    default:
        return QStringLiteral("Het programma %1 kan niet worden gestart: het systeem weigert het "
                              "(is het wel een programma?).\n%2")
            .arg(name, fix);
    }
}

QString openmessage(const QUrl &target, launchfailure why, const QString &fix)
{
    const QString name = shown(target);
    switch (why) {
    // Only a missing file uses `fix`; the other cases carry their own advice.
    case launchfailure::filemissing:
        return QStringLiteral("%1 kan niet worden geopend: het bestand bestaat niet.\n%2")
            .arg(name, fix);
    case launchfailure::noopener:
        // Without an opener, a web address or HTML page asks for a browser, and any other file
        // asks for a program for its type.
        if (isbrowserpage(target))
            return QStringLiteral("%1 kan niet worden geopend: er is geen webbrowser gevonden.\n"
                                  "Installeer een webbrowser, bijvoorbeeld Firefox.")
                .arg(name);
        return QStringLiteral("%1 kan niet worden geopend: er is op deze computer geen programma "
                              "dat dit soort bestand opent.\n"
                              "Installeer een programma voor dit soort bestand.")
            .arg(name);
    default:
        return QStringLiteral("%1 kan niet worden geopend: het programma dat het zou openen, gaf "
                              "een fout.\nOpen het bestand zelf om te zien wat er mis is.")
            .arg(name);
    }
}

QString manualmessage(const QUrl &page, launchfailure why)
{
    // The page is taken as a local file, and that path is what every text here shows.
    const QString file = QDir::toNativeSeparators(page.toLocalFile());
    switch (why) {
    case launchfailure::filemissing:
        return QStringLiteral("De handleiding kan niet worden geopend: %1 bestaat niet.\n"
                              "Installeer maakroutello opnieuw; de handleiding hoort erbij.")
            .arg(file);
    case launchfailure::noopener:
        return QStringLiteral("De handleiding kan niet worden geopend: er is geen webbrowser "
                              "gevonden.\nInstalleer een webbrowser, bijvoorbeeld Firefox. De "
                              "handleiding staat in %1.")
            .arg(file);
    default:
        return QStringLiteral("De handleiding kan niet worden geopend: de webbrowser gaf een "
                              "fout.\nOpen %1 zelf in een webbrowser.")
            .arg(file);
    }
}

QString linkedguidemessage(const QString &path, const QString &reason)
{
    const QString name = QDir::toNativeSeparators(path);
    // An empty reason means the file was not there; otherwise the reason is shown as given.
    if (reason.isEmpty())
        return QStringLiteral("De routello %1 kan niet worden geopend: het bestand bestaat niet.\n"
                              "Kies de routello opnieuw bij \"Naam bestand\" van dit item.")
            .arg(name);
    return QStringLiteral("De routello %1 kan niet worden geopend.\n%2").arg(name, reason);
}

QString nofilechosenmessage()
{
    return QStringLiteral("Bij dit item is geen bestand gekozen om te openen.\n"
                          "Kies het bestand bij \"Naam bestand\".");
}
