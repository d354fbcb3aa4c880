#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QByteArray;
class arguments;
struct guidereadresult;

// One option of a command: "--name", followed by a value shown as `value` in the usage, or a
// flag when `value` is null. Only a `repeatable` option may be given more than once with a value.
struct optionspec {
    const char *name;
    const char *value = nullptr;
    bool repeatable = false;
};

// One subcommand of routello: its usage and --help text, the options and the number of other
// arguments it takes, and what it does with them. Returns the exit status: 0 done, 1 a file
// failed, 2 wrong usage.
struct command {
    const char *name;
    const char *usage; // what follows "routello ", e.g. "pack [--all] [--ini INI] BESTAND"
    const char *description; // in --help; further lines after '\n'
    std::vector<optionspec> options;
    int minpositional;
    int maxpositional; // -1: no limit
    // Everything after the first non-option belongs to it, options included: start passes
    // them on to the program.
    bool passthrough;
    int (*run)(const arguments &args);
};

// Output helpers shared by the commands.
void out(const QByteArray &bytes);
void err(const QString &text);
int usageerror(const QString &why);

// Reads guide.INI beside the tool, or `ini`, whose folder then counts as the program folder.
// Keeps the current directory, which reading the settings moves to the program folder.
bool readsettings(const QString &ini, QString *error);

// Prints the reader's warnings on standard error (their CR breaks as line breaks).
void warn(const QStringList &warnings);
// Reads `file` as a guide and prints its warnings; false, with the error printed, when it
// cannot be read or is of a newer version: the reader gives an empty stand-in for that, and
// working on it would report a guide that was never read as done. A command that `writes` the
// guide also refuses a damaged one (written back, the unread rest would be lost) and says that
// it is not converted.
bool readguideorsay(const QString &file, guidereadresult &read, bool writes = false);
// Reads the settings (`ini` or guide.INI beside the tool) and then the guide, as every command
// that works with an installation does; false, with the reason printed, when either fails.
bool prepare(const QString &ini, const QString &file, guidereadresult &read, bool writes = false);

// The commands, each in a file of its own.
int dumpcommand(const arguments &args);
int resavecommand(const arguments &args);
int textcommand(const arguments &args);
int convertcommand(const arguments &args);
int commandlinescommand(const arguments &args);
int checkcommand(const arguments &args);
int filescommand(const arguments &args);
int packcommand(const arguments &args);
int overviewcommand(const arguments &args);
int findprogramcommand(const arguments &args);
int associatecommand(const arguments &args);
int readonlycommand(const arguments &args);
int startcommand(const arguments &args);
int relativecommand(const arguments &args);
