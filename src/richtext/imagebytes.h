#pragma once

#include <QByteArray>
#include <QImage>

class QTextDocument;

namespace richtext {

// The stored bytes of a picture in a document: its own JPEG or PNG bytes when the resource
// holds them, else the image encoded as PNG. `kind` becomes "jpeg" or "png"; empty bytes
// when the document has no such picture.
QByteArray imagebytes(const QTextDocument &doc, const QString &name, QByteArray *kind, QSize *pixels);

} // namespace richtext
