// Packing a guide against the zip tool: a guide of about 150 MB in 3,000 files, a third of
// them pictures and media that are already compressed (real JPEG and PNG pictures from Qt's
// encoders, MP3 and MP4 stand-ins of random bytes) and two thirds documents that compress
// (rich text, settings, data). First the whole guide is packed by collectfiles + writezip and
// by `zip -r -q` of the same folder (time and archive size); then 10 files change and both
// re-pack: writezip into the existing archive against `zip -r -u -q`, plain and with its
// archive flushed to disk as ours is. Ours re-packs twice a round: once as the program does
// in a session, where the archive it wrote last is known whole, and once as a fresh process
// does, reading every kept member back. Times are the median of alternating rounds on a warm
// cache; the first packs must give the same archive, byte for byte, every round.
//
//   zip_bench [--dir FOLDER]   the files go to a temporary folder inside FOLDER

#include "model/filecollection.h"
#include "model/guidefile.h"
#include "model/itemkind.h"
#include "model/tstartplanning.h"
#include "package/zippacker.h"
#include "package/zippackage.h"
#include "package/zipproof.h"
#include "package/zipwriter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

constexpr int documents = 2000;
constexpr int media = 1000;
constexpr int rounds = 3;
constexpr int repackrounds = 9;
constexpr int changed = 10;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Text that compresses as real documents do: words from a vocabulary in varied order.
QByteArray documentbytes(QRandomGenerator &random, int size)
{
    static const char *words[] = { "de", "het", "een", "grafiek", "functie", "parabool", "som",
        "verschil", "tabel", "gemiddelde", "kans", "rechte", "lijn", "punt", "snijpunt",
        "oppervlakte", "\\par", "{\\b", "}", "opgave", "leerling", "antwoord", "waarde", "x", "y" };
    QByteArray bytes;
    bytes.reserve(size + 32);
    bytes += "{\\rtf1\\ansi ";
    while (bytes.size() < size) {
        bytes += words[random.bounded(int(std::size(words)))];
        bytes += random.bounded(8) == 0 ? QByteArray::number(random.bounded(1000)) + ' ' : " ";
    }
    bytes.truncate(size);
    return bytes;
}

QByteArray randombytes(QRandomGenerator &random, int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

// A photo-like picture: gradients, shapes and noise, so its encoder leaves little to deflate.
QImage picture(QRandomGenerator &random, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int n = random.bounded(48);
            line[x] = qRgb(
                (x * 255 / width + n) & 255, (y * 255 / height + n) & 255, (x + y + n) & 255);
        }
    }
    return image;
}

bool writefile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The guide and its files; returns the names of the files as the guide stores them.
QStringList makeguide(const QString &folder)
{
    QRandomGenerator random(12345);
    QStringList names;
    for (int i = 0; i < documents; ++i) {
        const QString name = QStringLiteral("hoofdstuk%1\\tekst%2.rtf").arg(i % 20).arg(i);
        // 10 to 40 KB: about 50 MB of documents.
        writefile(folder + u'/' + QString(name).replace(u'\\', u'/'),
            documentbytes(random, 10000 + random.bounded(30000)));
        names.append(name);
    }
    for (int i = 0; i < media; ++i) {
        const int kind = i % 4;
        const char *extension[] = { "jpg", "png", "mp3", "mp4" };
        const QString name
            = QStringLiteral("media\\m%1\\bestand%2.%3").arg(i % 10).arg(i).arg(extension[kind]);
        const QString path = folder + u'/' + QString(name).replace(u'\\', u'/');
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (kind == 0) {
            picture(random, 400, 300).save(path, "JPG", 92);
        } else if (kind == 1) {
            picture(random, 160, 120).save(path, "PNG");
        } else {
            // Media files of 100 to 300 KB: random bytes, as compressed audio and video are.
            writefile(path, randombytes(random, 80000 + random.bounded(160000)));
        }
        names.append(name);
    }
    tstartplanning doc(301, 105);
    doc.freesubtree(doc.root->children.first());
    doc.root->children.clear();
    for (int i = 0; i < names.size(); ++i) {
        tstarter *item = doc.newitem();
        item->caption = QStringLiteral("Item %1").arg(i);
        item->kind = kindmedia;
        item->mediafile = names.at(i);
        doc.root->children.append(item);
    }
    doc.fullpath = folder + QStringLiteral("/gids.rto");
    QString error;
    if (!writeguidefile(doc, &error))
        qFatal("%s", qPrintable(error));
    return names;
}

qint64 foldersize(const QString &folder)
{
    qint64 total = 0;
    QDir dir(folder);
    for (const QFileInfo &info :
        dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        total += info.isDir() ? foldersize(info.absoluteFilePath()) : info.size();
    }
    return total;
}

// Ours: read the guide, collect its files, write the archive. Seconds; `collecting` gets the
// part before the writing.
double packours(const QString &guidepath, int *count, double *collecting)
{
    QElapsedTimer timer;
    timer.start();
    guidereadresult read = readguidefile(guidepath);
    const filecollection files = collectfiles(*read.doc, QDir::currentPath());
    if (files.failed())
        qFatal("%s", qPrintable(files.error));
    *collecting = timer.nsecsElapsed() / 1e9;
    const zipwriteresult r
        = writezip(archivename(read.doc->fullpath), zipmembers(files, tickedentries(files)));
    if (!r.ok())
        qFatal("%s", qPrintable(r.error));
    *count = r.count;
    return timer.nsecsElapsed() / 1e9;
}

