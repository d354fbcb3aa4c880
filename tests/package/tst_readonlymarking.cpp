/*
 * Checks the read-only marking over the files a guide names: which names are collected and in what
 * order, which are skipped as web or network addresses, and how permission bits change when the
 * marking is set and cleared. Two helpers read and set the raw mode bits through stat and chmod,
 * so setuid, setgid and sticky bits are seen as well. Each test builds its own guide and temporary
 * folder.
 */
#include "model/tstartplanning.h"
#include "package/readonlymarking.h"

#include "datedfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace
{

mode_t modeof(const QString &path)
{
    struct stat info;
    // Masked to the permission and special bits. A failed stat gives mode_t(-1), which matches
    // none of the compared modes.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777
                                                                   : mode_t(-1);
}

bool setmode(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

// "Zet bestanden Read-only" and "Zet bestanden niet read only" over the files a guide names.
class tst_readonlymarking : public QObject
{
    Q_OBJECT

private slots:
    void fieldsinorder()
    {
        tstartplanning guide(301, 105);
        tstarter *item = guide.root->children.first();
        item->numoralessons = "17";
        item->numoradocument = "1";
        item->curvixdocument = "2";
        item->extradocument = "3";
        item->associationfile = "4";
        item->numoraini = "5";
        item->curvixini = "6";
        item->mediafile = "7";
        item->linkedguide = "8";
        item->numoraontop = "9";
        item->breinixontop = "10";
        item->atlaroontop = "11";
        item->lectoroontop = "12";
        item->atlarodocument = "13";
        item->lectorodocument = "14";
        item->curvixontop = "15";
        item->curvixlessons = "16";
        item->extraprogram = "prog";
        item->breinixdocument = "mindmap";
        guide.root->numoradocument = "root";
        // The order comes from readonlynames, not from the assignments: numoralessons is set first
        // but comes last as 17, the root's document leads, and the extra program and mindmap
        // values are not listed.
        QStringList expected { "root" };
        for (int i = 1; i <= 17; ++i)
            expected << QString::number(i);
        QCOMPARE(readonlynames(guide), expected);
    }

    void skipped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("skipped");
        QTest::newRow("web address") << "www.example.nl" << true;
        QTest::newRow("web address other case") << "Www.voorbeeld.nl" << true;
        QTest::newRow("two slashes") << "http://x/y" << true;
        QTest::newRow("network path") << "\\\\server\\share\\a.nmr" << true;
        QTest::newRow("two backslashes inside") << "a\\\\b" << true;
        QTest::newRow("www without dot") << "wwwdata.nmr" << false;
        QTest::newRow("plain") << "les\\a.nmr" << false;
    }
    void skipped()
    {
        QFETCH(QString, name);
        QFETCH(bool, skipped);
        QCOMPARE(skippedbyreadonly(name), skipped);
    }

    void setandclear()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + u'/';
        QVERIFY(writedatedfile(dir.filePath("Les/A.nmr")));
        QVERIFY(writedatedfile(dir.filePath(".verborgen.rvf")));
        QVERIFY(writedatedfile(dir.filePath("groep.ini")));
        QVERIFY(writedatedfile(dir.filePath("www.site.nl")));
        QVERIFY(writedatedfile(dir.filePath("script.sh")));
        QVERIFY(setmode(dir.filePath("Les/A.nmr"), 0664));
        QVERIFY(setmode(dir.filePath(".verborgen.rvf"), 0600));
        QVERIFY(setmode(dir.filePath("groep.ini"), 02775)); // setgid and execute bits stay
        QVERIFY(setmode(dir.filePath("www.site.nl"), 0644));
        QVERIFY(setmode(dir.filePath("script.sh"), 0755));

        tstartplanning guide(301, 105);
        guide.folder = folder;
        tstarter *item = guide.root->children.first();
        item->numoradocument = "les\\a.NMR"; // as made on Windows
        item->numoraontop = ".verborgen.rvf";
        // An absolute name is used as it stands rather than being joined to the guide folder.
        item->numoraini = dir.filePath("groep.ini");
        item->mediafile = "www.site.nl";
        item->extraprogram = "script.sh"; // the program itself is not treated
        // A missing file leaves result.error empty and is not counted.
        item->curvixdocument = "ontbreekt.cvx";

        readonlyresult result = markreadonly(guide, true, QDir::currentPath());
        QVERIFY(result.error.isEmpty());
        // Traced: 0664 loses every write bit and becomes 0444, 0600 becomes 0400, and 02775
        // becomes 02555 with its setgid and execute bits kept.
        QCOMPARE(modeof(dir.filePath("Les/A.nmr")), mode_t(0444));
        QCOMPARE(modeof(dir.filePath(".verborgen.rvf")), mode_t(0400));
        QCOMPARE(modeof(dir.filePath("groep.ini")), mode_t(02555));
        QCOMPARE(modeof(dir.filePath("www.site.nl")), mode_t(0644));
        QCOMPARE(modeof(dir.filePath("script.sh")), mode_t(0755));
        // The document, the hidden file and the ini are counted; the skipped web name and the
        // untreated program are not.
        QCOMPARE(result.changed.size(), 3);
        QVERIFY(QFileInfo::exists(dir.filePath(".verborgen.rvf"))); // still hidden: same name

        result = markreadonly(guide, false, QDir::currentPath());
        QCOMPARE(
            modeof(dir.filePath("Les/A.nmr")), mode_t(0644)); // only the owner's bit comes back
        QCOMPARE(modeof(dir.filePath(".verborgen.rvf")), mode_t(0600));
        QCOMPARE(modeof(dir.filePath("groep.ini")), mode_t(02755));
        QVERIFY(QFileInfo(dir.filePath("Les/A.nmr")).isWritable());
    }

    // A pipe (or a device) that a guide names keeps its mode, directly or through a link.
    void onlyfiles()
    {
        QTemporaryDir dir;
        // mkfifo's mode is reduced by the umask, hence the explicit chmod after it.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pijp")).constData(), 0664), 0);
        QVERIFY(setmode(dir.filePath("pijp"), 0664));
        QVERIFY(QFile::link(dir.filePath("pijp"), dir.filePath("naar-pijp")));
        tstartplanning guide(301, 105);
        guide.folder = dir.path() + u'/';
        tstarter *item = guide.root->children.first();
        item->numoradocument = "pijp";
        item->mediafile = "naar-pijp";
        const readonlyresult result = markreadonly(guide, true, QDir::currentPath());
        // Neither the pipe nor the link to it lands in either list.
        QVERIFY(result.changed.isEmpty() && result.unchanged.isEmpty());
        QCOMPARE(modeof(dir.filePath("pijp")), mode_t(0664));
    }

    void missingfolder()
    {
        tstartplanning guide(301, 105);
        guide.folder = "/geen/map/hier/";
        guide.root->children.first()->numoradocument = "a.nmr";
        // A guide folder that does not exist is reported as an error.
        QVERIFY(!markreadonly(guide, true, QDir::currentPath()).error.isEmpty());
    }
};

// The marking needs no GUI, so a core application runs these tests.
QTEST_GUILESS_MAIN(tst_readonlymarking)
#include "tst_readonlymarking.moc"
