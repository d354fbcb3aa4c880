/*
 * Runs the built routello tool as a separate process on guide files and settings files written
 * into a fresh temporary folder, then compares its exit code and standard output or error exactly.
 * writeguide builds a guide in memory and writes it through writeguidefile, so each test sets up
 * only the items it needs. init replaces m_dir before every test, so no test sees files left by
 * another. The commandlines tests check how settings values and document names become paths, and
 * the check tests check how missing files and programs are reported.
 */
#include "unixsocket.h"
#include "model/guidefile.h"
#include "model/itemkind.h"
#include "model/tstartplanning.h"
#include "tempguide.h"

#include <QFile>
#include <QProcess>

#include "processrun.h"
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace
{

run routello(const QStringList &args, const QString &workingfolder,
    const QString &program = QStringLiteral(ROUTELLO_CLI))
{
    return runprogram(program, args, workingfolder);
}


// A guide with the given top-level items (each filled by `adjust`) written to `path`.
bool writeguide(const QString &path, const QStringList &captions,
    const std::function<void(int, tstarter &)> &adjust)
{
    // The new guide comes with a first child; it is freed and the list emptied so that the guide
    // holds only the given captions.
    tstartplanning doc(301, 105);
    doc.freesubtree(doc.root->children.first());
    doc.root->children.clear();
    for (int i = 0; i < captions.size(); ++i) {
        tstarter *item = doc.newitem();
        item->caption = captions[i];
        adjust(i, *item);
        doc.root->children.append(item);
    }
    // writeguidefile takes no path, so the destination has to be set on the document itself.
    doc.fullpath = path;
    // Paths like lessen/les.rto point into subfolders of an empty temporary folder, so the parent
    // folder is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    // The error text is dropped; callers learn only whether the write worked.
    return writeguidefile(doc, &error);
}

} // namespace

