#include "guidelook.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>

namespace
{

// Index of a system colour code in the order the toolkit numbers them.
QPalette::ColorRole systemrole(int index, QPalette::ColorGroup &group)
{
    group = QPalette::Active;
    switch (index) {
    case 1: // background (desktop)
    case 4: // menu
    case 15: // button face
        return QPalette::Button;
    case 5: // window
        return QPalette::Base;
    case 7: // menu text
    case 8: // window text
        return QPalette::Text;
    case 9: // caption text
    case 18: // button text
        return QPalette::ButtonText;
    case 13:
        return QPalette::Highlight;
    case 14:
        return QPalette::HighlightedText;
    case 16: // button shadow
        return QPalette::Mid;
    case 17: // grey text
        group = QPalette::Disabled;
        return QPalette::Text;
    case 20: // button highlight
        return QPalette::Light;
    case 21: // dark shadow
        return QPalette::Shadow;
    case 23: // info text
        return QPalette::ToolTipText;
    case 24: // info background
        return QPalette::ToolTipBase;
    default:
        return QPalette::Window;
    }
}

} // namespace

QColor GuideLook::colour(qint32 value)
{
    const quint32 v = quint32(value);
    if (v & 0x80000000u) {
        QPalette::ColorGroup group;
        const QPalette::ColorRole role = systemrole(int(v & 0xFF), group);
        return QGuiApplication::palette().color(group, role);
    }
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QFont GuideLook::font(const guidefont &f)
{
    QFont font(f.name);
    // A positive height includes the internal leading, about a fifth of it.
    const int pixels = f.height < 0 ? -f.height : (f.height * 4 + 2) / 5;
    if (pixels > 0)
        font.setPixelSize(pixels);
    font.setBold(f.style & guidefont::bold);
    font.setItalic(f.style & guidefont::italic);
    font.setUnderline(f.style & guidefont::underline);
    font.setStrikeOut(f.style & guidefont::strikeout);
    if (f.pitch == guidefont::fixedpitch)
        font.setFixedPitch(true);
    return font;
}

qint32 GuideLook::colourvalue(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return qint32(quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16));
}

qint32 GuideLook::colourvalue(const QColor &colour, qint32 previous)
{
    return colour.rgb() == GuideLook::colour(previous).rgb() ? previous : colourvalue(colour);
}

guidefont GuideLook::guidefontof(const QFont &font, const QColor &colour, const guidefont &previous)
{
    guidefont f = previous;
    f.name = font.family();
    f.style = (font.bold() ? guidefont::bold : 0) | (font.italic() ? guidefont::italic : 0)
        | (font.underline() ? guidefont::underline : 0)
        | (font.strikeOut() ? guidefont::strikeout : 0);
    if (font.pixelSize() > 0)
        f.height = -font.pixelSize();
    else if (font.pointSizeF() > 0)
        f.height = -qRound(font.pointSizeF() * 96.0 / 72.0);
    if (font.fixedPitch())
        f.pitch = guidefont::fixedpitch;
    else if (f.pitch == guidefont::fixedpitch)
        f.pitch = guidefont::defaultpitch;
    f.colour = colourvalue(colour, previous.colour);
    return f;
}

void GuideLook::showheading(
    QLabel *label, const QString &text, const guidefont &font, const QColor &colour)
{
    label->setText(text);
    label->setFont(GuideLook::font(font));
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, GuideLook::colour(font.colour));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    // A fixed height, so that the strip under the tree is measured against what is shown.
    label->setFixedHeight(label->sizeHint().height());
}
