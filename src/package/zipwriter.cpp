#include "zipwriter.h"

#include "platform/savefile.h"
#include "zipfilesource.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <zip.h>

#include <cstdlib>
#include <memory>

namespace
{

// The best compression: documents are a part of a guide's bytes, so this costs little time and
// keeps the archive below the zip tool's, which also squeezes a little out of pictures.
constexpr zip_uint32_t deflatelevel = 9;

QString ziperror(zip_t *archive)
{
    return QString::fromLocal8Bit(zip_error_strerror(zip_get_error(archive)));
}

QString cannotwrite(const QString &archivepath, const QString &reason)
{
    return QStringLiteral("Kan archief %1 niet schrijven: %2.")
        .arg(QDir::toNativeSeparators(archivepath), reason);
}

// Whether the member `index` already holds the file as it is now: same size, and the same
// time to the two seconds a zip time can tell apart.
bool uptodate(zip_t *archive, zip_int64_t index, const QFileInfo &file)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0)
        return false;
    if (!(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_MTIME))
        return false;
    const qint64 seconds = file.lastModified().toSecsSinceEpoch();
    return qint64(stat.size) == file.size() && std::llabs(seconds - qint64(stat.mtime)) < 2;
}

} // namespace

bool issafemembername(const QString &name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\'))
        return false;
    const QStringList segments = name.split(u'/');
    if (segments.first().size() == 2 && segments.first().at(1) == u':')
        return false;
    for (const QString &segment : segments)
        if (segment.isEmpty() || segment == u"." || segment == u"..")
            return false;
    return true;
}

bool isstoredkind(const QString &name)
{
    static const QSet<QString> compressed { QStringLiteral("jpg"), QStringLiteral("jpeg"),
        QStringLiteral("png"), QStringLiteral("gif"), QStringLiteral("webp"), QStringLiteral("jp2"),
        QStringLiteral("heic"), QStringLiteral("mp3"), QStringLiteral("mp4"), QStringLiteral("m4a"),
        QStringLiteral("m4v"), QStringLiteral("aac"), QStringLiteral("ogg"), QStringLiteral("oga"),
        QStringLiteral("ogv"), QStringLiteral("opus"), QStringLiteral("flac"),
        QStringLiteral("wma"), QStringLiteral("wmv"), QStringLiteral("avi"), QStringLiteral("mov"),
        QStringLiteral("mkv"), QStringLiteral("webm"), QStringLiteral("mpg"),
        QStringLiteral("mpeg"), QStringLiteral("zip"), QStringLiteral("gz"), QStringLiteral("tgz"),
        QStringLiteral("bz2"), QStringLiteral("xz"), QStringLiteral("7z"), QStringLiteral("rar"),
        QStringLiteral("jar"), QStringLiteral("docx"), QStringLiteral("xlsx"),
        QStringLiteral("pptx"), QStringLiteral("odt"), QStringLiteral("ods"), QStringLiteral("odp"),
        QStringLiteral("epub") };
    return compressed.contains(QFileInfo(name).suffix().toLower());
}

zipwriteresult writezip(const QString &archivepath, const QList<zipmember> &members)
{
    zipwriteresult result;
    for (const zipmember &m : members) {
        if (!issafemembername(m.name)) {
            result.error = cannotwrite(
                archivepath, QStringLiteral("de naam %1 valt buiten het archief").arg(m.name));
            return result;
        }
    }

    zipfilesource source(archivepath);
    QString reason;
    if (!source.openold(&reason)) {
        result.error = cannotwrite(archivepath, reason);
        return result;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *file = source.create(&error);
    zip_t *archive = file ? zip_open_from_source(file, ZIP_CREATE, &error) : nullptr;
    if (!archive) {
        if (file)
            zip_source_free(file);
        result.error = cannotwrite(archivepath, QString::fromLocal8Bit(zip_error_strerror(&error)));
        zip_error_fini(&error);
        return result;
    }
    zip_error_fini(&error);
    const auto fail = [&](const QString &reason) {
        zip_discard(archive);
        result.count = 0;
        result.error = cannotwrite(archivepath, reason);
        return result;
    };

    QSet<QString> written;
    bool changed = false;
    for (const zipmember &m : members) {
        // The same file named twice is one member.
        if (written.contains(m.name))
            continue;
        const QFileInfo file(m.path);
        if (!file.isFile())
            return fail(QStringLiteral("bestand %1 kan niet gelezen worden")
                            .arg(QDir::toNativeSeparators(m.path)));
        written.insert(m.name);

        const QByteArray name = m.name.toUtf8();
        const zip_int64_t existing = zip_name_locate(archive, name.constData(), 0);
        if (existing >= 0 && uptodate(archive, existing, file))
            continue;
        // libzip reads the file only while writing; a file it cannot read is named now.
        QFile readable(m.path);
        if (!readable.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("bestand %1 kan niet gelezen worden")
                            .arg(QDir::toNativeSeparators(m.path)));
        readable.close();
        changed = true;
        const QByteArray path = QFile::encodeName(m.path);
        zip_source_t *source = zip_source_file(archive, path.constData(), 0, -1);
        if (!source)
            return fail(ziperror(archive));
        const zip_int64_t index
            = zip_file_add(archive, name.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return fail(ziperror(archive));
        }
        const bool store = isstoredkind(m.name);
        if (zip_set_file_compression(archive, zip_uint64_t(index),
                store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, store ? 0 : deflatelevel)
            != 0)
            return fail(ziperror(archive));
    }
    if (!changed) {
        zip_discard(archive);
        result.count = int(written.size());
        return result;
    }
    // Written into a temporary file beside the archive that takes its place only when every
    // member is in it.
    bool closed = false;
    QString saveerror;
    const bool saved = savefile(
        archivepath,
        [&](QIODevice &output) {
            source.setoutput(&output);
            closed = true;
            if (zip_close(archive) == 0)
                return QString();
            const QString why
                = source.writeerror().isEmpty() ? ziperror(archive) : source.writeerror();
            zip_discard(archive);
            return why;
        },
        &saveerror);
    if (!closed)
        zip_discard(archive);
    if (!saved) {
        result.error = saveerror;
        return result;
    }
    result.count = int(written.size());
    return result;
}
