#pragma once

#include <QStringList>

class QFont;
class QTextBlockFormat;
class QTextCharFormat;
class QTextTableFormat;
class QWidget;

// The questions behind the editor window's menu-only commands: a choice from a list, a number,
// a font, and the paragraph, extended font and table property dialogs. Tests put a fake in
// place of the dialogs with `settest`.
class MenuDialogs
{
public:
    virtual ~MenuDialogs() = default;

    // Each returns false when the author cancels and then leaves its argument alone.
    virtual bool choose(QWidget *parent, const QString &title, const QString &label,
        const QStringList &items, int *index);
    virtual bool number(QWidget *parent, const QString &title, const QString &label, int *value,
        int minimum, int maximum);
    virtual bool font(QWidget *parent, QFont *font);
    // Alignment, indents and spacing of a paragraph.
    virtual bool paragraph(QWidget *parent, QTextBlockFormat *format);
    // Letter spacing, raised or lowered text and small capitals.
    virtual bool extendedfont(QWidget *parent, QTextCharFormat *format);
    // Border, padding, spacing and width of a table.
    virtual bool tableproperties(QWidget *parent, QTextTableFormat *format);

    // The dialogs in use: the real ones unless a test set others (null puts them back).
    static MenuDialogs &current();
    static void settest(MenuDialogs *dialogs);
};
