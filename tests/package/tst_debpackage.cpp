#include "platform/helpfile.h"

#include "processrun.h"
#include "tempguide.h"
#include "testpaths.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

const int iconsizes[] = { 16, 22, 24, 32, 48, 64, 128, 256 };
const QString manualfolder = QStringLiteral("share/doc/maakroutello/handleiding");
const QString examplefolder = QStringLiteral("share/maakroutello/voorbeeld/rondleiding");

QStringList filesunder(const QString &root);

// Every file an installation holds, relative to its prefix: the manual with every page, its
// style sheet and its pictures.
QStringList expectedfiles()
{
    QStringList files { "bin/maakroutello", "bin/routello",
        "share/applications/maakroutello.desktop", "share/mime/packages/maakroutello.xml",
        "share/icons/hicolor/scalable/apps/maakroutello.svg",
        "share/icons/hicolor/scalable/mimetypes/application-x-routello.svg" };
    for (const int size : iconsizes) {
        const QString folder = QStringLiteral("share/icons/hicolor/%1x%1/").arg(size);
        files << folder + QStringLiteral("apps/maakroutello.png")
              << folder + QStringLiteral("mimetypes/application-x-routello.png");
    }
    for (const QString &file : filesunder(QStringLiteral(MAAKROUTELLO_MANUALSOURCE)))
        files << manualfolder + u'/' + file;
    for (const QString &file : filesunder(QStringLiteral(EXAMPLES_DIR "/rondleiding")))
        files << examplefolder + u'/' + file;
    files.sort();
    return files;
}

QStringList filesunder(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

QString tool(const QString &name)
{
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        qWarning("%s is missing: scripts/setup installs it", qPrintable(name));
    return path;
}

// The "key<separator>value" lines of a desktop entry (one group) or of dpkg's control fields.
QHash<QString, QString> fieldsof(const QByteArray &text, const QByteArray &separator)
{
    QHash<QString, QString> fields;
    for (const QByteArray &line : text.split('\n')) {
        const qsizetype at = line.indexOf(separator);
        if (at > 0 && !line.startsWith('#'))
            fields.insert(QString::fromUtf8(line.left(at)),
                QString::fromUtf8(line.mid(at + separator.size())));
    }
    return fields;
}

// The newest package scripts/package left in the build folder, or none.
QString builtpackage()
{
    const QFileInfoList debs = QDir(QStringLiteral(MAAKROUTELLO_BUILD_DIR))
                                   .entryInfoList({ QStringLiteral("maakroutello_*.deb") },
                                       QDir::Files, QDir::Time);
    return debs.isEmpty() ? QString() : debs.first().absoluteFilePath();
}

} // namespace

