#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

// One modal window that a command is expected to show, and what the user does in it.
struct dialogstep
{
    QString what; // named in failure messages
    std::function<bool(QWidget *)> matches;
    // Must return without waiting on another modal window: a click that opens one, or that
    // ends this one, goes through user::clicklater.
    std::function<void(QWidget *)> act;
};

// Runs `open`, which returns once the command it starts is done, and answers the modal windows
// the command shows with `steps`, in order. Returns what went wrong, empty when every step ran
// and no other window came. A window that does not match, or steps still waiting after
// `timeoutms`, close the windows still open, so the test never hangs on them.
QString rundialogs(const std::function<void()> &open, const QList<dialogstep> &steps,
    int timeoutms = 30000);

// The program's message box with exactly `text`, answered with the button `answer`.
dialogstep messagestep(const QString &text, const QString &answer);

// The same message answered from the keyboard with `key` (Return for the default button,
// Escape for the cancelling one), sent where the focus is, which must be inside the box.
dialogstep messagekeystep(const QString &text, int key);

// A modal window of class `Dialog`.
template <typename Dialog>
dialogstep windowstep(const QString &what, const std::function<void(Dialog &)> &act)
{
    return { what, [](QWidget *w) { return qobject_cast<Dialog *>(w) != nullptr; },
        [act](QWidget *w) { act(*qobject_cast<Dialog *>(w)); } };
}

// What a window shows, for failure messages: its class, title and message text.
QString describe(QWidget *window);
