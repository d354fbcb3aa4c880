#pragma once

#include <QByteArray>

// One rich-text document held as bytes: RVF, or RTF when its owner's is-RTF flag says so.
// The model never looks inside; the rich-text layer loads and stores it.
class tRVF
{
public:
    tRVF() = default;
    explicit tRVF(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    const QByteArray &bytes() const { return m_bytes; }
    void setbytes(QByteArray bytes) { m_bytes = std::move(bytes); }
    qsizetype size() const { return m_bytes.size(); }
    void clear() { m_bytes.clear(); }

private:
    QByteArray m_bytes;
};
