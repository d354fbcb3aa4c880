#pragma once

#include "model/filecollection.h"
#include "zipwriter.h"

#include <QList>
#include <QString>

// The archive beside the guide: its full path with the extension ".zip". Only the file name
// is lower-cased, the folder is where the guide is.
QString archivename(const QString &guidefullpath);

// Whether a collected file starts ticked: not when its folder lies above the guide's folder,
// on a network path or on another drive, nor when it really lies outside the guide's folder
// (a symbolic link to a file elsewhere).
bool tickedbydefault(const tbestand &entry);

// The members for the chosen entries of a collection, in its order.
QList<zipmember> zipmembers(const filecollection &files, const QList<qsizetype> &chosen);

// The entries of a collection that start ticked, by their index.
QList<qsizetype> tickedentries(const filecollection &files);

// One line per name the collection refused, in the form of the file check's lines: the
// guide, the item's caption and the name with its control characters shown.
QStringList refusedlines(const filecollection &files, const QString &guidename);

// The report after writing: the count, then each member left out of the old archive.
QString zipreport(const zipwriteresult &written);
