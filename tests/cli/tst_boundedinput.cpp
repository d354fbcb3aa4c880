#include "packageguides.h"
#include "processrun.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

run routello(const QStringList &args, const QString &folder = QString())
{
    return runprogram(QStringLiteral(ROUTELLO_CLI), args, folder);
}

// Runs routello through the shell: `arguments` may hold printf escapes for bytes that are no
// UTF-8, which no QString could pass on unchanged.
run routellobytes(const QString &arguments, const QString &folder)
{
    return runprogram(QStringLiteral("/bin/sh"),
        { "-c", "exec \"$0\" " + arguments, QStringLiteral(ROUTELLO_CLI) }, folder);
}

// Writes `bytes` to the file whose name is given as bytes.
bool writeraw(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && ok;
}

} // namespace

// What routello reads is bounded and named as given: a device, a pipe or a file larger than
// any document is refused with a Dutch message, file names of any bytes open, and Qt's own
// warnings never reach the output.
class tst_boundedinput : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString at(const QString &relative) const { return m_dir->filePath(relative); }
    QByteArray raw(const QByteArray &relative) const
    {
        return QFile::encodeName(m_dir->path()) + '/' + relative;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    // QDir cannot name files of other bytes to remove them; rm can.
    void cleanup() { runprogram(QStringLiteral("rm"), { "-rf", m_dir->path() }); }

    // `text` never reads more than a document can be: a device that never ends, a pipe that
    // nobody writes and a sparse file of 10 GB each end at once with the reason.
    void textBounded_data()
    {
        QTest::addColumn<QString>("file"); // "@" stands for the temporary folder
        QTest::addColumn<QString>("message");
        QTest::newRow("device") << "/dev/zero"
                                << "Kan /dev/zero niet lezen: het is geen bestand.\n";
        QTest::newRow("pipe") << "@/pijp"
                              << "Kan @/pijp niet lezen: het is geen bestand.\n";
        QTest::newRow("sparse") << "@/groot.rtf"
                                << "@/groot.rtf is te groot: meer dan 64 MB.\n";
        QTest::newRow("folder") << "@"
                                << "Kan @ niet lezen: het is geen bestand.\n";
    }
    void textBounded()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        file.replace(u'@', m_dir->path());
        message.replace(u'@', m_dir->path());
        QCOMPARE(mkfifo(QFile::encodeName(at("pijp")).constData(), 0600), 0);
        QFile sparse(at("groot.rtf"));
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.write("{\\rtf1 ") == 7);
        QVERIFY(sparse.resize(10LL << 30));
        sparse.close();
        const run r = routello({ "text", file });
        QCOMPARE(r.exitcode, 1);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(QString::fromUtf8(r.err), message);
    }

    // Names whose bytes are no UTF-8 (an old stick's Latin-1 names): the files open, a guide in
    // such a folder finds its files and is packed beside itself, and messages show the name
    // as given, never a stand-in for it.
    void namesOfAnyBytes()
    {
        QVERIFY(writeraw(raw("na\xff"
                             "am.rtf"),
            "{\\rtf1 hallo}"));
        QVERIFY(::mkdir(raw("m\xe9p").constData(), 0755) == 0);
        QVERIFY(writeraw(raw("m\xe9p/les.rtf"), "{\\rtf1 daar}"));

        run r = routellobytes("text \"$(printf 'na\\377am.rtf')\"", m_dir->path());
        QCOMPARE(r.exitcode, 0);
        QCOMPARE(r.out, QByteArray("hallo\n"));
        r = routellobytes("text --html \"$(printf 'm\\351p/les.rtf')\"", m_dir->path());
        QCOMPARE(r.exitcode, 0);
        QVERIFY2(
            r.out.contains("<title>les.rtf</title>") && r.out.contains("daar"), r.out.constData());
        r = routellobytes("text --html \"$(printf 'na\\377am.rtf')\"", m_dir->path());
        QVERIFY2(r.out.contains("<title>na\xEF\xBF\xBD"
                                "am.rtf</title>"),
            r.out.constData());

        r = routellobytes("text \"$(printf 'm\\351p/weg.rtf')\"", m_dir->path());
        QCOMPARE(r.exitcode, 1);
        QCOMPARE(QString::fromUtf8(r.err),
            QStringLiteral("Kan m\uFFFDp/weg.rtf niet lezen: No such file or directory\n"));
        r = routellobytes("text \"$(printf 'weg\\377.rtf')\"", m_dir->path());
        QCOMPARE(r.exitcode, 1);
        QCOMPARE(QString::fromUtf8(r.err),
            QStringLiteral("Kan weg\uFFFD.rtf niet gebruiken: de naam is geen UTF-8 en bestaat "
                           "niet.\n"));

        auto doc = emptyguide();
        additem(*doc, doc->root, "Foto", kindmedia)->mediafile = "plaatjes\\a.jpg";
        QVERIFY(makefile(at("les/plaatjes/a.jpg"), 2048));
        QVERIFY(saveguideat(*doc, at("les/les.rto")));
        QVERIFY(::rename(raw("les").constData(), raw("l\xe9s").constData()) == 0);
        r = routellobytes("files \"$(printf 'l\\351s/les.rto')\"", m_dir->path());
        QCOMPARE(r.exitcode, 0);
        QVERIFY2(r.out.contains("plaatjes\\a.jpg\ta.jpg\tplaatjes\\\t2048\t"), r.out.constData());
        r = routellobytes("pack \"$(printf 'l\\351s/les.rto')\"", m_dir->path());
        QCOMPARE(r.exitcode, 0);
        QCOMPARE(r.out, QByteArray("Aantal gezipte bestanden 2\n"));
        r = runprogram(
            "/bin/sh", { "-c", "unzip -Z1 \"$(printf 'l\\351s/les.zip')\"" }, m_dir->path());
        QCOMPARE(r.out, QByteArray("les.rto\nplaatjes/a.jpg\n"));
    }

    // Qt's own warnings (here QFile's about a file without a name) stay out of what the tool
    // prints; the tool's own message is all there is.
    void noQtWarnings_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("dump") << QStringList { "dump", "--json", "" }
                              << "Kan bestand  niet openen:\nNo file name specified.\n";
        QTest::newRow("text") << QStringList { "text", "" }
                              << "Kan  niet lezen: No file name specified\n";
        QTest::newRow("files") << QStringList { "files", "" }
                               << "Kan bestand  niet openen:\nNo file name specified.\n";
    }
    void noQtWarnings()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const run r = routello(args, m_dir->path());
        QCOMPARE(r.exitcode, 1);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(QString::fromUtf8(r.err), message);
    }
};

QTEST_GUILESS_MAIN(tst_boundedinput)
#include "tst_boundedinput.moc"
