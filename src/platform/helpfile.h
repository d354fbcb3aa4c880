#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// The part of the manual a "Help" command opens.
enum class helptopic {
    contents, // the main window's and the intro window's "Help"
    titles, // "Titels en Vormgeving"
    adjustment, // "Aanpassen font en achtergrond"
    relativepaths, // "Relatieve paden"
    copying, // "Kopieer vanuit andere routello"
    zip, // "Zip bestand maken"
    overview, // "Overzicht maken"
};

// Each topic with its page and anchor in the manual ("page.html#anchor"), in one table.
struct helppage {
    helptopic topic;
    QString page;
};
const QList<helppage> &helppages();

// The manual's folder for the program at `programpath`: share/doc/maakroutello/handleiding under
// the program's prefix, where both the installation and the build tree put it.
QString manualfolderfor(const QString &programpath);

// The manual's contents page for the program at `programpath` (it may be missing: then the
// shell's complaint names what is missing).
QString helpfilefor(const QString &programpath);

// The page, with its anchor, that `topic` opens for the program at `programpath`.
QUrl helpurlfor(const QString &programpath, helptopic topic);

