/*
 * Starts items from the test page of a real TstarterForm and checks what happens. Each test writes
 * a guide with writeguideat, shows it through mainwindowtest::showform with the RecordingPlatform
 * as its platform, selects tab 1 and double-clicks tree nodes. It then compares what the fake
 * recorded (starts, opens, beeps), the messages MessageDialog collected, the current directory and
 * the chain of guides. A linked guide becomes the current guide with parentguide pointing back.
 * End items and closes walk back one level, and the tab bar and menu entries come back only at the
 * top. One test swaps in DesktopPlatform so that a real recorder program is started.
 */
#include "recordingplatform.h"
#include "guidebuilder.h"
#include "mainwindowtest.h"
#include "unixsocket.h"

#include "model/itemkind.h"
#include "model/settings.h"
#include "platform/desktop/desktopplatform.h"
#include "model/guidecontext.h"
#include "widgets/mainmenu.h"
#include "author/makepage.h"
#include "run/tform5.h"
#include "widgets/treestate.h"
#include "run/tstarterform.h"
#include "widgets/messagedialog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using adjuster = std::function<void(tstarter &)>;
// Lets the adjuster function travel as a QTest data column.
Q_DECLARE_METATYPE(adjuster)

// Starting items from the test page of the real main window: what is started or opened, the
// linked guides opened in place and left again one level at a time, and "Test files".
class tst_launchform : public QObject
{
    Q_OBJECT

private slots:
    // The environment is begun once for the whole class. TForm5 is made non-modal before any form
    // exists, and testFilesShowsResults later reads its window while it is shown and clicks it
    // closed.
    void initTestCase()
    {
        m_env.begin();
        TForm5::setmodal(false);
    }
    void init()
    {
        // The recorder is emptied for each test, so start, open and beep counts begin at zero.
        m_fake.clear();
        QVERIFY(m_env.init(QStringLiteral("programma")));
    }
    void cleanup()
    {
        // The form is destroyed before the environment ends.
        m_form.reset();
        m_env.end();
    }

    // The guide lives under "les map/", a folder with a blank, so %1 expansion also tests quoting.
    // The numora document is quoted as a whole after expansion, and the extra program's backslash
    // becomes a slash.
    void startsByKind_data()
    {
        QTest::addColumn<adjuster>("adjust");
        QTest::addColumn<QString>("started"); // command line, %1 the guide's folder
        QTest::addColumn<QString>("opened"); // local file or address, %1 the guide's folder
        QTest::addColumn<bool>("image");
        QTest::newRow("numora") << adjuster([](tstarter &i) {
            i.kind = kindnumora;
            i.numorasection = 0;
            i.numoradocument = "cijfers.nmr";
            // The comma operator sets all four position fields in one statement.
            i.ontopleft = 23, i.ontopwidth = 40, i.ontoptop = 15, i.ontopheight = 35;
            i.showontop = true;
        }) << "/opt/basis/NUMORA.EXE 0 \"%1cijfers.nmr\"    L23 W40 T15 H35 TOONINFO"
                                << "" << false;
        QTest::newRow("extra program") << adjuster([](tstarter &i) {
            i.kind = kindextraprogram;
            i.extraprogram = "gimp";
            i.extradocument = "plaatjes\\a b.png";
        }) << "gimp \"%1plaatjes/a b.png\""
                                       << "" << false;
        // Kind none starts nothing even with a numora document set.
        QTest::newRow("kind 0 starts nothing") << adjuster([](tstarter &i) {
            i.kind = kindnone;
            i.numoradocument = "cijfers.nmr";
        }) << ""
                                               << "" << false;
        // Media and associations are opened, not started. The image flag is true only for the JPEG
        // name, whatever its letter case.
        QTest::newRow("picture, JPEG any case") << adjuster([](tstarter &i) {
            i.kind = kindmedia;
            i.mediafile = "foto 1.JpEg";
        }) << ""
                                                << "%1foto 1.JpEg" << true;
        QTest::newRow("sound") << adjuster([](tstarter &i) {
            i.kind = kindmedia;
            i.mediafile = "geluid.wav";
        }) << ""
                               << "%1geluid.wav" << false;
        QTest::newRow("association web address") << adjuster([](tstarter &i) {
            i.kind = kindassociation;
            i.associationfile = "http://www.school.nl/les";
        }) << ""
                                                 << "http://www.school.nl/les" << false;
        // An unknown stored kind neither starts nor opens anything.
        QTest::newRow("other stored kind") << adjuster([](tstarter &i) { i.kind = 42; }) << ""
                                           << "" << false;
    }
    void startsByKind()
    {
        QFETCH(adjuster, adjust);
        QFETCH(QString, started);
        QFETCH(QString, opened);
        QFETCH(bool, image);
        // The adjuster is applied to A, the first child of the guide's root.
        startwith(
            "les map/begin.rto", "A,B", [&](tstartplanning &g) { adjust(*g.root->children[0]); });
        // The numora row's expected line begins with this location.
        settings().absolute[tsettings::numora] = "/opt/basis/NUMORA.EXE";
        // The guide's folder with a trailing slash, used both to fill %1 and as the expected
        // working folder.
        const QString folder = m_env.dir->filePath("les map") + '/';

        doubleclick("A");
        if (started.isEmpty()) {
            QVERIFY(m_fake.starts.isEmpty());
        } else {
            QCOMPARE(m_fake.starts.size(), 1);
            QCOMPARE(m_fake.starts[0].commandline, started.arg(folder));
            QCOMPARE(m_fake.starts[0].workingfolder, folder);
        }
        if (opened.isEmpty()) {
            QVERIFY(m_fake.opens.isEmpty());
        } else {
            QCOMPARE(m_fake.opens.size(), 1);
            // An expected value starting with http is compared as an address, and anything else as
            // a local file under the folder.
            const QUrl url = opened.startsWith("http") ? QUrl(opened)
                                                       : QUrl::fromLocalFile(opened.arg(folder));
            QCOMPARE(m_fake.opens[0].target, url);
            QCOMPARE(m_fake.opens[0].image, image);
        }
        QVERIFY(MessageDialog::shown().isEmpty());
        // Starting an item also makes the guide's folder the current directory.
        QCOMPARE(QDir::current().canonicalPath(), QDir(folder).canonicalPath());
    }

