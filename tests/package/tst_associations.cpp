/*
 * Checks that the association code writes the MIME package, per-program desktop entries and
 * default-application lines into the user's own XDG folders, and that the freedesktop tools then
 * agree with them. initTestCase points XDG_DATA_HOME and XDG_CONFIG_HOME at a temporary home for
 * this process and keeps a copy of that environment for child processes, so it has to run before
 * every other test. The string helpers for Exec quoting, mimeapps.list merging and dialog filters
 * are checked directly. The full registration is then queried through xdg-mime and launched
 * through gio, with a shell script that records the arguments it receives.
 */
#include "model/filetypes.h"
#include "model/settings.h"
#include "package/associations.h"
#include "platform/desktopentry.h"
#include "platform/xdgassociations.h"

#include "tempguide.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// Runs a tool to its end with the given environment and returns its trimmed standard output. A
// tool that does not finish within 30 seconds gives the text "(timeout)", so it fails the caller's
// comparison instead of blocking the test.
QString run(const QString &program, const QStringList &args, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return QStringLiteral("(timeout)");
    // Trimming drops the newline that xdg-mime ends its answer with, so results compare with bare
    // type and entry names.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// A program that writes its arguments, one a line, to $RECORD.
bool writerecorder(const QString &path)
{
    // Each run overwrites the file named by RECORD with one line per argument; the owner-only
    // read, write and execute bits make the script runnable as a program.
    return writebytes(path, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$RECORD\"\n")
        && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

// The file associations on the freedesktop desktop, checked with the desktop's own tools.
class tst_associations : public QObject
{
    Q_OBJECT

private:
    // Temporary home holding the data and config folders the code under test writes to.
    QTemporaryDir m_home;
    // Environment passed to xdg-mime and gio.
    QProcessEnvironment m_env;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
        // Copied after the qputenv calls so the child tools inherit the same temporary XDG
        // folders.
        m_env = QProcessEnvironment::systemEnvironment();
        // xdg-mime then asks GLib, which reads the user's MIME cache and mimeapps.list.
        m_env.insert("XDG_CURRENT_DESKTOP", "GNOME");
        // System data folders are limited to these two, so lookups see the system MIME data next
        // to the user's folder in m_home.
        m_env.insert("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    }

    void execquoting_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("exec");
        // A path without special characters is left bare, and the field code follows after a
        // blank.
        QTest::newRow("plain") << QStringList { "/opt/numora" } << "/opt/numora %f";
        QTest::newRow("blank") << QStringList { "/opt/basis software/n" }
                               << "\"/opt/basis software/n\" %f";
        QTest::newRow("quote and backslash")
            << QStringList { "/a\"b\\c" } << "\"/a\\\\\"b\\\\\\\\c\" %f";
        // A percent sign is doubled so it is not read as a field code; without a blank, no quotes
        // are needed.
        QTest::newRow("percent") << QStringList { "/p%f/x" } << "/p%%f/x %f";
        QTest::newRow("dollar and backtick") << QStringList { "/a$b`c" } << "\"/a\\\\$b\\\\`c\" %f";
    }
    void execquoting()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, exec);
        // The field code is appended unquoted after the quoted arguments.
        QCOMPARE(desktopexec(arguments, "%f"), exec);
    }

    void mimeappskeepsotherlines()
    {
        const QByteArray before
            = "[Added Associations]\ntext/plain=gedit.desktop;\n\n"
              "[Default Applications]\napplication/x-routello-numora=oud.desktop;\n"
              "image/png=eog.desktop;\n\n[Removed Associations]\n";
        // Traced: the existing numora key keeps its place and takes the new value, and the new
        // routello key is appended after the group's last line, before its blank line. The other
        // groups stay byte for byte.
        const QByteArray after = withdefaults(before,
            { { "application/x-routello-numora", "routello-numora.desktop" },
                { "application/x-routello", "routello-routello.desktop" } });
        QCOMPARE(after,
            QByteArray("[Added Associations]\ntext/plain=gedit.desktop;\n\n"
                       "[Default Applications]\n"
                       "application/x-routello-numora=routello-numora.desktop;\n"
                       "image/png=eog.desktop;\n"
                       "application/x-routello=routello-routello.desktop;\n\n"
                       "[Removed Associations]\n"));
        // From empty input the group is created, with each value ending in a semicolon and the
        // text ending in a newline.
        QCOMPARE(withdefaults("", { { "a/b", "c.desktop" } }),
            QByteArray("[Default Applications]\na/b=c.desktop;\n"));
    }

    void registersanddesktopopens()
    {
        QTemporaryDir programs;
        // A location with a blank, a quote and a backslash. (GLib looks for the program before it
        // undoes "%%", so it cannot start one with '%' in its path; execquoting covers that.)
        const QString numora = programs.filePath("Basis software/Nu\"mora\\x");
        const QString guideprogram = programs.filePath("maakroutello");
        QVERIFY(writerecorder(numora));
        QVERIFY(writerecorder(guideprogram));
        tsettings settings;
        settings.absolute[tsettings::numora] = numora;
        settings.absolute[tsettings::gc] = programs.filePath("CURVIX.EXE"); // missing
        // An unrelated default that must survive the merge, as checked below.
        writebytes(m_home.filePath("config/mimeapps.list"),
            "[Default Applications]\nimage/png=eog.desktop;\n");

        const associationresult result = createassociaties(settings, guideprogram, QString());
        QVERIFY2(result.problems.isEmpty(), qPrintable(result.problems.join('\n')));
        const QStringList lines = associationlines(result);
        // Seven report lines: the first for numora, the second for the skipped program and the
        // last for routello.
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines.first(),
            QStringLiteral("Numora: *.nmr *.nmt *.nmg *.nms *.nmk *.nmv *.nmu "
                           "(application/x-routello-numora) -> ")
                + numora);
        QCOMPARE(lines.at(1),
            QStringLiteral("Curvix: overgeslagen, %1 bestaat niet")
                .arg(settings.absolute[tsettings::gc]));
        QVERIFY2(lines.last().startsWith("Routello: *.rto (application/x-routello) -> "),
            qPrintable(lines.last()));
        // Only the user's folders are written.
        QVERIFY(QFileInfo::exists(m_home.filePath("data/mime/packages/routello.xml")));
        QVERIFY(QFileInfo::exists(m_home.filePath("data/applications/routello-numora.desktop")));
        // The skipped program gets no desktop entry.
        QVERIFY(!QFileInfo::exists(m_home.filePath("data/applications/routello-curvix.desktop")));
        QVERIFY(
            readbytes(m_home.filePath("config/mimeapps.list")).contains("image/png=eog.desktop;"));

        // The file checks above run even without the desktop tools; only the queries and the
        // launch below need xdg-mime and gio.
        if (QStandardPaths::findExecutable("xdg-mime").isEmpty()
            || QStandardPaths::findExecutable("gio").isEmpty())
            QSKIP("xdg-mime or gio is not installed");
        // The upper-case extension and the blank in the name check that the registered glob
        // matches regardless of case.
        QVERIFY(writebytes(programs.filePath("les/Week 1.NMR"), "data"));
        QVERIFY(writebytes(programs.filePath("les/start.rto"), "data"));
        QVERIFY(writebytes(programs.filePath("les/grafiek.cvx"), "data"));
        QCOMPARE(
            run("xdg-mime", { "query", "filetype", programs.filePath("les/Week 1.NMR") }, m_env),
            QStringLiteral("application/x-routello-numora"));
        QCOMPARE(
            run("xdg-mime", { "query", "filetype", programs.filePath("les/start.rto") }, m_env),
            QStringLiteral("application/x-routello"));
        // The type of a skipped program is still registered, but no default application is set for
        // it, so its default query below answers with nothing.
        QCOMPARE(
            run("xdg-mime", { "query", "filetype", programs.filePath("les/grafiek.cvx") }, m_env),
            QStringLiteral("application/x-routello-curvix"));
        QCOMPARE(run("xdg-mime", { "query", "default", "application/x-routello-numora" }, m_env),
            QStringLiteral("routello-numora.desktop"));
        QCOMPARE(run("xdg-mime", { "query", "default", "application/x-routello" }, m_env),
            QStringLiteral("routello-routello.desktop"));
        QCOMPARE(run("xdg-mime", { "query", "default", "application/x-routello-curvix" }, m_env),
            QString());

        // The desktop's own launcher reads the Exec line back to the program and the file.
        QProcessEnvironment env = m_env;
        // The recorder that the numora entry starts writes its arguments to this file.
        env.insert("RECORD", programs.filePath("record.txt"));
        QProcess launch;
        launch.setProcessEnvironment(env);
        launch.start("gio",
            { "launch", m_home.filePath("data/applications/routello-numora.desktop"),
                programs.filePath("les/Week 1.NMR") });
        QVERIFY(launch.waitForFinished(30000));
        // gio can return before the launched program has written its record, so both checks poll
        // for up to 10 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(programs.filePath("record.txt")), 10000);
        // A single line holding exactly the document's path shows that gio parsed the quoted
        // program path and passed the file as one argument.
        QTRY_COMPARE_WITH_TIMEOUT(readbytes(programs.filePath("record.txt")),
            (programs.filePath("les/Week 1.NMR") + u'\n').toUtf8(), 10000);
    }

    void filterforthebrowsedialogs()
    {
        const programfiletypes *breinix = filetypesof(tsettings::mindmap);
        QVERIFY(breinix);
        // Each extension appears in lower and upper case, followed by a filter for all files.
        QCOMPARE(filedialogfilter(breinix->types),
            QStringLiteral("Breinix-mindmaps (*.bnx *.BNX);;Alle bestanden (*)"));
        const QString numora = filedialogfilter(filetypesof(tsettings::numora)->types);
        QVERIFY(numora.startsWith("Alle documenten (*.nmr *.NMR *.nmt *.NMT"));
        // Eight separators mean nine entries in the numora filter.
        QCOMPARE(numora.count(";;"), 8);
        QCOMPARE(filetypesof(tsettings::numora)->extensions().size(), 7);
        QCOMPARE(filetypesof(tsettings::gc)->extensions().size(), 9);
        QCOMPARE(filetypesof(tsettings::rvf)->extensions(), QStringList { "rvf" });
    }
};

QTEST_MAIN(tst_associations)
#include "tst_associations.moc"
