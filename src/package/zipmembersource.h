#pragma once

#include <QByteArray>
#include <QString>

#include "model/plainfile.h"
#include "zippacker.h"

#include <zip.h>

#include <ctime>

// One file as libzip reads it while it writes the archive. Given a packer, it takes the member
// from there, read and deflated on another core, and hands libzip the deflated bytes as they
// are. A file too large to hold in memory (or any, without a packer) is read here: opened only
// then and checked on what was opened, as the file collection checked it: a plain file, and
// one that really lies below the archive's folder unless the author chose it from outside.
// What was listed may have been swapped for a link or a pipe since. It is read no further than
// the size it had when libzip asked, so a file that grows cannot make the archive grow without
// end.
class zipmembersource
{
public:
    // `insidefolder`: the real folder the file must lie below; empty when it may lie anywhere.
    zipmembersource(const QString &path, const QByteArray &insidefolder);
    ~zipmembersource();
    zipmembersource(const zipmembersource &) = delete;
    zipmembersource &operator=(const zipmembersource &) = delete;

    // The member comes from job `job` of `packer`, which must outlive this source.
    void setpacker(zippacker *packer, qsizetype job);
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
    // Takes the member from the packer, once; false with m_failure set.
    bool takepacked();
    zip_int64_t handlepacked(void *data, zip_uint64_t length, zip_source_cmd_t cmd);

    QString m_path;
    QByteArray m_insidefolder;
    plainfile m_file;
    bool m_known = false; // size, time and mode are read
    zip_uint64_t m_size = 0;
    zip_uint64_t m_remaining = 0;
    time_t m_mtime = 0;
    zip_uint32_t m_mode = 0;
    QString m_failure;
    zippacker *m_packer = nullptr;
    qsizetype m_job = -1;
    bool m_taken = false;
    packedfile m_packed;
    zip_uint64_t m_packedsize = 0; // the bytes handed over, kept after they are freed
    zip_uint64_t m_offset = 0;
    zip_error_t m_error;
};
