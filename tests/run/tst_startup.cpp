/*
 * Checks which guide the starter form opens when it is first activated. With no arguments and no
 * begin guide, it shows the front page over a fresh one-item guide. A file in the program folder
 * whose name starts with "begin" and ends in ".rto", in any case, is opened instead. Command-line
 * arguments, resolved against the start folder, take precedence over that begin guide. Each test
 * gets new temporary program and start folders and runs with the working directory in the start
 * folder, which cleanup puts back; dialogs are checked through MessageDialog::shown(), cleared
 * before every test.
 */
#include "guidebuilder.h"

#include "model/guidefile.h"
#include "model/settings.h"
#include "model/guidecontext.h"
#include "author/guidelifecycle.h"
#include "run/tstarterform.h"
#include "widgets/messagedialog.h"

#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

class tst_startup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set once for the whole run, so the warnings raised during startup are read back from
        // MessageDialog::shown() instead of being answered.
        MessageDialog::setInteractive(false);
        // Kept so cleanup can restore the working directory that every init changes, leaving no
        // later code inside a temporary folder that gets removed.
        m_home = QDir::currentPath();
    }
    void init()
    {
        MessageDialog::clearshown();
        // Replacing the pointers deletes the previous test's folders, which QTemporaryDir removes
        // with their contents, so every test starts with empty program and start folders.
        m_program = std::make_unique<QTemporaryDir>();
        m_start = std::make_unique<QTemporaryDir>();
        QVERIFY(m_program->isValid() && m_start->isValid());
        setprogramfolder(m_program->path());
        // Points the XDG data location into the temporary program folder, so nothing resolved
        // through it reaches the real user's data.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_program->filePath("share")));
        // Arguments are taken from where the program was started, not from its own folder.
        QDir::setCurrent(m_start->path());
    }
    void cleanup()
    {
        QDir::setCurrent(m_home);
        // An empty path clears the program folder that init set.
        setprogramfolder(QString());
    }

    // Neither les.rto nor notbegin.rto starts with "begin", so neither opens. The form shows the
    // front page over a new guide whose only node is "Item 1", with no file name, no dialog and
    // the first tab current.
    void noGuideShowsFrontPageOverNewGuide()
    {
        QVERIFY(writeguideat(m_program->filePath("les.rto"), "X"));
        QVERIFY(writeguideat(m_program->filePath("notbegin.rto"), "Y"));
        TstarterForm form;
        form.activate();
        QVERIFY(form.isfrontpageshown());
        QCOMPARE(form.windowTitle(), QStringLiteral("Routello"));
        QCOMPARE(shapeof(form.authoringtree()), QStringLiteral("Item 1"));
        QCOMPARE(form.tabbar()->currentIndex(), 0);
        QVERIFY(!form.istestpageshown());
        QVERIFY(form.guide()->filename.isEmpty());
        // The tree holds the hierarchy; the lists are empty.
        QVERIFY(form.guide()->root->children.isEmpty());
        QVERIFY(MessageDialog::shown().isEmpty());
        // Activation without arguments also moves the working directory from the start folder to
        // the program folder, and the open dialog then begins there.
        QCOMPARE(QDir::current().canonicalPath(), QDir(m_program->path()).canonicalPath());
        QCOMPARE(form.lifecycle()->opendialogfolder(), programfolder());
    }

    // "BeginLes.RTO" wins over "les.rto", so prefix and extension match in any case. "Begin.txt"
    // is skipped for its extension, and of the two matches "BEGINa.rto" opens before "beginB.rto".
    void beginGuideInProgramFolder_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("opened");
        QTest::newRow("mixed case") << QStringList { "BeginLes.RTO", "les.rto" } << "BeginLes.RTO";
        QTest::newRow("first by name")
            << QStringList { "beginB.rto", "BEGINa.rto", "Begin.txt" } << "BEGINa.rto";
    }
    void beginGuideInProgramFolder()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, opened);
        // Each guide's tree is its own name plus "(sub)", so the tree shape tells which file was
        // read.
        for (const QString &file : files)
            QVERIFY(writeguideat(m_program->filePath(file), file + "(sub)"));
        // A folder that matches the pattern is no guide.
        QVERIFY(QDir(m_program->path()).mkdir("Begin0.rto"));

        TstarterForm form;
        form.activate();
        QVERIFY(!form.isfrontpageshown());
        // Here the file name keeps the case it has on disk, and the title shows it unchanged, e.g.
        // "BeginLes.RTO  -  Routello".
        QCOMPARE(form.guide()->filename, opened);
        QCOMPARE(form.guide()->fullpath, QDir(m_program->path()).absoluteFilePath(opened));
        QCOMPARE(form.windowTitle(), opened + QStringLiteral("  -  Routello"));
        QCOMPARE(shapeof(form.authoringtree()), opened + "(sub)");
        QVERIFY(form.guide()->root->children.isEmpty());
    }

    // The rows show four rules. A later argument wins over an earlier one, and missing files are
    // skipped without a dialog. The case of an argument is matched against file and folder names
    // on disk. An argument that opens nothing, or names a folder, leaves the new guide "Item 1"
    // rather than the begin guide.
    void guidesOnCommandLine_data()
    {
        QTest::addColumn<QStringList>("files"); // in the start folder
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QString>("opened"); // file read, "" for none

        QTest::newRow("second of two")
            << QStringList { "een.rto", "twee.rto" } << QStringList { "een.rto", "twee.rto" }
            << "TWEE.RTO  -  Routello"
            << "twee.rto"
            << "twee.rto";
        QTest::newRow("missing skipped")
            << QStringList { "een.rto" } << QStringList { "weg.rto", "een.rto", "ook-weg.rto" }
            << "EEN.RTO  -  Routello"
            << "een.rto"
            << "een.rto";
        QTest::newRow("other case on disk")
            << QStringList { "Les.rto" } << QStringList { "les.RTO" } << "LES.RTO  -  Routello"
            << "Les.rto"
            << "Les.rto";
        QTest::newRow("in a folder") << QStringList { "Map/les.rto" }
                                     << QStringList { "map/LES.rto" } << "LES.RTO  -  Routello"
                                     << "Map/les.rto"
                                     << "Map/les.rto";
        QTest::newRow("only missing") << QStringList {} << QStringList { "weg.rto" } << "Routello"
                                      << "Item 1"
                                      << "";
        QTest::newRow("folder is no guide") << QStringList {} << QStringList { "." } << "Routello"
                                            << "Item 1"
                                            << "";
    }
    void guidesOnCommandLine()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, arguments);
        QFETCH(QString, caption);
        QFETCH(QString, tree);
        QFETCH(QString, opened);
        // Each guide's tree is its own relative path, which the tree column of the data names.
        for (const QString &file : files)
            QVERIFY(writeguideat(m_start->filePath(file), file));
        // Arguments win over a begin guide.
        QVERIFY(writeguideat(m_program->filePath("begin.rto"), "begin"));

        TstarterForm form(arguments);
        form.activate();
        // The front page stays hidden whenever arguments are given, even in rows where none of
        // them opens.
        QVERIFY(!form.isfrontpageshown());
        QCOMPARE(form.windowTitle(), caption);
        QCOMPARE(shapeof(form.authoringtree()), tree);
        // The name it is known by is upper-cased; the file it was read from keeps its name,
        // so saving writes back to that file.
        if (!opened.isEmpty())
            QCOMPARE(form.guide()->fullpath, m_start->filePath(opened));
        QVERIFY(MessageDialog::shown().isEmpty());
    }

    // An absolute argument is used as it stands. The guide's file name is the whole path
    // upper-cased, while the title shows only "LES.RTO".
    void absoluteArgument()
    {
        const QString path = m_program->filePath("Les.rto");
        QVERIFY(writeguideat(path, "L1,L2"));
        TstarterForm form({ path });
        form.activate();
        QCOMPARE(form.guide()->filename, path.toUpper());
        QCOMPARE(form.windowTitle(), QStringLiteral("LES.RTO  -  Routello"));
        QCOMPARE(shapeof(form.authoringtree()), QStringLiteral("L1,L2"));
    }

    // The short input gives a load error yet keeps the guide's name in the title. The four-byte
    // header of the second row gives the newer-version text and a title with no guide name.
    void readerWarningsAreShown_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("caption");
        QTest::newRow("truncated")
            << QByteArray("\x01\x00", 2) << loaderrortext() << "BEGIN.RTO  -  Routello";
        QTest::newRow("newer version")
            << QByteArray("\x27\x00\x00\x00", 4) << newerversiontext() << "Routello";
    }
    // The bytes are written to begin.rto in the start folder and named as an argument, so the
    // reader gets exactly these bytes.
    void readerWarningsAreShown()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, warning);
        QFETCH(QString, caption);
        QFile file(m_start->filePath("begin.rto"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        TstarterForm form({ "begin.rto" });
        form.activate();
        QVERIFY(!MessageDialog::shown().isEmpty());
        // Only the first recorded dialog is checked: a warning titled "Waarschuwing" with just an
        // OK button.
        const MessageDialog::Record &shown = MessageDialog::shown().first();
        QCOMPARE(shown.type, MessageDialog::Warning);
        QCOMPARE(shown.title, QStringLiteral("Waarschuwing"));
        QCOMPARE(shown.text, warning);
        QCOMPARE(shown.buttons, MessageDialog::Buttons(MessageDialog::Ok));
        QCOMPARE(form.windowTitle(), caption);
    }

    // Before the first show, firstactivationdone() is false. Showing triggers the activation,
    // which may come after show() returns, hence the polling QTRY_VERIFY.
    void firstShowActivatesOnce()
    {
        QVERIFY(writeguideat(m_program->filePath("begin.rto"), "A,B"));
        TstarterForm form;
        QVERIFY(!form.firstactivationdone());
        form.resize(900, 600);
        form.show();
        QTRY_VERIFY(form.firstactivationdone());
        QCOMPARE(shapeof(form.authoringtree()), QStringLiteral("A,B"));
        tstartplanning *guide = form.guide();

        // Later activations do not read the guide again.
        form.hide();
        form.show();
        QTest::qWait(20);
        form.activate();
        // The pointer is the same after hide, show and an explicit activate, so the guide read on
        // the first show is kept rather than read again.
        QCOMPARE(form.guide(), guide);
        // The top node is selected once the guide is shown.
        QCOMPARE(form.authoringtree()->currentItem()->text(0), QStringLiteral("A"));
    }

private:
    // Working directory at the start of the run, restored by cleanup.
    QString m_home;
    // Folder set as the program folder; it holds begin guides and the share folder used as
    // XDG_DATA_HOME.
    std::unique_ptr<QTemporaryDir> m_program;
    // Working directory during each test; relative command-line arguments resolve against it.
    std::unique_ptr<QTemporaryDir> m_start;
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class lives in this
// .cpp file.
QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
