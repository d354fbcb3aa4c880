#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// The one way this program writes a file the user keeps (guide, settings, archive): into a
// temporary file beside it that replaces the old file only when every byte is written. `write`
// returns an empty string, or why it failed. On failure the old file is untouched and `error`
// says "Kan bestand <path> niet schrijven:" and the reason. A completed save is synced, folder
// too, so that it survives a power cut.
bool savefile(const QString &path, const std::function<QString(QIODevice &)> &write, QString *error);

bool savebytes(const QString &path, const QByteArray &bytes, QString *error);
