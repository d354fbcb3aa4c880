#pragma once

#include <QString>

// One problem that the file check found, as data; problemline renders it.
struct fileproblem {
    enum form {
        missingfile, // a named file does not exist
        missingmedianame, // a picture-or-sound item names no file
        missingextraprogram, // an extra-program item names no program
        programpathempty, // a program in use has no location
        programunknown, // a program in use is not where the settings say
    };

    form what = missingfile;
    QString guidename; // the guide's filename: as opened, or as the linking item stored it
    QString caption; // the item's caption
    QString name; // the stored file name, or the program's stored location
    int blanks = 0; // blanks between caption and name, by the field the name came from
    int program = -1; // tsettings::program, for the two program forms
};
