#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <memory>
#include <optional>

// Stored file names keep the guide's convention: '\' separators, relative to the guide's folder,
// or absolute ("C:\…" from Windows, "\\server\share\…", "/home/…" from here). The rules that
// make them into paths on this system live here, once: a drive goes through the Wine prefix's
// drives, "." and ".." are folded, and when the exact path does not exist each component is
// matched without regard to case (an exact name wins, else the first of other case in name
// order). Everything that opens, starts, checks, lists or packs stored names goes through them.

// '\' and '/' both separate the components of a stored name.
inline bool isfilenameseparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

// "C:…": an ASCII letter and a colon.
bool hasdriveletter(QStringView name);

// "\\server\share\…" with either separator: a name that cannot exist here.
bool isnetworkname(QStringView name);

// A stored name is absolute when it holds a ':' (a drive) or starts with '/'.
bool isabsolutename(const QString &name);

// Whether two file names are the same without regard to case.
bool samefilename(QStringView a, QStringView b);

// A stored name split into where it is rooted and the components below that root.
struct storedname {
    bool rooted = false; // false: a relative name, or a ':' that is no drive; lies on no drive
    QString drive; // "C:", "\\server\share", or "" for a '/'-rooted name
    QStringList parts; // folders then the file name (possibly empty)
};
storedname splitstoredname(const QString &name);

// `names` without empty ones and ".", each ".." taking away the name before it (at the root it
// goes nowhere).
QStringList foldnames(const QStringList &names);

// An absolute '/' path with "." and ".." folded and no doubled or trailing '/'.
QString foldpath(const QString &path);

// $WINEPREFIX, else ~/.wine; the prefix need not exist.
QString wineprefix();

// The folder that drive `letter` of the prefix stands for (its dosdevices link, followed);
// empty when the prefix has no such drive.
QString winedrivefolder(QChar letter, const QString &prefix = wineprefix());

// The entries of one folder, for matching a component without regard to case.
class folderlisting
{
public:
    // The listing of `folder`; null when it is no folder.
    static std::shared_ptr<const folderlisting> of(const QString &folder);

    // The entry `name` stands for: itself when it is there, else the first entry of other case
    // in name order; empty when there is none.
    QString entry(QStringView name) const;
    // Whether the entry `name` stands for is a file (not a folder, not a broken link).
    bool isfile(QStringView name) const;

private:
    struct match {
        QString name;
        bool isfile = false;
    };
    QHash<QString, bool> m_exact; // entry -> whether it is a file
    QHash<QString, match> m_folded; // case-folded name -> the first such entry in name order
};

// Resolves stored names. The prefix's drives and the listings of folders are looked up once and
// kept for its life, so one resolver serves one walk (a file check) and is then dropped.
class filenameresolver
{
public:
    // An empty `prefix` stands for wineprefix(), looked up when a drive is first asked for.
    explicit filenameresolver(const QString &prefix = QString());

    // `name` made into a path here against `basefolder` (absolute, or taken against the
    // current folder): '\' becomes '/', "." and ".." are folded, components are matched without
    // regard to case when the exact path does not exist (the folded path when nothing matches).
    // A drive name goes through the prefix's drives, else it stays as it is, as does a network
    // name: neither can exist here.
    QString resolve(const QString &name, const QString &basefolder);

    // The path a drive name stands for through the prefix's drives, matched as resolve does;
    // below the drive's root, where ".." goes nowhere. Empty when `name` has no drive or the
    // prefix does not have it.
    QString resolvedrive(const QString &name);

    // `path` (taken against the current folder) as it exists on disk, components matched
    // without regard to case when the exact path does not exist; empty when nothing matches.
    QString findexisting(const QString &path);

    // The folder drive `letter` stands for; empty when the prefix has no such drive.
    QString drivefolder(QChar letter);

    // The listing of `folder`; null when it is no folder.
    std::shared_ptr<const folderlisting> listing(const QString &folder);

private:
    // `path` (absolute, folded) when it exists, else what findexisting makes of it, else itself.
    QString existingor(const QString &path);

    std::optional<QString> m_prefix;
    std::array<std::optional<QString>, 26> m_drives;
    QHash<QString, std::shared_ptr<const folderlisting>> m_listings;
};

// One name resolved once (filenameresolver().resolve).
QString absolutename(const QString &name, const QString &basefolder);

// One path found once (filenameresolver().findexisting).
QString findexistingpath(const QString &path);
