#pragma once

#include <QTextDocument>
#include <QVariant>

namespace richtext {

// A document for content on its way in (pasted, dropped, opened): it knows only the pictures
// added to it, and never loads a named resource from disk or elsewhere.
class scratchdocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl &) override { return QVariant(); }
};

} // namespace richtext
