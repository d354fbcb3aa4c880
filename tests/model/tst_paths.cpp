/*
 * Tests the stored-name helpers: which names count as absolute, how an absolute name becomes
 * relative to a guide file, which field groups of an item `relativeitem` converts, and how
 * `absolutename` and `findexistingpath` resolve names against real files on disk. Each `_data`
 * slot supplies rows that its paired slot reads with `QFETCH` or checks with `QTEST`. The disk
 * tests build small trees in a `QTemporaryDir` so that case-insensitive matching is checked
 * against actual file spellings. The relative results always use backslashes, whatever separators
 * the input had.
 */
#include "model/paths.h"
#include "model/relativepaths.h"
#include "model/tstarter.h"

#include "tempguide.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Relative and absolute stored file names.
class tst_paths : public QObject
{
    Q_OBJECT

private slots:
    void isabsolute_data();
    void isabsolute();
    void relative_data();
    void relative();
    void relativeifabsolute_data();
    void relativeifabsolute();
    void relativeitemgroups_data();
    void relativeitemgroups();
    void absolute_data();
    void absolute();
    void absoluteagainstcurrentfolder();
    void existingpath();
};

// A network name such as \\server\share counts as not absolute here, the same as an empty name, so
// callers leave both alone.
void tst_paths::isabsolute_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("absolute");
    QTest::newRow("drive") << "C:\\a\\f.txt" << true;
    QTest::newRow("slash-rooted") << "/home/x/f.txt" << true;
    QTest::newRow("relative") << "sub\\f.txt" << false;
    QTest::newRow("up") << "..\\f.txt" << false;
    QTest::newRow("network") << "\\\\server\\share\\f.txt" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_paths::isabsolute()
{
    QFETCH(QString, name);
    QTEST(isabsolutename(name), "absolute");
}

// The base is a guide file, so its folder is the reference point. For example, with base
// C:\a\b\g.rto and name C:\a\c\f.txt, the common run is C:\a, so one step up gives ..\c\f.txt.
// When the roots differ (another drive, drive against slash, another share), the name comes back
// unchanged.
void tst_paths::relative_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("result");
    const QString g = "C:\\a\\b\\g.rto";
    QTest::newRow("same folder") << g << "C:\\a\\b\\f.txt" << "f.txt";
    QTest::newRow("sibling folder") << g << "C:\\a\\c\\f.txt" << "..\\c\\f.txt";
    QTest::newRow("below") << g << "C:\\a\\b\\d\\e\\f.txt" << "d\\e\\f.txt";
    QTest::newRow("root") << g << "C:\\f.txt" << "..\\..\\f.txt";
    QTest::newRow("other drive") << g << "D:\\a\\f.txt" << "D:\\a\\f.txt";
    // Folder parts are compared without regard to case, but the result keeps the file name as the
    // name spells it.
    QTest::newRow("folder case") << "C:\\Gids\\g.rto" << "c:\\GIDS\\f.txt" << "f.txt";
    QTest::newRow("file name case kept") << g << "C:\\A\\B\\File.TXT" << "File.TXT";
    // The common run ends at b against x, so the later equal c does not count: two steps up from
    // a\b\c reach a, and x\c\f.txt follows.
    QTest::newRow("common run stops at first difference")
        << "C:\\a\\b\\c\\g.rto" << "C:\\a\\x\\c\\f.txt" << "..\\..\\x\\c\\f.txt";
    QTest::newRow("slash-rooted same folder") << "/home/x/g.rto" << "/home/x/f.txt" << "f.txt";
    QTest::newRow("slash-rooted below") << "/home/x/g.rto" << "/home/x/sub/f.txt" << "sub\\f.txt";
    QTest::newRow("slash-rooted up") << "/home/x/g.rto" << "/home/y/f.txt" << "..\\y\\f.txt";
    QTest::newRow("slash-rooted from root") << "/g.rto" << "/a/f.txt" << "a\\f.txt";
    QTest::newRow("drive vs slash") << "C:\\a\\g.rto" << "/a/f.txt" << "/a/f.txt";
    QTest::newRow("slash vs drive") << "/a/g.rto" << "C:\\a\\f.txt" << "C:\\a\\f.txt";
    QTest::newRow("mixed separators") << "C:/a\\b/g.rto" << "C:\\a/c\\f.txt" << "..\\c\\f.txt";
    // Doubled separators are collapsed and .. is folded before the comparison, as the next row
    // shows.
    QTest::newRow("doubled separator") << "/home//x/g.rto" << "/home/x//sub/f.txt" << "sub\\f.txt";
    QTest::newRow("dot-dot folded") << "/home/x/g.rto" << "/home/y/../x/f.txt" << "f.txt";
    // A name that is already relative comes back as given, whatever the base.
    QTest::newRow("relative name lies on no drive") << "/home/x/g.rto" << "sub\\f.txt" << "sub\\f.txt";
    QTest::newRow("relative name vs drive base") << "C:\\a\\g.rto" << "..\\f.txt" << "..\\f.txt";
    // The server part is compared without regard to case, but the share must match for the name to
    // become relative.
    QTest::newRow("same share") << "\\\\srv\\data\\g\\g.rto" << "\\\\SRV\\data\\h\\f.txt" << "..\\h\\f.txt";
    QTest::newRow("other share") << "\\\\srv\\data\\g.rto" << "\\\\srv\\other\\f.txt"
                                 << "\\\\srv\\other\\f.txt";
    QTest::newRow("colon that is no drive") << "/home/x/g.rto" << "http://x/f.txt" << "http://x/f.txt";
}

