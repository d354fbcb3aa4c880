/*
 * Shows Dutch message boxes through QMessageBox, or answers them without a window through a
 * process-wide seam. Each call to show first fills in an empty button set and an empty title. It
 * then either records the message and returns the next queued answer or the default button, or
 * builds a box whose buttons are added in a fixed order and maps the clicked one back. Queued
 * answers and records stay in one static state until clearshown empties both.
 */
#include "messagedialog.h"

#include <QAbstractButton>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>

namespace
{

// Shared by every call: answers are taken in the order they were queued, and shown keeps growing
// until clearshown.
struct seamstate {
    QList<MessageDialog::Button> answers;
    QList<MessageDialog::Record> shown;
    bool interactive = true;
};

seamstate &seam()
{
    static seamstate s;
    return s;
}

// The order in which buttons are added to the box, and the order in which the two helpers below
// search.
const MessageDialog::Button buttonorder[] = {
    MessageDialog::Restore,
    MessageDialog::Discard,
    MessageDialog::Yes,
    MessageDialog::No,
    MessageDialog::Ok,
    MessageDialog::Cancel,
    MessageDialog::Retry,
    MessageDialog::Ignore,
    MessageDialog::None,
};

// Example: Yes|No|Cancel gives Yes, because Ok is absent and Yes comes next. Retry|Ignore offers
// none of the three, so the first in list order, Retry, is taken.
MessageDialog::Button defaultbutton(MessageDialog::Buttons buttons)
{
    for (MessageDialog::Button b : { MessageDialog::Ok, MessageDialog::Yes, MessageDialog::Cancel })
        if (buttons & b)
            return b;
    for (MessageDialog::Button b : buttonorder)
        if (buttons & b)
            return b;
    return MessageDialog::NoButton;
}

// Unlike the default, the fallback is the last offered button in list order: Retry|Ignore escapes
// to Ignore, while Yes|No|Cancel escapes to Cancel.
MessageDialog::Button escapebutton(MessageDialog::Buttons buttons)
{
    for (MessageDialog::Button b : { MessageDialog::Cancel, MessageDialog::No })
        if (buttons & b)
            return b;
    MessageDialog::Button last = MessageDialog::NoButton;
    for (MessageDialog::Button b : buttonorder)
        if (buttons & b)
            last = b;
    return last;
}

// The role lets QMessageBox place each button by the platform's layout; Retry and Ignore fall to
// ActionRole.
QMessageBox::ButtonRole roleof(MessageDialog::Button b)
{
    switch (b) {
    case MessageDialog::Yes:
    case MessageDialog::Ok:
    case MessageDialog::Restore:
        return QMessageBox::AcceptRole;
    case MessageDialog::Discard:
        return QMessageBox::DestructiveRole;
    case MessageDialog::No:
    case MessageDialog::None:
        return QMessageBox::NoRole;
    case MessageDialog::Cancel:
        return QMessageBox::RejectRole;
    default:
        return QMessageBox::ActionRole;
    }
}

QMessageBox::Icon iconof(MessageDialog::Type type)
{
    switch (type) {
    case MessageDialog::Warning:
        return QMessageBox::Warning;
    case MessageDialog::Error:
        return QMessageBox::Critical;
    case MessageDialog::Information:
        return QMessageBox::Information;
    case MessageDialog::Confirmation:
        return QMessageBox::Question;
    case MessageDialog::Plain:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MessageDialog::Button MessageDialog::show(
    QWidget *parent, Type type, const QString &text, Buttons buttons, const QString &title)
{
    // With no button asked for, the message still gets OK, which is also what gets recorded.
    if (buttons == NoButton)
        buttons = Ok;
    const QString caption = title.isEmpty() ? defaulttitle(type) : title;

    seamstate &s = seam();
    // A queued answer is used even while interactive is on. The record is made in both seam cases,
    // so tests can check the type, title, text and buttons that would have been shown.
    if (!s.answers.isEmpty() || !s.interactive) {
        const Button answer = s.answers.isEmpty() ? defaultbutton(buttons) : s.answers.takeFirst();
        s.shown.append({ type, caption, text, buttons, answer });
        return answer;
    }

    QMessageBox box(iconof(type), caption, text, QMessageBox::NoButton, parent);
    QHash<QAbstractButton *, Button> pressed;
    for (Button b : buttonorder) {
        if (!(buttons & b))
            continue;
        // Buttons go in list order, not in the order they were or-ed together. The push button
        // pointer is what maps a click back to its Button.
        QPushButton *pb = box.addButton(buttontext(b), roleof(b));
        pressed.insert(pb, b);
        if (b == defaultbutton(buttons))
            box.setDefaultButton(pb);
        if (b == escapebutton(buttons))
            box.setEscapeButton(pb);
    }
    box.exec();
    // When no tracked button was clicked, the escape button is returned, matching what closing the
    // box means.
    return pressed.value(box.clickedButton(), escapebutton(buttons));
}

void MessageDialog::showmessage(QWidget *parent, const QString &text)
{
    show(parent, Plain, text, Ok);
}

QString MessageDialog::defaulttitle(Type type)
{
    switch (type) {
    case Warning:
        return QStringLiteral("Waarschuwing");
    case Error:
        return QStringLiteral("Fout");
    case Information:
        return QStringLiteral("Informatie");
    case Confirmation:
        return QStringLiteral("Bevestiging");
    case Plain:
        break;
    }
    return QStringLiteral("Routello");
}

QString MessageDialog::buttontext(Button button)
{
    switch (button) {
    case Yes:
        return QStringLiteral("Ja");
    case No:
        return QStringLiteral("Nee");
    case Cancel:
        return QStringLiteral("Annuleer");
    case Retry:
        return QStringLiteral("Opnieuw");
    case Ignore:
        return QStringLiteral("Laat maar");
    case None:
        return QStringLiteral("Geen");
    case Ok:
        return QStringLiteral("OK");
    case Restore:
        return QStringLiteral("Herstellen");
    case Discard:
        return QStringLiteral("Verwijderen");
    case NoButton:
        break;
    }
    return QString();
}

void MessageDialog::setNextAnswer(Button answer)
{
    seam().answers.append(answer);
}
void MessageDialog::setInteractive(bool interactive)
{
    seam().interactive = interactive;
}
const QList<MessageDialog::Record> &MessageDialog::shown()
{
    return seam().shown;
}
void MessageDialog::clearshown()
{
    seam().shown.clear();
    // Queued answers are dropped too, so an answer left unused does not carry over into the next
    // test.
    seam().answers.clear();
}
