#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What routello sets up before a command runs: Qt's own messages kept out of its output, a
// file size limit reported as an error rather than ending the tool, and arguments taken as
// the bytes they are.

// Qt's warnings (a file opened without a name, a missing plugin) never reach the tool's
// output; a fatal one still says what ended it.
void installmessagehandler();

// The process's arguments after the program's name, as bytes.
QList<QByteArray> rawarguments(int argc, char **argv);

// The arguments as names the commands can open. A name whose bytes are no UTF-8 would lose
// them in a QString; it is reached through a folder (or the file) opened by its bytes, as
// /proc/self/fd/N. False, with the reason, when such a name names nothing that exists.
bool namearguments(const QList<QByteArray> &raw, QStringList *args, QString *error);

// Text for the tool's output with those stand-in names replaced by the names as given
// (unreadable bytes shown as U+FFFD).
QByteArray shownnames(QByteArray text);
