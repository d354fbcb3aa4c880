#pragma once

#include "tstartplanning.h"

#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;

// The version the writer writes and the newest the reader accepts.
constexpr qint32 currentguideversion = 38;

// The exact texts of the reader's warnings.
QString loaderrortext();   // "Fout bij laden"
QString newerversiontext(); // "Dit bestand is aangemaakt met latere versie van de Routello\rKan bestand niet laden."

// The version of the guide file read last; the item and picture readers consult it.
extern qint32 fileversion;

struct guidereadresult
{
    std::unique_ptr<tstartplanning> doc; // null only when the file could not be opened
    QStringList warnings;                // the warnings the reader would show, in order
    QString error;                       // why the file could not be opened
    qint32 fileversion = 0;
    // Whether what was read is less than the file: a reader error, a lost position check, an
    // empty or foreign file, a newer version. Writing it back would lose the rest.
    bool damaged() const { return !warnings.isEmpty(); }
};

// Reads a guide from a device positioned at its first byte. Never fails outward: a damaged
// guide gives what could be read plus a warning; a newer one a new empty guide.
guidereadresult readguide(QIODevice &device);

// Reads a guide file; `filename` is kept as given and made absolute against the current
// directory for `fullpath` and `folder`.
guidereadresult readguidefile(const QString &filename);

// Writes the guide as version 38. Fails, writing nothing, when a text has no Windows-1252
// form; `error` then names it.
bool writeguide(const tstartplanning &doc, QIODevice &device, QString *error);

// Writes the guide to its `fullpath` through a temporary file, so a failure keeps the old file.
// On success `folder` is set from `fullpath` and `changed` is cleared; on failure both stay.
bool writeguidefile(tstartplanning &doc, QString *error);
