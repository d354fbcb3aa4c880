#pragma once

#include "rvfitem.h"

#include <QTextFormat>

#include <optional>

namespace richtext
{

// A checkpoint on the run it belongs to: its name as the run's anchor name, which the editor
// and HTML know, with its tag and flags beside it. A table carries the checkpoint before it
// on its own format the same way.
void setcheckpoint(QTextFormat *format, const rvfcheckpoint &checkpoint);
std::optional<rvfcheckpoint> checkpointof(const QTextFormat &format);

// A checkpoint after the last item of a document or a table cell, kept on the root frame's
// or the cell's format; none clears it.
void setendcheckpoint(QTextFormat *format, const std::optional<rvfcheckpoint> &checkpoint);
std::optional<rvfcheckpoint> endcheckpointof(const QTextFormat &format);

// The checkpoint of a paragraph that has no run to carry it (an empty paragraph, a horizontal
// line), kept on the block's char format.
void setparagraphcheckpoint(QTextFormat *format, const std::optional<rvfcheckpoint> &checkpoint);
std::optional<rvfcheckpoint> paragraphcheckpointof(const QTextFormat &format);

} // namespace richtext
