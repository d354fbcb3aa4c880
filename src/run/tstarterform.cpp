/*
 * The main window holds two stacks. The outer one switches between the main page and a front page,
 * and the main page holds the header, a tab bar at the bottom, and a stack with the authoring and
 * test pages. The window owns the guide context that both pages share and sets the order of work
 * around it. commitpage writes the authoring page back into the guide before the guide is
 * replaced, saved, checked or shown afresh. replaceguide rebuilds the trees, and prepareform
 * applies the guide's look and selects its return item. Resizes rebuild the background bitmap that
 * the test page paints.
 */
#include "tstarterform.h"

#include "filecheckcommand.h"
#include "guidelauncher.h"
#include "runcommands.h"
#include "testpage.h"
#include "testpagetextpane.h"
#include "tform5.h"

#include "author/authorcommands.h"
#include "author/guidelifecycle.h"
#include "author/lookcommands.h"
#include "author/recoverykeeper.h"
#include "author/itemtexteditor.h"
#include "author/makepage.h"
#include "intro/aboutbox.h"
#include "model/backgroundpicture.h"
#include "model/settings.h"
#include "model/testpagelayout.h"
#include "model/tstarter.h"
#include "model/tstartplanning.h"
#include "package/windows/packagecommands.h"
#include "platform/desktop/desktopplatform.h"
#include "platform/helpfile.h"
#include "textedit/trichviewform.h"
#include "widgets/filemarks.h"
#include "widgets/frontpage.h"
#include "widgets/guidelook.h"
#include "widgets/handcursor.h"
#include "widgets/headerpanel.h"
#include "widgets/mainmenu.h"
#include "widgets/messagedialog.h"
#include "widgets/treestate.h"
#include "widgets/widgetguidetree.h"
#include "widgets/manualopen.h"

#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeWidget>
#include <QUndoStack>
#include <QVBoxLayout>

namespace
{
// Stack positions, which are also the tab indices: tab 0 is the authoring tab and tab 1 the test
// tab.
constexpr int makepageindex = 0;
constexpr int testpageindex = 1;
// Restriction flags are numbered from 1.
constexpr int titlelayoutflag = 2;
// restrictions is indexed by flag minus 1, so flag 9 reads index 8 and gates saving the test
// page's guide-level sizes, and flag 2 reads index 1 and gates the header's title positions.
constexpr int panelayoutflag = 9;
} // namespace

TstarterForm::TstarterForm(const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent)
    , m_arguments(arguments)
    , m_startfolder(QDir::currentPath())
{
    setObjectName(QStringLiteral("TstarterForm"));
    // The desktop platform is used until setplatform supplies another.
    m_platform = &DesktopPlatform::instance();
    buildpages();
    m_form5 = new TForm5(this);
    m_richviewform = new Trichviewform(arguments, this);
    m_menu = new MainMenu(menuBar(), this);
    m_lifecycle = new GuideLifecycle(m_context, *this, *m_makepage, this);
    // New guides take the test page's current text and gap widths, so their first items start with
    // the layout the page shows.
    m_lifecycle->setnewguide([this] {
        return std::make_unique<tstartplanning>(m_testpage->textpaintwidth(), m_testpage->gapwidth());
    });
    m_launcher = new GuideLauncher(*this, m_context, *m_testpage);
    connectcommands();
    connectfilemarks();
    // Runs last because it replaces the guide through the lifecycle and uses both pages built
    // above.
    FormCreate();
}

TstarterForm::~TstarterForm()
{
    // Nodes point at the guide's items, and a deep tree must not be deleted recursively.
    m_makepage->forgetguide();
    treestate::cleartree(authoringtree());
    treestate::cleartree(testtree());
    // The pages outlive this window's members while Qt deletes its children.
    m_makepage->setcontext(nullptr);
    m_testpage->setguide(nullptr, nullptr);
    m_context.settree(nullptr);
    m_context.reset();
}

