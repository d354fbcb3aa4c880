#include "filecollection.h"

#include "itemkind.h"
#include "paths.h"
#include "plainfile.h"
#include "tstarter.h"
#include "tstartplanning.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace
{

// Blanks and control characters off both ends, as the stored names were trimmed on Windows.
QString trimmedname(const QString &name)
{
    qsizetype first = 0;
    qsizetype last = name.size();
    while (first < last && name.at(first).unicode() <= u' ')
        ++first;
    while (last > first && name.at(last - 1).unicode() <= u' ')
        --last;
    return name.mid(first, last - first);
}

// The real path of the guide's folder, resolved once for the whole collection.
const QByteArray &realroot(filecollection &list, const QString &guidefullpath)
{
    if (list.realroot.isEmpty())
        list.realroot = realfolder(QFileInfo(guidefullpath).absolutePath());
    return list.realroot;
}

bool addat(const QString &key, const QString &stored, const QString &path, filecollection &list,
    const QString &guidefullpath)
{
    collectedfile file { key, {} };
    if (!readtbestandat(
            stored, path, guidefullpath, file.entry, &list.error, realroot(list, guidefullpath)))
        return false;
    list.files.append(std::move(file));
    return true;
}

// A name with a control character is refused, never added: see refusedname.
bool refuse(const QString &name, filecollection &list)
{
    if (!hascontrolcharacter(name))
        return false;
    list.refused.append({ name, QString() });
    return true;
}

bool add(const QString &key, const QString &stored, filecollection &list,
    const QString &guidefullpath, const QString &basefolder)
{
    if (refuse(stored, list))
        return true;
    return addat(key, stored, absolutename(stored, basefolder), list, guidefullpath);
}

// Added as stored, without the existence test, once per list.
bool addonce(const QString &name, filecollection &list, const QString &guidefullpath,
    const QString &basefolder)
{
    for (const collectedfile &f : std::as_const(list.files))
        if (f.key.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return add(name, name, list, guidefullpath, basefolder);
}

// The files of one item, without its sub-items.
bool collectfilesof(const tstarter &item, filecollection &list, const QString &guidefullpath,
    const QString &basefolder)
{
    const auto existing = [&](std::initializer_list<const QString *> names) {
        for (const QString *name : names)
            if (!name->isEmpty() && !addexisting(*name, list, guidefullpath, basefolder))
                return false;
        return true;
    };
    switch (item.kind) {
    case kindnumora:
        return existing(
            { &item.numoradocument, &item.numoraontop, &item.numoralessons, &item.numoraini });
    case kindcurvix:
        if (!existing({ &item.curvixdocument, &item.curvixontop, &item.curvixlessons }))
            return false;
        return item.curvixini.isEmpty()
            || add(item.curvixini, item.curvixini, list, guidefullpath, basefolder);
    case kindassociation:
        return existing({ &item.associationfile });
    case kindmedia:
        return existing({ &item.mediafile });
    case kindextraprogram:
        return existing({ &item.extradocument, &item.extraprogram });
    case kindguide:
        return existing({ &item.linkedguide });
    case kindbreinix:
        return existing({ &item.breinixdocument, &item.breinixontop });
    case kindlectoro:
        return existing({ &item.lectorodocument, &item.lectoroontop });
    case kindatlaro:
        for (const QString *name : { &item.atlarodocument, &item.atlaroontop })
            if (!name->isEmpty() && !addonce(*name, list, guidefullpath, basefolder))
                return false;
        return true;
    default:
        return true;
    }
}

// The files of one item; the names it refuses carry its caption.
bool collectownfiles(const tstarter &item, filecollection &list, const QString &guidefullpath,
    const QString &basefolder)
{
    const qsizetype refused = list.refused.size();
    const bool ok = collectfilesof(item, list, guidefullpath, basefolder);
    for (qsizetype i = refused; i < list.refused.size(); ++i)
        list.refused[i].caption = item.caption;
    return ok;
}

// Outside files go below the first of "_buiten", "_buiten2", ... in which none of the guide's
// own files lies, so they never take the place of a file in a real "_buiten" folder of the
// guide. Compared without regard to case, as archives are unpacked on Windows too.
void placeoutsidefiles(filecollection &list)
{
    QSet<QString> taken;
    bool outside = false;
    for (const collectedfile &f : std::as_const(list.files)) {
        if (f.entry.outside)
            outside = true;
        else
            taken.insert(f.entry.membername.section(u'/', 0, 0).toLower());
    }
    const QString first = QLatin1String(outsidefolder);
    if (!outside || !taken.contains(first.toLower()))
        return;
    QString folder;
    for (int n = 2; folder.isEmpty() || taken.contains(folder.toLower()); ++n)
        folder = first + QString::number(n);
    for (collectedfile &f : list.files)
        if (f.entry.outside)
            f.entry.membername.replace(0, first.size(), folder);
}

} // namespace

bool hascontrolcharacter(const QString &text)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

QString shownname(const QString &text)
{
    QString shown = text;
    for (QChar &c : shown) {
        const char16_t u = c.unicode();
        if (u < 0x20)
            c = QChar(char16_t(0x2400 + u));
        else if (u == 0x7f)
            c = QChar(char16_t(0x2421));
        else if (c.category() == QChar::Other_Control)
            c = QChar(QChar::ReplacementCharacter);
    }
    return shown;
}

bool addexisting(const QString &name, filecollection &list, const QString &guidefullpath,
    const QString &basefolder)
{
    const QString trimmed = trimmedname(name);
    if (trimmed.isEmpty() || trimmed.startsWith(u'.') || refuse(trimmed, list))
        return true;
    const QString path = absolutename(trimmed, basefolder);
    plainfile file;
    if (!path.startsWith(u'/') || !file.open(path))
        return true;
    collectedfile added { trimmed, {} };
    filltbestand(trimmed, path, file, guidefullpath, realroot(list, guidefullpath), added.entry);
    list.files.append(std::move(added));
    return true;
}

bool collectitemfiles(const tstarter *item, filecollection &list, const QString &guidefullpath,
    const QString &basefolder)
{
    bool ok = true;
    // Depth first without recursion: a guide may nest deeper than the call stack allows.
    walkitems(const_cast<tstarter *>(item), [&](const tstarter *each) {
        if (ok)
            ok = collectownfiles(*each, list, guidefullpath, basefolder);
    });
    return ok;
}

filecollection collectfiles(const tstartplanning &guide, const QString &fallbackfolder)
{
    filecollection list;
    const QString base
        = QDir(guide.folder.isEmpty() ? fallbackfolder : guide.folder).absolutePath();
    const QString fullpath = QFileInfo(guide.fullpath).absoluteFilePath();
    const QString name = QFileInfo(guide.fullpath).fileName();
    // The guide itself is never refused: a name it cannot carry stops the archive instead.
    if (!addat(name, fullpath, absolutename(fullpath, base), list, fullpath))
        return list;
    collectitemfiles(guide.root, list, fullpath, base);
    placeoutsidefiles(list);
    return list;
}
