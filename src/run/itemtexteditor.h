#pragma once

#include <QWidget>

class QAction;
class QActionGroup;
class QComboBox;
class QFontComboBox;
class QTextCharFormat;
class QTextEdit;
class QToolBar;

// The item-text editor of the authoring page: the text edit `editor` under its toolbars and
// the two font boxes, kept in line with the text under the cursor.
class ItemTextEditor : public QWidget
{
    Q_OBJECT
public:
    explicit ItemTextEditor(QWidget *parent = nullptr);

    QTextEdit *editor() const { return m_editor; }
    QComboBox *cmbFont() const;
    QComboBox *cmbFontSize() const { return m_cmbFontSize; }
    QToolBar *toolbar(int index) const;

    // The editor's modified flag: set by every change, cleared after a load or write-back.
    bool modified() const;
    void setmodified(bool modified);

    // The font boxes show the font of the current text.
    void editorCurTextStyleChanged();
    // Apply the name or size in the box to the selection (nothing while the boxes are being
    // brought in line with the text).
    void cmbFontClick();
    void cmbFontSizeClick();
    bool updating() const { return m_updating; }

    QAction *actionBold = nullptr;
    QAction *actionItalic = nullptr;
    QAction *actionUnderline = nullptr;
    QAction *actionStrikeOut = nullptr;
    QAction *actionOverline = nullptr;
    QAction *actionFontGrow = nullptr;
    QAction *actionFontShrink = nullptr;
    QAction *actionIndentInc = nullptr;
    QAction *actionIndentDec = nullptr;
    QAction *actionAlignLeft = nullptr;
    QAction *actionAlignCenter = nullptr;
    QAction *actionAlignRight = nullptr;
    QAction *actionAlignJustify = nullptr;
    QAction *actionUndo = nullptr;
    QAction *actionRedo = nullptr;
    QAction *actionCut = nullptr;
    QAction *actionCopy = nullptr;
    QAction *actionPaste = nullptr;

private:
    void buildactions();
    void buildtoolbars();
    void mergeformat(const QTextCharFormat &format);
    // Every run of the selection (or the typing format) `delta` points larger.
    void growfont(int delta);
    void indent(int delta);
    // Buttons show the state of the text under the cursor.
    void updatestates();

    QTextEdit *m_editor;
    QFontComboBox *m_cmbFont;
    QComboBox *m_cmbFontSize;
    QToolBar *m_toolbars[3] {};
    QActionGroup *m_alignment = nullptr;
    bool m_updating = false;
};
