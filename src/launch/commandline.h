#pragma once

#include <QString>

class tstarter;

// The text trimmed of blanks at both ends, in double quotes when it still holds a blank.
QString quoteifspaced(const QString &text);

// The command line (kinds 1, 2, 5, 7, 8, 9) or the target to open (kinds 3, 4) of an item;
// empty for every other kind. File parts are made absolute against `guidefolder`, program
// parts come from the settings' absolute locations.
QString itemcommandline(const tstarter &item, const QString &guidefolder);
