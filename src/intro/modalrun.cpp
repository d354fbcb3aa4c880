#include "modalrun.h"

#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QWidget>

int ModalRun::exec(QWidget *window, bool maximised)
{
    if (!window)
        return 0;
    QEventLoop loop;
    // Deleted on close, so a window that only hides for a moment does not end the loop.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    const QPointer<QWidget> guard(window);
    if (maximised) {
        // Without a window manager "maximised" alone leaves the window at its own size.
        if (QScreen *screen = window->screen())
            window->setGeometry(screen->availableGeometry());
        window->showMaximized();
    }
    else
        window->show();
    if (guard)
        loop.exec(QEventLoop::DialogExec);
    return 0;
}