void tst_paths::relative()
{
    QFETCH(QString, base);
    QFETCH(QString, name);
    QTEST(relativename(base, name), "result");
}

// Only names that `isabsolutename` accepts are converted. Relative, network and empty names pass
// through unchanged.
void tst_paths::relativeifabsolute_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("result");
    QTest::newRow("drive") << "C:\\g\\sub\\f.txt" << "C:\\g\\sub\\f.txt"; // guide is not on C:
    QTest::newRow("slash-rooted") << "/g/sub/f.txt" << "sub\\f.txt";
    QTest::newRow("already relative") << "..\\x\\f.txt" << "..\\x\\f.txt";
    QTest::newRow("network") << "\\\\server\\share\\f.txt" << "\\\\server\\share\\f.txt";
    QTest::newRow("network with slashes") << "//server/share/f.txt" << "//server/share/f.txt";
    QTest::newRow("empty") << "" << "";
}

void tst_paths::relativeifabsolute()
{
    QFETCH(QString, name);
    // Each row is run against a slash-rooted guide, so the drive row stays absolute. The second
    // check shows that the same name does become relative against a guide on C:, and the third
    // that an empty guide name leaves the name absolute.
    QTEST(::relativeifabsolute("/g/gids.rto", name), "result");
    QCOMPARE(::relativeifabsolute("C:\\g\\gids.rto", "C:\\g\\sub\\f.txt"), "sub\\f.txt");
    QCOMPARE(::relativeifabsolute("", "/g/sub/f.txt"), "/g/sub/f.txt");
}

namespace {

const QString guide = "/g/gids.rto";
const QString absolutefile = "/g/sub/f.txt";
const QString relativefile = "sub\\f.txt";

// These lists mirror the field groups of `relativegroups`: document-like files, the two settings
// files and the extra program. The slots below iterate over them through member pointers.
QList<QString tstarter::*> filesgroup()
{
    return {&tstarter::numoradocument, &tstarter::curvixdocument, &tstarter::curvixontop,
            &tstarter::curvixlessons, &tstarter::numoralessons, &tstarter::numoraontop,
            &tstarter::extradocument, &tstarter::associationfile, &tstarter::mediafile,
            &tstarter::linkedguide, &tstarter::breinixdocument, &tstarter::breinixontop,
            &tstarter::lectorodocument, &tstarter::lectoroontop, &tstarter::atlarodocument,
            &tstarter::atlaroontop};
}

QList<QString tstarter::*> settingsgroup() { return {&tstarter::numoraini, &tstarter::curvixini}; }
QList<QString tstarter::*> programgroup() { return {&tstarter::extraprogram}; }

} // namespace

void tst_paths::relativeitemgroups_data()
{
    QTest::addColumn<bool>("files");
    QTest::addColumn<bool>("settingsfiles");
    QTest::addColumn<bool>("program");
    QTest::newRow("none") << false << false << false;
    QTest::newRow("files") << true << false << false;
    QTest::newRow("settings files") << false << true << false;
    QTest::newRow("program") << false << false << true;
    QTest::newRow("all") << true << true << true;
}

// Every field of every group is set to /g/sub/f.txt. After conversion against /g/gids.rto, only
// the chosen groups must read sub\f.txt, and the other groups must keep the absolute name.
void tst_paths::relativeitemgroups()
{
    QFETCH(bool, files);
    QFETCH(bool, settingsfiles);
    QFETCH(bool, program);
    const QList<std::pair<QList<QString tstarter::*>, bool>> groups = {
        {filesgroup(), files}, {settingsgroup(), settingsfiles}, {programgroup(), program}};

    tstarter item;
    for (const auto &[fields, chosen] : groups)
        for (auto field : fields)
            item.*field = absolutefile;
    // This field must be left alone by `relativeitem` even though it holds an absolute name.
    item.reservedtext1 = absolutefile; // not a file field
    relativeitem(item, guide, relativegroups { files, settingsfiles, program });
    for (const auto &[fields, chosen] : groups)
        for (auto field : fields)
            QCOMPARE(item.*field, chosen ? relativefile : absolutefile);
    QCOMPARE(item.reservedtext1, absolutefile);

    // Names that are relative already, or network names, stay whatever is chosen.
    for (const QString &name : {QString("..\\x\\f.txt"), QString("\\\\server\\share\\f.txt")}) {
        tstarter other;
        for (const auto &[fields, chosen] : groups)
            for (auto field : fields)
                other.*field = name;
        relativeitem(other, guide, relativegroups { files, settingsfiles, program });
        for (const auto &[fields, chosen] : groups)
            for (auto field : fields)
                QCOMPARE(other.*field, name);
    }
}

