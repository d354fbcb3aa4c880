#pragma once

#include <QString>
#include <QStringList>

// The Exec= value of a desktop entry that runs `arguments` (the program first) followed by the
// field code `fieldcode` (such as "%f"), quoted by the Desktop Entry rules: an argument with a
// reserved character is put in double quotes with '"', '`', '$' and '\' escaped, a '%' is
// doubled, and the whole is then escaped as a string value ('\' doubled, line breaks as \n).
QString desktopexec(const QStringList &arguments, const QString &fieldcode);

// A string value of a desktop entry: '\', line breaks, tabs and carriage returns escaped.
QString desktopstring(const QString &text);
