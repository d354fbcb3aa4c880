#pragma once

#include <QPoint>
#include <Qt>
#include <QString>

class QAction;
class QComboBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QWidget;

// What a user does with the mouse and the keys, on the spot where a widget is shown. Each
// action first waits until a user could reach the widget there; a failed wait fails the test.
namespace user
{
// Whether the centre of `widget` is on the screen, inside its window and not covered there by
// another widget, so that a user could click it.
bool insight(QWidget *widget);
// Waits until `widget` is in sight and enabled, then clicks its centre (or `at`). The click
// goes to the window as the window system sends it, so whatever covers the spot gets it.
void click(QWidget *widget);
void clickat(QWidget *widget, QPoint at);
// The same click, once the running handler has returned: for a click that opens a modal
// window, which must not run inside the handler that drives the window before it.
void clicklater(QWidget *widget);
// Clicks into the edit, selects what it holds and types `text` over it. Keys go to the window
// as the window system sends them: to the widget that has the window's focus.
void typeover(QWidget *edit, const QString &text);
// Types `text` where the window's keyboard focus is, once `expected` has it: what a user
// types without first clicking anywhere. Return, Escape and the like go as keys ("\n" is Return).
void typeinto(QWidget *expected, const QString &text);
// Presses `key` where the window's keyboard focus is, once `expected` has it.
void press(QWidget *expected, int key, Qt::KeyboardModifiers modifiers = {});
// Opens `menu` from the menu bar and clicks `entry`; returns once the entry's command is done.
void choose(QMenuBar *bar, QMenu *menu, QAction *entry);
void chooselater(QMenuBar *bar, QMenu *menu, QAction *entry);
// Opens the list with a click and picks `row` with the arrow keys and Return.
void chooserow(QComboBox *list, int row);
// The push button of `window` whose caption is `text`, null when it has none.
QPushButton *button(QWidget *window, const QString &text);
}