// The temporary folder holds guide/plaatjes/a.jpg, guide/both/x.txt, guide/both/X.txt and
// programs/numora.exe. The names are resolved against its guide folder.
void tst_paths::absolute_data()
{
    // Names against the folder "guide" in a temporary folder holding these files.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // relative to the temporary folder; '=' means as given
    QTest::newRow("exact") << "plaatjes\\a.jpg" << "guide/plaatjes/a.jpg";
    QTest::newRow("case differs") << "Plaatjes\\A.JPG" << "guide/plaatjes/a.jpg";
    QTest::newRow("slashes") << "Plaatjes/A.JPG" << "guide/plaatjes/a.jpg";
    QTest::newRow("dot") << ".\\plaatjes\\.\\a.jpg" << "guide/plaatjes/a.jpg";
    QTest::newRow("up") << "..\\Programs\\NUMORA.EXE" << "programs/numora.exe";
    QTest::newRow("up and back") << "plaatjes\\..\\..\\guide\\PLAATJES\\a.jpg" << "guide/plaatjes/a.jpg";
    // Two files differ only in case. An exact spelling is chosen first, and otherwise the row
    // expects the first candidate in sorted order, here X.txt.
    QTest::newRow("exact match wins") << "both\\x.txt" << "guide/both/x.txt";
    QTest::newRow("first of several in sorted order") << "both\\x.TXT" << "guide/both/X.txt";
    QTest::newRow("missing keeps folded name") << "Plaatjes\\..\\nothing\\B.JPG" << "guide/nothing/B.JPG";
    // When the file is missing, the result keeps the given spelling, even for a folder part that
    // exists on disk in another case.
    QTest::newRow("missing file in found folder") << "PLAATJES\\b.jpg" << "guide/PLAATJES/b.jpg";
    QTest::newRow("trailing separator") << "Plaatjes\\" << "guide/plaatjes";
    QTest::newRow("drive letter unchanged") << "C:\\Gids\\a.jpg" << "=";
    QTest::newRow("network unchanged") << "\\\\server\\share\\a.jpg" << "=";
    QTest::newRow("empty") << "" << "=";
}

void tst_paths::absolute()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writebytes(dir.filePath("guide/plaatjes/a.jpg"), "jpg"));
    QVERIFY(writebytes(dir.filePath("guide/both/x.txt"), "x"));
    QVERIFY(writebytes(dir.filePath("guide/both/X.txt"), "X"));
    QVERIFY(writebytes(dir.filePath("programs/numora.exe"), "exe"));
    // `canonicalPath` resolves any symbolic links in the temporary path, so the expected names
    // compare equal to what the lookup returns.
    const QString root = QDir(dir.path()).canonicalPath();

    const QString want = expected == "=" ? name : root + "/" + expected;
    // The base is tried with and without a trailing slash, and both must give the same result.
    QCOMPARE(absolutename(name, root + "/guide"), want);
    QCOMPARE(absolutename(name, root + "/guide/"), want);
    // A '/'-rooted name does not depend on the base folder.
    if (expected != "=")
        QCOMPARE(absolutename(want, "/elsewhere"), want);
}

// An empty base, or a relative base such as SUB, is resolved against the current folder, and the
// lookup still corrects the case to Sub/F.txt.
void tst_paths::absoluteagainstcurrentfolder()
{
    QTemporaryDir dir;
    QVERIFY(writebytes(dir.filePath("Sub/F.txt"), "f"));
    const QString root = QDir(dir.path()).canonicalPath();
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root));
    const QString fromempty = absolutename("sub\\f.txt", "");
    const QString fromrelative = absolutename("f.txt", "SUB");
    // The current folder is restored before the comparisons, because a failing `QCOMPARE` returns
    // at once and would otherwise leave it changed for later tests.
    QDir::setCurrent(before);
    QCOMPARE(fromempty, root + "/Sub/F.txt");
    QCOMPARE(fromrelative, root + "/Sub/F.txt");
}

// `findexistingpath` returns the spelling found on disk. It folds x/.. even though x does not
// exist, returns an empty string when any part is missing or the input is empty, and returns the
// root unchanged.
void tst_paths::existingpath()
{
    QTemporaryDir dir;
    QVERIFY(writebytes(dir.filePath("Map/Deel/Bestand.TXT"), "b"));
    const QString root = QDir(dir.path()).canonicalPath();
    QCOMPARE(findexistingpath(root + "/map/deel/bestand.txt"), root + "/Map/Deel/Bestand.TXT");
    QCOMPARE(findexistingpath(root + "/Map/Deel/Bestand.TXT"), root + "/Map/Deel/Bestand.TXT");
    QCOMPARE(findexistingpath(root + "/MAP/x/../Deel"), root + "/Map/Deel");
    QCOMPARE(findexistingpath(root + "/map/geen/bestand.txt"), QString());
    QCOMPARE(findexistingpath(QString()), QString());
    QCOMPARE(findexistingpath("/"), QString("/"));
}

QTEST_GUILESS_MAIN(tst_paths)
#include "tst_paths.moc"
