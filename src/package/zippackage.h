#pragma once

#include "model/filecollection.h"
#include "zipwriter.h"

#include <QList>
#include <QString>

// The archive beside the guide: its full path with the extension ".zip". Only the file name
// is lower-cased, the folder is where the guide is.
QString archivename(const QString &guidefullpath);

// Whether a collected file starts ticked: not when its folder lies above the guide's folder,
// on a network path or on another drive.
bool tickedbydefault(const tbestand &entry);

// The members for the chosen entries of a collection, in its order.
QList<zipmember> zipmembers(const filecollection &files, const QList<qsizetype> &chosen);

// The entries of a collection that start ticked, by their index.
QList<qsizetype> tickedentries(const filecollection &files);
