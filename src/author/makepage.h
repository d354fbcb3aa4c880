#pragma once

#include "author/treecommands.h"

#include <QWidget>

class AuthoringTree;
class GuideContext;
class Platform;
class PropertyPages;
class ItemTextEditor;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QUndoStack;
class tstarter;
class tstartplanning;

// The authoring page: the authoring tree with its column of editing buttons, and the area where
// the selected item's properties and item text are edited. The page shows and commits the
// item the tree shows selected, and carries out every edit of the tree as an undo step.
class MakePage : public QWidget, public TreeEditHost
{
    Q_OBJECT
public:
    explicit MakePage(QWidget *parent = nullptr);

    // The guide the page shows and edits.
    void setcontext(GuideContext *context) { m_context = context; }

    QTreeWidget *tree() const;
    AuthoringTree *authoringtree() const { return m_tree; }
    // Where the property page and the item text editor go.
    QWidget *propertyarea() const { return m_propertyarea; }
    ItemTextEditor *itemtexteditor() const { return m_itemtexteditor; }
    // "Test files": the file check, as from the menu.
    QPushButton *testfilesbutton() const { return m_testfiles; }
    // "Ontop RVF" over "Tekstverwerker": the RVF editor window, as from the menu.
    QPushButton *rvfbutton() const { return m_rvfbutton; }
    // The glyph buttons "Openen bestand" and "Bewaar bestand".
    QToolButton *openbutton() const { return m_openbutton; }
    QToolButton *savebutton() const { return m_savebutton; }
    // "Titels\r\nVormgeving": the header dialog, as from the menu.
    QPushButton *lookbutton() const { return m_lookbutton; }
    // The list title and subtitle above the authoring tree.
    QLabel *listtitle() const { return m_listtitle; }
    QLabel *listsubtitle() const { return m_listsubtitle; }
    // The guide's list headings: texts, fonts and colour.
    void showheadings(const tstartplanning &guide);
    // "Nieuw \r\nitem": it gets the focus after a guide is made or opened.
    QPushButton *newitembutton() const { return BitBtn1; }
    // The kind box `ComboBox4` of the group "Programmakeuze": row = kind, the last row "Einde".
    QComboBox *kindbox() const { return m_kindbox; }
    static int kindofrow(int row);
    static int rowofkind(int kind);
    PropertyPages *propertypages() const { return m_properties; }
    // Where double-clicked file names are opened; the desktop unless a test puts a fake there.
    void setplatform(Platform *platform) { m_platform = platform; }
    // A double-click on a file edit with `tag`: opens the named file, or the program the tag
    // stands for when the edit is empty.
    void bestandvragenDblClick(int tag, const QString &text);

    int treecolumnwidth() const;
    void settreecolumnwidth(int width);

    // While the page is not shown, nothing is committed from it.
    void setshown(bool shown) { m_shown = shown; }
    // Fills the page from the selected item; commits the page into the item it shows.
    void toonstarter();
    void afsluitenstarter();
    // The kind box changed: the item gets the chosen kind and its page is shown again.
    void ComboBox4Change(int row);
    // After a new item is made: the font boxes' selections at the last commit are applied
    // again, so the new text starts in the font the author was using.
    void carryfontover();
    // Another guide is about to be shown: no item is shown and the undo steps go.
    void forgetguide();

    // The tree's commands.
    void maakopdracht(int tag);
    void BitBtn1Click() { maakopdracht(0); }
    void BitBtn4Click() { maakopdracht(1); }
    void BitBtn7Click();
    void SpeedButton2Click(); // up
    void SpeedButton3Click(); // down
    void SpeedButton1Click(); // left
    void SpeedButton4Click(); // right
    void Button4Click();      // collapse all
    void Button5Click();      // expand all
    void Edit1Click();        // rename in place
    QUndoStack *undostack() const { return m_undostack; }
    QMenu *popupmenu() const { return PopupMenu1; }
    QAction *editaction() const { return Edit1; }

    QTreeWidget *edittree() const override;
    tstartplanning *editguide() const override;
    void beginchange() override;
    void endchange(QTreeWidgetItem *node) override;

signals:
    // The author changed a property or the kind of the shown item.
    void itemedited();

private:
    QWidget *buildbuttoncolumn();
    void connecttreecommands();
    QTreeWidgetItem *selectednode() const;
    tstartplanning *shownguide() const;
    // The folder the item's file names are taken against: the guide's, or the program's for a
    // guide never saved.
    QString namefolder() const;
    // Commits and shows the selected item when it is not the one the page shows.
    void followselection();
    void updatebuttons();
    void movenode(std::optional<nodeplace> place, const QString &text);
    void rename(QTreeWidgetItem *node, const QString &text);
    void drop(QTreeWidgetItem *node, QTreeWidgetItem *parent, int index);

    QWidget *m_treecolumn;
    AuthoringTree *m_tree;
    QLabel *m_listtitle;
    QLabel *m_listsubtitle;
    QWidget *m_propertyarea;
    ItemTextEditor *m_itemtexteditor;
    QPushButton *m_testfiles;
    QPushButton *m_rvfbutton;
    QComboBox *m_kindbox;
    PropertyPages *m_properties;
    Platform *m_platform = nullptr;
    GuideContext *m_context = nullptr;
    QToolButton *m_openbutton = nullptr;
    QToolButton *m_savebutton = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn4 = nullptr, *BitBtn7 = nullptr;
    QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
                *SpeedButton4 = nullptr;
    QPushButton *Button4 = nullptr, *Button5 = nullptr;
    QPushButton *m_lookbutton = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Edit1 = nullptr;
    QUndoStack *m_undostack;

    bool m_shown = true;
    // While a command changes the tree, selection changes are its own business.
    bool m_changing = false;
    // While the page is filled from an item, its change handlers write nothing back.
    bool m_pagefilling = false;
    // The item whose text and properties the page holds; they go back into it.
    tstarter *m_texteditem = nullptr;
    // The font boxes' selections at the last commit, for the next new item.
    int m_fontindex = 0;
    int m_fontsizeindex = 0;
};
