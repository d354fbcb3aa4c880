#pragma once

#include <QByteArray>
#include <QString>

// A small streaming JSON writer: the guide dump nests as deep as the guide, which a
// document-tree JSON library would recurse over.
class jsonwriter
{
public:
    void beginobject();
    void endobject();
    void beginarray();
    void endarray();
    void key(const char *name);
    void value(const QString &text);
    void value(qint64 number);
    void value(bool flag);
    void value(double number); // shortest form that reads back to the same double
    void null();

    const QByteArray &text() const { return m_out; }
    QByteArray take() { return std::move(m_out); }

private:
    void separate();

    QByteArray m_out;
    bool m_needcomma = false;
};
