/*
 * Checks the pure command-line helpers without any window. It covers quoteifspaced's trimming and
 * quoting, itemcommandline for each item kind, isimagetarget's extension test and shelltargeturl's
 * mapping of a target to a local file or web address. Each commandline row carries an adjuster, a
 * function that fills a default-constructed tstarter, so a row sets only the fields it tests and
 * can reuse a shared base lambda. initTestCase has to run first, because the expected lines begin
 * with the program locations it stores in the shared settings. programFromSettings clears one of
 * those locations and puts it back.
 */
#include "model/itemkind.h"
#include "model/settings.h"
#include "model/tstarter.h"
#include "launch/commandline.h"
#include "launch/shelltarget.h"

#include <QTest>

#include <functional>

using adjuster = std::function<void(tstarter &)>;
// Registers the std::function alias with Qt's meta-type system so addColumn and QFETCH can carry
// it as a column value.
Q_DECLARE_METATYPE(adjuster)

// The command lines passed to the sibling programs, to the blank, and the targets opened.
class tst_launchcommandline : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test, and each expected command line in commandline_data starts with
    // one of these locations. The breinix location contains a blank, so its rows show that the
    // program part gets quoted.
    void initTestCase()
    {
        tsettings &s = settings();
        s.absolute[tsettings::numora] = QStringLiteral("/opt/basis/NUMORA.EXE");
        s.absolute[tsettings::gc] = QStringLiteral("/opt/basis/CURVIX.EXE");
        s.absolute[tsettings::mindmap] = QStringLiteral("/opt/basis software/BREINIX.exe");
        s.absolute[tsettings::vragen] = QStringLiteral("/opt/basis/LECTORO");
        s.absolute[tsettings::kaart] = QStringLiteral("/opt/basis/Atlaro");
    }

    // The rows pin the rule. Surrounding whitespace is trimmed first, and the result is wrapped in
    // double quotes only when a space is still left inside. A tab inside does not count, and
    // whitespace-only input trims to an empty, unquoted string.
    void quoteifspaced_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("only blanks") << "   "
                                     << "";
        QTest::newRow("plain") << "a.nmr"
                               << "a.nmr";
        QTest::newRow("blank inside") << "my doc.nmr"
                                      << "\"my doc.nmr\"";
        QTest::newRow("trimmed first") << "  a.nmr  "
                                       << "a.nmr";
        QTest::newRow("trimmed then quoted") << " my doc.nmr\t"
                                             << "\"my doc.nmr\"";
        QTest::newRow("tab inside is no blank") << "a\tb"
                                                << "a\tb";
    }
    void quoteifspaced()
    {
        QFETCH(QString, text);
        QFETCH(QString, quoted);
        // The leading :: calls the free function rather than this slot of the same name.
        QCOMPARE(::quoteifspaced(text), quoted);
    }

    // Each expected line is a fixed list of parts joined by single blanks, so an empty part shows
    // up as an extra blank. With section 0 and only the document set, numora gives the program,
    // "0", the document under the folder, three empty parts (four blanks in a row) and then the
    // position.
    void commandline_data()
    {
        QTest::addColumn<adjuster>("adjust");
        QTest::addColumn<QString>("line");

        // Shared numora base. Later rows copy it by value with [=], call it first and then
        // overwrite only the fields under test.
        const auto numora = [](tstarter &i) {
            i.kind = kindnumora;
            i.numorasection = 0;
            i.numoradocument = QStringLiteral("data.nmr");
            // The arguments are in the order left, width, top, height, which gives L23 W40 T15 H35
            // in the expected line.
            setposition(i, 23, 40, 15, 35);
            i.showontop = true;
        };
        QTest::newRow("numora section 0, three empty parts") << adjuster(
            numora) << "/opt/basis/NUMORA.EXE 0 /les/data.nmr    L23 W40 T15 H35 TOONINFO";
        // When showontop is false, NOSHOW is placed before TOONINFO rather than replacing it.
        QTest::newRow("numora NOSHOW before TOONINFO") << adjuster([=](tstarter &i) {
            numora(i);
            i.showontop = false;
        }) << "/opt/basis/NUMORA.EXE 0 /les/data.nmr    L23 W40 T15 H35 NOSHOW TOONINFO";
        QTest::newRow("numora no section, every file")
            << adjuster([=](tstarter &i) {
                   numora(i);
                   i.numorasection = -1;
                   i.numoraini = QStringLiteral("ini\\instel.ini");
                   i.numoraontop = QStringLiteral("..\\teksten\\uitleg.rvf");
                   i.numoralessons = QStringLiteral("/abs/les sen.vrg");
                   setposition(i, -1, -1, -1, -1);
               })
            << "/opt/basis/NUMORA.EXE  /les/data.nmr /les/ini/instel.ini /teksten/uitleg.rvf "
               "\"/abs/les sen.vrg\" TOONINFO";
        // Positions of -1 are left out, but a height of 0 is still written as H0 for numora,
        // unlike atlaro.
        QTest::newRow("numora section 12, height 0 written") << adjuster([=](tstarter &i) {
            numora(i);
            i.numorasection = 12;
            setposition(i, -1, 50, -1, 0);
        }) << "/opt/basis/NUMORA.EXE 12 /les/data.nmr    W50 H0 TOONINFO";

        // Shared curvix base with every file part filled, so only the section part changes between
        // its rows.
        const auto curvix = [](tstarter &i) {
            i.kind = kindcurvix;
            i.curvixdocument = QStringLiteral("grafiek.cur");
            i.curvixini = QStringLiteral("cur.ini");
            i.curvixontop = QStringLiteral("boven.rvf");
            i.curvixlessons = QStringLiteral("les.vrg");
            setposition(i, 1, 2, 3, 4);
            i.showontop = true;
        };
        // For curvix both -1 and 0 leave the section part empty, whereas numora writes 0.
        QTest::newRow("curvix section -1 is empty")
            << adjuster([=](tstarter &i) {
                   curvix(i);
                   i.curvixsection = -1;
               })
            << "/opt/basis/CURVIX.EXE  /les/grafiek.cur /les/cur.ini /les/boven.rvf /les/les.vrg "
               "L1 W2 T3 H4 TOONINFO";
        QTest::newRow("curvix section 0 is empty")
            << adjuster([=](tstarter &i) {
                   curvix(i);
                   i.curvixsection = 0;
               })
            << "/opt/basis/CURVIX.EXE  /les/grafiek.cur /les/cur.ini /les/boven.rvf /les/les.vrg "
               "L1 W2 T3 H4 TOONINFO";
        // A positive section is written, and NOSHOW again comes before TOONINFO.
        QTest::newRow("curvix section 1 and NOSHOW")
            << adjuster([=](tstarter &i) {
                   curvix(i);
                   i.curvixsection = 1;
                   i.showontop = false;
               })
            << "/opt/basis/CURVIX.EXE 1 /les/grafiek.cur /les/cur.ini /les/boven.rvf "
               "/les/les.vrg L1 W2 T3 H4 NOSHOW TOONINFO";

        // The program path contains a blank and is quoted, and the empty on-top part leaves two
        // blanks. Width and height of -1 are dropped, and breinix gets no TOONINFO even with
        // showontop set.
        QTest::newRow("breinix, program with a blank") << adjuster([](tstarter &i) {
            i.kind = kindbreinix;
            i.breinixdocument = QStringLiteral("kaart.bnx");
            setposition(i, 10, -1, 20, -1);
            i.showontop = true;
        }) << "\"/opt/basis software/BREINIX.exe\" /les/kaart.bnx  L10 T20";
        // The on-top name is trimmed before it is resolved. showontop is not set, and the row
        // expects NOSHOW.
        QTest::newRow("breinix NOSHOW, no TOONINFO") << adjuster([](tstarter &i) {
            i.kind = kindbreinix;
            i.breinixontop = QStringLiteral("  uitleg.rvf ");
            setposition(i, -1, -1, -1, -1);
        }) << "\"/opt/basis software/BREINIX.exe\"  /les/uitleg.rvf NOSHOW";
        // Lectoro has no section part. Its document is expanded and then quoted for its blank, H0
        // is written and no TOONINFO follows.
        QTest::newRow("lectoro") << adjuster([](tstarter &i) {
            i.kind = kindlectoro;
            i.lectorodocument = QStringLiteral("toets 1.vrg");
            i.lectoroontop = QStringLiteral("uitleg.rvf");
            setposition(i, 5, 6, 7, 0);
            i.showontop = true;
        }) << "/opt/basis/LECTORO \"/les/toets 1.vrg\" /les/uitleg.rvf L5 W6 T7 H0";

        // Shared atlaro base: number 5, view 3, level 0 and height 0.
        const auto atlaro = [](tstarter &i) {
            i.kind = kindatlaro;
            i.atlarodocument = QStringLiteral("nl.map");
            i.atlaroontop = QStringLiteral("boven.rvf");
            i.atlaronumber = 5;
            i.atlaroview = 3;
            i.atlarolevel = 0;
            setposition(i, 10, 20, 30, 0);
            i.showontop = true;
        };
        // The order is document, an empty part, on-top file, number, then P with the view. Level 0
        // and height 0 are both omitted, and no TOONINFO is written.
        QTest::newRow("atlaro: two blanks, number, P, no height 0")
            << adjuster(atlaro) << "/opt/basis/Atlaro /les/nl.map  /les/boven.rvf 5 P3 L10 W20 T30";
        // A non-zero level is written as LEVEL followed by the number, after the P part.
        QTest::newRow("atlaro level 2 after P") << adjuster([=](tstarter &i) {
            atlaro(i);
            i.atlarolevel = 2;
        }) << "/opt/basis/Atlaro /les/nl.map  /les/boven.rvf 5 P3 LEVEL2 L10 W20 T30";
        // A number of -1 drops that part entirely, so no extra blank appears before P3. Level -1
        // is still written as LEVEL-1, the negative height is omitted and NOSHOW comes last.
        QTest::newRow("atlaro number -1, negative height, NOSHOW") << adjuster([=](tstarter &i) {
            atlaro(i);
            i.atlaronumber = -1;
            i.atlarolevel = -1;
            i.ontopheight = -5;
            i.showontop = false;
        }) << "/opt/basis/Atlaro /les/nl.map  /les/boven.rvf P3 LEVEL-1 L10 W20 T30 NOSHOW";
        // An empty document and on-top file leave empty parts, giving four blanks before the
        // number. Number 0 is written, and a height above 0 appears as H40.
        QTest::newRow("atlaro height above 0, empty files") << adjuster([=](tstarter &i) {
            atlaro(i);
            i.atlarodocument.clear();
            i.atlaroontop.clear();
            i.atlaronumber = 0;
            i.ontopheight = 40;
        }) << "/opt/basis/Atlaro    0 P3 L10 W20 T30 H40";

        // The extra program is trimmed and quoted but not resolved against the folder, and its
        // backslash stays. The document is expanded and quoted, and the position fields are
        // ignored.
        QTest::newRow("extra program not expanded, document expanded") << adjuster([](tstarter &i) {
            i.kind = kindextraprogram;
            i.extraprogram = QStringLiteral(" tools\\mijn prog.exe ");
            i.extradocument = QStringLiteral("werk blad.txt");
            setposition(i, 1, 1, 1, 1);
        }) << "\"tools\\mijn prog.exe\" \"/les/werk blad.txt\"";
        // The program and the document are joined by a blank even when the document is empty, so
        // the line ends in one.
        QTest::newRow("extra program without document keeps its blank") << adjuster(
            [](tstarter &i) {
                i.kind = kindextraprogram;
                i.extraprogram = QStringLiteral("gimp");
            }) << "gimp ";
        // Association and media targets are only trimmed and quoted as needed, never expanded
        // against the folder.
        QTest::newRow("association as stored") << adjuster([](tstarter &i) {
            i.kind = kindassociation;
            i.associationfile = QStringLiteral("..\\docs\\uitleg les.doc");
        }) << "\"..\\docs\\uitleg les.doc\"";
        QTest::newRow("media as stored") << adjuster([](tstarter &i) {
            i.kind = kindmedia;
            i.mediafile = QStringLiteral("film.avi ");
        }) << "film.avi";
        // The none, guide and end kinds and unknown numbers all give an empty line, even with a
        // document and a linked guide set. addRow formats each row name from the kind.
        for (int kind : { int(kindnone), int(kindguide), int(kindend), 10, 42, -1 }) {
            QTest::addRow("kind %d has none", kind) << adjuster([kind](tstarter &i) {
                i.kind = kind;
                i.numoradocument = QStringLiteral("a.nmr");
                i.linkedguide = QStringLiteral("ander.rto");
            }) << "";
        }
    }
    // Each row starts from a fresh default tstarter and uses a folder ending in a slash.
    void commandline()
    {
        QFETCH(adjuster, adjust);
        QFETCH(QString, line);
        tstarter item;
        adjust(item);
        QCOMPARE(itemcommandline(item, QStringLiteral("/les/")), line);
    }

    // The folder here has no trailing slash, yet the expected line contains /les/t.vrg, so a
    // separator is added. The expected value traces as the empty program, a blank, the document, a
    // blank and the empty on-top part. All positions are -1, and lectoro writes neither NOSHOW nor
    // TOONINFO.
    void programFromSettings()
    {
        // An empty location leaves an empty first part: no program to start.
        const QString saved = settings().absolute[tsettings::vragen];
        settings().absolute[tsettings::vragen].clear();
        tstarter item;
        item.kind = kindlectoro;
        item.lectorodocument = QStringLiteral("t.vrg");
        item.showontop = true;
        setposition(item, -1, -1, -1, -1);
        QCOMPARE(itemcommandline(item, QStringLiteral("/les")), QStringLiteral(" /les/t.vrg "));
        // Restores the location so later tests still see it.
        settings().absolute[tsettings::vragen] = saved;
    }

    // Only jpg, jpeg and bmp count, in any letter case, and surrounding quotes are ignored. The
    // extension must be the last one in the file name itself, so a dot inside a folder name or
    // before a further extension does not count.
    void imagetarget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("image");
        QTest::newRow("jpg") << "foto.jpg" << true;
        QTest::newRow("JPEG any case") << "Foto.JpEg" << true;
        QTest::newRow("bmp quoted") << "\"mijn foto.BMP\"" << true;
        QTest::newRow("png") << "foto.png" << false;
        QTest::newRow("sound") << "\"geluid.wav\"" << false;
        QTest::newRow("dot in folder only") << "map.jpg\\film" << false;
        QTest::newRow("no extension") << "foto" << false;
        QTest::newRow("jpg inside name") << "foto.jpg.avi" << false;
        QTest::newRow("empty") << "" << false;
    }
    void imagetarget()
    {
        QFETCH(QString, target);
        QFETCH(bool, image);
        QCOMPARE(isimagetarget(target), image);
    }

    void shelltargeturl_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("relative file")
            << "plaatjes\\a.jpg" << QUrl::fromLocalFile("/les/plaatjes/a.jpg");
        QTest::newRow("quoted file")
            << "\"mijn foto.jpg\"" << QUrl::fromLocalFile("/les/mijn foto.jpg");
        QTest::newRow("absolute file") << "/data/x.wav" << QUrl::fromLocalFile("/data/x.wav");
        QTest::newRow("web address")
            << "http://www.example.org/a?b=1" << QUrl("http://www.example.org/a?b=1");
        QTest::newRow("host only") << "WWW.example.org" << QUrl("http://WWW.example.org");
        QTest::newRow("empty") << "" << QUrl();
    }
    void shelltargeturl()
    {
        QFETCH(QString, target);
        QFETCH(QUrl, url);
        // The leading :: picks the free function, not this slot.
        QCOMPARE(::shelltargeturl(target, QStringLiteral("/les/")), url);
    }

private:
    // The parameter order left, width, top, height matches the L W T H order in the command line.
    // -1 means the value is not set.
    static void setposition(tstarter &i, int left, int width, int top, int height)
    {
        i.ontopleft = left;
        i.ontopwidth = width;
        i.ontoptop = top;
        i.ontopheight = height;
    }
};

// No widgets are needed, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(tst_launchcommandline)
#include "tst_launchcommandline.moc"
