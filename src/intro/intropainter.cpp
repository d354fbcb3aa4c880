/*
 * Paints the intro page from the measures IntroLayout computes. drawpage fills the background and
 * draws the frame, every button with its icon and centred label, the bottom strip, the two
 * pictures and finally the title. drawstars is called afterwards and draws the page's stars over
 * that result: big stars with a symbol for the first look, small ones for every other look. Slots
 * 1, 2 and 4 carry a label and an icon name; any other slot gets empty strings.
 */
#include "intropainter.h"

#include <QFontMetrics>
#include <QPainter>

// Only slots 1, 2 and 4 have text; any other slot gets a null QString, which draws nothing.
QString IntroPainter::label(int slot)
{
    switch (slot) {
    case 1:
        return QStringLiteral("INFO");
    case 2:
        return QStringLiteral("Help");
    case 4:
        return QStringLiteral("START");
    default:
        return QString();
    }
}

QString IntroPainter::iconname(int slot)
{
    switch (slot) {
    case 1:
        return QStringLiteral("INFO");
    case 2:
        return QStringLiteral("VRAG");
    case 4:
        return QStringLiteral("STARTEN");
    default:
        return QString();
    }
}

QFont IntroPainter::titlefont(IntroLayout::Look look, int width)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // qMax keeps the size at least 1, because QFont does not accept point sizes of zero or less; a
    // very narrow window still gets a valid 1-point font.
    font.setPointSize(qMax(1, IntroLayout::titlepoints(look, width)));
    return font;
}

QFont IntroPainter::labelfont(int width)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(qMax(1, IntroLayout::labelpoints(width)));
    return font;
}

void IntroPainter::drawpage(QPainter &p, const IntroLayout::page &page, const artwork &art)
{
    const int W = page.client.width();
    p.fillRect(QRect(QPoint(0, 0), page.client), IntroLayout::pagecolour());
    // Antialiasing stays on for the frame and the rounded buttons; drawstars switches it off for
    // the stars.
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(
        QPen(IntroLayout::framecolour(), page.framepen, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(IntroLayout::framepath(page.framecorners));

    const QFont labelfont = IntroPainter::labelfont(W);
    for (const IntroLayout::button &b : page.buttons) {
        p.setPen(QPen(IntroLayout::framecolour(), page.buttonpen));
        p.setBrush(Qt::white);
        p.drawRoundedRect(b.rect, IntroLayout::buttoncorner, IntroLayout::buttoncorner);
        // A missing icon leaves its square empty.
        const QImage &icon = art.icons[std::size_t(b.slot - 1)];
        if (!icon.isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(b.iconrect, icon);
        }
        p.setFont(labelfont);
        p.setPen(IntroLayout::labelcolour());
        // Metrics are taken for the painter's device, so text widths match the resolution actually
        // being painted.
        const QFontMetrics metrics(labelfont, p.device());
        const QString text = label(b.slot);
        // Centres the label in its button: a 100-pixel button with 40-pixel text gives x = left +
        // 30.
        const int x = b.rect.left() + (b.rect.width() - metrics.horizontalAdvance(text)) / 2;
        // drawText places text on its baseline, so adding the ascent puts the top of the text at
        // labeltop.
        p.drawText(QPoint(x, b.labeltop + metrics.ascent()), text);
    }

    // The strip is filled after the buttons but before the pictures, so the pictures lie on top of
    // it.
    if (!page.strip.isEmpty())
        p.fillRect(page.strip, Qt::white);
    if (page.pictures) {
        p.drawImage(page.picture2, art.picture2);
        p.drawImage(page.picture3, art.picture3);
    }

    const QFont titlefont = IntroPainter::titlefont(page.look, W);
    p.setFont(titlefont);
    p.setPen(IntroLayout::titlecolour());
    const QFontMetrics metrics(titlefont, p.device());
    // The title is drawn last, on top of everything else, with its top at page.title.
    p.drawText(QPoint(page.title.x(), page.title.y() + metrics.ascent()), title());
}

void IntroPainter::drawstars(QPainter &p, const IntroLayout::page &page)
{
    // Stars are drawn without antialiasing, unlike the page itself.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const IntroLayout::star &s : page.stars) {
        // The first look draws big stars with their symbols; every other look draws small stars,
        // whose outer shape also depends on the page width.
        if (page.look == IntroLayout::Look::first)
            tekenster2(p, s, IntroLayout::framecolour(), IntroLayout::pagecolour());
        else
            tekenster(
                p, s, page.client.width(), IntroLayout::framecolour(), IntroLayout::pagecolour());
    }
}

void IntroPainter::tekenster2(
    QPainter &p, const IntroLayout::star &s, const QColor &outer, const QColor &inner)
{
    p.setPen(QPen(outer, 1));
    p.setBrush(outer);
    p.drawPolygon(IntroLayout::bigstarouter(s.centre, s.size));
    p.setBrush(inner);
    p.drawPolygon(IntroLayout::bigstarinner(s.centre, s.size));

    // The symbol is outlined 3 pixels wide in the label colour, without fill, over the inner
    // polygon.
    p.setPen(QPen(IntroLayout::labelcolour(), 3));
    p.setBrush(Qt::NoBrush);
    switch (s.symbol) {
    case IntroLayout::Symbol::circle:
        p.drawEllipse(IntroLayout::circlesymbol(s.centre, s.size));
        break;
    case IntroLayout::Symbol::triangle:
        p.drawPolygon(IntroLayout::trianglesymbol(s.centre, s.size));
        break;
    case IntroLayout::Symbol::square:
        p.drawRect(IntroLayout::squaresymbol(s.centre, s.size));
        break;
    case IntroLayout::Symbol::none:
        break;
    }
}

void IntroPainter::tekenster(
    QPainter &p, const IntroLayout::star &s, int width, const QColor &outer, const QColor &inner)
{
    p.setPen(QPen(outer, 1));
    p.setBrush(outer);
    // Only the outer polygon of a small star depends on the width; the inner one uses just the
    // centre and size.
    p.drawPolygon(IntroLayout::smallstarouter(s.centre, s.size, width));
    p.setBrush(inner);
    p.drawPolygon(IntroLayout::smallstarinner(s.centre, s.size));
}
