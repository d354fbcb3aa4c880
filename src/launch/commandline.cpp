#include "commandline.h"

#include "model/itemkind.h"
#include "model/paths.h"
#include "model/settings.h"
#include "model/tstarter.h"

#include <QStringList>

namespace
{

bool isblank(QChar c)
{
    return c.unicode() <= 0x20;
}

// Blanks and control characters off both ends, as the system's trim does.
QString trimblanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isblank(text.at(begin)))
        ++begin;
    while (end > begin && isblank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// What the sibling programs read as the on-top window's place, in percent of the screen. The
// map program leaves out a height that is not above 0; the others write every value but -1.
QString ontopoptions(const tstarter &item, bool maprule)
{
    QString options;
    if (item.ontopleft != -1)
        options += QStringLiteral(" L") + QString::number(item.ontopleft);
    if (item.ontopwidth != -1)
        options += QStringLiteral(" W") + QString::number(item.ontopwidth);
    if (item.ontoptop != -1)
        options += QStringLiteral(" T") + QString::number(item.ontoptop);
    if (maprule ? item.ontopheight > 0 : item.ontopheight != -1)
        options += QStringLiteral(" H") + QString::number(item.ontopheight);
    if (!item.showontop)
        options += QStringLiteral(" NOSHOW");
    return options;
}

} // namespace

QString quoteifspaced(const QString &text)
{
    const QString trimmed = trimblanks(text);
    if (trimmed.contains(u' '))
        return u'"' + trimmed + u'"';
    return trimmed;
}

QString itemcommandline(const tstarter &item, const QString &guidefolder)
{
    const tsettings &s = settings();
    // Blanks around a stored name are no part of it, so they go before it is expanded.
    const auto file = [&](const QString &name) {
        return quoteifspaced(absolutename(trimblanks(name), guidefolder));
    };
    const auto program = [&](tsettings::program p) { return quoteifspaced(s.absolute[p]); };

    switch (item.kind) {
    case kindnumora: {
        const QString section
            = item.numorasection >= 0 ? QString::number(item.numorasection) : QString();
        const QStringList parts { program(tsettings::numora), section, file(item.numoradocument),
            file(item.numoraini), file(item.numoraontop), file(item.numoralessons) };
        return parts.join(u' ') + ontopoptions(item, false) + QStringLiteral(" TOONINFO");
    }
    case kindcurvix: {
        const QString section
            = item.curvixsection >= 1 ? QString::number(item.curvixsection) : QString();
        const QStringList parts { program(tsettings::gc), section, file(item.curvixdocument),
            file(item.curvixini), file(item.curvixontop), file(item.curvixlessons) };
        return parts.join(u' ') + ontopoptions(item, false) + QStringLiteral(" TOONINFO");
    }
    case kindbreinix: {
        const QStringList parts { program(tsettings::mindmap), file(item.breinixdocument),
            file(item.breinixontop) };
        return parts.join(u' ') + ontopoptions(item, false);
    }
    case kindlectoro: {
        const QStringList parts { program(tsettings::vragen), file(item.lectorodocument),
            file(item.lectoroontop) };
        return parts.join(u' ') + ontopoptions(item, false);
    }
    case kindatlaro: {
        // The empty third part is where the map program once took a second document.
        const QStringList parts { program(tsettings::kaart), file(item.atlarodocument), QString(),
            file(item.atlaroontop) };
        QString line = parts.join(u' ');
        if (item.atlaronumber != -1)
            line += u' ' + QString::number(item.atlaronumber);
        line += QStringLiteral(" P") + QString::number(item.atlaroview);
        if (item.atlarolevel != 0)
            line += QStringLiteral(" LEVEL") + QString::number(item.atlarolevel);
        return line + ontopoptions(item, true);
    }
    case kindextraprogram:
        return quoteifspaced(item.extraprogram) + u' ' + file(item.extradocument);
    case kindassociation:
        return quoteifspaced(item.associationfile);
    case kindmedia:
        return quoteifspaced(item.mediafile);
    default:
        return QString();
    }
}
