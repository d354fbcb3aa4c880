#pragma once
// What the zip fuzzers share: an old archive listed, looked up and read as the zip writer
// meets it.

#include "fuzzcheck.h"

#include "package/zipwriter.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <zip.h>

#include <algorithm>
#include <cstddef>

namespace fuzzcheck {

// A deflate bomb in a few bytes must not make one input take seconds.
constexpr zip_uint64_t readbound = 1 << 16;

// The members' data, at most readbound in all. libzip does not hold a member to the size the
// directory gives, so neither does this.
inline void readmembers(zip_t *archive, zip_int64_t count)
{
    char chunk[4096];
    zip_uint64_t left = readbound;
    for (zip_int64_t i = 0; i < count && left > 0; ++i) {
        zip_file_t *member = zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (!member)
            continue;
        while (left > 0) {
            const zip_int64_t n = zip_fread(member, chunk, std::min<zip_uint64_t>(sizeof chunk, left));
            if (n <= 0)
                break;
            left -= zip_uint64_t(n);
        }
        zip_fclose(member);
    }
}

// The names of the members, as the writer looks them up.
inline QList<QByteArray> listmembers(zip_t *archive, size_t size)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // A central directory entry takes 46 bytes at least.
    check(count >= 0 && zip_uint64_t(count) <= size / 46, "more members than the input can hold");
    QList<QByteArray> names;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        const char *name = zip_get_name(archive, zip_uint64_t(i), 0);
        if (!name)
            continue;
        names.append(QByteArray(name));
        issafemembername(QString::fromUtf8(name));
        // The writer finds the member it replaces by name: the first of that name.
        const zip_int64_t found = zip_name_locate(archive, name, 0);
        check(found >= 0 && found <= i, "a listed name is not found");
    }
    readmembers(archive, count);
    return names;
}

// The archive in `data` opened from memory as the writer opens an old one: created when
// missing, no consistency check. Nothing is written: the archive is discarded. Null when
// libzip does not take it as an archive.
inline zip_t *openarchive(const void *data, size_t size)
{
    zip_error_t error;
    zip_error_init(&error);
    // Not copied: libzip must stay inside these bytes.
    zip_source_t *source = zip_source_buffer_create(data, size, 0, &error);
    check(source != nullptr, "cannot make a source over the input");
    zip_t *archive = zip_open_from_source(source, ZIP_CREATE, &error);
    zip_error_fini(&error);
    if (!archive)
        zip_source_free(source);
    return archive;
}

} // namespace fuzzcheck
