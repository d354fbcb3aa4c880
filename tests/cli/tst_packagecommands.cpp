#include "packageguides.h"

#include <QDateTime>
#include <QProcess>

#include "processrun.h"
#include "ziptools.h"
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <sys/stat.h>

namespace
{

// Makes what one case needs below the temporary folder it is given.
using maker = std::function<bool(const QString &root)>;

bool makelink(const QString &link, const QString &target)
{
    QDir().mkpath(QFileInfo(link).absolutePath());
    return QFile::link(target, link);
}

bool makepipe(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// The lines of `files`: each must have its six fields, so no name broke a line or a column.
bool wellformed(const QByteArray &out)
{
    for (const QByteArray &line : out.split('\n'))
        if (!line.isEmpty() && line.count('\t') != 5)
            return false;
    return out.isEmpty() || out.endsWith('\n');
}


run routello(const QStringList &args)
{
    return runprogram(QStringLiteral(ROUTELLO_CLI), args);
}

QString stamp(const QString &path)
{
    return QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

} // namespace

Q_DECLARE_METATYPE(maker)
Q_DECLARE_METATYPE(zipentry)

// routello files, pack and overview as a teacher runs them: real guides and files, a real
// settings file, the archives tested and listed with unzip.
class tst_packagecommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_guide;
    QString at(const QString &relative) const { return m_dir->filePath(relative); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(makefile(at("basis/guide.INI"), 0, "[ROUTELLO]\r\n"));
        auto doc = emptyguide();
        tstarter *p = additem(*doc, doc->root, "Plaatje", kindmedia);
        p->mediafile = "Plaatjes\\Één foto.JPG";
        additem(*doc, p, "Boven", kindassociation)->associationfile = at("data/b.doc");
        additem(*doc, doc->root, "Zeta", kindmedia)->mediafile = "zeta.rvf";
        QVERIFY(makefile(at("les/plaatjes/één foto.jpg"), 2048));
        QVERIFY(makefile(at("les/zeta.rvf"), 3));
        QVERIFY(makefile(at("data/b.doc"), 4));
        m_guide = at("les/Les 1.RTO");
        QVERIFY(saveguideat(*doc, m_guide));
    }

    // One line per entry in collection order, options after the file as well as before it.
    void files()
    {
        const QString expected = QStringList { "Les 1.RTO\tLes 1.RTO\t\t"
                + QString::number(QFileInfo(m_guide).size()) + "\t" + stamp(m_guide) + "\t1",
            "Plaatjes\\Één foto.JPG\tÉén foto.JPG\tPlaatjes\\\t2048\t"
                + stamp(at("les/plaatjes/één foto.jpg")) + "\t1",
            at("data/b.doc") + "\tb.doc\t..\\data\\\t4\t" + stamp(at("data/b.doc")) + "\t0",
            "zeta.rvf\tzeta.rvf\t\t3\t" + stamp(at("les/zeta.rvf")) + "\t1", "" }
                                     .join(u'\n');
        for (const QStringList &args :
            { QStringList { "files", "--ini", at("basis/guide.INI"), m_guide },
                QStringList { "files", m_guide, "--ini", at("basis/guide.INI") } }) {
            const run r = routello(args);
            QCOMPARE(r.exitcode, 0);
            QCOMPARE(QString::fromUtf8(r.out), expected);
        }
    }

    // A file the collection cannot open: exit 1, the message names it, no lines.
    void filesFails()
    {
        auto doc = emptyguide();
        additem(*doc, doc->root, "Grafiek", kindcurvix)->curvixini = "weg.ini";
        QVERIFY(saveguideat(*doc, at("les/fout.rto")));
        const run r = routello({ "files", at("les/fout.rto") });
        QCOMPARE(r.exitcode, 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains("weg.ini"), r.err.constData());
    }

    // The ticked files by default, every file with --all (the one from above the guide's
    // folder under the outside folder); the archive passes unzip -t.
    void pack()
    {
        const QString archive = at("les/les 1.zip");
        run r = routello({ "pack", m_guide, "--ini", at("basis/guide.INI") });
        QCOMPARE(r.exitcode, 0);
        QCOMPARE(r.out, QByteArray("Aantal gezipte bestanden 3\n"));
        QCOMPARE(runprogram("unzip", { "-tq", archive }).exitcode, 0);
        QCOMPARE(runprogram("unzip", { "-Z1", archive }).out,
            QByteArray("Les 1.RTO\nplaatjes/één foto.jpg\nzeta.rvf\n"));

        r = routello({ "pack", "--all", m_guide });
        QCOMPARE(r.exitcode, 0);
        QCOMPARE(r.out, QByteArray("Aantal gezipte bestanden 4\n"));
        QCOMPARE(runprogram("unzip", { "-tq", archive }).exitcode, 0);
        QVERIFY(runprogram("unzip", { "-Z1", archive })
                    .out.contains(("_buiten" + at("data/b.doc") + "\n").toUtf8()));
    }

    // The file check first: its problem lines on stdout, exit 1, nothing written.
    void packStopsOnProblems()
    {
        QVERIFY(QFile::remove(at("les/zeta.rvf")));
        const run r = routello({ "pack", m_guide });
        QCOMPARE(r.exitcode, 1);
        QCOMPARE(r.out, (m_guide + "  Zeta     zeta.rvf\n").toUtf8());
        QVERIFY(!QFileInfo::exists(at("les/les 1.zip")));
    }

    // What packing takes, with and without --all: only plain files, and a link in the guide's
    // folder only as far as it stays there. '@' stands for the temporary folder without its
    // first '/'. Every archive passes unzip -t and Python's zipfile, and every member holds
    // the bytes of the file it names: below the guide's folder, or the outside path itself.
    void packTakesWhatWasMeant_data()
    {
        QTest::addColumn<maker>("make");
        QTest::addColumn<QStringList>("names"); // picture items' file names; '@' as above
        QTest::addColumn<QStringList>("ticked"); // members of a plain pack besides the guide
        QTest::addColumn<QStringList>("all"); // members with --all besides the guide
        QTest::addColumn<QString>("listed"); // the ticks `files` gives after the guide's line

        QTest::newRow("link leaves the folder")
            << maker([](const QString &root) {
                   return makefile(root + "/data/geheim.txt", 0, "geheim")
                       && makelink(root + "/rij/l.txt", "../data/geheim.txt");
               })
            << QStringList { "l.txt" } << QStringList {}
            << QStringList { "_buiten/@/data/geheim.txt" } << "0";
        QTest::newRow("link to a system file")
            << maker([](const QString &root) { return makelink(root + "/rij/pw", "/etc/passwd"); })
            << QStringList { "pw" } << QStringList {} << QStringList { "_buiten/etc/passwd" }
            << "0";
        QTest::newRow("link stays inside")
            << maker([](const QString &root) {
                   return makefile(root + "/rij/sub/echt.txt", 0, "echt")
                       && makelink(root + "/rij/l.txt", "sub/echt.txt");
               })
            << QStringList { "l.txt" } << QStringList { "l.txt" } << QStringList { "l.txt" }
            << "1";
        QTest::newRow("pipe") << maker([](const QString &root) {
            return makepipe(root + "/rij/pijp");
        }) << QStringList { "pijp" } << QStringList {} << QStringList {} << "";
        QTest::newRow("device and /proc")
            << maker([](const QString &) { return true; })
            << QStringList { "/dev/zero", "/proc/self/environ", "/proc/self/status" }
            << QStringList {} << QStringList {} << "";
        QTest::newRow("link to /proc")
            << maker([](const QString &root) {
                   return makelink(root + "/rij/env", "/proc/self/environ");
               })
            << QStringList { "env" } << QStringList {} << QStringList {} << "";
        // The guide's own folder "_buiten" holds a file by the very name the outside file
        // would get: both go in, under different names.
        QTest::newRow("own _buiten folder")
            << maker([](const QString &root) {
                   return makefile(root + "/data/b.doc", 0, "buiten")
                       && makefile(root + "/rij/_buiten" + root + "/data/b.doc", 0, "eigen");
               })
            << QStringList { "_buiten\\@\\data\\b.doc", "/@/data/b.doc" }
            << QStringList { "_buiten/@/data/b.doc" }
            << QStringList { "_buiten/@/data/b.doc", "_buiten2/@/data/b.doc" } << "10";
    }
    void packTakesWhatWasMeant()
    {
        QFETCH(maker, make);
        QFETCH(QStringList, names);
        QFETCH(QStringList, ticked);
        QFETCH(QStringList, all);
        QFETCH(QString, listed);
        const QString root = m_dir->path();
        const QString bare = root.mid(1);
        QVERIFY(make(root));
        auto doc = emptyguide();
        for (QString name : names) {
            name.replace(u'@', bare);
            additem(*doc, doc->root, "Item", kindmedia)->mediafile = name;
        }
        const QString guide = at("rij/rij.rto");
        QVERIFY(saveguideat(*doc, guide));

        // The check passes for every case: the files exist, whatever they are.
        const run files = routello({ "files", guide });
        QCOMPARE(files.exitcode, 0);
        QVERIFY2(wellformed(files.out), files.out.constData());
        QString ticks;
        for (const QByteArray &line : files.out.split('\n').mid(1))
            if (!line.isEmpty())
                ticks += QChar(line.back());
        QCOMPARE(ticks, listed);

        const QString archive = at("rij/rij.zip");
        for (const bool every : { false, true }) {
            QStringList expected = every ? all : ticked;
            for (QString &name : expected)
                name.replace(u'@', bare);
            expected.append("rij.rto");
            expected.sort();
            const run r = routello(every ? QStringList { "pack", "--all", guide }
                                         : QStringList { "pack", guide });
            QCOMPARE(r.exitcode, 0);
            QCOMPARE(r.out, QString("Aantal gezipte bestanden %1\n").arg(expected.size()).toUtf8());
            QCOMPARE(unziptest(archive), 0);
            const zipread read = readzip(archive);
            QVERIFY(read.opened);
            QCOMPARE(read.bad, QString());
            QStringList members = read.names;
            members.sort();
            QCOMPARE(members, expected);
            // A member is the guide's own file when there is one by its name, else the
            // outside file its path names.
            for (const QString &member : members) {
                const QString path = QFileInfo::exists(at("rij/" + member))
                    ? at("rij/" + member)
                    : member.mid(member.indexOf(u'/'));
                QFile file(path);
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
                QCOMPARE(read.data.value(member), file.readAll());
            }
            QVERIFY(QFile::remove(archive));
        }
    }

    // A name with a control character: `files` keeps one file a line and names it on standard
    // error; the check of `pack` lists it (and a missing name with a line break) one a line,
    // exit 1, no archive.
    void controlCharacters()
    {
        auto doc = emptyguide();
        additem(*doc, doc->root, "Tab", kindmedia)->mediafile = "a\tb.txt";
        additem(*doc, doc->root, "Regel", kindassociation)->associationfile = "c\nd.txt";
        additem(*doc, doc->root, "Gewoon", kindmedia)->mediafile = "e.txt";
        QVERIFY(makefile(at("rij/a\tb.txt")));
        QVERIFY(makefile(at("rij/c\nd.txt")));
        QVERIFY(makefile(at("rij/e.txt")));
        const QString guide = at("rij/rij.rto");
        QVERIFY(saveguideat(*doc, guide));

        const run files = routello({ "files", guide });
        QCOMPARE(files.exitcode, 0);
        QVERIFY(wellformed(files.out));
        QCOMPARE(files.out.count('\n'), 2);
        QVERIFY(files.out.contains("\ne.txt\t"));
        QCOMPARE(QString::fromUtf8(files.err),
            guide + "  Tab  a\u2409b.txt  (stuurteken in de naam)\n" + guide
                + "  Regel  c\u240Ad.txt  (stuurteken in de naam)\n");

        run r = routello({ "pack", guide });
        QCOMPARE(r.exitcode, 1);
        QCOMPARE(r.out, files.err);
        QVERIFY(!QFileInfo::exists(at("rij/rij.zip")));

        QVERIFY(QFile::remove(at("rij/c\nd.txt")));
        r = routello({ "pack", guide });
        QCOMPARE(r.exitcode, 1);
        QCOMPARE(QString::fromUtf8(r.out), guide + "  Regel      c\u240Ad.txt\n");
        QVERIFY(!QFileInfo::exists(at("rij/rij.zip")));
    }

    // An old archive beside the guide, made by another tool: members whose names would land
    // outside the folder they are unpacked into, and links, are dropped and named; a member
    // that fails its checksum and would stay refuses the update (exit 1, the archive as it
    // was) until --new makes a new one; a damaged member that is replaced anyway is no harm.
    void oldArchive_data()
    {
        QTest::addColumn<QList<zipentry>>("old");
        QTest::addColumn<QString>("damaged"); // the member whose data gets a flipped byte
        QTest::addColumn<bool>("renew");
        QTest::addColumn<int>("exitcode");
        QTest::addColumn<QStringList>("members"); // after the run
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err"); // what standard error contains
        const QStringList fresh { "Les 1.RTO", "plaatjes/één foto.jpg", "zeta.rvf" };
        const QString three = "Aantal gezipte bestanden 3\n";
        QTest::newRow("unsafe members")
            << QList<zipentry> { { "../x", "x" }, { "/abs", "a" }, { "a/../../b", "b" },
                   { "ok.txt", "ok" }, { "map/", "" }, { "link", "/etc", true },
                   { "c\\..\\..\\d", "d" } }
            << "" << false << 0 << QStringList { "map/", "ok.txt" } + fresh
            << three + "Uit het oude zipbestand weggelaten: ../x (de naam valt buiten het archief)\n"
                   "Uit het oude zipbestand weggelaten: /abs (de naam valt buiten het archief)\n"
                   "Uit het oude zipbestand weggelaten: a/../../b (de naam valt buiten het "
                   "archief)\n"
                   "Uit het oude zipbestand weggelaten: link (geen gewoon bestand)\n"
                   "Uit het oude zipbestand weggelaten: c\\..\\..\\d (de naam valt buiten het "
                   "archief)\n"
            << "";
        QTest::newRow("damaged member stays")
            << QList<zipentry> { { "ok.txt", QByteArray(4000, 'o') }, { "oud.txt", "oud" } }
            << "ok.txt" << false << 1 << QStringList { "ok.txt", "oud.txt" } << ""
            << "ok.txt klopt niet";
        QTest::newRow("damaged member, new archive")
            << QList<zipentry> { { "ok.txt", QByteArray(4000, 'o') }, { "oud.txt", "oud" } }
            << "ok.txt" << true << 0 << fresh << three << "";
        QTest::newRow("damaged member replaced")
            << QList<zipentry> { { "zeta.rvf", QByteArray(4000, 'z') }, { "oud.txt", "oud" } }
            << "zeta.rvf" << false << 0 << QStringList { "oud.txt" } + fresh << three << "";
    }
    void oldArchive()
    {
        QFETCH(QList<zipentry>, old);
        QFETCH(QString, damaged);
        QFETCH(bool, renew);
        QFETCH(int, exitcode);
        QFETCH(QStringList, members);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const QString archive = at("les/les 1.zip");
        QVERIFY(makezip(archive, old));
        if (!damaged.isEmpty()) {
            QVERIFY(damagemember(archive, damaged));
            QVERIFY(unziptest(archive) != 0);
        }
        const QByteArray before = filebytes(archive);
        const run r = routello(renew ? QStringList { "pack", "--new", m_guide }
                                     : QStringList { "pack", m_guide });
        QCOMPARE(r.exitcode, exitcode);
        QCOMPARE(QString::fromUtf8(r.out), out);
        QVERIFY2(r.err.contains(err.toUtf8()), r.err.constData());
        if (exitcode != 0) {
            QVERIFY(r.err.contains("--new"));
            QCOMPARE(filebytes(archive), before);
            QCOMPARE(QDir(at("les")).entryList(QDir::Files),
                QStringList({ "Les 1.RTO", "les 1.zip", "zeta.rvf" }));
            return;
        }
        QCOMPARE(unziptest(archive), 0);
        const zipread read = readzip(archive);
        QCOMPARE(read.bad, QString());
        QStringList names = read.names;
        names.sort();
        members.sort();
        QCOMPARE(names, members);
    }

    void overview_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("text");
        QTest::newRow("defaults") << QStringList() << "Plaatje\nBoven\nZeta\n";
        QTest::newRow("files") << QStringList { "--parts", "bestanden" }
                               << "Plaatje\nPlaatje Pictures and sound Plaatjes\\Één foto.JPG\n"
                                  "Boven\nBoven Associaties(starten via file) @\n"
                                  "Zeta\nZeta Pictures and sound zeta.rvf\n";
    }
    void overview()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, text);
        text.replace(u'@', at("data/b.doc"));
        const run r = routello(QStringList { "overview", m_guide } + options);
        QCOMPARE(r.exitcode, 0);
        QCOMPARE(QString::fromUtf8(r.out), text);
        const run html
            = routello(QStringList { "overview", "--html" } + options + QStringList { m_guide });
        QCOMPARE(html.exitcode, 0);
        QVERIFY(html.out.contains("<html") && html.out.contains("Zeta"));
    }

    void usage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("files no guide") << QStringList { "files" };
        QTest::newRow("files two") << QStringList { "files", "a.rto", "b.rto" };
        QTest::newRow("files ini without value") << QStringList { "files", "a.rto", "--ini" };
        QTest::newRow("pack unknown option") << QStringList { "pack", "--alles", "a.rto" };
        QTest::newRow("overview --all") << QStringList { "overview", "--all", "a.rto" };
        QTest::newRow("overview bad part")
            << QStringList { "overview", "--parts", "tekst", "a.rto" };
    }
    void usage()
    {
        QFETCH(QStringList, args);
        const run r = routello(args);
        QCOMPARE(r.exitcode, 2);
        QVERIFY(r.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_packagecommands)
#include "tst_packagecommands.moc"
