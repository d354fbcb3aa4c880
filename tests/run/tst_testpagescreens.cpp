#include "run/tstarterform.h"
#include "testpaths.h"
#include "virtualscreen.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTabBar>
#include <QTest>


namespace {

// Set in the child: where it saves its screen.
const char *shotvariable = "MAAKROUTELLO_TESTPAGE_SHOT";

QString exampleguide()
{
    return QDir(QStringLiteral(FIXTURES_DIR "/../../examples/rekenen")).absoluteFilePath(QStringLiteral("begin.rto"));
}

// The child: the main window on the example guide, filling a virtual screen, on its test page.
int childmain(int argc, char **argv, const QString &path)
{
    QApplication app(argc, argv);
    TstarterForm form({exampleguide()});
    if (QScreen *screen = form.screen())
        form.setGeometry(screen->availableGeometry());
    form.showMaximized();
    if (!QTest::qWaitForWindowExposed(&form, 20000))
        return 2;
    // The first activation opens the guide.
    if (!QTest::qWaitFor([&] { return form.firstactivationdone(); }, 20000))
        return 3;
    form.tabbar()->setCurrentIndex(1);
    if (!QTest::qWaitFor([&] { return form.istestpageshown(); }, 5000))
        return 4;
    QTest::qWait(100); // let the page settle before the grab
    form.repaint();
    return savescreenshot(form.screen(), form.size(), path);
}

} // namespace

// The test page as the program shows it on a real (virtual) X screen at three sizes; the
// screenshots stay in the build folder.
class tst_testpagescreens : public QObject
{
    Q_OBJECT

private slots:
    void screens_data() { addscreensizes(); }
    void screens()
    {
        QFETCH(QSize, screen);
        if (!hasvirtualscreen())
            QSKIP("xvfb-run and Xvfb are needed for the screen test");
        const QString path = screenshotpath("testpage", screen);
        QFile::remove(path);

        QTemporaryDir program; // an empty program folder: default settings
        const virtualscreenrun child = runonvirtualscreen(screen, shotvariable, path, program.path());
        QVERIFY(child.finished);
        QVERIFY2(child.exitcode == 0, child.err.constData());
        QCOMPARE(QString::fromLatin1(child.out).trimmed(),
                 QStringLiteral("%1 %2").arg(screen.width()).arg(screen.height()));

        // The header in the guide's colour (aqua) across the top, the tree's list colour below
        // the headings at the left strip's width, and no part of the screen left unpainted.
        const QImage shot(path);
        QCOMPARE(shot.size(), screen);
        const QColor aqua(0, 255, 255);
        QCOMPARE(shot.pixelColor(screen.width() / 2 + 180, 40), aqua);
        const QColor listcolour(0xFF, 0xFE, 0xDF); // 0xDFFEFF as 0x00BBGGRR
        bool foundlist = false;
        for (int y = 200; y < screen.height() - 60 && !foundlist; y += 4)
            foundlist = shot.pixelColor(91 + 20, y) == listcolour;
        QVERIFY2(foundlist, "the test tree's list colour beside the left strip");
        QVERIFY(shot.pixelColor(screen.width() - 2, screen.height() - 2) != QColor(Qt::black));
    }
};

int main(int argc, char **argv)
{
    const QByteArray shot = qgetenv(shotvariable);
    if (!shot.isEmpty())
        return childmain(argc, argv, QString::fromLocal8Bit(shot));
    QApplication app(argc, argv);
    tst_testpagescreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_testpagescreens.moc"
