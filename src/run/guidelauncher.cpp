/*
 * Starts what the tree's selected item stands for, on a double-click or on Return/Enter pressed in
 * the tree. Depending on the item's kind, it starts a program or command line, opens a file or
 * media through the shell, opens a linked guide, or returns to the parent guide. The current
 * directory is first set to the guide's folder, and stored names are taken against it. Opening a
 * linked guide records the selected item as the parent's return item and hands the new guide to
 * the window, with the old guide as its parent; endreturn hands nullptr to go back. Links clicked
 * in an item's text are opened only when TestPageLayout::linkallowed accepts the last link's time
 * and now.
 */
#include "guidelauncher.h"

#include "testpage.h"
#include "tstarterform.h"

#include "launch/commandline.h"
#include "launch/launchmessages.h"
#include "launch/neededprogram.h"
#include "launch/shelltarget.h"
#include "model/guidecontext.h"
#include "model/itemkind.h"
#include "model/paths.h"
#include "model/settings.h"
#include "model/testpagelayout.h"
#include "model/tstartplanning.h"
#include "platform/platform.h"
#include "widgets/mainmenu.h"
#include "widgets/messagedialog.h"
#include "widgets/programstart.h"
#include "widgets/treestate.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTreeWidget>

namespace
{

// The folder stored names are taken against: the guide's, else the current directory.
QString basefolder(const tstartplanning &guide)
{
    // For a guide with an empty folder, names resolve against whatever QDir::currentPath() is at
    // that moment.
    return guide.folder.isEmpty() ? QDir::currentPath() : guide.folder;
}

} // namespace

GuideLauncher::GuideLauncher(TstarterForm &window, GuideContext &context, TestPage &page)
    : QObject(&window)
    , m_window(window)
    , m_context(context)
    , m_page(page)
{
    // A double-click and Return/Enter (through the event filter) both end in TreeView2DblClick.
    connect(page.tree(), &QTreeWidget::itemDoubleClicked, this, [this] { TreeView2DblClick(); });
    connect(&page, &TestPage::linkclicked, this, &GuideLauncher::openitemtextlink);
    page.tree()->installEventFilter(this);
}

