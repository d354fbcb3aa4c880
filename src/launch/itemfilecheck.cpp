/*
 * Turns an item into the list of names its kind tests, then checks that list for problems.
 * itemfilesof builds the list from the fieldrules table, and checkitemfiles tests each name
 * through a shared storedfilefinder. Each listed name carries its report spacing and a rule. The
 * rule decides whether an empty name, a web address or a name the finder cannot find counts as a
 * problem.
 */
#include "itemfilecheck.h"

#include "neededprogram.h"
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

// Which names each kind tests, in the order the check tests them.
struct fieldrule {
    qint32 kind;
    // A pointer to the tstarter member that holds the name.
    QString tstarter::*field;
    // The blanks put between caption and name in the report line.
    int blanks;
    namedfile::rule how;
};
// Rows are tested in table order, which is the order of an item's problems; a kind with no row
// tests no names.
const fieldrule fieldrules[] = {
    { kindnumora, &tstarter::numoradocument, 6, namedfile::plain },
    { kindnumora, &tstarter::numoraini, 6, namedfile::plain },
    { kindnumora, &tstarter::numoraontop, 6, namedfile::plain },
    { kindnumora, &tstarter::breinixontop, 6, namedfile::plain },
    { kindnumora, &tstarter::numoralessons, 6, namedfile::plain },
    { kindcurvix, &tstarter::curvixdocument, 6, namedfile::plain },
    { kindcurvix, &tstarter::curvixontop, 6, namedfile::plain },
    { kindcurvix, &tstarter::curvixini, 6, namedfile::plain },
    { kindcurvix, &tstarter::curvixlessons, 6, namedfile::plain },
    { kindassociation, &tstarter::associationfile, 6, namedfile::association },
    { kindmedia, &tstarter::mediafile, 5, namedfile::media },
    { kindextraprogram, &tstarter::extraprogram, 4, namedfile::program },
    { kindextraprogram, &tstarter::extradocument, 5, namedfile::plain },
    { kindguide, &tstarter::linkedguide, 5, namedfile::plain },
    { kindbreinix, &tstarter::breinixdocument, 5, namedfile::plain },
    { kindbreinix, &tstarter::breinixontop, 6, namedfile::plain },
    { kindlectoro, &tstarter::lectorodocument, 5, namedfile::plain },
    { kindlectoro, &tstarter::lectoroontop, 6, namedfile::plain },
    { kindatlaro, &tstarter::atlarodocument, 5, namedfile::plain },
    { kindatlaro, &tstarter::atlaroontop, 6, namedfile::plain },
};

} // namespace

itemfiles itemfilesof(const tstarter &item)
{
    itemfiles result;
    result.key = &item;
    result.caption = item.caption;
    result.kind = item.kind;
    result.program = neededprogram(item.kind);
    for (const fieldrule &rule : fieldrules) {
        // Every row of the item's kind is taken, so a kind can contribute several names.
        if (rule.kind == item.kind)
            result.files.append({ item.*rule.field, rule.blanks, rule.how });
    }
    return result;
}

QList<fileproblem> checkitemfiles(const itemfiles &item, const QString &guidename,
    const QString &folder, storedfilefinder &finder)
{
    QList<fileproblem> problems;
    // Fills the guide name and caption that every problem of this item shares.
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
            // A plain name that is empty is no problem.
            if (!name.isEmpty() && !finder.exists(name, folder))
                problem(fileproblem::missingfile, name, file.blanks);
            break;
        case namedfile::association:
            // An association that is a web address in any case is never reported missing.
            if (!finder.exists(name, folder) && !iswebaddress(name, true))
                problem(fileproblem::missingfile, name, file.blanks);
            break;
        case namedfile::media:
            // An empty media name is its own form, with no name and no blanks.
            if (name.isEmpty())
                problem(fileproblem::missingmedianame, QString(), 0);
            else if (!finder.exists(name, folder) && !iswebaddress(name, false))
                problem(fileproblem::missingfile, name, file.blanks);
            break;
        case namedfile::program:
            // An empty program name is its own form; otherwise the program is looked for like a
            // file, against the folder.
            if (name.isEmpty())
                problem(fileproblem::missingextraprogram, QString(), 0);
            else if (!finder.exists(name, folder))
                problem(fileproblem::missingfile, name, file.blanks);
            break;
        }
    }
    return problems;
}
