// The file check of a guide chain against the physical limit: 10 guides that link one to the
// next, each with 5,000 items naming 20,000 files in 100 folders (some with other case than on
// disk, as guides made on Windows have them), checked by checkguidefiles, side by side with a
// plain loop that only asks QFileInfo::exists for the same 200,000 full paths. Times are the
// median of seven alternating runs on a warm cache. The time each spends in the program itself
// (user CPU) is shown too: where system calls are cheap, that part decides the ratio.
//
//   filecheck_bench [--dir FOLDER]   the files go to a temporary folder inside FOLDER

#include "model/guidefile.h"
#include "model/itemkind.h"
#include "model/settings.h"
#include "model/tstartplanning.h"
#include "launch/filecheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

constexpr int guides = 10;
constexpr int itemsperguide = 5000;
constexpr int filesperitem = 4;
constexpr int files = itemsperguide * filesperitem; // 20,000
constexpr int folders = 100;
constexpr int chapters = 50;
constexpr int rounds = 7;

QString storedname(int file)
{
    // Every tenth name in upper case, as a guide made on Windows may have it: the check must
    // find those too, the plain loop is given the real names.
    const QString name = QStringLiteral("map%1\\bestand%2.nmr")
                             .arg(file % folders, 3, 10, QLatin1Char('0'))
                             .arg(file, 5, 10, QLatin1Char('0'));
    return file % 10 == 0 ? name.toUpper() : name;
}

QString diskname(int file)
{
    return QStringLiteral("map%1/bestand%2.nmr")
        .arg(file % folders, 3, 10, QLatin1Char('0'))
        .arg(file, 5, 10, QLatin1Char('0'));
}

bool writeguides(const QDir &dir)
{
    for (int g = 0; g < guides; ++g) {
        tstartplanning doc(301, 105);
        doc.freesubtree(doc.root->children.first());
        doc.root->children.clear();
        if (g + 1 < guides) {
            tstarter *link = doc.newitem();
            link->caption = QStringLiteral("Verder");
            link->kind = kindguide;
            link->linkedguide = QStringLiteral("gids%1.rto").arg(g + 1);
            doc.root->children.append(link);
        }
        tstarter *chapter = nullptr;
        for (int i = 0; i < itemsperguide; ++i) {
            if (i % (itemsperguide / chapters) == 0) {
                chapter = doc.newitem();
                chapter->caption = QStringLiteral("Hoofdstuk %1").arg(i);
                doc.root->children.append(chapter);
            }
            tstarter *item = i % (itemsperguide / chapters) == 0 ? chapter : doc.newitem();
            if (item != chapter) {
                item->caption = QStringLiteral("Opdracht %1").arg(i);
                chapter->children.append(item);
            }
            item->kind = kindnumora;
            // Each guide names all 20,000 files, in an order of its own.
            const int base = (i * filesperitem + g * 997) % files;
            item->numoradocument = storedname(base);
            item->numoraini = storedname((base + 1) % files);
            item->numoraontop = storedname((base + 2) % files);
            item->numoralessons = storedname((base + 3) % files);
        }
        doc.fullpath = dir.filePath(QStringLiteral("gids%1.rto").arg(g));
        QString error;
        if (!writeguidefile(doc, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return false;
        }
    }
    return true;
}

// User CPU time of this process so far, in milliseconds.
double usercpu()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString parent = QDir::tempPath();
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--dir"))
        parent = args.at(2);
    QTemporaryDir dir(parent + QStringLiteral("/filecheck_bench-XXXXXX"));
    if (!dir.isValid())
        return 1;
    const QDir root(dir.path());

    for (int f = 0; f < folders; ++f)
        root.mkpath(QStringLiteral("map%1").arg(f, 3, 10, QLatin1Char('0')));
    for (int f = 0; f < files; ++f) {
        QFile file(root.filePath(diskname(f)));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
    }
    QFile program(root.filePath(QStringLiteral("NUMORA.EXE")));
    if (!program.open(QIODevice::WriteOnly) || !writeguides(root))
        return 1;
    settings().absolute[tsettings::numora] = program.fileName();

    guidereadresult first = readguidefile(root.filePath(QStringLiteral("gids0.rto")));
    if (!first.doc)
        return 1;

    // The same names the check tests, as full paths on disk.
    QStringList paths;
    for (int g = 0; g < guides; ++g)
        for (int i = 0; i < itemsperguide; ++i) {
            const int base = (i * filesperitem + g * 997) % files;
            for (int k = 0; k < filesperitem; ++k)
                paths.append(root.filePath(diskname((base + k) % files)));
        }

    std::vector<double> checktimes, looptimes, checkuser, loopuser;
    qsizetype found = 0;
    int problems = -1;
    qsizetype checked = 0;
    for (int r = 0; r <= rounds; ++r) {
        QElapsedTimer timer;
        double user = usercpu();
        timer.start();
        const filecheckresult result = checkguidefiles(*first.doc, settings(), root.path());
        const double checkms = timer.nsecsElapsed() / 1e6;
        const double checkuserms = usercpu() - user;
        problems = int(result.problems.size()) + (result.failed() ? 1 : 0);
        checked = result.checkedguides.size();

        user = usercpu();
        timer.restart();
        found = 0;
        for (const QString &path : std::as_const(paths))
            found += QFileInfo::exists(path) ? 1 : 0;
        const double loopms = timer.nsecsElapsed() / 1e6;
        const double loopuserms = usercpu() - user;
        if (r > 0) { // the first round warms the cache
            checktimes.push_back(checkms);
            looptimes.push_back(loopms);
            checkuser.push_back(checkuserms);
            loopuser.push_back(loopuserms);
        }
    }
    const double check = median(checktimes);
    const double loop = median(looptimes);
    std::printf("file check: %d guides x %d items, %lld names, %d problems, %lld guides checked\n",
        guides, itemsperguide, static_cast<long long>(paths.size()), problems,
        static_cast<long long>(checked));
    std::printf("checkguidefiles      %9.1f ms  (user CPU %.1f ms)\n", check, median(checkuser));
    std::printf("QFileInfo::exists    %9.1f ms  (user CPU %.1f ms, %lld found)\n", loop,
        median(loopuser), static_cast<long long>(found));
    std::printf("ratio                %9.2f x  (target 1.0 x; user CPU %.2f x)\n", check / loop,
        median(checkuser) / median(loopuser));
    return problems == 0 && checked == guides && found == paths.size() ? 0 : 1;
}