// What `cmake --install` puts under a prefix and what the .deb unpacks to: each file in its
// freedesktop place, checked with the desktop's own tools, and programs that run from there.
class tst_debpackage : public QObject
{
    Q_OBJECT

private:
    // Checks the installation under `prefix` (`usr` in a package).
    void checktree(const QString &prefix)
    {
        const QDir tree(prefix);
        QCOMPARE(filesunder(prefix), expectedfiles());
        QVERIFY(QFileInfo(tree.filePath(manualfolder + "/index.html")).isFile());

        // The programs run from the installed tree.
        const run version = runprogram(tree.filePath("bin/routello"), { "--version" });
        QCOMPARE(version.exitcode, 0);
        QCOMPARE(version.out, QByteArray("routello " MAAKROUTELLO_VERSION "\n"));
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", home.path());
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        QProcess gui;
        gui.setProcessEnvironment(env);
        gui.setWorkingDirectory(home.path());
        gui.start(tree.filePath("bin/maakroutello"), {});
        QVERIFY(gui.waitForStarted());
        // A missing library or a failed start ends it at once; the intro window waits.
        const bool ended = gui.waitForFinished(2000);
        const QByteArray guierrors = gui.readAllStandardError();
        gui.kill();
        gui.waitForFinished();
        QVERIFY2(!ended, guierrors.constData());

        // The help commands find the installed manual.
        QCOMPARE(helpfilefor(tree.filePath("bin/maakroutello")),
            tree.filePath(manualfolder + "/index.html"));

        // The installed showcase checks clean with the installed tool: its stand-ins kept their
        // executable marks.
        const run checked = runprogram(tree.filePath("bin/routello"),
            { "check", "--ini", tree.filePath(examplefolder + "/guide.INI"),
                tree.filePath(examplefolder + "/start.rto") });
        QCOMPARE(checked.err, QByteArray());
        QCOMPARE(checked.exitcode, 0);

        // The desktop entry passes the validator and names the installed program and icon.
        const QString desktopfile = tree.filePath("share/applications/maakroutello.desktop");
        const QString validator = tool("desktop-file-validate");
        QVERIFY(!validator.isEmpty());
        const run validated = runprogram(validator, { desktopfile });
        QCOMPARE(validated.exitcode, 0);
        QCOMPARE(validated.out + validated.err, QByteArray());
        const QHash<QString, QString> keys = fieldsof(readbytes(desktopfile), "=");
        QCOMPARE(keys.value("Exec"), QStringLiteral("maakroutello %f"));
        QCOMPARE(keys.value("MimeType"), QStringLiteral("application/x-routello;"));
        QCOMPARE(keys.value("Icon"), QStringLiteral("maakroutello"));
        QCOMPARE(keys.value("Terminal"), QStringLiteral("false"));
        QCOMPARE(keys.value("Categories"), QStringLiteral("Education;Math;"));
        for (const char *key : { "Name", "GenericName", "Comment" })
            QVERIFY2(!keys.value(key).isEmpty(), key);

        // The MIME type is well formed, and the database built from it knows *.rto in any case
        // and the type's icon.
        const QString mime = tree.filePath("share/mime");
        const QString xmllint = tool("xmllint");
        QVERIFY(!xmllint.isEmpty());
        const run linted = runprogram(xmllint, { "--noout", mime + "/packages/maakroutello.xml" });
        QCOMPARE(linted.exitcode, 0);
        QCOMPARE(linted.out + linted.err, QByteArray());
        const QString updater = tool("update-mime-database");
        QVERIFY(!updater.isEmpty());
        // update-mime-database warns about a folder outside the search path.
        QProcessEnvironment mimeenv = QProcessEnvironment::systemEnvironment();
        mimeenv.insert("XDG_DATA_DIRS", tree.filePath("share"));
        const run updated = runprogram(updater, { mime }, QString(), mimeenv);
        QVERIFY2(updated.exitcode == 0 && updated.err.isEmpty(), updated.err.constData());
        // One glob without the ":cs" flag: a case-sensitive one would be written twice, once
        // with it.
        QByteArrayList globs;
        for (const QByteArray &line : readbytes(mime + "/globs2").split('\n'))
            if (line.contains(":application/x-routello:"))
                globs << line;
        QCOMPARE(globs, QByteArrayList { "50:application/x-routello:*.rto" });
        QVERIFY(readbytes(mime + "/icons").contains("application/x-routello:application-x-routello\n"));
        const QByteArray type = readbytes(mime + "/application/x-routello.xml");
        QVERIFY(type.contains("<comment>Routello guide</comment>"));
        QVERIFY(type.contains("<comment xml:lang=\"nl\">Routello-gids</comment>"));

        // Each icon loads at the size of its folder; the SVGs are well formed.
        for (const int size : iconsizes)
            for (const char *icon : { "apps/maakroutello", "mimetypes/application-x-routello" }) {
                const QString path
                    = tree.filePath(QStringLiteral("share/icons/hicolor/%1x%1/%2.png").arg(size).arg(icon));
                const QImage image(path);
                QVERIFY2(!image.isNull(), qPrintable(path));
                QCOMPARE(image.size(), QSize(size, size));
                QVERIFY(image.hasAlphaChannel());
            }
        const run svgs = runprogram(xmllint,
            { "--noout", tree.filePath("share/icons/hicolor/scalable/apps/maakroutello.svg"),
                tree.filePath("share/icons/hicolor/scalable/mimetypes/application-x-routello.svg") });
        QCOMPARE(svgs.exitcode, 0);
    }

private slots:
    void installtree()
    {
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        const run installed = runprogram(QStringLiteral(CMAKE_COMMAND),
            { "--install", MAAKROUTELLO_BUILD_DIR, "--prefix", prefix.path() });
        QVERIFY2(installed.exitcode == 0, installed.err.constData());
        checktree(prefix.path());
    }

    void debpackage()
    {
        const QString deb = builtpackage();
        if (deb.isEmpty())
            QSKIP("no build/maakroutello_*.deb yet: scripts/package builds it");
        qInfo("checking %s", qPrintable(deb));
        const QString dpkgdeb = tool("dpkg-deb");
        QVERIFY(!dpkgdeb.isEmpty());

        const run fields = runprogram(dpkgdeb,
            { "--field", deb, "Package", "Version", "Maintainer", "Depends", "Suggests", "Section" });
        QCOMPARE(fields.exitcode, 0);
        const QHash<QString, QString> control = fieldsof(fields.out, ": ");
        QCOMPARE(control.value("Package"), QStringLiteral("maakroutello"));
        QCOMPARE(control.value("Version"), QStringLiteral(MAAKROUTELLO_VERSION));
        QVERIFY(!control.value("Maintainer").isEmpty());
        QCOMPARE(control.value("Section"), QStringLiteral("education"));
        QCOMPARE(control.value("Suggests"), QStringLiteral("wine"));
        // The libraries come from what the programs link; the rest is named by hand.
        const QStringList depends = control.value("Depends").split(QStringLiteral(", "));
        for (const char *needed : { "libqt6widgets6", "libqt6core6", "libzip4", "libdeflate0", "libjpeg62-turbo",
                 "breeze-icon-theme", "libqt6svg6", "fonts-liberation", "qt6-translations-l10n", "xdg-utils",
                 "shared-mime-info", "desktop-file-utils" }) {
            const bool listed = std::any_of(depends.begin(), depends.end(),
                [&](const QString &d) { return d.section(u' ', 0, 0) == QLatin1String(needed); });
            QVERIFY2(listed, qPrintable(QLatin1String(needed) + " not in " + depends.join(", ")));
        }

        QTemporaryDir root;
        QVERIFY(root.isValid());
        const run unpacked = runprogram(dpkgdeb, { "-x", deb, root.path() });
        QVERIFY2(unpacked.exitcode == 0, unpacked.err.constData());
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList { "usr" });
        // The package's programs carry no debugging information.
        const run kind = runprogram(tool("file"),
            { "-b", root.filePath("usr/bin/maakroutello"), root.filePath("usr/bin/routello") });
        QCOMPARE(kind.out.count(", stripped"), 2);
        checktree(root.filePath("usr"));
    }
};

QTEST_MAIN(tst_debpackage)
#include "tst_debpackage.moc"
