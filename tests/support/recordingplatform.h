#pragma once

#include "platform/platform.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

// A Platform that starts nothing and records every call, for tests of what would be started.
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

    startoutcome startcommandline(const QString &commandline, const QString &workingfolder) override
    {
        starts.append({ commandline, workingfolder });
        return { true, QString() };
    }
    bool openshell(const QUrl &target, bool image) override
    {
        opens.append({ target, image });
        return true;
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
    }

    QList<start> starts;
    QList<open> opens;
    QStringList searched;
    int beeps = 0;
    QDateTime clock = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
};
