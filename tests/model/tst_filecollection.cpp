#include "packageguides.h"
#include "model/filecollection.h"
#include "package/zippackage.h"

#include <QTemporaryDir>
#include <QTest>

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