    // Whatever does not start or open is told once, naming what was tried and what to do; a
    // failure the desktop's opener reports later is told too.
    void failuresSayWhatAndWhatToDo_data()
    {
        // unknown is the settings index to clear. startfailure and openfailure are the results the
        // fake reports, and late makes the fake report its open failure only afterwards. starts is
        // the number of start attempts expected, and said lists parts that must all appear in the
        // one message.
        QTest::addColumn<adjuster>("adjust");
        QTest::addColumn<int>("unknown"); // the program whose location is cleared, or -1
        QTest::addColumn<int>("startfailure");
        QTest::addColumn<int>("openfailure");
        QTest::addColumn<bool>("late");
        QTest::addColumn<int>("starts");
        QTest::addColumn<QStringList>("said");
        // Each entry holds a kind, its settings index and the name the message uses. Clearing that
        // location means no start is attempted.
        const std::tuple<qint32, int, const char *> siblings[] = {
            { kindnumora, tsettings::numora, "Numora" },
            { kindcurvix, tsettings::gc, "Curvix" },
            { kindbreinix, tsettings::mindmap, "Breinix" },
            { kindlectoro, tsettings::vragen, "Lectoro" },
            { kindatlaro, tsettings::kaart, "Atlaro" },
        };
        // Failure values are stored as int so they fit the int columns, and they are cast back in
        // the test.
        const int none = int(launchfailure::none);
        // kind = kind copies the binding into the lambda, since structured bindings cannot be
        // captured by name before C++20.
        for (const auto &[kind, program, name] : siblings)
            QTest::addRow("%s without a location", name)
                << adjuster([kind = kind](tstarter &i) { i.kind = kind; }) << program << none
                << none << false << 0
                << QStringList { QString::fromLatin1(name) + " kan niet worden gestart",
                       "plek van het programma is niet bekend", "\"Plek Basissoftware\"" };
        // When the fake reports that the program is missing, one start was tried and the message
        // names the configured path.
        QTest::newRow("numora not where the settings say")
            << adjuster([](tstarter &i) { i.kind = kindnumora; }) << -1
            << int(launchfailure::programmissing) << none << false << 1
            << QStringList { "Numora kan niet worden gestart", "/opt/basis/NUMORA.EXE",
                   "bestaat niet", "\"Plek Basissoftware\"" };
        QTest::newRow("lectoro without wine")
            << adjuster([](tstarter &i) { i.kind = kindlectoro; }) << -1
            << int(launchfailure::winemissing) << none << false << 1
            << QStringList { "Windows-programma", "Installeer Wine" };
        QTest::newRow("extra program missing") << adjuster([](tstarter &i) {
            i.kind = kindextraprogram;
            i.extraprogram = "weg.exe";
        }) << -1 << int(launchfailure::programmissing)
                                               << none << false << 1
                                               << QStringList { "Het programma weg.exe",
                                                      "bestaat niet", "\"Naam Programma\"" };
        QTest::newRow("extra program that is none") << adjuster([](tstarter &i) {
            i.kind = kindextraprogram;
            i.extraprogram = "tekst.txt";
        }) << -1 << int(launchfailure::notstarted)
                                                    << none << false << 1
                                                    << QStringList { "tekst.txt", "weigert",
                                                           "\"Naam Programma\"" };
        // Immediate and late open failures expect zero starts, because these kinds open rather
        // than start.
        QTest::newRow("association that nothing opens") << adjuster([](tstarter &i) {
            i.kind = kindassociation;
            i.associationfile = "uitleg.doc";
        }) << -1 << none << int(launchfailure::noopener)
                                                        << false << 0
                                                        << QStringList { "uitleg.doc",
                                                               "geen programma",
                                                               "Installeer" };
        QTest::newRow("media missing, told later") << adjuster([](tstarter &i) {
            i.kind = kindmedia;
            i.mediafile = "film.avi";
        }) << -1 << none << int(launchfailure::filemissing)
                                                   << true << 0
                                                   << QStringList { "film.avi", "bestaat niet",
                                                          "\"Naam bestand\"" };
        QTest::newRow("web address without a browser, told later") << adjuster([](tstarter &i) {
            i.kind = kindassociation;
            i.associationfile = "http://www.school.nl/les";
        }) << -1 << none << int(launchfailure::noopener)
                                                                   << true << 0
                                                                   << QStringList {
                                                                          "http://www.school.nl/les",
                                                                          "geen webbrowser" };
        // A media item with no file is reported even though the fake fails nothing.
        QTest::newRow("media without a file")
            << adjuster([](tstarter &i) { i.kind = kindmedia; }) << -1 << none << none << false
            << 0 << QStringList { "geen bestand gekozen", "\"Naam bestand\"" };
    }
    void failuresSayWhatAndWhatToDo()
    {
        QFETCH(adjuster, adjust);
        QFETCH(int, unknown);
        QFETCH(int, startfailure);
        QFETCH(int, openfailure);
        QFETCH(bool, late);
        QFETCH(int, starts);
        QFETCH(QStringList, said);
        startwith("begin.rto", "A,B", [&](tstartplanning &g) {
            adjust(*g.root->children[0]);
            // Every row also gets a numora document.
            g.root->children[0]->numoradocument = "cijfers.nmr";
        });
        settings().absolute[tsettings::numora] = "/opt/basis/NUMORA.EXE";
        if (unknown >= 0)
            settings().absolute[unknown].clear();
        m_fake.startfailure = launchfailure(startfailure);
        m_fake.openfailure = launchfailure(openfailure);
        m_fake.failslate = late;

        doubleclick("A");
        // QTRY_COMPARE keeps the event loop running until the message count reaches one, which
        // lets failures reported late arrive.
        QTRY_COMPARE(MessageDialog::shown().size(), 1);
        const MessageDialog::Record said1 = MessageDialog::shown().first();
        QCOMPARE(said1.type, MessageDialog::Error);
        for (const QString &part : said)
            QVERIFY2(said1.text.contains(part), qPrintable(said1.text));
        QCOMPARE(m_fake.starts.size(), starts);
        // Resets every location so that cleared or changed settings do not carry into the next
        // row.
        settings() = tsettings();
    }

