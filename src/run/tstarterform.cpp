#include "tstarterform.h"

#include "model/currentguide.h"
#include "author/itemtexteditor.h"
#include "mainmenu.h"
#include "author/makepage.h"
#include "testpage.h"
#include "tform5.h"
#include "intro/aboutbox.h"
#include "widgets/treestate.h"

#include "model/backgroundpicture.h"
#include "model/guidefile.h"
#include "model/paths.h"
#include "model/settings.h"
#include "model/testpagelayout.h"
#include "model/tstartplanning.h"
#include "model/tstarter.h"
#include "platform/desktop/desktopplatform.h"
#include "platform/platform.h"
#include "richtext/itemtext.h"
#include "launch/shelltarget.h"
#include "widgets/frontpage.h"
#include "widgets/guidelook.h"
#include "widgets/handcursor.h"
#include "widgets/headerpanel.h"
#include "widgets/messagedialog.h"
#include "textedit/richtextedit.h"
#include "textedit/trichviewform.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QUndoStack>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
constexpr int makepageindex = 0;
constexpr int testpageindex = 1;
} // namespace

TstarterForm::TstarterForm(const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent)
    , m_arguments(arguments)
    , m_startfolder(QDir::currentPath())
{
    setObjectName(QStringLiteral("TstarterForm"));
    m_platform = &DesktopPlatform::instance();
    buildpages();
    m_form5 = new TForm5(this);
    m_richviewform = new Trichviewform(arguments, this);
    m_menu = new MainMenu(menuBar(), this);
    connectcommands();
    FormCreate();
}

TstarterForm::~TstarterForm()
{
    // Nodes point at the guide's items, and a deep tree must not be deleted recursively.
    m_makepage->forgetguide();
    treestate::cleartree(authoringtree());
    treestate::cleartree(testtree());
    CurrentGuide::reset();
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
    m_notebook1->insertWidget(makepageindex, m_makepage);
    m_notebook1->insertWidget(testpageindex, m_testpage);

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

    connect(m_tabbar, &QTabBar::currentChanged, this, &TstarterForm::TabSet1Change);
    // Selection, not the current node: a click makes a node current before it selects it.
    connect(testtree(), &QTreeWidget::itemSelectionChanged, this, &TstarterForm::TreeView2Change);
    const auto forgetshown = [this] { m_shownitem = nullptr; };
    connect(testtree()->model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, forgetshown);
    connect(testtree()->model(), &QAbstractItemModel::modelAboutToBeReset, this, forgetshown);
    // A click may open or close a node, which moves the last row.
    connect(testtree(), &QTreeWidget::itemClicked, this, &TstarterForm::fitbottomstrip);
    connect(testtree(), &QTreeWidget::itemExpanded, this, &TstarterForm::fitbottomstrip);
    connect(testtree(), &QTreeWidget::itemCollapsed, this, &TstarterForm::fitbottomstrip);
    connect(m_testpage, &TestPage::resized, this, [this] {
        // Only a new size needs a new bitmap; the rest of a resize is cheap.
        if (m_backgroundbitmap.size() != QSize(width(), m_notebook1->height()))
            makebackground();
        fitbottomstrip();
        paintagain();
    });
    connect(m_testpage, &TestPage::linkclicked, this, &TstarterForm::openitemtextlink);
    connect(testtree(), &QTreeWidget::itemDoubleClicked, this, [this] { TreeView2DblClick(); });
    testtree()->installEventFilter(this);
}

