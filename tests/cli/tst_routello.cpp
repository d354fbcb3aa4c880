/*
 * Runs the built routello tool as a child process and checks its exit codes, output and files.
 * Usage errors exit 2. An input that cannot be opened exits 1, and so does a damaged input given
 * to a writing command. dump --json reports damage as warnings and still exits 0. Guides are made
 * either by writing a tstartplanning through writeguidein or as raw bytes with guidebytes, then
 * handed to routello() by path inside a QTemporaryDir. snapshot records every file's permissions
 * and hash so the refusal test can show that nothing changed.
 */
#include "guidebytes.h"
#include "model/guidefile.h"
#include "tempguide.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "processrun.h"
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every test goes through here, so each call starts a fresh process of the binary named by
// ROUTELLO_CLI; the returned run carries the exit status, the exit code and both output streams.
run routello(const QStringList &args)
{
    return runprogram(QStringLiteral(ROUTELLO_CLI), args);
}


// Sets doc.fullpath before writing because writeguidefile takes its target from the document. A
// failed write only logs a warning, so the caller still gets the path and fails later on the
// file's contents.
QString writeguidein(const QTemporaryDir &dir, const QString &name, tstartplanning &doc)
{
    doc.fullpath = dir.filePath(name);
    QString error;
    if (!writeguidefile(doc, &error))
        qWarning() << error;
    return doc.fullpath;
}

} // namespace

class tst_routello : public QObject
{
    Q_OBJECT

private slots:
    void usage_data();
    void usage();
    void dumpschema();
    void dumpwarnings();
    void cannotopen();
    void resave();
    void damagedfilesendcleanly();
    void writingcommandsrefusedamage_data();
    void writingcommandsrefusedamage();
    void deepnesting();
};

void tst_routello::usage_data()
{
    // Exit 0 for help and version, and 2 for any call the tool cannot parse: no command, an
    // unknown one, dump without --json, or resave with only one name.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitcode");
    QTest::addColumn<QString>("stdoutcontains");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "dump --json";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "resave";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "routello 0.";
    QTest::newRow("nothing") << QStringList{} << 2 << "";
    QTest::newRow("unknown") << QStringList{"print"} << 2 << "";
    QTest::newRow("dump without --json") << QStringList{"dump", "x.rto"} << 2 << "";
    QTest::newRow("resave one name") << QStringList{"resave", "x.rto"} << 2 << "";
}

void tst_routello::usage()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitcode);
    QFETCH(QString, stdoutcontains);
    const run r = routello(args);
    QCOMPARE(r.status, QProcess::NormalExit);
    QCOMPARE(r.exitcode, exitcode);
    QVERIFY(QString::fromUtf8(r.out).contains(stdoutcontains));
    // A usage error must explain itself on stderr; the rows expecting 2 give no stdout text to
    // look for.
    if (exitcode == 2)
        QVERIFY(!r.err.isEmpty());
}

