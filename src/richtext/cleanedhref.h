#pragma once

#include <QString>

namespace richtext {

// A link target as the readers keep it: no control characters (a field instruction or an
// RVF tag may hold line ends), and quotes written as %22, since an RTF field instruction
// cannot hold a quote inside its quoted target.
inline QString cleanedhref(const QString &href)
{
    QString out;
    out.reserve(href.size());
    for (const QChar c : href) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            continue;
        if (c == QLatin1Char('"'))
            out += QLatin1String("%22");
        else
            out += c;
    }
    return out.trimmed();
}

} // namespace richtext
