#pragma once

#include "cellside.h"

#include <QColor>
#include <QString>
#include <QVariant>

class QTextCharFormat;
class QTextCursor;
class QTextDocument;
class QTextTable;

// Editing commands of the rich-text toolbars that work on a cursor of a QTextDocument:
// lists, backgrounds and colours, tables and their cells, links. The windows only bind
// buttons to them.
namespace richtext {

enum class listkind { bullets, numbering };

// Bullets or numbering on the paragraphs of the selection: on when the cursor's paragraph
// does not have this kind yet, off otherwise.
void togglelist(QTextCursor &cursor, listkind kind);
bool haslist(const QTextCursor &cursor, listkind kind);

// Takes the paragraphs of the selection out of their lists, each back at its own indent.
void removelists(QTextCursor &cursor);
// The indent steps of the selection's paragraphs up or down by `delta` (never below 0).
void changeindent(QTextCursor &cursor, int delta);

void setparagraphbackground(QTextCursor &cursor, const QColor &colour);
void settextcolour(QTextCursor &cursor, const QColor &colour);
void settextbackground(QTextCursor &cursor, const QColor &colour);

// Tables. Functions that need a table return false and change nothing when the cursor is
// not in one.
QTextTable *inserttable(QTextCursor &cursor, int rows, int columns);
bool insertrow(QTextCursor &cursor, bool below);
bool insertcolumn(QTextCursor &cursor, bool right);
bool deleterows(QTextCursor &cursor);
bool deletecolumns(QTextCursor &cursor);
bool deletetable(QTextCursor &cursor);
bool mergecells(QTextCursor &cursor);
// A merged cell back to single cells.
bool splitcells(QTextCursor &cursor);

// Sets a cell format property (background, vertical alignment...) on every selected cell,
// merged cells once, in one undo step.
bool setcellproperty(QTextCursor &cursor, int property, const QVariant &value);

// Shows the side(s) on every selected cell, or hides them when they are all shown.
bool togglecellborder(QTextCursor &cursor, int sides);
bool clearcellborders(QTextCursor &cursor);
// True when every selected cell shows all of `sides`.
bool cellbordershown(const QTextCursor &cursor, int sides);

// The cursor's character format for text typed or inserted next to it: never a picture's
// format, and never the continuation of a link.
QTextCharFormat typingformat(const QTextCursor &cursor);

// A link: `text` in `linkstyle` with `target` as its anchor (as the readers keep targets). An
// empty `text` shows the target. Typing after it goes on in the format from before it.
void insertlink(QTextCursor &cursor, const QString &text, const QString &target,
    const QTextCharFormat &linkstyle);
// The target of the link at `position`, empty when there is none.
QString linkat(const QTextDocument &doc, int position);
// A cursor selecting the whole link at `position` (its run of fragments with that target),
// or at `position` without a selection when there is no link.
QTextCursor selectlinkat(QTextDocument &doc, int position);

} // namespace richtext
