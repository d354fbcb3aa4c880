#pragma once

#include <QObject>

// Keeps an empty clipboard away from every text field of the program: a paste key (Ctrl+V,
// Shift+Insert) or a middle click with nothing to paste does nothing, where Qt 6.4's text edits
// would crash. Installed once on the application at start-up; paste commands that call a text
// edit directly ask `pastecontent` themselves.
class PasteGuard : public QObject
{
    Q_OBJECT
public:
    // Idempotent; the guard lives as long as the application.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
