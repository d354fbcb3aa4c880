// Reading and writing a large guide against the physical limit: the same bytes written and read
// raw with QFile. Times are the best of five; peak memory is the ru_maxrss of a fresh process
// that reads the file and exits.
//
//   guide_bench [--dir FOLDER]      the whole run (files go to a temporary folder inside FOLDER)
//   guide_bench --child MODE FILE   one read in this process (MODE: guide, raw, idle)
//   guide_bench --peak MODE FILE    runs `--child MODE FILE` and prints its peak RSS in KiB
#include "guidebytes.h"
#include "model/guidefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

extern char **environ;

namespace {

constexpr int rounds = 5;
constexpr int chapters = 200;
constexpr int itemsperchapter = 99;

// Deterministic RTF-like text of about `size` bytes: words, some bold runs, paragraphs.
QByteArray rtftext(std::mt19937 &random, qsizetype size)
{
    static const char *words[] = {"de", "het", "een", "leerling", "opgave", "tabel", "grafiek",
                                  "bereken", "breuk", "procent", "kaart", "vraag", "antwoord",
                                  "lees", "maak", "eerst", "daarna", "controleer", "uitkomst"};
    QByteArray text("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                    "{\\colortbl ;\\red0\\green0\\blue255;}\\viewkind4\\uc1\\pard\\f0\\fs20 ");
    text.reserve(size + 64);
    while (text.size() < size) {
        const unsigned r = random();
        if (r % 41 == 0)
            text += "\\par\r\n";
        else if (r % 37 == 0)
            text += "{\\b\\cf1 belangrijk}";
        text += words[r % (sizeof words / sizeof *words)];
        text += ' ';
    }
    text += "\\par\r\n}";
    return text;
}

// A JPEG of noise: it compresses badly, so a small picture makes a file of a realistic size.
QByteArray noisyjpeg(std::mt19937 &random, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(random() & 0xFF, random() & 0xFF, random() & 0xFF);
    }
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "JPG", 95);
    return bytes;
}

struct guidestats
{
    qsizetype items = 0;
    qint64 textbytes = 0;
    qint64 picturebytes = 0;
};

// About 20,000 items with texts of a few KB (some far bigger), and all eight picture slots.
std::unique_ptr<tstartplanning> makeguide(guidestats &stats)
{
    std::mt19937 random(20240611);
    auto doc = std::make_unique<tstartplanning>(301, 105);
    std::uniform_int_distribution<int> textsize(1000, 2900);
    int n = 0;
    for (int c = 0; c < chapters; ++c) {
        tstarter *chapter = doc->newitem();
        chapter->caption = QStringLiteral("Hoofdstuk %1").arg(c + 1);
        chapter->itemtextisrtf = true;
        chapter->itemtext = std::make_unique<tRVF>(rtftext(random, textsize(random)));
        doc->root->children.append(chapter);
        for (int i = 0; i < itemsperchapter; ++i, ++n) {
            tstarter *item = doc->newitem();
            item->caption = QStringLiteral("Opgave %1.%2").arg(c + 1).arg(i + 1);
            item->kind = n % 10;
            item->curvixdocument = QStringLiteral("..\\opgaven\\grafiek%1.cvx").arg(n);
            item->numoradocument = QStringLiteral("tabel%1.nmr").arg(n);
            item->itemtextisrtf = true;
            // One item in 400 holds a big block (a pasted picture, a long text).
            const qsizetype size = n % 400 == 7 ? 100000 : textsize(random);
            item->itemtext = std::make_unique<tRVF>(rtftext(random, size));
            chapter->children.append(item);
        }
    }
    doc->leftbitmap = makebmp(640, 480);
    doc->backgroundbitmap = makebmp(800, 600);
    doc->middlebitmap = makebmp(640, 480);
    doc->rightbitmap = makebmp(480, 360);
    doc->leftjpeg = std::make_unique<tjpegplaatje>(noisyjpeg(random, 640, 480));
    doc->backgroundjpeg = std::make_unique<tjpegplaatje>(noisyjpeg(random, 1024, 768));
    doc->middlejpeg = std::make_unique<tjpegplaatje>(noisyjpeg(random, 640, 480));
    doc->rightjpeg = std::make_unique<tjpegplaatje>(noisyjpeg(random, 480, 360));

    stats.items = doc->itemcount();
    walkitems(doc->root, [&](tstarter *item) {
        if (item->itemtext)
            stats.textbytes += item->itemtext->size();
    });
    for (const auto *bmp : {&doc->leftbitmap, &doc->backgroundbitmap, &doc->middlebitmap, &doc->rightbitmap})
        stats.picturebytes += (*bmp)->size();
    for (const auto *jpeg : {&doc->leftjpeg, &doc->backgroundjpeg, &doc->middlejpeg, &doc->rightjpeg})
        stats.picturebytes += (*jpeg)->data().size();
    return doc;
}

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "guide_bench: %s\n", qPrintable(why));
    std::exit(1);
}

