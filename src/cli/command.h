#pragma once

#include <QString>
#include <QStringList>

class QByteArray;
struct guidereadresult;

// One subcommand of routello: its name, its line in --help, and what it does with the
// arguments after its name. Returns the exit status: 0 done, 1 a file failed, 2 wrong usage.
struct command
{
    const char *name;
    const char *helpline;
    int (*run)(const QStringList &args);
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
// cannot be read. `refusenewer` also refuses a guide of a newer version: writing the empty
// stand-in the reader gives for it would pass off a lost guide as converted.
bool readguideorsay(const QString &file, guidereadresult &read, bool refusenewer = false);

// The commands, each in a file of its own.
int dumpcommand(const QStringList &args);
int resavecommand(const QStringList &args);
int textcommand(const QStringList &args);
int convertcommand(const QStringList &args);
int commandlinescommand(const QStringList &args);
int checkcommand(const QStringList &args);
int filescommand(const QStringList &args);
int packcommand(const QStringList &args);
int overviewcommand(const QStringList &args);
int findprogramcommand(const QStringList &args);
int associatecommand(const QStringList &args);
int readonlycommand(const QStringList &args);
int startcommand(const QStringList &args);
int relativecommand(const QStringList &args);
