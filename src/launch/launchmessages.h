#pragma once

#include "platform/platform.h"

#include <QString>
#include <QUrl>

// What the author is told when a double-click, a link or "Help" could not start or open what
// it should: what was tried, why it failed, and what to do about it. One text per message.

// A program from "Plek Basissoftware" (`program`, a tsettings::program) that did not start;
// `why` noprogram means its location is not set, `path` is the program as it was tried.
QString settingsprogrammessage(int program, launchfailure why, const QString &path);

// A program that an item or a field names (`program` as tried); `fix` says where to choose
// another one.
QString programmessage(const QString &program, launchfailure why, const QString &fix);

// A file or web address that did not open; `fix` says what to do when the file is missing.
QString openmessage(const QUrl &target, launchfailure why, const QString &fix);

// The manual's `page` that "Help" could not open.
QString manualmessage(const QUrl &page, launchfailure why);

// The guide an item links to that could not be opened: it is missing (`reason` empty), or
// reading it failed for `reason`.
QString linkedguidemessage(const QString &path, const QString &reason);

// An item that opens a file but names none.
QString nofilechosenmessage();
