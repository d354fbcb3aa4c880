// The authoring page's double-click on a file name: the file opens, or the program the edit
// stands for starts; what cannot is told. Which file is core code (launch/filedoubleclick).

#include "makepage.h"

#include "launch/commandline.h"
#include "launch/filedoubleclick.h"
#include "launch/launchmessages.h"
#include "model/guidecontext.h"
#include "model/settings.h"
#include "model/tstartplanning.h"
#include "platform/desktop/desktopplatform.h"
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
    // A program from the settings (an empty edit) or one the edit names.
    const auto startmessage = [&target](const launchoutcome &outcome) {
        if (target.program >= 0)
            return settingsprogrammessage(target.program, outcome.failure, outcome.program);
        return programmessage(outcome.program, outcome.failure,
            QStringLiteral("Kies een ander programma met de knop naast het vak."));
    };
    switch (target.what) {
    case filedoubleclick::startprogram:
        startprogramorsay(platform, this, quoteifspaced(target.path), folder, startmessage);
        break;
    case filedoubleclick::openfile: {
        const QUrl url = QUrl::fromLocalFile(target.path);
        openorsay(platform, this, url, false, [url](launchfailure why) {
            return openmessage(
                url, why, QStringLiteral("Kies het bestand opnieuw met de knop naast het vak."));
        });
        break;
    }
    case filedoubleclick::startlectoro: {
        // The lessons file or the lesson maker is missing: the lesson player makes one.
        const QString fix = target.program >= 0
            ? QStringLiteral("Installeer Lectoro, of geef de plek van Tutorix op onder "
                             "\"Plek Basissoftware\" (menu Paden).")
            : QStringLiteral("Installeer Lectoro, of kies een lessenbestand dat bestaat.");
        const QString lectoro = platform.findprogram(QStringLiteral("Lectoro.exe"));
        if (lectoro.isEmpty()) {
            MessageDialog::show(this, MessageDialog::Error,
                programmessage(QStringLiteral("Lectoro.exe"), launchfailure::programmissing, fix));
            break;
        }
        startprogramorsay(
            platform, this, quoteifspaced(lectoro), folder, [&fix](const launchoutcome &outcome) {
                return programmessage(outcome.program, outcome.failure, fix);
            });
        break;
    }
    case filedoubleclick::nothing:
        if (target.program >= 0) {
            // The edit is empty and so is, or is wrong, the location of its program.
            MessageDialog::show(this, MessageDialog::Error,
                settingsprogrammessage(target.program,
                    target.path.isEmpty() ? launchfailure::noprogram
                                          : launchfailure::programmissing,
                    target.path));
        } else if (!target.path.isEmpty()) {
            MessageDialog::show(this, MessageDialog::Error,
                openmessage(QUrl::fromLocalFile(target.path), launchfailure::filemissing,
                    QStringLiteral("Kies het bestand opnieuw met de knop naast het vak.")));
        }
        break;
    }
}
