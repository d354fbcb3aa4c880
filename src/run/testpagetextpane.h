#pragma once

#include <QWidget>

class QLabel;
class TestPageTextView;
class tstarter;

// The item-text pane of the test page: a caption line with the item's name over a read-only
// view of its rich-text item text.
class TestPageTextPane : public QWidget
{
    Q_OBJECT
public:
    explicit TestPageTextPane(QWidget *parent = nullptr);

    QLabel *caption() const { return m_caption; }
    TestPageTextView *view() const { return m_view; }

    void setlook(const QColor &headingcolour, const QFont &captionfont,
        const QColor &captiontextcolour, const QColor &listcolour);
    // The caption shows three blanks and the item's name.
    void setitemname(const QString &name);
    // Clears the view and reads the item's text into it; false when there is none or it
    // cannot be read (the view stays empty).
    bool loaditemtext(const tstarter &item);
    // Height of the formatted text when the pane is `panewidth` wide.
    int documentheight(int panewidth) const;
    int captionheight() const;

signals:
    // A hyperlink in the text was clicked; `target` as the text stores it.
    void linkclicked(const QString &target);

private:
    QLabel *m_caption;
    TestPageTextView *m_view;
};
