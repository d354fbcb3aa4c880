/*
 * Implements the zip and overview commands. The zip command runs in this order: the file check, a
 * confirmation, the save, then collecting the files inside withitemlists and opening the zip
 * dialog on an archive named from the guide's full path. The overview command takes its options
 * from a dialog, builds the overview inside withitemlists and shows each warning. It then writes
 * the overview into a modal rich-text window that is marked unmodified.
 */
#include "packagemenu.h"

#include "model/filecollection.h"
#include "model/guidecontext.h"
#include "model/overview.h"
#include "model/settings.h"
#include "model/tstarter.h"
#include "model/tstartplanning.h"
#include "package/overviewdocument.h"
#include "package/zippackage.h"
#include "richtext/editorstylesheet.h"
#include "textedit/richtextedit.h"
#include "textedit/richtextpanel.h"
#include "textedit/trichviewform.h"
#include "tmaakzipform.h"
#include "toverzichtform.h"
#include "widgets/messagedialog.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

void Zipbestandmaken1Click(QWidget *parent, GuideContext &context, const zipcommandcalls &calls)
{
    tstartplanning *guide = context.guide();
    if (!guide || !calls.checkfiles())
        return;
    const QString question = QStringLiteral("De paden van de bestanden worden relatief gemaakt\n"
                                            "en routello wordt op schijf bewaard. Doorgaan?");
    if (MessageDialog::show(
            parent, MessageDialog::Information, question, MessageDialog::Ok | MessageDialog::Cancel)
        != MessageDialog::Ok)
        return;
    // A save that succeeds but leaves no full path still stops the command, because the archive
    // name is derived from that path.
    if (!calls.saveguide() || guide->fullpath.isEmpty())
        return;

    Tmaakzipform form(parent);
    const filecollection files
        = context.withitemlists([&] { return collectfiles(*guide, QDir::currentPath()); });
    if (files.failed()) {
        MessageDialog::show(parent, MessageDialog::Error, files.error);
        return;
    }
    // Names no archive can carry stop the command as the file check's problems do.
    const QStringList refused = refusedlines(files, guide->filename);
    if (!refused.isEmpty()) {
        MessageDialog::show(parent, MessageDialog::Error, refused.join(u'\n'));
        return;
    }
    // The form keeps this collection and archive path for its Zip button, and fill sorts the rows
    // for display.
    form.fill(files, archivename(QFileInfo(guide->fullpath).absoluteFilePath()));
    form.exec();
}

void OverzichtmakenClick(QWidget *parent, GuideContext &context)
{
    const tstartplanning *guide = context.guide();
    if (!guide)
        return;
    overviewoptions options;
    {
        Toverzichtform dialog(parent);
        if (dialog.exec() != QDialog::Accepted)
            return;
        options = dialog.options();
    }
    const overviewresult overview = context.withitemlists(
        [&] { return buildoverview(*guide, options, QDir::currentPath()); });
    // Each warning gets its own message box, and all of them come before the window opens.
    for (const QString &warning : overview.warnings)
        MessageDialog::show(parent, MessageDialog::Warning, warning, MessageDialog::Ok);

    // Made without arguments, so it never opens a file named on the command line.
    Trichviewform window { QStringList(), parent };
    // The window lives on the stack, so closing it must not delete it.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QTextDocument *doc = window.panel()->editor()->document();
    writeoverview(overview.entries, richtext::editorstylesheet::rvfwindow(), doc);
    // Nothing of the author's own is in it: closing asks no save question.
    doc->setModified(false);
    window.panel()->setmodified(false);
    window.showmodal();
}