struct timing
{
    double best = 1e9; // seconds
    double first = 0;  // the first round: a cold heap, nothing reused yet
};

// `rounds` runs of `step`; `after` runs untimed after each (checking, freeing).
timing measure(const std::function<void()> &step, const std::function<void()> &after = {})
{
    timing result;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        const double seconds = timer.nsecsElapsed() / 1e9;
        result.best = std::min(result.best, seconds);
        if (i == 0)
            result.first = seconds;
        if (after)
            after();
    }
    return result;
}

QByteArray readraw(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(file.errorString());
    return file.readAll();
}

void writeraw(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail(file.errorString());
    file.close();
}

void writesaved(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(file.errorString());
}

// One read in this process, whose peak RSS the parent takes; prints the read's time in ns.
int childmain(const QString &mode, const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    if (mode == QLatin1String("guide")) {
        const guidereadresult result = readguidefile(path);
        if (!result.doc || !result.warnings.isEmpty())
            fail(QStringLiteral("reading %1 failed").arg(path));
    } else if (mode == QLatin1String("raw")) {
        if (readraw(path).isEmpty())
            fail(QStringLiteral("reading %1 failed").arg(path));
    } else if (mode != QLatin1String("idle")) {
        fail(QStringLiteral("unknown mode %1").arg(mode));
    }
    std::printf("%lld\n", timer.nsecsElapsed());
    std::fflush(stdout);
    // Skip the teardown: the peak is reached, freeing 20,000 items only costs time.
    std::_Exit(0);
}

// Spawns `--child MODE FILE`, passes on its output and adds its ru_maxrss in KiB. This runs in a small process of
// its own: on Linux a child's ru_maxrss starts from the high-water mark of the address space it
// was spawned from, so the big benchmark process must not be the direct parent.
int peakmain(const char *self, const char *mode, const char *path)
{
    const char *argv[] = {self, "--child", mode, path, nullptr};
    pid_t pid;
    if (posix_spawn(&pid, self, nullptr, nullptr, const_cast<char **>(argv), environ) != 0)
        fail(QStringLiteral("cannot start %1").arg(QString::fromLocal8Bit(self)));
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(QStringLiteral("the %1 child failed").arg(QString::fromLatin1(mode)));
    std::printf("%ld\n", usage.ru_maxrss);
    return 0;
}

struct freshread
{
    double seconds = 0;
    qint64 peak = 0; // bytes
};

// The read in a fresh process: its time and peak RSS.
freshread readfresh(const QString &mode, const QString &path)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak"), mode, path});
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        fail(QStringLiteral("measuring the %1 read failed: %2").arg(mode, QString::fromLocal8Bit(process.readAllStandardError())));
    const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');
    bool timeok = false, peakok = false;
    freshread result;
    if (lines.size() == 2) {
        result.seconds = lines[0].toLongLong(&timeok) / 1e9;
        result.peak = lines[1].toLongLong(&peakok) * 1024;
    }
    if (!timeok || !peakok)
        fail(QStringLiteral("no time or peak from the %1 read").arg(mode));
    return result;
}

