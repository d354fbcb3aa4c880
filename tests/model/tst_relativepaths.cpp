/*
 * Tests turning a guide's absolute names, and the program locations in the settings, into relative
 * ones. `applyrelativechoice` is given a guide, the items to convert and a `relativechoice`. It
 * returns how many names changed and whether writing the settings failed. The tests share two
 * global pieces of state, `settings()` and the program folder. `init` gives each slot a fresh
 * temporary folder with a program folder inside it and default settings, and `cleanupTestCase`
 * resets both. The last slot writes a converted guide, moves its folder and reads it back, to show
 * that the relative names still find the files.
 */
#include "model/guidefile.h"
#include "model/paths.h"
#include "model/relativepaths.h"
#include "model/settings.h"
#include "model/tstarter.h"
#include "model/tstartplanning.h"

#include "tempguide.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Converting a guide's names and the program locations as "Relatieve paden" does.
class tst_relativepaths : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void itemsintreeorder();
    void choicecarriedout_data();
    void choicecarriedout();
    void programlocations();
    void programlocationsnotsaved();
    void movedguidestillfindsitsfiles();

private:
    // The canonical form keeps the expected names equal to the resolved ones when the temporary
    // path passes through a link.
    QString folder() const { return QDir(m_dir->path()).canonicalPath(); }
    std::unique_ptr<QTemporaryDir> m_dir;
    // This is captured once at construction, so that `init` and `cleanupTestCase` can undo any
    // `QDir::setCurrent` done by a slot.
    const QString m_startfolder = QDir::currentPath();
};

namespace
{

// A guide whose root holds A(A1(A1a),A2),B.
std::unique_ptr<tstartplanning> smallguide()
{
    // The tree is built on `children.first()`, so a new planning starts with one child. It is
    // freed and the list is cleared so that the tree holds only the items added below.
    auto doc = std::make_unique<tstartplanning>(301, 105);
    doc->freesubtree(doc->root->children.first());
    doc->root->children.clear();
    // Items come from `newitem` so that the planning owns them. The lambda returns each item so
    // that children can be hung under it.
    const auto add = [&](tstarter *parent, const char *caption) {
        tstarter *item = doc->newitem();
        item->caption = QString::fromLatin1(caption);
        parent->children.append(item);
        return item;
    };
    tstarter *a = add(doc->root, "A");
    tstarter *a1 = add(a, "A1");
    add(a1, "A1a");
    add(a, "A2");
    add(doc->root, "B");
    return doc;
}

QStringList captions(const QList<tstarter *> &items)
{
    QStringList out;
    for (const tstarter *item : items)
        out.append(item->caption);
    return out;
}

} // namespace

void tst_relativepaths::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    setprogramfolder(folder() + "/programma");
    QVERIFY(QDir().mkpath(folder() + "/programma"));
    // This resets the global settings to defaults so that values loaded by one slot do not leak
    // into the next.
    settings() = tsettings();
    QDir::setCurrent(m_startfolder);
}

void tst_relativepaths::cleanupTestCase()
{
    QDir::setCurrent(m_startfolder);
    setprogramfolder(QString());
    settings() = tsettings();
}

void tst_relativepaths::itemsintreeorder()
{
    auto doc = smallguide();
    // The root is no node of the authoring tree: neither the dialog nor the command sees it.
    QCOMPARE(captions(guideitems(*doc)), QStringList({ "A", "A1", "A1a", "A2", "B" }));

    // Deeper than any call stack would allow.
    tstarter *parent = doc->root->children.last();
    // A chain of 100000 items is hung under B. The expected size of 100005 is the five named items
    // plus the chain, which a recursive walk would not reach.
    for (int i = 0; i < 100000; ++i) {
        tstarter *child = doc->newitem();
        parent->children.append(child);
        parent = child;
    }
    QCOMPARE(guideitems(*doc).size(), 100005);
}

void tst_relativepaths::choicecarriedout_data()
{
    QTest::addColumn<bool>("files");
    QTest::addColumn<bool>("inifiles");
    QTest::addColumn<bool>("program");
    QTest::addColumn<bool>("saverelative");
    QTest::newRow("nothing ticked") << false << false << false << false;
    QTest::newRow("files") << true << false << false << true;
    QTest::newRow("inifiles only") << false << true << false << false;
    QTest::newRow("program") << false << false << true << true;
    QTest::newRow("all") << true << true << true << false;
}

