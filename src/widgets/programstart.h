#pragma once

#include <QString>

class Platform;
class QWidget;

// Starts the program of a Windows-style command line through `platform`; when a Windows
// program cannot start because Wine is missing, says so in a message on `parent`. True when
// the system took the start.
bool startprogramorsay(
    Platform &platform, QWidget *parent, const QString &commandline, const QString &workingfolder);
