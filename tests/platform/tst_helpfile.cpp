/*
 * Builds a throwaway prefix with a bin folder, writes the manual files each row lists, and checks
 * which one helpfilefor returns for a program at bin/maakroutello inside it.
 */
#include "platform/helpfile.h"

#include "tempguide.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Which manual the help commands open: beside the program first (a build tree), then the
// installed manual folder under the program's prefix.
class tst_helpfile : public QObject
{
    Q_OBJECT

private slots:
    void choosesmanual_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("chosen");
        const QString beside = QStringLiteral("bin/maakroutello.html");
        const QString installed = QStringLiteral("share/doc/maakroutello/handleiding/maakroutello.html");
        const QString index = QStringLiteral("share/doc/maakroutello/handleiding/index.html");
        // With no file present the choice still falls back to the name beside the program.
        QTest::newRow("none: the name beside the program") << QStringList() << beside;
        QTest::newRow("beside the program wins") << QStringList { beside, installed, index } << beside;
        // Without the file beside the program, the installed page named after the program is taken
        // before index.html.
        QTest::newRow("installed under the program's name") << QStringList { installed, index } << installed;
        QTest::newRow("installed index") << QStringList { index } << index;
        // The trailing slash makes this entry a folder, which must be passed over in favour of the
        // installed file.
        QTest::newRow("a folder of the manual's name is no manual")
            << QStringList { QStringLiteral("bin/maakroutello.html/"), installed } << installed;
    }
    void choosesmanual()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, chosen);
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        QVERIFY(QDir(prefix.path()).mkpath("bin"));
        for (const QString &file : present) {
            // A trailing slash asks for a folder; any other entry becomes a small HTML file once
            // its parent folders exist.
            if (file.endsWith(u'/'))
                QVERIFY(QDir(prefix.path()).mkpath(file));
            else
                QVERIFY(QDir(prefix.path()).mkpath(QFileInfo(file).path())
                    && writebytes(prefix.filePath(file), "<html></html>"));
        }
        // The program itself is never written; only its folder exists.
        QCOMPARE(helpfilefor(prefix.filePath("bin/maakroutello")), prefix.filePath(chosen));
    }
};

QTEST_GUILESS_MAIN(tst_helpfile)
#include "tst_helpfile.moc"
