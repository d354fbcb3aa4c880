/*
 * Tests how a guide's files are checked. Each test writes a guide into a fresh temporary folder
 * with `saved` or `writeguideat`, reads it back, runs `checkguidefiles` and compares the problem
 * lines as text. `init` lays down a fixed set of files, a folder and a broken link, and points
 * every program location at an existing file, so a test only states what should be wrong. Rows of
 * the data-driven tests carry an `adjuster` that edits one item before the guide is written. The
 * `storedfilefinder` tests check that its cached look-ups give the same answer as `absolutename`
 * followed by `QFileInfo::isFile`.
 */
#include "guidebuilder.h"

#include "model/itemkind.h"
#include "model/paths.h"
#include "model/settings.h"
#include "launch/filecheck.h"
#include "launch/filecheckreport.h"
#include "launch/storedfilefinder.h"

#include "unixsocket.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using adjuster = std::function<void(tstarter &)>;
// Registers the callback type with Qt's meta-type system, so `QTest::addColumn<adjuster>` and
// `QFETCH(adjuster, …)` can hold a lambda per row.
Q_DECLARE_METATYPE(adjuster)

// The file check: which names it tests per kind, the exact problem lines, web addresses,
// linked guides checked once, the program locations, and the errors that end it.
class tst_filecheck : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function, so each test gets a new folder and program
    // settings reset from whatever the previous test changed.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // `TWEE` and `Twee` are two folders that differ only in case, each with its own file. The
        // final sigma file is for the case-folding row of the finder test.
        for (const char *name : { "bestaat.nmr", "Plaatjes/A.JPG", "prog/Prog.exe", "les.vrg",
                 "TWEE/x.txt", "Twee/y.txt", "\u03C2.txt" })
            QVERIFY(touch(QString::fromUtf8(name)));
        QVERIFY(QDir(m_dir->path()).mkpath("eenmap"));
        // `kapot.txt` becomes a symbolic link to a file that is never made, so it is listed in the
        // folder but is not a file.
        QVERIFY(QFile::link(m_dir->filePath("nergens.txt"), m_dir->filePath("kapot.txt")));
        // Every program is found unless a test says otherwise.
        for (int p = 0; p < tsettings::programcount; ++p) {
            // The stored name uses the backslash form a guide keeps, while the absolute name
            // points at the file touched above. Clearing either one makes a program count as not
            // found.
            settings().stored[p] = QStringLiteral("prog\\Prog.exe");
            settings().absolute[p] = m_dir->filePath("prog/Prog.exe");
        }
    }

    void itemFields_data()
    {
        QTest::addColumn<adjuster>("adjust");
        QTest::addColumn<QStringList>("lines");
        // Prefix of every expected line for the single item: the guide name as `saved` set it,
        // then the caption `X`. The number of spaces after it differs per field and is part of the
        // compared text.
        const QString g = QStringLiteral("LES.RTO  X");
        const auto row = [](const char *name, adjuster a, QStringList lines) {
            QTest::newRow(name) << a << lines;
        };
        // The Curvix document is set but expected nowhere, so only the fields of the item's own
        // kind are tested, plus the Breinix on-top file, which follows the Numora ones.
        row("numora files, breinix on-top too",
            [](tstarter &i) {
                i.kind = kindnumora;
                i.numoradocument = "weg.nmr";
                i.numoraini = "weg.ini";
                i.numoraontop = "weg.rvf";
                i.breinixontop = "b.rvf";
                i.numoralessons = "weg.vrg";
                i.curvixdocument = "niet getest.cur";
            },
            { g + "      weg.nmr", g + "      weg.ini", g + "      weg.rvf", g + "      b.rvf",
                g + "      weg.vrg" });
        // Both names differ in case from the touched files, and the second one uses a backslash
        // where the folder uses `/`.
        row("numora files that exist, case ignored",
            [](tstarter &i) {
                i.kind = kindnumora;
                i.numoradocument = "BESTAAT.NMR";
                i.numoraontop = "plaatjes\\a.jpg";
            },
            {});
        // The expected order is document, on-top, ini, lessons, which is not the order the fields
        // are set in.
        row("curvix files in their order",
            [](tstarter &i) {
                i.kind = kindcurvix;
                i.curvixdocument = "d.cur";
                i.curvixini = "i.ini";
                i.curvixontop = "o.rvf";
                i.curvixlessons = "l.vrg";
            },
            { g + "      d.cur", g + "      o.rvf", g + "      i.ini", g + "      l.vrg" });
        row("breinix",
            [](tstarter &i) {
                i.kind = kindbreinix;
                i.breinixdocument = "k.bnx";
                i.breinixontop = "o.rvf";
            },
            { g + "     k.bnx", g + "      o.rvf" });
        row("lectoro",
            [](tstarter &i) {
                i.kind = kindlectoro;
                i.lectorodocument = "t.vrg";
                i.lectoroontop = "o.rvf";
            },
            { g + "     t.vrg", g + "      o.rvf" });
        row("atlaro",
            [](tstarter &i) {
                i.kind = kindatlaro;
                i.atlarodocument = "nl.map";
                i.atlaroontop = "o.rvf";
            },
            { g + "     nl.map", g + "      o.rvf" });
        // `eenmap` exists but is a folder, so it is reported like a missing file.
        row("a folder is no file",
            [](tstarter &i) {
                i.kind = kindbreinix;
                i.breinixdocument = "eenmap";
            },
            { g + "     eenmap" });
        // On this system a drive-letter name never resolves, so it is always reported.
        row("a Windows drive name cannot exist here",
            [](tstarter &i) {
                i.kind = kindlectoro;
                i.lectorodocument = "C:\\les.vrg";
            },
            { g + "     C:\\les.vrg" });
        // An empty association name is still tested, giving the prefix, six spaces and nothing
        // after them.
        row("association empty is tested", [](tstarter &i) { i.kind = kindassociation; },
            { g + "      " });
        row("association missing",
            [](tstarter &i) {
                i.kind = kindassociation;
                i.associationfile = "uitleg.doc";
            },
            { g + "      uitleg.doc" });
        for (const char *web : { "www.school.nl", "http://school.nl/a", "HTTP://SCHOOL.NL",
                 "https://school.nl/x", "naar WwW.school.nl" })
            QTest::addRow("association web %s", web) << adjuster([web](tstarter &i) {
                i.kind = kindassociation;
                i.associationfile = web;
            }) << QStringList();
        // An empty media name gives the caption and a fixed text, without the guide-name prefix
        // that the association case above has.
        row("media empty", [](tstarter &i) { i.kind = kindmedia; }, { "X Ontbrekende bestanden" });
        row("media missing",
            [](tstarter &i) {
                i.kind = kindmedia;
                i.mediafile = "film.avi";
            },
            { g + "     film.avi" });
        row("media host marker upper case only",
            [](tstarter &i) {
                i.kind = kindmedia;
                i.mediafile = "www.school.nl/film";
            },
            { g + "     www.school.nl/film" });
        row("media scheme marker lower case only",
            [](tstarter &i) {
                i.kind = kindmedia;
                i.mediafile = "HTTP://SCHOOL.NL";
            },
            { g + "     HTTP://SCHOOL.NL" });
        for (const char *web : { "WWW.school.nl/film", "http://school.nl/film.avi" })
            QTest::addRow("media web %s", web) << adjuster([web](tstarter &i) {
                i.kind = kindmedia;
                i.mediafile = web;
            }) << QStringList();
        // With no program given, the line has one space before the fixed text, and the document is
        // still tested after it.
        row("extra program empty, document still tested",
            [](tstarter &i) {
                i.kind = kindextraprogram;
                i.extradocument = "werk.txt";
            },
            { g + " Ontbrekende bestanden", g + "     werk.txt" });
        row("extra program missing",
            [](tstarter &i) {
                i.kind = kindextraprogram;
                i.extraprogram = "tools\\x.exe";
            },
            { g + "    tools\\x.exe" });
        // Matches `prog/Prog.exe` from `init` despite the different case.
        row("extra program found",
            [](tstarter &i) {
                i.kind = kindextraprogram;
                i.extraprogram = "PROG\\prog.exe";
            },
            {});
        row("missing linked guide",
            [](tstarter &i) {
                i.kind = kindguide;
                i.linkedguide = "ander.rto";
            },
            { g + "     ander.rto" });
        // An empty link produces no line at all, unlike an empty association or media name.
        row("empty linked guide", [](tstarter &i) { i.kind = kindguide; }, {});
        // Kinds outside those handled produce no lines, even with file fields set that would be
        // reported for other kinds.
        for (int kind : { int(kindnone), int(kindend), 10 })
            QTest::addRow("kind %d tests nothing", kind) << adjuster([kind](tstarter &i) {
                i.kind = kind;
                i.numoradocument = "weg.nmr";
                i.mediafile = "weg.avi";
            }) << QStringList();
    }
    // Builds a one-item guide `X` saved as `LES.RTO`, applies the row's adjuster to that item
    // before writing, and expects the check to succeed with exactly the row's lines.
    void itemFields()
    {
        QFETCH(adjuster, adjust);
        QFETCH(QStringList, lines);
        // The adjuster runs before the guide is written, so the values reach the check only after
        // a round trip through the guide file.
        auto guide
            = saved("X", "LES.RTO", [&](tstartplanning &g) { adjust(*g.root->children.first()); });
        const filecheckresult result = check(*guide);
        QVERIFY2(!result.failed(), qPrintable(result.error));
        QCOMPARE(problemlines(result.problems), lines);
    }

    // The check's fast look-up agrees with absolutename on what exists.
    void finderAgreesWithAbsolutename_data()
    {
        // Names are in stored form with backslashes. `<dir>` is replaced by the temporary folder's
        // path in the test, which makes a rooted name.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("exact") << "bestaat.nmr" << true;
        QTest::newRow("exact in a folder") << "Plaatjes\\A.JPG" << true;
        QTest::newRow("other-case name in an exact folder") << "Plaatjes\\a.jpg" << true;
        QTest::newRow("missing in an exact folder") << "Plaatjes\\b.jpg" << false;
        QTest::newRow("other case") << "PLAATJES\\a.jpg" << true;
        // `.` and `..` parts are folded before the look-up, so this name becomes `bestaat.nmr` at
        // the base.
        QTest::newRow("folded") << "eenmap\\..\\.\\bestaat.nmr" << true;
        QTest::newRow("folded, other case") << "EENMAP\\..\\plaatjes\\A.jpg" << true;
        QTest::newRow("doubled separators") << "plaatjes\\\\A.JPG" << true;
        QTest::newRow("missing in a found folder") << "plaatjes\\b.jpg" << false;
        QTest::newRow("broken link") << "KAPOT.TXT" << false;
        QTest::newRow("broken link, exact") << "kapot.txt" << false;
        QTest::newRow("folder") << "Eenmap" << false;
        QTest::newRow("folder with separator") << "eenmap\\" << false;
        QTest::newRow("drive") << "C:\\bestaat.nmr" << false;
        QTest::newRow("network") << "\\\\server\\bestaat.nmr" << false;
        // Twelve `..` parts climb past the file-system root, which must not wrap around to an
        // existing file.
        QTest::newRow("above the root")
            << "..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\.." << false;
        QTest::newRow("missing folder") << "weg\\A.JPG" << false;
        // A file used as a folder part fails, yet a separator after a file is accepted in the next
        // row, while the same separator after a folder gives false.
        QTest::newRow("a file as folder") << "bestaat.nmr\\A.JPG" << false;
        QTest::newRow("trailing separator after a file") << "bestaat.nmr\\" << true;
        // "TWEE" comes before "Twee": it stands for "twee", and x.txt is only there.
        QTest::newRow("first folder of several in name order") << "twee\\x.txt" << true;
        // `y.txt` is only in `Twee`, so a folded `twee` that settles on `TWEE` does not find it.
        QTest::newRow("not in the first folder of several") << "twee\\y.txt" << false;
        QTest::newRow("exact folder of several") << "Twee\\y.txt" << true;
        // Upper case of the final sigma is the capital sigma, whose lower case is another sigma.
        QTest::newRow("case folded, not lowered") << QString::fromUtf8("\u03A3.TXT") << true;
        QTest::newRow("rooted") << "<dir>/Plaatjes/A.JPG" << true;
        QTest::newRow("rooted, other case") << "<dir>\\PLAATJES\\a.jpg" << true;
        QTest::newRow("rooted, missing") << "<dir>/Plaatjes/B.JPG" << false;
        QTest::newRow("rooted, folded") << "<dir>/eenmap/../bestaat.nmr" << true;
    }
    // Checks one row three ways: a new finder, the same finder again answering from what it kept,
    // and `absolutename` plus `isFile`.
    void finderAgreesWithAbsolutename()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        name.replace("<dir>", m_dir->path());
        storedfilefinder finder;
        QCOMPARE(finder.exists(name, m_dir->path()), exists);
        QCOMPARE(finder.exists(name, m_dir->path()), exists); // from its kept listings
        QCOMPARE(QFileInfo(absolutename(name, m_dir->path())).isFile(), exists);

        // Folders asked about often are listed, and then answer from their listing.
        storedfilefinder listed;
        // A hundred misses spread over five folder spellings make this second finder list those
        // folders. Its answer for the row's name then comes from a listing rather than a direct
        // look-up.
        for (int i = 0; i < 20; ++i)
            for (const char *folder : { "", "plaatjes/", "Plaatjes/", "eenmap/", "EENMAP/" })
                QVERIFY(!listed.exists(QString("%1weg%2.txt").arg(folder).arg(i), m_dir->path()));
        QCOMPARE(listed.exists(name, m_dir->path()), exists);
    }

    // What the finder learns of a folder part ("a\\") holds for one base folder only.
    void finderKeepsBaseFoldersApart()
    {
        // `links/a` holds the file, while `rechts/A` exists but is empty. A finder that kept `a\\`
        // from one base for the other would answer wrongly.
        QVERIFY(touch("links/a/x.txt"));
        QVERIFY(QDir(m_dir->path()).mkpath("rechts/A"));
        const QString left = m_dir->filePath("links");
        const QString right = m_dir->filePath("rechts");
        storedfilefinder finder;
        // Twenty rounds let the finder build up what it keeps. Each round also tries the base with
        // a trailing `/` and a new missing name.
        for (int i = 0; i < 20; ++i) {
            QVERIFY(finder.exists("a\\x.txt", left));
            QVERIFY(!finder.exists("a\\x.txt", right));
            QVERIFY(finder.exists("A\\X.TXT", left + '/'));
            QVERIFY(!finder.exists("A\\X.TXT", right + '/'));
            QVERIFY(!finder.exists(QString("a\\weg%1.txt").arg(i), left));
        }
    }

    // The shape string nests `A1a` under `A1` under `A`, so the expected lines show the check
    // going depth first, each item before its sub-items.
    void subItemsAndOrder()
    {
        auto guide = saved("A(A1(A1a)),B", "les.rto", [](tstartplanning &g) {
            for (tstarter *i : allitems(g)) {
                i->kind = kindbreinix;
                i->breinixdocument = i->caption + ".bnx";
            }
        });
        QCOMPARE(problemlines(check(*guide).problems),
            (QStringList { "les.rto  A     A.bnx", "les.rto  A1     A1.bnx",
                "les.rto  A1a     A1a.bnx", "les.rto  B     B.bnx" }));
    }

    // Guides that link to each other are each checked once; lines inside carry the name the
    // linking item stored; a linked guide's lines come before the linking item's sub-items.
    void linkedGuidesOnce()
    {
        // `sub/b.rto` links back to `a.rto`, making a cycle that the check must cut once each
        // guide has been visited.
        QVERIFY(writeguideat(m_dir->filePath("sub/b.rto"), "B1,B2", [](tstartplanning &g) {
            g.root->children[0]->kind = kindguide;
            g.root->children[0]->linkedguide = "..\\a.rto"; // back to the first guide
            g.root->children[1]->kind = kindatlaro;
            g.root->children[1]->atlarodocument = "kaart.map";
        }));
        // `L` and `M` name the same guide in different case. Only the first visit gives lines,
        // prefixed with `Sub\\B.RTO` as `L` stored it. `B1`'s link back to `a.rto` gives nothing.
        auto guide = saved("L(L1),M", "a.rto", [](tstartplanning &g) {
            tstarter *l = g.root->children[0];
            l->kind = kindguide;
            l->linkedguide = "Sub\\B.RTO";
            l->children[0]->kind = kindmedia;
            tstarter *m = g.root->children[1];
            m->kind = kindguide;
            m->linkedguide = "sub\\b.rto"; // the same guide again
        });
        const filecheckresult result = check(*guide);
        QVERIFY2(!result.failed(), qPrintable(result.error));
        QCOMPARE(problemlines(result.problems),
            (QStringList { "Sub\\B.RTO  B2     kaart.map", "L1 Ontbrekende bestanden" }));
        // Visited guides are kept as upper-cased full paths in the order they were visited, which
        // is how `Sub\\B.RTO` and `sub\\b.rto` count as one.
        QCOMPARE(result.checkedguides,
            (QStringList {
                m_dir->filePath("a.rto").toUpper(), m_dir->filePath("sub/b.rto").toUpper() }));
        // The mark comes from `B2` in the linked guide, so marks are collected across linked
        // guides too.
        QVERIFY(result.marks[filecheckresult::atlaromark]);
    }

    // Each row gives the kinds of the top-level items and the program keys to empty or to break.
    // Program lines come in a fixed order that does not follow the item order, as the second row
    // shows.
    void programLocations_data()
    {
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<QStringList>("empty"); // settings keys whose location is empty
        QTest::addColumn<QStringList>("missing"); // settings keys whose location is wrong
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("all found")
            << QList<int> { 1, 2, 7, 9 } << QStringList() << QStringList() << QStringList();
        QTest::newRow("empty, in program order")
            << QList<int> { 9, 7, 2, 1 } << QStringList { "NUMORA", "GC", "MINDMAP", "KAART" }
            << QStringList()
            << QStringList { "Pad  naar numora is onbekend", "Pad naar Curvix ontbreekt",
                   "Pad naar Mindmap ontbreekt", "Pad naar atlaro ontbreekt" };
        // The line quotes the stored name, not the absolute path that actually failed.
        QTest::newRow("missing, named as stored")
            << QList<int> { 2, 9 } << QStringList() << QStringList { "GC", "KAART" }
            << QStringList { "Programma ..\\weg\\GC.exe onbekend",
                   "Programma ..\\weg\\KAART.exe onbekend" };
        // Locations that are empty or broken cause no line when no item needs that program.
        QTest::newRow("unused programs are not checked")
            << QList<int> { 0, 8 } << QStringList { "NUMORA", "GC" }
            << QStringList { "MINDMAP", "KAART" } << QStringList();
        // A lessons item cannot start without its player either; it comes after the others.
        QTest::newRow("lectoro empty, after the others")
            << QList<int> { 8, 1 } << QStringList { "VRAGEN", "NUMORA" } << QStringList()
            << QStringList { "Pad  naar numora is onbekend", "Pad naar Lectoro ontbreekt" };
        QTest::newRow("lectoro missing")
            << QList<int> { 8 } << QStringList() << QStringList { "VRAGEN" }
            << QStringList { "Programma ..\\weg\\VRAGEN.exe onbekend" };
        QTest::newRow("editors and kinds without a program are not checked")
            << QList<int> { 0, 6, 100 }
            << QStringList { "NUMORA", "GC", "MINDMAP", "KAART", "VRAGEN", "RVF", "TUTORIX" }
            << QStringList() << QStringList();
    }
    void programLocations()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(QStringList, empty);
        QFETCH(QStringList, missing);
        QFETCH(QStringList, lines);
        // `settingkeys[p]` is the key for slot `p`. An empty location clears both names, and a
        // broken one keeps a stored name but gives an absolute path outside the temporary folder.
        for (int p = 0; p < tsettings::programcount; ++p) {
            const QString key = QString::fromLatin1(settingkeys[p]);
            if (empty.contains(key)) {
                settings().stored[p].clear();
                settings().absolute[p].clear();
            } else if (missing.contains(key)) {
                settings().stored[p] = "..\\weg\\" + key + ".exe";
                settings().absolute[p] = "/nergens/weg/" + key + ".exe";
            }
        }
        // Captions `0`, `1`, … give one top-level item per entry in `kinds`.
        QStringList shape;
        for (int i = 0; i < kinds.size(); ++i)
            shape.append(QString::number(i));
        auto guide = saved(shape.join(u','), "p.rto", [&](tstartplanning &g) {
            for (int i = 0; i < kinds.size(); ++i)
                g.root->children[i]->kind = kinds[i];
        });
        QCOMPARE(problemlines(check(*guide).problems), lines);
    }

    // Only the absolute location is cleared, so the stored name alone does not count as found. The
    // only Atlaro item sits in the linked guide, so the program line depends on that guide being
    // checked.
    void programOfALinkedGuideOnly()
    {
        settings().absolute[tsettings::kaart].clear();
        QVERIFY(writeguideat(m_dir->filePath("b.rto"), "K",
            [](tstartplanning &g) { g.root->children[0]->kind = kindatlaro; }));
        auto guide = saved("L", "a.rto", [](tstartplanning &g) {
            g.root->children[0]->kind = kindguide;
            g.root->children[0]->linkedguide = "b.rto";
        });
        QCOMPARE(problemlines(check(*guide).problems), QStringList { "Pad naar atlaro ontbreekt" });
    }

    // An unsaved guide pointed by hand at a folder that does not exist makes the whole check fail,
    // and the error names that folder.
    void goneFolderEndsTheCheck()
    {
        auto guide = buildguide("A");
        guide->filename = "les.rto";
        guide->folder = m_dir->filePath("weg") + '/';
        const filecheckresult result = check(*guide);
        QVERIFY(result.failed());
        QVERIFY2(result.error.contains(m_dir->filePath("weg")), qPrintable(result.error));
    }

    // The socket makes opening the linked guide fail. The check then ends with an error naming
    // that file instead of reporting items.
    void unreadableLinkedGuideEndsTheCheck()
    {
        // A socket is there but cannot be opened as a file, whoever runs the test.
        const QString b = m_dir->filePath("b.rto");
        QVERIFY(makesocket(b));
        auto guide = saved("L,M", "a.rto", [](tstartplanning &g) {
            g.root->children[0]->kind = kindguide;
            g.root->children[0]->linkedguide = "b.rto";
            g.root->children[1]->kind = kindmedia;
        });
        const filecheckresult result = check(*guide);
        QVERIFY(result.failed());
        QVERIFY2(result.error.contains(b), qPrintable(result.error));
    }

    // Without a file name or folder, the guide's names are resolved against the third argument,
    // and no guide is recorded as checked.
    void unsavedGuideUsesTheFallbackFolder()
    {
        auto guide = buildguide("A");
        guide->root->children[0]->kind = kindnumora;
        guide->root->children[0]->numoradocument = "bestaat.nmr";
        const filecheckresult result = checkguidefiles(*guide, settings(), m_dir->path());
        QVERIFY(result.problems.isEmpty());
        QVERIFY(result.checkedguides.isEmpty());
    }

