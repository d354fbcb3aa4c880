#include "intro/introartwork.h"
#include "intro/tmenuform.h"
#include "model/introlayout.h"
#include "virtualscreen.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>


namespace
{

// Set in the child: where it saves its screen.
const char *shotvariable = "MAAKROUTELLO_INTRO_SHOT";

// The child: the intro window maximised on a virtual screen, the whole screen saved as PNG.
int childmain(int argc, char **argv, const QString &path)
{
    QApplication app(argc, argv);
    Tmenuform intro;
    intro.showmaximised();
    // Exposed and painted before the screen is taken, however busy the machine is.
    if (!QTest::qWaitForWindowExposed(&intro, 20000))
        return 2;
    intro.repaint();
    QTest::qWait(200);
    return savescreenshot(intro.screen(), intro.size(), path);
}

} // namespace

// The intro window as the program shows it on a real (virtual) X screen at three sizes; the
// screenshots stay in the build folder.
class tst_introscreens : public QObject
{
    Q_OBJECT

private slots:
    void screens_data() { addscreensizes(); }
    void screens()
    {
        QFETCH(QSize, screen);
        if (!hasvirtualscreen())
            QSKIP("xvfb-run and Xvfb are needed for the screen test");
        const QString path = screenshotpath("intro", screen);
        QFile::remove(path);

        const virtualscreenrun child = runonvirtualscreen(screen, shotvariable, path);
        QVERIFY(child.finished);
        QVERIFY2(child.exitcode == 0, child.err.constData());
        // The window fills the screen.
        QCOMPARE(QString::fromLatin1(child.out).trimmed(),
            QStringLiteral("%1 %2").arg(screen.width()).arg(screen.height()));

        const QImage shot(path);
        QCOMPARE(shot.size(), screen);
        const int W = screen.width(), H = screen.height(), d = W / 20;
        const QColor page(171, 204, 226), orange(241, 153, 20);
        QCOMPARE(shot.pixelColor(d / 2, H / 2), orange); // the frame's left side
        QCOMPARE(shot.pixelColor(d / 2 + d, H / 2), page);
        QCOMPARE(shot.pixelColor(W / 2, H - 3), QColor(Qt::white)); // the bottom strip
        // Star 1 at (10d, d + 2h): its orange ring straight below the centre.
        const int h = (H - 7 * d / 2) / 5;
        const int a = 3 * d / 2;
        QCOMPARE(shot.pixelColor(10 * d, d + 2 * h + a - 15), orange);
        // The first picture at (d/2, round(640 sy)), at its own size.
        const QImage picture2 = IntroArtwork::loadjpegfromexe(2);
        const int top = int(std::nearbyint(640.0 * H / 768));
        QCOMPARE(shot.pixelColor(d / 2 + 60, top + 60), picture2.pixelColor(60, 60));
    }
};

int main(int argc, char **argv)
{
    const QByteArray shot = qgetenv(shotvariable);
    if (!shot.isEmpty())
        return childmain(argc, argv, QString::fromLocal8Bit(shot));
    QApplication app(argc, argv);
    tst_introscreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_introscreens.moc"
