#pragma once

#include <QByteArray>
#include <QString>

#include "model/plainfile.h"

#include <zip.h>

#include <ctime>

// One file as libzip reads it while it writes the archive. It is opened only then and checked
// on what was opened, as the file collection checked it: a plain file, and one that really
// lies below the archive's folder unless the author chose it from outside. What was listed
// may have been swapped for a link or a pipe since. It is read no further than the size it
// had when libzip asked, so a file that grows cannot make the archive grow without end.
class zipmembersource
{
public:
    // `insidefolder`: the real folder the file must lie below; empty when it may lie anywhere.
    zipmembersource(const QString &path, const QByteArray &insidefolder);
    ~zipmembersource();
    zipmembersource(const zipmembersource &) = delete;
    zipmembersource &operator=(const zipmembersource &) = delete;

    // The libzip source over this object; libzip owns it, this object must outlive it.
    zip_source_t *create(zip_error_t *error);
    // Why reading failed, in Dutch; empty while it has not.
    QString failure() const { return m_failure; }

private:
    static zip_int64_t callback(void *self, void *data, zip_uint64_t length, zip_source_cmd_t cmd);
    zip_int64_t handle(void *data, zip_uint64_t length, zip_source_cmd_t cmd);
    // Opens the file and checks it; false with m_failure set.
    bool openchecked();
    // Reads size, time and permissions once; false with m_failure set.
    bool know();
    zip_int64_t stat(void *data, zip_uint64_t length);
    zip_int64_t open();
    zip_int64_t read(void *data, zip_uint64_t length);
    zip_int64_t fail(int code, const QString &why);

    QString m_path;
    QByteArray m_insidefolder;
    plainfile m_file;
    bool m_known = false; // size, time and mode are read
    zip_uint64_t m_size = 0;
    zip_uint64_t m_remaining = 0;
    time_t m_mtime = 0;
    zip_uint32_t m_mode = 0;
    QString m_failure;
    zip_error_t m_error;
};
