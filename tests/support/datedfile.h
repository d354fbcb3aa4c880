#pragma once

#include <QDateTime>
#include <QString>

// Writes a small file at `path` (creating folders) and dates it `modified`; false on failure.
bool writedatedfile(const QString &path, const QDateTime &modified = QDateTime::currentDateTime(),
    const QByteArray &bytes = "x");

// Dates an existing file or folder.
bool setmodified(const QString &path, const QDateTime &modified);
