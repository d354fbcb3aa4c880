// The authoring page's double-click on a file name: the file opens, or the program the edit
// stands for starts. Which file is core code (launch/filedoubleclick).

#include "makepage.h"

#include "model/guidecontext.h"
#include "model/settings.h"
#include "model/tstartplanning.h"
#include "platform/desktop/desktopplatform.h"
#include "launch/commandline.h"
#include "launch/filedoubleclick.h"
#include "widgets/messagedialog.h"
#include "widgets/programstart.h"

#include <QDir>
#include <QUrl>

QString MakePage::namefolder() const
{
    const tstartplanning *guide = shownguide();
    // A guide never saved has no folder yet: its names are taken against the program's.
    return guide && !guide->folder.isEmpty() ? guide->folder : programfolder();
}

void MakePage::bestandvragenDblClick(int tag, const QString &text)
{
    Platform &platform = m_platform ? *m_platform : activeplatform();
    const QString folder = namefolder();
    if (!QDir::setCurrent(folder)) {
        MessageDialog::show(this, MessageDialog::Error,
            QStringLiteral("Map %1 bestaat niet.").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    const filedoubleclick target = filedoubleclicktarget(tag, text, folder, settings());
    switch (target.what) {
    case filedoubleclick::startprogram:
        startprogramorsay(platform, this, quoteifspaced(target.path), folder);
        break;
    case filedoubleclick::openfile:
        platform.openshell(QUrl::fromLocalFile(target.path), false);
        break;
    case filedoubleclick::startlectoro: {
        const QString lectoro = platform.findprogram(QStringLiteral("Lectoro.exe"));
        if (!lectoro.isEmpty())
            startprogramorsay(platform, this, quoteifspaced(lectoro), folder);
        break;
    }
    case filedoubleclick::nothing:
        break;
    }
}
