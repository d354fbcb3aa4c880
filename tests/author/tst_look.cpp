/*
 * Drives the look of a guide through the main window: the "Titels en vormgeving" dialog, the
 * context entries of LookCommands and the restriction flags, each test starting a fresh window on
 * the guide "A(A1),B" through mainwindowtest. FakeLookDialogs stands in for the font, colour and
 * file pickers; each test queues their answers in the order its clicks ask for them. Because a
 * modal dialog blocks the click that opens it, whenmodal schedules the steps before that click.
 * Results are checked on the shown widgets and on the guide as saved and read back.
 */
#include "author/lookcommands.h"
#include "author/makepage.h"
#include "author/tform2.h"
#include "model/guidecontext.h"
#include "model/guidefile.h"
#include "picture/windows/tpictureform.h"
#include "run/testpage.h"
#include "run/testpagebackground.h"
#include "widgets/analogclock.h"
#include "widgets/guidelook.h"
#include "widgets/headerpanel.h"
#include "widgets/inputbox.h"
#include "widgets/mainmenu.h"
#include "widgets/picturebox.h"
#include "widgets/titleline.h"

#include "fakelookdialogs.h"
#include "mainwindowtest.h"
#include "picturebytes.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace
{

// A failed check here records the failure and returns from this helper only. A hidden or disabled
// button is reported by its object name rather than being clicked to no effect.
void click(QAbstractButton *button)
{
    QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->objectName()));
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// Clicks six pixels in and halfway down, on the indicator at the left rather than the middle of
// the label; a box 20 high is clicked at (6, 10).
void click(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Removes the old text with a real Delete key on the selection and types the new text key by key,
// so the edit sees the author's keystrokes; an empty edit simply gets a Delete with nothing
// selected.
void retype(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Runs `step` on the modal dialog once it is on screen.
void whenmodal(const std::function<void(QWidget *)> &step)
{
    // The zero-delay timer fires inside the modal event loop that the caller's next click starts,
    // so this must be called before that click. QTRY_VERIFY polls until a modal widget is visible
    // or the wait times out.
    QTimer::singleShot(0, [step] {
        QTRY_VERIFY(QApplication::activeModalWidget() && QApplication::activeModalWidget()->isVisible());
        QWidget *dialog = QApplication::activeModalWidget();
        step(dialog);
        // A failed check inside `step` must not leave the test waiting on the dialog.
        if (QApplication::activeModalWidget() == dialog)
            if (auto *d = qobject_cast<QDialog *>(dialog))
                d->reject();
    });
}

// True only when the file opened and every byte went in; WriteOnly truncates a file that already
// exists.
bool writefile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Right-clicks `widget` at `pos`, as the author opens a context menu.
void rightclick(QWidget *widget, QPoint pos)
{
    // A mouse-reason event carrying both the local and the global position, delivered
    // synchronously to the widget.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
}

// Popup menus are top-level widgets, so the first visible one found is the open menu; null while
// none is open.
QMenu *shownmenu()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *menu = qobject_cast<QMenu *>(w); menu && menu->isVisible())
            return menu;
    return nullptr;
}

// Reads the saved file the way the program reads a guide; the callers check the result for null
// before use.
std::unique_ptr<tstartplanning> readback(const QString &path)
{
    return GuideContext::readguide(path).doc;
}

// The guide's header fields as the writer puts them (the items live in the tree meanwhile).
QByteArray snapshot(const tstartplanning &guide)
{
    // Any write error is ignored. The bytes serve only to compare before and after, so any change
    // to a header field shows as a difference.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    writeguide(guide, buffer, &error);
    return buffer.data();
}

} // namespace

// "Titels en Vormgeving", the look's context menus and the restrictions, driven as the author
// drives them in the main window.
class tst_look : public QObject
{
    Q_OBJECT

private:
    // Begun once for the whole case, with init and end around each test; its folder holds the
    // guide and the written pictures.
    mainwindowtest m_test;
    std::unique_ptr<TstarterForm> m_form;
    // Created new in each init and dropped in cleanup, so answers left over from one test never
    // reach the next.
    std::unique_ptr<FakeLookDialogs> m_dialogs;

    // Where saveguide writes and where readback reads in the save tests.
    QString guidepath() const { return m_test.dir->filePath("begin.rto"); }
    TForm2 *form2() const { return m_form->lookcommands()->form2(); }
    LookCommands *commands() const { return m_form->lookcommands(); }

