#include "clipboardcontent.h"

#include <QGuiApplication>
#include <QMimeData>

bool haspastecontent(const QMimeData *data)
{
    return data && !data->formats().isEmpty();
}

const QMimeData *pastecontent(QClipboard::Mode mode)
{
    // Null too for a mode the system lacks (a selection where there is none).
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(mode);
    return haspastecontent(data) ? data : nullptr;
}
