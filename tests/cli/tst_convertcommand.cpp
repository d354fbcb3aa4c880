// routello convert run as a real process: RVF, RTF (a word processor's) and HTML in, the
// format of the output name out, read back by our readers; unreadable input, unwritable
// output and damaged RVF files end in exit 1 with the reason, and a damaged file is never
// written over.
#include "processrun.h"
#include "richtext/documentfile.h"
#include "richtext/plaintext.h"
#include "richtext/rtfreader.h"
#include "richtext/rvfreader.h"
#include "tempguide.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace richtext;

namespace
{

run routello(const QStringList &args)
{
    return runprogram(
        QStringLiteral(ROUTELLO_CLI), QStringList { QStringLiteral("convert") } + args);
}

QByteArray bytesof(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString fixture(const QString &name)
{
    return QStringLiteral(FIXTURES_DIR "/richtext/") + name;
}

// Paragraphs with their text, the text style of each run and its link: what every format
// we write keeps.
QString outline(const QTextDocument &doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString p;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            p += QStringLiteral("%1{%2%3}")
                     .arg(it.fragment().text(),
                         f.isImageFormat() ? QStringLiteral("img") : QString(), f.anchorHref());
        }
        out.append(p);
    }
    return out.join(QLatin1Char('|'));
}

} // namespace

class tst_convertcommand : public QObject
{
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void wordprocessorrtf();
    void html();
    void failures_data();
    void failures();
    void damaged();
};

void tst_convertcommand::formats_data()
{
    QTest::addColumn<QString>("out");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("rvf")
        << "uit.rvf"
        << QByteArray("-8 1 3\r\n-7 0 -1 0 0 0 0 16777215\r\n-9 2 0 0 2 0 1\r\nRVStyle1\r\n");
    QTest::newRow("rvf in capitals") << "UIT.RVF" << QByteArray("-8 1 3\r\n");
    QTest::newRow("rtf") << "uit.rtf" << QByteArray("{\\rtf1");
    QTest::newRow("html") << "uit.html" << QByteArray("<!DOCTYPE html>");
    QTest::newRow("text") << "uit.txt" << QByteArray("Heading\nSee example.\n");
}

void tst_convertcommand::formats()
{
    // The worked example into every format; RVF and RTF read back as the same document.
    QFETCH(QString, out);
    QFETCH(QByteArray, start);
    QTemporaryDir dir;
    const QString in = fixture(QStringLiteral("rvf/01-basic-link-picture.rvf"));
    const run r = routello({ in, dir.filePath(out) });
    QCOMPARE(r.exitcode, 0);
    QCOMPARE(r.err, QByteArray());
    const QByteArray written = bytesof(dir.filePath(out));
    QVERIFY2(written.startsWith(start), written.left(80).constData());
    if (!out.endsWith(QLatin1String("rvf"), Qt::CaseInsensitive)
        && !out.endsWith(QLatin1String(".rtf")))
        return;
    QTextDocument original, back;
    QVERIFY(rvfreader::read(bytesof(in), &original));
    QVERIFY(readrichtext(written, &back));
    QCOMPARE(outline(back), outline(original));
    if (out == QLatin1String("uit.rvf"))
        QCOMPARE(written, bytesof(in)); // the component's own form, byte for byte
}

void tst_convertcommand::wordprocessorrtf()
{
    // A word processor's RTF to RVF and back to RTF: the same paragraphs, runs and links.
    QTemporaryDir dir;
    const QString rvf = dir.filePath(QStringLiteral("brief.rvf"));
    QCOMPARE(routello({ fixture(QStringLiteral("libreoffice.rtf")), rvf }).exitcode, 0);
    QTextDocument fromrtf, fromrvf;
    QVERIFY(rtfreader::read(bytesof(fixture(QStringLiteral("libreoffice.rtf"))), &fromrtf));
    bool broken = true;
    QVERIFY(rvfreader::read(bytesof(rvf), &fromrvf, editorstylesheet::editor(), &broken));
    QVERIFY(!broken);
    QCOMPARE(outline(fromrvf), outline(fromrtf));
    const QString rtf = dir.filePath(QStringLiteral("terug.rtf"));
    QCOMPARE(routello({ rvf, rtf }).exitcode, 0);
    QTextDocument back;
    QVERIFY(rtfreader::read(bytesof(rtf), &back));
    QCOMPARE(plaintext(back), plaintext(fromrtf));
}

