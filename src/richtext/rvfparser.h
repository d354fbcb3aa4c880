#pragma once

#include "editorstylesheet.h"
#include "rvfheader.h"
#include "rvfitem.h"

#include <QByteArrayView>
#include <QColor>
#include <QMarginsF>

namespace richtext
{

class rvfscanner;

// Reads the records of an RVF block into items, following the component's record extent
// rule: LineCount lines, of which the last is a binary block when the record says so. Style
// and layout records replace the given sheet and margins; unknown records are skipped. It
// stops at the first damaged record and keeps the items read before it.
class rvfparser
{
public:
    // `depth` counts nested documents (table cells); tables are only read at the top.
    explicit rvfparser(const editorstylesheet &sheet, int depth = 0);

    // False when not even one header could be read.
    bool parse(QByteArrayView bytes);

    const QVector<rvfitem> &items() const { return m_items; }
    // Reading stopped at damage (or a table could not be read): the items are not all the
    // block holds.
    bool damaged() const { return m_damaged; }
    const editorstylesheet &sheet() const { return m_sheet; }
    // The colour the block gives its document; invalid when it gives none.
    QColor background() const { return m_background; }
    // The margins of the block's layout record; null when it has none.
    QMarginsF margins() const { return m_margins; }
    // A checkpoint after the last item, which no item takes.
    const std::optional<rvfcheckpoint> &endcheckpoint() const { return m_checkpoint; }

private:
    bool record(rvfscanner &s, const rvfheader &h);
    bool textrecord(rvfscanner &s, const rvfheader &h);
    void docproperty(const rvfheader &h, const QVector<QByteArrayView> &lines);
    void picture(const rvfheader &h, const QVector<QByteArrayView> &lines);
    void label(const rvfheader &h, const QVector<QByteArrayView> &lines);
    void table(const rvfheader &h, const QVector<QByteArrayView> &lines);
    bool body(const rvfheader &h, QByteArrayView line, QByteArray *out) const;
    int textstyle(qint64 number, const QByteArray &name, int parano) const;
    int parastyle(const rvfheader &h) const;
    rvfitem item(const rvfheader &h, rvfitem::kind type) const;
    void add(rvfitem item);

    editorstylesheet m_sheet;
    QVector<int> m_defaultstyles; // per paragraph style: its default text style
    int m_depth;
    rvfversion m_version;
    int m_para = 0; // paragraph style of the last item
    std::optional<rvfcheckpoint> m_checkpoint; // waiting for its item
    QColor m_background;
    QMarginsF m_margins;
    QVector<rvfitem> m_items;
    bool m_damaged = false;
};

} // namespace richtext
