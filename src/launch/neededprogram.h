#pragma once

#include "fileproblem.h"

#include <QString>

#include <optional>

class storedfilefinder;
struct tsettings;

// The settings' program that starting an item of `kind` needs: Numora, Curvix, Breinix,
// Lectoro or Atlaro; -1 for the kinds that need none of them.
int neededprogram(qint32 kind);

// The name the author knows a settings' program by ("Numora", "Notaro", ...).
QString programname(int program);

// What keeps `program` from starting, by the file check's rules: no location in the settings
// (programpathempty), or no file there (programunknown, named as stored); nothing when it is
// there. A relative location is taken against `folder`. The file check lists it for every
// program in use, the trees mark each item that needs it.
std::optional<fileproblem> programproblem(
    int program, const tsettings &settings, const QString &folder, storedfilefinder &finder);