void TstarterForm::connectcommands()
{
    m_menu->implement(m_menu->Hoofdmenu1, this, &TstarterForm::Hoofdmenu1Click);
    m_menu->implement(m_menu->Help1, this, &TstarterForm::Help1Click);
    m_menu->implement(m_menu->Test1, this, &TstarterForm::Test1Click);
    m_menu->implement(m_menu->Resetposities1, this, &TstarterForm::Resetposities1Click);
    m_menu->implement(m_menu->Tekstopdracht1, this, &TstarterForm::Tekstopdracht1Click);
    m_menu->implement(m_menu->Nieuw1, this, &TstarterForm::Nieuw1Click);
    m_menu->implement(m_menu->Open1, this, &TstarterForm::Open1Click);
    m_menu->implement(m_menu->Bewaar1, this, &TstarterForm::Bewaar1Click);
    m_menu->Bewaar1->setShortcut(QKeySequence::Save);
    m_menu->implement(m_menu->Bewaarals1, this, &TstarterForm::Bewaarals1Click);
    connect(
        m_makepage->testfilesbutton(), &QAbstractButton::clicked, this, &TstarterForm::Test1Click);
    connect(m_makepage->rvfbutton(), &QAbstractButton::clicked, this,
        &TstarterForm::Tekstopdracht1Click);
    connect(m_makepage->itemtexteditor(), &RichTextPanel::editorJump, this,
        &TstarterForm::openitemtextlink);
    connect(m_richviewform->panel(), &RichTextPanel::editorJump, this,
        &TstarterForm::openitemtextlink);
    // The hidden "&Font" menu: the item text editor's font commands, never shown.
    ItemTextEditor *text = m_makepage->itemtexteditor();
    auto *fontmenu = new QMenu(QStringLiteral("&Font"), this);
    fontmenu->setObjectName(QStringLiteral("Font1"));
    fontmenu->addActions({ text->actionBold, text->actionItalic, text->actionUnderline,
        text->actionStrikeOut, text->actionOverline, text->actionFontGrow, text->actionFontShrink,
        text->actionTextColour, text->actionTextBackground });
    connect(m_makepage->openbutton(), &QAbstractButton::clicked, this, &TstarterForm::Open1Click);
    connect(m_makepage->savebutton(), &QAbstractButton::clicked, this, &TstarterForm::Bewaar1Click);
    QAction *undo = m_makepage->undostack()->createUndoAction(this, QStringLiteral("Ongedaan maken"));
    undo->setObjectName(QStringLiteral("Ongedaanmaken1"));
    QAction *redo = m_makepage->undostack()->createRedoAction(this, QStringLiteral("Opnieuw"));
    redo->setObjectName(QStringLiteral("Opnieuw1"));
    m_menu->addeditentries(undo, redo);
    m_menu->implement(m_menu->Info1, this, &TstarterForm::Info1Click);
    connecttoolcommands();
}

void TstarterForm::FormCreate()
{
    m_firstactivationdone = false;
    m_testtreefilling = false;
    m_scrollbarwidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_lastlinktime = QDateTime();

    // The manual lies beside the program under the program's own name.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    m_helpfile = program.absolutePath() + QLatin1Char('/') + program.completeBaseName()
        + QStringLiteral(".html");

    m_backgroundbitmap = QPixmap();
    m_filling = true;
    replaceguide(makenewguide());

    m_mainnotebook->setCurrentWidget(m_mainpage);
    m_notebook1->setCurrentIndex(makepageindex);

    m_handcursor = HandCursor::cursor();
    m_testpage->sethandcursor(m_handcursor);

    if (m_arguments.isEmpty()) {
        m_opendialogfolder = programfolder();
        m_makepage->itemtexteditor()->newdocument();
    }

    if (!QDir::setCurrent(programfolder()))
        MessageDialog::show(this, MessageDialog::Error,
            QStringLiteral("Map %1 bestaat niet.").arg(QDir::toNativeSeparators(programfolder())));
}

std::unique_ptr<tstartplanning> TstarterForm::makenewguide() const
{
    return std::make_unique<tstartplanning>(m_testpage->textpaintwidth(), m_testpage->gapwidth());
}

void TstarterForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // After the window is on screen, so that dialogs of the first guide have a parent to sit on.
    if (!m_firstactivationdone && !m_activationqueued) {
        m_activationqueued = true;
        QMetaObject::invokeMethod(this, &TstarterForm::activate, Qt::QueuedConnection);
    }
}

void TstarterForm::activate()
{
    if (m_firstactivationdone)
        return;
    starteerstekeer();
    prepareform();
    if (const QScreen *shown = screen())
        hidesmallscreenbuttons(shown->geometry().width());
}

void TstarterForm::hidesmallscreenbuttons(int screenwidth)
{
    for (QAction *action : m_makepage->itemtexteditor()->smallscreenactions())
        action->setVisible(screenwidth != 800);
}

