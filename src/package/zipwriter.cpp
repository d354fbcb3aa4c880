#include "zipwriter.h"

#include "model/filecollection.h"
#include "model/plainfile.h"
#include "platform/savefile.h"
#include "zipdeflate.h"
#include "zipfilesource.h"
#include "zipmembercheck.h"
#include "zipmembersource.h"
#include "zippacker.h"
#include "zipproof.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

// For a file too large to deflate whole in memory, which libzip deflates with zlib as it
// writes: the zip tool's level.
constexpr zip_uint32_t streamlevel = 6;

QString ziperror(zip_t *archive)
{
    return QString::fromLocal8Bit(zip_error_strerror(zip_get_error(archive)));
}

QString cannotwrite(const QString &archivepath, const QString &reason)
{
    return QStringLiteral("Kan archief %1 niet schrijven: %2.")
        .arg(QDir::toNativeSeparators(archivepath), reason);
}

// Whether the member `index` already holds the file at `path` as it is now: a plain file of
// the same size, and the same time to the two seconds a zip time can tell apart. Such a file
// is not read, so it is only looked at, not opened and followed to where it really lies.
bool uptodate(zip_t *archive, zip_int64_t index, const QString &path)
{
    zip_stat_t member;
    zip_stat_init(&member);
    if (zip_stat_index(archive, zip_uint64_t(index), 0, &member) != 0)
        return false;
    if (!(member.valid & ZIP_STAT_SIZE) || !(member.valid & ZIP_STAT_MTIME))
        return false;
    struct stat file {
    };
    if (::stat(QFile::encodeName(path).constData(), &file) != 0 || !S_ISREG(file.st_mode))
        return false;
    return zip_uint64_t(file.st_size) == member.size
        && std::llabs(qint64(file.st_mtime) - qint64(member.mtime)) < 2;
}

// Why an old member may not stay, as the report shows it; empty when it may. Its name must
// stay inside the folder it is unpacked into (a folder entry ends in '/'), and it must be a
// file or a folder: a link could make later members land outside.
QString unsafemember(zip_t *archive, zip_uint64_t index)
{
    const char *raw = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
    const QString name = raw ? QString::fromUtf8(raw) : QString();
    const QString bare = name.endsWith(u'/') ? name.chopped(1) : name;
    if (!issafemembername(bare))
        return QStringLiteral("%1 (de naam valt buiten het archief)").arg(shownname(name));
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0
        && system == ZIP_OPSYS_UNIX) {
        const zip_uint32_t type = (attributes >> 16) & S_IFMT;
        if (type != 0 && type != S_IFREG && type != S_IFDIR)
            return QStringLiteral("%1 (geen gewoon bestand)").arg(shownname(name));
    }
    return {};
}

QString damagedtext(const QString &archivepath, const damagedmember &member)
{
    return QStringLiteral("Het zipbestand %1 is beschadigd: %2 klopt niet (%3). "
                          "Het is niet veranderd.")
        .arg(QDir::toNativeSeparators(archivepath), member.name, member.why);
}

} // namespace

bool issafemembername(const QString &name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\')
        || hascontrolcharacter(name))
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

