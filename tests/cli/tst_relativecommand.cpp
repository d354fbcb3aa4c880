/*
 * Runs the routello executable's relative command as a separate process on guides written into a
 * fresh temporary folder, then reads the results back or compares their bytes. namedguide builds a
 * guide whose items name files in several groups of paths, writeat saves it, and each test runs
 * the command and checks which names became relative to the output guide's folder. init gives
 * every test its own canonical root, so the absolute names built from m_root can be compared with
 * what comes back. The cases cover option groups, byte equality with relativeitems plus a save,
 * repeated in-place runs, usage errors and failing inputs.
 */
#include "guidebytes.h"
#include "model/guidefile.h"
#include "model/relativepaths.h"
#include "model/tstartplanning.h"
#include "tempguide.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include "processrun.h"
#include <QTemporaryDir>
#include <QTest>

namespace
{

// groups passes m_root as the working folder so that the relative OUT name "gidsen/les.rto"
// resolves below the temporary folder.
run routello(const QStringList &args, const QString &workingfolder = QString())
{
    return runprogram(QStringLiteral(ROUTELLO_CLI), args, workingfolder);
}


// A guide A(A1),B under `root` (a folder), its items naming files in every group: below the
// guide's folder, beside it, on a Windows drive, on a network share and already relative.
std::unique_ptr<tstartplanning> namedguide(const QString &root)
{
    auto doc = std::make_unique<tstartplanning>(301, 105);
    // Frees the first child the new document's root already holds and empties the list, so the
    // tree holds only A(A1) and B built below.
    doc->freesubtree(doc->root->children.first());
    doc->root->children.clear();
    tstarter *a = doc->newitem();
    tstarter *a1 = doc->newitem();
    tstarter *b = doc->newitem();
    a->caption = "A";
    a1->caption = "A1";
    b->caption = "B";
    doc->root->children = { a, b };
    a->children = { a1 };

    // With the guide at root/gidsen/les.rto, this becomes "data\som.sta" and numoraini becomes
    // "..\ini\numora.ini", as groups expects.
    a->numoradocument = root + "/gidsen/data/som.sta";
    a->numoraini = root + "/ini/numora.ini";
    a->extraprogram = root + "/programma/extra.exe";
    a1->curvixdocument = "C:\\Gidsen\\grafiek.cvx";
    a1->curvixini = "\\\\server\\deel\\curvix.ini";
    a1->linkedguide = root + "/gidsen/verder.rto";
    b->mediafile = "..\\film.avi";
    b->lectoroontop = root + "/Gidsen/Teksten/uitleg.rtf";
    doc->root->numoradocument = root + "/gidsen/wortel.sta"; // shown in no tree: never converted
    return doc;
}

// writeguidefile saves to the document's own fullpath, so it is set first; parent folders are
// made, and only success is returned, the error text dropped.
bool writeat(tstartplanning &doc, const QString &path)
{
    doc.fullpath = path;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    return writeguidefile(doc, &error);
}

} // namespace

// routello relative as a teacher runs it on guides in a loop: real files, real process.
class tst_relativecommand : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The canonical path is used so that names built from m_root are compared as the path
        // resolves, not through any link in the temporary folder's name.
        m_root = QDir(m_dir->path()).canonicalPath();
    }

    void groups_data();
    void groups();
    void sameasthedialogscode();
    void inplace();
    void usageerrors_data();
    void usageerrors();
    void failures();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

// Each row names the options and which of the three groups must come out relative; no option at
// all means every group.
void tst_relativecommand::groups_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("files");
    QTest::addColumn<bool>("inifiles");
    QTest::addColumn<bool>("program");
    QTest::newRow("none named: all") << QStringList {} << true << true << true;
    QTest::newRow("files") << QStringList { "--files" } << true << false << false;
    QTest::newRow("inifiles") << QStringList { "--inifiles" } << false << true << false;
    QTest::newRow("program") << QStringList { "--program" } << false << false << true;
    QTest::newRow("two") << QStringList { "--program", "--files" } << true << false << true;
}

