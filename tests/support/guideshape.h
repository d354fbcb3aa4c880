#pragma once

// Small guides for tests, written as real guide files. Core only, so the model's tests use it
// too; guidebuilder.h adds the tree controls.

#include "model/guidefile.h"
#include "model/trvf.h"
#include "model/tstarter.h"
#include "model/tstartplanning.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <functional>
#include <memory>

// Gives `item` the item text `bytes`, RTF unless `isrtf` is false.
inline void setitemtext(tstarter *item, const QByteArray &bytes, bool isrtf = true)
{
    item->itemtext = std::make_unique<tRVF>(bytes);
    item->itemtextisrtf = isrtf;
    item->hasitemtext = true;
}

// A guide with the hierarchy of `shape`: "A(A1(A1a),A2),B" (captions, children in brackets).
inline std::unique_ptr<tstartplanning> buildguide(const QString &shape)
{
    auto doc = std::make_unique<tstartplanning>(301, 105);
    doc->freesubtree(doc->root->children.first());
    doc->root->children.clear();
    QList<tstarter *> parents { doc->root };
    QString caption;
    tstarter *last = nullptr;
    auto flush = [&] {
        if (caption.isEmpty())
            return;
        last = doc->newitem();
        last->caption = caption;
        parents.last()->children.append(last);
        caption.clear();
    };
    for (QChar c : shape) {
        if (c == u'(') {
            flush();
            parents.append(last);
        } else if (c == u')') {
            flush();
            parents.removeLast();
        } else if (c == u',') {
            flush();
        } else {
            caption += c;
        }
    }
    flush();
    return doc;
}

// Writes a guide of `shape` to `path`; false on failure.
inline bool writeguideat(const QString &path, const QString &shape,
    const std::function<void(tstartplanning &)> &adjust = {})
{
    auto doc = buildguide(shape);
    if (adjust)
        adjust(*doc);
    doc->fullpath = path;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    return writeguidefile(*doc, &error);
}

// The hierarchy below `item` in the notation of buildguide.
inline QString shapeof(const tstarter *item)
{
    QStringList parts;
    for (const tstarter *child : item->children) {
        QString part = child->caption;
        if (!child->children.isEmpty())
            part += u'(' + shapeof(child) + u')';
        parts.append(part);
    }
    return parts.join(u',');
}
