#pragma once

#include <QObject>

// Keeps an empty clipboard away from every text field of the program: a paste key (Ctrl+V,
// Shift+Insert) or a middle click with nothing to paste does nothing, where Qt 6.4's text edits
// would crash. Installed once on the application at start-up. A paste that reaches a text edit
// without a key or a click (toolbar and menu commands) is stopped by the edit itself, which asks
// `haspastecontent` (the rich-text editor does).
class PasteGuard : public QObject
{
    Q_OBJECT
public:
    // Idempotent; the guard lives as long as the application.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PasteGuard(QObject *parent)
        : QObject(parent)
    {
    }
};
