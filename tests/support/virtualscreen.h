#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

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
