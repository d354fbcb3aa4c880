#pragma once

#include <QWidget>

class QTreeWidget;

// The test page: the guide as a pupil sees it, with the test tree in its column between the
// background strips, and the text column beside it.
class TestPage : public QWidget
{
    Q_OBJECT
public:
    // What the columns measure before the page has been laid out.
    static constexpr int defaulttextwidth = 301;
    static constexpr int defaultgapwidth = 105;

    explicit TestPage(QWidget *parent = nullptr);

    QTreeWidget *tree() const { return m_tree; }

    int treecolumnwidth() const;
    void settreecolumnwidth(int width);

    // Width of the paint area in the text column and of the gap strip: the layout a new guide
    // gives its first items.
    int textpaintwidth() const;
    int gapwidth() const;

private:
    QWidget *m_leftstrip;
    QWidget *m_treecolumn;
    QTreeWidget *m_tree;
    QWidget *m_gapstrip;
    QWidget *m_textcolumn;
    QWidget *m_textpaintarea;
};
