#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace richtext
{

// The RVF version a block declares, and what it changes in reading its headers.
struct rvfversion {
    int major = 1;
    int minor = 0;
    int patch = 0;

    bool hasoptions() const { return major >= 1 && minor >= 2; }
    bool quotedtags() const { return major > 1 || minor > 2; }
    bool utf8() const { return patch >= 1; }
};

// A special string: UTF-8 or Windows-1252 by version, with 0x01 for CR and 0x02 for LF.
QString rvfspecialstring(QByteArrayView bytes, bool utf8);

// One header line: StyleNo LineCount ParaNo [ItemOptions] ReadType Tag, then the record's
// own tail of integers and quoted strings.
struct rvfheader {
    struct token {
        QByteArray text;
        bool quoted = false;
    };

    qint64 styleno = 0;
    QByteArray stylename; // a text style given by name (quoted) instead of a number
    qint64 linecount = 0;
    qint64 parano = 0;
    QByteArray paraname;
    int options = 0;
    int readtype = 0;
    QString tag;
    QList<token> tail;

    // Integer `i` of the tail, or `fallback` when it is absent or no integer.
    qint64 tailint(int i, qint64 fallback) const;

    // False when the line is no header (a field that is no integer, too few fields). A
    // version line (-8) gives its numbers in the tail.
    static bool parse(QByteArrayView line, const rvfversion &version, rvfheader *out);
};

} // namespace richtext
