#include "package/zippackage.h"
#include "package/zipproof.h"
#include "package/zipwriter.h"
#include "packageguides.h"
#include "ziptools.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace
{

struct tool {
    int exitcode = -1;
    QByteArray out;
};

tool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    tool t;
    if (p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit)
        t.exitcode = p.exitCode();
    t.out = p.readAllStandardOutput();
    return t;
}

// The members of an archive as unzip lists them, sorted.
QStringList members(const QString &archive)
{
    QStringList names
        = QString::fromUtf8(run("unzip", { "-Z1", archive }).out).split(u'\n', Qt::SkipEmptyParts);
    names.sort();
    return names;
}

// A member's bytes as unzip extracts them.
QByteArray member(const QString &archive, const QString &name)
{
    return run("unzip", { "-p", archive, name }).out;
}

// "Stored" or "Defl:N" for a member, from unzip's verbose list.
QString method(const QString &archive, const QString &name)
{
    for (const QByteArray &line : run("unzip", { "-v", archive }).out.split('\n')) {
        const QString text = QString::fromUtf8(line);
        const QStringList cols = text.simplified().split(u' ');
        if (cols.size() >= 8 && text.endsWith(QStringLiteral("  ") + name))
            return cols.at(1);
    }
    return {};
}

// Text that deflates as documents do: words in varied order.
QByteArray text(QRandomGenerator &random, int size)
{
    static const char *words[]
        = { "de", "grafiek", "functie", "parabool", "som", "\\par", "{\\b", "}", "opgave" };
    QByteArray bytes;
    while (bytes.size() < size) {
        bytes += words[random.bounded(int(std::size(words)))];
        bytes += random.bounded(8) == 0 ? QByteArray::number(random.bounded(1000)) + ' ' : " ";
    }
    bytes.truncate(size);
    return bytes;
}

QByteArray noise(QRandomGenerator &random, int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// A photo-like picture in `format`, whose encoder leaves little to deflate.
QByteArray picture(QRandomGenerator &random, const char *format)
{
    QImage image(200, 150, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x + random.bounded(64), y + random.bounded(64), random.bounded(256)));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 92);
    return buffer.data();
}

// Whether the proof of the archive holds for the file as it is now.
bool proven(const QString &archive)
{
    const int fd = ::open(QFile::encodeName(archive).constData(), O_RDONLY);
    archiveidentity now;
    const bool known = fd >= 0 && identifyarchive(fd, &now);
    if (fd >= 0)
        ::close(fd);
    return known && isproven(archive, now);
}

} // namespace

