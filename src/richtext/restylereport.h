#pragma once

#include <QList>
#include <QString>

// What a restyle pass did, one record per text or file, and the message that tells the author.
namespace richtext
{

struct restylerecord {
    enum class kind {
        itemtexts, // the item texts of one guide (count) or one item's text (caption)
        ontopfile,
        linkedguide,
    };
    enum class outcome {
        restyled,
        rtf, // an RTF on-top file: left as it is
        damaged, // could not be read whole: left byte for byte
        notrichtext, // neither RVF nor RTF
        missing,
        failed, // could not be read or written, or RVF cannot hold all of it (`reason`)
    };
    kind what = kind::itemtexts;
    outcome result = outcome::restyled;
    QString path; // the file; for item texts the guide's file (empty: the shown guide)
    QString caption; // the item whose text was left
    int count = 0; // item texts restyled in the guide
    QString reason;
};

struct restylereport {
    QList<restylerecord> records;

    // Whether anything was left as it was.
    bool anythingleft() const;
    // Two lists: what was restyled and what was left as it was, with the reason; at most
    // `maxlines` lines each, then how many more.
    QString message(int maxlines = 25) const;
};

} // namespace richtext
