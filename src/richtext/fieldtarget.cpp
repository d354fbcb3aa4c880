/*
 * Quotes a hyperlink target for an RTF field instruction and reads such a quoted string back.
 * Backslashes stay single except in a run directly before a quote or the closing quote, where they
 * are doubled. The reader reverses this: an even run before a quote ends the string, and an odd
 * run makes the quote literal.
 */
#include "fieldtarget.h"

namespace richtext
{

QString quotedfieldtarget(const QString &target)
{
    QString out(QLatin1Char('"'));
    for (qsizetype i = 0; i < target.size();) {
        if (target[i] != QLatin1Char('\\')) {
            if (target[i] == QLatin1Char('"'))
                out += QLatin1Char('\\');
            out += target[i++];
            continue;
        }
        qsizetype end = i;
        while (end < target.size() && target[end] == QLatin1Char('\\'))
            ++end;
        // The end of the target counts as "before a quote" because the closing quote comes next.
        const bool beforequote = end == target.size() || target[end] == QLatin1Char('"');
        out += QString(beforequote ? 2 * (end - i) : end - i, QLatin1Char('\\'));
        i = end;
    }
    return out + QLatin1Char('"');
}

qsizetype readfieldquoted(const QString &instruction, qsizetype quote, QString *value)
{
    QString out;
    for (qsizetype p = quote + 1; p < instruction.size();) {
        const QChar c = instruction[p];
        if (c == QLatin1Char('"')) {
            *value = out;
            return p + 1;
        }
        if (c != QLatin1Char('\\')) {
            out += c;
            ++p;
            continue;
        }
        qsizetype end = p;
        while (end < instruction.size() && instruction[end] == QLatin1Char('\\'))
            ++end;
        const qsizetype run = end - p;
        // A run of backslashes not followed by a quote is copied unchanged.
        if (end == instruction.size() || instruction[end] != QLatin1Char('"')) {
            out += QString(run, QLatin1Char('\\'));
            p = end;
            continue;
        }
        out += QString(run / 2, QLatin1Char('\\'));
        // A trace: \\" is a run of 2, even, so it yields one backslash and ends the string; \\\"
        // is a run of 3, odd, so it yields one backslash and a literal quote.
        if (run % 2 == 0) {
            *value = out;
            return end + 1;
        }
        out += QLatin1Char('"');
        p = end + 1;
    }
    // Reached only when no closing quote was found by the rules above; the text up to the first
    // inner quote is taken literally, or all the rest when there is none.
    const qsizetype close = instruction.indexOf(QLatin1Char('"'), quote + 1);
    *value = instruction.mid(quote + 1, close < 0 ? -1 : close - quote - 1);
    return close < 0 ? instruction.size() : close + 1;
}

} // namespace richtext
