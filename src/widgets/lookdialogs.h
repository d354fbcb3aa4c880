#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// The standard dialogs with which the author chooses a guide's colours, fonts and pictures,
// each started from the current value. Tests put a fake in their place with `settest`.
class LookDialogs
{
public:
    virtual ~LookDialogs() = default;

    // An invalid colour when the author cancels.
    virtual QColor colour(QWidget *parent, const QColor &initial);
    // A font with its colour; false when the author cancels (both stay as they were).
    virtual bool font(QWidget *parent, QFont &font, QColor &colour);
    // A picture file to open, starting at `startname` (a file or folder); empty when cancelled.
    virtual QString openpicture(
        QWidget *parent, const QString &filter, const QString &startname);

    // The dialogs in use: the real ones unless a test set others (null puts them back).
    static LookDialogs &current();
    static void settest(LookDialogs *dialogs);
};
