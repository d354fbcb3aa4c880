#include "pasteguard.h"

#include "platform/clipboardcontent.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace
{

// The widgets a paste goes into: text fields, and the text edits whose mouse events arrive at
// their viewport. Others may give the same keys a meaning of their own (the authoring tree
// takes Insert).
bool takestext(QObject *watched)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget->parentWidget());
        area && area->viewport() == widget)
        widget = area;
    return qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)
        || qobject_cast<QComboBox *>(widget) || qobject_cast<QTextEdit *>(widget)
        || qobject_cast<QPlainTextEdit *>(widget);
}

} // namespace

void PasteGuard::install()
{
    if (qApp->findChild<PasteGuard *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new PasteGuard(qApp));
}

bool PasteGuard::eventFilter(QObject *watched, QEvent *event)
{
    QClipboard::Mode mode;
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste))
        mode = QClipboard::Clipboard;
    else if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton)
        mode = QClipboard::Selection;
    else
        return false;
    if (!takestext(watched) || pastecontent(mode))
        return false;
    event->accept();
    return true;
}
