/*
 * Builds the manual's address for a help topic from the running program's path, opens it, and
 * reports a failure through the launch messages.
 */
#include "manualopen.h"

#include "launch/launchmessages.h"
#include "widgets/programstart.h"

#include <QCoreApplication>

void showmanual(QWidget *parent, helptopic topic, Platform &platform)
{
    showmanualpage(parent, helpurlfor(QCoreApplication::applicationFilePath(), topic), platform);
}

void showmanualpage(QWidget *parent, const QUrl &page, Platform &platform)
{
    openorsay(platform, parent, page, false,
        [page](launchfailure why) { return manualmessage(page, why); });
}
