/*
 * Draws toolbar icons as a short sign centred on a transparent 32-pixel square. glyph applies font
 * style flags so the sign mirrors its command, and swatch adds a colour bar under the sign.
 * signfont picks the pixel size from the sign's length, so longer signs still fit.
 */
#include "toolbaricons.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace toolbaricons {

namespace {
constexpr int side = 32; // drawn at twice the shown size for sharp high-density screens

QFont signfont(const QString &sign)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // One character is 24 px, two are 16, and three or more are 12.
    font.setPixelSize(sign.size() <= 1 ? 24 : sign.size() == 2 ? 16 : 12);
    return font;
}
} // namespace

QIcon glyph(const QString &sign, bool bold, bool italic, bool underline, bool strikeout,
    bool overline)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = signfont(sign);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeout);
    font.setOverline(overline);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, sign);
    painter.end();
    return QIcon(pixmap);
}

QIcon swatch(const QString &sign, const QColor &colour)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(signfont(sign));
    painter.setPen(Qt::black);
    // The sign keeps the upper 24 pixels. The bar fills a 28×6 strip that stays 2 pixels from the
    // sides and the bottom.
    painter.drawText(QRect(0, 0, side, side - 8), Qt::AlignCenter, sign);
    painter.fillRect(QRect(2, side - 8, side - 4, 6), colour);
    painter.end();
    return QIcon(pixmap);
}

} // namespace toolbaricons