// The zip tool; `synced` gets the time with its archive then flushed to disk, as the
// program's safe write path does before it replaces the old archive.
double runzip(
    const QString &folder, const QStringList &args, const QString &archive, double *synced)
{
    QElapsedTimer timer;
    timer.start();
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral("zip"), args);
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        qFatal("zip failed: %s", p.readAllStandardError().constData());
    const double plain = timer.nsecsElapsed() / 1e9;
    QFile file(archive);
    if (file.open(QIODevice::ReadOnly))
        ::fsync(file.handle());
    *synced = timer.nsecsElapsed() / 1e9;
    return plain;
}

// Rewrites `count` files with other bytes of the same kind, a few seconds later in time.
void changefiles(const QString &folder, const QStringList &names, int round)
{
    QRandomGenerator random(round);
    for (int i = 0; i < changed; ++i) {
        const QString path
            = folder + u'/' + QString(names.at(i * 97 % names.size())).replace(u'\\', u'/');
        QFile file(path);
        const qint64 size = file.size();
        writefile(path, documentbytes(random, int(size)));
        QFile touched(path);
        touched.open(QIODevice::ReadWrite);
        touched.setFileTime(QDateTime::currentDateTime().addSecs(10 * (round + 1)),
            QFileDevice::FileModificationTime);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString base = QDir::tempPath();
    const QStringList args = app.arguments();
    if (const qsizetype i = args.indexOf(QStringLiteral("--dir")); i >= 0 && i + 1 < args.size())
        base = args.at(i + 1);
    QTemporaryDir dir(base + QStringLiteral("/zip_bench-XXXXXX"));
    if (!dir.isValid())
        qFatal("no temporary folder in %s", qPrintable(base));
    const QString guide = dir.filePath(QStringLiteral("gids"));
    const QString ours = guide + QStringLiteral("/gids.zip");
    const QString theirs = dir.filePath(QStringLiteral("zip-tool.zip"));

    std::printf("zip_bench: making the guide ...\n");
    const QStringList names = makeguide(guide);
    std::printf("guide: %lld files, %.1f MB\n", qint64(names.size() + 1), foldersize(guide) / 1e6);

    std::vector<double> firstours, firstzip, againours, againchecked, againzip, againsynced;
    double synced = 0;
    qint64 oursize = 0, zipsize = 0;
    int count = 0;
    double collecting = 0;
    QSet<QByteArray> firstarchives;
    for (int round = 0; round < rounds; ++round) {
        QFile::remove(ours);
        QFile::remove(theirs);
        const auto first = [&](bool ourturn) {
            if (ourturn)
                firstours.push_back(
                    packours(guide + QStringLiteral("/gids.rto"), &count, &collecting));
            else
                firstzip.push_back(runzip(guide,
                    { QStringLiteral("-r"), QStringLiteral("-q"), theirs, QStringLiteral("."),
                        QStringLiteral("-x"), QStringLiteral("gids.zip") },
                    theirs, &synced));
        };
        first(round % 2 == 0);
        first(round % 2 != 0);
        QFile archive(ours);
        if (archive.open(QIODevice::ReadOnly))
            firstarchives.insert(QCryptographicHash::hash(archive.readAll(), QCryptographicHash::Sha256));
        std::printf("first pack, round %d: %.2f s / zip %.2f s\n", round + 1, firstours.back(),
            firstzip.back());
    }
    oursize = QFileInfo(ours).size();
    zipsize = QFileInfo(theirs).size();
    // Re-packing is short and the machine shared: more rounds.
    for (int round = 0; round < 2 * repackrounds; ++round) {
        changefiles(guide, names, round);
        // Every other round as a fresh process: no archive known whole.
        const bool fresh = round % 2 != 0;
        const auto again = [&](bool ourturn) {
            if (ourturn) {
                if (fresh)
                    forgetproofs();
                (fresh ? againchecked : againours)
                    .push_back(packours(guide + QStringLiteral("/gids.rto"), &count, &collecting));
            } else {
                againzip.push_back(runzip(guide,
                    { QStringLiteral("-r"), QStringLiteral("-u"), QStringLiteral("-q"), theirs,
                        QStringLiteral("."), QStringLiteral("-x"), QStringLiteral("gids.zip") },
                    theirs, &synced));
                againsynced.push_back(synced);
            }
        };
        again(round / 2 % 2 == 0);
        again(round / 2 % 2 != 0);
        std::printf("re-pack%s, round %d: %.2f s (reading and collecting %.2f s) / zip -u %.2f s\n",
            fresh ? " reading back" : "", round / 2 + 1,
            fresh ? againchecked.back() : againours.back(), collecting, againzip.back());
    }
    // zip -r also archived the folder entries; the sizes compare the archives as they are.
    const double first = median(firstours), firstref = median(firstzip);
    const double again = median(againours), againref = median(againzip);
    const double checked = median(againchecked);
    const double againsync = median(againsynced);
    std::printf("members written: %d, cores used: %d\n", count, corecount());
    std::printf("first pack: %.2f s, zip -r: %.2f s, ratio %.2fx (target <= 0.45x on 2 cores)\n",
        first, firstref, first / firstref);
    std::printf("first pack the same archive every round: %s\n",
        firstarchives.size() == 1 ? "yes" : "NO");
    std::printf("archive size: %.2f MB, zip -r: %.2f MB, ratio %.3fx (target <= 1.01x)\n",
        oursize / 1e6, zipsize / 1e6, double(oursize) / double(zipsize));
    std::printf("re-pack after %d changes: %.2f s; zip -u: %.2f s, ratio %.2fx; "
                "zip -u flushed to disk as ours is: %.2f s, ratio %.2fx (target <= 1.0x)\n",
        changed, again, againref, again / againref, againsync, again / againsync);
    std::printf("re-pack reading every kept member back (a fresh process): %.2f s; "
                "ratio %.2fx to zip -u, %.2fx to zip -u flushed\n",
        checked, checked / againref, checked / againsync);
    return firstarchives.size() == 1 ? 0 : 1;
}
