#pragma once

#include <QByteArray>
#include <QStringList>

struct guidereadresult;

// The dump of a guide as read: file version, the reader's warnings, and every stored field of
// the document and its items (blocks and pictures as size and SHA-256).
QByteArray guidejson(const guidereadresult &result);
