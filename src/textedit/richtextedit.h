#pragma once

#include <QTextCharFormat>
#include <QTextEdit>

// The text edit of the rich-text editors: pastes and drops what the rich-text layer takes
// (RVF, RTF, HTML, pictures, addresses, files, text), follows links only on Ctrl+click, and
// shows the hand over a link while Ctrl is held.
class RichTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit RichTextEdit(QWidget *parent = nullptr);

    // The look a link gets when it arrives from outside or is inserted.
    void setlinkstyle(const QTextCharFormat &format) { m_linkstyle = format; }
    QTextCharFormat linkstyle() const { return m_linkstyle; }

    // Draws the edges of borderless table cells as dotted lines ("Toon tabel lijnen").
    void setgridlines(bool on);
    bool gridlines() const { return m_gridlines; }

signals:
    // A link was followed (`editorJump`); its target as stored.
    void editorJump(const QString &target);

protected:
    // Copies carry the pictures themselves, so they survive a paste into another document.
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updatecursor(Qt::KeyboardModifiers modifiers, const QPoint &position);

    QTextCharFormat m_linkstyle;
    bool m_gridlines = true;
};