// Writing archives with libzip, checked with the unzip tool: members and their bytes, the
// compression by kind, add-and-replace, and that a failed write keeps the old archive.
class tst_zipwriter : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString at(const QString &relative) const { return m_dir->filePath(relative); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // A new archive holds exactly the given members under their names (also non-ASCII and
    // with blanks), passes unzip -t, stores pictures and deflates text.
    void writesNewArchive()
    {
        QVERIFY(makefile(at("g/tekst.rvf"), 5000));
        QVERIFY(makefile(at("g/plaatjes/Foto één.JPG"), 5000));
        const QString archive = at("g/gids.zip");
        const zipwriteresult r = writezip(archive,
            { { at("g/tekst.rvf"), "tekst.rvf" },
                { at("g/plaatjes/Foto één.JPG"), "plaatjes/Foto één.JPG" },
                { at("g/tekst.rvf"), "tekst.rvf" } });
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.count, 2);
        QCOMPARE(run("unzip", { "-tq", archive }).exitcode, 0);
        QCOMPARE(members(archive), QStringList({ "plaatjes/Foto één.JPG", "tekst.rvf" }));
        QCOMPARE(member(archive, "tekst.rvf"), QByteArray(5000, 'x'));
        QCOMPARE(method(archive, "plaatjes/Foto één.JPG"), QStringLiteral("Stored"));
        QVERIFY(method(archive, "tekst.rvf").startsWith(QLatin1String("Defl")));
    }

    // A second run replaces the members it writes and keeps the others.
    void addsAndReplaces()
    {
        const QString archive = at("g/gids.zip");
        QVERIFY(makefile(at("g/a.txt"), 0, "oud a"));
        QVERIFY(makefile(at("g/b.txt"), 0, "oud b"));
        QVERIFY(writezip(archive, { { at("g/a.txt"), "a.txt" }, { at("g/b.txt"), "b.txt" } }).ok());
        QVERIFY(makefile(at("g/a.txt"), 0, "nieuwe a"));
        QVERIFY(makefile(at("g/c.txt"), 0, "c"));
        const zipwriteresult r
            = writezip(archive, { { at("g/a.txt"), "a.txt" }, { at("g/c.txt"), "c.txt" } });
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.count, 2);
        QCOMPARE(run("unzip", { "-tq", archive }).exitcode, 0);
        QCOMPARE(members(archive), QStringList({ "a.txt", "b.txt", "c.txt" }));
        QCOMPARE(member(archive, "a.txt"), QByteArray("nieuwe a"));
        QCOMPARE(member(archive, "b.txt"), QByteArray("oud b"));
    }

    // A file that is gone, an unsafe member name, a folder that cannot be written or an old
    // archive that is no zip: an error with the path, and the old archive exactly as it was.
    void failureKeepsOldArchive_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("missing file") << "g/weg.txt"
                                      << "weg.txt"
                                      << "weg.txt";
        QTest::newRow("folder") << "g/map"
                                << "map"
                                << "map";
        QTest::newRow("climbs out") << "g/a.txt"
                                    << "../a.txt"
                                    << "../a.txt";
        QTest::newRow("rooted") << "g/a.txt"
                                << "/etc/a.txt"
                                << "/etc/a.txt";
        QTest::newRow("drive") << "g/a.txt"
                               << "C:/a.txt"
                               << "C:/a.txt";
        QTest::newRow("control character") << "g/a.txt"
                                           << "a\tb.txt"
                                           << "a\u2409b.txt";
        // Only plain files, whoever asks: no pipe (it would keep the write waiting), device
        // or file that /proc makes up.
        QTest::newRow("pipe") << "g/pijp"
                              << "pijp"
                              << "geen gewoon bestand";
        QTest::newRow("device") << "/dev/zero"
                                << "zero"
                                << "geen gewoon bestand";
        QTest::newRow("proc") << "/proc/self/environ"
                              << "environ"
                              << "geen gewoon bestand";
        // A file of the guide's own may not lead out of its folder: listed as a plain file,
        // it has been made a link since.
        QTest::newRow("link out") << "g/l.txt"
                                  << "l.txt"
                                  << "buiten de map";
        QTest::newRow("one name, two files") << "g/map/a.txt"
                                             << "b.txt"
                                             << "dezelfde naam b.txt";
    }
    void failureKeepsOldArchive()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, mentions);
        const QString archive = at("g/gids.zip");
        QVERIFY(makefile(at("g/a.txt"), 0, "a"));
        QVERIFY(QDir().mkpath(at("g/map")));
        QVERIFY(makefile(at("g/map/a.txt"), 0, "a"));
        QVERIFY(makefile(at("buiten.txt"), 0, "buiten"));
        QVERIFY(QFile::link("../buiten.txt", at("g/l.txt")));
        QCOMPARE(mkfifo(QFile::encodeName(at("g/pijp")).constData(), 0600), 0);
        // A system file can only be asked for as an outside file.
        const bool outside = path.startsWith(u'/');
        if (!outside)
            path = at(path);
        QVERIFY(writezip(archive, { { at("g/a.txt"), "a.txt" } }).ok());
        QFile old(archive);
        QVERIFY(old.open(QIODevice::ReadOnly));
        const QByteArray oldbytes = old.readAll();
        old.close();
        QVERIFY(makefile(at("g/b.txt"), 0, "b"));
        const zipwriteresult r
            = writezip(archive, { { at("g/b.txt"), "b.txt" }, { path, name, outside } });
        QVERIFY(!r.ok());
        QVERIFY(!r.damaged);
        QVERIFY2(r.error.contains(archive) && r.error.contains(mentions), qPrintable(r.error));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), oldbytes);
        QCOMPARE(QDir(at("g")).entryList(QDir::Files | QDir::System),
            QStringList({ "a.txt", "b.txt", "gids.zip", "l.txt", "pijp" }));
    }

    // A disk that fills up midway (even root cannot pass the process's file size limit): the
    // error names the archive and the reason, the old archive stays as it was, no temporary
    // file is left.
    void fullDisk()
    {
        const QString archive = at("g/gids.zip");
        QVERIFY(makefile(at("g/a.txt"), 0, "a"));
        QVERIFY(writezip(archive, {{at("g/a.txt"), "a.txt"}}).ok());
        QFile old(archive);
        QVERIFY(old.open(QIODevice::ReadOnly));
        const QByteArray oldbytes = old.readAll();
        old.close();
        QByteArray noise(3 << 20, Qt::Uninitialized);
        for (char &c : noise)
            c = char(QRandomGenerator::global()->bounded(256));
        QVERIFY(makefile(at("g/foto.jpg"), 0, noise));

        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit small{rlim_t(1 << 20), limit.rlim_max};
        const auto oldhandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const zipwriteresult r = writezip(archive, {{at("g/foto.jpg"), "foto.jpg"}});
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, oldhandler);

        QVERIFY(!r.ok());
        QCOMPARE(r.count, 0);
        QVERIFY2(r.error.contains(archive), qPrintable(r.error));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), oldbytes);
        QCOMPARE(QDir(at("g")).entryList(QDir::Files),
                 QStringList({"a.txt", "foto.jpg", "gids.zip"}));
    }

    // An old file by the archive's name that is no zip archive is not overwritten; a folder
    // without write permission gets nothing, and the reason names the archive.
    void noZipAndUnwritableFolder()
    {
        QVERIFY(makefile(at("ro/a.txt"), 0, "a"));
        QVERIFY(makefile(at("ro/gids.zip"), 0, "geen zip"));
        zipwriteresult r = writezip(at("ro/gids.zip"), { { at("ro/a.txt"), "a.txt" } });
        QVERIFY(!r.ok());
        QVERIFY2(r.error.contains(at("ro/gids.zip")), qPrintable(r.error));
        QCOMPARE(QFile(at("ro/gids.zip")).size(), qint64(8));

        QVERIFY(QFile::remove(at("ro/gids.zip")));
        QFile::setPermissions(at("ro"), QFile::ReadOwner | QFile::ExeOwner);
        r = writezip(at("ro/gids.zip"), { { at("ro/a.txt"), "a.txt" } });
        QFile::setPermissions(at("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (QFileInfo::exists(at("ro/gids.zip")))
            QSKIP("running with rights that ignore folder permissions");
        QVERIFY(!r.ok());
        QVERIFY2(r.error.contains(at("ro/gids.zip")), qPrintable(r.error));
    }

    // The files' permissions go along: a program packed with the guide can still be run
    // after unpacking.
    void keepsPermissions()
    {
        QVERIFY(makefile(at("g/start.sh"), 0, "#!/bin/sh\n"));
        QVERIFY(makefile(at("g/tekst.rvf"), 0, "tekst"));
        QVERIFY(QFile::setPermissions(at("g/start.sh"),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(
            at("g/tekst.rvf"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QString archive = at("g/gids.zip");
        QVERIFY(writezip(archive,
            { { at("g/start.sh"), "start.sh" }, { at("g/tekst.rvf"), "tekst.rvf" } })
                    .ok());
        const zipread read = readzip(archive);
        QCOMPARE(read.modes.value("start.sh"), 0100755);
        QCOMPARE(read.modes.value("tekst.rvf"), 0100640);
    }

    // An old archive made by another tool: members whose names climb out, are rooted, hold a
    // drive, a backslash or a control character, and links, are dropped and named; folders
    // and the other members stay; the new archive passes both readers.
    void dropsUnsafeOldMembers()
    {
        const QString archive = at("g/gids.zip");
        QVERIFY(makezip(archive,
            { { "../x", "x" }, { "goed.txt", "goed" }, { "/etc/y", "y" }, { "map/", "" },
                { "C:/z", "z" }, { "a\\b", "b" }, { "r\nn", "n" }, { "map/link", "/etc", true },
                { "map/diep.txt", "diep" } }));
        QVERIFY(makefile(at("g/a.txt"), 0, "a"));
        const zipwriteresult r = writezip(archive, { { at("g/a.txt"), "a.txt" } });
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.count, 1);
        QCOMPARE(r.dropped,
            QStringList({ "../x (de naam valt buiten het archief)",
                "/etc/y (de naam valt buiten het archief)",
                "C:/z (de naam valt buiten het archief)", "a\\b (de naam valt buiten het archief)",
                "r\u240An (de naam valt buiten het archief)", "map/link (geen gewoon bestand)" }));
        QCOMPARE(unziptest(archive), 0);
        const zipread read = readzip(archive);
        QCOMPARE(read.bad, QString());
        QCOMPARE(read.names, QStringList({ "goed.txt", "map/", "map/diep.txt", "a.txt" }));
        QCOMPARE(read.data.value("map/diep.txt"), QByteArray("diep"));
    }

    // Members that stay are read back first. One that fails its checksum stops the update,
    // even when nothing else would change, and leaves the archive as it was; a new archive
    // in its place is written on request and holds only the new members. A damaged member
    // that is replaced anyway stops nothing.
    void damagedOldArchive_data()
    {
        QTest::addColumn<QString>("damaged");
        QTest::addColumn<bool>("changes"); // b.txt changes, so something is written
        QTest::addColumn<bool>("refused");
        QTest::newRow("kept member") << "oud.txt" << true << true;
        QTest::newRow("stored kept member") << "foto.jpg" << true << true;
        QTest::newRow("up-to-date member") << "a.txt" << true << true;
        QTest::newRow("nothing to write") << "oud.txt" << false << true;
        QTest::newRow("replaced member") << "b.txt" << true << false;
    }
    void damagedOldArchive()
    {
        QFETCH(QString, damaged);
        QFETCH(bool, changes);
        QFETCH(bool, refused);
        const QString archive = at("g/gids.zip");
        QVERIFY(makefile(at("g/a.txt"), 5000));
        QVERIFY(makefile(at("g/b.txt"), 5000));
        QVERIFY(makefile(at("g/oud.txt"), 5000));
        QVERIFY(makefile(at("g/foto.jpg"), 5000));
        const QList<zipmember> members { { at("g/a.txt"), "a.txt" }, { at("g/b.txt"), "b.txt" } };
        QVERIFY(writezip(archive,
            members
                + QList<zipmember> { { at("g/oud.txt"), "oud.txt" },
                    { at("g/foto.jpg"), "foto.jpg" } })
                    .ok());
        QVERIFY(damagemember(archive, damaged));
        QVERIFY(unziptest(archive) != 0);
        const QByteArray before = filebytes(archive);
        if (changes)
            QVERIFY(makefile(at("g/b.txt"), 6000));

        zipwriteresult r = writezip(archive, members);
        QCOMPARE(r.ok(), !refused);
        QCOMPARE(r.damaged, refused);
        if (!refused) {
            QCOMPARE(unziptest(archive), 0);
            return;
        }
        QVERIFY2(r.error.contains(archive) && r.error.contains(damaged + " klopt niet"),
            qPrintable(r.error));
        QCOMPARE(filebytes(archive), before);
        QCOMPARE(QDir(at("g")).entryList(QDir::Files),
            QStringList({ "a.txt", "b.txt", "foto.jpg", "gids.zip", "oud.txt" }));

        r = writezip(archive, members, zipmode::renew);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.count, 2);
        QCOMPARE(unziptest(archive), 0);
        const zipread read = readzip(archive);
        QCOMPARE(read.names, QStringList({ "a.txt", "b.txt" }));
        QCOMPARE(read.data.value("b.txt"), QByteArray(changes ? 6000 : 5000, 'x'));
    }

    // Packed on one core or on four, the archive is the same, byte for byte: members in the
    // order given, whatever was ready first. It passes unzip -t and Python's zipfile, and every
    // member holds its file's bytes: documents, noise, an empty file and one too large to be
    // held in memory, which libzip deflates as it writes.
    void sameArchiveOnEveryCore()
    {
        QRandomGenerator random(7);
        QList<zipmember> list;
        QMap<QString, QByteArray> bytes;
        const auto add = [&](const QString &name, const QByteArray &data) {
            QVERIFY(makefile(at("g/" + name), 0, data));
            list.append({ at("g/" + name), name });
            bytes.insert(name, data);
        };
        for (int i = 0; i < 80; ++i)
            add(QStringLiteral("hoofdstuk%1/tekst%2.rtf").arg(i % 4).arg(i),
                text(random, 100 + random.bounded(300000)));
        for (int i = 0; i < 10; ++i)
            add(QStringLiteral("media/geluid%1.dat").arg(i), noise(random, random.bounded(200000)));
        add("leeg.txt", QByteArray(""));
        add("groot.rtf", text(random, 9 << 20));

        const QString one = at("g/een.zip");
        const QString four = at("g/vier.zip");
        zipwriteresult r = writezip(one, list, zipmode::update, 1);
        QVERIFY2(r.ok(), qPrintable(r.error));
        r = writezip(four, list, zipmode::update, 4);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.count, int(list.size()));
        QVERIFY(filebytes(one) == filebytes(four));
        QCOMPARE(unziptest(four), 0);
        QCOMPARE(run("python3", { "-m", "zipfile", "-t", four }).exitcode, 0);
        const zipread read = readzip(four);
        QCOMPARE(read.bad, QString());
        QCOMPARE(read.names.size(), list.size());
        for (auto m = bytes.cbegin(); m != bytes.cend(); ++m)
            QVERIFY2(read.data.value(m.key()) == m.value(), qPrintable(m.key()));
        QVERIFY(method(four, "groot.rtf").startsWith(QLatin1String("Defl")));
    }

    // Already compressed content is stored, whatever its name: deflating it would cost time
    // for nothing. Documents are deflated; a name of a compressed kind is stored as it was.
    void storedOrDeflated_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("stored");
        QRandomGenerator random(11);
        QTest::newRow("document") << "tekst.rvf" << text(random, 20000) << false;
        QTest::newRow("short document") << "kort.txt" << text(random, 300) << false;
        QTest::newRow("JPEG without its name") << "foto.bin" << picture(random, "JPG") << true;
        QTest::newRow("PNG without its name") << "plaatje" << picture(random, "PNG") << true;
        QTest::newRow("noise") << "ruis.dat" << noise(random, 50000) << true;
        QTest::newRow("text named as a picture") << "tekst.JPG" << text(random, 20000) << true;
    }
    void storedOrDeflated()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, data);
        QFETCH(bool, stored);
        QVERIFY(makefile(at("g/" + name), 0, data));
        const QString archive = at("g/gids.zip");
        const zipwriteresult r = writezip(archive, { { at("g/" + name), name } });
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(method(archive, name) == QLatin1String("Stored"), stored);
        QCOMPARE(member(archive, name), data);
        QCOMPARE(run("python3", { "-m", "zipfile", "-t", archive }).exitcode, 0);
    }

    // An archive this program wrote is known whole, so a re-pack need not read its members
    // back; but only while it is that very file as it was. Other bytes of the same size with
    // the time set back, a damaged copy put in its place with the old time, or only a touched
    // time: the proof is gone, a damaged member is found and the archive left as it was.
    void proofOnlyForTheSameFile_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("other bytes, time set back") << "damage" << true;
        QTest::newRow("damaged copy in its place") << "replace" << true;
        QTest::newRow("time touched") << "touch" << false;
    }
    void proofOnlyForTheSameFile()
    {
        QFETCH(QString, change);
        QFETCH(bool, damaged);
        const QString archive = at("g/gids.zip");
        QVERIFY(makefile(at("g/a.txt"), 5000));
        QVERIFY(makefile(at("g/oud.txt"), 5000));
        QVERIFY(writezip(archive, { { at("g/a.txt"), "a.txt" }, { at("g/oud.txt"), "oud.txt" } })
                    .ok());
        QVERIFY(proven(archive));

        const QDateTime time = QFileInfo(archive).lastModified();
        const qint64 size = QFileInfo(archive).size();
        const auto settime = [&](const QString &path, const QDateTime &when) {
            QFile file(path);
            return file.open(QIODevice::ReadWrite)
                && file.setFileTime(when, QFileDevice::FileModificationTime);
        };
        if (change == "damage") {
            QVERIFY(damagemember(archive, "oud.txt"));
            QVERIFY(settime(archive, time));
        } else if (change == "replace") {
            const QString copy = at("g/kopie.zip");
            QVERIFY(QFile::copy(archive, copy));
            QVERIFY(damagemember(copy, "oud.txt"));
            QVERIFY(settime(copy, time));
            QCOMPARE(::rename(QFile::encodeName(copy).constData(),
                         QFile::encodeName(archive).constData()),
                0);
        } else {
            QVERIFY(settime(archive, time.addSecs(-10)));
        }
        QCOMPARE(QFileInfo(archive).size(), size);
        QVERIFY(!proven(archive));

        const QByteArray before = filebytes(archive);
        QVERIFY(makefile(at("g/a.txt"), 6000));
        const zipwriteresult r = writezip(archive, { { at("g/a.txt"), "a.txt" } });
        QCOMPARE(r.damaged, damaged);
        if (damaged) {
            QVERIFY2(r.error.contains("oud.txt klopt niet"), qPrintable(r.error));
            QCOMPARE(filebytes(archive), before);
            QVERIFY(!proven(archive));
        } else {
            QVERIFY2(r.ok(), qPrintable(r.error));
            QCOMPARE(unziptest(archive), 0);
            QVERIFY(proven(archive));
        }
    }

    // The archive beside the guide: only its file name in lower case.
    void archiveName_data()
    {
        QTest::addColumn<QString>("guide");
        QTest::addColumn<QString>("archive");
        QTest::newRow("windows-made") << "/home/Jan/Les/Guide1.RTO"
                                      << "/home/Jan/Les/guide1.zip";
        QTest::newRow("two dots") << "/a/B.c/Les.Een.rto"
                                  << "/a/B.c/les.een.zip";
        QTest::newRow("no extension") << "/a/Gids"
                                      << "/a/gids.zip";
    }
    void archiveName()
    {
        QFETCH(QString, guide);
        QFETCH(QString, archive);
        QCOMPARE(archivename(guide), archive);
    }

    void safeMemberNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "a.txt" << true;
        QTest::newRow("sub") << "plaatjes/a.jpg" << true;
        QTest::newRow("dots in name") << "a..b/..c" << true;
        QTest::newRow("outside") << "_buiten/home/a.txt" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("rooted") << "/a.txt" << false;
        QTest::newRow("parent") << "a/../../b" << false;
        QTest::newRow("dot") << "./a" << false;
        QTest::newRow("drive") << "c:/a" << false;
        QTest::newRow("backslash") << "a\\..\\b" << false;
        QTest::newRow("double slash") << "a//b" << false;
        QTest::newRow("tab") << "a\tb" << false;
        QTest::newRow("line break") << "a/b\nc" << false;
        QTest::newRow("C1 control") << "a\u0085b" << false;
    }
    void safeMemberNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(issafemembername(name), safe);
    }
};

QTEST_GUILESS_MAIN(tst_zipwriter)
#include "tst_zipwriter.moc"
