#pragma once

#include <functional>

class QWidget;
class TForm5;
class tstartplanning;
struct tsettings;

// What "Zipbestand maken" asks of the main window.
struct zipcommandcalls {
    // Runs the file check as this command wants it (no "Geen fouten gevonden"), showing its
    // results window when it finds problems; true when it found none.
    std::function<bool()> checkfiles;
    // Saves the guide as "Bewaar" does; false when the save failed or was cancelled.
    std::function<bool()> saveguide;
    // Rebuilds the guide's item lists from the authoring tree (createtree).
    std::function<void()> buildlists;
};

// "Zipbestand maken": the file check, the confirmation, the save, then the dialog that
// writes the archive beside the guide. The caller commits the page first.
void Zipbestandmaken1Click(QWidget *parent, tstartplanning &guide, const zipcommandcalls &calls);

// "Overzicht maken": the options dialog, then the overview in a temporary RVF editor window,
// shown modally. The caller commits the page first; `buildlists` as for the zip command.
void OverzichtmakenClick(
    QWidget *parent, tstartplanning &guide, const std::function<void()> &buildlists);

// The file check as the zip command runs it, for zipcommandcalls::checkfiles: builds the item
// lists, checks, empties them; shows the problems in `results` (modally) and any error or
// warning in a message box. True when the check ran and found nothing.
bool filecheckforzip(QWidget *parent, tstartplanning &guide, const tsettings &settings,
    TForm5 &results, const std::function<void()> &buildlists);
