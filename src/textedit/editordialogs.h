#pragma once

#include <QColor>
#include <QString>

class QWidget;

// The questions the rich-text editors put to the author through standard dialogs: a colour,
// a file to open or save, a link, a table size, a search text. Tests put a fake in place of
// the dialogs with `settest`.
class EditorDialogs
{
public:
    virtual ~EditorDialogs() = default;

    struct Link {
        QString text;
        QString target;
    };

    // Each returns false (or an invalid colour / empty name) when the author cancels.
    virtual QColor colour(QWidget *parent, const QColor &initial, const QString &title);
    virtual QString openfilename(QWidget *parent, const QString &title, const QString &filter);
    virtual QString savefilename(QWidget *parent, const QString &title, const QString &proposed,
        const QString &filter);
    // `link` comes in with the selected text and goes out with the author's answer.
    virtual bool link(QWidget *parent, Link *link);
    virtual bool tablesize(QWidget *parent, int *rows, int *columns);

    // The dialogs in use: the real ones unless a test set others (null puts them back).
    static EditorDialogs &current();
    static void settest(EditorDialogs *dialogs);
};
