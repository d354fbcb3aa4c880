#include "startup.h"

#include "command.h"

#include <QFile>

#include <fcntl.h>
#include <utility>
#include <vector>

namespace
{

// Stand-in names and the names as given, for the output.
std::vector<std::pair<QByteArray, QByteArray>> &standins()
{
    static std::vector<std::pair<QByteArray, QByteArray>> list;
    return list;
}

bool isutf8(const QByteArray &bytes)
{
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

void messagehandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        err(QStringLiteral("routello: interne fout: ") + message);
}

// `raw` with its last part that is no UTF-8, and everything before it, opened by its bytes:
// /proc/self/fd/N stands for that part and the rest follows. Empty when it cannot be opened.
QString standin(const QByteArray &raw)
{
    const QList<QByteArray> parts = raw.split('/');
    qsizetype last = parts.size() - 1;
    while (last > 0 && isutf8(parts.at(last)))
        --last;
    const bool whole = last == parts.size() - 1;
    QByteArray opened = parts.mid(0, last + 1).join('/');
    if (opened.isEmpty())
        opened = "/";
    // O_PATH: nothing is read through it, the kernel only follows it; kept open to the end.
    const int fd = ::open(opened.constData(), O_PATH | O_CLOEXEC | (whole ? 0 : O_DIRECTORY));
    if (fd < 0)
        return {};
    const QByteArray name = "/proc/self/fd/" + QByteArray::number(fd);
    standins().emplace_back(name, QFile::decodeName(opened).toUtf8());
    QByteArray rest;
    if (!whole)
        rest = '/' + parts.mid(last + 1).join('/');
    return QFile::decodeName(name + rest);
}

} // namespace

void installmessagehandler()
{
    qInstallMessageHandler(messagehandler);
}

QList<QByteArray> rawarguments(int argc, char **argv)
{
    QList<QByteArray> args;
    for (int i = 1; i < argc; ++i)
        args.append(QByteArray(argv[i]));
    return args;
}

bool namearguments(const QList<QByteArray> &raw, QStringList *args, QString *error)
{
    args->clear();
    for (const QByteArray &arg : raw) {
        if (isutf8(arg)) {
            args->append(QFile::decodeName(arg));
            continue;
        }
        const QString name = standin(arg);
        if (name.isEmpty()) {
            *error = QStringLiteral("Kan %1 niet gebruiken: de naam is geen UTF-8 en bestaat niet.")
                         .arg(QFile::decodeName(arg));
            return false;
        }
        args->append(name);
    }
    return true;
}

QByteArray shownnames(QByteArray text)
{
    for (const auto &[name, given] : standins()) {
        qsizetype from = 0;
        while ((from = text.indexOf(name, from)) >= 0) {
            const qsizetype end = from + name.size();
            // "/proc/self/fd/1" is not the start of "/proc/self/fd/12".
            if (end < text.size() && text.at(end) >= '0' && text.at(end) <= '9') {
                from = end;
                continue;
            }
            text.replace(from, name.size(), given);
            from += given.size();
        }
    }
    return text;
}
