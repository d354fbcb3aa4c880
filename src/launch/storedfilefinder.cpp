#include "storedfilefinder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace
{

enum class kind { none, file, folder };

// One stat, without QFileInfo's path cleaning: the check asks this for many names of a guide.
kind lookup(const char *path)
{
    struct stat buffer;
    if (::stat(path, &buffer) != 0)
        return kind::none;
    return S_ISDIR(buffer.st_mode) ? kind::folder : kind::file;
}

// Whether `name` has an empty component, "." or "..": then it is folded before it is looked up.
bool needsfolding(QStringView name)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isfilenameseparator(name.at(i)))
            continue;
        const QStringView part = name.sliced(start, i - start);
        if (part.isEmpty() || part == u"." || part == u"..")
            return true;
        start = i + 1;
    }
    return false;
}

// A QString over `view`'s characters without a copy, to look it up in a hash of strings.
QString borrowed(QStringView view)
{
    return QString::fromRawData(view.data(), view.size());
}

} // namespace

bool storedfilefinder::exists(const QString &name, const QString &basefolder)
{
    if (name.isEmpty() || isnetworkname(name))
        return false;
    // The name below the folder it is rooted in: a drive's folder, the root, or the base.
    QStringView rest = name;
    if (hasdriveletter(name)) {
        const QString drive = m_resolver.drivefolder(name.at(0));
        if (drive.isEmpty())
            return false; // only a drive of the Wine prefix exists here
        rest = rest.sliced(2);
        if (!rest.isEmpty() && isfilenameseparator(rest.front()))
            rest = rest.sliced(1);
        return needsfolding(rest) ? resolvedexists(name, basefolder) : existsbelow(rest, drive);
    }
    if (isfilenameseparator(name.front())) {
        static const QString root = QStringLiteral("/");
        rest = rest.sliced(1);
        return needsfolding(rest) ? resolvedexists(name, basefolder) : existsbelow(rest, root);
    }
    return needsfolding(rest) ? resolvedexists(name, basefolder) : existsbelow(rest, basefolder);
}

bool storedfilefinder::resolvedexists(const QString &name, const QString &basefolder)
{
    const QString path = m_resolver.resolve(name, basefolder);
    return lookup(QFile::encodeName(path).constData()) == kind::file;
}

bool storedfilefinder::existsbelow(QStringView name, const QString &basefolder)
{
    basestate &base = baseof(basefolder);
    qsizetype cut = name.size();
    while (cut > 0 && !isfilenameseparator(name.at(cut - 1)))
        --cut;
    const QStringView folderpart = name.first(cut);
    const QStringView file = name.sliced(cut);

    auto found = base.folders.find(borrowed(folderpart));
    if (found == base.folders.end())
        found = base.folders.insert(folderpart.toString(), folderstate());
    folderstate &folder = *found;
    const auto below
        = [&] { return base.folder + u'/' + folderpart.toString().replace(u'\\', u'/'); };

    if (!folder.resolved && ++folder.asked < listthreshold) {
        // Most names exist as written: one look-up.
        if (folder.encoded.isEmpty())
            folder.encoded = QFile::encodeName(below() + u'/');
        m_path.truncate(0);
        m_path.append(folder.encoded);
        m_path.append(QFile::encodeName(file.toString()));
        if (const kind there = lookup(m_path.constData()); there != kind::none)
            return there == kind::file;
    }
    if (!folder.resolved) {
        // Other case, a missing name or many names: the folder is found and listed, once.
        const QString real = m_resolver.findexisting(below());
        folder.listed = real.isEmpty() ? nullptr : m_resolver.listing(real);
        folder.resolved = true;
    }
    return folder.listed && folder.listed->isfile(file);
}

storedfilefinder::basestate &storedfilefinder::baseof(const QString &basefolder)
{
    // The walk asks with the same string many times over: its characters are not compared then.
    if (m_last
        && ((basefolder.constData() == m_lastbase.constData()
                && basefolder.size() == m_lastbase.size())
            || basefolder == m_lastbase))
        return *m_last;
    std::shared_ptr<basestate> &state = m_bases[basefolder];
    if (!state) {
        state = std::make_shared<basestate>();
        QString folder = basefolder;
        folder.replace(u'\\', u'/');
        state->folder = foldpath(QDir::current().absoluteFilePath(folder));
        if (state->folder == u"/")
            state->folder.clear(); // so that folder + '/' + name has one '/'
    }
    m_lastbase = basefolder;
    m_last = state.get();
    return *m_last;
}
