#pragma once

#include "platform/platform.h"
#include "platform/windowscommandline.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTimer>

// A Platform that starts nothing and records every call, for tests of what would be started.
// A test makes starts or opens fail with a reason, opens at once or later as the desktop's
// opener does.
class RecordingPlatform : public Platform
{
public:
    struct start {
        QString commandline;
        QString workingfolder;
    };
    struct open {
        QUrl target;
        bool image;
    };

    launchoutcome startcommandline(const QString &commandline, const QString &workingfolder) override
    {
        starts.append({ commandline, workingfolder });
        return { startfailure, splitwindowscommandline(commandline).value(0) };
    }
    launchoutcome openshell(const QUrl &target, bool image, const latefailure &late) override
    {
        opens.append({ target, image });
        if (openfailure == launchfailure::none || !failslate)
            return { openfailure, QString() };
        // After the call, as the desktop's opener gives up.
        QTimer::singleShot(0, [late, why = openfailure] {
            if (late)
                late(why);
        });
        return {};
    }
    void beep() override { ++beeps; }
    QString findprogram(const QString &name) override
    {
        searched.append(name);
        return QString();
    }

    // A clock that stands still until a test moves it.
    QDateTime now() const override { return clock; }

    void clear()
    {
        starts.clear();
        opens.clear();
        searched.clear();
        beeps = 0;
        startfailure = launchfailure::none;
        openfailure = launchfailure::none;
        failslate = false;
    }

    QList<start> starts;
    QList<open> opens;
    QStringList searched;
    int beeps = 0;
    launchfailure startfailure = launchfailure::none; // what every start comes to
    launchfailure openfailure = launchfailure::none; // what every open comes to
    bool failslate = false; // an open's failure is told after the call
    QDateTime clock = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
};
