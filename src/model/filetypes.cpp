/*
 * Holds a fixed table of the sibling programs and their document types, built once on first use
 * and shared by reference, plus the guide's own type and a builder for file-dialog filters.
 * siblingfiletypes owns the table. filetypesof looks up an entry and returns a pointer into it.
 * filedialogfilter turns any list of types into the text a file dialog takes as its filter.
 */
#include "filetypes.h"

namespace
{

// Entries follow the order of the associations, so adding or moving one changes that order.
// filetypesof matches on the setting in the first field and takes the first match, so a second
// entry with the same setting would never be found.
QList<programfiletypes> maketable()
{
    // Numora and Curvix each have a family of documents; the others one type each. The lessons
    // that Lectoro plays are made with Tutorix, so both share the type.
    const filetype lessons { QStringLiteral("Lectoro-lessen"), { QStringLiteral("vrg") } };
    return {
        { tsettings::numora, QStringLiteral("Numora"), QStringLiteral("NUMORA"),
            { { QStringLiteral("Numora-gegevens"), { QStringLiteral("nmr") } },
                { QStringLiteral("Numora-tabellen"), { QStringLiteral("nmt") } },
                { QStringLiteral("Numora-grafieken"), { QStringLiteral("nmg") } },
                { QStringLiteral("Numora-steekproeven"), { QStringLiteral("nms") } },
                { QStringLiteral("Numora-kruistabellen"), { QStringLiteral("nmk") } },
                { QStringLiteral("Numora-verdelingen"), { QStringLiteral("nmv") } },
                { QStringLiteral("Numora-uitvoer"), { QStringLiteral("nmu") } } } },
        { tsettings::gc, QStringLiteral("Curvix"), QStringLiteral("CURVIX.EXE"),
            { { QStringLiteral("Curvix-grafieken"), { QStringLiteral("cvx") } },
                { QStringLiteral("Curvix-functies"), { QStringLiteral("cvf") } },
                { QStringLiteral("Curvix-punten"), { QStringLiteral("cvp") } },
                { QStringLiteral("Curvix-tabellen"), { QStringLiteral("cvt") } },
                { QStringLiteral("Curvix-differentiaalvergelijkingen"), { QStringLiteral("cvd") } },
                { QStringLiteral("Curvix-meetkunde"), { QStringLiteral("cvm") } },
                { QStringLiteral("Curvix-schuifregelaars"), { QStringLiteral("cvs") } },
                { QStringLiteral("Curvix-lijsten"), { QStringLiteral("cvl") } },
                { QStringLiteral("Curvix-kegelsneden"), { QStringLiteral("cvk") } } } },
        { tsettings::rvf, QStringLiteral("Notaro"), QStringLiteral("notaro.exe"),
            { { QStringLiteral("RichView-bestanden"), { QStringLiteral("rvf") } } } },
        { tsettings::kaart, QStringLiteral("Atlaro"), QStringLiteral("ATLARO"),
            { { QStringLiteral("Atlaro-kaarten"), { QStringLiteral("atl") } } } },
        { tsettings::mindmap, QStringLiteral("Breinix"), QStringLiteral("Breinix"),
            { { QStringLiteral("Breinix-mindmaps"), { QStringLiteral("bnx") } } } },
        { tsettings::tutorix, QStringLiteral("Tutorix"), QStringLiteral("Tutorix"), { lessons } },
        { tsettings::vragen, QStringLiteral("Lectoro"), QStringLiteral("LECTORO"), { lessons } },
    };
}

} // namespace

// Types are joined in their own order and repeats are kept; for Tutorix and for Lectoro the result
// is just "vrg".
QStringList programfiletypes::extensions() const
{
    QStringList all;
    for (const filetype &type : types)
        all += type.extensions;
    return all;
}

const QList<programfiletypes> &siblingfiletypes()
{
    // A function-local static, so the table is built once, on the first call, and the returned
    // reference stays valid for the rest of the run.
    static const QList<programfiletypes> table = maketable();
    return table;
}

const programfiletypes *filetypesof(tsettings::program program)
{
    // A linear search that returns the first entry with that setting, or null when none has it.
    // The pointer points into the static table, so it stays valid and is never freed by the
    // caller.
    for (const programfiletypes &entry : siblingfiletypes())
        if (entry.program == program)
            return &entry;
    return nullptr;
}

const filetype &guidefiletype()
{
    static const filetype guide { QStringLiteral("Routello"), { QStringLiteral("rto") } };
    return guide;
}

QString filedialogfilter(const QList<filetype> &types)
{
    // Each extension yields two patterns whatever case it is stored in: "Rto" gives "*.rto *.RTO".
    const auto patterns = [](const QStringList &extensions) {
        QStringList out;
        for (const QString &extension : extensions)
            out << QStringLiteral("*.") + extension.toLower()
                << QStringLiteral("*.") + extension.toUpper();
        return out.join(u' ');
    };
    QStringList filters;
    QStringList all;
    for (const filetype &type : types)
        all += type.extensions;
    // The combined entry is added only for two or more types. For the guide type alone the result
    // is "Routello (*.rto *.RTO);;Alle bestanden (*)". For an empty list it is just "Alle
    // bestanden (*)".
    if (types.size() > 1)
        filters << QStringLiteral("Alle documenten (%1)").arg(patterns(all));
    for (const filetype &type : types)
        filters << QStringLiteral("%1 (%2)").arg(type.description, patterns(type.extensions));
    filters << QStringLiteral("Alle bestanden (*)");
    return filters.join(QStringLiteral(";;"));
}
