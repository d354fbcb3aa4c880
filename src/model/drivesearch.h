#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// Lets another thread follow and stop a running search. `progress` is called from the
// searching thread now and then with the folder being searched.
struct searchcontrol {
    std::atomic<bool> cancelled { false };
    std::function<void(const QString &folder)> progress;
    int progressevery = 512; // folders between two calls of `progress`
};

// The date a program file must be newer than: 6 October 2003, 00:00 local time.
QDateTime programsearchdate();

// The full path of the first entry (file or folder) named `name`, without regard to case, that
// was modified after `after`, searching each of `roots` in order, depth first in listing order.
// A walk never enters another mount or follows a symbolic link. Empty when nothing is found or
// the search was cancelled.
QString searchfolders(const QString &name, const QDateTime &after, const QStringList &roots,
    searchcontrol *control = nullptr);

// searchfolders over the fixed drives.
QString searchdrives(const QString &name, const QDateTime &after, searchcontrol *control = nullptr);
