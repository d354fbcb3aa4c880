#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// Runs `open`, which shows a modal `Dialog`, and lets `drive` act on the dialog once it is on
// screen. A failed check in `drive` must not leave the test waiting on the dialog: one still
// open afterwards is rejected. Returns whether the dialog showed.
template <typename Dialog>
bool drivemodal(const std::function<void()> &open, const std::function<void(Dialog &)> &drive)
{
    bool shown = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *form = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!form || !form->isVisible())
            return;
        poll.stop();
        shown = true;
        drive(*form);
        if (form->isVisible())
            form->reject();
    });
    poll.start();
    open();
    return shown;
}
