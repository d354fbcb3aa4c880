#pragma once

#include <QColor>
#include <QString>

namespace richtext {

// One text style of a style sheet: what a run of that style number looks like.
struct textstyle
{
    QString name;
    QString font = QStringLiteral("Arial");
    double size = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    QColor colour;     // invalid: the default text colour
    QColor background; // invalid: none
    int valign = 0;    // 1 superscript, -1 subscript
    bool jump = false; // a link style: its runs are links to their item's tag
    bool unicode = false;
    int charset = 1; // DEFAULT_CHARSET
};

} // namespace richtext
