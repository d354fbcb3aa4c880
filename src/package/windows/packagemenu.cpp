#include "packagemenu.h"

#include "model/filecollection.h"
#include "model/overview.h"
#include "model/settings.h"
#include "model/tstarter.h"
#include "model/tstartplanning.h"
#include "package/overviewdocument.h"
#include "package/zippackage.h"
#include "richtext/editorstylesheet.h"
#include "launch/filecheck.h"
#include "launch/filecheckreport.h"
#include "run/tform5.h"
#include "textedit/richtextedit.h"
#include "textedit/richtextpanel.h"
#include "textedit/trichviewform.h"
#include "tmaakzipform.h"
#include "toverzichtform.h"
#include "widgets/messagedialog.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

namespace
{

// The guide's item lists, built for one walk and emptied again however it ends.
class itemlists
{
public:
    itemlists(tstartplanning &guide, const std::function<void()> &build)
        : m_guide(guide)
    {
        clearitemlists(m_guide.root);
        if (build)
            build();
    }
    ~itemlists() { clearitemlists(m_guide.root); }
    itemlists(const itemlists &) = delete;
    itemlists &operator=(const itemlists &) = delete;

private:
    tstartplanning &m_guide;
};

} // namespace

bool filecheckforzip(QWidget *parent, tstartplanning &guide, const tsettings &settings,
    TForm5 &results, const std::function<void()> &buildlists)
{
    filecheckresult result;
    {
        itemlists lists(guide, buildlists);
        result = checkguidefiles(guide, settings, QDir::currentPath());
    }
    for (const QString &warning : result.warnings)
        MessageDialog::show(parent, MessageDialog::Warning, warning, MessageDialog::Ok);
    if (result.failed()) {
        MessageDialog::show(parent, MessageDialog::Error, result.error);
        return false;
    }
    const QStringList lines = problemlines(result.problems);
    if (lines.isEmpty())
        return true;
    results.setlines(lines);
    results.showresults();
    return false;
}

void Zipbestandmaken1Click(QWidget *parent, tstartplanning &guide, const zipcommandcalls &calls)
{
    if (!calls.checkfiles())
        return;
    const QString question = QStringLiteral("De paden van de bestanden worden relatief gemaakt\n"
                                            "en routello wordt op schijf bewaard. Doorgaan?");
    if (MessageDialog::show(
            parent, MessageDialog::Information, question, MessageDialog::Ok | MessageDialog::Cancel)
        != MessageDialog::Ok)
        return;
    if (!calls.saveguide() || guide.fullpath.isEmpty())
        return;

    Tmaakzipform form(parent);
    filecollection files;
    {
        itemlists lists(guide, calls.buildlists);
        files = collectfiles(guide, QDir::currentPath());
    }
    if (files.failed()) {
        MessageDialog::show(parent, MessageDialog::Error, files.error);
        return;
    }
    form.fill(files, archivename(QFileInfo(guide.fullpath).absoluteFilePath()));
    form.exec();
}

void OverzichtmakenClick(
    QWidget *parent, tstartplanning &guide, const std::function<void()> &buildlists)
{
    overviewoptions options;
    {
        Toverzichtform dialog(parent);
        if (dialog.exec() != QDialog::Accepted)
            return;
        options = dialog.options();
    }
    overviewresult overview;
    {
        itemlists lists(guide, buildlists);
        overview = buildoverview(guide, options, QDir::currentPath());
    }
    for (const QString &warning : overview.warnings)
        MessageDialog::show(parent, MessageDialog::Warning, warning, MessageDialog::Ok);

    // Made without arguments, so it never opens a file named on the command line.
    Trichviewform window { QStringList(), parent };
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QTextDocument *doc = window.panel()->editor()->document();
    writeoverview(overview.entries, richtext::editorstylesheet::rvfwindow(), doc);
    // Nothing of the author's own is in it: closing asks no save question.
    doc->setModified(false);
    window.panel()->setmodified(false);
    window.showmodal();
}
