// The drive search against the tools a user would otherwise use: a tree of 300,000 files in
// 20,000 folders, searched for a program name that is not there and for one that lies near the
// end of the walk, by searchfolders, by `find ROOT -xdev -iname NAME` and by `fd -j1` (one
// thread). Times are the median of five alternating runs on a warm cache. The hit is moved
// before each run to the end of that tool's own order: the last folder listed for the walks in
// listing order, the first one for fd, whose walker takes the folder it found last first.
//
//   drivesearch_bench [--dir FOLDER]   the tree goes to a temporary folder inside FOLDER

#include "model/drivesearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

constexpr int top = 20;
constexpr int perfolder = 1000; // folders in each top folder
constexpr int filesperfolder = 15;
constexpr int rounds = 5;

bool maketree(const QString &root)
{
    for (int t = 0; t < top; ++t) {
        for (int f = 0; f < perfolder; ++f) {
            const QString folder = QStringLiteral("%1/deel%2/map%3").arg(root).arg(t).arg(f);
            if (!QDir().mkpath(folder))
                return false;
            for (int i = 0; i < filesperfolder; ++i) {
                QFile file(QStringLiteral("%1/bestand%2.nmr").arg(folder).arg(i));
                if (!file.open(QIODevice::WriteOnly))
                    return false;
            }
        }
    }
    return true;
}

// The first or the last entry of `folder` in listing order.
QString listed(const QString &folder, bool last)
{
    QString found;
    if (DIR *dir = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent *d = ::readdir(dir)) {
            if (d->d_name[0] == '.')
                continue;
            found = QFile::decodeName(d->d_name);
            if (!last)
                break;
        }
        ::closedir(dir);
    }
    return folder + u'/' + found;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double timed(const std::function<bool()> &run)
{
    QElapsedTimer timer;
    timer.start();
    if (!run())
        std::fprintf(stderr, "drivesearch_bench: a run gave the wrong result\n");
    return double(timer.nsecsElapsed()) / 1e6;
}

bool tool(const QString &program, const QStringList &args, const QString &expected)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(-1);
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    return expected.isEmpty() ? out.isEmpty() : out == expected;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString base = QDir::tempPath();
    const QStringList args = app.arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--dir")); at >= 0 && at + 1 < args.size())
        base = args.at(at + 1);
    QTemporaryDir dir(base + QStringLiteral("/drivesearch_bench-XXXXXX"));
    const QString root = dir.path();
    std::printf("drivesearch_bench: making %d files in %d folders in %s\n",
        top * perfolder * filesperfolder, top * perfolder, qPrintable(root));
    if (!dir.isValid() || !maketree(root))
        return 1;
    const QString lasthit = listed(listed(root, true), true) + QStringLiteral("/Numora.exe");
    const QString firsthit = listed(listed(root, false), false) + QStringLiteral("/Numora.exe");
    QFile(lasthit).open(QIODevice::WriteOnly);
    QString hit = lasthit; // where the file is now
    const auto movehit = [&](const QString &to) {
        if (hit != to && QFile::rename(hit, to))
            hit = to;
    };

    const QString fd = QStandardPaths::findExecutable(QStringLiteral("fdfind")).isEmpty()
        ? QStandardPaths::findExecutable(QStringLiteral("fd"))
        : QStandardPaths::findExecutable(QStringLiteral("fdfind"));
    const QDateTime after = programsearchdate();

    struct candidate {
        const char *name;
        QString hit; // the end of its order
        std::function<bool(const QString &name, const QString &expected)> run;
    };
    std::vector<candidate> candidates {
        { "searchfolders", lasthit,
            [&](const QString &name, const QString &expected) {
                return searchfolders(name, after, { root }) == expected;
            } },
        { "find -xdev -iname", lasthit,
            [&](const QString &name, const QString &expected) {
                return tool(QStringLiteral("find"),
                    { root, QStringLiteral("-xdev"), QStringLiteral("-iname"), name,
                        QStringLiteral("-print"), QStringLiteral("-quit") },
                    expected);
            } },
    };
    if (!fd.isEmpty())
        candidates.push_back(
            { "fd -j1", firsthit, [&](const QString &name, const QString &expected) {
                 return tool(fd,
                     { QStringLiteral("-j1"), QStringLiteral("-H"), QStringLiteral("-I"),
                         QStringLiteral("--one-file-system"), QStringLiteral("-i"),
                         QStringLiteral("--glob"), QStringLiteral("--max-results=1"), name, root },
                     expected);
             } });
    else
        std::printf("drivesearch_bench: fd is not installed; compared with find only\n");

    const struct {
        const char *what;
        QString name;
        bool hits;
    } cases[] = { { "no hit", QStringLiteral("NUMORA.EXE.GEEN"), false },
        { "hit near the end", QStringLiteral("NUMORA.EXE"), true } };
    for (const auto &c : cases) {
        const auto runone = [&](const candidate &k) {
            movehit(k.hit);
            return k.run(c.name, c.hits ? k.hit : QString());
        };
        for (const candidate &k : candidates) // warm the cache
            runone(k);
        std::vector<std::vector<double>> times(candidates.size());
        for (int r = 0; r < rounds; ++r)
            for (size_t k = 0; k < candidates.size(); ++k) {
                movehit(candidates[k].hit);
                times[k].push_back(timed([&] { return runone(candidates[k]); }));
            }
        std::printf("\n%s:\n", c.what);
        const double ours = median(times[0]);
        for (size_t k = 0; k < candidates.size(); ++k) {
            const double t = median(times[k]);
            std::printf("  %-20s %8.1f ms   searchfolders / this = %.2f\n", candidates[k].name, t,
                ours / t);
        }
    }
    return 0;
}
