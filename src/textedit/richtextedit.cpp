/*
 * Extends QTextEdit so that copying, pasting and dropping go through the richtext layer, a
 * Ctrl+click on a link emits editorJump instead of placing the caret, and dotted outlines are
 * drawn over borderless tables. The mouse-cursor shape is recomputed by updatecursor from mouse
 * moves and from presses and releases of Ctrl, using the current pointer position. m_linkstyle is
 * handed to every mime insert, and m_gridlines, on from the start, decides whether paintEvent
 * draws the outlines.
 */
#include "richtextedit.h"

#include "platform/clipboardcontent.h"
#include "richtext/mimecontent.h"
#include "richtext/textcommands.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

RichTextEdit::RichTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    setObjectName(QStringLiteral("editor"));
    setAcceptRichText(true);
    // Without tracking, moves with no button held would never reach mouseMoveEvent, and the hand
    // cursor over links would not appear.
    viewport()->setMouseTracking(true);
}

void RichTextEdit::setgridlines(bool on)
{
    m_gridlines = on;
    viewport()->update();
}

QMimeData *RichTextEdit::createMimeDataFromSelection() const
{
    // Ownership passes to Qt, which deletes the mime data after the copy or drag.
    return richtext::mimedatafromselection(textCursor()).release();
}

bool RichTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    // Null sources are refused; otherwise the richtext layer or the base class may take the data.
    return source && (richtext::caninsert(*source) || QTextEdit::canInsertFromMimeData(source));
}

void RichTextEdit::insertFromMimeData(const QMimeData *source)
{
    // Every paste arrives here, also from the toolbar and menus; an empty clipboard would
    // crash the text edit below.
    if (!haspastecontent(source))
        return;
    // A copy of the cursor is used so the view's cursor changes only when the richtext layer
    // actually inserted something.
    QTextCursor cursor = textCursor();
    if (richtext::insertmimedata(cursor, *source, m_linkstyle)) {
        setTextCursor(cursor);
        ensureCursorVisible();
        return;
    }
    // Data the richtext layer declined goes to QTextEdit's own handling.
    QTextEdit::insertFromMimeData(source);
}

void RichTextEdit::mousePressEvent(QMouseEvent *event)
{
    // Links are followed only on Ctrl+click; a plain click edits the link's text.
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
        // With no link at the point the target is empty and the press continues as an ordinary
        // click.
        const QString target = anchorAt(event->position().toPoint());
        if (!target.isEmpty()) {
            emit editorJump(target);
            event->accept();
            return;
        }
    }
    QTextEdit::mousePressEvent(event);
}

void RichTextEdit::mouseMoveEvent(QMouseEvent *event)
{
    updatecursor(event->modifiers(), event->position().toPoint());
    QTextEdit::mouseMoveEvent(event);
}

void RichTextEdit::keyPressEvent(QKeyEvent *event)
{
    QTextEdit::keyPressEvent(event);
    // A new paragraph takes the look of the text before it, not its checkpoint or link: a
    // checkpoint is one place, and a copy would be written as a second one.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !isReadOnly()) {
        // The base class has already split the paragraph, so this cursor sits at the start of the
        // new one.
        QTextCursor cursor = textCursor();
        const QTextCharFormat clean = richtext::typingformat(cursor);
        if (!cursor.hasSelection() && clean != cursor.charFormat()) {
            // Length 1 means the block holds only its separator, so the empty paragraph's own char
            // format is cleaned too; setCurrentCharFormat covers what is typed next.
            if (cursor.block().length() == 1)
                cursor.setBlockCharFormat(clean);
            setCurrentCharFormat(clean);
        }
    }
    // Pressing or releasing Ctrl produces no mouse move, so the pointer position is read directly
    // to switch between hand and I-beam.
    if (event->key() == Qt::Key_Control)
        updatecursor(event->modifiers(), viewport()->mapFromGlobal(QCursor::pos()));
}

void RichTextEdit::keyReleaseEvent(QKeyEvent *event)
{
    QTextEdit::keyReleaseEvent(event);
    if (event->key() == Qt::Key_Control)
        updatecursor(event->modifiers(), viewport()->mapFromGlobal(QCursor::pos()));
}

void RichTextEdit::updatecursor(Qt::KeyboardModifiers modifiers, const QPoint &position)
{
    const bool onlink = (modifiers & Qt::ControlModifier) && !anchorAt(position).isEmpty();
    viewport()->setCursor(onlink ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

void RichTextEdit::paintEvent(QPaintEvent *event)
{
    QTextEdit::paintEvent(event);
    if (!m_gridlines)
        return;
    // Cells without borders still show where they are while editing.
    QPainter painter(viewport());
    painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    // The event rect is in viewport coordinates; adding the scroll offset gives document
    // coordinates. With a vertical scroll of 300, a painted strip at y 0..20 covers document y
    // 300..320.
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.translate(-scrolled);
    // Only tables in the part being painted: a blinking cursor repaints a few pixels.
    const QRectF painted = QRectF(event->rect()).translated(scrolled);
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    // Breadth-first over all frames, so tables nested in cells are outlined too.
    QList<QTextFrame *> pending = document()->rootFrame()->childFrames();
    while (!pending.isEmpty()) {
        QTextFrame *frame = pending.takeFirst();
        pending.append(frame->childFrames());
        auto *table = qobject_cast<QTextTable *>(frame);
        // Tables with a border are left alone. The 2 px widening matches the margin added around
        // each outline, so a repaint that touches only the outline still redraws it.
        if (!table || table->format().border() > 0
            || !layout->frameBoundingRect(table).adjusted(-2, -2, 2, 2).intersects(painted))
            continue;
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                // A merged cell is returned by cellAt for every position it spans; it is drawn
                // only at its own top-left position, so a 2x2 merge at (0,0) is outlined once.
                if (cell.row() != row || cell.column() != column)
                    continue;
                QRectF rect;
                // The cell's area is the union of its block rectangles; a cell without a valid
                // block gives an empty rect and is not drawn.
                for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
                    if (it.currentBlock().isValid())
                        rect |= layout->blockBoundingRect(it.currentBlock());
                }
                if (!rect.isEmpty())
                    painter.drawRect(rect.adjusted(-2, -2, 2, 2));
            }
        }
    }
}
