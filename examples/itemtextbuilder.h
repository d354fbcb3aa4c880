#pragma once

// Builds an item text as the item-text editor would: runs in the editor's text styles,
// paragraphs, bullets, a link, a picture and a table, then stores it in an item as the editor
// does (RTF through the project's writer) or gives it as an RTF or RVF file.

#include "richtext/editorstylesheet.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>

class tstarter;

class itemtextbuilder
{
public:
    // The editor's text styles by number.
    enum style { normal = 0, heading = 1, subheading = 2, keywords = 3, jump = 4 };

    itemtextbuilder();

    // A new paragraph, centred or not, that the following runs fill.
    itemtextbuilder &paragraph(bool centred = false);
    itemtextbuilder &run(const QString &text, style s = normal);
    itemtextbuilder &link(const QString &text, const QString &target);
    itemtextbuilder &picture(const QImage &image);

    // Shorthands: a paragraph of one run.
    itemtextbuilder &headingline(const QString &text) { return paragraph().run(text, heading); }
    itemtextbuilder &subheadingline(const QString &text)
    {
        return paragraph().run(text, subheading);
    }
    itemtextbuilder &line(const QString &text) { return paragraph().run(text); }
    // A paragraph with one word or phrase in the keywords style.
    itemtextbuilder &keywordline(
        const QString &before, const QString &keyword, const QString &after)
    {
        return paragraph().run(before).run(keyword, keywords).run(after);
    }

    // One bulleted paragraph per line.
    itemtextbuilder &bullets(const QStringList &lines);
    // A table whose first row is in the heading style.
    itemtextbuilder &table(const QList<QStringList> &rows);

    // Stores the text in `item` as the editor's write-back does.
    void store(tstarter *item) const;
    QByteArray rtf() const;
    QByteArray rvf() const;

private:
    richtext::editorstylesheet m_sheet;
    QTextDocument m_doc;
    QTextCursor m_cursor;
    bool m_fresh = true; // the cursor's paragraph has not been used yet
    int m_pictures = 0;
};
