/*
 * Paints a picture and a bold Arial title. The picture is by default a JPEG read from the
 * compiled-in resources. On each paint the picture's rectangle, the title's point size and the
 * title's top are recomputed from the current window size through FrontPageLayout.
 */
#include "frontpage.h"

#include "model/frontpagelayout.h"
#include "model/jpegimage.h"

#include <QFile>
#include <QPainter>

static void loadartwork()
{
    // The art lives in a static library; name it so the linker keeps it.
    Q_INIT_RESOURCE(artwork);
}

FrontPage::FrontPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("voorpagina"));
    m_picture = builtinpicture();
}

QImage FrontPage::builtinpicture()
{
    loadartwork();
    QFile file(QStringLiteral(":/artwork/front.jpg"));
    // A resource that cannot be opened gives a null image.
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return JpegImage::decode(file.readAll());
}

QFont FrontPage::titlefont(int pagewidth)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // At least 1 point, since a font's point size must be positive.
    font.setPointSize(qMax(1, FrontPageLayout::titlepoints(pagewidth)));
    return font;
}

void FrontPage::setpicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void FrontPage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect picture = FrontPageLayout::picturerect(size(), m_picture.size());
    if (!picture.isEmpty()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(picture, m_picture);
    }
    const QFont font = titlefont(width());
    p.setFont(font);
    p.setPen(titlecolour());
    const QFontMetrics metrics(font, this);
    // With no picture, the title is placed against a zero-height strip across the middle of the
    // window.
    const int top = FrontPageLayout::titletop(
        picture.isEmpty() ? QRect(0, height() / 2, width(), 0) : picture, metrics.height());
    // Centred on the window's width, its top at `top`; nothing painted behind the letters.
    const int textwidth = metrics.horizontalAdvance(title());
    // Worked: in an 800 px window a 300 px title starts at x = 250. The baseline is top plus the
    // ascent, so the letters begin at top.
    p.drawText(QPoint((width() - textwidth) / 2, top + metrics.ascent()), title());
}