bool GuideLauncher::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the tree are taken. Returning true consumes Return/Enter, so the tree
    // does not also act on the key; everything else goes to the base filter.
    if (event->type() == QEvent::KeyPress && watched == m_page.tree()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            TreeView2DblClick();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void GuideLauncher::TreeView2DblClick()
{
    tstartplanning *guide = m_context.guide();
    if (!guide)
        return;
    // Started programs inherit the guide's folder as their working folder.
    if (!guide->folder.isEmpty() && !QDir::setCurrent(guide->folder)) {
        MessageDialog::show(&m_window, MessageDialog::Error,
            QStringLiteral("Map %1 bestaat niet.").arg(QDir::toNativeSeparators(guide->folder)));
        // Returning here skips paintagain, and nothing is started.
        return;
    }
    QTreeWidget *tree = m_page.tree();
    // With no selected node nothing is started, but the window is still repainted below.
    tstarter *item = treestate::nodeitem(treestate::selectednode(tree));
    if (item) {
        // These run before the item is acted on, so the tree's state is saved before
        // openlinkedguide or endreturn refill the tree.
        m_page.afsluitenstarter2();
        treestate::savetreestate(tree);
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
    m_window.paintagain();
}

void GuideLauncher::startitem(const tstarter &item, const QString &folder)
{
    Platform &platform = m_window.platform();
    switch (item.kind) {
    case kindnone:
    case kindnumora:
    case kindcurvix:
    case kindextraprogram:
    case kindbreinix:
    case kindlectoro:
    case kindatlaro: {
        // A negative number means no program from the settings is needed; the location check is
        // then skipped, and failures are worded by programmessage instead of
        // settingsprogrammessage.
        const int program = neededprogram(item.kind);
        // Without its location the line would start its first file as the program.
        if (program >= 0 && settings().absolute[size_t(program)].isEmpty()) {
            MessageDialog::show(&m_window, MessageDialog::Error,
                settingsprogrammessage(program, launchfailure::noprogram, QString()));
            break;
        }
        const QString line = itemcommandline(item, folder);
        // A blank command line starts nothing and shows no message.
        if (line.trimmed().isEmpty())
            break;
        startprogramorsay(platform, &m_window, line, folder, [&](const launchoutcome &outcome) {
            if (program >= 0)
                return settingsprogrammessage(program, outcome.failure, outcome.program);
            return programmessage(outcome.program, outcome.failure,
                QStringLiteral("Kies het programma bij \"Naam Programma\" van dit item."));
        });
        break;
    }
    case kindassociation:
    case kindmedia: {
        const QString target = itemcommandline(item, folder);
        // An empty URL means no file could be made from the item, and it is reported as no file
        // chosen.
        const QUrl url = shelltargeturl(target, folder);
        if (url.isEmpty()) {
            MessageDialog::show(&m_window, MessageDialog::Error, nofilechosenmessage());
            break;
        }
        openorsay(platform, &m_window, url, isimagetarget(target), [url](launchfailure why) {
            return openmessage(url, why,
                QStringLiteral("Kies het bestand opnieuw bij \"Naam bestand\" van dit item."));
        });
        break;
    }
    default:
        break;
    }
}

bool GuideLauncher::openlinkedguide(tstarter *item)
{
    tstartplanning *remembered = m_context.guide();
    if (!remembered || !item)
        return false;
    // Kept so that fail can put the parent's return item back.
    tstarter *previousreturn = remembered->returnitem;
    remembered->returnitem = treestate::nodeitem(treestate::selectednode(m_page.tree()));

    // The lists keep this guide's hierarchy while the trees show the linked one.
    m_context.buildlists();
    // The controls are switched before any check, which is why fail calls
    // updatelinkedguidecontrols.
    m_window.setlinkedguidecontrols(true);

    // A failed open leaves everything as it was, the remembered guide's own parent link (and
    // so the disabled controls of a linked guide) included: a guide chain is never cut.
    const auto fail = [&] {
        remembered->returnitem = previousreturn;
        m_context.clearitemlists();
        m_window.updatelinkedguidecontrols();
        return false;
    };

    const QString path = absolutename(item->linkedguide, basefolder(*remembered));
    const QFileInfo info(path);
    // There are three refusals. An empty name gives nofilechosenmessage; a missing file or a
    // folder gives linkedguidemessage with an empty error.
    if (item->linkedguide.isEmpty() || !info.exists() || info.isDir()) {
        m_window.platform().beep();
        fail();
        MessageDialog::show(&m_window, MessageDialog::Error,
            item->linkedguide.isEmpty() ? nofilechosenmessage()
                                        : linkedguidemessage(path, QString()));
        return false;
    }
    // Known by the name the item stored, as a guide opened from the menu is by its given name.
    guideopening read = GuideContext::readguide(path, item->linkedguide);
    if (!read.doc) {
        fail();
        MessageDialog::show(&m_window, MessageDialog::Error, linkedguidemessage(path, read.error));
        return false;
    }
    for (const QString &warning : std::as_const(read.warnings))
        MessageDialog::show(&m_window, MessageDialog::Warning, warning, MessageDialog::Ok);
    // The parent link is set before replaceguide takes ownership of the new guide.
    read.doc->parentguide = remembered;

    // The remembered guide stays alive as the new guide's parent.
    m_window.replaceguide(std::move(read.doc));
    tstartplanning *guide = m_context.guide();
    if (!guide->folder.isEmpty())
        QDir::setCurrent(guide->folder);
    m_page.filltesttree();
    m_window.menu()->setlogbook(guide->logbook);
    m_window.prepareform();
    // The first top-level item is selected only when the refilled tree is not empty.
    if (QTreeWidgetItem *first = m_page.tree()->topLevelItem(0))
        m_page.tree()->setCurrentItem(first);
    return true;
}

void GuideLauncher::endreturn()
{
    // Without a parent guide, only a warning is shown and nothing changes.
    if (!m_context.canreturntoparent()) {
        MessageDialog::show(&m_window, MessageDialog::Warning,
            QStringLiteral("Het programma zou nu stoppen"), MessageDialog::Ok);
        return;
    }
    // The parent kept its item lists while the linked guide was shown; their state marks
    // select the item that opened it.
    m_window.replaceguide(nullptr);
    tstartplanning *guide = m_context.guide();
    if (!guide->folder.isEmpty())
        QDir::setCurrent(guide->folder);
    m_page.filltesttree();
    m_page.toonstarter2();
    m_window.prepform();
    m_window.menu()->setlogbook(guide->logbook);
}

void GuideLauncher::openitemtextlink(const QString &target)
{
    Platform &platform = m_window.platform();
    const QDateTime now = platform.now();
    // A refused click also leaves m_lastlinktime unchanged, so the next click is measured from the
    // last accepted one.
    if (!TestPageLayout::linkallowed(m_lastlinktime, now))
        return;
    m_lastlinktime = now;
    const tstartplanning *guide = m_context.guide();
    const QString folder = guide && !guide->folder.isEmpty() ? guide->folder : QDir::currentPath();
    const QUrl url = shelltargeturl(target, folder);
    // An empty URL is dropped silently here, unlike in startitem.
    if (url.isEmpty())
        return;
    openorsay(platform, &m_window, url, false, [url](launchfailure why) {
        return openmessage(
            url, why, QStringLiteral("Pas de koppeling in de tekst van het item aan."));
    });
}