void tst_relativecommand::groups()
{
    QFETCH(QStringList, options);
    QFETCH(bool, files);
    QFETCH(bool, inifiles);
    QFETCH(bool, program);

    auto doc = namedguide(m_root);
    const QString in = m_root + "/oud/les.rto";
    QVERIFY(writeat(*doc, in));
    QVERIFY(QDir().mkpath(m_root + "/gidsen"));
    // OUT relative to the working folder; options before and after the files.
    for (bool after : { false, true }) {
        QStringList args { "relative" };
        const QStringList names { in, "gidsen/les.rto" };
        // The second pass puts the options after IN and OUT, so both orders must give the same
        // file.
        args += after ? names + options : options + names;
        const run r = routello(args, m_root);
        QCOMPARE(r.exitcode, 0);
        QVERIFY2(r.err.isEmpty(), r.err.constData());

        const QByteArray bytes = readbytes(m_root + "/gidsen/les.rto");
        QCOMPARE(qFromLittleEndian<qint32>(bytes.constData()), 38);
        const guidereadresult back = readguidefile(m_root + "/gidsen/les.rto");
        QVERIFY(back.doc && back.warnings.isEmpty());
        const tstarter *a = back.doc->root->children.at(0);
        const tstarter *a1 = a->children.at(0);
        const tstarter *b = back.doc->root->children.at(1);
        // A chosen group turns the name relative; an unchosen one keeps the absolute name exactly
        // as written.
        QCOMPARE(a->numoradocument, files ? "data\\som.sta" : m_root + "/gidsen/data/som.sta");
        QCOMPARE(a1->linkedguide, files ? "verder.rto" : m_root + "/gidsen/verder.rto");
        QCOMPARE(
            b->lectoroontop, files ? "Teksten\\uitleg.rtf" : m_root + "/Gidsen/Teksten/uitleg.rtf");
        QCOMPARE(a->numoraini, inifiles ? "..\\ini\\numora.ini" : m_root + "/ini/numora.ini");
        QCOMPARE(a->extraprogram,
            program ? "..\\programma\\extra.exe" : m_root + "/programma/extra.exe");
        // Another drive, a share and a relative name stay whatever is chosen; so does the root.
        QCOMPARE(a1->curvixdocument, "C:\\Gidsen\\grafiek.cvx");
        QCOMPARE(a1->curvixini, "\\\\server\\deel\\curvix.ini");
        QCOMPARE(b->mediafile, "..\\film.avi");
        QCOMPARE(back.doc->root->numoradocument, m_root + "/gidsen/wortel.sta");
        // The guide's saverelative flag must pass through unchanged.
        QCOMPARE(back.doc->saverelative, doc->saverelative);
    }
}

void tst_relativecommand::sameasthedialogscode()
{
    // The command's file is byte for byte what the dialog's conversion and a save would write:
    // nothing but the names changes.
    auto doc = namedguide(m_root);
    doc->saverelative = true;
    doc->titletext1 = "Kop";
    const QString in = m_root + "/a/les.rto";
    QVERIFY(writeat(*doc, in));
    const QString out = m_root + "/b/c/les.rto";
    QVERIFY(QDir().mkpath(m_root + "/b/c"));
    const run r = routello({ "relative", "--inifiles", "--files", in, out });
    QCOMPARE(r.exitcode, 0);

    guidereadresult read = readguidefile(in);
    QVERIFY(read.doc);
    // {true, true, false} mirrors --files and --inifiles without --program, the options given to
    // the command above.
    relativeitems(guideitems(*read.doc), out, { true, true, false });
    QVERIFY(writeat(*read.doc, m_root + "/expected.rto"));
    QCOMPARE(readbytes(out), readbytes(m_root + "/expected.rto"));

    // A guide without absolute names comes out as resave writes it.
    const QString plain = m_root + "/plain.rto";
    // With "rel" as root every name is already relative, so relative has nothing to convert and
    // must match resave byte for byte.
    auto empty = namedguide("rel");
    QVERIFY(writeat(*empty, plain));
    QVERIFY(QDir().mkpath(m_root + "/x"));
    QVERIFY(QDir().mkpath(m_root + "/y"));
    QCOMPARE(routello({ "relative", plain, m_root + "/x/plain.rto" }).exitcode, 0);
    QCOMPARE(routello({ "resave", plain, m_root + "/y/plain.rto" }).exitcode, 0);
    QCOMPARE(readbytes(m_root + "/x/plain.rto"), readbytes(m_root + "/y/plain.rto"));
}

