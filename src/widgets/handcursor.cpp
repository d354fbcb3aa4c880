#include "handcursor.h"

#include <QPixmap>

static void loadcursorresources()
{
    // The art lives in a static library; name it so the linker keeps it.
    Q_INIT_RESOURCE(handpointer);
}

QCursor HandCursor::cursor()
{
    loadcursorresources();
    const QPixmap art(QStringLiteral(":/cursors/handpointer.xpm"));
    if (art.isNull())
        return QCursor(Qt::PointingHandCursor);
    // The fingertip is the hot spot.
    return QCursor(art, 10, 0);
}
