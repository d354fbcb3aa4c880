#include "datedfile.h"
#include "guidebytes.h"
#include "packageguides.h"
#include "processrun.h"
#include "tempguide.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// The file arguments of the commands below; in the dashed fixture each starts with '-'.
const QStringList argumentnames { "les.rto", "fout.rto", "nieuw.rto", "tekst.rtf", "tekst.rvf", "uit.rto",
    "rel.rto", "les.zip", "zoek.exe" };

QString named(const QString &name, bool dashed)
{
    return dashed ? u'-' + name : name;
}

QString sortedlines(const QString &text)
{
    QStringList lines = text.split(u'\n');
    lines.sort();
    return lines.join(u'\n');
}

// A folder with everything the commands below work on: settings and files beside the working
// folder `werk`, and in it two guides (one whose check finds problems), a guide of a newer
// version, an RTF text and a program to find. Every file has the same date, so that separate
// fixtures list alike.
struct fixture {
    QTemporaryDir dir;
    QString root;
    QString work;

    bool make(bool dashed)
    {
        root = dir.path();
        work = root + "/werk";
        const auto at = [this](const QString &relative) { return root + u'/' + relative; };
        const auto here = [&](const QString &name) { return work + u'/' + named(name, dashed); };
        bool ok = dir.isValid()
            && writebytes(at("inst.ini"),
                "[ROUTELLO]\r\nNUMORA=numora\\Numora.exe\r\nMINDMAP=breinix.exe\r\n")
            && writebytes(at("numora/Numora.exe"), "x") && writebytes(at("ini/numora.ini"), "[x]")
            && writebytes(at("extra/extra.exe"), "x") && writebytes(at("buiten/b.doc"), "doc")
            && writebytes(work + "/data/som.nmr", "som") && writebytes(work + "/foto.jpg", "jpg")
            && writebytes(here("tekst.rtf"), "{\\rtf1\\ansi Hallo {\\b vet}.\\par}")
            && writebytes(work + "/prog/" + named("zoek.exe", dashed), "MZ")
            && writebytes(here("nieuw.rto"), guidebytes().i32(39).f64(0).bytes());

        auto les = emptyguide();
        tstarter *som = additem(*les, les->root, "Som", kindnumora);
        som->numoradocument = "data\\som.nmr";
        // Absolute, so that relative has work; outside the guide's folder, so not ticked.
        som->numoraini = at("ini/numora.ini");
        som->extraprogram = at("extra/extra.exe");
        additem(*les, les->root, "Foto", kindmedia)->mediafile = "foto.jpg";
        additem(*les, les->root, "Brief", kindassociation)->associationfile = at("buiten/b.doc");
        auto fout = emptyguide();
        additem(*fout, fout->root, "Kaart", kindbreinix)->breinixdocument = "weg.bnx";
        ok = ok && saveguideat(*les, here("les.rto")) && saveguideat(*fout, here("fout.rto"));

        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (ok && it.hasNext())
            ok = setmodified(it.next(), QDateTime(QDate(2020, 5, 4), QTime(10, 0)));
        return ok;
    }

    // Output with this fixture's folder as "@".
    QString normalised(const QByteArray &bytes) const
    {
        return QString::fromUtf8(bytes).replace(QDir(root).canonicalPath(), "@").replace(root, "@");
    }

    // Every file below the root: its name, permissions and contents (a zip by its member
    // list), so that anything a command writes or changes shows.
    QString snapshot() const
    {
        QStringList lines;
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QString line = QDir(root).relativeFilePath(path) + u' '
                + QString::number(int(QFileInfo(path).permissions()), 16) + u' ';
            if (path.endsWith(".zip")) {
                line += normalised(runprogram("unzip", { "-Z1", path }).out).replace(u'\n', u',');
            } else {
                QByteArray bytes = readbytes(path);
                bytes.replace(root.toUtf8(), "@");
                line += QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
            }
            lines << line;
        }
        return sortedlines(lines.join(u'\n'));
    }
};

// What a run of the tool left.
struct outcome {
    int exitcode = -1;
    QString out;
    QString err;
    QString files;
};

// Runs routello with `args` in the working folder of a fresh fixture.
outcome runinfixture(const QStringList &args, bool dashed = false)
{
    fixture f;
    if (!f.make(dashed))
        return { -1, {}, QStringLiteral("no fixture"), {} };
    const run r = runprogram(QStringLiteral(ROUTELLO_CLI), args, f.work);
    return { r.exitcode, f.normalised(r.out), f.normalised(r.err), f.snapshot() };
}

// `text` as it reads when the file arguments start with '-'.
QString dashednames(QString text)
{
    for (const QString &name : argumentnames)
        text.replace(
            QRegularExpression("(?<![\\w.-])" + QRegularExpression::escape(name)), u'-' + name);
    return text;
}

} // namespace