void tst_relativecommand::inplace()
{
    auto doc = namedguide(m_root);
    const QString path = m_root + "/gidsen/les.rto";
    QVERIFY(writeat(*doc, path));
    // IN and OUT are the same file; the guide is overwritten in place.
    QCOMPARE(routello({ "relative", path, path }).exitcode, 0);
    const QByteArray once = readbytes(path);
    QCOMPARE(readguidefile(path).doc->root->children.at(0)->numoradocument, "data\\som.sta");
    // Run again in a loop, nothing more changes.
    QCOMPARE(routello({ "relative", path, path }).exitcode, 0);
    // A second run finds only relative names in the chosen groups, so the bytes must stay
    // identical.
    QCOMPARE(readbytes(path), once);
}

void tst_relativecommand::usageerrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no files") << QStringList { "relative" };
    QTest::newRow("one file") << QStringList { "relative", "--files", "in.rto" };
    QTest::newRow("three files") << QStringList { "relative", "a.rto", "b.rto", "c.rto" };
    QTest::newRow("unknown option") << QStringList { "relative", "--all", "a.rto", "b.rto" };
}

// Every bad call exits 2, points at --help, and leaves m_root empty, proving no file was written;
// --help itself exits 0 and shows the syntax.
void tst_relativecommand::usageerrors()
{
    QFETCH(QStringList, args);
    const run r = routello(args, m_root);
    QCOMPARE(r.exitcode, 2);
    QVERIFY(r.err.contains("routello --help"));
    QVERIFY(QDir(m_root).isEmpty());

    const run help = routello({"--help"});
    QCOMPARE(help.exitcode, 0);
    QVERIFY(help.out.contains("relative [--files] [--inifiles] [--program] IN UIT"));
}

void tst_relativecommand::failures()
{
    // IN missing.
    run r = routello({ "relative", m_root + "/weg.rto", m_root + "/uit.rto" });
    // A missing IN fails with exit 1 and an error message, and no OUT file appears.
    QCOMPARE(r.exitcode, 1);
    QVERIFY(!r.err.isEmpty());
    QVERIFY(!QFile::exists(m_root + "/uit.rto"));

    // OUT in a folder that does not exist.
    auto doc = namedguide(m_root);
    QVERIFY(writeat(*doc, m_root + "/les.rto"));
    r = routello({ "relative", m_root + "/les.rto", m_root + "/geen/map/uit.rto" });
    QCOMPARE(r.exitcode, 1);
    QVERIFY(!r.err.isEmpty());

    // A newer guide is not passed off as converted.
    guidebytes newer;
    // A file holding only the 32-bit number 39, one above the 38 that groups finds at the start of
    // each written guide; the command must refuse it and write no output.
    newer.i32(39);
    QVERIFY(writebytes(m_root + "/v39.rto", newer.bytes()));
    r = routello({ "relative", m_root + "/v39.rto", m_root + "/v39-uit.rto" });
    QCOMPARE(r.exitcode, 1);
    QVERIFY(r.err.contains("latere versie"));
    QVERIFY(!QFile::exists(m_root + "/v39-uit.rto"));
}

QTEST_GUILESS_MAIN(tst_relativecommand)
#include "tst_relativecommand.moc"
