#include "guidebytes.h"
#include "processrun.h"
#include "tempguide.h"

#include "model/guidefile.h"
#include "model/tstartplanning.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace
{

run routello(const QStringList &args)
{
    return runprogram(QStringLiteral(ROUTELLO_CLI), args);
}

} // namespace

// A write that cannot finish says why, and the file it would have replaced stays as it was.
class tst_writeerrors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A guide of some 300 KB: larger than the small disk and the file size limit below.
        tstartplanning doc(300, 100);
        doc.leftbitmap = makebmp(320, 320);
        doc.fullpath = m_dir.filePath("groot.rto");
        QString error;
        QVERIFY2(writeguidefile(doc, &error), qPrintable(error));
        m_big = doc.fullpath;
    }

    // Past the file size limit the tool is not killed: it reports "File too large".
    void fileSizeLimit()
    {
        const QString out = m_dir.filePath("uit.rto");
        QVERIFY(writebytes(out, "oud"));
        QProcess shell;
        shell.start("bash", { "-c", "ulimit -f 64; exec \"$0\" resave \"$1\" \"$2\"", ROUTELLO_CLI,
                                m_big, out });
        QVERIFY(shell.waitForFinished(30000));
        QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
        QCOMPARE(shell.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(shell.readAllStandardError());
        QVERIFY2(said.contains("File too large"), qPrintable(said));
        QCOMPARE(readbytes(out), QByteArray("oud"));
    }

    // On a full disk: "No space left on device", and the old file is kept. Needs a small
    // file system of its own, which root can mount.
    void fullDisk()
    {
        if (::geteuid() != 0)
            QSKIP("a small file system needs root to mount");
        QTemporaryDir small;
        if (QProcess::execute("mount", { "-t", "tmpfs", "-o", "size=64k", "tmpfs", small.path() })
            != 0)
            QSKIP("no tmpfs could be mounted here");
        const auto unmount
            = qScopeGuard([&] { QProcess::execute("umount", { small.path() }); });
        const QString out = small.filePath("uit.rto");
        QVERIFY(writebytes(out, "oud"));
        const run r = routello({ "resave", m_big, out });
        QCOMPARE(r.exitcode, 1);
        QVERIFY2(r.err.contains("No space left on device"), r.err.constData());
        QCOMPARE(readbytes(out), QByteArray("oud"));
        // Nothing half-written is left beside it.
        QCOMPARE(QDir(small.path()).entryList(QDir::Files), QStringList { "uit.rto" });
    }

private:
    QTemporaryDir m_dir;
    QString m_big;
};

QTEST_GUILESS_MAIN(tst_writeerrors)
#include "tst_writeerrors.moc"
