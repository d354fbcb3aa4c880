#pragma once

#include "model/settings.h"

#include <QList>
#include <QString>
#include <QStringList>

// One association as it was made or skipped: the program, its extensions and what happened.
struct associationrow {
    QString name; // "Numora", ..., "Routello"
    QString mimetype;
    QStringList extensions; // lower case, without the dot
    QString program; // the full path that opens them
    bool registered = false;
};

struct associationresult {
    QList<associationrow> rows;
    QStringList problems; // files that could not be written, tools that failed
};

// Registers the sibling programs' document types and the guide type with their programs on the
// user's desktop: the programs' full paths from `settings`, the guides with `guideprogram`.
// A Windows program is opened through `starter` (the command-line tool's "start", which passes
// the file to Wine in its Windows form). A program that names no existing file is skipped.
associationresult createassociaties(
    const tsettings &settings, const QString &guideprogram, const QString &starter);

// One line per row ("Numora: *.nmr ... -> /opt/NUMORA.EXE", or why it was skipped), then the
// problems.
QStringList associationlines(const associationresult &result);