void TstarterForm::starteerstekeer()
{
    m_firstactivationdone = true;
    loadsettings();
    QDir::setCurrent(programfolder());
    m_makepage->itemtexteditor()->setmodified(false);
    rvfactiveren();

    openfirstguide();
    prepareform();
    afsluitenstarter();
    selecttab(makepageindex);
    toonstarter();
}

void TstarterForm::openfirstguide()
{
    if (!m_arguments.isEmpty()) {
        // Each name as given (relative names from where the program was started), else with
        // other case; the upper-cased name is what the guide is known by. The last one wins.
        for (const QString &argument : std::as_const(m_arguments)) {
            const QString path = findexistingpath(QDir(m_startfolder).absoluteFilePath(argument));
            if (path.isEmpty() || !QFileInfo(path).isFile())
                continue;
            openguide(path, argument.toUpper());
        }
        return;
    }

    // Sorted, so the same folder always gives the same guide.
    const QStringList found = QDir::current().entryList(
        { QStringLiteral("begin*.rto") }, QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (!found.isEmpty() && openguide(found.first(), QString()))
        return;
    showfrontpage();
}

bool TstarterForm::openguide(const QString &path, const QString &knownas)
{
    guidereadresult result = readguidefile(path);
    if (!result.doc) {
        const QString message = !result.error.isEmpty()
            ? result.error
            : QStringLiteral("Kan bestand %1 niet openen.").arg(QDir::toNativeSeparators(path));
        MessageDialog::show(this, MessageDialog::Error, message);
        return false;
    }
    for (const QString &warning : std::as_const(result.warnings))
        MessageDialog::show(this, MessageDialog::Warning, warning, MessageDialog::Ok);
    // A guide too new to read comes back as a nameless new guide; it stays nameless.
    if (!knownas.isEmpty() && !result.doc->filename.isEmpty())
        result.doc->filename = knownas;

    replaceguide(std::move(result.doc));
    return true;
}

void TstarterForm::replaceguide(std::unique_ptr<tstartplanning> guide)
{
    // What the page holds goes back into the old guide while its items still exist.
    afsluitenstarter();
    m_makepage->forgetguide();
    // The nodes point at the items of the guide that is about to be freed.
    treestate::cleartree(authoringtree());
    treestate::cleartree(testtree());
    if (guide)
        CurrentGuide::replace(std::move(guide));
    else
        CurrentGuide::returntoparent();
    updatelinkedguidecontrols();
    // While the author works, the tree holds the structure.
    treestate::vultreeview(authoringtree(), currentguide()->root);
    clearitemlists();
}

void TstarterForm::prepareform()
{
    tstartplanning *guide = currentguide();
    if (!guide)
        return;
    formresize();
    m_menu->toonklok1->setChecked(guide->showclock);
    prepform();

    QTreeWidget *tree = authoringtree();
    QTreeWidgetItem *target = nullptr;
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
    if (istestpageshown())
        toonstarter2();
    else
        toonstarter();
}

void TstarterForm::prepform()
{
    tstartplanning *guide = currentguide();
    if (!guide)
        return;

    const QFont itemfont = GuideLook::font(guide->itemfont);
    const QColor listcolour = GuideLook::colour(guide->listcolour);
    const QColor textcolour = GuideLook::colour(guide->itemfont.colour);
    for (QTreeWidget *tree : { authoringtree(), testtree() }) {
        tree->setFont(itemfont);
        QPalette palette = tree->palette();
        palette.setColor(QPalette::Base, listcolour);
        palette.setColor(QPalette::Text, textcolour);
        tree->setPalette(palette);
    }
    m_header->prepare(*guide);

    m_makepage->settreecolumnwidth(guide->treewidth);
    m_testpage->applyguide(*guide);
    m_menu->setlogbook(guide->logbook);
    setWindowTitle(captionfor(guide));

    toonklok();
    toonkop();
    // A text still in the editor goes back first: the page is about to show the guide afresh.
    afsluitenstarter();
    m_makepage->itemtexteditor()->setmodified(false);
    formresize();
}

QString TstarterForm::captionfor(const tstartplanning *guide)
{
    const QString program = QStringLiteral("Routello");
    if (!guide || guide->filename.isEmpty())
        return program;
    // Stored names may be Windows names, so both separators and a drive count.
    QString name = guide->filename;
    const int cut
        = qMax(qMax(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/'))),
            name.lastIndexOf(QLatin1Char(':')));
    name = name.mid(cut + 1);
    return name + QStringLiteral("  -  ") + program;
}

void TstarterForm::clearitemlists()
{
    if (tstartplanning *guide = currentguide())
        ::clearitemlists(guide->root);
}

void TstarterForm::createtree()
{
    if (tstartplanning *guide = currentguide())
        treestate::createtreefrom(authoringtree(), guide->root);
}

void TstarterForm::buildlists()
{
    clearitemlists();
    createtree();
}

void TstarterForm::withitemlists(const std::function<void()> &use)
{
    buildlists();
    use();
    clearitemlists();
}

void TstarterForm::filltesttree()
{
    tstartplanning *guide = currentguide();
    if (!guide)
        return;
    QTreeWidget *test = testtree();
    test->setUpdatesEnabled(false);
    m_testtreefilling = true;

    clearitemlists();
    // Captions first: a node renamed in place would otherwise be taken for a mismatch.
    createtree();
    treestate::savetreestate(authoringtree());
    treestate::vultreeview(test, guide->root);

    clearitemlists();
    test->setUpdatesEnabled(true);
    treestate::loadtreestate(test);
    m_testtreefilling = false;
}

void TstarterForm::showtestpage()
{
    afsluitenstarter();
    m_makepage->setshown(false);
    m_notebook1->setCurrentIndex(testpageindex);
    filltesttree();
    toonstarter2();
}

void TstarterForm::showmakepage()
{
    afsluitenstarter2();
    m_notebook1->setCurrentIndex(makepageindex);
    m_makepage->setshown(true);
    QTreeWidget *tree = authoringtree();
    tree->setUpdatesEnabled(false);
    treestate::savetreestate(testtree());
    treestate::loadtreestate(tree);
    m_makepage->settreecolumnwidth(m_testpage->treecolumnwidth());
    tree->setUpdatesEnabled(true);
    toonstarter();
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

void TstarterForm::TreeView2Change()
{
    if (m_testtreefilling)
        return;
    // The item being left keeps its layout.
    tstarter *selected = treestate::nodeitem(treestate::selectednode(testtree()));
    if (m_shownitem && m_shownitem != selected)
        storetestlayout(m_shownitem);
    toonstarter2();
}

void TstarterForm::showfrontpage()
{
    m_mainnotebook->setCurrentWidget(m_frontpage);
}
void TstarterForm::showmainpage()
{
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

void TstarterForm::updatelinkedguidecontrols()
{
    const tstartplanning *guide = currentguide();
    const bool linked = guide && guide->parentguide;
    m_tabbar->setEnabled(!linked);
    m_menu->setlinkedguide(linked);
}

bool TstarterForm::returntoparentguide()
{
    if (!CurrentGuide::canreturntoparent())
        return false;
    // The parent kept its item lists while the linked guide was shown.
    replaceguide(nullptr);
    filltesttree();
    prepareform();
    return true;
}

void TstarterForm::closeEvent(QCloseEvent *event)
{
    if (returntoparentguide() || !asksavechanges()) {
        event->ignore();
        return;
    }
    event->accept();
}

void TstarterForm::Hoofdmenu1Click()
{
    close();
}

void TstarterForm::Help1Click()
{
    afsluitenstarter();
    platform().openshell(QUrl::fromLocalFile(m_helpfile), false);
}

void TstarterForm::Info1Click()
{
    afsluitenstarter();
    AboutBox box(this);
    box.exec();
}

// The authoring page owns its fill and commit; the window only says when.
void TstarterForm::afsluitenstarter()
{
    m_makepage->afsluitenstarter();
}

void TstarterForm::toonstarter()
{
    m_makepage->toonstarter();
}

void TstarterForm::ComboBox4Change(int row)
{
    m_makepage->ComboBox4Change(row);
}

void TstarterForm::carryfontover()
{
    m_makepage->carryfontover();
}

void TstarterForm::afsluitenstarter2()
{
    storetestlayout(treestate::nodeitem(treestate::selectednode(testtree())));
}

void TstarterForm::storetestlayout(tstarter *item)
{
    tstartplanning *guide = currentguide();
    if (!guide || !item || !guide->ownsitem(item))
        return;
    item->gapwidth = guide->gapwidth = m_testpage->gapwidth();
    item->textwidth = guide->textwidth = m_testpage->textpaintwidth();
    item->texttop = guide->texttop = m_testpage->texttop();
}

void TstarterForm::toonstarter2()
{
    if (m_testtreefilling)
        return;
    tstartplanning *guide = currentguide();
    QTreeWidgetItem *node = treestate::selectednode(testtree());
    if (!guide || !node)
        return;
    fitbottomstrip();
    tstarter *item = treestate::nodeitem(node);
    m_shownitem = item;
    if (!item) {
        m_testpage->setitemlayout(guide->gapwidth, guide->textwidth, guide->texttop);
        return;
    }
    m_testpage->setitemlayout(item->gapwidth, item->textwidth, item->texttop);
    guide->gapwidth = item->gapwidth;
    guide->textwidth = item->textwidth;
    guide->texttop = item->texttop;
    m_testpage->showitemtext(node->text(0), *item);
}

void TstarterForm::fitbottomstrip()
{
    // Filling expands node after node; the strip is fitted once the tree is whole.
    if (!m_testtreefilling)
        m_testpage->fitbottomstrip();
}

void TstarterForm::Resetposities1Click()
{
    tstartplanning *guide = currentguide();
    if (!guide)
        return;
    afsluitenstarter();
    TestPageLayout::resetpositions(*guide);
    prepareform();
}

void TstarterForm::openitemtextlink(const QString &target)
{
    const QDateTime now = platform().now();
    if (!TestPageLayout::linkallowed(m_lastlinktime, now))
        return;
    m_lastlinktime = now;
    const tstartplanning *guide = currentguide();
    const QString folder = guide && !guide->folder.isEmpty() ? guide->folder : QDir::currentPath();
    const QUrl url = shelltargeturl(target, folder);
    if (!url.isEmpty())
        platform().openshell(url, false);
}

void TstarterForm::toonkop()
{
    if (const tstartplanning *guide = currentguide())
        m_header->toonkop(*guide);
}

void TstarterForm::toonklok()
{
    if (const tstartplanning *guide = currentguide())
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
    const tstartplanning *guide = currentguide();
    const QSize size(width(), m_notebook1->height());
    m_backgroundbitmap
        = guide ? QPixmap::fromImage(BackgroundPicture::make(size, *guide)) : QPixmap();
    m_testpage->setbackground(m_backgroundbitmap);
}

// Also called when a guide is shown without a change of size.
void TstarterForm::formresize()
{
    makebackground();
    m_header->formresize();
    fitbottomstrip();
    paintagain();
}

void TstarterForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    formresize();
}

void TstarterForm::rvfactiveren()
{
    // New documents of the item text editor take the colour of the item list.
    if (const tstartplanning *guide = currentguide())
        RichTextPanel::setdefaultcolour(GuideLook::colour(guide->listcolour));
    ItemTextEditor *text = m_makepage->itemtexteditor();
    text->newdocument();
    text->editorCurTextStyleChanged();
}

void TstarterForm::Tekstopdracht1Click()
{
    afsluitenstarter();
    const tstartplanning *guide = currentguide();
    if (guide && !guide->folder.isEmpty() && !QDir::setCurrent(guide->folder)) {
        MessageDialog::show(this, MessageDialog::Error,
            QStringLiteral("Map %1 bestaat niet.").arg(QDir::toNativeSeparators(guide->folder)));
        return;
    }
    const QColor saved = RichTextPanel::defaultcolour();
    RichTextPanel::setdefaultcolour(Qt::white);
    const auto restore = qScopeGuard([saved] { RichTextPanel::setdefaultcolour(saved); });
    m_richviewform->showmodal();
}

