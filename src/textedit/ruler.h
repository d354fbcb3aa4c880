#pragma once

#include <QWidget>

class QTextEdit;

// The ruler above a rich-text editor: the page's left and right margins, the current
// paragraph's indents and its tab stops (or the default tab width), in centimetres.
class RVRuler : public QWidget
{
    Q_OBJECT
public:
    explicit RVRuler(QTextEdit *editor, QWidget *parent = nullptr);

    // Margins in centimetres; the editor's page margins as the ruler shows them.
    void setmargins(double left, double right, double top, double bottom);
    double leftmargin() const { return m_left; }
    double rightmargin() const { return m_right; }
    double topmargin() const { return m_top; }
    double bottommargin() const { return m_bottom; }
    void setdefaulttabwidth(double centimetres);
    double defaulttabwidth() const { return m_tabwidth; }
    // Tab stops of the current paragraph in centimetres from the left margin (the default
    // stops when it has none), as drawn.
    QList<double> tabstops() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTextEdit *m_editor;
    double m_left = 2.54, m_right = 2.54, m_top = 2.54, m_bottom = 2.54;
    double m_tabwidth = 1.27;
};
