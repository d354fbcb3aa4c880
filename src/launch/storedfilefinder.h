#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>

// Answers whether stored names (a guide's convention: '\' separators, relative to the guide's
// folder) name existing files, as absolutename resolves them: "." and ".." folded, components
// matched without regard to case when the exact path does not exist, drive letters found only
// through the Wine prefix's drives, network names never. A folder is listed when a name of other case is met in it or when many of
// its names are asked; listings are kept for the finder's life (one check), so each folder is
// listed once at most and then answers for its names without a look-up each.
class storedfilefinder
{
public:
    // Whether `name` names an existing file (not a folder); `basefolder` must be absolute.
    bool exists(const QString &name, const QString &basefolder);

private:
    struct listing {
        QHash<QString, bool> exact; // entry name -> whether it is a file
        QHash<QString, QString> lower; // lower-case name -> the first such entry in name order

        // The entry `name` stands for: itself, else the first of other case; empty for none.
        QString entry(const QString &name) const;
        bool isfile(const QString &name) const;
    };
    // How often the exact folder of a name was asked about, and its listing once it has one.
    struct folderstate {
        int asked = 0;
        std::shared_ptr<const listing> listed;
    };
    // A folder asked about this often is listed: one listing then costs less than the look-ups.
    static constexpr int listthreshold = 16;

    // The listing of an existing folder, made once; null when `folder` is no folder.
    std::shared_ptr<const listing> listingof(const QString &folder);

    QHash<QString, std::shared_ptr<const listing>> m_listings; // by folder
    QHash<QByteArray, folderstate> m_folders; // by encoded folder, as names were asked
    QString m_base; // the last base folder, and its encoded form with a '/'
    QByteArray m_encodedbase;
    QByteArray m_path; // reused for every look-up
};
