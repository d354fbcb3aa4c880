#pragma once

#include "parastyle.h"
#include "textstyle.h"

#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QVariant>
#include <QVector>

namespace richtext {

// The text and paragraph styles that style numbers refer to: the item-text editor's sheet,
// the RVF editor window's sheet, or the styles an RVF block brings along.
class editorstylesheet
{
public:
    QVector<textstyle> text;
    QVector<parastyle> para;
    QColor background;

    // The item-text editor: six text styles in Arial, two paragraph styles, yellow.
    static editorstylesheet editor();
    // The RVF editor window.
    static editorstylesheet rvfwindow();

    QStringList textstylenames() const;
    QStringList parastylenames() const;
    // The look of text style n (style 0 for an unknown number), carrying its number.
    QTextCharFormat charformat(int n) const;
    QTextBlockFormat blockformat(int n) const;
};

} // namespace richtext

Q_DECLARE_METATYPE(richtext::editorstylesheet)
