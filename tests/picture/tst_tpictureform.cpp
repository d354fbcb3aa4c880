/*
 * Tests the picture editor dialog Tpictureform through real input: mouse clicks on its buttons,
 * Escape, Return and Alt mnemonics. FakeLookDialogs answers the file dialog from a queue of paths
 * and records the filters and start folders it was given. Message boxes are made non-interactive
 * once for the run, and their record is cleared before each case. Some cases show a free-standing
 * form. Others go through the static edit via the edit helper, which hands the modal dialog to a
 * drive function and then checks the caller's slot after OK or Cancel. Picture files are written
 * to one temporary folder.
 */
#include "fakelookdialogs.h"
#include "modaldriver.h"
#include "picture/pictureload.h"
#include "picture/windows/tpictureform.h"
#include "picturebytes.h"
#include "tempguide.h"
#include "widgets/messagedialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

// The picture editor driven as the author drives it: mouse clicks on its buttons, keys, real
// picture files answered through the file dialog's seam, and the caller's slot before and after.
class tst_tpictureform : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Made fresh in init and dropped in cleanup, so queued answers and recorded filters never
    // carry into the next case.
    std::unique_ptr<FakeLookDialogs> m_dialogs;

    // Writes a dark red picture of the given size and format. openshowsthepicture looks for that
    // colour at the preview's centre.
    QString picturefile(const QString &name, QSize size, const char *format = "PNG")
    {
        const QString path = m_dir.filePath(name);
        writebytes(path, picturebytes(Qt::darkRed, format, size));
        return path;
    }
    // Holds only BMP bytes, in dark blue, so it can be told apart from files opened during a case.
    static pictureslot bitmapslot(QSize size)
    {
        pictureslot slot;
        slot.bitmap = picturebytes(Qt::darkBlue, "BMP", size);
        return slot;
    }
    static void click(QPushButton *button)
    {
        // Fails the case when the button is hidden, rather than clicking a widget the user could
        // not reach.
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Runs Tpictureform::edit on `slot` and lets `drive` act on the dialog once it shows.
    bool edit(pictureslot &slot, const std::function<void(Tpictureform &)> &drive)
    {
        bool accepted = false;
        // The target size 640 x 120 is what schoonthenok expects in the target labels. A dialog
        // that never shows records a failure.
        const bool shown = drivemodal<Tpictureform>(
            [&] { accepted = Tpictureform::edit(nullptr, slot, QSize(640, 120)); }, drive);
        if (!shown)
            QTest::qFail("the dialog did not show", __FILE__, __LINE__);
        return accepted;
    }

private slots:
    // Turned off for the whole run, so an error box does not wait for a user and a case can go on
    // and inspect shown().
    void initTestCase() { MessageDialog::setInteractive(false); }
    void init()
    {
        MessageDialog::clearshown();
        m_dialogs = std::make_unique<FakeLookDialogs>();
    }
    void cleanup() { m_dialogs.reset(); }

    void emptyform()
    {
        Tpictureform form;
        form.settargetsize(QSize(1024, 96));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Picture Editor"));
        // With no picture, the paint box is hidden and both size labels show "...". The panel must
        // be 289 x 305, the size the fit is computed for.
        QVERIFY(!form.paintbox()->isVisible());
        QCOMPARE(form.picturewidthlabel()->text(), QStringLiteral("..."));
        QCOMPARE(form.pictureheightlabel()->text(), QStringLiteral("..."));
        QCOMPARE(form.targetwidthlabel()->text(), QStringLiteral("1024"));
        QCOMPARE(form.targetheightlabel()->text(), QStringLiteral("96"));
        QCOMPARE(form.paintbox()->parentWidget()->size(), QSize(289, 305));
        QVERIFY(!form.helpbutton()->isVisible());
    }

    // "Openen" with a chosen file: sizes shown and the paint box placed by the fit, for bitmaps
    // and JPEG pictures alike.
    void openshowsthepicture_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("box");
        // The boxes are fit results in the 289 x 305 panel. 100 x 50 stays unscaled and centred at
        // (94, 127). 578 x 305 is halved to 289 x 152 at y 76. 289 x 10 is not smaller than the
        // panel, so it is stretched to its own size.
        QTest::newRow("100x50") << QByteArray("BMP") << QSize(100, 50) << QRect(94, 127, 100, 50);
        QTest::newRow("578x305") << QByteArray("PNG") << QSize(578, 305) << QRect(0, 76, 289, 152);
        QTest::newRow("289x10") << QByteArray("PNG") << QSize(289, 10) << QRect(0, 147, 289, 10);
        QTest::newRow("jpeg 578x305")
            << QByteArray("JPEG") << QSize(578, 305) << QRect(0, 76, 289, 152);
    }
    void openshowsthepicture()
    {
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QFETCH(QRect, box);
        Tpictureform form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The extension is the lower-cased format, for example plaatje.jpeg for JPEG.
        const QString path = picturefile("plaatje." + format.toLower(), size, format.constData());
        m_dialogs->files.enqueue(path);
        click(form.openbutton());
        QCOMPARE(m_dialogs->filters.last(), pictureload::filter());
        QCOMPARE(form.picturewidthlabel()->text(), QString::number(size.width()));
        QCOMPARE(form.pictureheightlabel()->text(), QString::number(size.height()));
        QVERIFY(form.paintbox()->isVisible());
        QCOMPARE(form.paintbox()->geometry(), box);
        QCOMPARE(form.picture().isjpeg(), format == "JPEG");
        // What the preview shows is the picture, stretched or not.
        const QImage shown = form.paintbox()->grab().toImage();
        // Checking the grabbed centre against dark red, within 8 to allow for JPEG loss, shows
        // that the picture is actually drawn and not only placed.
        const QColor centre = shown.pixelColor(shown.rect().center());
        QVERIFY2(qAbs(centre.red() - QColor(Qt::darkRed).red()) < 8, qPrintable(centre.name()));
        QVERIFY(MessageDialog::shown().isEmpty());
    }

    void nextopenstartsinthelastfolder()
    {
        Tpictureform form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Only one path is queued. The second click finds the queue empty and counts as a cancel,
        // yet it must start in the folder of the first file.
        m_dialogs->files.enqueue(picturefile("eerste.png", QSize(4, 4)));
        click(form.openbutton());
        click(form.openbutton()); // cancelled: the picture stays
        QCOMPARE(m_dialogs->filestarts.last(), m_dir.path());
        QCOMPARE(form.picturewidthlabel()->text(), QStringLiteral("4"));
    }

    void schoonthenok()
    {
        pictureslot slot = bitmapslot(QSize(30, 20));
        const bool accepted = edit(slot, [](Tpictureform &form) {
            QCOMPARE(form.picturewidthlabel()->text(), QStringLiteral("30"));
            QCOMPARE(form.targetwidthlabel()->text(), QStringLiteral("640"));
            QCOMPARE(form.targetheightlabel()->text(), QStringLiteral("120"));
            // Clearing and then OK must leave the caller's slot empty.
            click(form.clearbutton());
            QVERIFY(!form.paintbox()->isVisible());
            QCOMPARE(form.picturewidthlabel()->text(), QStringLiteral("..."));
            click(form.okbutton());
        });
        QVERIFY(accepted);
        QVERIFY(slot.empty());
    }

    void schoonthencancel_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }
    void schoonthencancel()
    {
        QFETCH(bool, escape);
        pictureslot slot = bitmapslot(QSize(30, 20));
        const QByteArray before = *slot.bitmap;
        // Both Cancel and Escape must reject the dialog and leave the slot's bytes as they were,
        // though the form was cleared.
        const bool accepted = edit(slot, [&](Tpictureform &form) {
            click(form.clearbutton());
            if (escape)
                QTest::keyClick(&form, Qt::Key_Escape);
            else
                click(form.cancelbutton());
        });
        QVERIFY(!accepted);
        QCOMPARE(slot.bitmap, std::optional<QByteArray>(before));
    }

    // A file that cannot be read is reported; the picture that was there stays.
    void failedloadkeepsthepicture()
    {
        pictureslot slot = bitmapslot(QSize(30, 20));
        const QByteArray before = *slot.bitmap;
        const QString text = m_dir.filePath("notitie.gif");
        // notitie.gif holds text, so the load fails. Exactly one error box titled Fout must
        // appear. The 30 x 20 picture stays shown, and Return then accepts with the original
        // bytes.
        writebytes(text, "geen plaatje");
        m_dialogs->files.enqueue(text);
        const bool accepted = edit(slot, [&](Tpictureform &form) {
            click(form.openbutton());
            QCOMPARE(MessageDialog::shown().size(), 1);
            const MessageDialog::Record &message = MessageDialog::shown().first();
            QCOMPARE(message.type, MessageDialog::Error);
            QCOMPARE(message.title, QStringLiteral("Fout"));
            QVERIFY2(message.text.startsWith("Het plaatje " + text + " kan niet worden gelezen"),
                qPrintable(message.text));
            QCOMPARE(form.picturewidthlabel()->text(), QStringLiteral("30"));
            QVERIFY(form.paintbox()->isVisible());
            QTest::keyClick(&form, Qt::Key_Return);
        });
        QVERIFY(accepted);
        QCOMPARE(slot.bitmap, std::optional<QByteArray>(before));
    }

    // "OK" hands over what was opened: a JPEG file as JPEG, a PNG file as a bitmap. Enter is OK,
    // also right after the click on "Openen".
    void openedpicturehandedover_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("jpeg") << QByteArray("JPEG");
        QTest::newRow("png") << QByteArray("PNG");
    }
    void openedpicturehandedover()
    {
        QFETCH(QByteArray, format);
        pictureslot slot = bitmapslot(QSize(8, 8));
        const QString path = picturefile("nieuw." + format.toLower(), QSize(50, 40), format.constData());
        m_dialogs->files.enqueue(path);
        const bool accepted = edit(slot, [](Tpictureform &form) {
            click(form.openbutton());
            QCOMPARE(form.picturewidthlabel()->text(), QStringLiteral("50"));
            // Focus stays on Openen after the click, so Return there must accept the dialog rather
            // than open again. QTRY waits for the focus to settle.
            QTRY_COMPARE(form.focusWidget(), form.openbutton());
            QTest::keyClick(form.openbutton(), Qt::Key_Return);
        });
        QVERIFY(accepted);
        // A JPEG file is handed over as its own bytes with no bitmap; a PNG file arrives as BMP
        // bytes.
        if (format == "JPEG") {
            QVERIFY(slot.isjpeg());
            QVERIFY(!slot.bitmap);
            QCOMPARE(slot.jpeg->data(), readbytes(path));
        } else {
            QVERIFY(!slot.jpeg);
            QVERIFY(slot.bitmap->startsWith("BM"));
        }
        QCOMPARE(slot.image().size(), QSize(50, 40));
    }

    // The dialog works on a copy: a picture opened and then cancelled never reaches the caller.
    void cancelafteropenkeepstheslot()
    {
        pictureslot slot = bitmapslot(QSize(8, 8));
        const QByteArray before = *slot.bitmap;
        m_dialogs->files.enqueue(picturefile("ander.png", QSize(20, 20)));
        // Opening replaces the form's picture only. Cancel must leave the caller's 8 x 8 bytes
        // unchanged.
        const bool accepted = edit(slot, [](Tpictureform &form) {
            click(form.openbutton());
            QCOMPARE(form.picturewidthlabel()->text(), QStringLiteral("20"));
            click(form.cancelbutton());
        });
        QVERIFY(!accepted);
        QCOMPARE(slot.bitmap, std::optional<QByteArray>(before));
    }

    void mnemonicsopenandclear()
    {
        Tpictureform form;
        form.setpicture(bitmapslot(QSize(10, 10)));
        form.show();
        form.activateWindow();
        // The window must be active before the Alt keys are sent. Alt+S clears the picture and
        // Alt+O opens the queued 12 x 9 file.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
        // A mnemonic presses its button as a short animated click.
        QTRY_VERIFY(form.picture().empty());
        m_dialogs->files.enqueue(picturefile("sneltoets.png", QSize(12, 9)));
        QTest::keyClick(&form, Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(form.pictureheightlabel()->text(), QStringLiteral("9"));
    }
};

// Creates a full application, which the shown widgets need.
QTEST_MAIN(tst_tpictureform)
#include "tst_tpictureform.moc"
