#pragma once

#include "delphivalue.h"

namespace richtext {

// One component of a TPF0 stream with its properties; children are parsed and dropped.
struct delphicomponent
{
    QString classname;
    QString name;
    QVector<delphiproperty> properties;
};

// Reads Delphi's binary component streaming as RVF holds it (bare style collections, TPF0
// streams of tables and controls). Every length is checked against the input and nesting is
// bounded; a damaged stream gives false.
class delphistream
{
public:
    delphistream(const char *data, qsizetype size) : m_data(data), m_size(size) {}

    // 'TPF0' then a component, at the current position.
    bool readcomponentstream(delphicomponent *out);
    // A value (type byte and payload), e.g. a bare collection starting with 0x0E.
    bool readvalue(delphivalue *out, int depth = 0);
    // A component without the signature, as one nested inside a property value.
    bool readcomponent(delphicomponent *out) { return component(out, 1); }
    // A name: one length byte and that many bytes.
    bool shortstring(QString *out);
    bool byte(quint8 *b);
    // The next byte without taking it; false at the end.
    bool peek(quint8 *b) const;
    qsizetype position() const { return m_pos; }

private:
    bool bytes(qsizetype n, const char **out);
    bool component(delphicomponent *out, int depth);
    bool properties(QVector<delphiproperty> *out, int depth);

    const char *m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
};

} // namespace richtext
