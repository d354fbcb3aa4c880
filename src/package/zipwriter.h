#pragma once

#include <QList>
#include <QString>

// One file to put into an archive: where it is and its member name ('/' separated).
struct zipmember {
    QString path;
    QString name;
};

// What writing an archive did: how many members it wrote, or why it wrote nothing.
struct zipwriteresult {
    int count = 0;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// Adds the files to the archive `archivepath`, creating it when missing. A member of the same
// name is replaced, other members stay; a member whose size and time match its file is kept
// as it is, not compressed again. Already compressed kinds (pictures, media, archives) are
// stored, the rest deflated. The archive is written beside the old one and takes its place
// only when complete: on any error the old archive is untouched and `error` says why, with
// the path. A member name must stay inside the archive (issafemembername).
zipwriteresult writezip(const QString &archivepath, const QList<zipmember> &members);

// No leading '/', no '\', no drive, no "." or ".." segment, no empty segment.
bool issafemembername(const QString &name);

// Whether a file of this name is stored rather than deflated: its content is compressed.
bool isstoredkind(const QString &name);
