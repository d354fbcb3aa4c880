#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QVector>

namespace richtext
{

// One cell of a table record: its spans and the nested RVF document it holds.
struct rvftablecell {
    int colspan = 1;
    int rowspan = 1;
    QByteArray data;
    QColor background; // invalid: none
};

// Reads the body of an RVF table record: the TPF0 stream of the table wrapper whose defined
// property "C" lists the cells (those hidden by a merge left out) in row-major order.
class rvftable
{
public:
    int rows = 0;
    int columns = 0;
    QVector<rvftablecell> cells;

    // False when the stream is damaged or holds no cells.
    static bool read(QByteArrayView body, rvftable *out);
};

} // namespace richtext
