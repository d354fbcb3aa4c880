/*
 * Builds the Exec= value of a desktop entry. For each argument, '%' is doubled first and the
 * argument is quoted only when it needs it; the words are then joined with spaces, the field code
 * is added raw, and the whole is escaped as a string value. For example, {"prog", "a b"} with "%f"
 * gives prog "a b" %f.
 */
#include "desktopentry.h"

namespace
{

bool needsquotes(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument is quoted, so it still makes a word ("").
    if (argument.isEmpty())
        return true;
    for (const QChar c : argument)
        if (reserved.contains(c))
            return true;
    return false;
}

QString quoted(const QString &argument)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            out += u'\\';
        out += c;
    }
    return out + u'"';
}

} // namespace

QString desktopstring(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

QString desktopexec(const QStringList &arguments, const QString &fieldcode)
{
    QStringList words;
    for (QString argument : arguments) {
        // Doubling comes before quoting, and '%' is not reserved, so "50%" stays unquoted as 50%%.
        argument.replace(u'%', QStringLiteral("%%"));
        words << (needsquotes(argument) ? quoted(argument) : argument);
    }
    if (!fieldcode.isEmpty())
        words << fieldcode;
    return desktopstring(words.join(u' '));
}
