/*
 * Runs the file check of the context's guide and reports the result: every reader warning and any
 * error in message boxes, found problems as lines in the results window, and a no-problems message
 * only when `owncontrol` asks for one. The outcome tells the caller which of these happened.
 */
#include "filecheckcommand.h"

#include "tform5.h"

#include "launch/filecheck.h"
#include "launch/filecheckreport.h"
#include "model/guidecontext.h"
#include "model/settings.h"
#include "widgets/messagedialog.h"

#include <QDir>

filecheckoutcome runfilecheck(
    QWidget *parent, GuideContext &context, TForm5 &results, bool owncontrol)
{
    const tstartplanning *guide = context.guide();
    if (!guide)
        return filecheckoutcome::failed;
    const filecheckresult result = context.withitemlists(
        [&] { return checkguidefiles(*guide, settings(), QDir::currentPath()); });

    for (const QString &warning : result.warnings)
        MessageDialog::show(parent, MessageDialog::Warning, warning, MessageDialog::Ok);
    // Warnings are shown before the failure test, so a check that fails still shows its warnings
    // first, then the error.
    if (result.failed()) {
        MessageDialog::show(parent, MessageDialog::Error, result.error);
        return filecheckoutcome::failed;
    }
    const QStringList lines = problemlines(result.problems);
    if (!lines.isEmpty()) {
        results.setlines(lines);
        results.showresults();
        return filecheckoutcome::problems;
    }
    if (owncontrol)
        MessageDialog::show(parent, MessageDialog::Information, noproblemstext(), MessageDialog::Ok);
    return filecheckoutcome::clean;
}
