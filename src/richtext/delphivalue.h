#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <utility>

namespace richtext {

struct delphiproperty;

// One value of a Delphi binary component stream (TPF0): integer, float, string, identifier,
// Boolean, set, binary, list or collection; nested values for the last two.
struct delphivalue
{
    enum kind { null, integer, real, string, ident, boolean, set, binary, list, collection, nil };
    kind type = null;
    qint64 number = 0; // integer; boolean 0/1
    double realnumber = 0;
    QString text;         // string or identifier
    QStringList elements; // set
    QByteArray bytes;     // binary
    QVector<delphivalue> items;                // list
    QVector<QVector<delphiproperty>> members; // collection: each item's properties
};

// A property name and its value; nested objects' properties have dotted names.
struct delphiproperty
{
    QString name;
    delphivalue value;
};

} // namespace richtext
