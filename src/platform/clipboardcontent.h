#pragma once

#include <QClipboard>

class QMimeData;

// What a paste may take from the clipboard. A clipboard that no program owns (as right after
// logging in) or whose owner does not answer offers no formats at all: that is nothing to
// paste. Qt 6.4's text edits crash on such data, so every paste in the program asks here
// first and passes on only what this gives.

// Whether `data` offers anything to paste.
bool haspastecontent(const QMimeData *data);

// The clipboard's data in `mode` (the X primary selection for a middle click), or null when
// there is nothing to paste.
const QMimeData *pastecontent(QClipboard::Mode mode = QClipboard::Clipboard);
