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

// What becomes of the main window once `session` has run.
enum class afterwards {
    close, // it goes, without the changed-guide question, with any dialog left open
    closeonfailure, // it goes only when the test failed (the session closes it itself)
    keep, // the program runs on until the process ends
};

// Runs `session` inside the main window's modal loop once `handover` (a click on the shown
// `intro`) has brought the window up and its first activation is done. Returns whether it came
// up; `handover` returns once the main window has gone.
inline bool runfrom(const std::function<void()> &handover,
    const std::function<void(TstarterForm &)> &session, afterwards after)
{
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
        if (after == afterwards::keep
            || (after == afterwards::closeonfailure && !QTest::currentTestFailed()))
            return;
        // Whatever is left open goes, so the test ends instead of hanging.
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
    handover();
    return started;
}

// The program on `guides` from its intro window, handed over by a click away from the intro's
// buttons, with `session` in the main window.
inline bool run(const QStringList &guides, const std::function<void(TstarterForm &)> &session,
    afterwards after = afterwards::close)
{
    const std::unique_ptr<Tmenuform> intro = showintro(guides);
    if (!QTest::qWaitForWindowExposed(intro.get()))
        return false;
    return runfrom([&] { QTest::mouseClick(intro.get(), Qt::LeftButton, {}, QPoint(5, 5)); },
        session, after);
}

} // namespace programrun
