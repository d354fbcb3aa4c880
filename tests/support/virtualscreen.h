#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

class QScreen;

// Screen tests run the test program a second time on a virtual X screen (xvfb-run): the child
// sees `variable` set to the path where it saves its screenshot.
struct virtualscreenrun
{
    bool finished = false;
    int exitcode = -1;
    QByteArray out, err;
};

bool hasvirtualscreen();
virtualscreenrun runonvirtualscreen(const QSize &size, const char *variable, const QString &path,
                                    const QString &workingfolder = QString());

// The three screen sizes every screen test runs at, as rows of a QSize column "screen".
void addscreensizes();
// Where the screenshot of `name` at `size` is kept: the build folder.
QString screenshotpath(const char *name, const QSize &size);
// In the child: saves the whole screen to `path` and prints the window's size for the parent
// to check; 0 when saved.
int savescreenshot(QScreen *screen, const QSize &windowsize, const QString &path);
