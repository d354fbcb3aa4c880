#pragma once

#include <functional>

class GuideContext;
class QWidget;

// What "Zipbestand maken" asks of the main window.
struct zipcommandcalls {
    // Runs the file check as this command wants it (no "Geen fouten gevonden"), showing its
    // results window when it finds problems; true when it found none.
    std::function<bool()> checkfiles;
    // Saves the guide as "Bewaar" does; false when the save failed or was cancelled.
    std::function<bool()> saveguide;
};

// "Zipbestand maken" on the shown guide of `context`: the file check, the confirmation, the
// save, then the dialog that writes the archive beside the guide. The caller commits the page
// first.
void Zipbestandmaken1Click(QWidget *parent, GuideContext &context, const zipcommandcalls &calls);

// "Overzicht maken": the options dialog, then the overview of the shown guide in a temporary
// RVF editor window, shown modally. The caller commits the page first.
void OverzichtmakenClick(QWidget *parent, GuideContext &context);