void tst_relativepaths::choicecarriedout()
{
    QFETCH(bool, files);
    QFETCH(bool, inifiles);
    QFETCH(bool, program);
    QFETCH(bool, saverelative);

    auto doc = smallguide();
    doc->fullpath = "/school/gidsen/les.rto";
    // The guide and the settings start with the opposite flag, so the checks below prove that the
    // choice set them.
    doc->saverelative = !saverelative;
    settings().bewaarrelatief = !saverelative;
    const QList<tstarter *> items = guideitems(*doc);
    for (tstarter *item : items) {
        item->numoradocument = "/school/gidsen/data/" + item->caption + ".sta";
        item->numoraini = "/school/ini/numora.ini";
        item->extraprogram = "/school/gidsen/extra.exe";
        item->mediafile = "C:\\film.avi"; // another drive than the guide: stays
    }
    // The root is not among the items, so its name must stay absolute.
    doc->root->numoradocument = "/school/gidsen/root.sta";

    relativechoice choice;
    choice.groups = { files, inifiles, program };
    choice.saverelative = saverelative;
    // Only the nodes given are converted, in any case not the items left out.
    const relativeresult result = applyrelativechoice(*doc, items.mid(0, 4), choice);

    // Each item has one absolute name per group. The media file on C: is on another drive and
    // never counts, so with all groups ticked the count is 4 × 3 = 12.
    QCOMPARE(result.names, 4 * (int(files) + int(inifiles) + int(program)));
    QVERIFY(!result.settingsfailed);
    QVERIFY(doc->changed); // also when no name changed: the author pressed OK
    QCOMPARE(doc->saverelative, saverelative);
    QCOMPARE(settings().bewaarrelatief, saverelative);
    for (const tstarter *item : items.mid(0, 4)) {
        const QString document = "/school/gidsen/data/" + item->caption + ".sta";
        QCOMPARE(item->numoradocument, files ? "data\\" + item->caption + ".sta" : document);
        // The guide folder is /school/gidsen, so /school/ini is one step up.
        QCOMPARE(item->numoraini, inifiles ? "..\\ini\\numora.ini" : "/school/ini/numora.ini");
        QCOMPARE(item->extraprogram, program ? "extra.exe" : "/school/gidsen/extra.exe");
        QCOMPARE(item->mediafile, "C:\\film.avi");
    }
    QCOMPARE(items.last()->numoradocument, "/school/gidsen/data/B.sta");
    QCOMPARE(doc->root->numoradocument, "/school/gidsen/root.sta");
    QVERIFY(!QFileInfo::exists(settingspath())); // the settings file is not touched

    // A second run over all items converts only B, which was left out before.
    QCOMPARE(
        applyrelativechoice(*doc, items, choice).names, int(files) + int(inifiles) + int(program));
}

void tst_relativepaths::programlocations()
{
    const QString prog = folder() + "/programma/";
    // Against the program folder folder()/programma, the first stored name is inside it and
    // becomes bare. KAART is beside it and gets ..\, and VRAGEN is on another drive and stays as
    // it is.
    QVERIFY(writebytes(settingspath(),
        "[ROUTELLO]\r\nGC=" + prog.toUtf8()
            + "CURVIX.EXE\r\n"
              "NUMORA=NUMORA.EXE\r\nKAART="
            + folder().toUtf8()
            + "/kaart/Atlaro\r\nVRAGEN=C:\\Prog\\LECTORO.EXE\r\n"
              "MINDMAP="
            + prog.toUtf8() + "sub/BREINIX.exe\r\n"));
    loadsettings();
    // The resolved locations are saved so the test can check that converting the stored names does
    // not change which programs they point to.
    const auto absolutebefore = settings().absolute;
    QDir::setCurrent(m_startfolder);

    auto doc = smallguide();
    doc->fullpath = folder() + "/gids.rto";
    relativechoice choice;
    choice.programlocations = true;
    choice.saverelative = true;
    const relativeresult result = applyrelativechoice(*doc, guideitems(*doc), choice);
    QVERIFY2(!result.settingsfailed, qPrintable(result.settingserror));

    const tsettings &s = settings();
    QCOMPARE(s.stored[tsettings::gc], "CURVIX.EXE");
    QCOMPARE(s.stored[tsettings::numora], "NUMORA.EXE"); // bare name: as it was
    QCOMPARE(s.stored[tsettings::kaart], "..\\kaart\\Atlaro");
    QCOMPARE(s.stored[tsettings::vragen], "C:\\Prog\\LECTORO.EXE"); // another drive
    QCOMPARE(s.stored[tsettings::mindmap], "sub\\BREINIX.exe");
    // Each location still names the same program.
    QCOMPARE(s.absolute, absolutebefore);

    // Written, with the save-relative option, and read back the same.
    const QByteArray written = readbytes(settingspath());
    // The check reads the written file directly, so it shows that the converted value and the
    // option reached disk with CRLF line ends.
    QVERIFY2(written.contains("KAART=..\\kaart\\Atlaro\r\n"), written.constData());
    QVERIFY2(written.contains("BEWAARRELATIEF=1\r\n"), written.constData());
    // Resetting the settings and loading them again proves that the file reads back to the same
    // values.
    settings() = tsettings();
    loadsettings();
    QCOMPARE(settings().stored[tsettings::mindmap], "sub\\BREINIX.exe");
    QCOMPARE(settings().bewaarrelatief, true);
}

