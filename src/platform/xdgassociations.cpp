/*
 * Registers file types with the desktop for the current user: a shared-mime-info package, a hidden
 * desktop entry for each type that has a desktop id, and default-application lines in
 * mimeapps.list, then the cache tools. registerfiletypes runs these steps in that order and
 * gathers each failure as a line of text; only a folder that cannot be made or a mimeapps.list
 * that cannot be read stops it early. withdefaults edits the mimeapps.list text so that its other
 * sections and entries survive.
 */
#include "xdgassociations.h"

#include "desktopentry.h"
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamWriter>

namespace
{

QString xdgfolder(const char *variable, const QString &fallback)
{
    // The XDG Base Directory rules say a relative value is to be ignored.
    const QString set = qEnvironmentVariable(variable);
    // With the variable unset, empty or relative, XDG_DATA_HOME gives the home folder plus
    // "/.local/share".
    if (!set.isEmpty() && QDir::isAbsolutePath(set))
        return QDir::cleanPath(set);
    return QDir::homePath() + u'/' + fallback;
}

QByteArray mimepackage(const QList<xdgfiletype> &types)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("mime-info"));
    writer.writeDefaultNamespace(
        QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    for (const xdgfiletype &type : types) {
        writer.writeStartElement(QStringLiteral("mime-type"));
        writer.writeAttribute(QStringLiteral("type"), type.mimetype);
        writer.writeTextElement(QStringLiteral("comment"), type.description);
        for (const QString &extension : type.extensions) {
            writer.writeEmptyElement(QStringLiteral("glob"));
            // A type with extension "STA" yields the pattern "*.sta".
            writer.writeAttribute(
                QStringLiteral("pattern"), QStringLiteral("*.") + extension.toLower());
            // Files from Windows carry their extensions in either case.
            writer.writeAttribute(QStringLiteral("case-sensitive"), QStringLiteral("false"));
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

QByteArray desktopentry(const xdgfiletype &type)
{
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\n");
    text += QStringLiteral("Name=") + desktopstring(type.programname) + u'\n';
    // %f asks the desktop for one local file per start.
    text += QStringLiteral("Exec=") + desktopexec(type.command, QStringLiteral("%f")) + u'\n';
    text += QStringLiteral("MimeType=") + type.mimetype + QStringLiteral(";\n");
    // NoDisplay keeps the entry out of menus while its MimeType line still ties it to the type.
    text += QStringLiteral("Terminal=false\nNoDisplay=true\n");
    return text.toUtf8();
}

// Runs a cache tool when it is installed; its failure is a line of the result.
void runtool(const QString &tool, const QString &folder, QStringList &problems)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return;
    QProcess process;
    process.setProgram(program);
    process.setArguments({ folder });
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    // A tool still running after 60 seconds is killed and reported; its standard error becomes the
    // reason.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        process.kill();
        problems << QStringLiteral("%1 %2 mislukte: %3")
                        .arg(tool, folder,
                            QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    }
}

} // namespace

QString xdgdatahome()
{
    return xdgfolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString xdgconfighome()
{
    return xdgfolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QByteArray withdefaults(
    const QByteArray &mimeapps, const QList<std::pair<QString, QString>> &defaults)
{
    const QByteArray header = "[Default Applications]";
    QList<QByteArray> lines = mimeapps.split('\n');
    // split leaves an empty last item for text that ends in '\n'; dropping it keeps the join from
    // adding a blank line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    qsizetype section = -1;
    // There is no break, so with several "[Default Applications]" headers the last one is used.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).trimmed() == header)
            section = i;
    if (section < 0) {
        // A missing section goes after one blank line, or is the only line of an empty file.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QByteArray());
        lines.append(header);
        section = lines.size() - 1;
    }
    for (const auto &[mimetype, desktopid] : defaults) {
        const QByteArray key = mimetype.toUtf8();
        const QByteArray line = key + '=' + desktopid.toUtf8() + ';';
        qsizetype end = section + 1;
        bool replaced = false;
        // The scan stops at the next '[' header; every line with the same key is replaced, and end
        // ends at the section's end either way.
        for (; end < lines.size() && !lines.at(end).trimmed().startsWith('['); ++end) {
            const QByteArray &existing = lines.at(end);
            const qsizetype equals = existing.indexOf('=');
            if (equals > 0 && existing.left(equals).trimmed() == key) {
                lines[end] = line;
                replaced = true;
            }
        }
        if (!replaced) {
            // After the section's last entry, before any blank lines that end it.
            qsizetype at = end;
            // For header, "a=x;", a blank and "[Other]", end is 3, at steps back to 2, and the new
            // line lands after "a=x;" and before the blank.
            while (at > section + 1 && lines.at(at - 1).trimmed().isEmpty())
                --at;
            lines.insert(at, line);
        }
    }
    return lines.join('\n') + '\n';
}

QStringList registerfiletypes(const QString &packagename, const QList<xdgfiletype> &types)
{
    QStringList problems;
    const QString data = xdgdatahome();
    const QString config = xdgconfighome();
    const QString packages = data + QStringLiteral("/mime/packages");
    const QString applications = data + QStringLiteral("/applications");
    for (const QString &folder : { packages, applications, config })
        if (!QDir().mkpath(folder)) {
            problems << QStringLiteral("Kan map %1 niet maken.").arg(folder);
            return problems;
        }

    QString error;
    if (!savebytes(
            packages + u'/' + packagename + QStringLiteral(".xml"), mimepackage(types), &error))
        problems << error;
    QList<std::pair<QString, QString>> defaults;
    for (const xdgfiletype &type : types) {
        if (type.desktopid.isEmpty())
            continue;
        if (!savebytes(applications + u'/' + type.desktopid, desktopentry(type), &error)) {
            problems << error;
            // A type whose entry was not saved gets no default, so mimeapps.list names no missing
            // entry.
            continue;
        }
        // Types without a desktop id are still in the package but get no entry and no default.
        defaults.append({ type.mimetype, type.desktopid });
    }
    const QString mimeapps = config + QStringLiteral("/mimeapps.list");
    QByteArray old;
    // A missing mimeapps.list starts empty; an unreadable one stops here and stays untouched,
    // since writing over it would lose its other lines.
    if (QFile file(mimeapps); file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            problems << QStringLiteral("Kan bestand %1 niet lezen.").arg(mimeapps);
            return problems;
        }
        old = file.readAll();
    }
    if (!savebytes(mimeapps, withdefaults(old, defaults), &error))
        problems << error;
    // The tools run after all files are in place, so the caches take in the new package and
    // entries.
    runtool(QStringLiteral("update-mime-database"), data + QStringLiteral("/mime"), problems);
    runtool(QStringLiteral("update-desktop-database"), applications, problems);
    return problems;
}
