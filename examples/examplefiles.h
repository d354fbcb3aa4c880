#pragma once

// What the example generators share: an empty guide to fill, items added in order, pictures
// encoded as files, and the guides and files written into the example's folder.

#include "model/tstartplanning.h"

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

#include <memory>

// A generator's main: checks that the one argument names the folder, makes it, and fills it
// with `write`. Pictures and text are drawn without a screen, the same way wherever it runs.
int rungenerator(int argc, char **argv, bool (*write)(const QDir &folder));

// A new guide whose root has no children yet; `datevalue` is fixed so the output repeats.
std::unique_ptr<tstartplanning> emptyguide(double datevalue);

// A new item of `kind` appended to `parent`'s children.
tstarter *additem(tstartplanning &doc, tstarter *parent, const QString &caption, qint32 kind);

// The picture as a file of `format` ("JPG", "PNG", "BMP").
QByteArray picturefile(const QImage &image, const char *format, int quality = -1);

// Writes `doc` to `path` as a guide file; says why on standard error when it fails.
bool saveguide(tstartplanning &doc, const QString &path);

// Writes `bytes` to `path`, making its folder; `executable` marks it as a program.
bool writefile(const QString &path, const QByteArray &bytes, bool executable = false);
