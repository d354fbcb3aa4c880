#pragma once

#include "settings.h"

#include <QList>
#include <QString>
#include <QStringList>

// One document type of a program: what the association and the browse dialogs call it and the
// extensions it goes by (lower case, without the dot).
struct filetype {
    QString description;
    QStringList extensions;
};

// The document types of one program that this program starts, with the setting that says where
// that program is installed.
struct programfiletypes {
    tsettings::program program;
    QString name; // as the program calls itself
    QString classname; // the association's class
    QList<filetype> types;

    QStringList extensions() const; // of every type, in order
};

// The sibling programs, the editors and their document types, in the order of the
// associations. The guide type itself is not in it: see guidefiletype().
const QList<programfiletypes> &siblingfiletypes();

// The document types of the program kept by `program` in the settings; empty for none.
const programfiletypes *filetypesof(tsettings::program program);

// The guide files of this program.
const filetype &guidefiletype();

// A file-dialog filter for `types`: first all their types together, then one entry per type,
// then "Alle bestanden (*)"; each extension given in lower and upper case, since files from
// Windows carry either.
QString filedialogfilter(const QList<filetype> &types);