void tst_routello::dumpschema()
{
    QTemporaryDir dir;
    // One guide that exercises each kind of value dump writes: text with a non-ASCII sign and
    // quotes, a text blob, a picture, a double and a boolean array.
    tstartplanning doc(300, 100);
    tstarter *item = doc.root->children.first();
    item->caption = QStringLiteral("Grafiek € \"x\"");
    item->itemtext = std::make_unique<tRVF>(QByteArray("abc"));
    doc.middlejpeg = std::make_unique<tjpegplaatje>(makejpeg(2, 2));
    // 0.1 + 0.2 is not exactly 0.3 in binary, so the exact compare below only passes if the JSON
    // keeps every digit of the double.
    doc.datevalue = 0.1 + 0.2;
    // restrictions dumps as 17 entries, so index 16 is the last; setting it to false shows that
    // the final entry is carried through.
    doc.restrictions[16] = false;
    const QString path = writeguidein(dir, QStringLiteral("gids.rto"), doc);

    const run r = routello({QStringLiteral("dump"), QStringLiteral("--json"), path});
    QCOMPARE(r.exitcode, 0);
    QJsonParseError error;
    const QJsonObject top = QJsonDocument::fromJson(r.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // 38 is the version a newly written guide carries; the resave test reads the same number from
    // the first four bytes.
    QCOMPARE(top.value("fileversion").toInt(), 38);
    QCOMPARE(top.value("warnings").toArray().size(), 0);
    const QJsonObject d = top.value("document").toObject();
    QCOMPARE(d.value("datevalue").toDouble(), 0.1 + 0.2); // round-trip precision
    QCOMPARE(d.value("restrictions").toArray().size(), 17);
    QCOMPARE(d.value("restrictions").toArray().at(16).toBool(), false);
    // A picture that was never set dumps as null. A set picture, and the legacy text that was
    // never filled, dump as an object with size and sha256 instead of their bytes.
    QVERIFY(d.value("leftbitmap").isNull());
    QCOMPARE(d.value("middlejpeg").toObject().value("size").toInt(), makejpeg(2, 2).size());
    QCOMPARE(d.value("legacytext").toObject().value("size").toInt(), 0);
    QCOMPARE(d.value("legacytext").toObject().value("sha256").toString(),
             QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    const QJsonObject font = d.value("titlefont1").toObject();
    QCOMPARE(font.keys(), (QStringList{"colour", "height", "name", "pitch", "style"}));
    QCOMPARE(font.value("height").toInt(), -31);
    // Every name listed as runtime must be absent from the document object, and the item names
    // listed below must be absent from each item.
    for (const char *runtime : {"changed", "filename", "fullpath", "folder", "parentguide", "returnitem"})
        QVERIFY2(!d.contains(QLatin1String(runtime)), runtime);

    const QJsonObject root = d.value("root").toObject();
    // The root keeps the caption the test never set, and it has no itemtext.
    QCOMPARE(root.value("caption").toString(), QStringLiteral("Eerste opdracht"));
    QVERIFY(root.value("itemtext").isNull());
    const QJsonObject child = root.value("children").toArray().at(0).toObject();
    QCOMPARE(child.value("caption").toString(), item->caption);
    QCOMPARE(child.value("itemtext").toObject().value("sha256").toString(),
             QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // An item that never set these fields still dumps six legacyvalues and a curvixsection of -1.
    QCOMPARE(child.value("legacyvalues").toArray().size(), 6);
    QCOMPARE(child.value("curvixsection").toInt(), -1);
    for (const char *runtime : {"expanded", "istopitem", "isselected"})
        QVERIFY2(!child.contains(QLatin1String(runtime)), runtime);
}

void tst_routello::dumpwarnings()
{
    QTemporaryDir dir;
    guidebytes newer;
    // Version 39, one above what this tool writes, followed by a double. The dump still exits 0
    // and puts the version and one warning in the JSON, and the document still has a root with one
    // child.
    newer.i32(39).f64(0);
    QVERIFY(writebytes(dir.filePath("nieuwer.rto"), newer.bytes()));
    run r = routello({QStringLiteral("dump"), QStringLiteral("--json"), dir.filePath("nieuwer.rto")});
    QCOMPARE(r.exitcode, 0);
    QJsonObject top = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(top.value("fileversion").toInt(), 39);
    QCOMPARE(top.value("warnings").toArray().at(0).toString(),
             QStringLiteral("Dit bestand is aangemaakt met latere versie van de Routello\rKan bestand niet laden."));
    QCOMPARE(top.value("document").toObject().value("root").toObject().value("children").toArray().size(), 1);

    guidebytes lost;
    // A version-38 stream too short or wrong to hold a full item. dump still exits 0 and gives the
    // load error as its first warning.
    lost.i32(38).f64(0).itemhead("Eerste opdracht", 1).text("a").i32(0).i32(999);
    QVERIFY(writebytes(dir.filePath("kapot.rto"), lost.bytes()));
    r = routello({QStringLiteral("dump"), QStringLiteral("--json"), dir.filePath("kapot.rto")});
    QCOMPARE(r.exitcode, 0);
    top = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(top.value("warnings").toArray().at(0).toString(), QStringLiteral("Fout bij laden"));
}

void tst_routello::cannotopen()
{
    QTemporaryDir dir;
    // Both commands run on a file that does not exist: exit 1, nothing on stdout, stderr names the
    // file, and resave creates no output.
    for (const QStringList &args : {QStringList{"dump", "--json", dir.filePath("weg.rto")},
                                    QStringList{"resave", dir.filePath("weg.rto"), dir.filePath("uit.rto")}}) {
        const run r = routello(args);
        QCOMPARE(r.exitcode, 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY(r.err.contains("weg.rto"));
    }
    QVERIFY(!QFile::exists(dir.filePath("uit.rto")));
}

void tst_routello::resave()
{
    QTemporaryDir dir;
    // A guide written by the library must come back byte for byte the same, so resave neither adds
    // nor drops anything in a current file.
    tstartplanning doc(300, 100);
    doc.leftbitmap = makebmp(3, 3);
    doc.root->children.first()->itemtext = std::make_unique<tRVF>(QByteArray(1000, 'r'));
    const QString in = writeguidein(dir, QStringLiteral("in.rto"), doc);
    const QString out = dir.filePath(QStringLiteral("uit.rto"));
    run r = routello({QStringLiteral("resave"), in, out});
    QCOMPARE(r.exitcode, 0);
    QCOMPARE(readbytes(out), readbytes(in));

    // An old guide comes out as version 38.
    guidebytes old;
    // A version-1 guide built field by field: the head, one item, then the later fields in the
    // order the reader takes them for version 1.
    old.i32(1).itemhead("Eerste opdracht", 0).b(false).raw("xx").i32(0);
    for (int i = 0; i < 6; ++i)
        old.i32(0);
    old.text("").text("").text("").text("").text("").i32(0).i32(0).text("");
    old.text("weg").text("weg").text("weg"); // read and discarded before version 12
    old.text("a").text("b").text("c").text("d").text("e").b(false).b(false).text("").text("");
    QVERIFY(writebytes(dir.filePath("v1.rto"), old.bytes()));
    r = routello({QStringLiteral("resave"), dir.filePath("v1.rto"), out});
    QCOMPARE(r.exitcode, 0);
    QVERIFY2(r.err.isEmpty(), r.err.constData());
    // The first four bytes, little endian, hold the version: 1 went in and 38 must come out.
    QCOMPARE(qFromLittleEndian<qint32>(readbytes(out).constData()), 38);
    const guidereadresult back = readguidefile(out);
    QVERIFY(back.warnings.isEmpty());
    // titletext1 must get the first of the five texts "a" to "e", which shows the fields after the
    // discarded ones were read at the right place.
    QCOMPARE(back.doc->titletext1, QStringLiteral("a"));

    // A newer guide is not passed off as converted.
    guidebytes newer;
    // A file holding only a version number above 38: resave exits 1 and does not create the
    // output.
    newer.i32(40);
    QVERIFY(writebytes(dir.filePath("v40.rto"), newer.bytes()));
    r = routello({QStringLiteral("resave"), dir.filePath("v40.rto"), dir.filePath("v40-uit.rto")});
    QCOMPARE(r.exitcode, 1);
    QVERIFY(!QFile::exists(dir.filePath("v40-uit.rto")));
}

void tst_routello::damagedfilesendcleanly()
{
    QTemporaryDir dir;
    tstartplanning doc(300, 100);
    doc.leftbitmap = makebmp(8, 8);
    const QByteArray good = readbytes(writeguidein(dir, QStringLiteral("goed.rto"), doc));
    // A fixed seed gives the same twelve damaged files on every run, so a failure can be repeated.
    QRandomGenerator random(20261213);
    for (int i = 0; i < 12; ++i) {
        QByteArray bad = good;
        // For i = 0, 3, 6 and 9 the file is cut at a random length, possibly to nothing. The other
        // eight overwrite four random bytes with random values, which may leave the file
        // unchanged.
        if (i % 3 == 0) {
            bad.truncate(random.bounded(bad.size()));
        } else {
            for (int n = 0; n < 4; ++n)
                bad[random.bounded(bad.size())] = char(random.bounded(256));
        }
        const QString path = dir.filePath(QStringLiteral("kapot%1.rto").arg(i));
        QVERIFY(writebytes(path, bad));
        const run dump = routello({ "dump", "--json", path });
        QCOMPARE(dump.status, QProcess::NormalExit);
        QCOMPARE(dump.exitcode, 0);
        // Whether dump saw damage decides what resave must do. If it did, resave exits 1 and
        // writes nothing; if not, it exits 0 and writes the output. Either way the input file is
        // left untouched.
        const bool damaged
            = !QJsonDocument::fromJson(dump.out).object().value("warnings").toArray().isEmpty();
        // What a damaged file gave is never written out as the guide.
        const run resave = routello({ "resave", path, path + ".uit" });
        QCOMPARE(resave.status, QProcess::NormalExit);
        QCOMPARE(resave.exitcode, damaged ? 1 : 0);
        QCOMPARE(QFile::exists(path + ".uit"), !damaged);
        QCOMPARE(readbytes(path), bad);
    }
}

namespace
{
// Every file below `folder` with its permissions and a hash of its bytes.
QStringList snapshot(const QString &folder)
{
    QStringList lines;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Each line holds the path, the permissions as an integer and the SHA-256 of the content,
        // so any change to content or mode changes the line.
        lines << QStringLiteral("%1 %2 %3")
                     .arg(path)
                     .arg(int(QFileInfo(path).permissions()))
                     .arg(QString::fromLatin1(
                         QCryptographicHash::hash(readbytes(path), QCryptographicHash::Sha256)
                             .toHex()));
    }
    // QDirIterator gives no fixed order, so the list is sorted before two snapshots are compared.
    lines.sort();
    return lines;
}
} // namespace

void tst_routello::writingcommandsrefusedamage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A valid guide with one item that names a media file, written to memory to give the intact
    // bytes the damaged rows start from.
    tstartplanning doc(300, 100);
    tstarter *item = doc.newitem();
    item->caption = QStringLiteral("Les");
    item->mediafile = QStringLiteral("/tmp/film.mp4");
    doc.root->children = { item };
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    QVERIFY(writeguide(doc, buffer, &error));
    const QByteArray good = buffer.data();
    QByteArray lostcheck = good;
    // The position check after the first item's caption: 4 bytes before its fields.
    const int at = good.indexOf("Les") + 3 + 4;
    // XOR with 0x55 always changes the byte, so the position check can no longer match.
    lostcheck[at] = char(lostcheck[at] ^ 0x55);

    // The rows are an empty file, the first half of a good one, a broken position check, text that
    // is no guide, and a bare version 40.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated") << good.left(good.size() / 2);
    QTest::newRow("lost position") << lostcheck;
    QTest::newRow("foreign") << QByteArray("Dit is geen routello, maar een brief.\n").repeated(20);
    QTest::newRow("newer") << guidebytes().i32(40).bytes();
}

// resave, relative and readonly never write what a damaged guide gave: exit 1, and every file
// (the guide, OUT, the files it names) stays as it was.
void tst_routello::writingcommandsrefusedamage()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString in = dir.filePath("gids.rto");
    QVERIFY(writebytes(in, bytes));
    // The output already holds "oud", and the files beside the guide exist, so any overwrite,
    // deletion or permission change shows up in the snapshot.
    QVERIFY(writebytes(dir.filePath("uit.rto"), "oud"));
    QVERIFY(writebytes(dir.filePath("film.mp4"), "film"));
    QVERIFY(writebytes(dir.filePath("guide.INI"), "[Paden]\n"));
    const QStringList before = snapshot(dir.path());
    // Each writing command is tried onto another file and back onto the input: resave and relative
    // both ways, and readonly with an INI.
    const QList<QStringList> commands {
        { "resave", in, dir.filePath("uit.rto") },
        { "resave", in, in },
        { "relative", "--files", in, dir.filePath("uit.rto") },
        { "relative", in, in },
        { "readonly", "on", "--ini", dir.filePath("guide.INI"), in },
    };
    for (const QStringList &args : commands) {
        const run r = routello(args);
        QVERIFY2(r.exitcode == 1, qPrintable(args.join(' ') + ": " + QString::number(r.exitcode)));
        QVERIFY(!r.err.isEmpty());
        // The snapshot is compared after every command, so the first command that changed
        // something is the one reported.
        QCOMPARE(snapshot(dir.path()), before);
    }
}

void tst_routello::deepnesting()
{
    // 100,000 levels: each level needs only its head, children and fields.
    QTemporaryDir dir;
    tstartplanning doc(300, 100);
    tstarter *parent = doc.root;
    // Each new item becomes the only child of the previous one, making a chain 100,000 deep under
    // the root.
    for (int i = 0; i < 100000; ++i) {
        tstarter *child = doc.newitem();
        parent->children = {child};
        parent = child;
    }
    const QString path = writeguidein(dir, QStringLiteral("diep.rto"), doc);
    run r = routello({QStringLiteral("dump"), QStringLiteral("--json"), path});
    QCOMPARE(r.status, QProcess::NormalExit);
    QCOMPARE(r.exitcode, 0);
    // Output that ends with the closing brace and a newline shows the dump ran to the end of the
    // nested JSON.
    QVERIFY(r.out.endsWith("}\n"));
    r = routello({QStringLiteral("resave"), path, dir.filePath("diep2.rto")});
    QCOMPARE(r.exitcode, 0);
    // The deep guide must also resave byte for byte the same.
    QCOMPARE(readbytes(dir.filePath("diep2.rto")), readbytes(path));
}

QTEST_GUILESS_MAIN(tst_routello)
#include "tst_routello.moc"
