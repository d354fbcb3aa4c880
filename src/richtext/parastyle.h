#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QTextOption>

namespace richtext {

// One paragraph style of a style sheet; lengths in pixels.
struct parastyle
{
    QString name;
    Qt::Alignment alignment = Qt::AlignLeft;
    double firstindent = 0;
    double leftindent = 0;
    double rightindent = 0;
    double spacebefore = 0;
    double spaceafter = 0;
    int linespacing = 100; // percent
    QList<QTextOption::Tab> tabs;
    QColor background; // invalid: none
    // As textstyle::base.
    int base = -1;
};

} // namespace richtext
