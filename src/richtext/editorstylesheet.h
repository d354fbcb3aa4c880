#pragma once

#include "liststyle.h"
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
    QVector<liststyle> lists;
    QColor background;

    // The item-text editor: six text styles in Arial, two paragraph styles, yellow.
    static editorstylesheet editor();
    // The RVF editor window: three text styles in Arial, four paragraph styles (the second
    // with three tab stops) and two list styles.
    static editorstylesheet rvfwindow();

    QStringList textstylenames() const;
    QStringList parastylenames() const;
    // The look of text style n (style 0 for an unknown number), carrying its number.
    QTextCharFormat charformat(int n) const;
    QTextBlockFormat blockformat(int n) const;
};

} // namespace richtext

Q_DECLARE_METATYPE(richtext::editorstylesheet)
