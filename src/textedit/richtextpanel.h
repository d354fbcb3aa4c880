#pragma once

#include "richtext/editorstylesheet.h"

#include <QWidget>

class FindDialog;
class QAction;
class QActionGroup;
class QComboBox;
class QFontComboBox;
class QTextCharFormat;
class QTextCursor;
class QToolBar;
class RichTextEdit;
class RVRuler;
class TextPrinter;

// A rich-text editor with its three toolbars, font boxes and ruler over the text edit
// `editor`, and every toolbar command as an action that menus can carry too. It keeps the
// document's file (new, opened, saved) and the font boxes in line with the text.
class RichTextPanel : public QWidget
{
    Q_OBJECT
public:
    explicit RichTextPanel(const richtext::editorstylesheet &sheet, QWidget *parent = nullptr);
    ~RichTextPanel() override;

    RichTextEdit *editor() const { return m_editor; }
    QComboBox *cmbFont() const;
    QComboBox *cmbFontSize() const { return m_cmbFontSize; }
    QToolBar *toolbar(int index) const;
    RVRuler *ruler() const { return m_ruler; }
    // Takes the buttons of `actions` off the toolbars, or puts them back in their places. The
    // actions stay as they are, so menus and keys keep them.
    void showtoolbarbuttons(const QList<QAction *> &actions, bool shown);
    TextPrinter *printer() const { return m_printer; }
    FindDialog *finddialog();

    // Changed since the last load or write-back (every edit sets it). Saving the document to
    // a file does not clear it: the text still has to go back where it came from.
    bool modified() const { return m_modified; }
    void setmodified(bool modified);
    // The document's background colour, as an edit.
    void setbackground(const QColor &colour);
    // The style sheet new text and RVF files take their looks from.
    const richtext::editorstylesheet &stylesheet() const { return m_sheet; }
    // Every text style of the sheet, and the text shown, gets `family` when given and the
    // text colour `colour` when valid; the document gets `background`. A change of look, not
    // an edit: whether the document counts as modified stays as it was.
    void restyle(const QString &family, const QColor &colour, const QColor &background);

    // The font boxes show the font of the current text.
    void editorCurTextStyleChanged();
    // Apply the name or size in the box to the selection (nothing while the boxes are being
    // brought in line with the text).
    void cmbFontClick();
    void cmbFontSizeClick();
    bool updating() const { return m_updating; }
    // The editor gets the focus back after a font name was applied or refused.
    void setfocusafterfontname(bool on) { m_focusafterfontname = on; }

    // The background a new document gets, shared by every editor of the program.
    static QColor defaultcolour();
    static void setdefaultcolour(const QColor &colour);

    // The document's file: empty for a new document.
    QString filename() const { return m_filename; }
    // A new empty document in the default colour; it counts as modified.
    void newdocument();
    // Empties the text as one edit that undo takes back: no text, a plain paragraph, the
    // default colour. Like a new document it has no file; the style names stay.
    void emptytext();
    // After the document was filled anew: the cursor at its start, typing in the text's own
    // format, and the boxes and buttons showing it. Nothing of the text before carries over.
    void cursortostart();
    // Opens RVF, RTF or text; the author is told when it cannot be read. True when opened.
    bool opendocument(const QString &path);
    // Saves under the document's name when that is an RVF or RTF file, in the format its
    // extension names, else asks for a name (proposing .rvf).
    bool savedocument();
    bool savedocumentas();
    // Exports as RTF or HTML (by the chosen name's extension) under a name the author chooses.
    bool exportdocument();
    // Before the document is closed: asks whether to save a modified document ("Ja" saves,
    // "Nee" drops, "Annuleer" keeps it); true when closing may go on.
    bool closequery();

    // The insert-link action: asks for the text and target, or follows the link under the
    // cursor on Ctrl+click (the editor's jump signal).
    void insertlink();

    // Toolbar 1
    QAction *actionNew, *actionOpen, *actionSave, *actionSaveAs, *actionExport,
        *actionPrintPreview, *actionPrint, *actionQuickPrint, *actionPageSetup, *actionFind,
        *actionFindNext, *actionReplace, *actionCut, *actionCopy, *actionPaste, *actionUndo,
        *actionRedo, *actionSelectAll, *actionInsertPicture, *actionBackground;
    QAction *actionBorderLeft, *actionBorderRight, *actionBorderTop, *actionBorderBottom,
        *actionBorderAll, *actionBorderNone;
    // Toolbar 2
    QAction *actionParaBackground, *actionAlignLeft, *actionAlignCenter, *actionAlignRight,
        *actionAlignJustify, *actionBullets, *actionNumbering, *actionIndentInc,
        *actionIndentDec, *actionInsertTable, *actionColumnLeft, *actionColumnRight,
        *actionRowAbove, *actionRowBelow, *actionDeleteRows, *actionDeleteColumns,
        *actionDeleteTable, *actionMergeCells, *actionSplitCells;
    // Toolbar 3
    QAction *actionBold, *actionItalic, *actionUnderline, *actionStrikeOut, *actionOverline,
        *actionFontGrow, *actionFontShrink, *actionTextColour, *actionTextBackground,
        *actionInsertLink;

signals:
    // The document was started new, opened or saved: its file name and whether it is new.
    void documentfilechanged(const QString &filename, bool isnew);
    // A link was followed by Ctrl+click.
    void editorJump(const QString &target);

private:
    // New text in the sheet's plain style, links in its first link style.
    void applysheet();
    void buildactions();
    void buildtableactions();
    void buildtoolbars();
    void mergeformat(const QTextCharFormat &format);
    void growfont(int delta);
    void indent(int delta);
    // Asks for a colour while the action's button shows pressed; invalid when cancelled.
    QColor pickcolour(QAction *action, const QColor &initial);
    void insertpicture();
    void contextmenu(const QPoint &position);
    void updatestates();
    void setfilename(const QString &path);
    // Saves under `path` in the format its extension names (RVF, RTF, HTML, text; RTF for
    // any other), which becomes the document's name; errors and what RVF could not hold are
    // shown. A damaged RVF file is overwritten only when the author says so.
    bool writefile(const QString &path);
    void fillsizes(const QString &family);

    richtext::editorstylesheet m_sheet;
    RichTextEdit *m_editor;
    RVRuler *m_ruler;
    QFontComboBox *m_cmbFont;
    QComboBox *m_cmbFontSize;
    QToolBar *m_toolbars[3] {};
    // Every action of each toolbar in its order, buttons taken off included.
    QList<QAction *> m_toolbaractions[3];
    QActionGroup *m_alignment = nullptr;
    TextPrinter *m_printer;
    FindDialog *m_finddialog = nullptr;
    QString m_filename;
    // The font whose sizes the size box lists.
    QString m_sizesfamily;
    bool m_updating = false;
    bool m_modified = false;
    bool m_focusafterfontname = false;
    // The opened file was read only up to damage.
    bool m_damaged = false;
    // The bytes of the opened file, written back as they are while the text is unchanged.
    QByteArray m_openedbytes;
};