    // Return and Enter each start the selected item B, giving two starts. Up then only moves the
    // selection to A and starts nothing.
    void enterStartsAndIsConsumed()
    {
        startwith("begin.rto", "A,B", [](tstartplanning &g) {
            g.root->children[1]->kind = kindextraprogram;
            g.root->children[1]->extraprogram = "gimp";
        });
        QTreeWidget *test = m_form->testtree();
        test->setCurrentItem(findnode(test, "B"));
        QTest::keyClick(test, Qt::Key_Return);
        QTest::keyClick(test, Qt::Key_Enter);
        QCOMPARE(m_fake.starts.size(), 2);
        QTest::keyClick(test, Qt::Key_Up);
        QCOMPARE(treestate::selectednode(test)->text(0), QStringLiteral("A"));
        QCOMPARE(m_fake.starts.size(), 2);
    }

    // The one start of a real program through the window: the recorder gets exactly the
    // item's arguments, with the guide's folder as its working folder.
    void realProgramFromTheTestPage()
    {
        startwith("les map/begin.rto", "Toets", [](tstartplanning &g) {
            tstarter *i = g.root->children[0];
            i->kind = kindlectoro;
            i->lectorodocument = "toets 1.vrg";
            i->lectoroontop = "uitleg.rvf";
            // Width -1 is dropped, height 0 is kept as H0 and showontop false adds NOSHOW. That
            // matches the expected argument list below, which has no TOONINFO.
            i->ontopleft = 10, i->ontopwidth = -1, i->ontoptop = 20, i->ontopheight = 0;
            i->showontop = false;
        });
        // The desktop platform replaces the fake for this form, so the program really runs and
        // m_fake records nothing.
        m_form->setplatform(&DesktopPlatform::instance());
        // The program at ARGRECORDER is used as the lectoro location. It writes its arguments and
        // working folder as JSON to the file named in ARGRECORDER_OUT.
        settings().absolute[tsettings::vragen] = ARGRECORDER;
        const QString record = m_env.dir->filePath("record.json");
        qputenv("ARGRECORDER_OUT", QFile::encodeName(record));
        doubleclick("Toets");
        // The program runs as a separate process, so the file is polled for up to ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject got = QJsonDocument::fromJson(file.readAll()).object();
        QStringList arguments;
        for (const QJsonValue &v : got.value("arguments").toArray())
            arguments.append(v.toString());
        const QString folder = m_env.dir->filePath("les map");
        QCOMPARE(arguments,
            (QStringList {
                folder + "/toets 1.vrg", folder + "/uitleg.rvf", "L10", "T20", "H0", "NOSHOW" }));
        QCOMPARE(QDir(got.value("workingfolder").toString()).canonicalPath(),
            QDir(folder).canonicalPath());
    }