void tst_relativepaths::programlocationsnotsaved()
{
    // The program folder is a file: guide.INI cannot be written there.
    QVERIFY(writebytes(folder() + "/plain", "not a folder"));
    // The program folder is pointed at a plain file, so the settings cannot be written there.
    setprogramfolder(folder() + "/plain");
    settings().stored[tsettings::gc] = folder() + "/plain/CURVIX.EXE";

    auto doc = smallguide();
    doc->fullpath = folder() + "/gids.rto";
    doc->root->children.first()->numoradocument = folder() + "/a.sta";
    relativechoice choice;
    choice.groups.files = true;
    choice.programlocations = true;
    const relativeresult result = applyrelativechoice(*doc, guideitems(*doc), choice);

    QVERIFY(result.settingsfailed);
    QVERIFY(!result.settingserror.isEmpty());
    // The guide's names are converted all the same; memory keeps the relative location.
    QCOMPARE(result.names, 1);
    QCOMPARE(doc->root->children.first()->numoradocument, "a.sta");
    QCOMPARE(settings().stored[tsettings::gc], "CURVIX.EXE");
}

void tst_relativepaths::movedguidestillfindsitsfiles()
{
    // A guide with absolute names into its own folder and into a folder beside it.
    const QString old = folder() + "/oud";
    QVERIFY(writebytes(old + "/gidsen/Data/som.sta", "sta"));
    QVERIFY(writebytes(old + "/gidsen/grafiek.cvx", "cvx"));
    QVERIFY(writebytes(old + "/ini/curvix.ini", "ini"));
    QVERIFY(writebytes(old + "/extra/tool.sh", "sh"));
    auto doc = smallguide();
    doc->fullpath = old + "/gidsen/les.rto";
    tstarter *a1 = doc->root->children.first()->children.first();
    a1->numoradocument = old + "/gidsen/Data/som.sta";
    // The folder part differs in case from the one on disk.
    a1->curvixdocument = old + "/GIDSEN/grafiek.cvx"; // as a Windows author may have typed it
    a1->curvixini = old + "/ini/curvix.ini";
    a1->extraprogram = old + "/extra/tool.sh";

    relativechoice choice;
    choice.groups = { true, true, true };
    // The count of four is one per field set on A1, with all three groups chosen.
    QCOMPARE(applyrelativechoice(*doc, guideitems(*doc), choice).names, 4);
    QString error;
    QVERIFY2(writeguidefile(*doc, &error), qPrintable(error));

    // The whole folder moves elsewhere; the old one is gone.
    const QString moved = folder() + "/nieuw/plek";
    QVERIFY(QDir().mkpath(folder() + "/nieuw"));
    QVERIFY(QDir().rename(old, moved));

    const guidereadresult read = readguidefile(moved + "/gidsen/les.rto");
    QVERIFY(read.doc);
    const tstarter *item = read.doc->root->children.first()->children.first();
    // The names are resolved against the folder of the guide as read from its new place, so a
    // relative name follows the move.
    const QString base = read.doc->folder;
    QCOMPARE(absolutename(item->numoradocument, base), moved + "/gidsen/Data/som.sta");
    // Resolving finds gidsen on disk although the stored name came from GIDSEN, and returns the
    // disk spelling.
    QCOMPARE(absolutename(item->curvixdocument, base), moved + "/gidsen/grafiek.cvx");
    QCOMPARE(absolutename(item->curvixini, base), moved + "/ini/curvix.ini");
    QCOMPARE(absolutename(item->extraprogram, base), moved + "/extra/tool.sh");
}

QTEST_GUILESS_MAIN(tst_relativepaths)
#include "tst_relativepaths.moc"
