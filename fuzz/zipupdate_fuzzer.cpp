// The zip writer updating an existing archive made of arbitrary bytes: it reads the old
// archive through its own source and copies every old member beside the one it adds. Done,
// every old member is still there with the new one, but for those it names as dropped;
// failed, the old archive is untouched.
#include "workfolder.h"
#include "ziplisting.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>

using fuzzcheck::check;

namespace {

// Where the old archive is written for the writer.
QDir folder()
{
    return QDir(fuzzcheck::workfolder("zipupdate_fuzzer"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QFile added(folder().filePath(QStringLiteral("nieuw.txt")));
    check(added.open(QIODevice::WriteOnly) && added.write("nieuw\n") == 6, "cannot make the added file");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Only an archive libzip takes is worth updating; an empty input is no old archive.
    zip_t *archive = size > 0 ? fuzzcheck::openarchive(data, size) : nullptr;
    if (!archive)
        return 0;
    const QList<QByteArray> names = fuzzcheck::listmembers(archive, size);
    zip_discard(archive);

    const QString path = folder().filePath(QStringLiteral("oud.zip"));
    const QByteArray local = QFile::encodeName(path);
    std::FILE *file = std::fopen(local.constData(), "wb");
    check(file && std::fwrite(data, 1, size, file) == size && std::fclose(file) == 0, "cannot write the archive");

    const zipwriteresult result
        = writezip(path, {{folder().filePath(QStringLiteral("nieuw.txt")), QStringLiteral("nieuw.txt")}});
    if (!result.ok()) {
        QFile old(path);
        check(old.open(QIODevice::ReadOnly)
                  && old.readAll() == QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)),
              "a failed update changed the old archive");
        return 0;
    }
    int error = 0;
    zip_t *again = zip_open(local.constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    check(again != nullptr, "an updated archive does not open");
    check(zip_name_locate(again, "nieuw.txt", 0) >= 0, "the added member is missing");
    // Only members the writer names as dropped (unsafe names, links, devices) may be gone.
    qsizetype gone = 0;
    for (const QByteArray &name : names)
        gone += zip_name_locate(again, name.constData(), 0) < 0 ? 1 : 0;
    check(gone <= result.dropped.size(), "an old member is gone after an update");
    zip_discard(again);
    return 0;
}
