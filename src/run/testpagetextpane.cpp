/*
 * Stacks a caption label over a TestPageTextView with no margins or spacing, and the view takes
 * all the extra height. The view's link clicks are passed on as the pane's own signal. setlook
 * colours both parts, setitemname and loaditemtext fill them, and documentheight and captionheight
 * report the heights the text needs.
 */
#include "testpagetextpane.h"

#include "testpagetextview.h"

#include "model/tstarter.h"
#include "richtext/itemtext.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>

#include <memory>

TestPageTextPane::TestPageTextPane(QWidget *parent)
    : QWidget(parent)
    , m_caption(new QLabel(QStringLiteral("Commentaar bij de opgave"), this))
    , m_view(new TestPageTextView(this))
{
    m_caption->setObjectName(QStringLiteral("textcaption"));
    m_caption->setAutoFillBackground(true);
    m_view->setObjectName(QStringLiteral("RichView1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_caption);
    layout->addWidget(m_view, 1);
    connect(m_view, &TestPageTextView::linkclicked, this, &TestPageTextPane::linkclicked);
}

void TestPageTextPane::setlook(const QColor &headingcolour, const QFont &captionfont,
    const QColor &captiontextcolour, const QColor &listcolour)
{
    // The caption's background takes the heading colour and its text the caption colour. Of the
    // view, only the base colour behind the text changes.
    QPalette caption = m_caption->palette();
    caption.setColor(QPalette::Window, headingcolour);
    caption.setColor(QPalette::WindowText, captiontextcolour);
    m_caption->setPalette(caption);
    m_caption->setFont(captionfont);

    QPalette view = m_view->palette();
    view.setColor(QPalette::Base, listcolour);
    m_view->setPalette(view);
}

void TestPageTextPane::setitemname(const QString &name)
{
    m_caption->setText(QStringLiteral("   ") + name);
}

bool TestPageTextPane::loaditemtext(const tstarter &item)
{
    QTextDocument *doc = m_view->document();
    // The view is cleared first, so an item without text never shows the previous item's text.
    doc->clear();
    if (!item.itemtext)
        return false;
    if (!richtext::loadblock(item.itemtext->bytes(), item.itemtextisrtf, doc)) {
        // Damaged text shows as no text rather than as whatever was read of it.
        doc->clear();
        return false;
    }
    return true;
}

int TestPageTextPane::documentheight(int panewidth) const
{
    // Measured on a copy, so the view's own layout width is left alone.
    std::unique_ptr<QTextDocument> copy(m_view->document()->clone());
    // The frame counts on both sides. For example, panewidth 301 with a frame of 1 formats the
    // copy at 299, and qMax keeps the width at least 1 when the pane is narrower than its frame.
    const int frame = m_view->frameWidth() * 2;
    copy->setTextWidth(qMax(1, panewidth - frame));
    // Rounded up so a fractional height such as 120.4 becomes 121 and never cuts off the last
    // line.
    return qCeil(copy->documentLayout()->documentSize().height());
}

int TestPageTextPane::captionheight() const
{
    return m_caption->sizeHint().height();
}
