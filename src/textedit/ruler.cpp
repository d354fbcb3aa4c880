/*
 * Draws a ruler strip above a QTextEdit with shaded margin bands, centimetre ticks, and the
 * current paragraph's indent triangles and tab-stop marks. The constructor connects the editor's
 * cursor, text and horizontal scroll signals to repaint, so the marks follow the paragraph under
 * the cursor. paintEvent puts zero at the left edge of the editor's text, and tabstops gives the
 * stops in centimetres from there. Without an editor only the margin bands and ticks are drawn,
 * placed from the stored margins.
 */
#include "ruler.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

#include <cmath>

namespace {

// Pixels per centimetre are the logical horizontal DPI divided by this, about 37.8 at 96 DPI.
constexpr double cmperinch = 2.54;

} // namespace

RVRuler::RVRuler(QTextEdit *editor, QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (m_editor) {
        // The marks belong to the cursor's paragraph; a format change without a cursor move
        // (indent, tabs) still has to show.
        connect(m_editor, &QTextEdit::cursorPositionChanged, this, qOverload<>(&QWidget::update));
        connect(m_editor, &QTextEdit::textChanged, this, qOverload<>(&QWidget::update));
        connect(m_editor->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            qOverload<>(&QWidget::update));
    }
}

void RVRuler::setmargins(double left, double right, double top, double bottom)
{
    m_left = left;
    m_right = right;
    m_top = top;
    m_bottom = bottom;
    update();
}

void RVRuler::setdefaulttabwidth(double centimetres)
{
    // A zero or negative width is ignored, because the default stops are spaced by it. The repaint
    // still happens.
    if (centimetres > 0)
        m_tabwidth = centimetres;
    update();
}

QList<double> RVRuler::tabstops() const
{
    QList<double> stops;
    if (!m_editor)
        return stops;
    // Tab positions in the block format are converted with the editor's DPI, not the ruler's,
    // because they belong to the editor's layout.
    const double pxpercm = m_editor->logicalDpiX() / cmperinch;
    const QTextBlockFormat format = m_editor->textCursor().blockFormat();
    for (const QTextOption::Tab &tab : format.tabPositions())
        stops.append(tab.position / pxpercm);
    if (!stops.isEmpty())
        return stops;
    // The default stops up to the width of the text.
    const double textwidth = m_editor->viewport()->width() / pxpercm;
    // Example: a 1.27 cm step and a 15 cm text width give 11 stops, from 1.27 up to 13.97. The 200
    // cap bounds the list when the step is tiny.
    for (double x = m_tabwidth; x < textwidth && stops.size() < 200; x += m_tabwidth)
        stops.append(x);
    return stops;
}

QSize RVRuler::sizeHint() const
{
    // The height is one text line plus room for ticks and markers. The width is only a hint, since
    // the Expanding policy stretches it.
    return QSize(200, fontMetrics().height() + 10);
}

void RVRuler::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const double pxpercm = logicalDpiX() / cmperinch;
    const int h = height();
    p.fillRect(rect(), palette().color(QPalette::Base));

    // Zero is where the editor's text starts; the margins lie outside the text.
    double x0 = m_left * pxpercm;
    double textwidth = width() - x0 - m_right * pxpercm;
    if (m_editor) {
        const QTextDocument *doc = m_editor->document();
        // x0 is the viewport's left edge in ruler coordinates, found by mapping both widgets to
        // the window. It is moved in by the document margin and back by the horizontal scroll, so
        // ticks stay over the text while scrolling.
        x0 = m_editor->viewport()->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x()
            + doc->documentMargin() - m_editor->horizontalScrollBar()->value();
        textwidth = m_editor->viewport()->width() - 2 * doc->documentMargin();
    }
    const QColor shade = palette().color(QPalette::Mid);
    // The left band ends at zero and the right band starts where the text ends, each as wide as
    // its margin.
    p.fillRect(QRectF(x0 - m_left * pxpercm, 0, m_left * pxpercm, h), shade);
    p.fillRect(QRectF(x0 + textwidth, 0, m_right * pxpercm, h), shade);

    // Centimetre ticks with numbers, half centimetres short.
    p.setPen(palette().color(QPalette::Text));
    QFont small = font();
    // Labels use 80% of the ruler font, and never less than 6 points.
    small.setPointSizeF(qMax(6.0, small.pointSizeF() * 0.8));
    p.setFont(small);
    const double first = -m_left;
    const double last = (width() - x0) / pxpercm;
    // Ticks step by half centimetres from the left margin's start to the ruler's right edge.
    // Example: m_left 2.54 gives ceil(-5.08) = -5, so the first mark is at -2.5 cm. half % 2 is -1
    // for negative odd values, which still counts as true.
    for (int half = int(std::ceil(first * 2)); half <= int(last * 2); ++half) {
        const double x = x0 + half * pxpercm / 2;
        if (half % 2) {
            p.drawLine(QPointF(x, h - 4), QPointF(x, h - 1));
        } else if (half != 0) {
            p.drawText(QRectF(x - 10, 0, 20, h - 5), Qt::AlignCenter, QString::number(std::abs(half / 2)));
        } else {
            // Zero, the start of the text, gets a full-height line instead of a number.
            p.drawLine(QPointF(x, 2), QPointF(x, h - 1));
        }
    }

    if (!m_editor)
        return;
    // The cursor's paragraph: indents as triangles, tab stops as small L marks.
    const QTextBlockFormat format = m_editor->textCursor().blockFormat();
    const double indentwidth = m_editor->document()->indentWidth();
    // The left indent is the block's left margin plus its indent level times the document's indent
    // width. The first-line marker adds textIndent, which is negative for a hanging indent.
    const double leftindent = format.leftMargin() + format.indent() * indentwidth;
    const double firstline = leftindent + format.textIndent();
    const double rightindent = textwidth - format.rightMargin();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(palette().color(QPalette::Highlight));
    p.setPen(Qt::NoPen);
    auto triangle = [&](double x, bool down) {
        const double y = down ? 0 : h;
        const double tip = down ? 5 : h - 5;
        const QPointF points[3] = {QPointF(x - 4, y), QPointF(x + 4, y), QPointF(x, tip)};
        p.drawPolygon(points, 3);
    };
    // The first-line triangle hangs from the top, while the left and right indent triangles rise
    // from the bottom.
    triangle(x0 + firstline, true);
    triangle(x0 + leftindent, false);
    triangle(x0 + rightindent, false);

    p.setPen(QPen(palette().color(QPalette::Text), 1.5));
    for (double stop : tabstops()) {
        // Each stop is drawn as an upright line with a 4-pixel foot to the right.
        const double x = x0 + stop * pxpercm;
        p.drawLine(QPointF(x, h - 6), QPointF(x, h - 1));
        p.drawLine(QPointF(x, h - 1), QPointF(x + 4, h - 1));
    }
}
