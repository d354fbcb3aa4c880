#include "restyle.h"

#include "itemtext.h"
#include "textproperties.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace richtext
{

void restylesheet(editorstylesheet &sheet, const QString &family, const QColor &colour)
{
    for (textstyle &style : sheet.text) {
        if (!family.isEmpty())
            style.font = family;
        if (colour.isValid())
            style.colour = colour;
    }
}

void restyledocument(QTextDocument *doc, const QString &family, const QColor &background)
{
    if (!family.isEmpty()) {
        applyfontname(doc, family);
        // The runs now look as their styles again only when the styles carry the font too;
        // else writing RVF would make a style of its own for every one of them.
        const QVariant own = doc->property(stylesheetproperty);
        if (own.canConvert<editorstylesheet>()) {
            editorstylesheet sheet = own.value<editorstylesheet>();
            restylesheet(sheet, family, QColor());
            doc->setProperty(stylesheetproperty, QVariant::fromValue(sheet));
        }
    }
    applybackground(doc, background);
}

void applyfontcolour(QTextDocument *doc, const QColor &colour)
{
    QTextCharFormat f;
    f.setForeground(colour);
    QTextCursor all(doc);
    all.select(QTextCursor::Document);
    all.mergeCharFormat(f);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        QTextCursor(b).mergeBlockCharFormat(f);
    const QVariant own = doc->property(stylesheetproperty);
    if (own.canConvert<editorstylesheet>()) {
        editorstylesheet sheet = own.value<editorstylesheet>();
        restylesheet(sheet, QString(), colour);
        doc->setProperty(stylesheetproperty, QVariant::fromValue(sheet));
    }
}

} // namespace richtext
