#pragma once

#include <QList>
#include <QString>

class QWidget;

// The program's message box: an icon and title by type, Dutch buttons, and the button
// pressed as result. Tests queue answers and read back what was shown instead of clicking.
class MessageDialog
{
public:
    enum Type { Warning, Error, Information, Confirmation, Plain };

    enum Button {
        NoButton = 0,
        Yes = 1 << 0, // "Ja"
        No = 1 << 1, // "Nee"
        Cancel = 1 << 2, // "Annuleer"
        Retry = 1 << 3, // "Opnieuw"
        Ignore = 1 << 4, // "Laat maar"
        None = 1 << 5, // "Geen"
        Ok = 1 << 6, // "OK"
        Restore = 1 << 7, // "Herstellen"
        Discard = 1 << 8, // "Verwijderen"
    };
    using Buttons = int; // an or of Button values

    // One message as it was put to the author.
    struct Record {
        Type type;
        QString title;
        QString text;
        Buttons buttons;
        Button answer;
    };

    // Shows the message and returns the button pressed; closing the box counts as "Annuleer"
    // when offered, else "Nee", else the last button. An empty title takes the type's title.
    static Button show(QWidget *parent, Type type, const QString &text, Buttons buttons = Ok,
        const QString &title = QString());

    // A plain notice with only "OK", as for internal inconsistencies.
    static void showmessage(QWidget *parent, const QString &text);

    static QString defaulttitle(Type type);
    static QString buttontext(Button button);

    // Test seam: the next message returns `answer` without opening a window. Answers queue up.
    static void setNextAnswer(Button answer);
    // Test seam: while off, messages without a queued answer return their default button
    // (the first of "OK", "Ja", "Annuleer" offered, else the first offered) without a window.
    static void setInteractive(bool interactive);
    // Messages answered through the seams, oldest first.
    static const QList<Record> &shown();
    static void clearshown();
};
