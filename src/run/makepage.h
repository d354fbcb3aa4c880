#pragma once

#include <QWidget>

class ItemTextEditor;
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

    int treecolumnwidth() const;
    void settreecolumnwidth(int width);

private:
    QWidget *m_treecolumn;
    QTreeWidget *m_tree;
    QWidget *m_propertyarea;
    ItemTextEditor *m_itemtexteditor;
    QPushButton *m_testfiles;
};
