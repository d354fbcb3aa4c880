/*
 * Builds one fake Wine prefix in a temporary folder: drive_c holds a Windows program, and
 * dosdevices links c: to drive_c, d: to the Lessen folder, z: to the root and e: to a folder that
 * does not exist. The path tests convert names between Unix and Windows through those links; the
 * start tests put a recording wine script first on PATH. Tests change PATH, WINEPREFIX and
 * ROUTELLO_NO_SYSTEM_WINE, and cleanup puts them back after each one. realwine is skipped unless a
 * Windows cross compiler and Wine are found.
 */
#include "model/paths.h"
#include "platform/desktop/desktopplatform.h"
#include "platform/processcall.h"
#include "platform/winebridge.h"
#include "launch/storedfilefinder.h"
#include "widgets/messagedialog.h"
#include "widgets/programstart.h"

#include "tempguide.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// Writes the bytes and leaves owner read, write and execute as the only permissions; false if
// either step fails.
bool makeexecutable(const QString &path, const QByteArray &bytes)
{
    return writebytes(path, bytes)
        && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The start of a Windows program file, enough for the system to tell what it is.
const QByteArray windowsbytes("MZ\x90\0\3\0\0\0", 8);

} // namespace

// Windows programs and Windows file names through a Wine prefix: fake prefixes and a `wine`
// that records what it gets; once the real Wine when it is installed.
class tst_winebridge : public QObject
{
    Q_OBJECT

private:
    // Lives for the whole run, so the prefix and lessons made in initTestCase stay for every test.
    QTemporaryDir m_dir;
    QString m_prefix;
    QString m_lessons;
    // PATH as it was at the start, put back by cleanup.
    QByteArray m_path = qgetenv("PATH");

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Canonical, so the expected paths hold even if the temporary folder's own path runs
        // through a symbolic link.
        const QString root = QDir(m_dir.path()).canonicalPath();
        m_prefix = root + "/prefix";
        m_lessons = root + "/Lessen";
        QVERIFY(QDir().mkpath(m_prefix + "/drive_c/Program Files/Numora"));
        QVERIFY(QDir().mkpath(m_prefix + "/dosdevices"));
        QVERIFY(QDir().mkpath(m_lessons));
        // A relative target, resolved from dosdevices, so c: leads to prefix/drive_c.
        QVERIFY(QFile::link("../drive_c", m_prefix + "/dosdevices/c:"));
        QVERIFY(QFile::link(m_lessons, m_prefix + "/dosdevices/d:"));
        QVERIFY(QFile::link("/", m_prefix + "/dosdevices/z:"));
        QVERIFY(QFile::link("/nergens", m_prefix + "/dosdevices/e:")); // a drive that is gone
        QVERIFY(
            makeexecutable(m_prefix + "/drive_c/Program Files/Numora/NUMORA.EXE", windowsbytes));
        QVERIFY(writebytes(m_lessons + "/Week 1.nmr", "x"));
        qputenv("WINEPREFIX", m_prefix.toUtf8());
        // Dialogs are recorded instead of shown; withoutwine reads them back through
        // MessageDialog::shown().
        MessageDialog::setInteractive(false);
    }

    void cleanup()
    {
        // Runs after every test function, since tounix, startsthroughwine, withoutwine and
        // realwine change these variables.
        qputenv("PATH", m_path);
        qputenv("WINEPREFIX", m_prefix.toUtf8());
        qunsetenv("ROUTELLO_NO_SYSTEM_WINE");
        MessageDialog::clearshown();
    }

    void towindows_data()
    {
        QTest::addColumn<QString>("path"); // below the temporary folder
        QTest::addColumn<QString>("expected"); // with "<tmp>" for that folder's Windows form
        QTest::newRow("drive c") << "prefix/drive_c/Program Files/Numora/NUMORA.EXE"
                                 << "C:\\Program Files\\Numora\\NUMORA.EXE";
        // The file lies under both d: (Lessen) and z: (the root); the link with the deeper target
        // is chosen.
        QTest::newRow("the deepest drive wins over z") << "Lessen/Week 1.nmr"
                                                       << "D:\\Week 1.nmr";
        QTest::newRow("a drive's root") << "Lessen"
                                        << "D:\\";
        QTest::newRow("a file not yet made") << "Lessen/nieuw.nmr"
                                             << "D:\\nieuw.nmr";
        // Only z: covers this folder, so the whole path follows Z:; for a root of /tmp/abc the row
        // expects Z:\tmp\abc\elders\a.txt.
        QTest::newRow("elsewhere through z") << "elders/a.txt"
                                             << "Z:<tmp>\\elders\\a.txt";
    }
    void towindows()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        const QString root = QDir(m_dir.path()).canonicalPath();
        expected.replace("<tmp>", QString(root).replace('/', '\\'));
        QCOMPARE(windowspathfromunix(root + u'/' + path, m_prefix), expected);
    }

    void tounix()
    {
        // The drive letter and every folder name match ignoring case, and the result has the case
        // found on disk.
        QCOMPARE(unixpathfromwindows("c:\\PROGRAM FILES\\numora\\Numora.exe", m_prefix),
            m_prefix + "/drive_c/Program Files/Numora/NUMORA.EXE");
        QCOMPARE(unixpathfromwindows("D:\\week 1.NMR", m_prefix), m_lessons + "/Week 1.nmr");
        // A drive with no separator after it is read from the drive's root.
        QCOMPARE(unixpathfromwindows("D:week 1.NMR", m_prefix), m_lessons + "/Week 1.nmr");
        // Q has no link, E's link leads nowhere and the relative name has no drive: each gives an
        // empty path.
        QVERIFY(unixpathfromwindows("Q:\\x.nmr", m_prefix).isEmpty());
        QVERIFY(unixpathfromwindows("E:\\x.nmr", m_prefix).isEmpty());
        QVERIFY(unixpathfromwindows("les\\x.nmr", m_prefix).isEmpty());
        QCOMPARE(unixpathfromwindows("C:", m_prefix), m_prefix + "/drive_c");
        // As on Windows, ".." at a drive's root goes nowhere: the name stays on its drive.
        QCOMPARE(
            unixpathfromwindows("D:\\..\\..\\week 1.NMR", m_prefix), m_lessons + "/Week 1.nmr");
        // The first .. is dropped at the root, so Lessen is looked for inside Lessen.
        QCOMPARE(unixpathfromwindows("D:\\..\\Lessen\\Week 1.nmr", m_prefix),
            m_lessons + "/Lessen/Week 1.nmr");

        // Stored names of a guide made on Windows find their files through the prefix.
        QCOMPARE(absolutename("C:\\Program Files\\Numora\\numora.exe", "/elders"),
            m_prefix + "/drive_c/Program Files/Numora/NUMORA.EXE");
        // The finder answers through the prefix too: only an existing file on an existing drive is
        // found.
        storedfilefinder finder;
        QVERIFY(finder.exists("d:\\Week 1.nmr", "/elders"));
        QVERIFY(!finder.exists("d:\\Week 2.nmr", "/elders"));
        QVERIFY(!finder.exists("Q:\\Week 1.nmr", "/elders"));
        // Without a prefix a drive name stays as stored.
        qputenv("WINEPREFIX", m_dir.filePath("geen").toUtf8());
        QCOMPARE(absolutename("C:\\Les\\a.sta", "/elders"), QStringLiteral("C:\\Les\\a.sta"));
        QVERIFY(!storedfilefinder().exists("d:\\Week 1.nmr", "/elders"));
    }

    // The file check's look-up and absolutename agree on drive names, through the prefix.
    void drivenames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("exact") << "D:\\Week 1.nmr" << true;
        QTest::newRow("other case") << "d:\\WEEK 1.NMR" << true;
        QTest::newRow("no separator after the drive") << "D:week 1.nmr" << true;
        QTest::newRow("slashes") << "c:/program files/numora/numora.exe" << true;
        QTest::newRow("folded") << "C:\\Program Files\\.\\x\\..\\Numora\\NUMORA.EXE" << true;
        QTest::newRow("up at the root") << "D:\\..\\Week 1.nmr" << true;
        QTest::newRow("up at the root stays on the drive") << "D:\\..\\Lessen\\Week 1.nmr" << false;
        QTest::newRow("missing") << "D:\\Week 2.nmr" << false;
        // A drive's root, a drive alone and a folder are no files, so they count as missing.
        QTest::newRow("a drive's root") << "D:\\" << false;
        QTest::newRow("a drive alone") << "D:" << false;
        QTest::newRow("a folder") << "C:\\Program Files" << false;
        QTest::newRow("no such drive") << "Q:\\Week 1.nmr" << false;
        QTest::newRow("a drive that is gone") << "E:\\Week 1.nmr" << false;
    }
    void drivenames()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        // absolutename must lead to a regular file exactly when the finder says the name exists.
        QCOMPARE(QFileInfo(absolutename(name, "/elders")).isFile(), exists);
        storedfilefinder finder;
        // Asked often, so that the drive's folders are listed too.
        for (int i = 0; i < 20; ++i)
            QCOMPARE(finder.exists(name, "/elders"), exists);
    }

    void windowsprogram_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("windows");
        QTest::newRow("Windows") << windowsbytes << true;
        // The start of an ELF program, a script's first line and an empty file must all be told
        // apart from a Windows program.
        QTest::newRow("ELF") << QByteArray("\x7f"
                                           "ELF\2\1\1",
            7) << false;
        QTest::newRow("script") << QByteArray("#!/bin/sh\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void windowsprogram()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, windows);
        const QString path = m_dir.filePath("kind");
        QVERIFY(writebytes(path, bytes));
        QCOMPARE(iswindowsprogram(path), windows);
    }

    void startsthroughwine()
    {
        // A wine of our own that records what it gets.
        QTemporaryDir bin;
        const QString record = bin.filePath("record.txt");
        // The script writes its working folder and then each argument on its own line to a .part
        // file, then moves it to record.txt, so the test never reads a half-written record.
        QVERIFY(makeexecutable(bin.filePath("wine"),
            "#!/bin/sh\n{ pwd; printf '%s\\n' \"$@\"; } > " + QFile::encodeName(record)
                + ".part\n"
                  "mv "
                + QFile::encodeName(record) + ".part " + QFile::encodeName(record) + "\n"));
        // The script's folder comes first, so this wine is the one found; the system folders keep
        // tools such as mv reachable.
        qputenv("PATH", QFile::encodeName(bin.path()) + ":/usr/bin:/bin");

        // As the launcher gives it: the program as stored on Windows, the files as paths here.
        const QString line = "\"C:\\Program Files\\Numora\\numora.exe\" 0 \"" + m_lessons
            + "/Week 1.nmr\" " + m_lessons + "/nieuw.ini L23 /S TOONINFO";
        QVERIFY(DesktopPlatform::instance().startcommandline(line, m_lessons));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 10000);
        const QStringList got
            = QString::fromUtf8(readbytes(record)).split('\n', Qt::SkipEmptyParts);
        // wine gets the program as its path in the prefix with the case on disk, the Unix paths
        // under Lessen as D: names, and the other words unchanged; the first line shows it ran in
        // the given working folder.
        QCOMPARE(got,
            (QStringList { m_lessons, m_prefix + "/drive_c/Program Files/Numora/NUMORA.EXE", "0",
                "D:\\Week 1.nmr", "D:\\nieuw.ini", "L23", "/S", "TOONINFO" }));
        QVERIFY(MessageDialog::shown().isEmpty());
    }

    void withoutwine()
    {
        QTemporaryDir bin;
        qputenv("PATH", QFile::encodeName(bin.path()));
        // realwine unsets this again so that findwine may find the system's Wine.
        qputenv("ROUTELLO_NO_SYSTEM_WINE", "1");
        QVERIFY(findwine().isEmpty());
        const QString program = m_prefix + "/drive_c/Program Files/Numora/NUMORA.EXE";
        // With no wine found the start fails and shows exactly one error dialog saying so and
        // naming the program.
        QVERIFY(!startprogramorsay(DesktopPlatform::instance(), nullptr, '"' + program + "\" 0", m_lessons));
        QCOMPARE(MessageDialog::shown().size(), 1);
        QCOMPARE(MessageDialog::shown().first().type, MessageDialog::Error);
        QVERIFY(MessageDialog::shown().first().text.contains("Wine is niet geïnstalleerd"));
        QVERIFY(MessageDialog::shown().first().text.contains(program));
    }

    void realwine()
    {
        // End to end: a small Windows program built here that writes its arguments, run by
        // the real Wine in a prefix of its own.
        const QString compiler = QStandardPaths::findExecutable("x86_64-w64-mingw32-gcc");
        qunsetenv("ROUTELLO_NO_SYSTEM_WINE");
        if (compiler.isEmpty() || findwine().isEmpty())
            QSKIP("Wine or the Windows compiler is not installed");
        QTemporaryDir work;
        const QString source = work.filePath("args.c");
        // The test program opens the file named by its first argument and writes each later
        // argument on a line of its own.
        QVERIFY(writebytes(source,
            "#include <stdio.h>\n"
            "int main(int argc, char **argv) {\n"
            "  FILE *f = fopen(argv[1], \"w\");\n"
            "  if (!f) return 1;\n"
            "  for (int i = 2; i < argc; ++i) fprintf(f, \"%s\\n\", argv[i]);\n"
            "  fclose(f); return 0; }\n"));
        const QString program = work.filePath("Args Prog.exe");
        QCOMPARE(QProcess::execute(compiler, { "-O0", "-o", program, source }), 0);
        QVERIFY(iswindowsprogram(program));
        // A fresh prefix inside the work folder; WINEDEBUG=-all silences Wine's debug output and
        // the overrides leave mscoree and mshtml out of the new prefix.
        qputenv("WINEPREFIX", work.filePath("wineprefix").toUtf8());
        qputenv("WINEDEBUG", "-all");
        qputenv("WINEDLLOVERRIDES", "mscoree,mshtml=");
        const QString out = work.filePath("uit.txt");
        QVERIFY(writebytes(work.filePath("Mijn les.nmr"), "x"));
        // Program, arguments and working folder; the output file comes first, as the test program
        // expects.
        processcall call { program, { out, work.filePath("Mijn les.nmr"), "L23" }, work.path() };
        // Set to true first, so the check below proves startprogram cleared it.
        bool missing = true;
        QVERIFY(startprogram(call, &missing));
        QVERIFY(!missing);
        // The first start makes the prefix, which takes a while.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(out).size() > 0, 240000);
        // The prefix goes with the folder: stop its server first.
        const auto stopserver = qScopeGuard([&] {
            const QString server = QStandardPaths::findExecutable("wineserver",
                { "/usr/bin", "/usr/lib/wine", QFileInfo(findwine()).absolutePath() });
            if (!server.isEmpty())
                QProcess::execute(server, { "-k" });
        });
        const QString root = QDir(work.path()).canonicalPath();
        // The Windows program sees the lesson through z:, as Z: and the canonical root with
        // backslashes, and its lines may end in \r\n, hence the split.
        QCOMPARE(QString::fromUtf8(readbytes(out))
                     .split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts),
            (QStringList { "Z:" + QString(root).replace('/', '\\') + "\\Mijn les.nmr", "L23" }));
    }
};

QTEST_MAIN(tst_winebridge)
#include "tst_winebridge.moc"