// routello commandlines and check as a user runs them: real guide files, a real settings
// file (beside the tool or given with --ini), the lines on standard output and the exit code.
class tst_launchcommands : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void commandlinesWithIni()
    {
        // The settings use CRLF line ends, a relative program with a backslash, an absolute
        // program and a name with a space, so a single run covers each way a value is resolved.
        QVERIFY(writebytes(m_dir->filePath("basis/instel.ini"),
            "[ROUTELLO]\r\nNUMORA=numora\\Numora.exe\r\nKAART=/opt/atlaro\r\n"
            "MINDMAP=mind map.exe\r\n"));
        QVERIFY(writeguide(m_dir->filePath("lessen/les.rto"), { "Statistiek", "Kaart", "Link" },
            [](int i, tstarter &item) {
                item.ontopleft = 23;
                item.ontopwidth = 40;
                item.ontoptop = 15;
                item.ontopheight = 0;
                // Item 1 is the only one kept off the top, which turns its ending into NOSHOW
                // instead of TOONINFO.
                item.showontop = i != 1;
                if (i == 0) {
                    item.kind = kindnumora;
                    item.numorasection = 0;
                    item.numoradocument = "data\\cijfers.nmr";
                } else if (i == 1) {
                    item.kind = kindatlaro;
                    item.atlarodocument = "nl kaart.map";
                    item.atlaronumber = -1;
                    item.atlaroview = 2;
                } else {
                    item.kind = kindguide;
                    item.linkedguide = "ander.rto";
                }
            }));
        // Run from the temporary folder so that the relative --ini and guide paths resolve against
        // it.
        const run r = routello(
            { "commandlines", "--ini", "basis/instel.ini", "lessen/les.rto" }, m_dir->path());
        QCOMPARE(r.exitcode, 0);
        const QString base = m_dir->path();
        // Each line is caption, tab, kind number, tab, command line. The relative program resolves
        // against the settings file's folder (basis), documents against the guide's folder
        // (lessen), and a path holding a space is quoted. The linked guide gets an empty command.
        QCOMPARE(QString::fromUtf8(r.out),
            "Statistiek\t1\t" + base + "/basis/numora/Numora.exe 0 " + base
                + "/lessen/data/cijfers.nmr    L23 W40 T15 H0 TOONINFO\n"
                + "Kaart\t9\t/opt/atlaro \"" + base + "/lessen/nl kaart.map\"   P2 L23 W40 T15"
                + " NOSHOW\n" + "Link\t6\t\n");
    }

    // Nested items depth first; guide.INI beside the tool itself.
    void commandlinesWithSettingsBesideTheTool()
    {
        const QString tool = m_dir->filePath("bin/routello");
        QVERIFY(QDir().mkpath(m_dir->filePath("bin")));
        // No --ini is given, so the copied tool has to find guide.INI in its own bin folder.
        QVERIFY(QFile::copy(ROUTELLO_CLI, tool));
        QVERIFY(writebytes(m_dir->filePath("bin/guide.INI"), "[ROUTELLO]\nVRAGEN=lectoro\n"));
        tstartplanning doc(301, 105);
        // This test keeps the guide's default first child as item A instead of removing it.
        tstarter *a = doc.root->children.first();
        a->caption = "A";
        a->kind = kindlectoro;
        a->lectorodocument = "t.vrg";
        // With all on-top values at -1 the expected line for A carries no L, W, T or H fields.
        a->ontopleft = a->ontopwidth = a->ontoptop = a->ontopheight = -1;
        a->showontop = true;
        tstarter *a1 = doc.newitem();
        a1->caption = "A1";
        a1->kind = kindend;
        // A1 is nested under A and must be listed before B, which shows the walk is depth first.
        a->children.append(a1);
        tstarter *b = doc.newitem();
        b->caption = "B";
        b->kind = kindmedia;
        b->mediafile = "film 1.avi";
        doc.root->children.append(b);
        doc.fullpath = m_dir->filePath("les.rto");
        QString error;
        QVERIFY2(writeguidefile(doc, &error), qPrintable(error));

        const run r = routello({ "commandlines", "les.rto" }, m_dir->path(), tool);
        QCOMPARE(r.exitcode, 0);
        QCOMPARE(QString::fromUtf8(r.out),
            "A\t8\t" + m_dir->filePath("bin/lectoro") + " " + m_dir->filePath("t.vrg")
                + " \nA1\t100\t\nB\t4\t\"film 1.avi\"\n");
    }

    void checkFindsNothing()
    {
        // The program and the document both exist, so check has nothing to report. The contents
        // are placeholders.
        QVERIFY(writebytes(m_dir->filePath("instel.ini"), "[ROUTELLO]\nNUMORA=numora.exe\n"));
        QVERIFY(writebytes(m_dir->filePath("numora.exe"), "x"));
        QVERIFY(writebytes(m_dir->filePath("les/data.nmr"), "x"));
        QVERIFY(writeguide(m_dir->filePath("les/les.rto"), { "A" }, [](int, tstarter &i) {
            i.kind = kindnumora;
            i.numoradocument = "data.nmr";
        }));
        const run r = routello({ "check", "--ini", "instel.ini", "les/les.rto" }, m_dir->path());
        QCOMPARE(r.exitcode, 0);
        QCOMPARE(r.out, QByteArray("Geen fouten gevonden\n"));
    }

    void checkListsProblems()
    {
        // GC is empty and MINDMAP names a program that does not exist, which gives the last two
        // expected lines.
        QVERIFY(writebytes(m_dir->filePath("guide.INI"), "[ROUTELLO]\nGC=\nMINDMAP=weg\\b.exe\n"));
        QVERIFY(writeguide(m_dir->filePath("les/ander.rto"), { "C" }, [](int, tstarter &i) {
            i.kind = kindcurvix;
            i.curvixdocument = "g.cur";
        }));
        QVERIFY(writeguide(
            m_dir->filePath("les/les.rto"), { "Één", "Twee", "Drie" }, [](int n, tstarter &i) {
                // Every item gets both a Breinix document and a linked guide. Which kind it has
                // decides which one is checked. Item C in ander.rto is reported too, so check
                // follows the linked guide.
                i.kind = n == 0 ? kindbreinix : n == 1 ? kindguide : kindmedia;
                i.breinixdocument = "kaart.bnx";
                i.linkedguide = "ander.rto";
            }));
        const run r = routello({ "check", "--ini", "guide.INI", "les/les.rto" }, m_dir->path());
        QCOMPARE(r.exitcode, 1);
        QCOMPARE(QString::fromUtf8(r.out),
            QStringLiteral("les/les.rto  Één     kaart.bnx\n"
                           "ander.rto  C      g.cur\n"
                           "Drie Ontbrekende bestanden\n"
                           "Pad naar Curvix ontbreekt\n"
                           "Programma weg\\b.exe onbekend\n"));
    }

    void checkEndsOnAnUnreadableLinkedGuide()
    {
        // A socket exists but cannot be read as a guide. Check then stops with no report on
        // standard output and names that path on standard error.
        QVERIFY(makesocket(m_dir->filePath("b.rto")));
        QVERIFY(writeguide(m_dir->filePath("a.rto"), { "L", "M" }, [](int n, tstarter &i) {
            i.kind = n == 0 ? kindguide : kindmedia;
            i.linkedguide = "b.rto";
        }));
        const run r = routello({ "check", "a.rto" }, m_dir->path());
        QCOMPARE(r.exitcode, 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains(QFile::encodeName(m_dir->filePath("b.rto"))), r.err.constData());
    }

    void wrongUse_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitcode");
        // Exit 2 marks wrong use of the arguments. Exit 1 marks a named file that cannot be read.
        QTest::newRow("no file") << QStringList { "check" } << 2;
        QTest::newRow("two files") << QStringList { "commandlines", "a.rto", "b.rto" } << 2;
        QTest::newRow("ini without file") << QStringList { "check", "--ini" } << 2;
        QTest::newRow("unknown option") << QStringList { "check", "--html", "a.rto" } << 2;
        QTest::newRow("missing guide") << QStringList { "check", "weg.rto" } << 1;
        QTest::newRow("missing ini")
            << QStringList { "commandlines", "--ini", "weg.ini", "a.rto" } << 1;
    }
    void wrongUse()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitcode);
        const run r = routello(args, m_dir->path());
        QCOMPARE(r.exitcode, exitcode);
        QVERIFY(r.out.isEmpty());
        QVERIFY(!r.err.isEmpty());
    }

private:
    // Replaced in init before each test; the old folder is removed when its QTemporaryDir is
    // destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(tst_launchcommands)
#include "tst_launchcommands.moc"
