#pragma once

#include "model/pictureslot.h"

#include <QList>
#include <QObject>
#include <QSize>

class GuideContext;
class HeaderPanel;
class MainMenu;
class MakePage;
class QAction;
class QLabel;
class QMenu;
class QTreeWidget;
class QWidget;
class TForm2;
class WindowServices;
class tstartplanning;
struct guidefont;

// The main window's surfaces that carry the look's context menus.
struct looksurfaces
{
    HeaderPanel *header = nullptr;
    // The list title and subtitle of both pages.
    QList<QLabel *> headings;
    // The test page's tree (the authoring tree's menu is the page's own).
    QTreeWidget *testtree = nullptr;
    // "Achtergrond bitmap" of the test page's painted surfaces, and the page whose size the
    // background fills.
    QAction *backgroundpicture = nullptr;
    QWidget *pagearea = nullptr;
};

// "Titels en vormgeving" (menu and the authoring page's button) and the context entries that
// change one part of the guide's look at once. Every change marks the guide changed.
class LookCommands : public QObject
{
    Q_OBJECT
public:
    LookCommands(MainMenu &menu, MakePage &page, GuideContext &context, WindowServices &services,
        const looksurfaces &surfaces, QObject *parent = nullptr);

    // "Titels en vormgeving": the dialog on the guide's values; "OK" takes them over.
    void Plek1Click();
    TForm2 *form2();

    // The context menus, built here.
    QMenu *PopupMenu3 = nullptr; // header
    QMenu *PopupMenu2 = nullptr; // list headings
    QMenu *treemenu = nullptr; // the test tree's own PopupMenu1
    QAction *Fonteersteregel1, *Fonttweederegel1, *Fontderderegel1;
    QAction *teksteersteregel1, *teksttweederegel1, *tekstderderegel1;
    QAction *tekstencentreren1, *Kleurkop1;
    QAction *BeeldLinks1, *BeeldMidden1, *BeeldRechts1;
    QMenu *Klok1 = nullptr;
    QAction *Kleururenwijzer2, *Kleururenwijzer1, *kleursecondenwijzer1;
    QAction *eksttitel1, *ekstsubtitel1, *Fonttitel1, *Fontsubtitel1, *Achtergrondkleur1;
    // "Font itemlijst" and "Kleur itemlijst", on both trees' menus.
    QAction *Font10, *Kleur1;

    // "Beeld Links/Midden/Rechts" and "Achtergrond bitmap": the picture editor on a copy of the
    // place's picture; "OK" takes its result over.
    void editpicture(pictureplace place);
    // The size of the screen area that shows `place`.
    QSize targetsize(pictureplace place) const;

private:
    QAction *entry(QMenu *menu, const char *name, const QString &caption);
    void buildheadermenu(QAction *toonklok);
    void buildheadingmenu();
    // The shown guide, with what the page holds committed; null without a guide.
    tstartplanning *begin();
    // A confirmed change: what the window holds goes into the guide first (also the title
    // places the author dragged, so showing the header again does not move them back), and the
    // guide is marked changed.
    void change(tstartplanning &guide);
    void colourentry(qint32 tstartplanning::*field, void (WindowServices::*show)());
    void fontentry(guidefont tstartplanning::*field, void (WindowServices::*show)());
    void textentry(QString tstartplanning::*field, const QString &title, void (WindowServices::*show)());

    GuideContext &m_context;
    WindowServices &m_services;
    looksurfaces m_surfaces;
    TForm2 *m_form2 = nullptr;
};
