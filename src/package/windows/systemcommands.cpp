/*
 * Thin handlers between the menus and the model. One saves settings with a fixed failure message.
 * One registers file associations and reports only when something was skipped. One searches drives
 * for programs and saves settings only when storefoundprograms returns true. One marks a guide's
 * files read-only or writable.
 */
#include "systemcommands.h"

#include "drivesearchdialog.h"
#include "model/programlocations.h"
#include "model/settings.h"
#include "package/associations.h"
#include "package/readonlymarking.h"
#include "widgets/messagedialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

bool savesettingsorsay(QWidget *parent)
{
    if (savesettings())
        return true;
    MessageDialog::showmessage(parent, QStringLiteral("Saving does not work. The file guide"));
    return false;
}

void registerassociations(QWidget *parent, const QString &guideprogram)
{
    // A Windows program opens its files through the command-line tool, which gives Wine the
    // file's Windows name.
    const QString starter = QCoreApplication::applicationDirPath() + QStringLiteral("/routello");
    const associationresult result = createassociaties(
        settings(), guideprogram, QFileInfo(starter).isExecutable() ? starter : QString());
    // The report appears when there are problems or any row was not registered; a clean run shows
    // nothing.
    bool skipped = !result.problems.isEmpty();
    for (const associationrow &row : result.rows)
        skipped = skipped || !row.registered;
    if (skipped)
        MessageDialog::show(parent, MessageDialog::Information,
            QStringLiteral("Bestandskoppelingen:\n") + associationlines(result).join(u'\n'));
}

void findprograms(QWidget *parent, const tstartplanning &guide)
{
    const QList<programsearch> searches = findprogramsearches(guide, settings());
    if (searches.isEmpty())
        return;
    QStringList found;
    if (!DriveSearchDialog::run(parent, searches, &found))
        return;
    if (storefoundprograms(searches, found, settings()))
        savesettingsorsay(parent);
}

void Readonly1Click(QWidget *parent, const tstartplanning &guide, int tag)
{
    // Only tag 1 marks files read-only, and every other tag makes them writable. Only the error is
    // shown; the changed and unchanged lists are not reported.
    const readonlyresult result = markreadonly(guide, tag == 1, QDir::currentPath());
    if (!result.error.isEmpty()) {
        MessageDialog::show(parent, MessageDialog::Error, result.error);
        return;
    }
    MessageDialog::showmessage(parent, QStringLiteral("Klaar"));
}
