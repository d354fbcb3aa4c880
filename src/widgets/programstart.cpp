/*
 * Starts programs or opens files and addresses through the Platform, and turns a failure into an
 * error box. For openings, the box also appears when the platform reports a later failure through
 * the callback.
 */
#include "programstart.h"

#include "launch/launchmessages.h"
#include "widgets/messagedialog.h"

#include <QPointer>
#include <QWidget>

bool startprogramorsay(Platform &platform, QWidget *parent, const QString &commandline,
    const QString &workingfolder, const std::function<QString(const launchoutcome &)> &message)
{
    const launchoutcome outcome = platform.startcommandline(commandline, workingfolder);
    if (!outcome)
        MessageDialog::show(parent, MessageDialog::Error,
            message
                ? message(outcome)
                : programmessage(outcome.program, outcome.failure,
                    QStringLiteral("Controleer of het programma er is en of het mag starten.")));
    return bool(outcome);
}

bool openorsay(Platform &platform, QWidget *parent, const QUrl &target, bool image,
    const std::function<QString(launchfailure)> &message)
{
    // A guarded pointer: a failure reported after the parent window is gone shows its message with
    // no parent instead of a dangling one.
    const QPointer<QWidget> owner(parent);
    const auto say = [owner, message](launchfailure why) {
        MessageDialog::show(owner.data(), MessageDialog::Error, message(why));
    };
    const launchoutcome outcome = platform.openshell(target, image, say);
    if (!outcome)
        say(outcome.failure);
    return bool(outcome);
}
