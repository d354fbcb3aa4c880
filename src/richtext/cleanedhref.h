#pragma once

#include <QString>

namespace richtext {

// A link target without control characters, which a field instruction may hold as line ends.
// Everything else stays: the sibling programs take a target as a plain string, so a quote, a
// blank or a percent sign is part of it.
inline QString withoutcontrols(const QString &href)
{
    QString out;
    out.reserve(href.size());
    for (const QChar c : href) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            continue;
        out += c;
    }
    return out;
}

// A link target as it is typed: without control characters and blanks around it.
inline QString cleanedhref(const QString &href)
{
    return withoutcontrols(href).trimmed();
}

} // namespace richtext
