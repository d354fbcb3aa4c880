/*
 * Shared helpers for the example generators. rungenerator sets up a screenless Qt application,
 * checks the arguments and hands the output folder to the caller's write function. The other
 * helpers build an empty guide, append items, encode pictures in memory and write guides and files
 * to disk, each reporting success as a bool.
 */
#include "examplefiles.h"

#include "model/guidefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

int rungenerator(int argc, char **argv, bool (*write)(const QDir &folder))
{
    // Set before QGuiApplication is constructed, because the platform plugin is chosen when the
    // application object is made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Exit code 2 means a wrong argument count, 1 means `write` failed, 0 means success.
    if (argc != 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    return write(folder) ? 0 : 1;
}

std::unique_ptr<tstartplanning> emptyguide(double datevalue)
{
    auto doc = std::make_unique<tstartplanning>(301, 105);
    // Frees the subtree under the root's first child, then empties the list, so the root starts
    // with no children.
    doc->freesubtree(doc->root->children.first());
    doc->root->children.clear();
    doc->datevalue = datevalue;
    return doc;
}

tstarter *additem(tstartplanning &doc, tstarter *parent, const QString &caption, qint32 kind)
{
    tstarter *item = doc.newitem();
    item->caption = caption;
    item->kind = kind;
    parent->children.append(item);
    return item;
}

QByteArray picturefile(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The image is encoded into `bytes` through the buffer; nothing touches disk.
    image.save(&buffer, format, quality);
    return bytes;
}

bool saveguide(tstartplanning &doc, const QString &path)
{
    // `fullpath` is set before writing because writeguidefile takes the guide's path from the
    // document.
    doc.fullpath = path;
    QString error;
    if (!writeguidefile(doc, &error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    return true;
}

bool writefile(const QString &path, const QByteArray &bytes, bool executable)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    // Permissions are changed only after the file is closed.
    if (!executable)
        return true;
    return f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}
