/*
 * Drives a real Tmenuform widget the way a user meets it: its defaults, its maximised size, and
 * pixels grabbed from its painted page at 1024 x 768. Further tests cover rebuilding the offscreen
 * page only on resize, and the switch to the second look on a typing key. Mouse press and release
 * pairs decide whether the window hands over to the main-window factory, or opens the about box or
 * the manual. A factory the test sets replaces the main window, and a file URL handler catches
 * whatever the window tries to open. The last test runs a real modal window through ModalRun and
 * checks that both windows close afterwards.
 */
#include "intro/aboutbox.h"
#include "intro/introartwork.h"
#include "intro/modalrun.h"
#include "intro/tmenuform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace
{

// Page background and frame orange, compared exactly with grabbed pixels.
const QColor pagecolour(171, 204, 226);
const QColor orange(241, 153, 20);

// Channel-by-channel match within `tolerance` (8 by default), used where a pixel need not match
// exactly, as with the icon pixels below.
bool near(QColor a, QColor b, int tolerance = 8)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Whether `colour` occurs within `rect` of `image`.
bool holds(const QImage &image, const QRect &rect, const QColor &colour)
{
    // Scans the inclusive rectangle row by row with exact colour equality and stops at the first
    // match; an empty rectangle yields false.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// Receives what the intro window opens through the shell.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Every URL handed to open, in the order they came.
    QList<QUrl> urls;
public slots:
    // Must stay a slot named open: setUrlHandler names it as a string, and QDesktopServices then
    // calls it with the URL instead of handing the URL to the desktop.
    void open(const QUrl &url) { urls << url; }
};

// A main window that closes itself after a moment; refuses the first close when asked.
class FakeMainWindow : public QWidget
{
public:
    // How many more close events get ignored; each ignored one uses one up.
    int refusals = 0;
    // Counts every close event, refused or not.
    int closes = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closes;
        // Ignoring the event keeps the window open, so the close must be asked for again.
        if (refusals > 0) {
            --refusals;
            event->ignore();
        }
    }
};

} // namespace

// The intro window as a user meets it: the drawn page, the second look, and the clicks.
class tst_tmenuform : public QObject
{
    Q_OBJECT

private:
    // An intro window of the given client size, shown and painted once.
    std::unique_ptr<Tmenuform> shown(QSize size)
    {
        // Returns null when the window is never exposed, so each caller's QVERIFY(intro) stops the
        // test there. The repaint forces the first paint before the page is read, and the
        // unique_ptr destroys the window when the test ends.
        auto intro = std::make_unique<Tmenuform>();
        intro->resize(size);
        intro->show();
        if (!QTest::qWaitForWindowExposed(intro.get()))
            return nullptr;
        intro->repaint();
        return intro;
    }

private slots:
    void creation()
    {
        Tmenuform intro;
        QCOMPARE(intro.windowTitle(), QStringLiteral("maakprogramma"));
        QCOMPARE(intro.look(), IntroLayout::Look::first);
        QCOMPARE(intro.shownbuttons(), IntroLayout::defaultslots());
        QVERIFY(intro.helpfile().endsWith(QStringLiteral(".html")));
        QVERIFY(!IntroArtwork::loadjpegfromexe(2).isNull());
        QVERIFY(!IntroArtwork::loadjpegfromexe(3).isNull());
        for (const char *name : { "INFO", "VRAG", "STARTEN" })
            QCOMPARE(IntroArtwork::icon(QString::fromLatin1(name)).size(), QSize(22, 22));
        // An unknown icon name gives a null image.
        QVERIFY(IntroArtwork::icon(QStringLiteral("GEEN")).isNull());
    }

    void fillsTheScreen()
    {
        Tmenuform intro;
        intro.showmaximised();
        QVERIFY(QTest::qWaitForWindowExposed(&intro));
        intro.repaint();
        // The screen less what the platform keeps for a frame.
        const QSize screen = intro.screen()->availableGeometry().size();
        // Up to 10 pixels less than the available screen is accepted on each axis.
        QVERIFY(intro.width() > screen.width() - 10 && intro.width() <= screen.width());
        QVERIFY(intro.height() > screen.height() - 10 && intro.height() <= screen.height());
        // The page is computed for the exact client size, and d follows width / 20.
        QCOMPARE(intro.page().client, intro.size());
        QCOMPARE(intro.page().d, intro.width() / 20);
    }