    // Opens "Titels en vormgeving" from the authoring page's button and runs `step` in it.
    void indialog(const std::function<void(TForm2 *)> &step)
    {
        // The step gets the dialog object from LookCommands, not the bare modal widget, so it can
        // reach the named fields.
        whenmodal([this, step](QWidget *) { step(form2()); });
        click(m_form->makepage()->lookbutton());
    }
    void start(const std::function<void(tstartplanning &)> &adjust = {})
    {
        // Two top-level items, the first with one child, in a window of 1024 by 740; `adjust`
        // edits the guide before it is shown.
        m_test.startwith(m_form, "A(A1),B", QSize(1024, 740), adjust);
    }
    QString picture(const char *name, QColor colour, const char *format, QSize size = QSize(6, 4))
    {
        // Returns an empty path when the write fails, so a picker fed with it gets no usable file.
        const QString path = m_test.dir->filePath(QString::fromLatin1(name));
        if (!writefile(path, picturebytes(colour, format, size)))
            return QString();
        return path;
    }

private slots:
    void initTestCase() { m_test.begin(); }
    void init()
    {
        QVERIFY(m_test.init());
        // Non-interactive, an input box returns the answer set by setNextAnswer and records each
        // prompt in asked().
        InputBox::setInteractive(false);
        InputBox::clearasked();
        m_dialogs = std::make_unique<FakeLookDialogs>();
    }
    void cleanup()
    {
        if (m_form && m_form->guide())
            m_form->guide()->changed = false;
        m_form.reset();
        m_dialogs.reset();
        m_test.end();
    }