private:
    // Creates parent folders, then an empty file. A failure of `mkpath` shows up as the `open`
    // failing.
    bool touch(const QString &name)
    {
        const QString path = m_dir->filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        return f.open(QIODevice::WriteOnly);
    }

    // `walkitems` also visits the root, which is left out so only real items are returned.
    static QList<tstarter *> allitems(tstartplanning &g)
    {
        QList<tstarter *> items;
        walkitems(g.root, [&](tstarter *i) {
            if (i != g.root)
                items.append(i);
        });
        return items;
    }

    // A guide of `shape` written in the temporary folder and read back by `name`.
    std::unique_ptr<tstartplanning> saved(const QString &shape, const QString &name,
        const std::function<void(tstartplanning &)> &adjust)
    {
        // Returns null when writing fails. Otherwise the file name is replaced by `name` as given,
        // which is the text problem lines start with.
        const QString path = m_dir->filePath(name);
        if (!writeguideat(path, shape, adjust))
            return nullptr;
        guidereadresult read = readguidefile(path);
        if (read.doc)
            read.doc->filename = name;
        return std::move(read.doc);
    }

    // The current folder is passed as the fallback folder that the check uses for guides with no
    // folder of their own.
    filecheckresult check(const tstartplanning &guide)
    {
        return checkguidefiles(guide, settings(), QDir::currentPath());
    }

    // Replaced in every `init`. The previous `QTemporaryDir` removes its folder when it is
    // destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs the tests with a non-GUI application object. The `.moc` include is needed because the
// `Q_OBJECT` class is declared in this `.cpp` file.
QTEST_GUILESS_MAIN(tst_filecheck)
#include "tst_filecheck.moc"
