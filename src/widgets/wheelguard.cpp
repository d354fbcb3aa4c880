#include "wheelguard.h"

#include <QEvent>
#include <QWidget>

namespace
{

class WheelGuard : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        auto *field = qobject_cast<QWidget *>(watched);
        if (!field || field->hasFocus())
            return false;
        // Ignored, so the wheel event travels on to the parent (the scrolling page).
        event->ignore();
        return true;
    }
};

} // namespace

void wheelonlywithfocus(QWidget *field)
{
    // A wheel must not give the field the focus either: that would make the next turn count.
    field->setFocusPolicy(Qt::StrongFocus);
    auto *guard = new WheelGuard(field);
    field->installEventFilter(guard);
}
