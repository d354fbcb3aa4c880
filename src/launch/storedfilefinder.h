#pragma once

#include "platform/filenames.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>

// Answers whether stored names name existing files, as absolutename resolves them, for a walk
// that asks about many names (the file check). What it learns is kept for its life (one check):
// the prefix's drives, and per folder part of the names (such as "Plaatjes\") which folder it
// resolves to and that folder's listing. A folder is listed when a name of other case or a
// missing name is met in it, or when many of its names are asked; from then on its names are
// answered without a look-up each.
class storedfilefinder
{
public:
    // Whether `name` names an existing file (not a folder); `basefolder` should be absolute.
    bool exists(const QString &name, const QString &basefolder);

private:
    // A folder part of names as they are written, below one base folder.
    struct folderstate {
        int asked = 0;
        bool resolved = false; // listed, or known to be no folder
        std::shared_ptr<const folderlisting> listed; // null when it is no folder
        QByteArray encoded; // the folder as written, in the system's encoding, with a '/'
    };
    // A base folder (the guide's folder, a drive's folder, the root) and the folder parts of
    // the names asked below it.
    struct basestate {
        QString folder; // absolute and folded; empty for the root, so that folder + '/' holds one
        QHash<QString, folderstate> folders; // by folder part as written, with its separator
    };
    // A folder part asked about this often is listed: one listing then costs less than the
    // look-ups.
    static constexpr int listthreshold = 16;

    // `name` with nothing to fold, below `basefolder`.
    bool existsbelow(QStringView name, const QString &basefolder);
    // `name` through the resolver, for names to fold.
    bool resolvedexists(const QString &name, const QString &basefolder);
    basestate &baseof(const QString &basefolder);

    filenameresolver m_resolver;
    QHash<QString, std::shared_ptr<basestate>> m_bases; // by base folder as given
    QString m_lastbase; // the base folder asked last, and its state
    basestate *m_last = nullptr;
    QByteArray m_path; // reused for every look-up
};