zipwriteresult writezip(
    const QString &archivepath, const QList<zipmember> &members, zipmode mode, int threads)
{
    zipwriteresult result;
    for (const zipmember &m : members) {
        if (!issafemembername(m.name)) {
            result.error = cannotwrite(archivepath,
                hascontrolcharacter(m.name)
                    ? QStringLiteral("de naam %1 bevat een stuurteken").arg(shownname(m.name))
                    : QStringLiteral("de naam %1 valt buiten het archief").arg(m.name));
            return result;
        }
    }
    if (mode == zipmode::renew && members.isEmpty())
        return result;
    const QByteArray insidefolder = realfolder(QFileInfo(archivepath).absolutePath());

    zipfilesource source(archivepath);
    QString reason;
    if (mode == zipmode::update && !source.openold(&reason)) {
        result.error = cannotwrite(archivepath, reason);
        return result;
    }
    // The old archive as it was opened: proven whole before, its members need no reading back.
    archiveidentity oldidentity;
    const bool identified
        = source.olddescriptor() >= 0 && identifyarchive(source.olddescriptor(), &oldidentity);
    const bool proven = identified && isproven(archivepath, oldidentity);
    // Makes the new members ready on every core; it outlives the sources that take from it.
    zippacker packer;
    // Sources that libzip reads while it writes; they live until the archive is closed.
    std::vector<std::unique_ptr<zipmembersource>> files;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *file = source.create(&error);
    zip_t *archive = file ? zip_open_from_source(file,
                         mode == zipmode::renew ? ZIP_CREATE | ZIP_TRUNCATE : ZIP_CREATE, &error)
                          : nullptr;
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
        result.dropped.clear();
        result.error = cannotwrite(archivepath, reason);
        return result;
    };

    const zip_int64_t oldcount = zip_get_num_entries(archive, 0);
    // Indexes of the old members that stay as they are.
    QSet<zip_uint64_t> kept;
    for (zip_uint64_t i = 0; i < zip_uint64_t(std::max<zip_int64_t>(oldcount, 0)); ++i) {
        const QString why = unsafemember(archive, i);
        if (why.isEmpty()) {
            kept.insert(i);
            continue;
        }
        if (zip_delete(archive, i) != 0)
            return fail(ziperror(archive));
        result.dropped.append(why);
    }

    // Members that stay are copied as they are, checksum and all: a damaged one would be passed
    // on unnoticed, so each is read back first, unless the archive is one this program wrote
    // or read back whole and is unchanged since. The reading starts now and runs beside the
    // rest; a damaged member that is then replaced does not count. The writing is thrown away
    // when a member that stays turns out damaged.
    std::atomic<bool> stopcheck { false };
    std::future<QList<damagedmember>> check;
    if (!proven && !kept.isEmpty()) {
        QList<zip_uint64_t> stay = kept.values();
        std::sort(stay.begin(), stay.end());
        check = std::async(std::launch::async, damagedmembers, QFile::encodeName(archivepath), stay,
            std::cref(stopcheck));
    }
    // On an early return the reading stops before the future waits for it.
    struct checkstopper {
        std::atomic<bool> &stop;
        ~checkstopper() { stop = true; }
    } stopper { stopcheck };
    const auto firstdamaged = [&]() -> damagedmember {
        if (!check.valid())
            return {};
        for (const damagedmember &d : check.get())
            if (d.index == wholearchive || kept.contains(d.index))
                return d;
        return {};
    };

    QHash<QString, QString> written; // member name -> the file it holds
    // The workers make each member to write ready as soon as it is added; libzip writes them
    // in the same order, but for old members replaced in their place.
    packer.start(threads > 0 ? threads : corecount());
    bool changed = !result.dropped.isEmpty();
    std::vector<char> head(trialsize);
    for (const zipmember &m : members) {
        const QString path = QDir::cleanPath(m.path);
        const auto same = written.constFind(m.name);
        if (same != written.constEnd()) {
            // The same file named twice is one member; two files by one name would lose one.
            if (*same == path)
                continue;
            return fail(
                QStringLiteral("%1 en %2 hebben in het archief dezelfde naam %3")
                    .arg(QDir::toNativeSeparators(*same), QDir::toNativeSeparators(path), m.name));
        }
        const QByteArray name = m.name.toUtf8();
        const zip_int64_t existing = zip_name_locate(archive, name.constData(), 0);
        if (existing >= 0 && uptodate(archive, existing, m.path)) {
            written.insert(m.name, path);
            continue;
        }
        // Checked now for a clear message; checked again when it is read.
        plainfile plain;
        QString why;
        if (!plain.open(m.path, &why))
            return fail(QStringLiteral("bestand %1 kan niet gelezen worden: %2")
                            .arg(QDir::toNativeSeparators(m.path), why));
        if (!m.outside && !liesbelow(plain.realpath(), insidefolder))
            return fail(QStringLiteral("bestand %1 ligt buiten de map van het archief")
                            .arg(QDir::toNativeSeparators(m.path)));
        written.insert(m.name, path);
        // Stored or deflated is settled now, from the name and the first bytes, as libzip
        // needs to know before it writes.
        ssize_t n;
        do {
            n = pread(plain.descriptor(), head.data(), head.size(), 0);
        } while (n < 0 && errno == EINTR);
        const bool store = storesmember(m.name, head.data(), size_t(std::max<ssize_t>(n, 0)));
        const qint64 size = plain.size();
        plain.close();
        changed = true;
        const QByteArray folder = m.outside ? QByteArray() : insidefolder;
        files.push_back(std::make_unique<zipmembersource>(m.path, folder));
        files.back()->setpacker(&packer, packer.add({ m.path, folder, store, size }));
        zip_error_init(&error);
        zip_source_t *data = files.back()->create(&error);
        zip_error_fini(&error);
        if (!data)
            return fail(ziperror(archive));
        const zip_int64_t index
            = zip_file_add(archive, name.constData(), data, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(data);
            return fail(ziperror(archive));
        }
        kept.remove(zip_uint64_t(index));
        if (zip_set_file_compression(archive, zip_uint64_t(index),
                store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, store ? 0 : streamlevel)
            != 0)
            return fail(ziperror(archive));
    }

    packer.finish();
    const auto refuse = [&](const damagedmember &member) {
        forgetproof(archivepath);
        zipwriteresult damaged;
        damaged.damaged = true;
        damaged.error = damagedtext(archivepath, member);
        return damaged;
    };
    if (!changed) {
        zip_discard(archive);
        const damagedmember member = firstdamaged();
        if (!member.why.isEmpty())
            return refuse(member);
        if (identified)
            rememberwhole(archivepath, oldidentity);
        result.count = int(written.size());
        return result;
    }
    damagedmember found;
    // Written into a temporary file beside the archive that takes its place only when every
    // member is in it.
    bool closed = false;
    QString saveerror;
    const bool saved = savefile(
        archivepath,
        [&](QIODevice &output) {
            source.setoutput(&output);
            closed = true;
            if (zip_close(archive) != 0) {
                QString why = source.writeerror();
                for (const auto &f : files)
                    if (why.isEmpty())
                        why = f->failure();
                if (why.isEmpty())
                    why = ziperror(archive);
                zip_discard(archive);
                return why;
            }
            // To the disk while the reading back may still run, not after it.
            if (auto *device = qobject_cast<QFileDevice *>(&output))
                ::fdatasync(device->handle());
            found = firstdamaged();
            return found.why.isEmpty() ? QString() : damagedtext(archivepath, found);
        },
        &saveerror);
    if (!closed)
        zip_discard(archive);
    if (!found.why.isEmpty())
        return refuse(found);
    if (!saved) {
        result.dropped.clear();
        result.error = saveerror;
        return result;
    }
    // What was written is whole, unless the old archive changed while its members were copied
    // (its change time changed anyway when the new archive took its place).
    archiveidentity after;
    if (!identified
        || (identifyarchive(source.olddescriptor(), &after) && samecontent(after, oldidentity)))
        rememberwhole(archivepath);
    else
        forgetproof(archivepath);
    result.count = int(written.size());
    return result;
}
