#pragma once

#include <QString>
#include <QStringList>

// The full path of the program `name` on the search path (or in `paths` when given), trying
// the name as written, in lower and in upper case, and each without an ".exe" extension, since
// guides name programs as on Windows. Empty when none is found.
QString findprogram(const QString &name, const QStringList &paths = QStringList());
