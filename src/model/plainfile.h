#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// A file whose bytes may go into an archive, opened once and checked on what was opened: a
// regular file on a file system that stores it. A folder, device or pipe is none (a device
// never ends, a pipe keeps the reader waiting), and neither is a file of /proc or /sys, whose
// content the kernel makes up as it is read and may hold the environment of this process.
class plainfile
{
public:
    plainfile() = default;
    ~plainfile();
    plainfile(const plainfile &) = delete;
    plainfile &operator=(const plainfile &) = delete;

    // Opens `path` for reading, following symbolic links, without waiting on a pipe. False,
    // with the reason in Dutch, when it cannot be opened or is no plain file.
    bool open(const QString &path, QString *why = nullptr);
    void close();

    int descriptor() const { return m_fd; }
    qint64 size() const { return m_size; }
    QDateTime lastmodified() const { return m_modified; }
    // Where the opened file really is, every symbolic link resolved, as the system spells it.
    QByteArray realpath() const;

private:
    int m_fd = -1;
    QByteArray m_path;
    qint64 m_size = 0;
    QDateTime m_modified;
};

// Whether `path` is a plain file (opened and checked, then closed again).
bool isplainfile(const QString &path);

// The real path of the folder `folder` (every symbolic link resolved); empty when it is gone.
QByteArray realfolder(const QString &folder);

// Whether the real path `real` lies below the real folder `folder`.
bool liesbelow(const QByteArray &real, const QByteArray &folder);
