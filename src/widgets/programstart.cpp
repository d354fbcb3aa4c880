#include "programstart.h"

#include "platform/platform.h"
#include "platform/winebridge.h"
#include "widgets/messagedialog.h"

bool startprogramorsay(
    Platform &platform, QWidget *parent, const QString &commandline, const QString &workingfolder)
{
    const startoutcome outcome = platform.startcommandline(commandline, workingfolder);
    if (!outcome.winemissingfor.isEmpty())
        MessageDialog::show(
            parent, MessageDialog::Error, winemissingmessage(outcome.winemissingfor));
    return outcome.started;
}