    void paintsThePage()
    {
        auto intro = shown(QSize(1024, 768));
        QVERIFY(intro);
        const IntroLayout::page &page = intro->page();
        QCOMPARE(page.d, 51);
        const QImage shot = intro->grab().toImage();

        // (100, 400) lies inside the frame, away from every button and star.
        QCOMPARE(shot.pixelColor(100, 400), pagecolour);
        // The frame: its left side and its top band; the corner itself is cut round.
        QCOMPARE(shot.pixelColor(25, 400), orange);
        QCOMPARE(shot.pixelColor(700, 51), orange);
        QCOMPARE(shot.pixelColor(999, 300), orange);
        // (25, 153) and (999, 51) are corners of the first-look frame; their page colour shows
        // that the rounding cuts them off.
        QCOMPARE(shot.pixelColor(25, 153), pagecolour);
        QCOMPARE(shot.pixelColor(999, 51), pagecolour);

        // The white bottom strip and the two pictures at their own size.
        QCOMPARE(shot.pixelColor(400, 760), QColor(Qt::white));
        const QImage picture2 = IntroArtwork::loadjpegfromexe(2);
        const QImage picture3 = IntroArtwork::loadjpegfromexe(3);
        // The pictures' top-left corners are (25, 640) and (750, 660). A match in picture3's last
        // column shows that it is drawn unscaled.
        QCOMPARE(shot.pixelColor(25 + 60, 640 + 60), picture2.pixelColor(60, 60));
        QCOMPARE(shot.pixelColor(750 + picture3.width() - 1, 660 + 20),
            picture3.pixelColor(picture3.width() - 1, 20));

        // Buttons: white face, orange border, the icon, a blue label.
        for (const IntroLayout::button &b : page.buttons) {
            // At the button's vertical middle the border is orange at the left edge and the face
            // is white 10 pixels in.
            QCOMPARE(shot.pixelColor(b.rect.left(), b.rect.center().y()), orange);
            QCOMPARE(shot.pixelColor(b.rect.left() + 10, b.rect.center().y()), QColor(Qt::white));
            const QImage icon = IntroArtwork::icon(IntroPainter::iconname(b.slot));
            QVERIFY(near(
                shot.pixelColor(b.iconrect.topLeft() + QPoint(11, 3)), icon.pixelColor(11, 3)));
            // The label is looked for in a 14-pixel band that starts at labeltop.
            QVERIFY(holds(
                shot, QRect(b.rect.left(), b.labeltop, b.rect.width(), 14), QColor(0, 0, 255)));
        }

        // The navy title at the left of the top band.
        QVERIFY(holds(shot, QRect(54, 60, page.titleboxright - 54, 80), QColor(0, 0, 128)));
        // No navy lies left of x = 54, down to the frame notch at 153, so the title starts where
        // the layout puts it (d + 3).
        QVERIFY(!holds(shot, QRect(0, 0, 54, 153), QColor(0, 0, 128)));

        // The big stars: orange ring, light steel blue inside, the symbols in blue.
        const IntroLayout::star &triangle = page.stars[2];
        // Star 2 carries the triangle. Its ring is orange 60 pixels above and below the centre,
        // and 100 pixels below lies past the star.
        QCOMPARE(triangle.centre, QPoint(765, 169));
        QCOMPARE(shot.pixelColor(765, 169 + 60), orange);
        QCOMPARE(shot.pixelColor(765, 169 - 60), orange);
        QCOMPARE(shot.pixelColor(765, 169 + 100), pagecolour);
        QVERIFY(holds(shot, QRect(776, 143, 3, 3), QColor(0, 0, 255)));
        const IntroLayout::star &circle = page.stars[1];
        // The circle reaches 38 from its centre (76 / 2), so a blue pixel from x + 37 to x + 39
        // belongs to its outline.
        QVERIFY(holds(
            shot, QRect(circle.centre.x() + 37, circle.centre.y() - 1, 3, 3), QColor(0, 0, 255)));
        // Star 0 has no symbol, so its centre keeps the page colour.
        QCOMPARE(shot.pixelColor(page.stars[0].centre), pagecolour); // no symbol

        // The screenshot is kept beside the test binary; a failed save fails the test.
        QVERIFY(shot.save(QCoreApplication::applicationDirPath() + "/intro-1024x768.png"));
    }

    void redrawsOnlyOnResize()
    {
        auto intro = shown(QSize(1024, 768));
        QVERIFY(intro);
        // pageredraws counts rebuilds of the offscreen page; repaints at an unchanged size reuse
        // it.
        QCOMPARE(intro->pageredraws(), 1);
        intro->repaint();
        intro->repaint();
        QCOMPARE(intro->pageredraws(), 1);

        // A new size rebuilds the page once, with the 800 x 600 pens 11 and 7 from the layout's
        // scale table.
        intro->resize(800, 600);
        intro->repaint();
        QCOMPARE(intro->pageredraws(), 2);
        QCOMPARE(intro->offscreen().size(), QSize(800, 600));
        QCOMPARE(intro->page().framepen, 11);
        QCOMPARE(intro->page().buttonpen, 7);
        intro->repaint();
        QCOMPARE(intro->pageredraws(), 2);
        QVERIFY(intro->grab().save(QCoreApplication::applicationDirPath() + "/intro-800x600.png"));
    }

