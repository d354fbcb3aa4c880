/*
 * Ties the guide's look to three places: the main menu, the authoring page's look button, and
 * context menus on the header, the list headings and the test tree. Most entries follow one path.
 * begin fetches the shown guide after committing the page, and a dialog asks for a value. Only
 * when it is accepted does change commit the window and mark the guide changed; then the field is
 * written and a WindowServices call redraws the affected part. The colour, font and text helpers
 * take a pointer to the tstartplanning member, so one function serves every entry of its sort. The
 * menus and the TForm2 dialog are built once and kept.
 */
#include "lookcommands.h"

#include "makepage.h"
#include "tform2.h"

#include "model/guidecontext.h"
#include "model/headerlayout.h"
#include "model/tstartplanning.h"
#include "picture/windows/tpictureform.h"
#include "widgets/analogclock.h"
#include "widgets/guidelook.h"
#include "widgets/headerpanel.h"
#include "widgets/inputbox.h"
#include "widgets/lookdialogs.h"
#include "widgets/mainmenu.h"
#include "widgets/picturebox.h"
#include "widgets/windowservices.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

LookCommands::LookCommands(MainMenu &menu, MakePage &page, GuideContext &context,
    WindowServices &services, const looksurfaces &surfaces, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_services(services)
    , m_surfaces(surfaces)
{
    setObjectName(QStringLiteral("LookCommands"));
    menu.implement(menu.Plek1, this, &LookCommands::Plek1Click);
    // `menu` is a reference captured by reference, so the MainMenu must outlive this connection.
    connect(page.lookbutton(), &QPushButton::clicked, this, [this, &menu] {
        // The button stands for the menu entry, also while that is disabled.
        if (menu.Plek1->isEnabled())
            Plek1Click();
    });

    buildheadermenu(menu.toonklok1);
    menu.implement(menu.toonklok1, this, [this, &menu] {
        // begin returns null without a guide, so then nothing is toggled or marked changed.
        if (tstartplanning *guide = begin()) {
            change(*guide);
            // The guide's value is toggled: the check mark may not have followed it yet.
            guide->showclock = !guide->showclock;
            // The check mark is set from the toggled value instead of being toggled itself, so the
            // two cannot drift apart.
            menu.toonklok1->setChecked(guide->showclock);
            m_services.toonklok();
        }
    });
    buildheadingmenu();

    // "Font itemlijst" and "Kleur itemlijst" on both trees.
    QMenu *authoringmenu = page.popupmenu();
    authoringmenu->addSeparator();
    // These two actions are created once and added to both the authoring popup and the test tree's
    // menu, so each has a single handler whichever menu shows it.
    Font10 = entry(authoringmenu, "Font10", QStringLiteral("Font itemlijst"));
    Kleur1 = entry(authoringmenu, "Kleur1", QStringLiteral("Kleur itemlijst"));
    connect(Font10, &QAction::triggered, this,
        [this] { fontentry(&tstartplanning::itemfont, &WindowServices::prepform); });
    connect(Kleur1, &QAction::triggered, this,
        [this] { colourentry(&tstartplanning::listcolour, &WindowServices::prepform); });
    // Without a test tree, treemenu stays null and only the authoring popup carries the two
    // entries.
    if (QTreeWidget *tree = m_surfaces.testtree) {
        treemenu = new QMenu(tree);
        treemenu->setObjectName(QStringLiteral("PopupMenu1"));
        treemenu->addActions({ Font10, Kleur1 });
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(tree, &QWidget::customContextMenuRequested, this, [this, tree](const QPoint &pos) {
            // The tree reports the click relative to its viewport, so the point is mapped through
            // the viewport and not through the tree widget.
            treemenu->popup(tree->viewport()->mapToGlobal(pos));
        });
    }

    // The background action is enabled only when one is given; otherwise "Beeld" for the
    // background is not reachable from here.
    if (QAction *background = m_surfaces.backgroundpicture) {
        background->setEnabled(true);
        connect(background, &QAction::triggered, this,
            [this] { editpicture(pictureplace::background); });
    }
}

QAction *LookCommands::entry(QMenu *menu, const char *name, const QString &caption)
{
    // The menu owns the new action; its object name makes it findable by name, the same as the
    // other built entries.
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void LookCommands::buildheadermenu(QAction *toonklok)
{
    HeaderPanel *header = m_surfaces.header;
    PopupMenu3 = new QMenu(header);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    teksteersteregel1 = entry(PopupMenu3, "teksteersteregel1", QStringLiteral("Tekst eerste regel"));
    teksttweederegel1 = entry(PopupMenu3, "teksttweederegel1", QStringLiteral("Tekst tweede regel"));
    tekstderderegel1 = entry(PopupMenu3, "tekstderderegel1", QStringLiteral("Tekst derde regel"));
    PopupMenu3->addSeparator();
    Fonteersteregel1 = entry(PopupMenu3, "Fonteersteregel1", QStringLiteral("Font eerste regel"));
    Fonttweederegel1 = entry(PopupMenu3, "Fonttweederegel1", QStringLiteral("Font tweede regel"));
    Fontderderegel1 = entry(PopupMenu3, "Fontderderegel1", QStringLiteral("Font derde regel"));
    tekstencentreren1 = entry(PopupMenu3, "tekstencentreren1", QStringLiteral("Teksten centreren"));
    tekstencentreren1->setCheckable(true);
    PopupMenu3->addSeparator();
    Kleurkop1 = entry(PopupMenu3, "Kleurkop1", QStringLiteral("Kleur kop"));
    BeeldLinks1 = entry(PopupMenu3, "BeeldLinks1", QStringLiteral("Beeld Links"));
    BeeldMidden1 = entry(PopupMenu3, "BeeldMidden1", QStringLiteral("Beeld Midden"));
    BeeldRechts1 = entry(PopupMenu3, "BeeldRechts1", QStringLiteral("Beeld Rechts"));
    PopupMenu3->addSeparator();
    // The submenu holds the main menu's own toonklok action, so its check state and handler are
    // the same in both places.
    Klok1 = PopupMenu3->addMenu(QStringLiteral("Klok"));
    Klok1->setObjectName(QStringLiteral("Klok1"));
    Klok1->addAction(toonklok);
    Kleururenwijzer2 = entry(Klok1, "Kleururenwijzer2", QStringLiteral("Kleur urenwijzer"));
    Kleururenwijzer1 = entry(Klok1, "Kleururenwijzer1", QStringLiteral("Kleur minutenwijzer"));
    kleursecondenwijzer1
        = entry(Klok1, "kleursecondenwijzer1", QStringLiteral("kleur secondenwijzer"));

    // The four arrays line up by index: for title line i they hold its text action, text field,
    // font action and font field.
    const std::array<QAction *, 3> texts { teksteersteregel1, teksttweederegel1, tekstderderegel1 };
    const std::array<QString tstartplanning::*, 3> textfields { &tstartplanning::titletext1,
        &tstartplanning::titletext2, &tstartplanning::titletext3 };
    const std::array<QAction *, 3> fonts { Fonteersteregel1, Fonttweederegel1, Fontderderegel1 };
    const std::array<guidefont tstartplanning::*, 3> fontfields { &tstartplanning::titlefont1,
        &tstartplanning::titlefont2, &tstartplanning::titlefont3 };
    for (std::size_t i = 0; i < 3; ++i) {
        QAction *text = texts[i];
        QString tstartplanning::*field = textfields[i];
        // The triggering action's caption becomes the input box's title, so each line's question
        // names that line.
        connect(text, &QAction::triggered, this,
            [this, text, field] { textentry(field, text->text(), &WindowServices::prepform); });
        guidefont tstartplanning::*font = fontfields[i];
        connect(fonts[i], &QAction::triggered, this,
            [this, font] { fontentry(font, &WindowServices::prepform); });
    }
    // A toggle with no dialog: change runs before the flag flips, so the window's values are
    // committed first.
    connect(tekstencentreren1, &QAction::triggered, this, [this] {
        if (tstartplanning *guide = begin()) {
            change(*guide);
            guide->centretitles = !guide->centretitles;
            tekstencentreren1->setChecked(guide->centretitles);
            m_services.prepform();
        }
    });
    connect(Kleurkop1, &QAction::triggered, this,
        [this] { colourentry(&tstartplanning::headercolour, &WindowServices::prepform); });
    connect(Kleururenwijzer2, &QAction::triggered, this,
        [this] { colourentry(&tstartplanning::hourhandcolour, &WindowServices::toonklok); });
    connect(Kleururenwijzer1, &QAction::triggered, this,
        [this] { colourentry(&tstartplanning::minutehandcolour, &WindowServices::toonklok); });
    connect(kleursecondenwijzer1, &QAction::triggered, this,
        [this] { colourentry(&tstartplanning::secondhandcolour, &WindowServices::toonklok); });
    connect(BeeldLinks1, &QAction::triggered, this, [this] { editpicture(pictureplace::left); });
    connect(BeeldMidden1, &QAction::triggered, this, [this] { editpicture(pictureplace::middle); });
    connect(BeeldRechts1, &QAction::triggered, this, [this] { editpicture(pictureplace::right); });
    // The check marks follow the guide each time the menu opens.
    connect(PopupMenu3, &QMenu::aboutToShow, this, [this, toonklok] {
        if (const tstartplanning *guide = m_context.guide()) {
            tekstencentreren1->setChecked(guide->centretitles);
            toonklok->setChecked(guide->showclock);
        }
    });

    // The panel, its pictures and title lines; the clock has no menu of its own.
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    // PreventContextMenu does not pass the click on to the header either, so a right-click on the
    // clock shows no menu at all.
    header->clock()->setContextMenuPolicy(Qt::PreventContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this,
        [this, header](const QPoint &pos) { PopupMenu3->popup(header->mapToGlobal(pos)); });
}

void LookCommands::buildheadingmenu()
{
    // Owned by the header, though it pops up over the heading labels.
    PopupMenu2 = new QMenu(m_surfaces.header);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    eksttitel1 = entry(PopupMenu2, "eksttitel1", QStringLiteral("Tekst titel"));
    ekstsubtitel1 = entry(PopupMenu2, "ekstsubtitel1", QStringLiteral("Tekst subtitel"));
    Fonttitel1 = entry(PopupMenu2, "Fonttitel1", QStringLiteral("Font titel"));
    Fontsubtitel1 = entry(PopupMenu2, "Fontsubtitel1", QStringLiteral("Font subtitel"));
    Achtergrondkleur1 = entry(PopupMenu2, "Achtergrondkleur1", QStringLiteral("Achtergrondkleur"));
    connect(eksttitel1, &QAction::triggered, this, [this] {
        textentry(&tstartplanning::listtitle, eksttitel1->text(), &WindowServices::prepform);
    });
    connect(ekstsubtitel1, &QAction::triggered, this, [this] {
        textentry(&tstartplanning::listsubtitle, ekstsubtitel1->text(), &WindowServices::prepform);
    });
    connect(Fonttitel1, &QAction::triggered, this,
        [this] { fontentry(&tstartplanning::listtitlefont, &WindowServices::prepform); });
    connect(Fontsubtitel1, &QAction::triggered, this,
        [this] { fontentry(&tstartplanning::listsubtitlefont, &WindowServices::prepform); });
    connect(Achtergrondkleur1, &QAction::triggered, this,
        [this] { colourentry(&tstartplanning::headingcolour, &WindowServices::prepform); });
    // One menu serves every heading label, so each entry changes the guide's field whichever label
    // was clicked.
    for (QLabel *label : m_surfaces.headings) {
        label->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(label, &QWidget::customContextMenuRequested, this,
            [this, label](const QPoint &pos) { PopupMenu2->popup(label->mapToGlobal(pos)); });
    }
}

TForm2 *LookCommands::form2()
{
    // Created on first use and reused afterwards, so load must set all of its values again for
    // each call.
    if (!m_form2) {
        m_form2 = new TForm2(m_services.dialogparent());
        connect(m_form2, &TForm2::helprequested, this, [this] { m_services.openhelp(helptopic::titles); });
    }
    return m_form2;
}

void LookCommands::Plek1Click()
{
    tstartplanning *guide = begin();
    if (!guide)
        return;
    TForm2 *form = form2();
    form->load(*guide);
    // A cancelled dialog returns before change, so the guide is neither touched nor marked
    // changed.
    if (form->exec() != QDialog::Accepted)
        return;
    // change commits the window first; store then writes the form's values over whatever that
    // commit put into the guide.
    change(*guide);
    form->store(*guide);
    m_services.prepareform();
}

tstartplanning *LookCommands::begin()
{
    tstartplanning *guide = m_context.guide();
    // The page is committed only when a guide exists to receive it.
    if (guide)
        m_services.commitpage();
    return guide;
}

void LookCommands::change(tstartplanning &guide)
{
    // Committing before setting the flag keeps the flag set even if the commit itself clears it.
    m_services.commitforsave();
    guide.changed = true;
}

void LookCommands::colourentry(qint32 tstartplanning::*field, void (WindowServices::*show)())
{
    tstartplanning *guide = begin();
    if (!guide)
        return;
    // An invalid colour is how the dialog reports cancel; nothing is changed then.
    const QColor chosen = LookDialogs::current().colour(
        m_services.dialogparent(), GuideLook::colour(guide->*field));
    if (!chosen.isValid())
        return;
    change(*guide);
    guide->*field = GuideLook::colourvalue(chosen, guide->*field);
    (m_services.*show)();
}

void LookCommands::fontentry(guidefont tstartplanning::*field, void (WindowServices::*show)())
{
    tstartplanning *guide = begin();
    if (!guide)
        return;
    // `stored` refers into the guide itself; the dialog works on the copies `font` and `colour`
    // until it is accepted.
    guidefont &stored = guide->*field;
    QFont font = GuideLook::font(stored);
    QColor colour = GuideLook::colour(stored.colour);
    if (!LookDialogs::current().font(m_services.dialogparent(), font, colour))
        return;
    change(*guide);
    // The previous stored font is passed along with the chosen font and colour.
    stored = GuideLook::guidefontof(font, colour, stored);
    (m_services.*show)();
}

void LookCommands::textentry(
    QString tstartplanning::*field, const QString &title, void (WindowServices::*show)())
{
    tstartplanning *guide = begin();
    if (!guide)
        return;
    // The input box edits a copy; the guide's field is assigned only after it returns true.
    QString text = guide->*field;
    if (!InputBox::ask(m_services.dialogparent(), title, QStringLiteral("Geef naam"), text))
        return;
    change(*guide);
    guide->*field = text;
    (m_services.*show)();
}

QSize LookCommands::targetsize(pictureplace place) const
{
    const HeaderPanel *header = m_surfaces.header;
    // isVisibleTo(header) asks whether the clock would show inside the header, so the answer holds
    // even while the header itself is hidden.
    const bool clockshown = header->clock()->isVisibleTo(header);
    switch (place) {
    case pictureplace::left:
        return HeaderLayout::leftrect().size();
    case pictureplace::middle:
        // The middle picture's room depends on both the right picture and the clock being shown,
        // and on the header's current width.
        return HeaderLayout::middlerect(
            header->width(), header->rightpicture()->isVisibleTo(header), clockshown)
            .size();
    case pictureplace::right:
        return HeaderLayout::rightrect(header->width(), clockshown).size();
    // The background falls through to the page area's size; without a page area the result is an
    // empty QSize.
    case pictureplace::background:
        break;
    }
    return m_surfaces.pagearea ? m_surfaces.pagearea->size() : QSize();
}

void LookCommands::editpicture(pictureplace place)
{
    tstartplanning *guide = begin();
    if (!guide)
        return;
    // The editor works on this copy; setpicture stores it only after the editor returns true.
    pictureslot slot = pictureof(*guide, place);
    if (!Tpictureform::edit(m_services.dialogparent(), slot, targetsize(place)))
        return;
    change(*guide);
    setpicture(*guide, place, std::move(slot));
    // A background spans the whole form and needs prepform; the other three places lie in the
    // header, so only the header is redrawn.
    if (place == pictureplace::background)
        m_services.prepform();
    else
        m_services.toonkop();
}
