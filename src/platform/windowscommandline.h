#pragma once

#include <QString>
#include <QStringList>

// Splits a command line into the program and its arguments as a Windows program sees them
// (the rules of CommandLineToArgvW): blanks and tabs separate; double quotes group; 2n
// backslashes before a quote give n backslashes and the quote groups, 2n+1 give n and a
// literal quote; other backslashes are literal. The program name, the first word, ends at its
// closing quote and knows no backslash rules; a line that starts with a blank has an empty
// program name. Empty for an empty line.
QStringList splitwindowscommandline(const QString &commandline);
