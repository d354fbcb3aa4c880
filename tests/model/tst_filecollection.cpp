#include "packageguides.h"
#include "model/filecollection.h"
#include "package/zippackage.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The file collection of real guides in temporary folders: which stored names are collected,
// in which order, with which folder, and when the collection stops with an error.
class tst_filecollection : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_les; // the guide's folder

    QString at(const QString &relative) const { return m_dir->filePath(relative); }

    // Keys of the collection after the guide file.
    static QStringList keys(const filecollection &list)
    {
        QStringList out;
        for (qsizetype i = 1; i < list.files.size(); ++i)
            out.append(list.files.at(i).key);
        return out;
    }

    // The collection of a saved guide with one item of `kind` whose fields `set` fills.
    filecollection collectone(qint32 kind, const std::function<void(tstarter &)> &set)
    {
        auto doc = emptyguide();
        set(*additem(*doc, doc->root, QStringLiteral("Item"), kind));
        if (!saveguideat(*doc, at("les/Gids.rto")))
            return {};
        return collectfiles(*doc, QDir::rootPath());
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        for (const char *f : { "les/plaatjes/a.jpg", "les/doc.nmr", "les/ontop.rvf", "les/les.nmt",
                 "les/inst.ini", "les/kaart.map", "data/b.doc", "les/één en twee.rvf",
                 "les/prog.sh", "les/extra.txt", "les/gelinkt.rto", "les/.verborgen" })
            QVERIFY(makefile(at(f)));
    }

    // The guide file comes first with an empty folder; then each item's files in the order
    // of the kind table, trimmed, found without regard to case, the dot names left out, the
    // same document twice when two items use it, a map item's file only when no key of any
    // case names it yet.
    void collectsInOrder()
    {
        auto doc = emptyguide();
        tstarter *n = additem(*doc, doc->root, "Statistiek", kindnumora);
        n->numoradocument = " doc.nmr ";
        n->numoraontop = "ontop.rvf";
        n->numoralessons = "les.nmt";
        n->numoraini = "INST.INI";
        tstarter *m = additem(*doc, n, "Plaatje", kindmedia);
        m->mediafile = "Plaatjes\\A.JPG";
        additem(*doc, doc->root, "Weer", kindnumora)->numoradocument = "doc.nmr";
        tstarter *k1 = additem(*doc, doc->root, "Kaart1", kindatlaro);
        k1->atlarodocument = "kaart.map";
        k1->atlaroontop = "ontop.rvf";
        additem(*doc, doc->root, "Kaart2", kindatlaro)->atlarodocument = "KAART.MAP";
        tstarter *x = additem(*doc, doc->root, "Extra", kindextraprogram);
        x->extraprogram = "prog.sh";
        x->extradocument = "extra.txt";
        additem(*doc, doc->root, "Gids", kindguide)->linkedguide = "gelinkt.rto";
        additem(*doc, doc->root, "Boven", kindassociation)->associationfile = "..\\data\\b.doc";
        additem(*doc, doc->root, "Verborgen", kindassociation)->associationfile = ".verborgen";
        additem(*doc, doc->root, "Weg", kindbreinix)->breinixdocument = "weg.mnd";
        additem(*doc, doc->root, "Vraag", kindlectoro)->lectorodocument = "één en twee.rvf";
        additem(*doc, doc->root, "Einde", kindend)->mediafile = "doc.nmr";
        QVERIFY(saveguideat(*doc, at("les/Gids.rto")));

        const filecollection list = collectfiles(*doc, QDir::rootPath());
        QVERIFY2(!list.failed(), qPrintable(list.error));
        QCOMPARE(list.files.first().key, QStringLiteral("Gids.rto"));
        QCOMPARE(list.files.first().entry.relfolder, QString());
        QCOMPARE(list.files.first().entry.membername, QStringLiteral("Gids.rto"));
        QCOMPARE(keys(list),
            QStringList(
                { "doc.nmr", "ontop.rvf", "les.nmt", "INST.INI", "Plaatjes\\A.JPG", "doc.nmr",
                    "kaart.map", "extra.txt", "prog.sh", "gelinkt.rto", "één en twee.rvf" }));

        const tbestand &picture = list.files.at(5).entry;
        QCOMPARE(picture.name, QStringLiteral("A.JPG"));
        QCOMPARE(picture.relfolder, QStringLiteral("Plaatjes\\"));
        QCOMPARE(picture.membername, QStringLiteral("plaatjes/a.jpg"));
        QCOMPARE(picture.path, at("les/plaatjes/a.jpg"));
        QCOMPARE(picture.size, qint64(10));
        QCOMPARE(picture.date, QFileInfo(at("les/plaatjes/a.jpg")).lastModified());
        QCOMPARE(list.files.at(11).entry.membername, QStringLiteral("één en twee.rvf"));
    }

    // The folder each stored form of a name gets, where the archive keeps it, and whether the
    // dialog starts it ticked.
    void foldersAndTicks_data()
    {
        QTest::addColumn<QString>("stored"); // "@" stands for the temporary folder
        QTest::addColumn<QString>("relfolder");
        QTest::addColumn<QString>("member"); // "@" stands for the folder without its first '/'
        QTest::addColumn<bool>("ticked");
        QTest::newRow("beside") << "doc.nmr"
                                << ""
                                << "doc.nmr" << true;
        QTest::newRow("sub relative") << "plaatjes\\a.jpg"
                                      << "plaatjes\\"
                                      << "plaatjes/a.jpg" << true;
        QTest::newRow("sub absolute") << "@/les/plaatjes/a.jpg"
                                      << "plaatjes\\"
                                      << "plaatjes/a.jpg" << true;
        QTest::newRow("above absolute") << "@/data/b.doc"
                                        << "..\\data\\"
                                        << "_buiten/@/data/b.doc" << false;
        QTest::newRow("folded") << "plaatjes\\..\\..\\data\\b.doc"
                                << "plaatjes\\..\\..\\data\\"
                                << "_buiten/@/data/b.doc" << false;
    }
    void foldersAndTicks()
    {
        QFETCH(QString, stored);
        QFETCH(QString, relfolder);
        QFETCH(QString, member);
        QFETCH(bool, ticked);
        const QString root = m_dir->path();
        stored.replace(u'@', root);
        member.replace(u'@', root.mid(1));
        const filecollection list
            = collectone(kindmedia, [&](tstarter &i) { i.mediafile = stored; });
        QVERIFY2(!list.failed(), qPrintable(list.error));
        QCOMPARE(list.files.size(), 2);
        const tbestand &entry = list.files.at(1).entry;
        QCOMPARE(entry.relfolder, relfolder);
        QCOMPARE(entry.membername, member);
        QCOMPARE(tickedbydefault(entry), ticked);
    }

    // Only plain files are collected: a pipe, a device, a folder, files of /proc and links to
    // them are passed over where the existence test applies, and stop the collection with an
    // error that says what they are where a name is added without it.
    void plainFilesOnly_data()
    {
        QTest::addColumn<QString>("stored"); // "@" stands for the guide's folder
        QTest::addColumn<QString>("reason");
        QTest::newRow("pipe") << "pijp"
                              << "het is geen gewoon bestand";
        QTest::newRow("device") << "/dev/zero"
                                << "het is geen gewoon bestand";
        QTest::newRow("proc") << "/proc/self/environ"
                              << "het is geen gewoon bestand";
        QTest::newRow("link to proc") << "env"
                                      << "het is geen gewoon bestand";
        QTest::newRow("link to a device") << "@/nul"
                                          << "het is geen gewoon bestand";
        QTest::newRow("folder") << "plaatjes"
                                << "het is een map";
    }
    void plainFilesOnly()
    {
        QFETCH(QString, stored);
        QFETCH(QString, reason);
        stored.replace(u'@', at("les"));
        QCOMPARE(mkfifo(QFile::encodeName(at("les/pijp")).constData(), 0600), 0);
        QVERIFY(QFile::link("/proc/self/environ", at("les/env")));
        QVERIFY(QFile::link("/dev/null", at("les/nul")));

        const filecollection existing
            = collectone(kindmedia, [&](tstarter &i) { i.mediafile = stored; });
        QVERIFY2(!existing.failed(), qPrintable(existing.error));
        QCOMPARE(existing.files.size(), 1);

        const filecollection direct
            = collectone(kindcurvix, [&](tstarter &i) { i.curvixini = stored; });
        QVERIFY(direct.failed());
        QVERIFY2(direct.error.contains(reason), qPrintable(direct.error));
        QCOMPARE(direct.files.size(), 1);
    }

    // A symbolic link in the guide's folder is the guide's own file only when what it points
    // to lies there too; else it is an outside file under the path it leads to, unticked. An
    // absolute name that reaches the guide's folder through a linked folder stays outside,
    // as its folder text says.
    void links_data()
    {
        QTest::addColumn<QString>("link"); // below the temporary folder
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("stored"); // "@" stands for the temporary folder
        QTest::addColumn<QString>("member"); // "@" stands for the temporary folder without '/'
        QTest::addColumn<bool>("outside");
        QTest::newRow("inside to inside") << "les/l.rvf"
                                          << "ontop.rvf"
                                          << "l.rvf"
                                          << "l.rvf" << false;
        QTest::newRow("inside to sub-folder") << "les/l.jpg"
                                              << "plaatjes/a.jpg"
                                              << "l.jpg"
                                              << "l.jpg" << false;
        QTest::newRow("inside to above") << "les/l.doc"
                                         << "../data/b.doc"
                                         << "l.doc"
                                         << "_buiten/@/data/b.doc" << true;
        QTest::newRow("folder inside to above") << "les/d"
                                                << "../data"
                                                << "d\\b.doc"
                                                << "_buiten/@/data/b.doc" << true;
        QTest::newRow("absolute to system") << "les/pw"
                                            << "/etc/passwd"
                                            << "@/les/pw"
                                            << "_buiten/etc/passwd" << true;
        QTest::newRow("through a linked folder") << "lesnaam"
                                                 << "les"
                                                 << "@/lesnaam/doc.nmr"
                                                 << "_buiten/@/les/doc.nmr" << true;
    }
    void links()
    {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QFETCH(QString, stored);
        QFETCH(QString, member);
        QFETCH(bool, outside);
        QVERIFY(QFile::link(target, at(link)));
        stored.replace(u'@', m_dir->path());
        member.replace(u'@', m_dir->path().mid(1));
        const filecollection list
            = collectone(kindmedia, [&](tstarter &i) { i.mediafile = stored; });
        QVERIFY2(!list.failed(), qPrintable(list.error));
        QCOMPARE(list.files.size(), 2);
        const tbestand &entry = list.files.at(1).entry;
        QCOMPARE(entry.membername, member);
        QCOMPARE(entry.outside, outside);
        QCOMPARE(tickedbydefault(entry), !outside);
    }

    // Outside files go below "_buiten" unless one of the guide's own files lies in a folder
    // or is a file of that name (in any case): then below the first free "_buiten2",
    // "_buiten3"..., so no member takes another's place.
    void outsideFolder_data()
    {
        QTest::addColumn<QStringList>("own"); // the guide's own files below les/
        QTest::addColumn<QString>("folder");
        QTest::newRow("free") << QStringList { "buiten/x.txt", "_buiten.txt" } << "_buiten";
        QTest::newRow("own folder") << QStringList { "_buiten/x.txt" } << "_buiten2";
        QTest::newRow("other case") << QStringList { "_BUITEN/x.txt" } << "_buiten2";
        QTest::newRow("own file") << QStringList { "_buiten" } << "_buiten2";
        QTest::newRow("two taken")
            << QStringList { "_buiten/x.txt", "_Buiten2/y.txt", "_buiten4" } << "_buiten3";
    }
    void outsideFolder()
    {
        QFETCH(QStringList, own);
        QFETCH(QString, folder);
        auto doc = emptyguide();
        for (const QString &name : own) {
            QVERIFY(makefile(at("les/" + name)));
            additem(*doc, doc->root, "Eigen", kindmedia)->mediafile = name;
        }
        additem(*doc, doc->root, "Buiten", kindmedia)->mediafile = at("data/b.doc");
        QVERIFY(saveguideat(*doc, at("les/Gids.rto")));
        const filecollection list = collectfiles(*doc, QDir::rootPath());
        QVERIFY2(!list.failed(), qPrintable(list.error));
        QCOMPARE(list.files.size(), own.size() + 2);
        for (qsizetype i = 1; i <= own.size(); ++i)
            QCOMPARE(list.files.at(i).entry.membername, own.at(i - 1));
        QCOMPARE(list.files.last().entry.membername, folder + at("data/b.doc"));
    }

    // A name with a control character inside is refused with its item's caption and never
    // collected, whether or not it would be tested for existence; blanks and control
    // characters at the ends are trimmed as before.
    void refusesControlCharacters()
    {
        for (const char *f : { "les/a\tb.txt", "les/c\nd.txt", "les/e\x7f.txt" })
            QVERIFY(makefile(at(f)));
        auto doc = emptyguide();
        additem(*doc, doc->root, "Tab", kindmedia)->mediafile = "a\tb.txt";
        tstarter *g = additem(*doc, doc->root, "Grafiek", kindcurvix);
        g->curvixdocument = "c\nd.txt";
        g->curvixini = "e\x7f.txt";
        additem(*doc, doc->root, "Kaart", kindatlaro)->atlarodocument = QString("f\u0081.map");
        additem(*doc, doc->root, "Rand", kindmedia)->mediafile = "\tdoc.nmr\n";
        QVERIFY(saveguideat(*doc, at("les/Gids.rto")));
        const filecollection list = collectfiles(*doc, QDir::rootPath());
        QVERIFY2(!list.failed(), qPrintable(list.error));
        QCOMPARE(keys(list), QStringList { "doc.nmr" });
        QStringList refused;
        for (const refusedname &r : list.refused)
            refused.append(r.caption + ": " + shownname(r.name));
        QCOMPARE(refused,
            QStringList({ "Tab: a\u2409b.txt", "Grafiek: c\u240Ad.txt", "Grafiek: e\u2421.txt",
                "Kaart: f\uFFFD.map" }));
    }

    // The graphing program's settings file and the map files are added without the existence
    // test: a missing one ends the collection with an error that names it, and nothing after
    // it is collected.
    void missingDirectAddFails_data()
    {
        QTest::addColumn<qint32>("kind");
        QTest::newRow("curvix ini") << qint32(kindcurvix);
        QTest::newRow("atlaro map") << qint32(kindatlaro);
    }
    void missingDirectAddFails()
    {
        QFETCH(qint32, kind);
        auto doc = emptyguide();
        tstarter *item = additem(*doc, doc->root, "Ding", kind);
        item->curvixdocument = "doc.nmr";
        item->curvixini = "weg.ini";
        item->atlarodocument = "weg.ini";
        additem(*doc, doc->root, "Later", kindmedia)->mediafile = "doc.nmr";
        QVERIFY(saveguideat(*doc, at("les/Gids.rto")));
        const filecollection list = collectfiles(*doc, QDir::rootPath());
        QVERIFY(list.failed());
        QVERIFY2(list.error.contains(QLatin1String("weg.ini")), qPrintable(list.error));
        QCOMPARE(list.files.size(), kind == kindcurvix ? 2 : 1);
    }

    // A settings file named with a blank around it is not trimmed, so it is not found.
    void directAddIsUntrimmed()
    {
        const filecollection list
            = collectone(kindcurvix, [](tstarter &i) { i.curvixini = "inst.ini "; });
        QVERIFY(list.failed());
        const filecollection found
            = collectone(kindcurvix, [](tstarter &i) { i.curvixini = "inst.ini"; });
        QVERIFY2(!found.failed(), qPrintable(found.error));
        QCOMPARE(keys(found), QStringList { "inst.ini" });
    }
};

QTEST_GUILESS_MAIN(tst_filecollection)
#include "tst_filecollection.moc"