void tst_convertcommand::html()
{
    // HTML by its extension or its first tag; pictures only from data addresses inside it,
    // never from a file it names.
    QTemporaryDir dir;
    const QString secret = dir.filePath(QStringLiteral("geheim.png"));
    QVERIFY(writebytes(secret,
        QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAM"
                               "BAQDJ/pLvAAAAAElFTkSuQmCC")));
    const QByteArray page
        = "<!DOCTYPE html><html><body><p><b>Vet</b> en <a href=\"http://a.nl/\">link</a></p>"
          "<p><img "
          "src=\"data:image/"
          "png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/"
          "pLvAAAAAElFTkSuQmCC\">"
          "<img src=\""
        + secret.toUtf8() + "\"></p></body></html>";
    const QString in = dir.filePath(QStringLiteral("pagina.htm"));
    const QString unnamed = dir.filePath(QStringLiteral("pagina.dat"));
    QVERIFY(writebytes(in, page));
    QVERIFY(writebytes(unnamed, page));
    for (const QString &source : { in, unnamed }) {
        const QString out = dir.filePath(QStringLiteral("pagina.rvf"));
        QCOMPARE(routello({ source, out }).exitcode, 0);
        // Outside a window documents have no default font: styles still name one.
        QVERIFY(!bytesof(out).contains(QByteArray("FontName\x06\x00", 10)));
        QTextDocument doc;
        QVERIFY(rvfreader::read(bytesof(out), &doc));
        QCOMPARE(outline(doc),
            QStringLiteral("Vet{} en {}link{http://a.nl/}|")
                + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral("{img}"));
    }
}

void tst_convertcommand::failures_data()
{
    QTest::addColumn<QStringList>("args"); // %1 stands for the temporary folder
    QTest::addColumn<int>("exitcode");
    QTest::addColumn<QString>("message");
    const QString good = fixture(QStringLiteral("rvf/01-basic-link-picture.rvf"));
    QTest::newRow("no arguments") << QStringList {} << 2 << "convert verwacht IN UIT";
    QTest::newRow("one argument") << QStringList { good } << 2 << "convert verwacht IN UIT";
    QTest::newRow("missing input") << QStringList { "%1/weg.rvf", "%1/uit.rvf" } << 1 << "weg.rvf";
    QTest::newRow("binary input") << QStringList { "%1/binair.rvf", "%1/uit.rvf" } << 1
                                  << "geen RTF-, RVF- of tekstbestand";
    QTest::newRow("unknown output format")
        << QStringList { good, "%1/uit.doc" } << 1 << "onbekend bestandstype";
    QTest::newRow("output folder missing")
        << QStringList { good, "%1/geen/map/uit.rvf" } << 1 << "Kan bestand";
    QTest::newRow("output is a folder") << QStringList { good, "%1/map.rvf" } << 1 << "Kan bestand";
}

void tst_convertcommand::failures()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitcode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(writebytes(
        dir.filePath(QStringLiteral("binair.rvf")), QByteArray("\x00\x01\x02\xff\xfe", 5)));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("map.rvf")));
    for (QString &a : args)
        a.replace(QLatin1String("%1"), dir.path());
    const run r = routello(args);
    QCOMPARE(r.exitcode, exitcode);
    QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("uit.rvf"))));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("map.rvf"))).isDir());
}

void tst_convertcommand::damaged()
{
    // A damaged RVF file is never written over: not as output, not as its own output; into
    // another file it is converted as far as it reads, with a warning.
    QTemporaryDir dir;
    const QByteArray whole = bytesof(fixture(QStringLiteral("rvf/01-basic-link-picture.rvf")));
    const QByteArray broken = whole.left(whole.size() - 10);
    const QString kapot = dir.filePath(QStringLiteral("kapot.rvf"));
    QVERIFY(writebytes(kapot, broken));

    run r = routello({ kapot, kapot });
    QCOMPARE(r.exitcode, 1);
    QVERIFY(r.err.contains("beschadigd"));
    QCOMPARE(bytesof(kapot), broken);

    const QString other = dir.filePath(QStringLiteral("heel.rvf"));
    r = routello({ kapot, other });
    QCOMPARE(r.exitcode, 0);
    QVERIFY(r.err.contains("beschadigd"));
    QTextDocument doc;
    bool isbroken = true;
    QVERIFY(rvfreader::read(bytesof(other), &doc, editorstylesheet::editor(), &isbroken));
    QVERIFY(!isbroken);
    QVERIFY(doc.toPlainText().startsWith(QStringLiteral("Heading")));

    r = routello({ fixture(QStringLiteral("rvf/02-grouped-paragraphs.rvf")), kapot });
    QCOMPARE(r.exitcode, 1);
    QCOMPARE(bytesof(kapot), broken);

    // A whole RVF file may be converted onto itself.
    r = routello({ other, other });
    QCOMPARE(r.exitcode, 0);
}

QTEST_MAIN(tst_convertcommand)
#include "tst_convertcommand.moc"
