#include "platform/helpfile.h"

#include "manualpages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace
{

QDir source()
{
    return QDir(QStringLiteral(MAAKROUTELLO_MANUALSOURCE));
}

QStringList pages(const QDir &folder)
{
    return folder.entryList({ QStringLiteral("*.html") }, QDir::Files, QDir::Name);
}

} // namespace

// The manual behind "Help": every page is well formed and its links and pictures lead
// somewhere, every page is in the contents, and each help topic opens a page and anchor that
// exist, in the source and where the build tree puts the manual beside the programs.
class tst_manual : public QObject
{
    Q_OBJECT

private slots:
    void linksandpicturesresolve()
    {
        const QDir folder = source();
        QVERIFY(pages(folder).contains(QStringLiteral("index.html")));
        QStringList dead;
        for (const QString &name : pages(folder)) {
            const QString path = folder.filePath(name);
            const manualpage page = readmanualpage(path);
            if (!page.error.isEmpty())
                dead << page.error;
            if (!page.ids.isEmpty() && page.links.isEmpty())
                dead << name + QStringLiteral(": no way back to the contents");
            for (const QString &reference : page.links + page.pictures)
                if (const QString problem = deadreference(folder.path(), path, reference);
                    !problem.isEmpty())
                    dead << problem;
        }
        QVERIFY2(dead.isEmpty(), qPrintable(dead.join(u'\n')));
    }

    void contentsnameseverypage()
    {
        const QDir folder = source();
        const manualpage contents = readmanualpage(folder.filePath(QStringLiteral("index.html")));
        QSet<QString> linked;
        for (const QString &link : contents.links)
            linked.insert(QUrl(link).path());
        for (const QString &name : pages(folder))
            if (name != QStringLiteral("index.html"))
                QVERIFY2(linked.contains(name), qPrintable(name));
    }

    void everytopichasitsanchor()
    {
        // A program in <prefix>/bin finds the manual in
        // <prefix>/share/doc/maakroutello/handleiding.
        const QString prefix = source().absoluteFilePath(QStringLiteral("../../prefix"));
        const QString program = prefix + QStringLiteral("/bin/maakroutello");
        QCOMPARE(manualfolderfor(program),
            QDir::cleanPath(prefix + QStringLiteral("/share/doc/maakroutello/handleiding")));
        QCOMPARE(helpfilefor(program), manualfolderfor(program) + QStringLiteral("/index.html"));
        QSet<QString> pagesseen;
        for (const helppage &entry : helppages()) {
            const QUrl url = helpurlfor(program, entry.topic);
            QCOMPARE(QFileInfo(url.toLocalFile()).path(), manualfolderfor(program));
            QCOMPARE(url.fileName() + (url.hasFragment() ? u'#' + url.fragment() : QString()),
                entry.page);
            QVERIFY2(
                entry.topic == helptopic::contents || url.hasFragment(), qPrintable(entry.page));
            QVERIFY2(!pagesseen.contains(entry.page), qPrintable(entry.page));
            pagesseen.insert(entry.page);
            // The page and its anchor exist, as a link from the contents would find them.
            const QString problem = deadreference(
                source().path(), source().filePath(QStringLiteral("index.html")), entry.page);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        QCOMPARE(
            helpurlfor(program, helptopic::contents), QUrl::fromLocalFile(helpfilefor(program)));
    }

    void buildtreeholdsthemanual()
    {
        // The tests run beside the programs in the build tree's bin folder.
        const QString program = QCoreApplication::applicationFilePath();
        QCOMPARE(
            QDir::cleanPath(manualfolderfor(program)), QStringLiteral(MAAKROUTELLO_BUILTMANUAL));
        for (const helppage &entry : helppages()) {
            const QString problem
                = deadhelpurl(manualfolderfor(program), helpurlfor(program, entry.topic));
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        // Pages, style sheet and pictures as in the source.
        const QDir built(manualfolderfor(program));
        for (const QString &name : source().entryList(QDir::Files))
            QVERIFY2(built.exists(name), qPrintable(name));
        const QDir pictures(source().filePath(QStringLiteral("plaatjes")));
        for (const QString &name : pictures.entryList(QDir::Files))
            QVERIFY2(built.exists(QStringLiteral("plaatjes/") + name), qPrintable(name));
    }
};

QTEST_GUILESS_MAIN(tst_manual)
#include "tst_manual.moc"
