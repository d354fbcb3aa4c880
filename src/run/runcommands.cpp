/*
 * Wires the menu's "Test files" and "Reset posities" commands to the window, and sends link jumps
 * from the authoring editor and from the RVF window's panel to the launcher's link opener.
 */
#include "runcommands.h"

#include "guidelauncher.h"
#include "tstarterform.h"

#include "author/itemtexteditor.h"
#include "author/makepage.h"
#include "textedit/trichviewform.h"
#include "widgets/mainmenu.h"

void connectruncommands(MainMenu &menu, TstarterForm &window, GuideLauncher &launcher,
    MakePage &page, Trichviewform &rvfwindow)
{
    // The lambda holds the window by reference, so the window must outlive the menu's action.
    menu.implement(menu.Test1, &window, [&window] { window.checkfiles(true); });
    menu.implement(menu.Resetposities1, &window, &TstarterForm::Resetposities1Click);
    QObject::connect(page.itemtexteditor(), &RichTextPanel::editorJump, &launcher,
        &GuideLauncher::openitemtextlink);
    QObject::connect(
        rvfwindow.panel(), &RichTextPanel::editorJump, &launcher, &GuideLauncher::openitemtextlink);
}
