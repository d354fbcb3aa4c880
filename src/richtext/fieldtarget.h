#pragma once

#include <QString>

namespace richtext
{

// The quoted target of an RTF HYPERLINK field. A field instruction holds a quote as \" and
// leaves every other backslash as it is, so paths keep their single backslashes; only a run
// of backslashes right before a quote (or before the closing quote) is doubled.
QString quotedfieldtarget(const QString &target);

// Reads the quoted string that opens at `quote` in a field instruction into `value` and
// returns the position after it. A string that does not close by these rules is read up to
// its first inner quote, as older writers that escape nothing leave it.
qsizetype readfieldquoted(const QString &instruction, qsizetype quote, QString *value);

} // namespace richtext
