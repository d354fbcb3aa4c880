// Mouse events reach the windows through the window system interface, as real ones do: a
// window that a modal one blocks takes none, and an open popup takes them first.
#define QTEST_QPA_MOUSE_HANDLING

#include "userinput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace user
{

bool insight(QWidget *widget)
{
    if (!widget || !widget->isVisible() || !widget->window()->isVisible())
        return false;
    QWidget *window = widget->window();
    const QPoint centre = widget->rect().center();
    const QPoint inwindow = widget->mapTo(window, centre);
    if (!window->rect().contains(inwindow))
        return false;
    const QScreen *screen = window->screen();
    if (!screen || !screen->geometry().contains(widget->mapToGlobal(centre)))
        return false;
    // Clipped by a scroll area or covered by a sibling: another widget is hit there.
    QWidget *hit = window->childAt(inwindow);
    if (!hit)
        hit = window;
    return hit == widget || widget->isAncestorOf(hit);
}

void click(QWidget *widget)
{
    QVERIFY(widget);
    clickat(widget, widget->rect().center());
}

void clickat(QWidget *widget, QPoint at)
{
    QVERIFY(widget);
    const QString name = widget->objectName();
    QTRY_VERIFY2(insight(widget), qPrintable(QStringLiteral("%1 %2 is out of sight")
                                                 .arg(widget->metaObject()->className(), name)));
    QTRY_VERIFY2(widget->isEnabled(), qPrintable(name + QStringLiteral(" is disabled")));
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

void clicklater(QWidget *widget)
{
    QTimer::singleShot(0, widget, [target = QPointer<QWidget>(widget)] { click(target); });
}

namespace
{
// The window's own keyboard focus, which its keys go to while it is the active window. (Which
// window is active is the window manager's business; this server has none.)
bool hasfocus(QWidget *expected)
{
    QWidget *focus = expected->window()->focusWidget();
    return focus && (focus == expected || expected->isAncestorOf(focus));
}

void awaitfocus(QWidget *expected)
{
    QVERIFY(expected);
    const auto where = [expected] {
        const QWidget *focus = expected->window()->focusWidget();
        return focus ? QString::fromLatin1(focus->metaObject()->className()) + u' '
                + focus->objectName()
                     : QStringLiteral("no widget");
    };
    QTRY_VERIFY2(hasfocus(expected),
        qPrintable(QStringLiteral("the keyboard is not in %1 but in %2")
                       .arg(expected->objectName(), where())));
}

// A key as the window system gives it to the window: to an open popup first (a completion
// list, say), else to the window's focus widget.
void windowkey(QWidget *expected, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(expected->window()->windowHandle(), key, modifiers);
}
} // namespace

void typeover(QWidget *edit, const QString &text)
{
    click(edit);
    if (QTest::currentTestFailed())
        return;
    awaitfocus(edit);
    if (QTest::currentTestFailed())
        return;
    windowkey(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        windowkey(edit, Qt::Key_Delete);
    else
        typeinto(edit, text);
}

void typeinto(QWidget *expected, const QString &text)
{
    awaitfocus(expected);
    if (QTest::currentTestFailed())
        return;
    QWindow *window = expected->window()->windowHandle();
    for (const QChar c : text) {
        if (c == u'\n')
            QTest::keyClick(window, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void press(QWidget *expected, int key, Qt::KeyboardModifiers modifiers)
{
    awaitfocus(expected);
    if (!QTest::currentTestFailed())
        windowkey(expected, Qt::Key(key), modifiers);
}

void choose(QMenuBar *bar, QMenu *menu, QAction *entry)
{
    QVERIFY(bar && menu && entry);
    QTRY_VERIFY(insight(bar));
    const QRect title = bar->actionGeometry(menu->menuAction());
    QVERIFY(!title.isEmpty());
    QTest::mouseClick(bar, Qt::LeftButton, {}, title.center());
    QTRY_VERIFY2(menu->isVisible(), qPrintable(menu->title() + QStringLiteral(" did not open")));
    const QRect place = menu->actionGeometry(entry);
    QVERIFY2(!place.isEmpty() && entry->isVisible(), qPrintable(entry->text()));
    QVERIFY2(entry->isEnabled(), qPrintable(entry->text() + QStringLiteral(" is disabled")));
    // The menu takes a release only on the entry under the mouse.
    QTest::mouseMove(menu, place.center());
    QTest::mouseClick(menu, Qt::LeftButton, {}, place.center());
}

void chooselater(QMenuBar *bar, QMenu *menu, QAction *entry)
{
    QTimer::singleShot(0, bar, [=] { choose(bar, menu, entry); });
}

void chooserow(QComboBox *list, int row)
{
    QAbstractItemView *rows = list->view();
    // A slow machine may take the click's release for a choice in the list that the press
    // opened, which closes it again (with the row it showed): then the list is clicked again.
    for (int i = 0; i < 3 && !rows->isVisible() && !QTest::currentTestFailed(); ++i) {
        click(list);
        QTest::qWaitFor([rows] { return rows->isVisible(); }, 2000);
    }
    QVERIFY2(rows->isVisible(), qPrintable(list->objectName() + QStringLiteral(" did not open")));
    // The open list holds the keyboard once it is the popup the keys go to; a key sent before
    // that, on a busy machine, would move the closed box itself.
    QTRY_VERIFY(QApplication::activePopupWidget() == rows->window());
    QWindow *window = list->window()->windowHandle();
    QTest::keyClick(window, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_VERIFY(!rows->isVisible());
    QCOMPARE(list->currentIndex(), row);
}

QPushButton *button(QWidget *window, const QString &text)
{
    if (!window)
        return nullptr;
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (b->text().remove(u'&') == text && b->isVisible())
            return b;
    return nullptr;
}

} // namespace user
