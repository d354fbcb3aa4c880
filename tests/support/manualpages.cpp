/*
 * Checks the manual's XHTML pages. readmanualpage collects the ids, links and picture sources of
 * one page. deadreference and deadhelpurl resolve a reference to a file and fragment, then share
 * deadtarget, which reads the target page again to look for the anchor.
 */
#include "manualpages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

manualpage readmanualpage(const QString &path)
{
    manualpage page;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        page.error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return page;
    }
    QXmlStreamReader xml(&file);
    // Only start elements matter; an id on any element counts as an anchor.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.hasAttribute(QStringLiteral("id")))
            page.ids.insert(attributes.value(QStringLiteral("id")).toString());
        const QStringView name = xml.name();
        if ((name == u"a" || name == u"link") && attributes.hasAttribute(QStringLiteral("href")))
            page.links.append(attributes.value(QStringLiteral("href")).toString());
        if (name == u"img")
            page.pictures.append(attributes.value(QStringLiteral("src")).toString());
    }
    // A read error keeps what was collected before it, and the message carries the line number.
    if (xml.hasError())
        page.error
            = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return page;
}

namespace
{

QString deadtarget(
    const QString &manualfolder, const QString &file, const QString &fragment, const QString &what)
{
    const QString root = QDir::cleanPath(QFileInfo(manualfolder).absoluteFilePath());
    const QString target = QDir::cleanPath(file);
    // The added slash keeps a sibling folder such as manual2 from passing as inside manual; a
    // relative target never matches the absolute root.
    if (!target.startsWith(root + u'/'))
        return QStringLiteral("%1 lies outside the manual").arg(what);
    if (!QFileInfo(target).isFile())
        return QStringLiteral("%1: no file %2").arg(what, target);
    // Without a fragment, an existing file is enough.
    if (fragment.isEmpty())
        return QString();
    const manualpage page = readmanualpage(target);
    if (!page.error.isEmpty())
        return page.error;
    if (!page.ids.contains(fragment))
        return QStringLiteral("%1: no anchor #%2 in %3").arg(what, fragment, target);
    return QString();
}

} // namespace

QString deadreference(
    const QString &manualfolder, const QString &pagepath, const QString &reference)
{
    const QUrl url(reference);
    if (!url.scheme().isEmpty())
        return QString();
    const QString what = QStringLiteral("%1 in %2").arg(reference, QFileInfo(pagepath).fileName());
    const QString path = url.path();
    if (path.isEmpty() && url.fragment().isEmpty())
        return QStringLiteral("%1: empty").arg(what);
    // A fragment-only reference such as #top points into the page itself; a path is resolved
    // against the page's folder.
    const QString file = path.isEmpty() ? pagepath : QFileInfo(pagepath).dir().filePath(path);
    return deadtarget(manualfolder, file, url.fragment(), what);
}

QString deadhelpurl(const QString &manualfolder, const QUrl &url)
{
    // Help URLs must be file URLs; their path is used as given.
    if (!url.isLocalFile())
        return QStringLiteral("%1 is no local file").arg(url.toString());
    return deadtarget(manualfolder, url.toLocalFile(), url.fragment(), url.toString());
}
