#pragma once

#include <QString>

#include <array>

// The installation's settings from guide.INI beside the program (or the teacher's own copy where
// that folder cannot be written): where the sibling programs are, and two options. Process-wide;
// read once at start-up.
struct tsettings
{
    // In the order of the settings table; `settingkeys` gives each one's key.
    enum program { gc, rvf, tutorix, numora, mindmap, kaart, vragen, programcount };

    tsettings(); // the built-in defaults

    std::array<QString, programcount> stored;   // as written in guide.INI
    std::array<QString, programcount> absolute; // made against the program folder
    bool menuroutello = true;
    bool bewaarrelatief = false;
};

// The key of each program setting in section "ROUTELLO", indexed by tsettings::program.
inline constexpr std::array<const char *, tsettings::programcount> settingkeys{
    "GC", "RVF", "TUTORIX", "NUMORA", "MINDMAP", "KAART", "VRAGEN"};

// The one process-wide settings object.
tsettings &settings();

// The folder of the program's executable, absolute, ending in '/'. Tests and the command-line
// tool's --ini may point it elsewhere.
QString programfolder();
void setprogramfolder(const QString &folder);

// programfolder() + "guide.INI".
QString settingspath();
// The teacher's own guide.INI under the configuration folder, used where the program folder
// cannot be written (an installed program).
QString usersettingspath();

// Reads all nine settings (a missing file gives the defaults), then makes the absolute paths.
// A named file is read as it is, whatever its name and wherever the teacher's own copy is.
void loadsettings(const QString &path = QString());

// Writes all nine settings, then makes the absolute paths. On failure nothing else happens and
// `error` gets the system's reason; the caller shows "Saving does not work. The file guide".
bool savesettings(QString *error = nullptr);

// Makes the program folder the current directory and each stored program location absolute
// against it. The location dialog calls it also when saving failed.
void makesettingsabsolute();

// Turns each stored program location that is absolute into one relative to the program
// folder (a location on another drive stays); only in memory, savesettings writes it.
void makeprogramlocationsrelative();