    void linkedGuideAndEndItem()
    {
        // The linked guide's logbook flag is set so that the menu's logbook check can be seen to
        // follow the current guide.
        QVERIFY(writeguideat(m_env.dir->filePath("sub/b.rto"), "X,Einde", [](tstartplanning &g) {
            g.root->children[1]->kind = kindend;
            g.logbook = true;
        }));
        startwith("begin.rto", "P,A(A1),B", [](tstartplanning &g) {
            g.root->children[1]->kind = kindguide;
            // The link is upper case with backslashes, yet it still opens sub/b.rto, and filename
            // keeps the text as stored.
            g.root->children[1]->linkedguide = "SUB\\B.RTO";
        });
        tstartplanning *top = m_form->guide();
        doubleclick("A");

        tstartplanning *linked = m_form->guide();
        QVERIFY(linked != top);
        QCOMPARE(linked->parentguide, top);
        QCOMPARE(linked->filename, QStringLiteral("SUB\\B.RTO"));
        // returnitem records the node that opened the link, and selection goes back to it on
        // return.
        QCOMPARE(top->returnitem->caption, QStringLiteral("A"));
        QCOMPARE(shapeof(m_form->testtree()), QStringLiteral("X,Einde"));
        QCOMPARE(shapeof(m_form->authoringtree()), QStringLiteral("X,Einde"));
        QCOMPARE(treestate::selectednode(m_form->testtree())->text(0), QStringLiteral("X"));
        QCOMPARE(shapeof(top->root), QStringLiteral("P,A(A1),B")); // kept for the way back
        // The current guide's root is empty while its nodes sit in the trees, and the parent keeps
        // its own nodes in its root until it is shown again.
        QVERIFY(linked->root->children.isEmpty());
        expectcontrols(false);
        QVERIFY(m_form->menu()->Logboek1->isChecked());
        QVERIFY(m_form->istestpageshown());
        // Opening a linked guide makes its folder the current directory.
        QCOMPARE(QDir::current().canonicalPath(), QDir(m_env.dir->filePath("sub")).canonicalPath());

        // An end item in a linked guide returns to the parent, selects A again and brings the
        // controls back.
        doubleclick("Einde");
        QCOMPARE(m_form->guide(), top);
        QCOMPARE(shapeof(m_form->testtree()), QStringLiteral("P,A(A1),B"));
        QCOMPARE(treestate::selectednode(m_form->testtree())->text(0), QStringLiteral("A"));
        QVERIFY(top->root->children.isEmpty());
        expectcontrols(true);
        QVERIFY(!m_form->menu()->Logboek1->isChecked());
        QVERIFY(MessageDialog::shown().isEmpty());

        // B was left as written and starts nothing.
        doubleclick("B");
        QVERIFY(m_fake.starts.isEmpty());
    }

