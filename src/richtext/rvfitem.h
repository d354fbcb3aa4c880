#pragma once

#include <QByteArray>
#include <QColor>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>

namespace richtext
{

struct rvfgrid;

// A checkpoint: it belongs to the item after it, or to the end of its document.
struct rvfcheckpoint {
    QString name; // may be empty: a checkpoint without a name is one all the same
    QString tag;
    int flags = 0; // checkpointraiseevent, checkpointpersistent
};

// One item of an RVF document as the component keeps it: where it stands (a new paragraph,
// a new line, or the same paragraph) and what it shows.
struct rvfitem {
    enum kind {
        run,
        tab,
        rule, // horizontal line: a paragraph of its own
        image,
        table, // a paragraph of its own
        marker, // bullet or number: makes its paragraph a list item
        placeholder, // an item we cannot show (control, image-list bullet, note...): its place only
    };
    kind type = run;
    int style = 0; // text style of text and tabs
    int parano = 0; // paragraph style, or -1 when it continues the previous item's paragraph
    int options = 0;
    QString tag; // a link's target when its style is a link style
    QString text;
    std::optional<rvfcheckpoint> checkpoint; // the checkpoint before the item
    QByteArray picture;
    QSizeF size; // display size in pixels; a side of 0 keeps the picture's own
    bool link = false; // a picture with a link (its tag)
    bool wide = false; // a placeholder for a table: a paragraph of its own as well
    int list = 0; // a marker's list style and level
    int level = 0;
    std::shared_ptr<rvfgrid> grid;

    bool fullwidth() const { return type == rule || type == table || wide; }
};

// One cell of a table and the items of its nested document.
struct rvfgridcell {
    int row = 0;
    int column = 0;
    int rowspan = 1;
    int colspan = 1;
    QColor background; // invalid: none
    QVector<rvfitem> items;
    std::optional<rvfcheckpoint> endcheckpoint; // after the cell's last item
};

// A table laid out on its grid.
struct rvfgrid {
    int rows = 0;
    int columns = 0;
    QVector<rvfgridcell> cells; // in row-major order of their top-left corners
};

} // namespace richtext
