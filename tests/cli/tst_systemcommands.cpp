/*
 * Runs the routello tool the way a script would for findprogram, readonly, associate and start,
 * and checks exit codes, printed text and what changed on disk. The local routello() wraps
 * runprogram, decodes both streams as UTF-8 and passes an environment, so a test can redirect the
 * XDG folders, PATH or the Wine prefix. statmode reads permissions through the external stat
 * program. Each test builds its files in a QTemporaryDir: dated program files, a guide that names
 * files by Windows-style paths, an INI of program paths, or a fake wine script that records its
 * arguments.
 */
#include "model/guidefile.h"
#include "model/tstartplanning.h"

#include "datedfile.h"
#include "tempguide.h"

#include <QDir>
#include <QProcess>

#include "processrun.h"
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace
{

// The exit code and both streams as UTF-8 text, so tests can compare them with literal strings.
struct result {
    int exitcode = -1;
    QString out;
    QString err;
};

result routello(const QStringList &args,
    const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    const run r = runprogram(QStringLiteral(ROUTELLO_CLI), args, QString(), env);
    return { r.exitcode, QString::fromUtf8(r.out), QString::fromUtf8(r.err) };
}

// `stat -c %a` of a file, as a user checks it.
QString statmode(const QString &path)
{
    QProcess p;
    // Waits for the external stat and returns its octal mode, for example "444", without the
    // trailing newline.
    p.start("stat", { "-c", "%a", path });
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

// routello findprogram, readonly and associate as a script calls them.
class tst_systemcommands : public QObject
{
    Q_OBJECT

private slots:
    void findprogram()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        const QDateTime recent(QDate(2010, 1, 1), QTime(0, 0));
        // The program sits in the second root with mixed case and an apostrophe in the folder
        // name; asking for NUMORA.EXE still finds it, and stdout shows the path as stored.
        QVERIFY(writedatedfile(second.filePath("Programma's/Numora/Numora.exe"), recent));
        QVERIFY(writedatedfile(
            first.filePath("oud/CURVIX.EXE"), QDateTime(QDate(2001, 1, 1), QTime(0, 0))));

        result r = routello(
            { "findprogram", "--root", first.path(), "--root", second.path(), "NUMORA.EXE" });
        QCOMPARE(r.exitcode, 0);
        QCOMPARE(r.out, second.filePath("Programma's/Numora/Numora.exe") + '\n');

        // Options after the names; one name not found makes the exit 1.
        r = routello({ "findprogram", "NUMORA.EXE", "curvix.exe", "--root", first.path(), "--root",
            second.path() });
        // CURVIX.EXE in the first root is dated 2001 and is not reported here; the call below,
        // with --after 2000-01-01, does report it.
        QCOMPARE(r.exitcode, 1);
        QCOMPARE(r.out, second.filePath("Programma's/Numora/Numora.exe") + '\n');
        QCOMPARE(r.err, QStringLiteral("curvix.exe: niet gevonden\n"));

        r = routello(
            { "findprogram", "--after", "2000-01-01", "--root", first.path(), "curvix.exe" });
        QCOMPARE(r.exitcode, 0);
        QCOMPARE(r.out, first.filePath("oud/CURVIX.EXE") + '\n');
    }

    // Every row is a call the tool must reject with exit 2: a missing name or folder, a date not
    // written like 2000-01-01, a direction other than on or off, associate given a file, or start
    // without a program.
    void usage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("findprogram without name")
            << QStringList { "findprogram", "--root", "/tmp" };
        QTest::newRow("findprogram bad date")
            << QStringList { "findprogram", "--after", "6-10-2003", "X" };
        QTest::newRow("findprogram root without folder")
            << QStringList { "findprogram", "X", "--root" };
        QTest::newRow("readonly without direction") << QStringList { "readonly", "a.rto" };
        QTest::newRow("readonly wrong direction") << QStringList { "readonly", "aan", "a.rto" };
        QTest::newRow("associate with a file") << QStringList { "associate", "a.rto" };
        QTest::newRow("start without program") << QStringList { "start" };
    }
    void usage()
    {
        QFETCH(QStringList, args);
        QCOMPARE(routello(args).exitcode, 2);
    }

    void readonly()
    {
        QTemporaryDir dir;
        QVERIFY(writedatedfile(dir.filePath("Les/Data.NMR")));
        QVERIFY(writedatedfile(dir.filePath("boven.rvf")));
        // Modes 0664 and 0640 before the test. on must give 444 and 440, clearing every write bit
        // and keeping the read bits; off must give 644 and 640, restoring only the owner's write
        // bit.
        QVERIFY(::chmod(QFile::encodeName(dir.filePath("Les/Data.NMR")).constData(), 0664) == 0);
        QVERIFY(::chmod(QFile::encodeName(dir.filePath("boven.rvf")).constData(), 0640) == 0);
        tstartplanning doc(301, 105);
        tstarter *item = doc.root->children.first();
        // The guide names the file in lower case with a backslash, and readonly must still reach
        // Les/Data.NMR.
        item->numoradocument = "les\\data.nmr";
        item->numoraontop = "boven.rvf";
        // mediafile names no file in the folder, and the command must still end with 0.
        item->mediafile = "WWW.boven.rvf";
        doc.fullpath = dir.filePath("gids.rto");
        QString error;
        QVERIFY(writeguidefile(doc, &error));

        result r = routello({ "readonly", "on", dir.filePath("gids.rto") });
        QCOMPARE(r.exitcode, 0);
        QCOMPARE(r.out, QStringLiteral("Klaar\n"));
        QCOMPARE(statmode(dir.filePath("Les/Data.NMR")), QStringLiteral("444"));
        QCOMPARE(statmode(dir.filePath("boven.rvf")), QStringLiteral("440"));
        r = routello({ "readonly", "off", dir.filePath("gids.rto") });
        QCOMPARE(r.exitcode, 0);
        QCOMPARE(statmode(dir.filePath("Les/Data.NMR")), QStringLiteral("644"));
        QCOMPARE(statmode(dir.filePath("boven.rvf")), QStringLiteral("640"));
        // A guide that does not exist gives exit 1.
        QCOMPARE(routello({ "readonly", "on", dir.filePath("geen.rto") }).exitcode, 1);
    }

    void associate()
    {
        QTemporaryDir dir;
        // Breinix.exe is a shell script, while curvix.exe starts like a Windows executable; that
        // difference decides how each desktop entry starts its program.
        QVERIFY(writedatedfile(
            dir.filePath("basis/Breinix.exe"), QDateTime::currentDateTime(), "#!/bin/sh\n"));
        QVERIFY(
            writebytes(dir.filePath("basis/curvix.exe"), QByteArray("MZ\x90\0", 4))); // for Windows
        // The INI gives upper-case names and backslash paths relative to its own folder, which the
        // tool must resolve to the files in basis.
        QVERIFY(writebytes(dir.filePath("inst/guide.INI"),
            "[ROUTELLO]\nMINDMAP=..\\basis\\BREINIX.EXE\nGC=..\\basis\\CURVIX.EXE\n"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // XDG_DATA_HOME and XDG_CONFIG_HOME point into the temporary folder, so the desktop files
        // and mimeapps.list are written there and the user's own are left alone.
        env.insert("XDG_DATA_HOME", dir.filePath("data"));
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        const result r = routello({ "associate", "--ini", dir.filePath("inst/guide.INI") }, env);
        QCOMPARE(r.exitcode, 0);
        QVERIFY2(r.out.contains("Breinix: *.bnx (application/x-routello-breinix) -> "
                     + dir.filePath("basis/Breinix.exe")),
            qPrintable(r.out));
        // Numora has no line in the INI and is reported as skipped.
        QVERIFY(r.out.contains("Numora: overgeslagen"));
        const QByteArray desktop
            = readbytes(dir.filePath("data/applications/routello-breinix.desktop"));
        QVERIFY(desktop.contains(
            "Exec=" + QFile::encodeName(dir.filePath("basis/Breinix.exe")) + " %f\n"));
        // A Windows program opens its files through this tool, which hands them to Wine.
        QVERIFY(readbytes(dir.filePath("data/applications/routello-curvix.desktop"))
                    .contains("Exec=" ROUTELLO_CLI " start "
                        + QFile::encodeName(dir.filePath("basis/curvix.exe")) + " %f\n"));
        // The MIME type must also be made the default for the new desktop entry.
        QVERIFY(readbytes(dir.filePath("config/mimeapps.list"))
                    .contains("application/x-routello-breinix=routello-breinix.desktop;"));
    }

    void startwindowsprogram()
    {
        // What an association of a Windows program runs: the file reaches Wine in its Windows
        // form; without Wine the Dutch message says what is missing.
        QTemporaryDir dir;
        // Uses the canonical path so that paths built from it match those the tool resolves
        // through links, such as a temporary folder reached through a symlink.
        const QString root = QDir(dir.path()).canonicalPath();
        QVERIFY(QDir().mkpath(root + "/prefix/dosdevices"));
        QVERIFY(QDir().mkpath(root + "/les"));
        QVERIFY(QFile::link(root + "/les", root + "/prefix/dosdevices/d:"));
        QVERIFY(writebytes(root + "/les/Grafiek 1.cvx", "x"));
        const QString program = root + "/CURVIX.EXE";
        QVERIFY(writebytes(program, QByteArray("MZ\x90\0", 4)));
        const QString record = root + "/record.txt";
        // A fake wine that writes each argument on its own line to record.txt; root/bin comes
        // first in PATH below, so this is the wine that is found.
        QVERIFY(writebytes(root + "/bin/wine",
            "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + QFile::encodeName(record) + "\n"));
        QVERIFY(QFile::setPermissions(
            root + "/bin/wine", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("WINEPREFIX", root + "/prefix");
        env.insert("PATH", root + "/bin:/usr/bin:/bin");
        QCOMPARE(routello({ "start", program, root + "/les/Grafiek 1.cvx" }, env).exitcode, 0);
        // start may return before wine has run, so the record is polled for up to 10 seconds. It
        // must hold the program's path, then the file in its Windows form.
        QTRY_COMPARE_WITH_TIMEOUT(
            readbytes(record), (program + "\nD:\\Grafiek 1.cvx\n").toUtf8(), 10000);

        // PATH now names only a folder that does not exist and ROUTELLO_NO_SYSTEM_WINE is set, so
        // no wine is found: exit 1, with the message on stderr.
        env.insert("PATH", root + "/leeg");
        env.insert("ROUTELLO_NO_SYSTEM_WINE", "1");
        const result r = routello({ "start", program, root + "/les/Grafiek 1.cvx" }, env);
        QCOMPARE(r.exitcode, 1);
        QVERIFY(r.err.contains("Wine is niet geïnstalleerd"));
    }
};

QTEST_GUILESS_MAIN(tst_systemcommands)
#include "tst_systemcommands.moc"
