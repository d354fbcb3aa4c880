#include "itemfilecheck.h"

#include "storedfilefinder.h"

#include "model/itemkind.h"
#include "model/tstarter.h"

namespace
{

bool iswebaddress(const QString &name, bool anycase)
{
    // https is accepted too: a link that is not a file is never a missing file.
    if (anycase) {
        const QString upper = name.toUpper();
        return upper.contains(QLatin1String("WWW.")) || upper.contains(QLatin1String("HTTP://"))
            || upper.contains(QLatin1String("HTTPS://"));
    }
    return name.contains(QLatin1String("WWW.")) || name.contains(QLatin1String("http://"))
        || name.contains(QLatin1String("https://"));
}

} // namespace

itemfiles itemfilesof(const tstarter &item)
{
    itemfiles result;
    result.key = &item;
    result.caption = item.caption;
    result.kind = item.kind;
    auto add = [&](const QString &name, int blanks, namedfile::rule how = namedfile::plain) {
        result.files.append({ name, blanks, how });
    };
    switch (item.kind) {
    case kindnumora:
        add(item.numoradocument, 6);
        add(item.numoraini, 6);
        add(item.numoraontop, 6);
        add(item.breinixontop, 6);
        add(item.numoralessons, 6);
        break;
    case kindcurvix:
        add(item.curvixdocument, 6);
        add(item.curvixontop, 6);
        add(item.curvixini, 6);
        add(item.curvixlessons, 6);
        break;
    case kindassociation:
        add(item.associationfile, 6, namedfile::association);
        break;
    case kindmedia:
        add(item.mediafile, 5, namedfile::media);
        break;
    case kindextraprogram:
        add(item.extraprogram, 4, namedfile::program);
        add(item.extradocument, 5);
        break;
    case kindguide:
        add(item.linkedguide, 5);
        break;
    case kindbreinix:
        add(item.breinixdocument, 5);
        add(item.breinixontop, 6);
        break;
    case kindlectoro:
        add(item.lectorodocument, 5);
        add(item.lectoroontop, 6);
        break;
    case kindatlaro:
        add(item.atlarodocument, 5);
        add(item.atlaroontop, 6);
        break;
    default:
        break;
    }
    return result;
}

QList<fileproblem> checkitemfiles(const itemfiles &item, const QString &guidename,
    const QString &folder, storedfilefinder &finder)
{
    QList<fileproblem> problems;
    auto problem = [&](fileproblem::form what, const QString &name, int blanks) {
        fileproblem p;
        p.what = what;
        p.guidename = guidename;
        p.caption = item.caption;
        p.name = name;
        p.blanks = blanks;
        problems.append(p);
    };
    for (const namedfile &file : item.files) {
        const QString &name = file.name;
        switch (file.how) {
        case namedfile::plain:
            if (!name.isEmpty() && !finder.exists(name, folder))
                problem(fileproblem::missingfile, name, file.blanks);
            break;
        case namedfile::association:
            if (!finder.exists(name, folder) && !iswebaddress(name, true))
                problem(fileproblem::missingfile, name, file.blanks);
            break;
        case namedfile::media:
            if (name.isEmpty())
                problem(fileproblem::missingmedianame, QString(), 0);
            else if (!finder.exists(name, folder) && !iswebaddress(name, false))
                problem(fileproblem::missingfile, name, file.blanks);
            break;
        case namedfile::program:
            if (name.isEmpty())
                problem(fileproblem::missingextraprogram, QString(), 0);
            else if (!finder.exists(name, folder))
                problem(fileproblem::missingfile, name, file.blanks);
            break;
        }
    }
    return problems;
}
