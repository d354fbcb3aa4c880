#pragma once

#include "platform/platform.h"

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// Starts the program of a Windows-style command line through `platform`; when the system does
// not take it, shows `message` of what came of it on `parent` (without one, a message that
// names the program and why). True when it started.
bool startprogramorsay(Platform &platform, QWidget *parent, const QString &commandline,
    const QString &workingfolder,
    const std::function<QString(const launchoutcome &)> &message = {});

// Opens `target` through `platform`; when it cannot be opened, at once or when the desktop's
// opener gives up later, shows `message` of why on `parent` (or on no window, once `parent`
// is gone). False when it failed at once.
bool openorsay(Platform &platform, QWidget *parent, const QUrl &target, bool image,
    const std::function<QString(launchfailure)> &message);
