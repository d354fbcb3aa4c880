/*
 * Runs splitwindowscommandline over a table of quoting cases, then checks what is built on it:
 * processcallfor turns a line into program, arguments and working folder, findprogram looks a name
 * up in given folders, and DesktopPlatform::startcommandline and openwatched report a
 * launchfailure. Shell scripts made by writescript stand in for a desktop opener, and the recorder
 * named by ARGRECORDER writes what it received as JSON to the file named in ARGRECORDER_OUT. Each
 * test works in its own temporary folder.
 */
#include "platform/desktop/desktopplatform.h"
#include "platform/processcall.h"
#include "platform/programsearch.h"
#include "platform/watchedopen.h"
#include "platform/windowscommandline.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// Command lines split as a Windows program sees them, a real started program that gets exactly
// those arguments in the guide's folder, and why a start or an open failed.
class tst_processstart : public QObject
{
    Q_OBJECT

private slots:
    void split_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("program only") << "prog.exe" << QStringList { "prog.exe" };
        QTest::newRow("runs of blanks make no empty arguments")
            << "p 0 /les/a.nmr    L23 W40" << QStringList { "p", "0", "/les/a.nmr", "L23", "W40" };
        QTest::newRow("quoted program and argument")
            << "\"/opt/basis software/B.exe\"  \"/les/mijn doc.bnx\" NOSHOW"
            << QStringList { "/opt/basis software/B.exe", "/les/mijn doc.bnx", "NOSHOW" };
        // The first word ends at the leading blank, so it is empty and the rest follow as
        // arguments.
        QTest::newRow("line starting with a blank has no program")
            << " /les/t.vrg " << QStringList { "", "/les/t.vrg" };
        // The first word is read apart from the rest: it ends at its closing quote even with no
        // blank after it, and, in the next row, keeps its backslashes unchanged.
        QTest::newRow("program ends at its closing quote")
            << "\"a b\"c d" << QStringList { "a b", "c", "d" };
        QTest::newRow("program keeps backslashes")
            << "C:\\prog\\x.exe a" << QStringList { "C:\\prog\\x.exe", "a" };
        QTest::newRow("backslashes not before a quote are literal")
            << "p a\\\\b\\c" << QStringList { "p", "a\\\\b\\c" };
        QTest::newRow("even backslashes before a quote")
            << "p \"a\\\\\" b" << QStringList { "p", "a\\", "b" };
        // One backslash before the quote, an odd count, yields a literal quote and opens no group,
        // giving a"b.
        QTest::newRow("odd backslashes give a literal quote")
            << "p a\\\"b" << QStringList { "p", "a\"b" };
        // Inside the group \" is a literal quote, so the group never closes and the rest of the
        // line, c included, stays one argument: C:\a b" c.
        QTest::newRow("trailing backslash inside quotes escapes it")
            << "p \"C:\\a b\\\" c" << QStringList { "p", "C:\\a b\" c" };
        QTest::newRow("quotes in the middle group")
            << "p a\"b c\"d" << QStringList { "p", "ab cd" };
        QTest::newRow("empty quoted argument") << "p \"\" x" << QStringList { "p", "", "x" };
        // Inside a group the doubled quote gives one literal quote and closes the group, so the
        // blank after b separates again and c stands alone.
        QTest::newRow("doubled quote inside quotes ends the group")
            << "p \"a\"\"b c\"" << QStringList { "p", "a\"b", "c" };
        QTest::newRow("tab separates") << "p\ta\tb" << QStringList { "p", "a", "b" };
        QTest::newRow("trailing blanks") << "p a   " << QStringList { "p", "a" };
    }
    void split()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, words);
        QCOMPARE(splitwindowscommandline(line), words);
    }

    void processcallResolvesTheProgram()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath("Tools"));
        QVERIFY(touch(dir.filePath("Tools/Prog.EXE")));
        QVERIFY(touch(dir.filePath("local.exe")));

        // The program part has backslashes and other case than the file on disk; it is still found
        // in the working folder as Tools/Prog.EXE, and the quoted argument loses its quotes.
        processcall call = processcallfor("tools\\prog.exe \"a b\" c", dir.path());
        QCOMPARE(call.program, dir.filePath("Tools/Prog.EXE"));
        QCOMPARE(call.arguments, (QStringList { "a b", "c" }));
        QCOMPARE(call.workingfolder, dir.path());

        QCOMPARE(processcallfor("local.exe", dir.path()).program, dir.filePath("local.exe"));
        // A bare name not in the folder is left to the search path.
        QCOMPARE(processcallfor("gimp x", dir.path()).program, QStringLiteral("gimp"));
        // A line starting with a blank names no program, so the call's program is empty.
        QVERIFY(processcallfor(" x", dir.path()).program.isEmpty());
        // An empty line gives a call that startdetached will not start.
        QVERIFY(!startdetached(processcallfor("", dir.path())));
    }

    void findprogramTriesCaseVariants()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString lectoro = dir.filePath("lectoro");
        QVERIFY(touch(lectoro));
        // Made executable for its owner, as a program on a search path would be.
        QVERIFY(
            QFile::setPermissions(lectoro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The file is named lectoro; both the .exe name and the capitalised one find it, so the
        // look-up drops .exe and tries other case.
        QCOMPARE(findprogram("Lectoro.exe", { dir.path() }), lectoro);
        QCOMPARE(findprogram("LECTORO", { dir.path() }), lectoro);
        QVERIFY(findprogram("Numora.exe", { dir.path() }).isEmpty());
        // An empty name finds nothing, even in a folder that holds a file.
        QVERIFY(findprogram("", { dir.path() }).isEmpty());
    }

    // A start the system does not take says why.
    void startFailuresSayWhy_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("failure");
        // %1 stands for the temporary folder; the leading blank leaves no program named.
        QTest::newRow("no program named") << " %1/les.vrg" << int(launchfailure::noprogram);
        QTest::newRow("no such file") << "%1/weg/prog.exe a" << int(launchfailure::programmissing);
        // A bare name that no folder on the search path holds counts as missing, the same as an
        // absent full path.
        QTest::newRow("not on the search path")
            << "geenprogrammavanditsysteem a" << int(launchfailure::programmissing);
        // The text file exists but cannot be started, which is a failure of its own.
        QTest::newRow("a file that is no program")
            << "%1/tekst.txt" << int(launchfailure::notstarted);
    }
    void startFailuresSayWhy()
    {
        QFETCH(QString, line);
        QFETCH(int, failure);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(touch(dir.filePath("tekst.txt")));
        const launchoutcome outcome = DesktopPlatform::instance().startcommandline(
            line.contains("%1") ? line.arg(dir.path()) : line, dir.path());
        QVERIFY(!outcome);
        QCOMPARE(int(outcome.failure), failure);
    }

    // The desktop's opener, watched: its exit code after the call is the reason heard; a
    // missing file fails before any opener starts.
    void watchedOpenHearsTheOpener_data()
    {
        QTest::addColumn<int>("exitcode");
        QTest::addColumn<int>("failure");
        // Each row's exit code is what the fake opener returns; its failure is what the callback
        // must hear for it.
        QTest::newRow("file missing") << 2 << int(launchfailure::filemissing);
        QTest::newRow("nothing opens it") << 3 << int(launchfailure::noopener);
        QTest::newRow("its program gave up") << 4 << int(launchfailure::openfailed);
    }
    void watchedOpenHearsTheOpener()
    {
        QFETCH(int, exitcode);
        QFETCH(int, failure);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString opener = dir.filePath("opener");
        QVERIFY(writescript(opener, QStringLiteral("exit %1").arg(exitcode)));
        QVERIFY(touch(dir.filePath("a.doc")));
        QList<launchfailure> heard;
        const auto late = [&heard](launchfailure why) { heard.append(why); };
        // The file exists, so openwatched reports success at once; the reason arrives later
        // through the callback, which QTRY_COMPARE waits for.
        QVERIFY(openwatched(QUrl::fromLocalFile(dir.filePath("a.doc")), opener, late));
        QTRY_COMPARE(heard, QList<launchfailure> { launchfailure(failure) });

        heard.clear();
        // For a missing file the failure is in the returned outcome and the callback stays silent.
        const launchoutcome missing
            = openwatched(QUrl::fromLocalFile(dir.filePath("weg.doc")), opener, late);
        QCOMPARE(missing.failure, launchfailure::filemissing);
        QVERIFY(heard.isEmpty());
    }

    void watchedOpenWithoutAnOpener()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QList<launchfailure> heard;
        const launchoutcome outcome = openwatched(QUrl("https://www.school.nl/les"),
            dir.filePath("geen-opener"), [&heard](launchfailure why) { heard.append(why); });
        // At once or later: either way it is told.
        if (outcome)
            QTRY_COMPARE(heard, QList<launchfailure> { launchfailure::noopener });
        else
            QCOMPARE(outcome.failure, launchfailure::noopener);
    }

    // The one test that starts a real program: it must receive exactly these arguments, in
    // the given working folder, without any shell in between.
    void realProgramReceivesArgumentsAndFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath("les map"));
        const QString folder = dir.filePath("les map");
        const QString record = dir.filePath("record.json");
        // Tells the recorder where to write its JSON, so the test can read it back.
        qputenv("ARGRECORDER_OUT", QFile::encodeName(record));

        // ARGRECORDER is a string literal joined into the quotes. The line holds a quoted path
        // with a blank, a run of blanks, shell words ($HOME, `id`, ;ls) and an escaped quote; each
        // must arrive literally, with a\"b becoming a"b.
        const QString line = "\"" ARGRECORDER "\" 0 \"" + folder
            + "/mijn doc.nmr\"   L23 $HOME `id` ;ls a\\\"b NOSHOW";
        QVERIFY(DesktopPlatform::instance().startcommandline(line, folder));

        // Polls up to ten seconds for the record to appear.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject got = QJsonDocument::fromJson(file.readAll()).object();
        QStringList arguments;
        for (const QJsonValue &v : got.value("arguments").toArray())
            arguments.append(v.toString());
        // The recorded list holds only the words after the program.
        QCOMPARE(arguments,
            (QStringList {
                "0", folder + "/mijn doc.nmr", "L23", "$HOME", "`id`", ";ls", "a\"b", "NOSHOW" }));
        // Both sides are made canonical, since the temporary folder may be reached through a
        // symbolic link.
        QCOMPARE(QDir(got.value("workingfolder").toString()).canonicalPath(),
            QDir(folder).canonicalPath());
    }

private:
    static bool touch(const QString &path)
    {
        QFile f(path);
        // Opening for writing creates the file empty, or empties one already there.
        return f.open(QIODevice::WriteOnly);
    }
    static bool writescript(const QString &path, const QString &body)
    {
        QFile f(path);
        // A #!/bin/sh line comes first, so the system runs the body with the shell; false if the
        // file cannot be opened or written.
        if (!f.open(QIODevice::WriteOnly) || f.write("#!/bin/sh\n" + body.toUtf8() + "\n") < 0)
            return false;
        f.close();
        // Adds execute for the owner to the bits the file already has.
        return f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
};

QTEST_MAIN(tst_processstart)
#include "tst_processstart.moc"