void TstarterForm::buildpages()
{
    m_mainnotebook = new QStackedWidget(this);
    m_mainnotebook->setObjectName(QStringLiteral("mainnotebook"));

    m_mainpage = new QWidget(m_mainnotebook);
    m_mainpage->setObjectName(QStringLiteral("mainpage"));
    m_frontpage = new FrontPage(m_mainnotebook);
    m_header = new HeaderPanel(m_mainpage);
    m_header->setObjectName(QStringLiteral("headerpanel"));

    m_notebook1 = new QStackedWidget(m_mainpage);
    m_notebook1->setObjectName(QStringLiteral("Notebook1"));
    m_makepage = new MakePage(m_notebook1);
    m_testpage = new TestPage(m_notebook1);
    // Inserted at fixed indices so makepageindex and testpageindex match the tab order.
    m_notebook1->insertWidget(makepageindex, m_makepage);
    m_notebook1->insertWidget(testpageindex, m_testpage);

    // Both pages show the guide of this window; the item lists are rebuilt from the
    // authoring tree.
    m_authoringnodes = std::make_unique<widgetguidetree>(authoringtree());
    m_context.settree(m_authoringnodes.get());
    m_makepage->setcontext(&m_context);
    m_testpage->setguide(&m_context, authoringtree());

    m_tabbar = new QTabBar(m_mainpage);
    m_tabbar->setObjectName(QStringLiteral("tabbar"));
    m_tabbar->setShape(QTabBar::RoundedSouth);
    m_tabbar->addTab(QStringLiteral("Maakomgeving"));
    m_tabbar->addTab(QStringLiteral("Testomgeving en Lay-out"));

    auto *layout = new QVBoxLayout(m_mainpage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_notebook1, 1);
    layout->addWidget(m_tabbar);

    m_mainnotebook->addWidget(m_mainpage);
    m_mainnotebook->addWidget(m_frontpage);
    setCentralWidget(m_mainnotebook);

    // The tab bar drives the page switch: selecttab only sets the index, and TabSet1Change then
    // commits and fills the pages.
    connect(m_tabbar, &QTabBar::currentChanged, this, &TstarterForm::TabSet1Change);
    connect(m_testpage, &TestPage::resized, this, [this] {
        // Only a new size needs a new bitmap; the rest of a resize is cheap.
        if (m_backgroundbitmap.size() != QSize(width(), m_notebook1->height()))
            makebackground();
        fitbottomstrip();
        paintagain();
    });
}

void TstarterForm::connectcommands()
{
    // Closing goes through closeEvent, with its linked-guide and unsaved-changes checks.
    m_menu->implement(m_menu->Hoofdmenu1, this, &QWidget::close);
    m_menu->implement(m_menu->Help1, this, &TstarterForm::Help1Click);
    m_menu->implement(m_menu->Info1, this, &TstarterForm::Info1Click);
    connectauthorcommands(*m_menu, *m_makepage, *m_lifecycle, m_context, *this, *m_richviewform);
    connectpackagecommands(*m_menu, m_context, *this);
    connectruncommands(*m_menu, *this, *m_launcher, *m_makepage, *m_richviewform);
    looksurfaces surfaces;
    surfaces.header = m_header;
    surfaces.headings = { m_makepage->listtitle(), m_makepage->listsubtitle(),
        m_testpage->listtitle(), m_testpage->listsubtitle() };
    surfaces.testtree = testtree();
    surfaces.backgroundpicture = m_testpage->backgroundpictureaction();
    surfaces.pagearea = m_notebook1;
    m_lookcommands = new LookCommands(*m_menu, *m_makepage, m_context, *this, surfaces, this);
}

void TstarterForm::connectfilemarks()
{
    // New nodes (a guide shown, a tree edit, the test tree filled) ask for a check by
    // themselves; so do the window's activations, when files may have changed elsewhere.
    m_filemarks = new FileMarks(m_context, authoringtree(), this);
    m_filemarks->addtree(testtree());
    m_filemarks->watchwindow(this);
    connect(m_makepage, &MakePage::itemedited, m_filemarks, &FileMarks::refresh);
    connect(m_makepage->undostack(), &QUndoStack::indexChanged, m_filemarks, &FileMarks::refresh);
    connect(m_lifecycle, &GuideLifecycle::saved, m_filemarks, &FileMarks::refresh);
}

void TstarterForm::FormCreate()
{
    // The manual lies beside the program under its own name, or in the installed manual folder.

    replaceguide(m_lifecycle->makenewguide());
    m_mainnotebook->setCurrentWidget(m_mainpage);
    m_notebook1->setCurrentIndex(makepageindex);
    m_testpage->sethandcursor(HandCursor::cursor());

    // With no arguments, the open dialog starts in the program folder and the item text editor
    // starts a blank document.
    if (m_arguments.isEmpty()) {
        m_lifecycle->setopendialogfolder(programfolder());
        m_makepage->itemtexteditor()->newdocument();
    }

    // A failed change of folder is reported, and the window still comes up.
    if (!QDir::setCurrent(programfolder()))
        MessageDialog::show(this, MessageDialog::Error,
            QStringLiteral("Map %1 bestaat niet.").arg(QDir::toNativeSeparators(programfolder())));
}

void TstarterForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // After the window is on screen, so that dialogs of the first guide have a parent to sit on.
    if (!m_firstactivationdone && !m_activationqueued) {
        m_activationqueued = true;
        // Queued, so activate runs from the event loop after showEvent has returned.
        QMetaObject::invokeMethod(this, &TstarterForm::activate, Qt::QueuedConnection);
    }
}

void TstarterForm::activate()
{
    if (m_firstactivationdone)
        return;
    starteerstekeer();
    prepareform();
    // With no screen, the toolbar buttons are left as they are.
    if (const QScreen *shown = screen())
        hidesmallscreenbuttons(shown->geometry().width());
}

void TstarterForm::hidesmallscreenbuttons(int screenwidth)
{
    ItemTextEditor *editor = m_makepage->itemtexteditor();
    // The flag is false only at exactly 800 pixels; for example, 1024 and 640 both pass true.
    editor->showtoolbarbuttons(editor->smallscreenactions(), screenwidth != 800);
}

void TstarterForm::starteerstekeer()
{
    // Set first, so any later call to activate returns at once.
    m_firstactivationdone = true;
    loadsettings();
    QDir::setCurrent(programfolder());
    m_makepage->itemtexteditor()->setmodified(false);
    rvfactiveren();

    // When no guide opens, the front page is shown, and the current guide is still prepared behind
    // it.
    if (!m_lifecycle->openfirstguide(m_arguments, m_startfolder))
        showfrontpage();
    prepareform();
    commitpage();
    // This emits a tab change only when the tab bar was on the test tab; otherwise the authoring
    // page is simply shown by showitem.
    selecttab(makepageindex);
    showitem();
}

void TstarterForm::replaceguide(std::unique_ptr<tstartplanning> guide)
{
    // What the page holds goes back into the old guide while its items still exist.
    commitpage();
    m_makepage->forgetguide();
    // The nodes point at the items of the guide that is about to be freed.
    treestate::cleartree(authoringtree());
    treestate::cleartree(testtree());
    // A null guide means going back to the parent of a linked guide instead of installing a new
    // one.
    if (guide)
        m_context.replace(std::move(guide));
    else
        m_context.returntoparent();
    // Runs once the context holds its new guide, because a linked guide locks the tab bar and
    // switches the menu.
    updatelinkedguidecontrols();
    // While the author works, the tree holds the structure.
    treestate::vultreeview(authoringtree(), m_context.guide()->root);
    // Cleared after the tree is filled, so the lists are rebuilt from the new nodes.
    m_context.clearitemlists();
}

void TstarterForm::prepareform()
{
    tstartplanning *guide = m_context.guide();
    if (!guide)
        return;
    // The bitmap is made for this guide before anything paints it.
    formresize();
    m_menu->toonklok1->setChecked(guide->showclock);
    prepform();

    QTreeWidget *tree = authoringtree();
    QTreeWidgetItem *target = nullptr;
    // Finds the return item by walking every authoring node and comparing the item it points at.
    // With no match, target stays null and the current node is left unchanged.
    if (guide->returnitem) {
        for (QTreeWidgetItem *node : treestate::allnodes(tree)) {
            if (treestate::nodeitem(node) == guide->returnitem) {
                target = node;
                break;
            }
        }
    } else {
        target = treestate::topnode(tree);
    }
    if (target)
        tree->setCurrentItem(target);

    paintagain();
    // Only the page on show is filled from its selected node.
    if (istestpageshown())
        m_testpage->toonstarter2();
    else
        showitem();
}

void TstarterForm::prepform()
{
    tstartplanning *guide = m_context.guide();
    if (!guide)
        return;

    const QFont itemfont = GuideLook::font(guide->itemfont);
    const QColor listcolour = GuideLook::colour(guide->listcolour);
    const QColor textcolour = GuideLook::colour(guide->itemfont.colour);
    // Both trees get the same font and colours, so the list looks the same on either tab.
    for (QTreeWidget *tree : { authoringtree(), testtree() }) {
        tree->setFont(itemfont);
        QPalette palette = tree->palette();
        palette.setColor(QPalette::Base, listcolour);
        palette.setColor(QPalette::Text, textcolour);
        tree->setPalette(palette);
    }
    m_header->prepare(*guide);

    m_makepage->settreecolumnwidth(guide->treewidth);
    m_makepage->showheadings(*guide);
    m_testpage->applyguide(*guide);
    m_menu->setlogbook(guide->logbook);
    updatecaption();

    toonklok();
    toonkop();
    // A text still in the editor goes back first: the page is about to show the guide afresh.
    commitpage();
    m_makepage->itemtexteditor()->setmodified(false);
    // Runs formresize again so the bitmap, header and bottom strip follow the look just applied.
    formresize();
}

