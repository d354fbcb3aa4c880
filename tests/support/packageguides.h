#pragma once

// Guides for the packaging tests: built item by item and written as real guide files.

#include "model/guidefile.h"
#include "model/itemkind.h"
#include "model/tstarter.h"
#include "model/tstartplanning.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

// A guide with no items below its root.
inline std::unique_ptr<tstartplanning> emptyguide()
{
    auto doc = std::make_unique<tstartplanning>(301, 105);
    doc->freesubtree(doc->root->children.first());
    doc->root->children.clear();
    return doc;
}

// A new item of `kind` under `parent`.
inline tstarter *additem(tstartplanning &doc, tstarter *parent, const QString &caption, qint32 kind)
{
    tstarter *item = doc.newitem();
    item->caption = caption;
    item->kind = kind;
    parent->children.append(item);
    return item;
}

// Writes the guide to `path` (folders made); afterwards its fullpath and folder are set.
inline bool saveguideat(tstartplanning &doc, const QString &path)
{
    doc.fullpath = QFileInfo(path).absoluteFilePath();
    doc.filename = path;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    return writeguidefile(doc, &error);
}

// A file of `size` bytes ('x' repeated, or `bytes` when given), folders made.
inline bool makefile(const QString &path, qint64 size = 10, const QByteArray &bytes = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(bytes.isNull() ? QByteArray(size, 'x') : bytes) >= 0;
}
