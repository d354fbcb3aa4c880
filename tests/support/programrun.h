#pragma once

// The program as main() starts it, for tests of what only runs there (timers, marks, recovery):
// the intro window, a click on it, and the main window run application-modally. `session`
// runs inside the main window's modal loop once its first activation is done. Link
// maakroutello_start to use it.

#include "app/appstart.h"
#include "intro/tmenuform.h"
#include "run/tstarterform.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>

namespace programrun
{

inline TstarterForm *shownform()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<TstarterForm *>(w); form && form->isVisible())
            return form;
    return nullptr;
}

// Runs the program on `guides` and `session` in it; returns whether the main window came up.
// With `close` the main window goes afterwards without the changed-guide question (and any
// dialog left open with it), so the call returns; without it the program runs on until the
// process ends.
inline bool run(const QStringList &guides, const std::function<void(TstarterForm &)> &session,
    bool close = true)
{
    const std::unique_ptr<Tmenuform> intro = showintro(guides);
    if (!QTest::qWaitForWindowExposed(intro.get()))
        return false;
    bool started = false;
    QTimer wait;
    wait.setInterval(20);
    QObject::connect(&wait, &QTimer::timeout, [&] {
        TstarterForm *form = shownform();
        if (!form || !form->firstactivationdone())
            return;
        wait.stop();
        started = true;
        session(*form);
        if (!close)
            return;
        for (int i = 0; i < 10; ++i) {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == form)
                break;
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->done(QDialog::Rejected);
            else
                modal->hide();
            QTest::qWait(20);
        }
        form->deleteLater();
    });
    wait.start();
    // A click away from the intro window's buttons hands over to the main window; it returns
    // once the main window has gone.
    QTest::mouseClick(intro.get(), Qt::LeftButton, {}, QPoint(5, 5));
    return started;
}

} // namespace programrun