    // At the top an end item shows one warning with only an OK button, and the guide and the
    // window stay as they were.
    void endItemAtTopWarns()
    {
        startwith(
            "begin.rto", "A,Einde", [](tstartplanning &g) { g.root->children[1]->kind = kindend; });
        tstartplanning *top = m_form->guide();
        doubleclick("Einde");
        QCOMPARE(MessageDialog::shown().size(), 1);
        QCOMPARE(MessageDialog::shown()[0].text, QStringLiteral("Het programma zou nu stoppen"));
        QCOMPARE(MessageDialog::shown()[0].title, QStringLiteral("Waarschuwing"));
        QCOMPARE(MessageDialog::shown()[0].buttons, MessageDialog::Buttons(MessageDialog::Ok));
        QCOMPARE(m_form->guide(), top);
        QVERIFY(m_form->isVisible());
    }

    // Three levels: each end item and each close goes back one level; the controls come
    // back only at the top.
    void chainReturnsOneLevelAtATime()
    {
        // Three guides are chained: begin links to b.rto, and b.rto links to c.rto and to a guide
        // file that does not exist.
        QVERIFY(writeguideat(m_env.dir->filePath("c.rto"), "C1,CE",
            [](tstartplanning &g) { g.root->children[1]->kind = kindend; }));
        QVERIFY(writeguideat(m_env.dir->filePath("b.rto"), "BL,BE,Weg", [](tstartplanning &g) {
            g.root->children[0]->kind = kindguide;
            g.root->children[0]->linkedguide = "c.rto";
            g.root->children[1]->kind = kindend;
            g.root->children[2]->kind = kindguide;
            g.root->children[2]->linkedguide = "bestaat niet.rto";
        }));
        startwith("begin.rto", "AL", [](tstartplanning &g) {
            g.root->children[0]->kind = kindguide;
            g.root->children[0]->linkedguide = "b.rto";
        });
        tstartplanning *a = m_form->guide();
        doubleclick("AL");
        tstartplanning *b = m_form->guide();
        doubleclick("BL");
        QCOMPARE(m_form->guide()->parentguide, b);
        // The end item in c returns to b with BL selected. Controls stay off because b is itself
        // linked.
        doubleclick("CE");
        QCOMPARE(m_form->guide(), b);
        QCOMPARE(b->parentguide, a);
        expectcontrols(false);
        QCOMPARE(treestate::selectednode(m_form->testtree())->text(0), QStringLiteral("BL"));

        // A missing guide from a linked guide: a beep, and the chain and controls stay.
        doubleclick("Weg");
        QCOMPARE(m_fake.beeps, 1);
        QCOMPARE(m_form->guide(), b);
        QCOMPARE(b->parentguide, a);
        QVERIFY(b->root->children.isEmpty());
        QCOMPARE(shapeof(m_form->testtree()), QStringLiteral("BL,BE,Weg"));
        expectcontrols(false);

        // BL opens c again. The first close returns to b and the second to a, and the window stays
        // visible both times.
        doubleclick("BL");
        m_form->close();
        QCOMPARE(m_form->guide(), b);
        expectcontrols(false);
        QVERIFY(m_form->isVisible());
        m_form->close();
        QCOMPARE(m_form->guide(), a);
        expectcontrols(true);
        QVERIFY(m_form->isVisible());
        QCOMPARE(shapeof(m_form->testtree()), QStringLiteral("AL"));
    }

