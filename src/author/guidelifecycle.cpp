#include "guidelifecycle.h"

#include "makepage.h"
#include "recoverykeeper.h"

#include "model/guidecontext.h"
#include "model/paths.h"
#include "model/tstartplanning.h"
#include "package/windows/systemcommands.h"
#include "widgets/messagedialog.h"
#include "widgets/windowservices.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTreeWidget>

GuideLifecycle::GuideLifecycle(
    GuideContext &context, WindowServices &services, MakePage &page, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_services(services)
    , m_page(page)
    , m_keeper(new RecoveryKeeper(context, services, this))
{
}

std::unique_ptr<tstartplanning> GuideLifecycle::makenewguide() const
{
    return m_newguide ? m_newguide() : std::make_unique<tstartplanning>(301, 105);
}

bool GuideLifecycle::openfirstguide(const QStringList &arguments, const QString &startfolder)
{
    if (!arguments.isEmpty()) {
        // Each name as given (relative names from where the program was started), else with
        // other case; the upper-cased name is what the guide is known by. The last one wins.
        bool opened = false;
        for (const QString &argument : arguments) {
            const QString path = findexistingpath(QDir(startfolder).absoluteFilePath(argument));
            if (path.isEmpty() || !QFileInfo(path).isFile())
                continue;
            opened = openguide(path, argument.toUpper()) || opened;
        }
        // A guide never saved may have left a copy as well.
        if (!opened)
            m_keeper->offer();
        // Named guides that cannot be opened leave the new guide, not the front page.
        return true;
    }
    // Sorted, so the same folder always gives the same guide.
    const QStringList found = QDir::current().entryList(
        { QStringLiteral("begin*.rto") }, QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (!found.isEmpty() && openguide(found.first(), QString()))
        return true;
    return m_keeper->offer();
}

bool GuideLifecycle::openguide(const QString &path, const QString &knownas)
{
    guideopening read = GuideContext::readguide(path, knownas);
    QWidget *parent = m_services.dialogparent();
    if (!read.doc) {
        const QString message = !read.error.isEmpty()
            ? read.error
            : QStringLiteral("Kan bestand %1 niet openen.").arg(QDir::toNativeSeparators(path));
        MessageDialog::show(parent, MessageDialog::Error, message);
        return false;
    }
    for (const QString &warning : std::as_const(read.warnings))
        MessageDialog::show(parent, MessageDialog::Warning, warning, MessageDialog::Ok);
    m_services.replaceguide(std::move(read.doc));
    // Unsaved changes of an earlier run that ended badly.
    m_keeper->offer();
    return true;
}

void GuideLifecycle::Nieuw1Click()
{
    m_services.commitpage();
    // Unsaved work is asked about first, as "Open" and closing do.
    if (!asksavechanges())
        return;
    m_services.showmainpage();
    m_services.showauthoring();
    // The chain of parent guides goes with the old guide.
    m_services.replaceguide(makenewguide());
    m_services.prepareform();
    m_page.newitembutton()->setFocus();
}

QString GuideLifecycle::askopenname()
{
    if (m_opendialog)
        return m_opendialog(m_opendialogfolder);
    QFileDialog dialog(m_services.dialogparent(), QStringLiteral("Open"), m_opendialogfolder,
        QStringLiteral("Routellobestand(*.RTO *.rto)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("RTO"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        return dialog.selectedFiles().first();
    return QString();
}

QString GuideLifecycle::asksavename(const QString &proposed)
{
    if (m_savedialog)
        return m_savedialog(proposed);
    QFileDialog dialog(m_services.dialogparent(), QStringLiteral("Bewaar als"), proposed,
        QStringLiteral("Routellobestand(*.RTO)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("RTO"));
    // Asked by the caller, so that saving over the guide's own file asks nothing.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        return dialog.selectedFiles().first();
    return QString();
}

void GuideLifecycle::Open1Click()
{
    // A cancelled question or save dialog cancels the open too.
    if (!asksavechanges())
        return;
    const QString path = askopenname();
    if (path.isEmpty())
        return;
    m_services.showauthoring();
    if (!openguide(path, QString()))
        return;
    m_opendialogfolder = QFileInfo(path).absolutePath();
    m_services.showmainpage();
    findprogramsafteropen();
    m_services.prepareform();
    m_page.newitembutton()->setFocus();
    QTreeWidget *tree = m_page.tree();
    if (QTreeWidgetItem *first = tree->topLevelItem(0))
        tree->setCurrentItem(first);
    m_services.showitem();
}

void GuideLifecycle::findprogramsafteropen()
{
    const tstartplanning *guide = m_context.guide();
    if (!guide)
        return;
    // The search asks which kinds the guide uses: the lists hold the structure meanwhile.
    m_context.withitemlists([&] { findprograms(m_services.dialogparent(), *guide); });
}

void GuideLifecycle::Bewaar1Click()
{
    const tstartplanning *guide = m_context.guide();
    if (!guide)
        return;
    if (guide->fullpath.isEmpty()) {
        Bewaarals1Click();
    } else if (guide->readdamaged) {
        // Written in place, the part of the file that could not be read would be gone.
        const QFileInfo original(guide->fullpath);
        const QString text = QStringLiteral(
            "%1 was beschadigd bij het laden. Bewaar de routello onder een andere naam, zodat "
            "het origineel blijft.")
                                 .arg(QDir::toNativeSeparators(guide->fullpath));
        if (MessageDialog::show(m_services.dialogparent(), MessageDialog::Warning, text,
                MessageDialog::Ok | MessageDialog::Cancel)
            != MessageDialog::Ok)
            return;
        saveas(original.absolutePath() + u'/' + original.completeBaseName()
            + QStringLiteral("_hersteld.") + original.suffix());
    } else {
        planningbewaren();
    }
}

void GuideLifecycle::Bewaarals1Click()
{
    if (const tstartplanning *guide = m_context.guide())
        saveas(guide->fullpath);
}

void GuideLifecycle::saveas(const QString &proposed)
{
    tstartplanning *guide = m_context.guide();
    if (!guide)
        return;
    const QString name = asksavename(proposed);
    if (name.isEmpty())
        return;
    const QString fullpath = QDir::current().absoluteFilePath(name);
    // Over its own file a guide is saved without a question, unless that file was damaged.
    const bool ownfile = QFileInfo(fullpath) == QFileInfo(guide->fullpath) && !guide->readdamaged;
    if (QFileInfo::exists(fullpath) && !ownfile
        && MessageDialog::show(m_services.dialogparent(), MessageDialog::Confirmation,
               QStringLiteral("Bestand %1 bestaat al. Wil je het vervangen?")
                   .arg(QDir::toNativeSeparators(fullpath)),
               MessageDialog::Yes | MessageDialog::No)
            != MessageDialog::Yes)
        return;
    guide->filename = name;
    guide->fullpath = fullpath;
    // The new name shows at once, also when the save failed: "Bewaar" now goes there.
    if (planningbewaren())
        guide->readdamaged = false;
    m_services.updatecaption();
}

bool GuideLifecycle::planningbewaren()
{
    if (!m_context.guide())
        return false;
    m_services.commitforsave();
    QString error;
    if (!m_context.save(&error)) {
        // The changed flag stays, so closing asks again.
        MessageDialog::show(m_services.dialogparent(), MessageDialog::Error, error);
        return false;
    }
    m_keeper->discard();
    emit saved();
    return true;
}

bool GuideLifecycle::asksavechanges()
{
    // An edited item text counts as a change of the guide.
    m_services.commitpage();
    const tstartplanning *guide = m_context.guide();
    if (!guide || !guide->changed)
        return true;
    const MessageDialog::Button answer = MessageDialog::show(m_services.dialogparent(),
        MessageDialog::Warning, QStringLiteral("Bestand gewijzigd. Bestand bewaren? "),
        MessageDialog::Yes | MessageDialog::No | MessageDialog::Cancel);
    if (answer == MessageDialog::No)
        return true;
    if (answer != MessageDialog::Yes)
        return false;
    return saveguide();
}

bool GuideLifecycle::saveguide()
{
    Bewaar1Click();
    return m_context.guide() && !m_context.guide()->changed;
}
