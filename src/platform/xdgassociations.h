#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One file type for the freedesktop desktop: its MIME type, description and extensions, and
// the program that opens it (none: the type is only declared).
struct xdgfiletype {
    QString mimetype; // "application/x-routello-numora"
    QString description;
    QStringList extensions; // lower case, without the dot
    QString desktopid; // "routello-numora.desktop"; empty when no program opens it
    QString programname; // the entry's Name=
    QStringList command; // the program and its arguments before the file
};

// Where the user's own desktop data lives: $XDG_DATA_HOME and $XDG_CONFIG_HOME, or their
// defaults under the home folder.
QString xdgdatahome();
QString xdgconfighome();

// Writes the user's file types: one shared-mime-info package `packagename`.xml declaring all
// of `types` (globs match without regard to case), a desktop entry per program, each program
// the default for its type in mimeapps.list (other lines kept), then lets update-mime-database
// and update-desktop-database rebuild their caches when installed. Only under the two XDG
// folders. Returns the problems met, one line each (empty: all done).
QStringList registerfiletypes(const QString &packagename, const QList<xdgfiletype> &types);

// The text of `mimeapps` with `defaults` (MIME type -> desktop id) set in its
// [Default Applications] section; every other line stays.
QByteArray withdefaults(
    const QByteArray &mimeapps, const QList<std::pair<QString, QString>> &defaults);