    void missingLinkedGuideAtTop()
    {
        // L is linked to a missing guide and has its own child L1.
        startwith("begin.rto", "A,L(L1)", [](tstartplanning &g) {
            g.root->children[1]->kind = kindguide;
            g.root->children[1]->linkedguide = "weg.rto";
        });
        tstartplanning *top = m_form->guide();
        // L is expanded so that L1 has a visible rectangle to click.
        findnode(m_form->testtree(), "L")->setExpanded(true);
        doubleclick("L1");
        doubleclick("L");
        QCOMPARE(m_fake.beeps, 1);
        QCOMPARE(m_form->guide(), top);
        // A failed link leaves no returnitem set and keeps the tree and the selection on L.
        QCOMPARE(top->returnitem, nullptr);
        QVERIFY(top->root->children.isEmpty());
        QCOMPARE(shapeof(m_form->testtree()), QStringLiteral("A,L(L1)"));
        QCOMPARE(treestate::selectednode(m_form->testtree())->text(0), QStringLiteral("L"));
        expectcontrols(true);
        // The beep, and a message naming the guide that is missing.
        QCOMPARE(MessageDialog::shown().size(), 1);
        // The message names the missing guide by its full path under the guide's folder.
        QVERIFY(MessageDialog::shown()[0].text.contains(m_env.dir->filePath("weg.rto")));
        QVERIFY(MessageDialog::shown()[0].text.contains("bestaat niet"));
    }

    void folderAsLinkedGuideBeeps()
    {
        // A folder named like a guide file fails the same way a missing guide does, with one beep
        // and no change of guide.
        QVERIFY(QDir().mkpath(m_env.dir->filePath("map.rto")));
        startwith("begin.rto", "L", [](tstartplanning &g) {
            g.root->children[0]->kind = kindguide;
            g.root->children[0]->linkedguide = "map.rto"; // a folder, not a guide file
        });
        tstartplanning *top = m_form->guide();
        doubleclick("L");
        QCOMPARE(m_form->guide(), top);
        QCOMPARE(m_fake.beeps, 1);
        expectcontrols(true);
    }

    void unreadableLinkedGuideDoesNotBeep()
    {
        // A socket at b.rto exists but cannot be read as a guide. Unlike a missing file or a
        // folder, this gives no beep, only the reader's message naming the file.
        QVERIFY(makesocket(m_env.dir->filePath("b.rto")));
        startwith("begin.rto", "L", [](tstartplanning &g) {
            g.root->children[0]->kind = kindguide;
            g.root->children[0]->linkedguide = "b.rto";
        });
        tstartplanning *top = m_form->guide();
        doubleclick("L");
        QCOMPARE(m_form->guide(), top);
        QCOMPARE(m_fake.beeps, 0);
        // What the reader said, about that guide.
        QCOMPARE(MessageDialog::shown().size(), 1);
        QVERIFY(MessageDialog::shown()[0].text.contains(m_env.dir->filePath("b.rto")));
        QCOMPARE(shapeof(m_form->testtree()), QStringLiteral("L"));
        expectcontrols(true);
    }

    void testFilesShowsResults()
    {
        startwith("begin.rto", "A,B", [](tstartplanning &g) {
            g.root->children[0]->kind = kindbreinix;
            g.root->children[0]->breinixdocument = "kaart.bnx";
            g.root->children[1]->kind = kindmedia;
        });
        // The breinix location is cleared so the check reports it missing.
        settings().absolute[tsettings::mindmap].clear();
        // Test1 is checked on tab 0 before it is triggered.
        m_form->selecttab(0);
        QVERIFY(m_form->menu()->Test1->isEnabled());
        m_form->menu()->Test1->trigger();
        QVERIFY(m_form->problemsfound());
        TForm5 *results = m_form->form5();
        QVERIFY(results->isVisible());
        QCOMPARE(results->windowTitle(), QStringLiteral("Resultaten controle"));
        // The first line holds the guide's path in upper case, the caption and the missing
        // document. Then comes the media item with no file, then the missing program location.
        QCOMPARE(results->lines(),
            (QStringList { m_env.dir->filePath("begin.rto").toUpper() + "  A     kaart.bnx",
                "B Ontbrekende bestanden", "Pad naar Mindmap ontbreekt" }));
        QVERIFY(results->Memo1()->isReadOnly());
        QTest::mouseClick(results->Button1(), Qt::LeftButton);
        QVERIFY(!results->isVisible());
        // The check leaves the guide's nodes in the tree, so its root stays empty.
        QVERIFY(m_form->guide()->root->children.isEmpty());
        QVERIFY(MessageDialog::shown().isEmpty());
    }

