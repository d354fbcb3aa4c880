/*
 * A combo box of colour swatches in which each entry's item data holds its colour, except the last
 * entry, which has no data and opens the colour dialog. m_last keeps the last real colour entry,
 * so colour() never reads the dialog entry and a cancelled dialog can restore it. addcolour
 * inserts before that entry, so colours added later by setcolour or the dialog keep it last.
 */
#include "colourbox.h"

#include "lookdialogs.h"

#include <QPainter>
#include <QPixmap>

namespace
{

constexpr int swatchsize = 16;

QIcon swatch(const QColor &colour)
{
    QPixmap pixmap(swatchsize, swatchsize);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, swatchsize - 1, swatchsize - 1);
    return QIcon(pixmap);
}

} // namespace

ColourBox::ColourBox(const QColor &initial, const QString &initialname, QWidget *parent)
    : QComboBox(parent)
{
    setIconSize(QSize(swatchsize, swatchsize));
    addcolour(initial, initialname);
    const std::pair<QRgb, const char *> standard[] = {
        { 0x000000, "Zwart" },
        { 0x800000, "Kastanjebruin" },
        { 0x008000, "Groen" },
        { 0x808000, "Olijfgroen" },
        { 0x000080, "Marineblauw" },
        { 0x800080, "Paars" },
        { 0x008080, "Blauwgroen" },
        { 0x808080, "Grijs" },
        { 0xC0C0C0, "Zilver" },
        { 0xFF0000, "Rood" },
        { 0x00FF00, "Limoen" },
        { 0xFFFF00, "Geel" },
        { 0x0000FF, "Blauw" },
        { 0xFF00FF, "Fuchsia" },
        { 0x00FFFF, "Aqua" },
        { 0xFFFFFF, "Wit" },
    };
    for (const auto &[rgb, name] : standard)
        addcolour(QColor(rgb), QString::fromUtf8(name));
    // This entry gets no item data, and addcolour and chosen depend on that to recognise it.
    addItem(QStringLiteral("Meer kleuren..."));
    setCurrentIndex(0);
    connect(this, &QComboBox::activated, this, &ColourBox::chosen);
}

QColor ColourBox::colour() const
{
    // Reads m_last, not the current index, so the previous colour is returned while the dialog
    // entry is showing.
    return itemData(m_last).value<QColor>();
}

void ColourBox::setcolour(const QColor &colour)
{
    int index = -1;
    // The search skips the last entry and stops at the first match, so a colour listed twice
    // selects its earlier entry.
    for (int i = 0; i < count() - 1 && index < 0; ++i)
        if (itemData(i).value<QColor>() == colour)
            index = i;
    if (index < 0)
        index = addcolour(colour, colour.name().toUpper());
    m_last = index;
    setCurrentIndex(index);
}

void ColourBox::chosen(int index)
{
    if (index < count() - 1) {
        m_last = index;
        return;
    }
    // The dialog opens at the current colour; an invalid result reselects the previous entry.
    const QColor picked = LookDialogs::current().colour(this, colour());
    if (picked.isValid())
        setcolour(picked);
    else
        setCurrentIndex(m_last);
}

int ColourBox::addcolour(const QColor &colour, const QString &name)
{
    // Before "Meer kleuren...", which stays last.
    const int at = count() > 0 && !itemData(count() - 1).isValid() ? count() - 1 : count();
    // While the constructor fills the list, the last item still holds a colour, so entries are
    // appended. Once the data-less entry exists they go just before it, and the returned index is
    // where the colour landed.
    insertItem(at, swatch(colour), name, colour);
    return at;
}
