/*
 * Tests the drive search for programs and the lists of searches built from settings or from an
 * opened guide. searchfolders walks the given roots in order and goes depth first in the order the
 * file system lists entries. It matches a whole name without regard to case, passes over entries
 * dated before the given date, follows no symbolic links and does not cross into another mount. It
 * can report folders to a progress callback and stops once that sets cancelled. fixeddrives and
 * mountpoints read a mount table; autofillsearches and findprogramsearches choose what to search
 * for; runprogramsearches and storefoundprograms run those searches and store the results.
 */
#include "model/drivesearch.h"
#include "model/itemkind.h"
#include "model/programlocations.h"
#include "model/tstartplanning.h"
#include "platform/fixeddrives.h"

#include "datedfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// The search of the drives for a program, and what the location dialog and the search after
// opening a guide look for.
class tst_drivesearch : public QObject
{
    Q_OBJECT

private:
    // One time late enough to pass the search date and one early enough to fail it; each test
    // entry gets one of the two.
    static QDateTime recent() { return QDateTime(QDate(2020, 5, 1), QTime(12, 0)); }
    static QDateTime old() { return QDateTime(QDate(2003, 10, 5), QTime(23, 59)); }

private slots:
    void finds_data()
    {
        // Each entry is a path under a fresh temporary folder, then '|', then which of the two
        // times it gets; the expected hit is joined to that folder.
        QTest::addColumn<QStringList>(
            "files"); // "path|new" or "path|old"; a trailing '/' is a folder
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected"); // relative to the root; empty: nothing
        // The rows show the matching rules: a whole-name match without regard to case, no
        // extension added, a folder of that name counts, a folder's own entries come before its
        // sub-folders, and an old entry is skipped in favour of a newer one further on.
        QTest::newRow("other case")
            << QStringList { "Programs/Numora/Numora.exe|new" } << "NUMORA.EXE"
            << "Programs/Numora/Numora.exe";
        QTest::newRow("dated before the day is passed over")
            << QStringList { "a/NUMORA.EXE|old", "b/numora.exe|new" } << "NUMORA.EXE"
            << "b/numora.exe";
        QTest::newRow("only an old one") << QStringList { "a/NUMORA.EXE|old" } << "NUMORA.EXE"
                                         << "";
        QTest::newRow("a folder of that name counts")
            << QStringList { "x/NUMORA.EXE/|new" } << "NUMORA.EXE"
            << "x/NUMORA.EXE";
        QTest::newRow("no extension added")
            << QStringList { "p/CURV.EXE|new", "q/curv|new" } << "CURV"
            << "q/curv";
        QTest::newRow("a folder's own entries before its sub-folders")
            << QStringList { "deep/er/LECTORO|new", "LECTORO|new" } << "LECTORO"
            << "LECTORO";
        QTest::newRow("name that only starts alike")
            << QStringList { "Atlaro2|new", "z/Atlaro|new" } << "atlaro"
            << "z/Atlaro";
    }
    void finds()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString &entry : files) {
            const QString path = dir.filePath(entry.section(u'|', 0, 0));
            // Anything not ending in "|new", "|old" included, gets the old time.
            const QDateTime when = entry.endsWith(QLatin1String("|new")) ? recent() : old();
            if (path.endsWith(u'/')) {
                QVERIFY(QDir().mkpath(path));
                // chopped(1) drops the trailing '/', so the time is set on the folder itself.
                QVERIFY(setmodified(path.chopped(1), when));
            } else {
                QVERIFY(writedatedfile(path, when));
            }
        }
        const QString found = searchfolders(name, programsearchdate(), { dir.path() });
        QCOMPARE(found, expected.isEmpty() ? QString() : dir.filePath(expected));
    }

    void depthfirstinlistingorder()
    {
        // Two sub-folders that each hold the program: the one listed first wins, whatever its
        // name, and a hit deep in it comes before a shallow one in the next.
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("b/c/d")));
        QVERIFY(QDir().mkpath(dir.filePath("a")));
        QVERIFY(writedatedfile(dir.filePath("b/c/d/NUMORA.EXE"), recent()));
        QVERIFY(writedatedfile(dir.filePath("a/NUMORA.EXE"), recent()));
        // The listing is taken unsorted to get the same raw order the search is expected to
        // follow, since the file system may list b before a.
        const QStringList listed
            = QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
        QCOMPARE(listed.size(), 2);
        // If a comes first, its shallow hit wins; otherwise the hit three levels down in b wins,
        // which shows the search is depth first rather than breadth first.
        const QString expected = listed.first() == u"a" ? dir.filePath("a/NUMORA.EXE")
                                                        : dir.filePath("b/c/d/NUMORA.EXE");
        QCOMPARE(searchfolders("NUMORA.EXE", programsearchdate(), { dir.path() }), expected);
    }

    void linksarenotfollowed()
    {
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        QVERIFY(writedatedfile(elsewhere.filePath("Prog/NUMORA.EXE"), recent()));
        QVERIFY(QDir().mkpath(dir.filePath("loop")));
        // A loop back to the root and a link to a folder that holds the program.
        QVERIFY(QFile::link(dir.path(), dir.filePath("loop/again")));
        QVERIFY(QFile::link(elsewhere.filePath("Prog"), dir.filePath("prog")));
        // Neither the loop nor the link to the other folder is entered, so nothing is found and
        // the loop never causes endless descent.
        QCOMPARE(searchfolders("NUMORA.EXE", programsearchdate(), { dir.path() }), QString());
        // A real file beside the loop link is still reached.
        QVERIFY(writedatedfile(dir.filePath("loop/z/numora.exe"), recent()));
        QCOMPARE(searchfolders("NUMORA.EXE", programsearchdate(), { dir.path() }),
            dir.filePath("loop/z/numora.exe"));
    }

    void rootsinorder()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        QVERIFY(writedatedfile(second.filePath("x/BREINIX.exe"), recent()));
        QVERIFY(QDir().mkpath(first.filePath("empty")));
        // Roots are searched in the order given; the first root has no hit, so the second root's
        // file is returned.
        QCOMPARE(searchfolders("breinix.EXE", programsearchdate(), { first.path(), second.path() }),
            second.filePath("x/BREINIX.exe"));
        // Once the first root also holds the program, its file wins.
        QVERIFY(writedatedfile(first.filePath("empty/breinix.exe"), recent()));
        QCOMPARE(searchfolders("breinix.EXE", programsearchdate(), { first.path(), second.path() }),
            first.filePath("empty/breinix.exe"));
    }

    void stopsatanothermount()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("mnt")));
        // Mounting needs privileges; without them the test is skipped rather than failed.
        if (QProcess::execute("mount", { "-t", "tmpfs", "routellotest", dir.filePath("mnt") }) != 0)
            QSKIP("cannot mount a file system here");
        // The guard unmounts even when a later check fails and returns early, so the temporary
        // folder can be removed.
        const auto unmount
            = qScopeGuard([&] { QProcess::execute("umount", { dir.filePath("mnt") }); });
        QVERIFY(writedatedfile(dir.filePath("mnt/NUMORA.EXE"), recent()));
        // A file on another mounted file system below the root is not reached.
        QCOMPARE(searchfolders("NUMORA.EXE", programsearchdate(), { dir.path() }), QString());
        // Searched as a drive of its own, it is found.
        QCOMPARE(
            searchfolders("NUMORA.EXE", programsearchdate(), { dir.path(), dir.filePath("mnt") }),
            dir.filePath("mnt/NUMORA.EXE"));
    }

    void cancelled()
    {
        QTemporaryDir dir;
        for (int i = 0; i < 50; ++i)
            QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("f%1/g").arg(i))));
        // The only hit lies in the last folder, so cancelling early must give an empty result.
        QVERIFY(writedatedfile(dir.filePath("f49/g/NUMORA.EXE"), recent()));
        searchcontrol control;
        // With progressevery set to 1, every folder is reported; the callback sets cancelled on
        // its third call, and the search must make no further calls after that.
        control.progressevery = 1;
        QStringList seen;
        control.progress = [&](const QString &folder) {
            seen << folder;
            if (seen.size() == 3)
                control.cancelled = true;
        };
        QCOMPARE(
            searchfolders("NUMORA.EXE", programsearchdate(), { dir.path() }, &control), QString());
        QCOMPARE(seen.size(), 3);
        // The first folder reported is the root itself, with a trailing '/'.
        QCOMPARE(seen.first(), dir.path() + u'/');
    }

    void fixeddrivesfromthemounttable()
    {
        struct stat info;
        // The table below names /dev/loop0, and the expected result needs it to be a real block
        // device, so the test is skipped without one.
        if (::stat("/dev/loop0", &info) != 0 || !S_ISBLK(info.st_mode))
            QSKIP("no block device /dev/loop0 to name in the table");
        const QByteArray mounts = "proc /proc proc rw 0 0\n"
                                  "/dev/loop0 /data\\040disk ext4 rw 0 0\n"
                                  "overlay /merged overlay rw 0 0\n"
                                  "/dev/loop0 /media/cd iso9660 ro 0 0\n"
                                  "/dev/loop0 /snap/x/1 squashfs ro 0 0\n"
                                  "tmpfs /tmp tmpfs rw 0 0\n"
                                  "/dev/loop0 / ext4 rw 0 0\n"
                                  "/dev/loop0 /data\\040disk ext4 rw 0 0\n";
        // Only the ext4 lines are kept, while the proc, overlay, tmpfs, iso9660 and squashfs lines
        // are dropped. The escaped \040 becomes a space, the repeated /data disk line yields one
        // entry, and "/" comes first although it is listed later.
        QCOMPARE(fixeddrives(mounts), (QStringList { "/", "/data disk" }));
        // Unlike fixeddrives, mountpoints keeps tmpfs mounts as well.
        QVERIFY(mountpoints(mounts).contains("/tmp"));
    }

    void autofill_data()
    {
        QTest::addColumn<bool>("numoraexists");
        QTest::addColumn<QStringList>("expected"); // the program of each search, by its first name
        QTest::newRow("all missing")
            << false
            << QStringList { "CURVIX.EXE", "NUMORA.EXE", "BREINIX.exe", "Atlaro", "LECTORO" };
        QTest::newRow("an existing program is not searched")
            << true << QStringList { "CURVIX.EXE", "BREINIX.exe", "Atlaro", "LECTORO" };
    }
    void autofill()
    {
        QFETCH(bool, numoraexists);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        // bin/Numora.exe is the only program on disk; the "numora" row shows that a stored name
        // with backslashes and other case still resolves to it.
        QVERIFY(writedatedfile(dir.filePath("bin/Numora.exe")));
        programtexts texts;
        texts[tsettings::numora]
            = numoraexists ? QStringLiteral("BIN\\NUMORA.EXE") : QStringLiteral("weg.exe");
        texts[tsettings::gc] = QStringLiteral("bin"); // a folder is no program
        // Searches come out in a fixed order, and a program whose stored name leads to an existing
        // file is left out; the base folder is passed with a trailing '/'.
        const QList<programsearch> searches = autofillsearches(texts, dir.path() + u'/');
        QStringList first;
        for (const programsearch &search : searches)
            first << search.names.first();
        QCOMPARE(first, expected);
        // A search can carry several names; the graphing one tries CURVIX.EXE first, then
        // CURV.EXE.
        QCOMPARE(searches.first().names, (QStringList { "CURVIX.EXE", "CURV.EXE" }));
    }

    void afteropening_data()
    {
        QTest::addColumn<QList<int>>("sections"); // of graphing items; empty: none
        QTest::addColumn<bool>("numora");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("numora only") << QList<int> {} << true << QStringList { "NUMORA.EXE" };
        // Sections up to 2000 accept the CURV name as a fallback; once any section is above 2000,
        // only CURVIX.EXE is searched for.
        QTest::newRow("sections up to 2000 accept CURV")
            << QList<int> { -1, 2000 } << false << QStringList { "CURVIX.EXE", "CURV" };
        QTest::newRow("a section 2001 does not")
            << QList<int> { 5, 2001 } << true << QStringList { "NUMORA.EXE", "CURVIX.EXE" };
        QTest::newRow("nothing used") << QList<int> {} << false << QStringList {};
    }
    void afteropening()
    {
        QFETCH(QList<int>, sections);
        QFETCH(bool, numora);
        QFETCH(QStringList, names);
        tstartplanning guide(301, 105);
        tstarter *first = guide.root->children.first();
        first->kind = numora ? kindnumora : kindnone;
        for (int section : sections) {
            tstarter *item = guide.newitem();
            item->kind = kindcurvix;
            item->curvixsection = section;
            first->children.append(item);
        }
        tsettings settings;
        // Stored paths that do not exist, so each program the guide uses counts as missing.
        settings.absolute[tsettings::numora] = "/geen/NUMORA.EXE";
        settings.absolute[tsettings::gc] = "/geen/CURVIX.EXE";
        QStringList all;
        // The names of all searches are joined in order, so the expected list shows both which
        // programs are searched for and under which names.
        for (const programsearch &search : findprogramsearches(guide, settings))
            all += search.names;
        QCOMPARE(all, names);

        // With the programs in place nothing is looked for.
        QTemporaryDir dir;
        QVERIFY(writedatedfile(dir.filePath("NUMORA.EXE")));
        QVERIFY(writedatedfile(dir.filePath("CURVIX.EXE")));
        settings.absolute[tsettings::numora] = dir.filePath("NUMORA.EXE");
        settings.absolute[tsettings::gc] = dir.filePath("CURVIX.EXE");
        QVERIFY(findprogramsearches(guide, settings).isEmpty());
    }

    void runandstore()
    {
        QTemporaryDir dir;
        QVERIFY(writedatedfile(dir.filePath("old/Curv"), recent()));
        QVERIFY(writedatedfile(dir.filePath("p/numora.exe"), recent()));
        // The graphing search matches old/Curv through its second name, the mindmap search finds
        // nothing, and the numora search matches p/numora.exe.
        const QList<programsearch> searches { { tsettings::gc, { "CURVIX.EXE", "CURV" } },
            { tsettings::mindmap, { "BREINIX.exe" } }, { tsettings::numora, { "NUMORA.EXE" } } };
        QStringList found;
        // found gets one entry per search, in the same order, with an empty string where nothing
        // was found.
        QVERIFY(runprogramsearches(searches, programsearchdate(), { dir.path() }, &found));
        QCOMPARE(found,
            (QStringList { dir.filePath("old/Curv"), QString(), dir.filePath("p/numora.exe") }));
        tsettings settings;
        // A search without a hit stores its first name in place of a path, while found paths are
        // stored as they were returned.
        QVERIFY(storefoundprograms(searches, found, settings));
        QCOMPARE(settings.stored[tsettings::gc], dir.filePath("old/Curv"));
        QCOMPARE(settings.stored[tsettings::mindmap], QStringLiteral("BREINIX.exe"));
        QCOMPARE(settings.stored[tsettings::numora], dir.filePath("p/numora.exe"));
    }
};

QTEST_GUILESS_MAIN(tst_drivesearch)
#include "tst_drivesearch.moc"
