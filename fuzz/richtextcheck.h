#pragma once
// What the rich-text fuzzers share: a failed check ends the run with its reason, and a
// document's signature to compare what our own RTF reads back as.

#include "fuzzcheck.h"

#include "richtext/textproperties.h"

#include <QFont>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>

namespace fuzzcheck {

// Per character: the character, its text style, link target, bold, italic, underline,
// strike-out; per paragraph: its alignment and paragraph style. Blind to how runs are split,
// and with `linebreaks` to the formats of line breaks (RVF gives a break no format: it is an
// option of the item after it).
inline QString signature(const QTextDocument &doc, bool linebreaks = false)
{
    QString out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        out += QStringLiteral("|P%1,%2|").arg(int(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask))
                   .arg(b.blockFormat().intProperty(richtext::parastyleproperty));
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QString attributes = QString::number(richtext::textstyleof(f)) + QLatin1Char(',')
                + (f.isAnchor() ? f.anchorHref() : QString()) + QLatin1Char(',')
                + QString::number(int(f.fontWeight() >= QFont::DemiBold)) + QString::number(int(f.fontItalic()))
                + QString::number(int(f.fontUnderline())) + QString::number(int(f.fontStrikeOut()))
                + QString::number(int(f.isImageFormat()));
            for (const QChar c : it.fragment().text())
                out += linebreaks && c == QChar::LineSeparator ? QString(c) : c + attributes;
        }
    }
    return out;
}

} // namespace fuzzcheck
