#include "packageguides.h"

#include <QDateTime>
#include <QProcess>

#include "processrun.h"
#include <QTemporaryDir>
#include <QTest>

namespace
{


run routello(const QStringList &args)
{
    return runprogram(QStringLiteral(ROUTELLO_CLI), args);
}

QString stamp(const QString &path)
{
    return QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

} // namespace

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