double mb(qint64 bytes) { return bytes / 1e6; }

void row(const char *what, const timing &t, qint64 bytes, const timing &ref, const char *refname)
{
    std::printf("  %-36s %8.1f ms %8.1f ms %7.0f MB/s %6.2fx %s\n", what, t.best * 1e3, t.first * 1e3,
                mb(bytes) / t.best, t.best / ref.best, refname);
}

int benchmain(const QString &parent)
{
    QTemporaryDir dir(parent.isEmpty() ? QString() : parent + QStringLiteral("/guide_bench-XXXXXX"));
    if (!dir.isValid())
        fail(dir.errorString());
    const QString guidepath = dir.filePath(QStringLiteral("groot.rto"));
    const QString rawpath = dir.filePath(QStringLiteral("raw.rto"));

    guidestats stats;
    std::unique_ptr<tstartplanning> doc = makeguide(stats);
    doc->fullpath = guidepath;
    QString error;
    if (!writeguidefile(*doc, &error))
        fail(error);
    const QByteArray bytes = readraw(guidepath);
    const qint64 filesize = bytes.size();

    std::printf("guide: %lld items, file %.1f MB (item texts %.1f MB, pictures %.1f MB), in %s\n",
                qlonglong(stats.items), mb(filesize), mb(stats.textbytes), mb(stats.picturebytes),
                qPrintable(dir.path()));
    std::printf("times: best of %d\n", rounds);

    // writeguidefile saves through QSaveFile, which syncs the data to disk before renaming;
    // writeguide into a plain QFile is the same work without the sync.
    const timing writeguidetime = measure([&] {
        if (!writeguidefile(*doc, &error))
            fail(error);
    });
    const QString plainpath = dir.filePath(QStringLiteral("plain.rto"));
    const timing writeplaintime = measure([&] {
        QFile file(plainpath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !writeguide(*doc, file, &error))
            fail(error);
    });
    const timing writerawtime = measure([&] { writeraw(rawpath, bytes); });
    const timing writesavedtime = measure([&] { writesaved(rawpath, bytes); });
    if (readraw(guidepath) != bytes || readraw(plainpath) != bytes)
        fail(QStringLiteral("writing the same guide again gave other bytes"));
    doc.reset();

    guidereadresult result;
    const timing readguidetime = measure(
        [&] { result = readguidefile(guidepath); },
        [&] {
            if (!result.doc || !result.warnings.isEmpty() || result.doc->itemcount() != stats.items)
                fail(QStringLiteral("the guide did not read back whole"));
            result = {};
        });
    QByteArray raw;
    const timing readrawtime = measure([&] { raw = readraw(guidepath); }, [&] { raw.clear(); raw.squeeze(); });
    // The copy out of the page cache alone: into a buffer whose pages are already there.
    QByteArray reused(filesize, Qt::Uninitialized);
    const timing readreusedtime = measure([&] {
        QFile file(guidepath);
        if (!file.open(QIODevice::ReadOnly) || file.read(reused.data(), filesize) != filesize)
            fail(file.errorString());
    });

    std::printf("  %-36s %11s %11s %12s %7s\n", "", "best", "first", "speed", "ratio");
    row("write: writeguidefile (QSaveFile)", writeguidetime, filesize, writerawtime, "raw QFile");
    std::printf("  %-36s %57.2fx raw QSaveFile\n", "", writeguidetime.best / writesavedtime.best);
    row("write: writeguide into a QFile", writeplaintime, filesize, writerawtime, "raw QFile");
    row("write: raw QFile (limit)", writerawtime, filesize, writerawtime, "");
    row("write: raw QSaveFile (with its sync)", writesavedtime, filesize, writerawtime, "raw QFile");
    row("read:  readguidefile", readguidetime, filesize, readrawtime, "raw readAll");
    std::printf("  %-36s %57.2fx raw read, reused buffer\n", "", readguidetime.best / readreusedtime.best);
    row("read:  raw QFile::readAll (limit)", readrawtime, filesize, readrawtime, "");
    row("read:  raw read into a reused buffer", readreusedtime, filesize, readrawtime, "raw readAll");

    // Best of five in this process flatters whatever reuses freed heap pages; a fresh process
    // pays for every page it touches, as a program that opens one guide does.
    freshread idle = readfresh(QStringLiteral("idle"), guidepath);
    freshread rawfresh = readfresh(QStringLiteral("raw"), guidepath);
    freshread guidefresh = readfresh(QStringLiteral("guide"), guidepath);
    for (int i = 1; i < rounds; ++i) {
        const freshread r = readfresh(QStringLiteral("raw"), guidepath);
        rawfresh.seconds = std::min(rawfresh.seconds, r.seconds);
        rawfresh.peak = std::max(rawfresh.peak, r.peak);
        const freshread g = readfresh(QStringLiteral("guide"), guidepath);
        guidefresh.seconds = std::min(guidefresh.seconds, g.seconds);
        guidefresh.peak = std::max(guidefresh.peak, g.peak);
    }
    const qint64 guidepeak = guidefresh.peak;
    std::printf("a read in a fresh process (best time, highest peak RSS of %d; file %.1f MB):\n", rounds, mb(filesize));
    std::printf("  %-36s %11s %7s %9s %12s %14s\n", "", "time", "ratio", "peak RSS", "x file size", "above start");
    auto freshrow = [&](const char *what, const freshread &r, const freshread &ref) {
        std::printf("  %-36s %8.1f ms %6.2fx %6.1f MB %11.2fx %11.1f MB\n", what, r.seconds * 1e3,
                    ref.seconds > 0 ? r.seconds / ref.seconds : 0.0, mb(r.peak), double(r.peak) / filesize,
                    mb(r.peak - idle.peak));
    };
    freshrow("process start only", idle, freshread{});
    freshrow("read:  raw QFile::readAll", rawfresh, rawfresh);
    freshrow("read:  readguidefile", guidefresh, rawfresh);
    // Like against like: the safe save (temporary file, sync, rename) against the same bytes
    // through the same safe path, and the serialiser alone against a plain raw write.
    std::printf("targets (reported, not asserted): read and write within 2x raw, peak RSS under 2x file size\n");
    auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
    const double saferatio = writeguidetime.best / writesavedtime.best;
    const double plainratio = writeplaintime.best / writerawtime.best;
    const double readratio = readguidetime.best / readrawtime.best;
    const double freshratio = guidefresh.seconds / rawfresh.seconds;
    const double peakratio = double(guidepeak) / filesize;
    std::printf("  write %.2fx raw QSaveFile, serialising %.2fx raw QFile: %s; read %.2fx raw readAll "
                "(fresh process %.2fx): %s; peak %.2fx file size: %s\n",
                saferatio, plainratio, verdict(saferatio <= 2 && plainratio <= 2), readratio,
                freshratio, verdict(readratio <= 2 && freshratio <= 2), peakratio, verdict(peakratio < 2));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--peak")
        return peakmain(argv[0], argv[2], argv[3]);
    if (argc == 4 && QByteArray(argv[1]) == "--child")
        return childmain(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QCoreApplication app(argc, argv);
    QString parent;
    if (argc == 3 && QByteArray(argv[1]) == "--dir")
        parent = QString::fromLocal8Bit(argv[2]);
    else if (argc != 1)
        fail(QStringLiteral("usage: guide_bench [--dir FOLDER]"));
    return benchmain(parent);
}
