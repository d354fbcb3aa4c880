#pragma once

#include <QWidget>

class ItemTextEditor;
class QComboBox;
class QPushButton;
class QTreeWidget;

// The authoring page: the authoring tree in its column, and the area where the selected item's
// properties and item text are edited.
class MakePage : public QWidget
{
    Q_OBJECT
public:
    explicit MakePage(QWidget *parent = nullptr);

    QTreeWidget *tree() const { return m_tree; }
    // Where the property page and the item text editor go.
    QWidget *propertyarea() const { return m_propertyarea; }
    // The item text editor at the bottom of the property area.
    ItemTextEditor *itemtexteditor() const { return m_itemtexteditor; }
    // "Test files": the file check, as from the menu.
    QPushButton *testfilesbutton() const { return m_testfiles; }
    // "Ontop RVF" over "Tekstverwerker": the RVF editor window, as from the menu.
    QPushButton *rvfbutton() const { return m_rvfbutton; }
    // The kind box `ComboBox4` of the group "Programmakeuze": row = kind, the last row "Einde".
    QComboBox *kindbox() const { return m_kindbox; }
    // The kind an item gets from a row of the kind box (100 for "Einde"), and the row that
    // shows a kind (-1 for a kind the box has no row for).
    static int kindofrow(int row);
    static int rowofkind(int kind);

    int treecolumnwidth() const;
    void settreecolumnwidth(int width);

private:
    QWidget *m_treecolumn;
    QTreeWidget *m_tree;
    QWidget *m_propertyarea;
    ItemTextEditor *m_itemtexteditor;
    QPushButton *m_testfiles;
    QPushButton *m_rvfbutton;
    QComboBox *m_kindbox;
};
