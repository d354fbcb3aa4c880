/*
 * Drives two menu entry points against a temporary install folder and a temporary drive root: the
 * program search after a guide is opened, and the read-only toggle. initTestCase must run first.
 * It sets the program folder whose settings file the search writes, turns message dialogs into
 * records and limits the drive search to the "schijf" folder.
 */
#include "model/itemkind.h"
#include "model/settings.h"
#include "model/tstartplanning.h"
#include "package/windows/drivesearchdialog.h"
#include "package/windows/systemcommands.h"
#include "widgets/messagedialog.h"

#include "datedfile.h"
#include "tempguide.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// The entry points the main window calls after "Open" and from the "Opties" menu.
class tst_menucommands : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        setprogramfolder(m_dir.filePath("inst"));
        QVERIFY(QDir().mkpath(m_dir.filePath("inst")));
        MessageDialog::setInteractive(false);
        DriveSearchDialog::setRootsForTests({ m_dir.filePath("schijf") });
    }

    void findprogramsafteropening()
    {
        const QDateTime recent(QDate(2012, 1, 1), QTime(0, 0));
        // Both programs sit under the searched root. The guide below names a numora item with a
        // curvix child, so findprograms looks for both.
        QVERIFY(writedatedfile(m_dir.filePath("schijf/Numora 3/Numora.EXE"), recent));
        QVERIFY(writedatedfile(m_dir.filePath("schijf/oud/curv"), recent));
        loadsettings();
        tstartplanning guide(301, 105);
        tstarter *item = guide.root->children.first();
        item->kind = kindnumora;
        tstarter *graph = guide.newitem();
        graph->kind = kindcurvix;
        graph->curvixsection = 2000;
        item->children.append(graph);

        findprograms(nullptr, guide);
        const QByteArray written = readbytes(settingspath());
        QVERIFY2(written.contains(
                     "NUMORA=" + QFile::encodeName(m_dir.filePath("schijf/Numora 3/Numora.EXE"))),
            written.constData());
        QVERIFY(written.contains("GC=" + QFile::encodeName(m_dir.filePath("schijf/oud/curv"))));
        QCOMPARE(
            settings().absolute[tsettings::numora], m_dir.filePath("schijf/Numora 3/Numora.EXE"));

        // Found now: a second opening looks for nothing and writes nothing.
        QVERIFY(QFile::remove(settingspath()));
        findprograms(nullptr, guide);
        QVERIFY(!QFileInfo::exists(settingspath()));
    }

    void readonlymenu()
    {
        QVERIFY(writedatedfile(m_dir.filePath("les/a.nmr")));
        tstartplanning guide(301, 105);
        guide.folder = m_dir.filePath("les") + u'/';
        // An upper-case name for the lower-case file on disk; the command still changes the file's
        // mode.
        guide.root->children.first()->numoradocument = "A.NMR";
        MessageDialog::clearshown();
        // The third argument 1 sets the marking and 0 clears it.
        Readonly1Click(nullptr, guide, 1);
        QVERIFY(!QFileInfo(m_dir.filePath("les/a.nmr")).permissions().testFlag(QFile::WriteOwner));
        Readonly1Click(nullptr, guide, 0);
        QVERIFY(QFileInfo(m_dir.filePath("les/a.nmr")).permissions().testFlag(QFile::WriteOwner));
        // Each call records one message, and setting the marking reports "Klaar".
        QCOMPARE(MessageDialog::shown().size(), 2);
        QCOMPARE(MessageDialog::shown().first().text, QStringLiteral("Klaar"));
    }
};

QTEST_MAIN(tst_menucommands)
#include "tst_menucommands.moc"
