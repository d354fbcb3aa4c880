#include "windowscommandline.h"

namespace
{

bool isseparator(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

QStringList splitwindowscommandline(const QString &commandline)
{
    QStringList words;
    const qsizetype n = commandline.size();
    qsizetype i = 0;
    if (n == 0)
        return words;

    // The program: quoted up to the next quote, else up to the first blank (so a line that
    // starts with a blank names an empty program).
    QString program;
    if (commandline.at(i) == u'"') {
        ++i;
        while (i < n && commandline.at(i) != u'"')
            program += commandline.at(i++);
        if (i < n)
            ++i;
    } else {
        while (i < n && !isseparator(commandline.at(i)))
            program += commandline.at(i++);
    }
    words.append(program);
    while (i < n && isseparator(commandline.at(i)))
        ++i;
    if (i >= n)
        return words;

    // The arguments; `quotes` counts as the system does: 1 inside a quoted run, and three
    // quotes in a row give one literal quote.
    QString word;
    int quotes = 0;
    int backslashes = 0;
    while (i < n) {
        const QChar c = commandline.at(i);
        if (isseparator(c) && quotes == 0) {
            words.append(word);
            word.clear();
            while (i < n && isseparator(commandline.at(i)))
                ++i;
            backslashes = 0;
            if (i >= n)
                return words;
            continue;
        }
        if (c == u'\\') {
            word += c;
            ++backslashes;
            ++i;
            continue;
        }
        if (c == u'"') {
            word.chop(backslashes / 2 + (backslashes % 2));
            if (backslashes % 2 == 0) {
                ++quotes;
            } else {
                word += u'"';
            }
            ++i;
            backslashes = 0;
            while (i < n && commandline.at(i) == u'"') {
                if (++quotes == 3) {
                    word += u'"';
                    quotes = 0;
                }
                ++i;
            }
            if (quotes == 2)
                quotes = 0;
            continue;
        }
        word += c;
        backslashes = 0;
        ++i;
    }
    words.append(word);
    return words;
}
