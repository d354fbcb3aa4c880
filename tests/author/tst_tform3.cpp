/*
 * Tests the program-location dialog TForm3 by clicking and typing on it, over a temporary program
 * folder and a search tree built once in initTestCase. For modal runs, whenshown queues the
 * driving step before the blocking TForm3::Inifile1Click call, and the step runs once the dialog
 * is visible. init gives each test the default settings by deleting the settings file and
 * reloading. DriveSearchDialog searches only the temporary tree, at zero pace except in
 * progressandcancel. The checks read the written settings bytes and the values in settings().
 */
#include "author/tform3.h"
#include "model/settings.h"
#include "package/windows/drivesearchdialog.h"
#include "widgets/filenameedit.h"
#include "widgets/messagedialog.h"

#include "datedfile.h"
#include "tempguide.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace
{

void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// On its box: a check box reacts to its box and text only, not to the rest of its row.
void click(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Runs `step` once the dialog is shown and on screen.
void whenshown(QWidget *(*find)(), const std::function<void(QWidget *)> &step)
{
    // The zero-delay timer fires only after the caller has entered the dialog's modal loop, and
    // QTRY_VERIFY then polls until find() returns a visible widget.
    QTimer::singleShot(0, [find, step] {
        QTRY_VERIFY(find() && find()->isVisible());
        // find() is called again rather than kept, so the step gets whichever widget is the active
        // one at this moment.
        step(find());
    });
}

// While Inifile1Click runs its dialog modally, that dialog is the active modal widget, so it
// serves as the `find` for whenshown.
QWidget *activemodal()
{
    return QApplication::activeModalWidget();
}

} // namespace

// The program-location dialog, driven as the author drives it.
class tst_tform3 : public QObject
{
    Q_OBJECT

private:
    // Every path below lives in this directory, which is removed with its contents when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    QString m_tree; // where "Automatisch vullen" looks
    QString m_folder; // the program folder, with guide.INI

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_folder = m_dir.filePath("inst");
        m_tree = m_dir.filePath("schijf");
        QVERIFY(QDir().mkpath(m_folder));
        // The recent date passes autofill's age check; LECTORO's 2002 date is the "too old" case
        // that autofill leaves alone.
        const QDateTime recent(QDate(2015, 3, 1), QTime(0, 0));
        QVERIFY(writedatedfile(m_tree + "/Programma's/Curvix/curvix.exe", recent));
        QVERIFY(writedatedfile(m_tree + "/Programma's/Kaarten/ATLARO", recent));
        QVERIFY(writedatedfile(
            m_tree + "/Programma's/Oud/LECTORO", QDateTime(QDate(2002, 1, 1), QTime(0, 0))));
        // NUMORA.EXE sits beside the program, so autofill does not search for it.
        QVERIFY(writedatedfile(m_folder + "/NUMORA.EXE", recent));
        // The 40 nested folders give the drive search many steps, so the progress label in
        // progressandcancel has time to change before the cancel.
        for (int i = 0; i < 40; ++i)
            QVERIFY(QDir().mkpath(m_tree + QStringLiteral("/map%1/sub").arg(i)));
        setprogramfolder(m_folder);
        DriveSearchDialog::setRootsForTests({ m_tree });
        // Desktop entries then land under m_dir/data, where associationsbox reads
        // routello-numora.desktop.
        qputenv("XDG_DATA_HOME", m_dir.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toUtf8());
        // Messages are recorded for MessageDialog::shown() instead of waiting for a click.
        MessageDialog::setInteractive(false);
    }

    void init()
    {
        // Without a file, loadsettings gives the defaults; autofill also relies on this file not
        // existing until OK.
        QFile::remove(settingspath());
        loadsettings();
        // A zero pace lets searches finish at once; progressandcancel alone slows them down.
        DriveSearchDialog::setPaceForTests(0, 0);
        MessageDialog::clearshown();
    }

    void layout()
    {
        TForm3 form;
        form.fill(settings());
        const QStringList labels { "Numora", "Curvix", "Breinix", "Kaart", "Lectoro", "Tutorix",
            "Notaro" };
        QStringList shown;
        for (QLabel *label : form.findChildren<QLabel *>())
            shown << label->text();
        for (const QString &label : labels)
            QVERIFY2(shown.contains(label), qPrintable(label));
        QVERIFY(shown.contains("Geef de plek aan waar de programma's staan"));
        QCOMPARE(form.edit(tsettings::gc)->objectName(), QStringLiteral("LMDFileOpenEdit1"));
        QCOMPARE(form.edit(tsettings::gc)->text(), QStringLiteral("CURVIX.EXE"));
        QCOMPARE(form.edit(tsettings::rvf)->text(), QStringLiteral("notaro.exe"));
        QCOMPARE(form.CheckBox1()->text(), QStringLiteral("Menu Routello tonen"));
        QVERIFY(form.CheckBox1()->isChecked());
        QCOMPARE(form.CheckBox2()->text(), QStringLiteral("Associaties Windows"));
        for (QPushButton *button : form.findChildren<QPushButton *>())
            if (button->text() == "Help")
                QVERIFY(button->isHidden());
        // A screenshot is written only when ROUTELLO_SCREENSHOTS names a folder.
        if (!qEnvironmentVariableIsEmpty("ROUTELLO_SCREENSHOTS")) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.grab().save(qEnvironmentVariable("ROUTELLO_SCREENSHOTS") + "/tform3.png");
        }
    }

    void okandcancel()
    {
        // OK: typed texts and the check box reach guide.INI and the absolute paths.
        whenshown(activemodal, [](QWidget *dialog) {
            auto *form = qobject_cast<TForm3 *>(dialog);
            QVERIFY(form);
            QCOMPARE(form->windowTitle(), QStringLiteral("Plek Basissoftware"));
            QLineEdit *edit = form->edit(tsettings::mindmap)->edit();
            edit->selectAll();
            QTest::keyClicks(edit, "..\\Basis\\Breinix.exe");
            click(form->CheckBox1());
            click(form->okbutton());
        });
        // The call blocks in the dialog's modal loop and returns true because the step pressed OK.
        QVERIFY(TForm3::Inifile1Click(nullptr, "&Plek Basissoftware", QString()));
        const QByteArray written = readbytes(settingspath());
        QVERIFY2(written.contains("MINDMAP=..\\Basis\\Breinix.exe"), written.constData());
        QVERIFY(written.contains("MENUROUTELLO=0"));
        // The relative text resolves against the program folder: dir/inst with
        // ..\Basis\Breinix.exe gives dir/Basis/Breinix.exe.
        QCOMPARE(settings().absolute[tsettings::mindmap], m_dir.filePath("Basis/Breinix.exe"));
        // Reloading from the file shows that the relative text, not the absolute path, was stored.
        loadsettings();
        QCOMPARE(settings().stored[tsettings::mindmap], QStringLiteral("..\\Basis\\Breinix.exe"));

        // Annuleren: the file stays as it was, also after edits.
        whenshown(activemodal, [](QWidget *dialog) {
            auto *form = qobject_cast<TForm3 *>(dialog);
            QCOMPARE(
                form->edit(tsettings::mindmap)->text(), QStringLiteral("..\\Basis\\Breinix.exe"));
            QVERIFY(!form->CheckBox1()->isChecked());
            QTest::keyClicks(form->edit(tsettings::numora)->edit(), "x");
            click(form->cancelbutton());
        });
        // A false return means the dialog was cancelled, and the bytes still match those written
        // by the earlier OK.
        QVERIFY(!TForm3::Inifile1Click(nullptr, "&Plek Basissoftware", QString()));
        QCOMPARE(readbytes(settingspath()), written);
        // The "x" typed before cancelling is not kept.
        QCOMPARE(settings().stored[tsettings::numora], QStringLiteral("NUMORA.EXE"));
    }

    void associationsbox()
    {
        // Ticked once, it stays ticked and registers on every OK.
        whenshown(activemodal, [](QWidget *dialog) {
            auto *form = qobject_cast<TForm3 *>(dialog);
            QVERIFY(!form->CheckBox2()->isChecked());
            click(form->CheckBox2());
            click(form->okbutton());
        });
        QVERIFY(TForm3::Inifile1Click(nullptr, "Plek &Basissoftware", QString()));
        const QByteArray desktop
            = readbytes(m_dir.filePath("data/applications/routello-numora.desktop"));
        // The Exec line holds the absolute program path followed by the %f file placeholder.
        QVERIFY(desktop.contains("Exec=" + QFile::encodeName(m_folder) + "/NUMORA.EXE %f"));
        QVERIFY(!MessageDialog::shown().isEmpty()); // the skipped programs are told
        whenshown(activemodal, [](QWidget *dialog) {
            auto *form = qobject_cast<TForm3 *>(dialog);
            QCOMPARE(form->windowTitle(), QStringLiteral("Plek Basissoftware"));
            QVERIFY(form->CheckBox2()->isChecked());
            click(form->cancelbutton());
        });
        QVERIFY(!TForm3::Inifile1Click(nullptr, "Plek &Basissoftware", QString()));
        // The second opening kept the tick, so the same dialog instance carries its state; it is
        // unticked here so later tests start unticked.
        TForm3::instance(nullptr)->CheckBox2()->setChecked(false);
    }

    void autofill()
    {
        TForm3 form;
        form.fill(settings());
        form.edit(tsettings::mindmap)->setText("/bestaat/niet/BREINIX.exe");
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The search runs inside this click, so the fields can be checked right after it.
        click(form.Button2());
        QCOMPARE(form.edit(tsettings::gc)->text(), m_tree + "/Programma's/Curvix/curvix.exe");
        QCOMPARE(form.edit(tsettings::kaart)->text(), m_tree + "/Programma's/Kaarten/ATLARO");
        // Found beside the program: not searched. Not found or too old: left as it was.
        QCOMPARE(form.edit(tsettings::numora)->text(), QStringLiteral("NUMORA.EXE"));
        QCOMPARE(
            form.edit(tsettings::mindmap)->text(), QStringLiteral("/bestaat/niet/BREINIX.exe"));
        QCOMPARE(form.edit(tsettings::vragen)->text(), QStringLiteral("LECTORO"));
        // Nothing is saved before OK.
        QVERIFY(!QFileInfo::exists(settingspath()));
    }

    void progressandcancel()
    {
        TForm3 form;
        form.fill(settings());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A slow pace keeps the progress dialog up long enough to watch it and press its cancel
        // button.
        DriveSearchDialog::setPaceForTests(1, 40);
        bool seen = false;
        // This runs from the event processing of the search while click(form.Button2()) below has
        // not yet returned.
        QTimer::singleShot(0, [&] {
            QProgressDialog *progress = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT(
                (progress = form.findChild<QProgressDialog *>()) && progress->isVisible(), 5000);
            // The window answers meanwhile: the label follows the folders being searched.
            QTRY_VERIFY(progress->labelText().contains("Zoeken naar "));
            const QString first = progress->labelText();
            QTRY_VERIFY(progress->labelText() != first);
            QPushButton *cancel = nullptr;
            for (QPushButton *button : progress->findChildren<QPushButton *>())
                if (button->text() == "Annuleren")
                    cancel = button;
            QVERIFY(cancel);
            seen = true;
            click(cancel);
        });
        QElapsedTimer timer;
        timer.start();
        click(form.Button2());
        QVERIFY(seen);
        // The 30-second bound shows that cancelling ends the search early instead of letting it
        // walk every folder.
        QVERIFY(timer.elapsed() < 30000);
        // A cancelled search changes no field: the default texts CURVIX.EXE and Atlaro remain.
        QCOMPARE(form.edit(tsettings::gc)->text(), QStringLiteral("CURVIX.EXE"));
        QCOMPARE(form.edit(tsettings::kaart)->text(), QStringLiteral("Atlaro"));
    }

    void browse()
    {
        FileNameEdit edit;
        int tag = -1;
        QStringList changes;
        QObject::connect(
            &edit, &FileNameEdit::textChanged, [&](const QString &t) { changes << t; });
        QObject::connect(&edit, &FileNameEdit::doubleClicked, [&](int t) { tag = t; });
        // The tag set here is what doubleClicked passes back, checked as 7 at the end.
        edit.setTag(7);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QTest::keyClicks(edit.edit(), "ab");
        // textChanged fires on every keystroke, giving one entry per typed letter.
        QCOMPARE(changes, (QStringList { "a", "ab" }));
        // The browse button takes this name without asking, and the ".." is resolved:
        // dir/inst/../inst/NUMORA.EXE becomes dir/inst/NUMORA.EXE.
        FileNameEdit::setNextFileName(m_folder + "/../inst/NUMORA.EXE");
        click(edit.button());
        QCOMPARE(edit.text(), m_folder + "/NUMORA.EXE");
        // An empty name behaves like a cancelled browse, so the text stays as it was.
        FileNameEdit::setNextFileName(QString()); // cancelled
        click(edit.button());
        QCOMPARE(edit.text(), m_folder + "/NUMORA.EXE");
        QTest::mouseDClick(edit.edit(), Qt::LeftButton, {}, edit.edit()->rect().center());
        QCOMPARE(tag, 7);
    }
};

// QTEST_MAIN creates the QApplication that the widgets and modal loops need.
QTEST_MAIN(tst_tform3)
#include "tst_tform3.moc"
