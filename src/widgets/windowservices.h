#pragma once

#include "platform/helpfile.h"

#include <memory>

class Platform;
class QWidget;
class tstartplanning;

// What the commands of each wing ask of the main window they are connected to: its few
// services, so that no wing reaches into the window or into another wing.
class WindowServices
{
public:
    virtual ~WindowServices() = default;

    // The window dialogs and messages sit on.
    virtual QWidget *dialogparent() = 0;
    // Where programs start and files open: the desktop, or a test's recording fake.
    virtual Platform &platform() = 0;

    // What the authoring page holds goes back into the shown guide's item.
    virtual void commitpage() = 0;
    // Shows the selected item on the authoring page again (its names may have changed).
    virtual void showitem() = 0;
    // Everything else the window keeps for a save (layouts, logbook) goes into the guide.
    virtual void commitforsave() = 0;

    // Shows `guide` in place of the shown one (null: the shown guide's parent again).
    virtual void replaceguide(std::unique_ptr<tstartplanning> guide) = 0;
    // Shows the shown guide's look and selection afresh.
    virtual void prepareform() = 0;
    // The guide's look applied to both pages and the header (texts, fonts, colours, sizes).
    virtual void prepform() = 0;
    // The header's colour, pictures and title places from the guide.
    virtual void toonkop() = 0;
    // The clock shown or hidden and coloured from the guide.
    virtual void toonklok() = 0;
    // The manual at `topic`.
    virtual void openhelp(helptopic topic) = 0;
    // The authoring page instead of the test page.
    virtual void showauthoring() = 0;
    // The main page instead of the front page, its test page's item text put away.
    virtual void showmainpage() = 0;
    // The window's caption for the shown guide's name.
    virtual void updatecaption() = 0;

    // The file check with its results window; true when it ran and found nothing. With
    // `owncontrol` false (a command runs it first) nothing is said when all is well.
    virtual bool checkfiles(bool owncontrol) = 0;
    // "Bewaar"; true when the guide is saved now (false: failed or cancelled).
    virtual bool saveguide() = 0;
};
