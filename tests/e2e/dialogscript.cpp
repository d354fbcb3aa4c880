#include "dialogscript.h"

#include "userinput.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

QString describe(QWidget *window)
{
    if (!window)
        return QStringLiteral("no window");
    QString text = QStringLiteral("%1 \"%2\"").arg(
        QString::fromLatin1(window->metaObject()->className()), window->windowTitle());
    if (auto *box = qobject_cast<QMessageBox *>(window))
        text += QStringLiteral(": ") + box->text();
    return text;
}

namespace
{
// Closes the modal window on top, unless it is the one the command came from; the next poll
// takes the one below.
void closetop(const QWidget *base)
{
    QWidget *top = QApplication::activeModalWidget();
    if (top == base)
        return;
    if (auto *dialog = qobject_cast<QDialog *>(top))
        dialog->done(QDialog::Rejected);
    else if (top)
        top->hide();
}
} // namespace

QString rundialogs(
    const std::function<void()> &open, const QList<dialogstep> &steps, int timeoutms)
{
    QString problem;
    int next = 0;
    // Windows answered already; one may stay up a moment after its answer, or show again
    // when one it opened has closed.
    QList<QPointer<QWidget>> handled;
    // The window the command is given in may be modal itself (the main window is).
    const QPointer<QWidget> base = QApplication::activeModalWidget();
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *top = QApplication::activeModalWidget();
        if (!problem.isEmpty()) {
            closetop(base);
            return;
        }
        if (clock.elapsed() > timeoutms && top && top != base) {
            problem = next < steps.size() ? QStringLiteral("waited in vain for %1; on top: %2")
                                                .arg(steps[next].what, describe(top))
                                          : describe(top) + QStringLiteral(" stayed open");
            closetop(base);
            return;
        }
        if (!top || top == base || handled.contains(top) || !top->isVisible())
            return;
        if (next >= steps.size() || !steps[next].matches(top)) {
            problem = QStringLiteral("%1 came instead of %2")
                          .arg(describe(top),
                              next < steps.size() ? steps[next].what : QStringLiteral("nothing"));
            closetop(base);
            return;
        }
        handled.append(top);
        steps[next++].act(top);
        if (QTest::currentTestFailed() && problem.isEmpty())
            problem = QStringLiteral("the step for %1 failed").arg(steps[next - 1].what);
    });
    poll.start();
    open();
    // A window that comes after the command's last step, or a command that returned at once.
    while (problem.isEmpty() && next < steps.size() && clock.elapsed() < timeoutms)
        QTest::qWait(20);
    if (problem.isEmpty() && next < steps.size())
        problem = QStringLiteral("waited in vain for %1").arg(steps[next].what);
    return problem;
}

namespace
{
std::function<bool(QWidget *)> messagewith(const QString &text)
{
    return [text](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        return box && box->text() == text;
    };
}
} // namespace

dialogstep messagekeystep(const QString &text, int key)
{
    return { QStringLiteral("the message \"%1\"").arg(text), messagewith(text),
        [key](QWidget *w) {
            QTRY_VERIFY2(w->focusWidget(), "the message box does not have the keyboard");
            user::press(w->focusWidget(), key);
        } };
}

dialogstep messagestep(const QString &text, const QString &answer)
{
    return { QStringLiteral("the message \"%1\"").arg(text), messagewith(text),
        [answer](QWidget *w) {
            QPushButton *button = user::button(w, answer);
            QVERIFY2(button, qPrintable(QStringLiteral("no button ") + answer));
            user::clicklater(button);
        } };
}
