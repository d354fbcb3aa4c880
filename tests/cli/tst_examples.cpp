#include "model/guidefile.h"
#include "model/itemkind.h"
#include "processrun.h"
#include "testpaths.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace
{

const QString examples = QStringLiteral(EXAMPLES_DIR);

// Every file below `folder` by its path relative to it.
QStringList filesbelow(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(QDir(folder).relativeFilePath(it.next()));
    names.sort();
    return names;
}

QByteArray bytesof(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The committed example guides as a user meets them: the guided tour checks clean with its
// own guide.INI, holds an item of every kind, and is exactly what its generator writes.
class tst_examples : public QObject
{
    Q_OBJECT

private slots:
    void tourChecksClean_data()
    {
        QTest::addColumn<QString>("guide");
        QTest::newRow("main guide") << "examples/rondleiding/start.rto";
        QTest::newRow("linked guide") << "examples/rondleiding/puzzels.rto";
    }

    // The command the README gives, run from the top of the source tree.
    void tourChecksClean()
    {
        QFETCH(QString, guide);
        const run r = runprogram(QStringLiteral(ROUTELLO_CLI),
            { "check", "--ini", "examples/rondleiding/guide.INI", guide }, examples + "/..");
        QCOMPARE(QString::fromUtf8(r.err), QString());
        QCOMPARE(QString::fromUtf8(r.out), QStringLiteral("Geen fouten gevonden\n"));
        QCOMPARE(r.exitcode, 0);
    }

    void tourHasEveryKind()
    {
        QSet<qint32> kinds;
        for (const char *name : { "start.rto", "puzzels.rto" }) {
            const guidereadresult read
                = readguidefile(examples + "/rondleiding/" + QString::fromLatin1(name));
            QVERIFY2(read.doc && !read.damaged(), name);
            walkitems(read.doc->root, [&](const tstarter *item) {
                if (item != read.doc->root)
                    kinds.insert(item->kind);
            });
        }
        const QSet<qint32> all { kindnone, kindnumora, kindcurvix, kindassociation, kindmedia,
            kindextraprogram, kindguide, kindbreinix, kindlectoro, kindatlaro, kindend };
        QCOMPARE(kinds, all);
    }

    void generatorWritesCommittedFiles_data()
    {
        QTest::addColumn<QString>("generator");
        QTest::addColumn<QString>("folder");
        QTest::newRow("rekenen") << QStringLiteral(MAKEEXAMPLE) << "rekenen";
        QTest::newRow("rondleiding") << QStringLiteral(MAKERONDLEIDING) << "rondleiding";
    }

    // Guards against the committed output drifting from its source: regenerate with
    // build/bin/<generator> examples/<folder> and commit both.
    void generatorWritesCommittedFiles()
    {
        QFETCH(QString, generator);
        QFETCH(QString, folder);
        QTemporaryDir out;
        QVERIFY(out.isValid());
        const run r = runprogram(generator, { out.path() });
        QVERIFY2(r.exitcode == 0, r.err.constData());
        const QString committed = examples + u'/' + folder;
        const QStringList names = filesbelow(committed);
        QCOMPARE(filesbelow(out.path()), names);
        for (const QString &name : names) {
            const QString path = committed + u'/' + name;
            const QString made = out.filePath(name);
            QVERIFY2(bytesof(made) == bytesof(path), qPrintable(name + " differs"));
            QVERIFY2(QFileInfo(made).isExecutable() == QFileInfo(path).isExecutable(),
                qPrintable(name + ": the executable mark differs"));
        }
    }
};

QTEST_GUILESS_MAIN(tst_examples)
#include "tst_examples.moc"
