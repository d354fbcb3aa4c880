/*
 * Decides how an item's target is opened: as an image, judged by its extension, or through the
 * desktop as a URL.
 */
#include "shelltarget.h"

#include "model/paths.h"

bool isimagetarget(const QString &target)
{
    const qsizetype dot = target.lastIndexOf(u'.');
    // The dot must come after the last separator or drive colon. In "C:\a.b\foto" the dot belongs
    // to a folder, so there is no extension.
    const qsizetype cut
        = qMax(qMax(target.lastIndexOf(u'\\'), target.lastIndexOf(u'/')), target.lastIndexOf(u':'));
    if (dot < 0 || dot < cut)
        return false;
    QString extension = target.mid(dot).toUpper();
    if (extension.endsWith(u'"'))
        extension.chop(1);
    return extension == u".JPG" || extension == u".JPEG" || extension == u".BMP";
}

QUrl shelltargeturl(const QString &target, const QString &guidefolder)
{
    QString name = target;
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"'))
        name = name.mid(1, name.size() - 2);
    if (name.isEmpty())
        return QUrl();
    // A scheme of more than one letter: a drive letter is no scheme.
    const QUrl asurl(name, QUrl::StrictMode);
    // "C:\x.doc" parses with the scheme "c", one letter long, so it falls through to a local file.
    if (asurl.isValid() && asurl.scheme().size() > 1)
        return asurl;
    if (name.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl::fromUserInput(name);
    return QUrl::fromLocalFile(absolutename(name, guidefolder));
}
