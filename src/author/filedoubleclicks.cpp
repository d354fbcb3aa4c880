// The authoring page's double-click on a file name: the file opens, or the program the edit
// stands for starts. Which file is core code (run/launch/filedoubleclick).

#include "makepage.h"

#include "model/currentguide.h"
#include "model/settings.h"
#include "model/tstartplanning.h"
#include "platform/desktop/desktopplatform.h"
#include "run/launch/filedoubleclick.h"
#include "widgets/messagedialog.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace
{

// A Windows-style command line of one program, for the platform's start.
QString quoted(const QString &path)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

bool isprogram(const QFileInfo &file)
{
    return file.isExecutable() || file.suffix().compare(QLatin1String("exe"), Qt::CaseInsensitive) == 0;
}

} // namespace

void MakePage::bestandvragenDblClick(int tag, const QString &text)
{
    Platform &platform = m_platform ? *m_platform : activeplatform();
    const tstartplanning *guide = currentguide();
    // A guide never saved has no folder yet: its names are taken against the program's.
    const QString folder = guide && !guide->folder.isEmpty() ? guide->folder : programfolder();
    if (!QDir::setCurrent(folder)) {
        MessageDialog::show(this, MessageDialog::Error,
            QStringLiteral("Map %1 bestaat niet.").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    const filedoubleclick target = filedoubleclicktarget(tag, text, folder, settings());
    switch (target.what) {
    case filedoubleclick::openfile:
        if (isprogram(QFileInfo(target.path)))
            platform.startcommandline(quoted(target.path), folder);
        else
            platform.openshell(QUrl::fromLocalFile(target.path), false);
        break;
    case filedoubleclick::startlectoro: {
        const QString lectoro = platform.findprogram(QStringLiteral("Lectoro.exe"));
        if (!lectoro.isEmpty())
            platform.startcommandline(quoted(lectoro), folder);
        break;
    }
    case filedoubleclick::nothing:
        break;
    }
}
