/*
 * Lets tests check archives with tools other than the program's own code. readzip, makezip and
 * damagemember each pass a Python script to the interpreter with `-c`, along with their arguments,
 * through runprogram. Results come back as exit codes, or as JSON on stdout for readzip. unziptest
 * runs unzip's test mode. Any failure of the child, including a time-out, shows up as a nonzero or
 * -1 exit code.
 */
#include "ziptools.h"

#include "processrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{

// The system's Python, the one scripts/setup installs: a version manager's shim on the path
// takes a second to start.
QString python()
{
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3"))
        ? QStringLiteral("/usr/bin/python3")
        : QStringLiteral("python3");
}

// Prints one JSON object: names in order, plus data in base64 and modes keyed by name. If a member
// fails to read, for example on a bad checksum, it gets no data entry, and the first such name
// goes into "bad".
const char *readscript = R"(
import base64, json, sys, zipfile
out = {"names": [], "data": {}, "modes": {}, "bad": ""}
with zipfile.ZipFile(sys.argv[1]) as z:
    for info in z.infolist():
        out["names"].append(info.filename)
        out["modes"][info.filename] = info.external_attr >> 16
        try:
            out["data"][info.filename] = base64.b64encode(z.read(info)).decode()
        except Exception:
            if not out["bad"]:
                out["bad"] = info.filename
print(json.dumps(out))
)";

// Takes a JSON list of entries, each with a name, base64 data and a link flag. Links and files set
// create_system and put a mode in the top 16 bits of external_attr, and a link's data is its
// target. Every entry is stamped with the current local time.
const char *makescript = R"(
import base64, json, sys, time, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    for e in json.loads(sys.argv[2]):
        info = zipfile.ZipInfo(e["name"], time.localtime()[:6])
        info.compress_type = zipfile.ZIP_DEFLATED
        if e["link"]:
            info.create_system = 3
            info.external_attr = 0o120777 << 16
        elif e["name"].endswith("/"):
            info.external_attr = (0o40755 << 16) | 0x10
        else:
            info.create_system = 3
            info.external_attr = 0o100644 << 16
        z.writestr(info, base64.b64decode(e["data"]))
)";

// Takes the member's local header offset and reads the two 2-byte little-endian lengths that start
// 26 bytes in. Adding those lengths to the 30-byte header gives the start of the stored data. It
// then flips bit 0x20 of the byte halfway through the compressed data.
const char *damagescript = R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    info = z.getinfo(sys.argv[2])
with open(sys.argv[1], "r+b") as f:
    f.seek(info.header_offset + 26)
    head = f.read(4)
    start = info.header_offset + 30 + int.from_bytes(head[:2], "little") + int.from_bytes(head[2:], "little")
    f.seek(start + info.compress_size // 2)
    b = f.read(1)
    f.seek(start + info.compress_size // 2)
    f.write(bytes([b[0] ^ 0x20]))
)";

} // namespace

zipread readzip(const QString &archive)
{
    zipread read;
    const run r = runprogram(python(), { "-c", readscript, archive });
    // A failed run leaves `opened` false. A run that succeeds but prints unreadable JSON still
    // counts as opened, with nothing read.
    if (r.exitcode != 0)
        return read;
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    read.opened = true;
    read.bad = o.value("bad").toString();
    for (const QJsonValue &name : o.value("names").toArray())
        read.names.append(name.toString());
    const QJsonObject data = o.value("data").toObject();
    // The maps come out sorted by name and hold one value per name, while `names` keeps archive
    // order and any repeats.
    for (auto i = data.begin(); i != data.end(); ++i)
        read.data.insert(i.key(), QByteArray::fromBase64(i.value().toString().toLatin1()));
    const QJsonObject modes = o.value("modes").toObject();
    for (auto i = modes.begin(); i != modes.end(); ++i)
        read.modes.insert(i.key(), i.value().toInt());
    return read;
}

int unziptest(const QString &archive)
{
    return runprogram(QStringLiteral("unzip"), { "-tq", archive }).exitcode;
}

bool makezip(const QString &archive, const QList<zipentry> &entries)
{
    QJsonArray list;
    // Data travels as base64 inside a JSON argument, so any bytes and any names, such as "../x",
    // reach the script unchanged.
    for (const zipentry &e : entries)
        list.append(QJsonObject { { "name", e.name },
            { "data", QString::fromLatin1(e.data.toBase64()) }, { "link", e.link } });
    const QByteArray json = QJsonDocument(list).toJson(QJsonDocument::Compact);
    QDir().mkpath(QFileInfo(archive).absolutePath());
    const run r = runprogram(python(), { "-c", makescript, archive, QString::fromUtf8(json) });
    // Python's error text goes to the test log so a failure to build the archive can be seen.
    if (r.exitcode != 0)
        qWarning("%s", r.err.constData());
    return r.exitcode == 0;
}

bool damagemember(const QString &archive, const QString &member)
{
    return runprogram(python(), { "-c", damagescript, archive, member }).exitcode == 0;
}

// An archive that cannot be opened gives an empty array.
QByteArray filebytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
