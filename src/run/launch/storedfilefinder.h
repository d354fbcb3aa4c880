#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Answers whether stored names (a guide's convention: '\' separators, relative to the guide's
// folder) name existing files, as absolutename resolves them: "." and ".." folded, components
// matched without regard to case when the exact path does not exist, drive letters and network
// names never found. Folder listings are kept for the finder's life, so one check that meets
// many names of other case lists each folder once.
class storedfilefinder
{
public:
    // Whether `name` names an existing file (not a folder); `basefolder` must be absolute.
    bool exists(const QString &name, const QString &basefolder);

private:
    struct listing {
        QHash<QString, bool> exact; // entry name -> whether it is a file
        QHash<QString, QString> lower; // lower-case name -> the first such entry in name order
    };
    const listing &listingof(const QString &folder);

    QHash<QString, listing> m_listings; // by folder
    QString m_base; // the last base folder, and its encoded form with a '/'
    QByteArray m_encodedbase;
    QByteArray m_path; // reused for every look-up
};
