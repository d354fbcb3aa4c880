/*
 * Stands in for the look dialogs while it lives: the constructor registers it through settest, and
 * the destructor clears the registration. Tests fill the answer queues beforehand and afterwards
 * read the start lists to see what each dialog was opened with.
 */
#pragma once

#include "widgets/lookdialogs.h"

#include <QList>
#include <QQueue>

// Answers the look dialogs from queues and records what each was started from; an empty
// queue answers "Annuleren". Installed for its lifetime.
class FakeLookDialogs : public LookDialogs
{
public:
    FakeLookDialogs() { LookDialogs::settest(this); }
    ~FakeLookDialogs() override { LookDialogs::settest(nullptr); }

    struct fontanswer {
        QFont font;
        QColor colour;
    };

    QQueue<QColor> colours;
    QQueue<fontanswer> fonts;
    QQueue<QString> files;

    QList<QColor> colourstarts;
    QList<fontanswer> fontstarts;
    QStringList filestarts;
    QStringList filters;

    QColor colour(QWidget *, const QColor &initial) override
    {
        colourstarts.append(initial);
        return colours.isEmpty() ? QColor() : colours.dequeue();
    }
    // With an empty queue it returns false and leaves font and colour as given.
    bool font(QWidget *, QFont &font, QColor &colour) override
    {
        fontstarts.append({ font, colour });
        if (fonts.isEmpty())
            return false;
        const fontanswer answer = fonts.dequeue();
        font = answer.font;
        colour = answer.colour;
        return true;
    }
    QString openpicture(QWidget *, const QString &filter, const QString &startname) override
    {
        filters.append(filter);
        filestarts.append(startname);
        return files.isEmpty() ? QString() : files.dequeue();
    }
};
