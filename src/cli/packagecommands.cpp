// routello files, pack and overview: a guide's file collection, its zip package without the
// dialog, and its overview, for teachers who package many guides and for tests.

#include "arguments.h"
#include "command.h"

#include "model/filecollection.h"
#include "model/guidefile.h"
#include "model/overview.h"
#include "model/settings.h"
#include "package/overviewdocument.h"
#include "package/zippackage.h"
#include "launch/filecheck.h"
#include "launch/filecheckreport.h"

#include <QDir>
#include <QFileInfo>

namespace
{

// The names the collection refused, as the file check's lines; true when there were any.
bool sayrefused(const filecollection &files, const QString &guidename, bool asproblems)
{
    // With asproblems the lines go to stdout as one block, the way pack prints its problems.
    // Otherwise each line goes to stderr, so that stdout keeps only the file rows of the files
    // command.
    const QStringList lines = refusedlines(files, guidename);
    if (lines.isEmpty())
        return false;
    if (asproblems)
        out((lines.join(u'\n') + u'\n').toUtf8());
    else
        for (const QString &line : lines)
            err(line);
    return true;
}

} // namespace

// Prints one tab-separated row per collected file: key, name, relative folder, size, local
// modification time, and 1 or 0 for ticked by default. Refused names go to stderr, but the exit
// code stays 0.
int filescommand(const arguments &args)
{
    guidereadresult read;
    if (!prepare(args.value("ini"), args.at(0), read))
        return 1;
    const filecollection files = collectfiles(*read.doc, QDir::currentPath());
    if (files.failed()) {
        err(files.error);
        return 1;
    }
    // One file a line, one field a column: no field may break either.
    QByteArray text;
    for (const collectedfile &f : files.files) {
        const tbestand &e = f.entry;
        text += (shownname(f.key) + u'\t' + shownname(e.name) + u'\t' + shownname(e.relfolder)
            + u'\t' + QString::number(e.size) + u'\t'
            + e.date.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + u'\t'
            + (tickedbydefault(e) ? u'1' : u'0') + u'\n')
                    .toUtf8();
    }
    out(text);
    sayrefused(files, shownname(read.doc->filename), false);
    return 0;
}

// Runs in a fixed order: file check, problem lines, collection, refused names, choice of entries,
// zip. Any stage that fails returns 1 before writing starts, so a zip is written only for a guide
// whose check and collection reported nothing.
int packcommand(const arguments &args)
{
    guidereadresult read;
    if (!prepare(args.value("ini"), args.at(0), read))
        return 1;
    const tstartplanning &guide = *read.doc;
    const filecheckresult check = checkguidefiles(guide, settings(), QDir::currentPath());
    for (const QString &warning : check.warnings)
        err(warning);
    if (check.failed()) {
        err(check.error);
        return 1;
    }
    QStringList problems = problemlines(check.problems);
    if (!problems.isEmpty()) {
        // A stored name may hold a line break; each problem stays one line.
        for (QString &line : problems)
            line = shownname(line);
        out((problems.join(u'\n') + u'\n').toUtf8());
        return 1;
    }
    const filecollection files = collectfiles(guide, QDir::currentPath());
    if (files.failed()) {
        err(files.error);
        return 1;
    }
    if (sayrefused(files, shownname(guide.filename), true))
        return 1;
    QList<qsizetype> chosen;
    // With --all, every index of the collection is chosen, so three files give 0, 1 and 2;
    // otherwise only the entries tickedentries returns.
    if (args.isset("all")) {
        for (qsizetype i = 0; i < files.files.size(); ++i)
            chosen.append(i);
    } else {
        chosen = tickedentries(files);
    }
    // The zip's name comes from the guide's absolute path. --new selects renew, and without it the
    // existing zip is updated.
    const zipwriteresult written
        = writezip(archivename(QFileInfo(guide.fullpath).absoluteFilePath()),
            zipmembers(files, chosen), args.isset("new") ? zipmode::renew : zipmode::update);
    if (!written.ok()) {
        err(written.error);
        // When the write left the zip damaged, an extra line follows the error and mentions --new.
        if (written.damaged)
            err(QStringLiteral("Met --new komt er een nieuw zipbestand voor in de plaats."));
        return 1;
    }
    out((zipreport(written) + u'\n').toUtf8());
    return 0;
}

// The parts are parsed before the guide is read, so an unknown part exits with 2 without opening
// any file. Without --parts the default overviewoptions are used.
int overviewcommand(const arguments &args)
{
    const QString &file = args.at(0);
    overviewoptions options;
    if (args.isset("parts")) {
        // --parts first switches all four parts off; only the parts it names are switched back on,
        // so an empty list leaves every part off.
        options = { false, false, false, false };
        // Splitting skips empty pieces and each piece is trimmed, so "tekstvenster, ontop" and
        // "tekstvenster,,ontop" both give the same two parts.
        for (const QString &part : args.value("parts").split(u',', Qt::SkipEmptyParts)) {
            const QString p = part.trimmed();
            if (p == QLatin1String("tekstvenster"))
                options.itemtext = true;
            else if (p == QLatin1String("bestanden"))
                options.files = true;
            else if (p == QLatin1String("ontop"))
                options.ontop = true;
            else if (p == QLatin1String("gelinkt"))
                options.linkedguides = true;
            else
                return usageerror(QStringLiteral("onbekend deel '%1'; kies uit "
                                                 "tekstvenster,bestanden,ontop,gelinkt")
                                      .arg(p));
        }
    }
    guidereadresult read;
    // The guide is read without prepare, since overview takes no --ini option.
    if (!readguideorsay(file, read))
        return 1;
    const overviewresult overview = buildoverview(*read.doc, options, QDir::currentPath());
    // Warnings are reported, but the exit code stays 0.
    warn(overview.warnings);
    out(args.isset("html") ? overviewhtml(overview.entries, QFileInfo(file).fileName())
                           : overviewtext(overview.entries));
    return 0;
}