    void keyGivesSecondLook()
    {
        auto intro = shown(QSize(1024, 768));
        QVERIFY(intro);
        const int titlebox = intro->page().titleboxright;
        // Keys that type nothing leave the first look.
        QTest::keyClick(intro.get(), Qt::Key_Shift);
        QTest::keyClick(intro.get(), Qt::Key_Left);
        QCOMPARE(intro->look(), IntroLayout::Look::first);
        QTest::keyClick(intro.get(), Qt::Key_A);
        intro->repaint();
        QCOMPARE(intro->look(), IntroLayout::Look::second);
        QCOMPARE(intro->shownbuttons(), IntroLayout::defaultslots());
        // 35 points is the second look's title size at 1024 x 768.
        QCOMPARE(intro->page().titlepoints, 35);
        QCOMPARE(intro->page().titleboxright, titlebox); // kept from the first look
        const QImage shot = intro->grab().toImage();
        // No bottom strip, no pictures; small stars down the middle.
        QCOMPARE(shot.pixelColor(400, 760), pagecolour);
        QCOMPARE(shot.pixelColor(60, 700), pagecolour);
        const auto rows = IntroLayout::rowcentres(1024, 768, 0);
        for (int y : rows) {
            // Each small star is orange 32 below its row centre and keeps the page colour at the
            // centre.
            QCOMPARE(shot.pixelColor(512, y + 32), orange);
            QCOMPARE(shot.pixelColor(512, y), pagecolour);
        }
        QCOMPARE(shot.pixelColor(765, 169 + 60), pagecolour); // the big stars are gone
        QVERIFY(shot.save(QCoreApplication::applicationDirPath() + "/intro-second-look.png"));

        // Further keys change nothing.
        const int redraws = intro->pageredraws();
        // A later key neither changes the look nor rebuilds the page.
        QTest::keyClick(intro.get(), Qt::Key_B);
        intro->repaint();
        QCOMPARE(intro->look(), IntroLayout::Look::second);
        QCOMPARE(intro->pageredraws(), redraws);
    }

    void clicks_data()
    {
        // Slot 0 is a point on the page outside every button. By the rows, a press on INFO
        // released on START, or on the page released on Help, hands nothing over. A START press
        // released on the page still does.
        QTest::addColumn<int>("pressslot"); // 0: on the page
        QTest::addColumn<int>("releaseslot");
        QTest::addColumn<bool>("key"); // the second look first
        QTest::addColumn<bool>("handsover");
        QTest::newRow("page") << 0 << 0 << false << true;
        QTest::newRow("START") << 4 << 4 << false << true;
        QTest::newRow("INFO then START") << 1 << 4 << false << false;
        QTest::newRow("page then Help") << 0 << 2 << false << false;
        QTest::newRow("START then page") << 4 << 0 << false << true;
        QTest::newRow("key, then page") << 0 << 0 << true << true;
        QTest::newRow("key, then START") << 4 << 4 << true << true;
    }
    void clicks()
    {
        QFETCH(int, pressslot);
        QFETCH(int, releaseslot);
        QFETCH(bool, key);
        QFETCH(bool, handsover);
        auto intro = shown(QSize(1024, 768));
        QVERIFY(intro);
        if (key) {
            QTest::keyClick(intro.get(), Qt::Key_Space);
            intro->repaint();
        }
        // Any file URL the window opens goes to the catcher instead of the desktop, so the test
        // can check that nothing was opened.
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        int runs = 0;
        bool hiddenwhilerunning = false;
        // Runs in place of the main window, and returning 0 ends the hand-over at once. It records
        // whether the intro window was already hidden when it ran.
        intro->setmainwindowfactory([&] {
            ++runs;
            hiddenwhilerunning = !intro->isVisible();
            return 0;
        });
        // Centre of the button for `slot`; slot 0 has no button and falls back to (100, 400) on
        // the page.
        const auto at = [&](int slot) {
            for (const IntroLayout::button &b : intro->page().buttons)
                if (b.slot == slot)
                    return b.rect.center();
            return QPoint(100, 400);
        };
        QTest::mousePress(intro.get(), Qt::LeftButton, {}, at(pressslot));
        // The pressed slot is recorded on press, before the release decides anything.
        QCOMPARE(intro->pressedslot(), pressslot);
        QTest::mouseRelease(intro.get(), Qt::LeftButton, {}, at(releaseslot));
        // Unset before the checks, so a failing QCOMPARE cannot leave the handler installed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

        QCOMPARE(runs, handsover ? 1 : 0);
        QCOMPARE(hiddenwhilerunning, handsover);
        // After the main window the intro window closes; otherwise it stays.
        QCOMPARE(intro->isVisible(), !handsover);
        QVERIFY(catcher.urls.isEmpty());
        // No modal window may be left open after the click.
        QVERIFY(!QApplication::activeModalWidget());
    }

