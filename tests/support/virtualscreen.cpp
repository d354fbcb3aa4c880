/*
 * Runs screen tests in a child: the parent restarts this same test program under xvfb-run with a
 * chosen screen size and collects its exit code and output. The child finds `variable` set, saves
 * a whole-screen screenshot to the given path and prints its window size for the parent to
 * compare. Rows from addscreensizes drive both sides, and screenshotpath names the files left in
 * the build folder.
 */
#include "virtualscreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>

bool hasvirtualscreen()
{
    // Both are needed, since xvfb-run only wraps the Xvfb server.
    return !QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty();
}

virtualscreenrun runonvirtualscreen(const QSize &size, const char *variable, const QString &path,
                                    const QString &workingfolder)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child must use the X platform so it draws on the virtual screen and not on the parent's
    // platform.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QString::fromLatin1(variable), path);
    child.setProcessEnvironment(env);
    if (!workingfolder.isEmpty())
        child.setWorkingDirectory(workingfolder);
    // `-a` lets xvfb-run pick a free server number; at 1024 x 768 the server option reads "-screen
    // 0 1024x768x24". The child gets no arguments and so runs the test program's functions again.
    child.start(QStandardPaths::findExecutable(QStringLiteral("xvfb-run")),
                {QStringLiteral("-a"), QStringLiteral("-s"),
                 QStringLiteral("-screen 0 %1x%2x24").arg(size.width()).arg(size.height()),
                 QCoreApplication::applicationFilePath()});
    virtualscreenrun run;
    run.finished = child.waitForFinished(60000);
    if (!run.finished) {
        child.kill();
        child.waitForFinished();
    }
    run.exitcode = child.exitCode();
    run.out = child.readAllStandardOutput();
    run.err = child.readAllStandardError();
    return run;
}

void addscreensizes()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("800 x 600") << QSize(800, 600);
    QTest::newRow("1024 x 768") << QSize(1024, 768);
    QTest::newRow("1600 x 1200") << QSize(1600, 1200);
}

QString screenshotpath(const char *name, const QSize &size)
{
    // For example "intro" at 800 x 600 gives intro-xvfb-800x600.png next to the test program.
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("%1-xvfb-%2x%3.png")
                      .arg(QLatin1String(name))
                      .arg(size.width())
                      .arg(size.height()));
}

int savescreenshot(QScreen *screen, const QSize &windowsize, const QString &path)
{
    // Window 0 grabs the whole screen. A null screen or a failed save gives 1.
    const int result = screen && screen->grabWindow(0).save(path) ? 0 : 1;
    // Printed whatever the outcome, as "width height" followed by a newline, so the parent can
    // read it from stdout.
    std::printf("%d %d\n", windowsize.width(), windowsize.height());
    return result;
}