    void testFilesFindsNothing()
    {
        startwith("begin.rto", "A");
        // The button on the make page runs the same check as the menu entry.
        m_form->makepage()->testfilesbutton()->click();
        QVERIFY(!m_form->problemsfound());
        QCOMPARE(MessageDialog::shown().size(), 1);
        QCOMPARE(MessageDialog::shown()[0].text, QStringLiteral("Geen fouten gevonden"));
        QCOMPARE(MessageDialog::shown()[0].type, MessageDialog::Information);
        QVERIFY(!m_form->form5()->isVisible());

        // As the zip package runs it: no message.
        MessageDialog::clearshown();
        m_form->checkfiles(false);
        QVERIFY(!m_form->problemsfound());
        QVERIFY(MessageDialog::shown().isEmpty());
    }

    void testFilesInAGoneFolder()
    {
        startwith("begin.rto", "A");
        // The guide's folder is pointed at one that does not exist, so the check fails with an
        // error naming it, opens no results window and reports no problems found.
        m_form->guide()->folder = m_env.dir->filePath("weg") + '/';
        m_form->menu()->Test1->trigger();
        QCOMPARE(MessageDialog::shown().size(), 1);
        QCOMPARE(MessageDialog::shown()[0].type, MessageDialog::Error);
        QVERIFY(MessageDialog::shown()[0].text.contains(m_env.dir->filePath("weg")));
        QVERIFY(!m_form->form5()->isVisible());
        QVERIFY(!m_form->problemsfound());

        // Nothing starts from a guide whose folder is gone, and that is said.
        MessageDialog::clearshown();
        // On the test page, starting an item from that guide gives a message naming the folder
        // too.
        m_form->selecttab(1);
        doubleclick("A");
        QCOMPARE(MessageDialog::shown().size(), 1);
        QVERIFY(MessageDialog::shown()[0].text.contains(m_env.dir->filePath("weg")));
    }

private:
    void startwith(const QString &name, const QString &shape,
        const std::function<void(tstartplanning &)> &adjust = {})
    {
        // Every guide file is written inside the environment's folder.
        const QString path = m_env.dir->filePath(name);
        QVERIFY(writeguideat(path, shape, adjust));
        // The form is shown at 900 by 500 with m_fake as its platform, so starts and opens are
        // recorded instead of run.
        mainwindowtest::showform(m_form, { path }, QSize(900, 500), &m_fake);
        // Tab 1 is the test page, and each test checks that no message came up while the guide
        // loaded.
        m_form->selecttab(1);
        QVERIFY(m_form->istestpageshown());
        QVERIFY(MessageDialog::shown().isEmpty());
    }

    void doubleclick(const QString &caption)
    {
        QTreeWidget *test = m_form->testtree();
        QTreeWidgetItem *node = findnode(test, caption);
        QVERIFY2(node, qPrintable(caption));
        // Scrolling first makes the node's rectangle valid. The single click selects the node, and
        // the double click at the same point on the viewport, which receives the view's mouse
        // events, then starts it.
        test->scrollToItem(node);
        const QPoint at = test->visualItemRect(node).center();
        QTest::mouseClick(test->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(test->viewport(), Qt::LeftButton, {}, at);
    }

    void expectcontrols(bool enabled)
    {
        // The Plek1 and Open1 menu entries are enabled only when the controls are on and the menu
        // reports the entry as implemented.
        QCOMPARE(m_form->tabbar()->isEnabled(), enabled);
        QCOMPARE(m_form->menu()->Plek1->isEnabled(),
            enabled && m_form->menu()->isimplemented(m_form->menu()->Plek1));
        QCOMPARE(m_form->menu()->Open1->isEnabled(),
            enabled && m_form->menu()->isimplemented(m_form->menu()->Open1));
        // The entries are disabled while linked even once their commands exist.
        m_form->menu()->markimplemented(m_form->menu()->Open1);
        QCOMPARE(m_form->menu()->Open1->isEnabled(), enabled);
    }

    // Test environment whose dir holds every guide and record file.
    mainwindowtest m_env;
    // Recorder passed to each form, holding starts, opens, beeps and the failures to report.
    RecordingPlatform m_fake;
    // The form under test, reset in cleanup.
    std::unique_ptr<TstarterForm> m_form;
};

// Widgets are shown, so a full application object is created.
QTEST_MAIN(tst_launchform)
#include "tst_launchform.moc"
