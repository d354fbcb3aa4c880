/*
 * Compares the file check that the trees use to mark items with the whole-guide check, and tests
 * the background worker that produces those marks. buildguide makes an item tree from a shape
 * string. guidefilesof collects the files each chosen item refers to. checkguideitems and
 * checkguideitem turn that collection into marks, and checkguidefiles gives the reference list of
 * problems. filemarkrunner runs the same item check on its own and hands the marks back through
 * its finished signal. Every test relies on init, which gives it a fresh folder of existing files
 * and settings where every program is found.
 */
#include "guideshape.h"
#include "tempguide.h"

#include "launch/filecheck.h"
#include "launch/filecheckreport.h"
#include "launch/filemarkrunner.h"
#include "launch/itemfilemarks.h"
#include "model/itemkind.h"
#include "model/settings.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The file check asked per item, as the trees mark items: the same problems as the whole
// check lists for the guide's own items, and only the newest run of the worker reports.
class tst_itemfilemarks : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each test gets a new temporary folder. Replacing the pointer destroys the previous
        // folder, so files written by one test cannot satisfy another.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // These are the files that count as present. The guides below name some of them with other
        // case and with backslashes, so lookups must match on those terms, not on the exact
        // spelling.
        for (const char *name : { "a.nmr", "Plaatjes/K.JPG", "c1.vrg", "prog/Prog.exe" })
            QVERIFY(writebytes(m_dir->filePath(name), {}));
        // Every program is found unless a test says otherwise.
        for (int p = 0; p < tsettings::programcount; ++p) {
            // stored is the path as the settings hold it; absolute is where it resolves. Pointing
            // absolute at the existing Prog.exe means no program problem appears unless a test
            // changes these.
            settings().stored[p] = QStringLiteral("prog\\Prog.exe");
            settings().absolute[p] = m_dir->filePath("prog/Prog.exe");
        }
    }

    void perItemAgreesWithTheWholeCheck()
    {
        // The linked guide's own item names a missing map. That problem belongs to sub/b.rto, so
        // the filter below must keep it out of this guide's list.
        QVERIFY(writeguideat(m_dir->filePath("sub/b.rto"), "B1", [](tstartplanning &g) {
            g.root->children[0]->kind = kindatlaro;
            g.root->children[0]->atlarodocument = "weg.map"; // the linked guide's, not ours
        }));
        // Five top items. A has three children and C has one, named A1 to A3 and C1 as the
        // expected marks show.
        auto guide = buildguide("A(A1,A2,A3),B,C(C1),D,E");
        guide->filename = QStringLiteral("les.rto");
        guide->folder = m_dir->path() + u'/';
        tstarter *a = guide->root->children[0];
        // A's document exists under other case, while its ini and lessons do not: that gives two
        // problems for A.
        a->kind = kindnumora;
        a->numoradocument = "A.NMR"; // there, in other case
        a->numoraini = "weg.ini";
        a->numoralessons = "weg.vrg";
        // A media item with no file named is marked as having no file chosen.
        a->children[0]->kind = kindmedia; // no file named
        a->children[1]->kind = kindassociation;
        // A web address is not looked up as a file, so A2 gets no mark.
        a->children[1]->associationfile = "http://www.voorbeeld.nl";
        a->children[2]->kind = kindassociation; // empty: tested
        tstarter *b = guide->root->children[1];
        b->kind = kindextraprogram;
        // The document exists, but no program is chosen for this item, which gives B's mark.
        b->extradocument = "plaatjes\\k.jpg";
        tstarter *c = guide->root->children[2];
        c->kind = kindbreinix;
        c->breinixdocument = "Plaatjes\\weg.bnx";
        c->children[0]->kind = kindlectoro;
        // c1.vrg was written by init, so C1 stays unmarked.
        c->children[0]->lectorodocument = "c1.vrg";
        guide->root->children[3]->kind = kindguide;
        // This linked guide exists, so D stays unmarked. The missing weg.rto below marks E.
        guide->root->children[3]->linkedguide = "sub\\b.rto";
        guide->root->children[4]->kind = kindguide;
        guide->root->children[4]->linkedguide = "weg.rto";

        // The whole check is the reference that the per-item answers must match.
        const filecheckresult whole = checkguidefiles(*guide, settings(), m_dir->path());
        QVERIFY2(!whole.failed(), qPrintable(whole.error));
        QList<fileproblem> ours;
        // Only problems of this guide that concern no program of the settings are kept. A negative
        // program means the problem is about an item's file, not a program.
        for (const fileproblem &p : whole.problems)
            if (p.guidename == guide->filename && p.program < 0)
                ours.append(p);
        // Seven problems: two for A, and one each for A1, A3, B, C and E.
        QCOMPARE(ours.size(), 7);

        const guidefiles files = guidefilesof(*guide, QString(), listeditems(*guide));
        const itemproblems marks = checkguideitems(files);
        QList<fileproblem> peritem;
        for (const itemfiles &item : files.items) {
            const QList<fileproblem> one = checkguideitem(files, item);
            // The batch map and the single-item check must agree for every item. Items without
            // problems give an empty list both ways, because value() returns an empty default.
            QCOMPARE(problemlines(marks.value(item.key)), problemlines(one));
            peritem += one;
        }
        // Joined in item order, the per-item problems must give exactly the whole check's lines.
        QCOMPARE(problemlines(peritem), problemlines(ours));
        QCOMPARE(marks.size(), 6); // A, A1, A3, B, C and E
        QCOMPARE(missinglines(marks.value(c)), QStringList { "Ontbreekt: Plaatjes\\weg.bnx" });
        QCOMPARE(missinglines(marks.value(a)),
            (QStringList { "Ontbreekt: weg.ini", "Ontbreekt: weg.vrg" }));
        QCOMPARE(missinglines(marks.value(b)), QStringList { "Ontbreekt: geen programma gekozen" });
        QCOMPARE(missinglines(marks.value(a->children[0])),
            QStringList { "Ontbreekt: geen bestand gekozen" });
        QVERIFY(!marks.contains(guide->root->children[3]));
    }

    // An item whose program has no location, or none there, is marked as the whole check
    // names that program; kinds that start no program of the settings never are.
    void marksNameTheProgramAnItemNeeds_data()
    {
        QTest::addColumn<int>("kind");
        // A negative program marks a kind that the settings supply no program for.
        QTest::addColumn<int>("program"); // -1: the kind needs none
        QTest::addColumn<QString>("name");
        QTest::newRow("numora") << int(kindnumora) << int(tsettings::numora) << "Numora";
        QTest::newRow("curvix") << int(kindcurvix) << int(tsettings::gc) << "Curvix";
        QTest::newRow("breinix") << int(kindbreinix) << int(tsettings::mindmap) << "Breinix";
        QTest::newRow("lectoro") << int(kindlectoro) << int(tsettings::vragen) << "Lectoro";
        QTest::newRow("atlaro") << int(kindatlaro) << int(tsettings::kaart) << "Atlaro";
        QTest::newRow("none") << int(kindnone) << -1 << "";
        QTest::newRow("linked guide") << int(kindguide) << -1 << "";
        QTest::newRow("end") << int(kindend) << -1 << "";
    }
    void marksNameTheProgramAnItemNeeds()
    {
        QFETCH(int, kind);
        QFETCH(int, program);
        QFETCH(QString, name);
        auto guide = buildguide("X");
        guide->filename = QStringLiteral("les.rto");
        guide->folder = m_dir->path() + u'/';
        tstarter *x = guide->root->children[0];
        x->kind = kind;
        // The item's marks, checked against the lines of the whole check: the same programs.
        const auto marksof = [&] {
            const guidefiles files = guidefilesof(*guide, QString(), { x });
            const QStringList marks = missinglines(checkguideitems(files).value(x));
            const filecheckresult whole = checkguidefiles(*guide, settings(), m_dir->path());
            return problemlines(whole.problems).size() == marks.size() ? marks
                                                                         : QStringList { "?" };
        };
        // With every program found, no kind gets a mark.
        QCOMPARE(marksof(), QStringList());

        for (int p = 0; p < tsettings::programcount; ++p) {
            // Each program gets a distinct stored name, so the mark shows which entry was read.
            // For numora the line ends in "..\weg\" followed by int(tsettings::numora) and ".exe".
            settings().stored[p] = QStringLiteral("..\\weg\\") + QString::number(p) + ".exe";
            settings().absolute[p] = QStringLiteral("/nergens/weg.exe");
        }
        const QStringList missing = marksof();
        // Kinds that need no program stay unmarked even when all programs are missing.
        if (program < 0) {
            QCOMPARE(missing, QStringList());
            return;
        }
        QCOMPARE(missing,
            QStringList { "Ontbreekt: " + name + " op de plek ..\\weg\\"
                + QString::number(program) + ".exe" });

        // With no absolute location at all, the mark changes wording: it names the settings place
        // where the location is set, not a stored path.
        for (int p = 0; p < tsettings::programcount; ++p)
            settings().absolute[p].clear();
        QCOMPARE(marksof(),
            QStringList { "Ontbreekt: de plek van " + name + " (Plek Basissoftware)" });
    }

    // A run overtaken by a newer one never reports; the newest does.
    void onlyTheNewestRunReports()
    {
        auto guide = buildguide("X");
        guide->folder = m_dir->path();
        tstarter *x = guide->root->children[0];
        x->kind = kindlectoro;
        // Each call changes the document name and takes a new snapshot of the files, so each start
        // works on its own data.
        const auto run = [&](const QString &name) {
            x->lectorodocument = name;
            return guidefilesof(*guide, QString(), { x });
        };
        filemarkrunner runner;
        QSignalSpy spy(&runner, &filemarkrunner::finished);
        // The first run is overtaken at once by the second, so only the second may emit finished.
        runner.start(run("eerste.vrg"));
        runner.start(run("tweede.vrg"));
        QVERIFY(runner.running());
        // QTRY_COMPARE spins the event loop, which lets the worker's result arrive.
        QTRY_COMPARE(spy.size(), 1);
        QVERIFY(!runner.running());
        // c1.vrg exists, so this third run reports an empty map.
        runner.start(run("c1.vrg"));
        QTRY_COMPARE(spy.size(), 2);
        // The signal's argument travels as a QVariant, so itemproblems has to be registered as a
        // metatype for value() to work.
        const auto first = spy.at(0).at(0).value<itemproblems>();
        QCOMPARE(missinglines(first.value(x)), QStringList { "Ontbreekt: tweede.vrg" });
        QVERIFY(spy.at(1).at(0).value<itemproblems>().isEmpty());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_itemfilemarks)
#include "tst_itemfilemarks.moc"
