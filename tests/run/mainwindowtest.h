#pragma once

// What every main-window test sets up: message dialogs answered without a window, a fresh
// folder per test whose `programsub` (or the folder itself) is the program folder, and the
// current folder and program folder put back afterwards.

#include "model/settings.h"
#include "widgets/messagedialog.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

struct mainwindowtest
{
    QString home;
    std::unique_ptr<QTemporaryDir> dir;

    void begin()
    {
        MessageDialog::setInteractive(false);
        home = QDir::currentPath();
    }
    bool init(const QString &programsub = QString())
    {
        MessageDialog::clearshown();
        dir = std::make_unique<QTemporaryDir>();
        const QString program = programsub.isEmpty() ? dir->path() : dir->filePath(programsub);
        setprogramfolder(program);
        return dir->isValid() && QDir().mkpath(program);
    }
    void end()
    {
        QDir::setCurrent(home);
        setprogramfolder(QString());
    }
};