    // Every field changed by mouse and keyboard, "OK", saved and read back.
    void everyfieldthroughok()
    {
        // Left holds a bitmap and middle a JPEG while right is empty, so exactly the first two
        // removers show at first.
        start([](tstartplanning &g) {
            g.titletext1 = "Routello";
            g.leftbitmap = picturebytes(Qt::red, "BMP");
            g.middlejpeg = std::make_unique<tjpegplaatje>(picturebytes(Qt::green, "JPEG"));
        });
        const QString png = picture("zon.png", Qt::yellow, "PNG");
        const QString jpeg = picture("lucht.JPG", Qt::blue, "JPEG", QSize(40, 30));
        // The 20-pixel bold font is queued once per font field, each with its own colour (0, 0,
        // 0x10 + i), so the saved colours show which picker answer landed where.
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(20);
        font.setBold(true);
        for (int i = 0; i < TForm2::fontcount; ++i)
            m_dialogs->fonts.enqueue({ font, QColor(0, 0, 0x10 + i) });
        // Consumed in click order: header (BitBtn2), hour, minute and second hands (BitBtn6, 7,
        // 8), then heading (BitBtn4) and list (BitBtn3). The saved values below confirm that
        // order.
        m_dialogs->colours << QColor(1, 2, 3) << QColor(4, 5, 6) << QColor(7, 8, 9)
                           << QColor(10, 11, 12) << QColor(13, 14, 15) << QColor(16, 17, 18);
        // The PNG answers the right place (SpeedButton8) and the 40 by 30 JPEG the background
        // (BitBtn5).
        m_dialogs->files << png << jpeg;

        indialog([&](TForm2 *f) {
            QCOMPARE(f->Edit1->text(), QStringLiteral("Routello"));
            // The removers show exactly for the places that hold a picture.
            QVERIFY(f->Button1->isVisible() && f->Button2->isVisible());
            QVERIFY(!f->Button3->isVisible());
            retype(f->Edit1, "Rekenen");
            retype(f->Edit2, "groep 5");
            retype(f->Edit6, "breuken");
            // These three clicks take the first three queued fonts; the four on the second tab
            // take the rest.
            for (int i : { TForm2::titlefont1, TForm2::titlefont2, TForm2::titlefont3 })
                click(f->fontbutton(TForm2::fontfield(i)));
            click(f->CheckBox1);
            click(f->BitBtn2);
            // The first queued colour, chosen as the header colour, already shows on the dialog's
            // clock.
            QCOMPARE(f->clock()->facecolour(), QColor(1, 2, 3));
            click(f->Button2); // middle removed
            QVERIFY(!f->Button2->isVisible());
            click(f->SpeedButton8); // right: a PNG becomes a bitmap
            QVERIFY(f->Button3->isVisible());
            click(f->CheckBox2);
            click(f->BitBtn6);
            click(f->BitBtn7);
            click(f->BitBtn8);
            QCOMPARE(f->clock()->hourhandcolour(), QColor(4, 5, 6));

            // The list texts, list fonts and background sit on the second tab.
            f->tabs()->setCurrentIndex(1);
            retype(f->Edit4, "Inhoud");
            retype(f->Edit3, "van de les");
            for (int i : { TForm2::listtitlefont, TForm2::listsubtitlefont, TForm2::itemfont,
                     TForm2::textcaptionfont })
                click(f->fontbutton(TForm2::fontfield(i)));
            click(f->BitBtn4);
            click(f->BitBtn3);
            // Only the header's colour reaches the clock's face.
            QCOMPARE(f->clock()->facecolour(), QColor(1, 2, 3));
            click(f->BitBtn5);
            QVERIFY(f->Button4->isVisible());
            // The background JPEG shows in the preview as nearly pure blue; the margins allow for
            // JPEG loss.
            const QColor shown = f->preview()->grab().toImage().pixelColor(5, 5);
            QVERIFY(shown.blue() > 240 && shown.red() < 16 && shown.green() < 16);
            retype(f->Edit5, " www.school .nl/ upd ");
            click(f->OKBtn);
        });

        // After "OK" the new texts, the right picture and the hidden clock show on the header and
        // both pages before any save.
        tstartplanning *g = m_form->guide();
        QVERIFY(g->changed);
        QCOMPARE(m_form->headerpanel()->titleline(0)->text(), QStringLiteral("Rekenen"));
        QCOMPARE(m_form->makepage()->listtitle()->text(), QStringLiteral("Inhoud"));
        QCOMPARE(m_form->testpage()->listsubtitle()->text(), QStringLiteral("van de les"));
        QVERIFY(m_form->headerpanel()->rightpicture()->isVisibleTo(m_form->headerpanel()));
        QVERIFY(!m_form->headerpanel()->clock()->isVisibleTo(m_form->headerpanel()));

        QVERIFY(m_form->saveguide());
        const auto saved = readback(guidepath());
        QVERIFY(saved);
        QCOMPARE(saved->titletext1, QStringLiteral("Rekenen"));
        QCOMPARE(saved->titletext2, QStringLiteral("groep 5"));
        QCOMPARE(saved->titletext3, QStringLiteral("breuken"));
        QCOMPARE(saved->listtitle, QStringLiteral("Inhoud"));
        QCOMPARE(saved->listsubtitle, QStringLiteral("van de les"));
        QCOMPARE(saved->updateaddress, QStringLiteral("www.school.nl/upd"));
        QVERIFY(!saved->centretitles);
        QVERIFY(!saved->showclock);
        // Colours are stored with red in the lowest byte: QColor(1, 2, 3) is saved as 0x030201.
        QCOMPARE(saved->headercolour, 0x030201);
        QCOMPARE(saved->hourhandcolour, 0x060504);
        QCOMPARE(saved->minutehandcolour, 0x090807);
        QCOMPARE(saved->secondhandcolour, 0x0C0B0A);
        QCOMPARE(saved->headingcolour, 0x0F0E0D);
        QCOMPARE(saved->listcolour, 0x121110);
        const guidefont *fonts[] = { &saved->titlefont1, &saved->titlefont2, &saved->titlefont3,
            &saved->listtitlefont, &saved->listsubtitlefont, &saved->itemfont,
            &saved->textcaptionfont };
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(fonts[i]->name, QStringLiteral("Liberation Serif"));
            // A pixel size of 20 is stored as a height of -20. Each font colour (0, 0, 0x10 + i)
            // is saved as (0x10 + i) << 16, so i = 0 gives 0x100000.
            QCOMPARE(fonts[i]->height, -20);
            QCOMPARE(fonts[i]->style, qint32(guidefont::bold));
            QCOMPARE(fonts[i]->colour, qint32((0x10 + i) << 16));
        }
        // Left keeps its untouched bitmap, middle is empty after its remover, right holds the PNG
        // converted to a bitmap, and the background stays a JPEG.
        QVERIFY(saved->leftbitmap && !saved->leftjpeg);
        QVERIFY(!saved->middlebitmap && !saved->middlejpeg);
        QVERIFY(saved->rightbitmap && !saved->rightjpeg);
        QCOMPARE(QImage::fromData(*saved->rightbitmap, "BMP").pixelColor(0, 0), QColor(Qt::yellow));
        QVERIFY(saved->backgroundjpeg && !saved->backgroundbitmap);
        // The background bytes equal the file that was written, so a JPEG is kept as it is, not
        // re-encoded.
        QCOMPARE(saved->backgroundjpeg->data(), picturebytes(Qt::blue, "JPEG", QSize(40, 30)));
    }

    // "Annuleren" leaves the guide as it was, and the next opening shows the guide, not the
    // edits that were cancelled.
    void cancelkeepseverything()
    {
        // The byte snapshot taken here is compared after the cancel; the green colour answers the
        // BitBtn2 click in the cancelled dialog.
        start([](tstartplanning &g) { g.middlebitmap = picturebytes(Qt::red, "BMP"); });
        const QByteArray before = snapshot(*m_form->guide());
        m_dialogs->colours << QColor(Qt::green);
        indialog([&](TForm2 *f) {
            retype(f->Edit1, "weg");
            click(f->Button2);
            click(f->BitBtn2);
            click(f->CancelBtn);
        });
        QVERIFY(!m_form->guide()->changed);
        QCOMPARE(snapshot(*m_form->guide()), before);
        // A second opening must show the guide again, so edits to the dialog's working copy do not
        // survive "Annuleren".
        indialog([&](TForm2 *f) {
            QVERIFY(f->Edit1->text() != QStringLiteral("weg"));
            QVERIFY(f->Button2->isVisible());
            QCOMPARE(f->headercolour(), m_form->guide()->headercolour);
            click(f->CancelBtn);
        });
    }

    // A picture that does not load keeps the one before and says why.
    void failedpicturekeepsold()
    {
        start([](tstartplanning &g) { g.leftbitmap = picturebytes(Qt::red, "BMP"); });
        const QString broken = m_test.dir->filePath("kapot.jpg");
        // The file ends in .jpg but holds text, so loading it as a picture fails.
        QVERIFY(writefile(broken, "geen plaatje"));
        m_dialogs->files << broken;
        MessageDialog::clearshown();
        indialog([&](TForm2 *f) {
            click(f->BitBtn1);
            QVERIFY(f->Button1->isVisible());
            // Inside the dialog the working left picture still has its bitmap after the failed
            // load.
            QVERIFY(f->workingpicture(pictureplace::left).bitmap);
            click(f->OKBtn);
        });
        // The single error message is counted after the dialog closes; clearshown above keeps
        // earlier messages out of the count.
        QCOMPARE(MessageDialog::shown().size(), 1);
        QCOMPARE(MessageDialog::shown().first().type, MessageDialog::Error);
        QCOMPARE(*m_form->guide()->leftbitmap, picturebytes(Qt::red, "BMP"));
    }

    // Each restriction flag at 0 disables exactly its controls in the dialog.
    void restrictions_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QStringList>("locked");
        // Row n sets restrictions[n - 1] to false; the "none" row leaves every flag as it was and
        // expects nothing locked.
        QTest::newRow("1 plaatjes kop en klok") << 1
            << QStringList { "BitBtn1", "SpeedButton7", "SpeedButton8", "Button1", "Button2",
                   "Button3", "CheckBox2", "BitBtn6", "BitBtn7", "BitBtn8" };
        QTest::newRow("2 layout titels kop") << 2
            << QStringList { "BitBtn2", "SpeedButton1", "SpeedButton2", "SpeedButton3", "CheckBox1" };
        QTest::newRow("3 titels") << 3 << QStringList { "Edit1", "Edit2", "Edit6" };
        QTest::newRow("4 www adres") << 4 << QStringList { "Edit5" };
        QTest::newRow("5 lay-out titels") << 5
            << QStringList { "SpeedButton5", "BitBtn4", "BitBtn3", "SpeedButton9" };
        QTest::newRow("6 titels items") << 6 << QStringList { "Edit4", "Edit3" };
        QTest::newRow("7 achtergrond") << 7 << QStringList { "BitBtn5", "Button4" };
        QTest::newRow("8 layout items") << 8 << QStringList { "SpeedButton6" };
        QTest::newRow("none") << 0 << QStringList {};
    }
    void restrictions()
    {
        QFETCH(int, flag);
        QFETCH(QStringList, locked);
        start([flag](tstartplanning &g) {
            if (flag)
                g.restrictions[std::size_t(flag - 1)] = false;
        });
        indialog([&](TForm2 *f) {
            // SpeedButton4 is in no row's list, so it must stay enabled whichever flag is off.
            const QStringList all { "BitBtn1", "SpeedButton7", "SpeedButton8", "Button1",
                "Button2", "Button3", "CheckBox2", "BitBtn6", "BitBtn7", "BitBtn8", "BitBtn2",
                "SpeedButton1", "SpeedButton2", "SpeedButton3", "CheckBox1", "Edit1", "Edit2",
                "Edit6", "Edit5", "SpeedButton5", "BitBtn4", "BitBtn3", "SpeedButton9", "Edit4",
                "Edit3", "BitBtn5", "Button4", "SpeedButton6", "SpeedButton4" };
            for (const QString &name : all) {
                auto *w = f->findChild<QWidget *>(name);
                QVERIFY2(w, qPrintable(name));
                // Each control must be enabled exactly when the row does not list it, which also
                // catches a flag locking too much.
                QCOMPARE(w->isEnabled(), !locked.contains(name));
            }
            click(f->CancelBtn);
        });
    }

    // Flag 9 at 0: saving keeps the pane sizes the file had; flag 2 at 0: the title places.
    void savingkeepslockedlayout()
    {
        // restrictions[8] is flag 9 and restrictions[1] is flag 2. The pane and title layout is
        // changed on screen afterwards and the guide marked changed, so the save really writes yet
        // must keep the file's values.
        start([](tstartplanning &g) {
            g.restrictions[8] = false;
            g.restrictions[1] = false;
            g.treewidth = 250;
            g.leftmargin = 33;
            g.titleleft2 = 300;
            g.centretitles = false;
        });
        m_form->tabbar()->setCurrentIndex(1);
        m_form->testpage()->settreecolumnwidth(140);
        m_form->headerpanel()->titleline(1)->move(20, 60);
        m_form->guide()->changed = true;
        QVERIFY(m_form->saveguide());
        const auto saved = readback(guidepath());
        QCOMPARE(saved->treewidth, 250);
        QCOMPARE(saved->leftmargin, 33);
        QCOMPARE(saved->titleleft2, 300);
    }

    // Each context entry acts at once, shows its result and marks the guide changed.
    void contextentries_data()
    {
        // Entries are found by object name, and those names do not always follow the row captions,
        // so each row pairs the caption with its name.
        QTest::addColumn<QString>("entry");
        QTest::newRow("Kleur kop") << "Kleurkop1";
        QTest::newRow("Kleur urenwijzer") << "Kleururenwijzer2";
        QTest::newRow("Kleur minutenwijzer") << "Kleururenwijzer1";
        QTest::newRow("kleur secondenwijzer") << "kleursecondenwijzer1";
        QTest::newRow("Kleur itemlijst") << "Kleur1";
        QTest::newRow("Achtergrondkleur") << "Achtergrondkleur1";
        QTest::newRow("Font eerste regel") << "Fonteersteregel1";
        QTest::newRow("Font derde regel") << "Fontderderegel1";
        QTest::newRow("Font itemlijst") << "Font10";
        QTest::newRow("Font titel") << "Fonttitel1";
        QTest::newRow("Font subtitel") << "Fontsubtitel1";
        QTest::newRow("Tekst tweede regel") << "teksttweederegel1";
        QTest::newRow("Tekst titel") << "eksttitel1";
        QTest::newRow("Tekst subtitel") << "ekstsubtitel1";
        QTest::newRow("Teksten centreren") << "tekstencentreren1";
        QTest::newRow("Toon klok") << "toonklok1";
    }
    void contextentries()
    {
        QFETCH(QString, entry);
        start();
        QAction *action = m_form->findChild<QAction *>(entry);
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        QFont font(QStringLiteral("Liberation Mono"));
        font.setPixelSize(17);
        // One colour, one font and one text answer are queued, so whichever picker an entry asks
        // for is answered. The clock and centring flags are kept to check the toggles.
        m_dialogs->colours << QColor(0x11, 0x22, 0x33);
        m_dialogs->fonts.enqueue({ font, QColor(Qt::red) });
        InputBox::clearasked();
        InputBox::setNextAnswer(true, QStringLiteral("Nieuwe tekst"));
        tstartplanning *g = m_form->guide();
        const bool clock = g->showclock;
        const bool centred = g->centretitles;
        QVERIFY(!g->changed);
        action->trigger();
        QVERIFY(g->changed);

        HeaderPanel *header = m_form->headerpanel();
        const QColor chosen(0x11, 0x22, 0x33);
        if (entry == "Kleurkop1") {
            // The chosen colour (0x11, 0x22, 0x33) is stored as 0x332211, and the clock face
            // follows the header colour.
            QCOMPARE(g->headercolour, 0x332211);
            QCOMPARE(header->colour(), chosen);
            QCOMPARE(header->clock()->facecolour(), chosen);
        } else if (entry == "Kleururenwijzer2") {
            QCOMPARE(header->clock()->hourhandcolour(), chosen);
        } else if (entry == "Kleururenwijzer1") {
            QCOMPARE(header->clock()->minutehandcolour(), chosen);
        } else if (entry == "kleursecondenwijzer1") {
            QCOMPARE(header->clock()->secondhandcolour(), chosen);
        } else if (entry == "Kleur1") {
            QCOMPARE(m_form->testtree()->palette().color(QPalette::Base), chosen);
            QCOMPARE(m_form->authoringtree()->palette().color(QPalette::Base), chosen);
        } else if (entry == "Achtergrondkleur1") {
            for (QLabel *l : { m_form->makepage()->listtitle(), m_form->testpage()->listsubtitle() })
                QCOMPARE(l->palette().color(QPalette::Window), chosen);
        } else if (entry.startsWith("Font")) {
            // Every row starting with "Font" has its widget in this map.
            const QMap<QString, QFont> shown {
                { "Fonteersteregel1", header->titleline(0)->font() },
                { "Fontderderegel1", header->titleline(2)->font() },
                { "Font10", m_form->testtree()->font() },
                { "Fonttitel1", m_form->makepage()->listtitle()->font() },
                { "Fontsubtitel1", m_form->testpage()->listsubtitle()->font() },
            };
            QCOMPARE(shown[entry].family(), QStringLiteral("Liberation Mono"));
            QCOMPARE(shown[entry].pixelSize(), 17);
        } else if (entry == "tekstencentreren1") {
            // This branch must come before the text branch below, since "tekstencentreren1" also
            // starts with "tekst".
            QCOMPARE(g->centretitles, !centred);
        } else if (entry.startsWith("tekst") || entry.startsWith("ekst")) {
            // One prompt, "Geef naam", titled with the entry's own text, answered with "Nieuwe
            // tekst".
            QCOMPARE(InputBox::asked().size(), 1);
            QCOMPARE(InputBox::asked().first().prompt, QStringLiteral("Geef naam"));
            QCOMPARE(InputBox::asked().first().title, action->text());
            // The second header line for the second-line entry, the test page's list title for the
            // title entry, and the authoring page's list subtitle otherwise.
            if (entry == "teksttweederegel1")
                QCOMPARE(header->titleline(1)->text(), QStringLiteral("Nieuwe tekst"));
            else if (entry == "eksttitel1")
                QCOMPARE(m_form->testpage()->listtitle()->text(), QStringLiteral("Nieuwe tekst"));
            else
                QCOMPARE(m_form->makepage()->listsubtitle()->text(), QStringLiteral("Nieuwe tekst"));
        } else if (entry == "toonklok1") {
            QCOMPARE(g->showclock, !clock);
            QCOMPARE(header->clock()->isVisibleTo(header), !clock);
        }
    }

    // A cancelled dialog changes nothing and leaves the guide unchanged.
    void cancelledentrychangesnothing()
    {
        start();
        const QByteArray before = snapshot(*m_form->guide());
        // Nothing is queued in the fakes and no input answer is set, so each of the three entries
        // ends as cancelled.
        for (QAction *a : { commands()->Kleurkop1, commands()->Fonttitel1, commands()->eksttitel1 })
            a->trigger();
        QVERIFY(!m_form->guide()->changed);
        QCOMPARE(snapshot(*m_form->guide()), before);
    }

    // Right-clicks on the header, a list heading, both trees and a background area open the
    // right menus.
    void menusonthesurfaces()
    {
        start();
        // The test page is shown and the short wait lets its widgets become visible before they
        // are right-clicked.
        m_form->tabbar()->setCurrentIndex(1);
        QTest::qWait(50);
        struct place {
            QWidget *widget;
            const char *menu;
        };
        // A title line opens the same menu as the header it sits on.
        const place places[] = {
            { m_form->headerpanel(), "PopupMenu3" },
            { m_form->headerpanel()->titleline(0), "PopupMenu3" },
            { m_form->testpage()->listtitle(), "PopupMenu2" },
            { m_form->testtree()->viewport(), "PopupMenu1" },
        };
        for (const place &p : places) {
            QVERIFY(p.widget->isVisible());
            rightclick(p.widget, QPoint(3, 3));
            QTRY_VERIFY(shownmenu());
            QCOMPARE(shownmenu()->objectName(), QString::fromLatin1(p.menu));
            // Closing each menu keeps shownmenu from finding the previous one on the next click.
            shownmenu()->close();
        }
        // The background area is not right-clicked; the test checks that the background picture
        // action is enabled and attached to it.
        QWidget *area = m_form->testpage()->backgroundarea(TestPage::leftstrip);
        QVERIFY(m_form->testpage()->backgroundpictureaction()->isEnabled());
        QVERIFY(area->actions().contains(m_form->testpage()->backgroundpictureaction()));
        // Back on the authoring page, whose list subtitle opens the same list menu, holding the
        // list font and list colour entries.
        m_form->tabbar()->setCurrentIndex(0);
        QTest::qWait(50);
        rightclick(m_form->makepage()->listsubtitle(), QPoint(3, 3));
        QTRY_VERIFY(shownmenu());
        QCOMPARE(shownmenu()->objectName(), QStringLiteral("PopupMenu2"));
        shownmenu()->close();
        QVERIFY(m_form->makepage()->popupmenu()->actions().contains(commands()->Font10));
        QVERIFY(m_form->makepage()->popupmenu()->actions().contains(commands()->Kleur1));
    }

    // The picture entries hand the editor the place's picture and size; its result replaces
    // the place and is shown.
    void pictureentries()
    {
        // Left starts as a JPEG so the first editor can be checked to receive that kind; the 30 by
        // 20 bitmap answers the second editor's open button.
        start([](tstartplanning &g) { g.leftjpeg = std::make_unique<tjpegplaatje>(picturebytes(Qt::red, "JPEG")); });
        const QString bmp = picture("rechts.bmp", Qt::green, "BMP", QSize(30, 20));
        m_dialogs->files << bmp;
        QSize target;
        // Clearing and confirming in the editor empties the place of both kinds and hides its
        // picture on the header.
        whenmodal([&](QWidget *w) {
            auto *editor = qobject_cast<Tpictureform *>(w);
            QVERIFY(editor);
            QVERIFY(editor->picture().isjpeg());
            click(editor->clearbutton());
            click(editor->okbutton());
        });
        commands()->BeeldLinks1->trigger();
        QVERIFY(!m_form->guide()->leftjpeg && !m_form->guide()->leftbitmap);
        QVERIFY(m_form->guide()->changed);
        QVERIFY(!m_form->headerpanel()->leftpicture()->isVisibleTo(m_form->headerpanel()));

        whenmodal([&](QWidget *w) {
            auto *editor = qobject_cast<Tpictureform *>(w);
            // The editor's target size labels are read as whole numbers and compared with the size
            // the commands give for the right place.
            target = QSize(editor->targetwidthlabel()->text().toInt(),
                editor->targetheightlabel()->text().toInt());
            click(editor->openbutton());
            click(editor->okbutton());
        });
        commands()->BeeldRechts1->trigger();
        QCOMPARE(target, commands()->targetsize(pictureplace::right));
        QVERIFY(m_form->guide()->rightbitmap);
        QVERIFY(m_form->headerpanel()->rightpicture()->isVisibleTo(m_form->headerpanel()));

        // Cancel keeps what the place held.
        whenmodal([&](QWidget *w) {
            auto *editor = qobject_cast<Tpictureform *>(w);
            click(editor->clearbutton());
            click(editor->cancelbutton());
        });
        m_form->testpage()->backgroundpictureaction()->trigger();
        QVERIFY(m_form->guide()->rightbitmap);
    }
};

// Defines main, which creates the application and runs the private slots; the moc include is
// needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(tst_look)
#include "tst_look.moc"
