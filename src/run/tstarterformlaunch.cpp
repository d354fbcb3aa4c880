// The main window's launcher and file check: starting the selected test item, opening a linked
// guide in place of the shown one and returning from it, and the "Test files" check. The
// command lines and the check itself are core code (run/launch); this file only wires them
// to the trees, the menus and the platform.

#include "tstarterform.h"

#include "author/makepage.h"
#include "model/currentguide.h"
#include "mainmenu.h"
#include "tform5.h"
#include "widgets/treestate.h"

#include "model/guidefile.h"
#include "model/itemkind.h"
#include "model/paths.h"
#include "model/settings.h"
#include "model/tstartplanning.h"
#include "platform/desktop/desktopplatform.h"
#include "platform/platform.h"
#include "launch/commandline.h"
#include "launch/filecheck.h"
#include "launch/filecheckreport.h"
#include "launch/shelltarget.h"
#include "widgets/messagedialog.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTabBar>
#include <QTreeWidget>

namespace
{

// The folder stored names are taken against: the guide's, else the current directory.
QString basefolder(const tstartplanning &guide)
{
    return guide.folder.isEmpty() ? QDir::currentPath() : guide.folder;
}

} // namespace

void TstarterForm::setplatform(Platform *platform)
{
    m_platform = platform ? platform : &DesktopPlatform::instance();
    m_makepage->setplatform(m_platform);
}

bool TstarterForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && m_testpage && watched == testtree()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            TreeView2DblClick();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TstarterForm::TreeView2DblClick()
{
    tstartplanning *guide = currentguide();
    if (!guide)
        return;
    // Started programs inherit the guide's folder as their working folder.
    if (!guide->folder.isEmpty() && !QDir::setCurrent(guide->folder)) {
        MessageDialog::show(this, MessageDialog::Error,
            QStringLiteral("Map %1 bestaat niet.").arg(QDir::toNativeSeparators(guide->folder)));
        return;
    }
    tstarter *item = treestate::nodeitem(treestate::selectednode(testtree()));
    if (item) {
        afsluitenstarter2();
        treestate::savetreestate(testtree());
        switch (item->kind) {
        case kindguide:
            openlinkedguide(item);
            break;
        case kindend:
            endreturn();
            break;
        default:
            startitem(*item, basefolder(*guide));
            break;
        }
    }
    paintagain();
}

void TstarterForm::startitem(const tstarter &item, const QString &folder)
{
    switch (item.kind) {
    case kindnone:
    case kindnumora:
    case kindcurvix:
    case kindextraprogram:
    case kindbreinix:
    case kindlectoro:
    case kindatlaro: {
        const QString line = itemcommandline(item, folder);
        if (!line.trimmed().isEmpty())
            platform().startcommandline(line, folder);
        break;
    }
    case kindassociation:
    case kindmedia: {
        const QString target = itemcommandline(item, folder);
        const QUrl url = shelltargeturl(target, folder);
        if (!url.isEmpty())
            platform().openshell(url, isimagetarget(target));
        break;
    }
    default:
        break;
    }
}

bool TstarterForm::openlinkedguide(tstarter *item)
{
    tstartplanning *remembered = currentguide();
    if (!remembered || !item)
        return false;
    tstarter *previousreturn = remembered->returnitem;
    remembered->returnitem = treestate::nodeitem(treestate::selectednode(testtree()));

    // The lists keep this guide's hierarchy while the trees show the linked one.
    buildlists();
    m_tabbar->setEnabled(false);
    m_menu->setlinkedguide(true);

    // A failed open leaves everything as it was, the remembered guide's own parent link (and
    // so the disabled controls of a linked guide) included: a guide chain is never cut.
    const auto fail = [&] {
        remembered->returnitem = previousreturn;
        clearitemlists();
        updatelinkedguidecontrols();
        return false;
    };

    const QString path = absolutename(item->linkedguide, basefolder(*remembered));
    const QFileInfo info(path);
    if (item->linkedguide.isEmpty() || !info.exists() || info.isDir()) {
        platform().beep();
        return fail();
    }
    guidereadresult read = readguidefile(path);
    if (!read.doc)
        return fail();
    for (const QString &warning : std::as_const(read.warnings))
        MessageDialog::show(this, MessageDialog::Warning, warning, MessageDialog::Ok);
    // Known by the name the item stored, as a guide opened from the menu is by its given name.
    if (!read.doc->filename.isEmpty())
        read.doc->filename = item->linkedguide;
    read.doc->parentguide = remembered;

    // The remembered guide stays alive as the new guide's parent.
    replaceguide(std::move(read.doc));
    tstartplanning *guide = currentguide();
    if (!guide->folder.isEmpty())
        QDir::setCurrent(guide->folder);
    filltesttree();
    m_menu->setlogbook(guide->logbook);
    prepareform();
    if (QTreeWidgetItem *first = testtree()->topLevelItem(0))
        testtree()->setCurrentItem(first);
    return true;
}

void TstarterForm::endreturn()
{
    if (!CurrentGuide::canreturntoparent()) {
        MessageDialog::show(this, MessageDialog::Warning,
            QStringLiteral("Het programma zou nu stoppen"), MessageDialog::Ok);
        return;
    }
    // The parent kept its item lists while the linked guide was shown; their state marks
    // select the item that opened it.
    replaceguide(nullptr);
    tstartplanning *guide = currentguide();
    if (!guide->folder.isEmpty())
        QDir::setCurrent(guide->folder);
    filltesttree();
    toonstarter2();
    prepform();
    m_menu->setlogbook(guide->logbook);
}

void TstarterForm::checkfiles(bool owncontrol)
{
    m_problemsfound = false;
    tstartplanning *guide = currentguide();
    if (!guide)
        return;
    afsluitenstarter();
    filecheckresult result;
    withitemlists([&] { result = checkguidefiles(*guide, settings(), QDir::currentPath()); });

    for (const QString &warning : result.warnings)
        MessageDialog::show(this, MessageDialog::Warning, warning, MessageDialog::Ok);
    if (result.failed()) {
        MessageDialog::show(this, MessageDialog::Error, result.error);
        return;
    }
    const QStringList lines = problemlines(result.problems);
    if (!lines.isEmpty()) {
        m_form5->setlines(lines);
        m_problemsfound = true;
        m_form5->showresults();
    } else if (owncontrol) {
        MessageDialog::show(this, MessageDialog::Information, noproblemstext(), MessageDialog::Ok);
    }
}