    void infoOpensAboutBox()
    {
        auto intro = shown(QSize(1024, 768));
        QVERIFY(intro);
        int runs = 0;
        intro->setmainwindowfactory([&] { return ++runs; });
        QString seen;
        // mouseClick blocks while the about box runs modally, and this zero-delay timer fires
        // inside that modal loop. It reads the text and accepts the box so the click can return.
        // If no AboutBox is modal, seen stays empty and the checks below fail.
        QTimer::singleShot(0, [&] {
            auto *about = qobject_cast<AboutBox *>(QApplication::activeModalWidget());
            if (!about)
                return;
            seen = about->findChild<QLabel *>(QStringLiteral("abouttext"))->text();
            about->accept();
        });
        // Buttons run right to left, so the last is the left-most, INFO's slot 1.
        const QPoint info = intro->page().buttons.last().rect.center();
        QCOMPARE(intro->page().buttons.last().slot, 1);
        QTest::mouseClick(intro.get(), Qt::LeftButton, {}, info);
        QVERIFY(seen.contains(AboutBox::programname()));
        QVERIFY(seen.contains(AboutBox::version()));
        QVERIFY(!AboutBox::version().isEmpty());
        // INFO must not hand over to the main window.
        QCOMPARE(runs, 0);
        QVERIFY(intro->isVisible());
    }

    void helpOpensManual()
    {
        auto intro = shown(QSize(1024, 768));
        QVERIFY(intro);
        intro->sethelpfile(QStringLiteral("/opt/maakroutello/maakroutello.html"));
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        // buttons[1] is Help, slot 2, in the default right-to-left order.
        QTest::mouseClick(intro.get(), Qt::LeftButton, {}, intro->page().buttons[1].rect.center());
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.urls,
            QList<QUrl> {
                QUrl::fromLocalFile(QStringLiteral("/opt/maakroutello/maakroutello.html")) });
        QVERIFY(intro->isVisible());
    }

    void handCursorOverButtons()
    {
        auto intro = shown(QSize(1024, 768));
        QVERIFY(intro);
        QTest::mouseMove(intro.get(), intro->page().buttons[0].rect.center());
        // QTRY_ polls until the cursor follows the move: a bitmap cursor over a button, the arrow
        // off it.
        QTRY_COMPARE(intro->cursor().shape(), Qt::BitmapCursor);
        QTest::mouseMove(intro.get(), QPoint(100, 400));
        QTRY_COMPARE(intro->cursor().shape(), Qt::ArrowCursor);
    }

    // The real hand-over: the main window runs modally until it closes, then the intro
    // window closes too.
    void modalMainWindow()
    {
        auto intro = shown(QSize(800, 600));
        QVERIFY(intro);
        // The QPointer clears itself when the window is deleted, and the final check relies on
        // that.
        QPointer<FakeMainWindow> main;
        intro->setmainwindowfactory([&] {
            main = new FakeMainWindow;
            main->refusals = 1; // e.g. the author cancels a save question once
            // Both timers take main as context, so they are dropped if main is gone. The close at
            // 30 ms is refused; the one at 80 ms checks that the window is still shown and modal,
            // then closes it for good.
            QTimer::singleShot(30, main, [&] { main->close(); });
            QTimer::singleShot(80, main, [&] {
                QVERIFY(main->isVisible());
                QVERIFY(main->isModal());
                main->close();
            });
            return ModalRun::exec(main, false);
        });
        // (100, 300) is on the page, so the click hands over; mouseClick returns only once the
        // modal run has ended.
        QTest::mouseClick(intro.get(), Qt::LeftButton, {}, QPoint(100, 300));
        QVERIFY(main.isNull()); // closed for good and deleted
        QVERIFY(!intro->isVisible());
    }
};

// Widgets are shown, so QTEST_MAIN's full application object is needed.
QTEST_MAIN(tst_tmenuform)
#include "tst_tmenuform.moc"