QString TstarterForm::captionfor(const tstartplanning *guide)
{
    const QString program = QStringLiteral("Routello");
    if (!guide || guide->filename.isEmpty())
        return program;
    // Stored names may be Windows names, so both separators and a drive count.
    QString name = guide->filename;
    // Cuts after the last backslash, slash or colon. For example, "D:sums" cuts at index 1, giving
    // "sums  -  Routello", and a name with none of these has cut -1 and stays whole.
    const int cut
        = qMax(qMax(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/'))),
            name.lastIndexOf(QLatin1Char(':')));
    name = name.mid(cut + 1);
    return name + QStringLiteral("  -  ") + program;
}

void TstarterForm::updatecaption()
{
    setWindowTitle(captionfor(m_context.guide()));
}

void TstarterForm::showtestpage()
{
    // The authoring page writes back and is marked hidden before the test tree is filled from the
    // authoring tree, so the test page sees the latest structure and text.
    commitpage();
    m_makepage->setshown(false);
    m_notebook1->setCurrentIndex(testpageindex);
    m_testpage->filltesttree();
    m_testpage->toonstarter2();
}

void TstarterForm::showmakepage()
{
    // The test page's sizes go into the selected item first. Then the test tree's state is carried
    // over to the authoring tree with painting held off.
    m_testpage->afsluitenstarter2();
    m_notebook1->setCurrentIndex(makepageindex);
    m_makepage->setshown(true);
    QTreeWidget *tree = authoringtree();
    tree->setUpdatesEnabled(false);
    treestate::savetreestate(testtree());
    treestate::loadtreestate(tree);
    // The tree column width dragged on the test page carries over to the authoring page.
    m_makepage->settreecolumnwidth(m_testpage->treecolumnwidth());
    tree->setUpdatesEnabled(true);
    showitem();
}

void TstarterForm::selecttab(int index)
{
    m_tabbar->setCurrentIndex(index);
}

void TstarterForm::TabSet1Change(int index)
{
    if (index == testpageindex)
        showtestpage();
    else
        showmakepage();
}

void TstarterForm::showauthoring()
{
    // The tab is switched rather than the page, so TabSet1Change runs showmakepage and the test
    // page's layout is committed.
    if (istestpageshown())
        selecttab(makepageindex);
}

void TstarterForm::showfrontpage()
{
    m_mainnotebook->setCurrentWidget(m_frontpage);
}

void TstarterForm::showmainpage()
{
    // The test page's showitemtext shows the pane again when an item with text is selected.
    m_testpage->textpane()->hide();
    m_mainnotebook->setCurrentWidget(m_mainpage);
}

bool TstarterForm::isfrontpageshown() const
{
    return m_mainnotebook->currentWidget() == m_frontpage;
}

bool TstarterForm::istestpageshown() const
{
    return m_notebook1->currentIndex() == testpageindex;
}

QTreeWidget *TstarterForm::authoringtree() const
{
    return m_makepage->tree();
}

QTreeWidget *TstarterForm::testtree() const
{
    return m_testpage->tree();
}

void TstarterForm::setplatform(Platform *platform)
{
    // A null platform restores the desktop one, so the authoring page always receives a platform.
    m_platform = platform ? platform : &DesktopPlatform::instance();
    m_makepage->setplatform(m_platform);
}

void TstarterForm::setlinkedguidecontrols(bool linked)
{
    // A linked guide locks the tab bar on the page currently shown.
    m_tabbar->setEnabled(!linked);
    m_menu->setlinkedguide(linked);
}

void TstarterForm::updatelinkedguidecontrols()
{
    const tstartplanning *guide = m_context.guide();
    setlinkedguidecontrols(guide && guide->parentguide);
}

bool TstarterForm::returntoparentguide()
{
    if (!m_context.canreturntoparent())
        return false;
    // The parent kept its item lists while the linked guide was shown.
    replaceguide(nullptr);
    // replaceguide cleared the test tree, so it is refilled before prepareform, which may show the
    // test page's selected item.
    m_testpage->filltesttree();
    prepareform();
    return true;
}

void TstarterForm::closeEvent(QCloseEvent *event)
{
    // Closing while a linked guide is shown goes back to its parent and keeps the window open.
    // Only the top guide asks about unsaved changes, and cancelling there also keeps the window
    // open.
    if (returntoparentguide() || !m_lifecycle->asksavechanges()) {
        event->ignore();
        return;
    }
    // Saved, or the author let the changes go.
    m_lifecycle->keeper()->discard();
    event->accept();
}

void TstarterForm::Help1Click()
{
    // Editor text goes back into the guide before the manual opens over the page.
    commitpage();
    openhelp(helptopic::contents);
}

void TstarterForm::openhelp(helptopic topic)
{
    showmanual(this, topic, platform());
}

void TstarterForm::Info1Click()
{
    // Editor text goes back into the guide before the about box opens.
    commitpage();
    AboutBox box(this);
    box.exec();
}

// The authoring page owns its fill and commit; the window only says when.
void TstarterForm::commitpage()
{
    m_makepage->afsluitenstarter();
}

void TstarterForm::showitem()
{
    m_makepage->toonstarter();
}

void TstarterForm::commitforsave()
{
    commitpage();
    tstartplanning *guide = m_context.guide();
    if (!guide)
        return;
    // The test page's guide-level sizes are stored only when flag 9 is set, and the header's title
    // positions only when flag 2 is set.
    if (guide->restrictions[panelayoutflag - 1])
        m_testpage->storeguidelayout(*guide);
    if (guide->restrictions[titlelayoutflag - 1])
        m_header->storetitlepositions(*guide);
    // The logbook setting is taken from the menu's check state at save time.
    guide->logbook = m_menu->Logboek1->isChecked();
}

bool TstarterForm::checkfiles(bool owncontrol)
{
    commitpage();
    const filecheckoutcome outcome = runfilecheck(this, m_context, *m_form5, owncontrol);
    // Any outcome other than problems and clean leaves m_problemsfound false and returns false.
    m_problemsfound = outcome == filecheckoutcome::problems;
    return outcome == filecheckoutcome::clean;
}

bool TstarterForm::saveguide()
{
    return m_lifecycle->saveguide();
}

void TstarterForm::fitbottomstrip()
{
    m_testpage->fitbottomstrip();
}

void TstarterForm::Resetposities1Click()
{
    tstartplanning *guide = m_context.guide();
    if (!guide)
        return;
    commitpage();
    // Positions are reset in the guide first, and prepareform then applies them to the form.
    TestPageLayout::resetpositions(*guide);
    prepareform();
}

void TstarterForm::toonkop()
{
    if (const tstartplanning *guide = m_context.guide())
        m_header->toonkop(*guide);
}

void TstarterForm::toonklok()
{
    if (const tstartplanning *guide = m_context.guide())
        m_header->toonklok(*guide);
}

void TstarterForm::paintagain()
{
    m_testpage->paintagain();
    // The header's pictures, clock and title lines are its children and repaint with it.
    m_header->update();
}

void TstarterForm::makebackground()
{
    const tstartplanning *guide = m_context.guide();
    // The bitmap covers the window's width and the page stack's height, the same size the resized
    // handler compares against.
    const QSize size(width(), m_notebook1->height());
    m_backgroundbitmap
        = guide ? QPixmap::fromImage(BackgroundPicture::make(size, *guide)) : QPixmap();
    m_testpage->setbackground(m_backgroundbitmap);
}

// Also called when a guide is shown without a change of size.
void TstarterForm::formresize()
{
    // The order is: new bitmap, header layout, bottom strip, then one repaint of the test page and
    // header.
    makebackground();
    m_header->formresize();
    fitbottomstrip();
    paintagain();
}

void TstarterForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Every window resize runs the full formresize, not only the test page's resized handler.
    formresize();
}

void TstarterForm::rvfactiveren()
{
    // New documents of the item text editor take the colour of the item list.
    if (const tstartplanning *guide = m_context.guide())
        RichTextPanel::setdefaultcolour(GuideLook::colour(guide->listcolour));
    ItemTextEditor *text = m_makepage->itemtexteditor();
    // The editor starts a blank document, so the default colour set just above applies to it.
    text->newdocument();
    text->editorCurTextStyleChanged();
}
