#include "introartwork.h"

#include "model/jpegimage.h"

#include <QFile>

static void loadartwork()
{
    // The art lives in a static library; name it so the linker keeps it.
    Q_INIT_RESOURCE(artwork);
}

QImage IntroArtwork::loadjpegfromexe(int number)
{
    loadartwork();
    QFile file(QStringLiteral(":/artwork/intro%1.jpg").arg(number));
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return JpegImage::decode(file.readAll());
}

QImage IntroArtwork::icon(const QString &name)
{
    loadartwork();
    return QImage(QStringLiteral(":/artwork/%1.png").arg(name.toLower()));
}
