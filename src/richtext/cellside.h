#pragma once

#include <QBrush>
#include <QTextFormat>

// The sides of a table cell: which properties hold each side's border, and the border a side
// shows (the cell's own, or the table's where the cell sets none, as the layout draws it).
namespace richtext {

enum cellborder { borderleft = 1, borderright = 2, bordertop = 4, borderbottom = 8,
    borderall = 15 };

struct cellside
{
    int side; // a cellborder value
    int width;
    int style;
    int brush;
};

inline const cellside &cellsideof(cellborder side)
{
    static const cellside sides[] = {
        {borderleft, QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle,
            QTextFormat::TableCellLeftBorderBrush},
        {borderright, QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle,
            QTextFormat::TableCellRightBorderBrush},
        {bordertop, QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle,
            QTextFormat::TableCellTopBorderBrush},
        {borderbottom, QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle,
            QTextFormat::TableCellBottomBorderBrush},
    };
    switch (side) {
    case borderright: return sides[1];
    case bordertop: return sides[2];
    case borderbottom: return sides[3];
    default: return sides[0];
    }
}

struct sideborder
{
    double width;
    int style; // QTextFrameFormat::BorderStyle
    QBrush brush;
    bool shown() const { return width > 0 && style != QTextFrameFormat::BorderStyle_None; }
};

inline sideborder bordershown(const QTextFormat &cell, const QTextTableFormat &table,
    const cellside &s)
{
    return {cell.hasProperty(s.width) ? cell.doubleProperty(s.width) : table.border(),
        cell.hasProperty(s.style) ? cell.intProperty(s.style) : int(table.borderStyle()),
        cell.hasProperty(s.brush) ? cell.brushProperty(s.brush) : table.borderBrush()};
}

} // namespace richtext
