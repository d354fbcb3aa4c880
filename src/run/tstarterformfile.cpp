/*
 * Handles the guide file commands of the main window: new, open, save and save as, and the
 * question about unsaved changes that new and open ask first. Saving runs as one chain: saveguide
 * calls Bewaar1Click, which goes to Bewaarals1Click when the guide has no full path yet and to
 * planningbewaren otherwise, and planningbewaren writes the file. asksavechanges and saveguide
 * judge the outcome by the current guide's changed flag, not by a returned value. The open and
 * save dialogs can each be replaced by a stored function that takes the starting folder or
 * proposed path and returns the chosen name, where an empty name means cancelled.
 */
#include "tstarterform.h"

#include "author/makepage.h"
#include "model/currentguide.h"
#include "mainmenu.h"
#include "testpage.h"
#include "testpagetextpane.h"
#include "widgets/treestate.h"

#include "model/guidefile.h"
#include "model/paths.h"
#include "model/relativepaths.h"
#include "model/tstartplanning.h"
#include "model/tstarter.h"
#include "widgets/headerpanel.h"
#include "widgets/messagedialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTreeWidget>

namespace {
// Restriction flags are numbered from 1.
constexpr int titlelayoutflag = 2;
constexpr int panelayoutflag = 9;
} // namespace

void TstarterForm::Nieuw1Click()
{
    afsluitenstarter();
    // Unsaved work is asked about first, as "Open" and closing do.
    if (!asksavechanges())
        return;
    showmainpage();
    // Tab 0 is chosen first so the new guide appears on the first tab's page, not on the test
    // page.
    if (istestpageshown())
        selecttab(0);
    // The chain of parent guides goes with the old guide.
    replaceguide(makenewguide());
    prepareform();
    // Focus goes to the new-item button, so the empty guide can get its first item at once.
    m_makepage->newitembutton()->setFocus();
}

void TstarterForm::Open1Click()
{
    // A cancelled question or save dialog cancels the open too.
    if (!asksavechanges())
        return;
    QString path;
    // The stored function gets the last folder opened from and returns the chosen path; an empty
    // path counts as cancelled.
    if (m_opendialog) {
        path = m_opendialog(m_opendialogfolder);
    } else {
        QFileDialog dialog(this, QStringLiteral("Open"), m_opendialogfolder,
            QStringLiteral("Routellobestand(*.RTO *.rto)"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(QStringLiteral("RTO"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().first();
    }
    if (path.isEmpty())
        return;
    if (istestpageshown())
        selecttab(0);
    // A failed open returns here and leaves the remembered folder as it was.
    if (!openguide(path, QString()))
        return;
    // The folder is remembered only after a successful open, so the next Open dialog starts there.
    m_opendialogfolder = QFileInfo(path).absolutePath();
    m_testpage->textpane()->hide();
    showmainpage();
    findprogramsafteropen();
    prepareform();
    m_makepage->newitembutton()->setFocus();
    // The first top-level item is selected only when the tree has one.
    if (QTreeWidgetItem *first = authoringtree()->topLevelItem(0))
        authoringtree()->setCurrentItem(first);
    toonstarter();
    paintagain();
}


void TstarterForm::Bewaar1Click()
{
    const tstartplanning *guide = currentguide();
    if (!guide)
        return;
    // A guide that was never saved has no full path, so it goes to Save As instead.
    if (guide->fullpath.isEmpty())
        Bewaarals1Click();
    else
        planningbewaren();
}

void TstarterForm::Bewaarals1Click()
{
    tstartplanning *guide = currentguide();
    if (!guide)
        return;
    QString name;
    if (m_savedialog) {
        name = m_savedialog(guide->fullpath);
    } else {
        QFileDialog dialog(this, QStringLiteral("Bewaar als"), guide->fullpath,
            QStringLiteral("Routellobestand(*.RTO)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("RTO"));
        // Asked below, so that saving over the guide's own file asks nothing.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            name = dialog.selectedFiles().first();
    }
    if (name.isEmpty())
        return;
    // A relative name is resolved against the current directory. For example, the name a.RTO with
    // current directory /work gives /work/a.RTO, while filename keeps a.RTO.
    const QString fullpath = QDir::current().absoluteFilePath(name);
    // Comparing QFileInfo objects recognises the guide's own file even under another spelling of
    // its path. Any answer but Yes leaves the guide's names unchanged.
    if (QFileInfo::exists(fullpath) && QFileInfo(fullpath) != QFileInfo(guide->fullpath)
        && MessageDialog::show(this, MessageDialog::Confirmation,
               QStringLiteral("Bestand %1 bestaat al. Wil je het vervangen?")
                   .arg(QDir::toNativeSeparators(fullpath)),
               MessageDialog::Yes | MessageDialog::No)
            != MessageDialog::Yes)
        return;
    guide->filename = name;
    guide->fullpath = fullpath;
    // The new name shows at once, also when the save failed: "Bewaar" now goes there.
    planningbewaren();
    setWindowTitle(captionfor(guide));
}

bool TstarterForm::planningbewaren()
{
    tstartplanning *guide = currentguide();
    if (!guide)
        return false;
    afsluitenstarter();
    clearitemlists();
    // With relative saving on, each item of the authoring tree gets its stored paths taken
    // relative to the guide's full path; nodes without an item are skipped.
    if (guide->saverelative) {
        for (QTreeWidgetItem *node : treestate::allnodes(authoringtree())) {
            if (tstarter *item = treestate::nodeitem(node))
                relativeitem(*item, guide->fullpath, relativegroups { true, true, true });
        }
    }
    createtree();
    guide->legacytext.clear();
    guide->legacytextisrtf = false;
    // Flags are numbered from 1, so flag 9 is restrictions[8]. The page and title layouts are
    // stored only when their flag is set.
    if (guide->restrictions[panelayoutflag - 1])
        m_testpage->storeguidelayout(*guide);
    if (guide->restrictions[titlelayoutflag - 1])
        m_header->storetitlepositions(*guide);
    guide->logbook = m_menu->Logboek1->isChecked();
    QString error;
    const bool written = writeguidefile(*guide, &error);
    // The lists are cleared whether or not the write succeeded.
    clearitemlists();
    if (!written) {
        // The changed flag stays, so closing asks again.
        MessageDialog::show(this, MessageDialog::Error, error);
        return false;
    }
    return true;
}

bool TstarterForm::asksavechanges()
{
    // An edited item text counts as a change of the guide.
    afsluitenstarter();
    const tstartplanning *guide = currentguide();
    // With no guide or no change there is no question, and the caller goes on.
    if (!guide || !guide->changed)
        return true;
    const MessageDialog::Button answer = MessageDialog::show(this, MessageDialog::Warning,
        QStringLiteral("Bestand gewijzigd. Bestand bewaren? "),
        MessageDialog::Yes | MessageDialog::No | MessageDialog::Cancel);
    if (answer == MessageDialog::No)
        return true;
    // Cancel, or closing the box, stops the caller's command.
    if (answer != MessageDialog::Yes)
        return false;
    // Yes lets the caller go on only if the save worked, so a cancelled Save As dialog also
    // cancels.
    return saveguide();
}

bool TstarterForm::saveguide()
{
    // Bewaar1Click reports nothing, so success is read from the changed flag: the result is true
    // only when a guide remains and its flag is clear afterwards.
    Bewaar1Click();
    return currentguide() && !currentguide()->changed;
}
