#pragma once

#include <QObject>
#include <QTextCharFormat>

class QAction;
class QWidget;
class RichTextPanel;
class RichTextEdit;

// The editor window's commands that only its menus carry (the toolbar commands are the
// panel's): paste special, character case, page breaks, paragraph and list dialogs, line
// spacing, font dialogs, background and fill colours, objects, inserted files, lines and
// symbols, table selection, cell alignment, grid lines and table properties.
class MenuCommands : public QObject
{
    Q_OBJECT
public:
    explicit MenuCommands(RichTextPanel *panel);

    enum class charactercase { upper, lower, words };
    enum class tablepart { table, columns, rows, cell };

    // The commands themselves, also for callers without a menu. Those that need a table
    // return false and change nothing outside one.
    void setcase(charactercase kind);
    void insertpagebreak();
    void removepagebreak();
    void setlinespacing(int percent);
    // The next standard font size up or down (`direction` 1 or -1).
    void stepfontsize(int direction);
    void setallcapitals(bool on);
    bool insertfile(const QString &path);
    void inserthorizontalline();
    void insertsymbol(const QString &symbol);
    bool selecttablepart(tablepart part);
    bool setcellalignment(QTextCharFormat::VerticalAlignment alignment);
    bool setfillcolour(const QColor &colour);

    // The symbols offered by "Symbool".
    static QStringList symbols();

    QAction *actionPasteSpecial, *actionCharacterCase, *actionInsertPageBreak,
        *actionRemovePageBreak;
    QAction *actionParagraph, *actionParaBorders, *actionListDialog, *actionWordWrap,
        *actionSpacing1, *actionSpacing15, *actionSpacing2;
    QAction *actionFontDialog, *actionFontExtended, *actionAllCaps, *actionFontShrinkStep,
        *actionFontGrowStep;
    QAction *actionBackgroundDialog, *actionFillColour, *actionObjectProperties;
    QAction *actionInsertFile, *actionHorizontalLine, *actionSymbol;
    QAction *actionSelectTable, *actionSelectColumns, *actionSelectRows, *actionSelectCell,
        *actionCellTop, *actionCellMiddle, *actionCellBottom, *actionCellDefault,
        *actionGridLines, *actionTableProperties;

private:
    QAction *make(const char *name, void (MenuCommands::*slot)());
    void pastespecial();
    void choosecase();
    void paragraphdialog();
    void bordersdialog();
    void listdialog();
    void fontdialog();
    void extendedfontdialog();
    void backgrounddialog();
    void fillcolourdialog();
    void objectproperties();
    void insertfiledialog();
    void symboldialog();
    void tableproperties();
    void updatestates();

    RichTextPanel *m_panel;
    RichTextEdit *m_editor;
};
