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
    bool overline = false;
    bool allcaps = false;
    QColor colour;     // invalid: the default text colour
    QColor background; // invalid: none
    int valign = 0;    // 1 superscript, -1 subscript
    bool jump = false; // a link style: its runs are links to their item's tag
    bool unicode = false;
    int charset = 1; // DEFAULT_CHARSET
    // The style this one was made from by a change of look (a derived style): its runs keep
    // that style's number. -1: a style of its own.
    int base = -1;
};

} // namespace richtext
