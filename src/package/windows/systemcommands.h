#pragma once

#include <QString>

class QWidget;
class tstartplanning;

// The menu commands of system integration as the main window calls them.

// savesettings; on failure the message "Saving does not work. The file guide". Returns success.
bool savesettingsorsay(QWidget *parent);

// Registers the file associations with the settings' program locations and `guideprogram` for
// the guides; tells the author what was skipped or failed, if anything.
void registerassociations(QWidget *parent, const QString &guideprogram);

// After a guide is opened: looks on the drives for the statistics and graphing programs the
// guide needs and cannot find, behind a progress dialog; what it finds goes into guide.INI.
void findprograms(QWidget *parent, const tstartplanning &guide);

// "Zet bestanden Read-only" (tag 1) and "Zet bestanden niet read only" (any other tag) over the
// files of `guide`, whose item lists the caller has built; ends with "Klaar".
void Readonly1Click(QWidget *parent, const tstartplanning &guide, int tag);
