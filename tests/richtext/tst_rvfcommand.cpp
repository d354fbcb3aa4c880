// routello text and routello text --html on the RVF fixtures: the real program shows each
// block as the document the component builds from it.
#include "testpaths.h"

#include <QProcess>
#include <QTest>

namespace
{

// Runs the built command-line program and returns its standard output as UTF-8. If it does not
// finish within 60 seconds or exits with a nonzero code, it returns a "<failed: …>" string holding
// standard error instead. That string never matches an expected text, so the row fails and the
// error shows in the comparison.
QString routello(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(ROUTELLO_CLI), args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<failed: %1>").arg(QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// FIXTURES_DIR is a string literal joined to the subdirectory at compile time, so only the file
// name is appended at run time.
QString fixture(const QString &name)
{
    return QStringLiteral(FIXTURES_DIR "/richtext/rvf/") + name;
}

} // namespace

class tst_rvfcommand : public QObject
{
    Q_OBJECT

private slots:
    void plaintext_data();
    void plaintext();
    void html_data();
    void html();
};

// Each row pairs a fixture with the exact plain text the program must print, every newline
// included. For example, row 02 expects an empty line between its two paragraphs and a single
// trailing newline.
void tst_rvfcommand::plaintext_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    QTest::newRow("01") << "01-basic-link-picture.rvf"
                        << "Heading\nSee example.\n\n";
    QTest::newRow("02") << "02-grouped-paragraphs.rvf"
                        << "First paragraph\n\nThird paragraph\n";
    QTest::newRow("03") << "03-soft-line-break.rvf"
                        << "first line\nsecond line\nnext paragraph\n";
    QTest::newRow("04") << "04-tabs.rvf"
                        << "before\n\ttab started this paragraph\nx\ty\n";
    QTest::newRow("05") << "05-picture-extra-lines.rvf"
                        << "before\n\nafter\n";
    QTest::newRow("06") << "06-unicode-binary-mode.rvf"
                        << "Über\nΩmega ansi after\n";
    QTest::newRow("07") << "07-unicode-text-mode.rvf"
                        << "Über\nansi\n";
    QTest::newRow("08") << "08-control-binary.rvf"
                        << "before\n\nafter\n";
    QTest::newRow("09") << "09-table-skip.rvf"
                        << "before\n\nafter\n";
    QTest::newRow("10") << "10-checkpoint-break-hex-styles.rvf"
                        << "Heading\n\nbelow the line\n";
    QTest::newRow("11") << "11-background-then-hexlike-text.rvf"
                        << "ABBA\nsecond\n";
}

// The whole output is compared, so an extra or missing line, or a different trailing newline,
// fails the row.
void tst_rvfcommand::plaintext()
{
    QFETCH(QString, file);
    QFETCH(QString, expected);
    QCOMPARE(routello({ QStringLiteral("text"), fixture(file) }), expected);
}

// HTML rows list substrings rather than a whole page, so markup around them may change freely and
// the parts may appear in any order.
void tst_rvfcommand::html_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("01 styles, link, picture, background")
        << "01-basic-link-picture.rvf"
        << QStringList { "<body style=\"white-space:pre-wrap;background-color:#ffffff;\">",
               "font-weight:bold;color:#0000ff;\">Heading</span>",
               "<a href=\"http://example.com/\">",
               "text-decoration:underline;color:#008000;\">example</span></a>",
               "<img src=\"data:image/png;base64," };
    QTest::newRow("03 line break, centred paragraph")
        << "03-soft-line-break.rvf"
        << QStringList { "first line<br>second line", "text-align:center;" };
    QTest::newRow("05 display size")
        << "05-picture-extra-lines.rvf" << QStringList { "width=\"20\" height=\"20\"" };
    QTest::newRow("06 Unicode") << "06-unicode-binary-mode.rvf"
                                << QStringList { ">Über</span>", ">Ωmega</span>" };
    QTest::newRow("10 horizontal line")
        << "10-checkpoint-break-hex-styles.rvf" << QStringList { "<hr>" };
    QTest::newRow("11 red background")
        << "11-background-then-hexlike-text.rvf"
        << QStringList { "background-color:#ff0000;\">", ">ABBA</span>" };
}

void tst_rvfcommand::html()
{
    QFETCH(QString, file);
    QFETCH(QStringList, parts);
    const QString html
        = routello({ QStringLiteral("text"), QStringLiteral("--html"), fixture(file) });
    // Each part is checked on its own; the failure message names the missing part and prints the
    // whole output for context.
    for (const QString &part : parts)
        QVERIFY2(html.contains(part), qPrintable(part + QStringLiteral(" not in:\n") + html));
}

// These tests only start another process, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(tst_rvfcommand)
#include "tst_rvfcommand.moc"
