#pragma once

// What every main-window test sets up: message dialogs answered without a window, a fresh
// folder per test whose `programsub` (or the folder itself) is the program folder, and the
// current folder and program folder put back afterwards.

#include "guidebuilder.h"
#include "model/settings.h"
#include "platform/platform.h"
#include "author/guidelifecycle.h"
#include "run/tstarterform.h"
#include "widgets/messagedialog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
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
        // Recovery copies of one test are never offered to another.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir->filePath(QStringLiteral("share"))));
        return dir->isValid() && QDir().mkpath(program);
    }
    // The main window on `arguments` (none: the program folder's begin*.rto) at `size`, with
    // `platform` in place of the desktop when given, after its first activation.
    static void showform(std::unique_ptr<TstarterForm> &form, const QStringList &arguments,
        QSize size, Platform *platform = nullptr)
    {
        form = std::make_unique<TstarterForm>(arguments);
        if (platform)
            form->setplatform(platform);
        form->resize(size);
        // As the program runs it: modal, after the intro window.
        form->setWindowModality(Qt::ApplicationModal);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(form->firstactivationdone());
    }
    // The main window on a `begin.rto` of `shape` in the program folder, which it opens at start.
    void startwith(std::unique_ptr<TstarterForm> &form, const QString &shape, QSize size,
        const std::function<void(tstartplanning &)> &adjust = {})
    {
        QVERIFY(writeguideat(dir->filePath("begin.rto"), shape, adjust));
        showform(form, {}, size);
    }
    void end()
    {
        QDir::setCurrent(home);
        setprogramfolder(QString());
    }
};
