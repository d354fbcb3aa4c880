/*
 * Flattens a document to text by walking its frames recursively. Each ordinary block becomes one
 * line, and frames that are not tables are walked in place. Each table row becomes one line: its
 * cells are joined by tabs, and a cell's own lines are joined by spaces. The lines are finally
 * joined by newlines, with none after the last.
 */
#include "plaintext.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace richtext {

namespace {

QString blocktext(const QTextBlock &b)
{
    QString text = b.text();
    // Pictures are removed, line separators become real newlines and non-breaking spaces become
    // plain spaces.
    text.remove(QChar::ObjectReplacementCharacter);
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
}

// Declared ahead because cells can hold frames and frames can hold cells.
void frametext(QTextFrame *frame, QStringList *lines);

void celltext(const QTextTableCell &cell, QStringList *lines)
{
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame())
            frametext(child, lines);
        else
            lines->append(blocktext(it.currentBlock()));
    }
}

void frametext(QTextFrame *frame, QStringList *lines)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        QTextFrame *child = it.currentFrame();
        if (!child) {
            lines->append(blocktext(it.currentBlock()));
            continue;
        }
        auto *table = qobject_cast<QTextTable *>(child);
        if (!table) {
            frametext(child, lines);
            continue;
        }
        for (int r = 0; r < table->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                // A merged cell covers several grid positions but reports its top-left one, so its
                // text appears only once.
                if (cell.row() != r || cell.column() != c)
                    continue;
                QStringList parts;
                celltext(cell, &parts);
                // A cell's lines are joined with spaces so the row stays on one line; cells
                // holding "a","b" and "c" give "a b\tc".
                cells.append(parts.join(QLatin1Char(' ')));
            }
            lines->append(cells.join(QLatin1Char('\t')));
        }
    }
}

} // namespace

QString plaintext(const QTextDocument &doc)
{
    QStringList lines;
    frametext(doc.rootFrame(), &lines);
    // An empty document holds one empty block, so the result is an empty string.
    return lines.join(QLatin1Char('\n'));
}

} // namespace richtext
