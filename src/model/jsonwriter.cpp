/*
 * Builds JSON text by appending each piece to one byte array in call order, with no tree kept in
 * memory. The only state shared between calls is m_needcomma, which says whether the next item
 * must be preceded by a comma.
 */
#include "jsonwriter.h"

#include <QLocale>

#include <cmath>

// A key clears the flag, so the value after it gets no comma, and that value sets the flag again:
// beginobject, key("a"), value(1), key("b") gives {"a":1,"b":
void jsonwriter::separate()
{
    if (m_needcomma)
        m_out.append(',');
    m_needcomma = true;
}

void jsonwriter::beginobject()
{
    separate();
    m_out.append('{');
    m_needcomma = false;
}

void jsonwriter::endobject()
{
    m_out.append('}');
    m_needcomma = true;
}

void jsonwriter::beginarray()
{
    separate();
    m_out.append('[');
    m_needcomma = false;
}

void jsonwriter::endarray()
{
    m_out.append(']');
    m_needcomma = true;
}

void jsonwriter::key(const char *name)
{
    separate();
    m_out.append('"').append(name).append("\":");
    m_needcomma = false;
}

void jsonwriter::value(const QString &text)
{
    separate();
    m_out.append('"');
    qsizetype run = 0; // start of the characters that need no escape
    auto flush = [&](qsizetype upto) {
        if (upto > run)
            m_out.append(QStringView(text).mid(run, upto - run).toUtf8());
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        const char *escape = nullptr;
        switch (u) {
        case '"': escape = "\\\""; break;
        case '\\': escape = "\\\\"; break;
        case '\n': escape = "\\n"; break;
        case '\r': escape = "\\r"; break;
        case '\t': escape = "\\t"; break;
        default: break;
        }
        if (!escape && u >= 0x20 && !(u >= 0x7F && u < 0xA0))
            continue;
        flush(i);
        run = i + 1;
        if (escape)
            m_out.append(escape);
        else
            m_out.append("\\u").append(QByteArray::number(u, 16).rightJustified(4, '0'));
    }
    flush(text.size());
    m_out.append('"');
}

void jsonwriter::value(qint64 number)
{
    separate();
    m_out.append(QByteArray::number(number));
}

void jsonwriter::value(bool flag)
{
    separate();
    m_out.append(flag ? "true" : "false");
}

void jsonwriter::value(double number)
{
    separate();
    if (!std::isfinite(number)) {
        m_out.append("null"); // JSON has no NaN or infinity
        return;
    }
    QByteArray text = QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
    m_out.append(text);
}

void jsonwriter::null()
{
    separate();
    m_out.append("null");
}
