/*
 * Holds the fixed lookup table that pairs each action or button, by object name, with a picture: a
 * theme icon name, or for source::own rows a picture shipped with the program. Rows are grouped as
 * the three toolbars of the item-text editors, the editors' menu-only entries, the main window's
 * menus and the authoring page's tree buttons. The fourth string is filled for toolbar and
 * tree-button rows and empty for menu-only and main-menu rows. The main menu gives its actions the
 * names used here, such as Nieuw1 and Open1, which is how they meet their rows.
 */
#include "themeicons.h"

namespace themeicons
{

// Which picture each action or button shows, by its object name. Theme names are breeze's
// (actions/16); "own" pictures are ours, in src/resources/actions.
const std::vector<entry> &table()
{
    // Built once, on the first call; C++ runs the initialisation of a function-local static only
    // once, even with several threads. No object name occurs twice, but icon names do:
    // document-new, document-open, document-save, document-save-as, edit-undo and edit-redo each
    // serve at least two rows, and short strings such as "S", "O" and "+" repeat as well, so
    // neither column can serve as a key. Only three rows use source::own: the overline action,
    // page setup and BitBtn4.
    static const std::vector<entry> rows = {
        // Item-text toolbars, first bar
        { "rvActionNew1", source::theme, "document-new", "N" },
        { "rvActionOpen1", source::theme, "document-open", "O" },
        { "rvActionSave1", source::theme, "document-save", "S" },
        { "rvActionPrintPreview1", source::theme, "document-print-preview", "Av" },
        { "rvActionQuickPrint1", source::theme, "document-print-direct", "Pr" },
        { "rvActionFind1", source::theme, "edit-find", "?" },
        { "rvActionCut1", source::theme, "edit-cut", "Kn" },
        { "rvActionCopy1", source::theme, "edit-copy", "Ko" },
        { "rvActionPaste1", source::theme, "edit-paste", "Pl" },
        { "rvActionUndo1", source::theme, "edit-undo", "<-" },
        { "rvActionRedo1", source::theme, "edit-redo", "->" },
        { "rvActionInsertPicture1", source::theme, "insert-image", "Ill" },
        { "rvActionColor1", source::theme, "paper-color", "Ac" },
        { "rvActionTableCellLeftBorder1", source::theme, "format-border-set-left", "[" },
        { "rvActionTableCellRightBorder1", source::theme, "format-border-set-right", "]" },
        { "rvActionTableCellTopBorder1", source::theme, "format-border-set-top", "¯" },
        { "rvActionTableCellBottomBorder1", source::theme, "format-border-set-bottom", "_" },
        { "rvActionTableCellAllBorders1", source::theme, "format-border-set-all", "[ ]" },
        { "rvActionTableCellNoBorders1", source::theme, "format-border-set-none", ":" },
        // second bar
        { "rvActionParaColor1", source::theme, "format-fill-color", "¶" },
        { "rvActionAlignLeft1", source::theme, "format-justify-left", "L" },
        { "rvActionAlignCenter1", source::theme, "format-justify-center", "C" },
        { "rvActionAlignRight1", source::theme, "format-justify-right", "R" },
        { "rvActionJustify1", source::theme, "format-justify-fill", "J" },
        { "rvActionParaBullets1", source::theme, "format-list-unordered", "•" },
        { "rvActionParaNumbering1", source::theme, "format-list-ordered", "1." },
        { "rvActionIndentInc1", source::theme, "format-indent-more", "→" },
        { "rvActionIndentDec1", source::theme, "format-indent-less", "←" },
        { "rvActionInsertTable1", source::theme, "insert-table", "Tab" },
        { "rvActionTableInsertColLeft1", source::theme, "edit-table-insert-column-left", "+K<" },
        { "rvActionTableInsertColRight1", source::theme, "edit-table-insert-column-right", ">K+" },
        { "rvActionTableInsertRowsAbove1", source::theme, "edit-table-insert-row-above", "+R^" },
        { "rvActionTableInsertRowsBelow1", source::theme, "edit-table-insert-row-below", "+Rv" },
        { "rvActionTableDeleteRows1", source::theme, "edit-table-delete-row", "-R" },
        { "rvActionTableDeleteCols1", source::theme, "edit-table-delete-column", "-K" },
        { "rvActionTableDeleteTable1", source::theme, "delete_table", "-T" },
        { "rvActionTableMergeCells1", source::theme, "edit-table-cell-merge", "><" },
        { "rvActionTableSplitCells1", source::theme, "edit-table-cell-split", "<>" },
        // third bar
        { "rvActionFontBold1", source::theme, "format-text-bold", "B" },
        { "rvActionFontItalic1", source::theme, "format-text-italic", "I" },
        { "rvActionFontUnderline1", source::theme, "format-text-underline", "U" },
        { "rvActionFontStrikeOut1", source::theme, "format-text-strikethrough", "S" },
        { "rvActionFontOverline1", source::own, "format-text-overline", "O" },
        { "rvActionFontGrowOnePoint1", source::theme, "format-font-size-more", "A+" },
        { "rvActionFontShrinkOnePoint1", source::theme, "format-font-size-less", "A-" },
        { "rvActionFontColor1", source::theme, "format-text-color", "A" },
        { "rvActionFontBackColor1", source::theme, "draw-highlight", "ab" },
        { "rvActionInsertHyperlink1", source::theme, "insert-link", "www" },
        // the editors' menu entries that no toolbar carries
        { "rvActionSaveAs1", source::theme, "document-save-as", "" },
        { "rvActionExport1", source::theme, "document-export", "" },
        { "rvActionPrint1", source::theme, "document-print", "" },
        { "rvActionPageSetup1", source::own, "document-page-setup", "" },
        { "rvActionFindNext1", source::theme, "go-down-search", "" },
        { "rvActionReplace1", source::theme, "edit-find-replace", "" },
        { "rvActionSelectAll1", source::theme, "edit-select-all", "" },
        { "actionCharacterCase", source::theme, "format-text-capitalize", "" },
        { "actionInsertPageBreak", source::theme, "insert-page-break", "" },
        { "actionFontDialog", source::theme, "dialog-text-and-font", "" },
        { "actionHorizontalLine", source::theme, "insert-horizontal-rule", "" },
        { "actionSymbol", source::theme, "format-text-symbol", "" },
        { "mitExit", source::theme, "window-close", "" },
        // main window menus
        { "Nieuw1", source::theme, "document-new", "" },
        { "Open1", source::theme, "document-open", "" },
        { "Bewaar1", source::theme, "document-save", "" },
        { "Bewaarals1", source::theme, "document-save-as", "" },
        { "Ongedaanmaken1", source::theme, "edit-undo", "" },
        { "Opnieuw1", source::theme, "edit-redo", "" },
        { "Hoofdmenu1", source::theme, "application-exit", "" },
        { "Help1", source::theme, "help-contents", "" },
        { "Info1", source::theme, "help-about", "" },
        // tree buttons of the authoring page
        { "BitBtn1", source::theme, "list-add", "+" },
        { "BitBtn4", source::own, "list-add-child", "+" },
        { "BitBtn7", source::theme, "edit-delete", "x" },
        { "SpeedButton2", source::theme, "go-up", "↑" },
        { "SpeedButton3", source::theme, "go-down", "↓" },
        { "SpeedButton1", source::theme, "go-previous", "←" },
        { "SpeedButton4", source::theme, "go-next", "→" },
        { "Button4", source::theme, "collapse-all", "-" },
        { "Button5", source::theme, "expand-all", "+" },
        { "openbutton", source::theme, "document-open", "O" },
        { "savebutton", source::theme, "document-save", "S" },
    };
    // Returns the same vector by reference on every call; it lives until the program ends, so
    // callers may keep the reference or iterators into it. The table is const and cannot change at
    // run time; a new action or button gets a picture only through a new row carrying its exact
    // object name.
    return rows;
}

} // namespace themeicons