// Every command that takes files, with its options after them and with "--" before them, on
// small real guides in a temporary folder: the same exit code, output and files as with the
// options first. And the usage errors the one parser gives.
class tst_argumentorder : public QObject
{
    Q_OBJECT

private slots:
    void sameresult_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("positional");
        QTest::addColumn<int>("firstfile"); // positional arguments before it are no file names
        QTest::addColumn<int>("exitcode");
        // Whether the result without the options differs (findprogram without --root would
        // search every drive).
        QTest::addColumn<bool>("optionsshow");
        const QStringList ini { "--ini", "../inst.ini" };
        using L = QStringList;
        QTest::newRow("dump") << L { "--json" } << L { "les.rto" } << 0 << 0 << true;
        QTest::newRow("resave") << L {} << L { "les.rto", "uit.rto" } << 0 << 0 << false;
        QTest::newRow("convert") << L {} << L { "tekst.rtf", "tekst.rvf" } << 0 << 0 << false;
        QTest::newRow("text") << L { "--html" } << L { "tekst.rtf" } << 0 << 0 << true;
        QTest::newRow("commandlines") << ini << L { "les.rto" } << 0 << 0 << true;
        QTest::newRow("check") << ini << L { "les.rto" } << 0 << 0 << true;
        QTest::newRow("check with problems") << ini << L { "fout.rto" } << 0 << 1 << true;
        QTest::newRow("files") << ini << L { "les.rto" } << 0 << 0 << false;
        QTest::newRow("pack") << L { "--all" } + ini << L { "les.rto" } << 0 << 0 << true;
        QTest::newRow("overview") << L { "--html", "--parts", "bestanden,ontop" } << L { "les.rto" }
                                  << 0 << 0 << true;
        QTest::newRow("relative") << L { "--inifiles" } << L { "les.rto", "rel.rto" } << 0 << 0
                                  << true;
        QTest::newRow("readonly") << ini << L { "on", "les.rto" } << 1 << 0 << false;
        QTest::newRow("findprogram") << L { "--root", "prog", "--after", "2000-01-01" }
                                     << L { "zoek.exe" } << 0 << 0 << false;
    }
    void sameresult()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, positional);
        QFETCH(int, firstfile);
        QFETCH(int, exitcode);
        QFETCH(bool, optionsshow);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).section(u' ', 0, 0);

        const outcome first = runinfixture(QStringList { name } + options + positional);
        QCOMPARE(first.exitcode, exitcode);
        // The options make a difference, so a form that lost them would show.
        if (optionsshow) {
            const outcome bare = runinfixture(QStringList { name } + positional);
            QVERIFY(bare.exitcode != first.exitcode || bare.out != first.out
                || bare.files != first.files);
        }

        const outcome after = runinfixture(QStringList { name } + positional + options);
        const outcome ended
            = runinfixture(QStringList { name } + options + QStringList { "--" } + positional);
        QStringList dashed = positional;
        for (qsizetype i = firstfile; i < dashed.size(); ++i)
            dashed[i] = named(dashed[i], true);
        const outcome dash
            = runinfixture(QStringList { name } + options + QStringList { "--" } + dashed, true);
        QCOMPARE(after.exitcode, first.exitcode);
        QCOMPARE(after.out, first.out);
        QCOMPARE(after.err, first.err);
        QCOMPARE(after.files, first.files);
        QCOMPARE(ended.exitcode, first.exitcode);
        QCOMPARE(ended.out, first.out);
        QCOMPARE(ended.err, first.err);
        QCOMPARE(ended.files, first.files);
        QCOMPARE(dash.exitcode, first.exitcode);
        QCOMPARE(dash.out, dashednames(first.out));
        QCOMPARE(dash.err, dashednames(first.err));
        QCOMPARE(dash.files, sortedlines(dashednames(first.files)));
    }

    // An unknown option before or after the other arguments: exit 2, the command's usage on
    // standard error, nothing written.
    void unknownoption_data()
    {
        QTest::addColumn<QStringList>("positional");
        QTest::addColumn<QString>("usage");
        QTest::newRow("dump") << QStringList { "les.rto" } << "dump verwacht --json BESTAND";
        QTest::newRow("resave") << QStringList { "les.rto", "uit.rto" } << "resave verwacht IN UIT";
        QTest::newRow("text") << QStringList { "tekst.rtf" } << "text verwacht [--html] BESTAND";
        QTest::newRow("convert") << QStringList { "tekst.rtf", "tekst.rvf" } << "convert verwacht IN UIT";
        QTest::newRow("commandlines")
            << QStringList { "les.rto" } << "commandlines verwacht [--ini INI] BESTAND";
        QTest::newRow("check") << QStringList { "les.rto" } << "check verwacht [--ini INI] BESTAND";
        QTest::newRow("files") << QStringList { "les.rto" } << "files verwacht [--ini INI] BESTAND";
        QTest::newRow("pack") << QStringList { "les.rto" }
                              << "pack verwacht [--all] [--new] [--ini INI] BESTAND";
        QTest::newRow("overview") << QStringList { "les.rto" }
                                  << "overview verwacht [--html] [--parts LIJST] BESTAND";
        QTest::newRow("findprogram")
            << QStringList { "zoek.exe" }
            << "findprogram verwacht [--after JJJJ-MM-DD] [--root MAP]... NAAM...";
        QTest::newRow("associate") << QStringList {} << "associate verwacht [--ini INI]";
        QTest::newRow("readonly") << QStringList { "on", "les.rto" }
                                  << "readonly verwacht on|off [--ini INI] BESTAND";
        QTest::newRow("relative") << QStringList { "les.rto", "rel.rto" }
                                  << "relative verwacht [--files] [--inifiles] [--program] IN UIT";
        QTest::newRow("start") << QStringList { "prog/zoek.exe" }
                               << "start verwacht PROGRAMMA [ARG]...";
    }
    void unknownoption()
    {
        QFETCH(QStringList, positional);
        QFETCH(QString, usage);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        fixture untouched;
        QVERIFY(untouched.make(false));
        // After the program, start hands everything to it.
        for (bool after : { false, true }) {
            if (after && name == "start")
                continue;
            const QStringList args = after
                ? QStringList { name } + positional + QStringList { "--onbekend" }
                : QStringList { name, "--onbekend" } + positional;
            const outcome o = runinfixture(args);
            QCOMPARE(o.exitcode, 2);
            QCOMPARE(o.out, QString());
            QCOMPARE(o.err,
                "routello: onbekende optie '--onbekend' voor " + name + "\nroutello: " + usage
                    + "\nProbeer 'routello --help'.\n");
            QCOMPARE(o.files, untouched.snapshot());
        }
    }

    // Other arguments the parser refuses; the usage line says what was expected.
    void wrongusage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("value given twice")
            << QStringList { "check", "--ini", "../inst.ini", "--ini", "../inst.ini", "les.rto" };
        QTest::newRow("value missing at the end") << QStringList { "pack", "les.rto", "--ini" };
        QTest::newRow("value for a flag") << QStringList { "pack", "--all=ja", "les.rto" };
        QTest::newRow("option after -- is a file")
            << QStringList { "check", "les.rto", "--", "--ini", "../inst.ini" };
        QTest::newRow("dump without --json after the file") << QStringList { "dump", "les.rto" };
        QTest::newRow("readonly direction after the file")
            << QStringList { "readonly", "les.rto", "on" };
    }
    void wrongusage()
    {
        QFETCH(QStringList, args);
        fixture untouched;
        QVERIFY(untouched.make(false));
        const outcome o = runinfixture(args);
        QCOMPARE(o.exitcode, 2);
        QCOMPARE(o.out, QString());
        QVERIFY2(o.err.contains("routello: " + args.first() + " verwacht "), qPrintable(o.err));
        QCOMPARE(o.files, untouched.snapshot());
    }

    // A guide of a newer version reads as an empty stand-in; no command but dump works on it
    // as if it were the guide.
    void newerguide_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("resave") << QStringList { "resave", "nieuw.rto", "uit.rto" };
        QTest::newRow("commandlines") << QStringList { "commandlines", "nieuw.rto" };
        QTest::newRow("check") << QStringList { "check", "nieuw.rto" };
        QTest::newRow("files") << QStringList { "files", "nieuw.rto" };
        QTest::newRow("pack") << QStringList { "pack", "nieuw.rto" };
        QTest::newRow("overview") << QStringList { "overview", "nieuw.rto" };
        QTest::newRow("relative") << QStringList { "relative", "nieuw.rto", "rel.rto" };
        QTest::newRow("readonly") << QStringList { "readonly", "on", "nieuw.rto" };
    }
    void newerguide()
    {
        QFETCH(QStringList, args);
        fixture untouched;
        QVERIFY(untouched.make(false));
        const outcome o = runinfixture(args);
        QCOMPARE(o.exitcode, 1);
        QCOMPARE(o.out, QString());
        QVERIFY2(o.err.startsWith("Dit bestand is aangemaakt met latere versie van de Routello\n"
                                  "Kan bestand niet laden.\n"),
            qPrintable(o.err));
        QCOMPARE(o.files, untouched.snapshot());
    }

    // start: options and "--" after the program are the program's own, passed on unchanged;
    // "--" before the program ends routello's options.
    void startpassesargumentson_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("options") << QStringList {} << QStringList { "--help", "-v", "--ini", "x" };
        QTest::newRow("-- after the program") << QStringList {} << QStringList { "--", "-x" };
        QTest::newRow("-- before the program")
            << QStringList { "--" } << QStringList { "-x", "--" };
    }
    void startpassesargumentson()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QTemporaryDir dir;
        const QString record = dir.filePath("record.txt");
        const QString program = dir.filePath("bin/prog");
        QVERIFY(writebytes(program,
            "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + QFile::encodeName(record) + ".tmp\nmv "
                + QFile::encodeName(record) + ".tmp " + QFile::encodeName(record) + "\n"));
        QVERIFY(
            QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const run r = runprogram(QStringLiteral(ROUTELLO_CLI),
            QStringList { "start" } + before + QStringList { program } + after, dir.path());
        QCOMPARE(r.exitcode, 0);
        QTRY_COMPARE_WITH_TIMEOUT(readbytes(record), (after.join(u'\n') + u'\n').toUtf8(), 10000);
    }
};

QTEST_GUILESS_MAIN(tst_argumentorder)
#include "tst_argumentorder.moc"
