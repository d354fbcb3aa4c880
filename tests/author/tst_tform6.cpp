#include "recordingplatform.h"
#include "guidebuilder.h"
#include "tempguide.h"

#include "author/tform6.h"
#include "model/guidecontext.h"
#include "model/settings.h"
#include "model/tstartplanning.h"
#include "platform/desktop/desktopplatform.h"
#include "platform/helpfile.h"
#include "widgets/treestate.h"
#include "widgets/widgetguidetree.h"
#include "widgets/messagedialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

// "Relatieve paden" as the author uses it: the check boxes and buttons clicked with the mouse
// on the modal dialog, over a guide whose items live in the authoring tree.
class tst_tform6 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void guidewithoutfile();
    void startsuncheckedandkeepsticks();
    void chosengroupsonly();
    void cancelchangesnothing();
    void programlocations_data();
    void programlocations();
    void help();
    void sameasroutellorelative();

private:
    // Shows the dialog through the menu command and lets `drive` work on it once it is up.
    bool runcommand(const std::function<void(TForm6 &)> &drive);
    tstarter *item(const QString &caption) const
    {
        return treestate::nodeitem(findnode(&m_tree, caption));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    QTreeWidget m_tree;
    // The dialog's command works on the shown guide, whose lists come from the tree.
    widgetguidetree m_nodes { &m_tree };
    GuideContext m_context;
    tstartplanning *m_guide = nullptr;
    QWidget m_window;
    RecordingPlatform m_platform;
    const QString m_home = QDir::currentPath();
    bool m_shown = false;
};

namespace
{

// Clicks a check box on its box, as a user does (its label may be narrower than the widget).
void click(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

void click(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

QList<bool> ticks(const TForm6 &form)
{
    return { form.CheckBox1()->isChecked(), form.CheckBox2()->isChecked(),
        form.CheckBox3()->isChecked(), form.CheckBox4()->isChecked(),
        form.CheckBox5()->isChecked() };
}

} // namespace

void tst_tform6::initTestCase()
{
    MessageDialog::setInteractive(false);
    setactiveplatform(&m_platform);
    m_window.resize(400, 300);
    m_window.show();
}

void tst_tform6::init()
{
    MessageDialog::clearshown();
    m_platform.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_root = QDir(m_dir->path()).canonicalPath();
    setprogramfolder(m_root + "/programma");
    QVERIFY(QDir().mkpath(m_root + "/programma"));
    settings() = tsettings();

    // A guide A(A1),B saved in gidsen/, naming files beside it and below it; while the author
    // works, the tree holds the items and the item lists are empty.
    m_context.settree(&m_nodes);
    m_context.replace(buildguide("A(A1),B"));
    m_guide = m_context.guide();
    m_guide->filename = m_root + "/gidsen/les.rto";
    m_guide->fullpath = m_guide->filename;
    for (tstarter *it : { m_guide->root->children.at(0),
             m_guide->root->children.at(0)->children.at(0), m_guide->root->children.at(1) }) {
        it->numoradocument = m_root + "/gidsen/data/" + it->caption + ".sta";
        it->curvixini = m_root + "/ini/curvix.ini";
        it->extraprogram = m_root + "/programma/extra.exe";
        it->curvixdocument = "C:\\Lessen\\grafiek.cvx";
    }
    treestate::vultreeview(&m_tree, m_guide->root);
    clearitemlists(m_guide->root);
    m_guide->changed = false;
}

void tst_tform6::cleanup()
{
    treestate::cleartree(&m_tree);
    m_context.reset();
    m_guide = nullptr;
    QDir::setCurrent(m_home);
}

void tst_tform6::cleanupTestCase()
{
    setactiveplatform(nullptr);
    setprogramfolder(QString());
}

bool tst_tform6::runcommand(const std::function<void(TForm6 &)> &drive)
{
    m_shown = false;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *form = qobject_cast<TForm6 *>(QApplication::activeModalWidget());
        if (!form || !form->isVisible())
            return;
        poll.stop();
        m_shown = true;
        drive(*form);
        // A failed check in `drive` must not leave the test waiting on the modal dialog.
        if (form->isVisible())
            form->reject();
    });
    poll.start();
    const bool hasfile = !m_guide->filename.isEmpty();
    const bool accepted = Verandermappen1Click(&m_window, m_context);
    if (hasfile && !m_shown)
        QTest::qFail("the dialog did not show", __FILE__, __LINE__);
    return accepted;
}

void tst_tform6::guidewithoutfile()
{
    m_guide->filename.clear();
    m_guide->fullpath.clear();
    QVERIFY(!runcommand([](TForm6 &) {}));
    QVERIFY(!m_shown);
    QCOMPARE(MessageDialog::shown().size(), 1);
    const MessageDialog::Record &warning = MessageDialog::shown().first();
    QCOMPARE(warning.type, MessageDialog::Warning);
    QCOMPARE(warning.title, QStringLiteral("Waarschuwing"));
    QCOMPARE(warning.text, QStringLiteral("Bewaar het bestand eerst op schijf"));
    QCOMPARE(warning.buttons, MessageDialog::Ok);
    QVERIFY(!m_guide->changed);
    QCOMPARE(item("A")->numoradocument, m_root + "/gidsen/data/A.sta");
}

void tst_tform6::startsuncheckedandkeepsticks()
{
    // Runs first: the boxes start unchecked; the last one shows the guide's own flag.
    m_guide->saverelative = true;
    QVERIFY(runcommand([](TForm6 &form) {
        QCOMPARE(form.windowTitle(), QStringLiteral("Relatieve paden"));
        QStringList lines;
        for (const QLabel *label : form.findChildren<QLabel *>())
            lines.append(label->text());
        QCOMPARE(lines,
            QStringList(
                { "Relatieve paden worden gegeven op basis van de map waarin de routello staat.",
                    "Relatieve paden maken het gemakkelijker om een routello te verplaatsen." }));
        QCOMPARE(form.CheckBox1()->text(), QStringLiteral("Namen bestanden"));
        QCOMPARE(form.CheckBox2()->text(), QStringLiteral("Namen inifiles"));
        QCOMPARE(form.CheckBox3()->text(), QStringLiteral("Naam extra programma"));
        QCOMPARE(form.CheckBox4()->text(), QStringLiteral("Plek basis software"));
        QCOMPARE(form.CheckBox5()->text(), QStringLiteral("Nieuwe Bestanden relatief bewaren"));
        QCOMPARE(form.OKButton()->text(), QStringLiteral("OK"));
        QCOMPARE(form.CancelButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(form.HelpButton()->text(), QStringLiteral("&Help"));
        QCOMPARE(ticks(form), QList<bool>({ false, false, false, false, true }));

        click(form.CheckBox1());
        click(form.CheckBox3());
        click(form.CheckBox5());
        click(form.OKButton());
    }));
    QVERIFY(m_guide->changed);
    QVERIFY(!m_guide->saverelative);

    // The next opening shows the same ticks; the last box again follows the guide.
    m_guide->saverelative = true;
    QVERIFY(!runcommand([](TForm6 &form) {
        QCOMPARE(ticks(form), QList<bool>({ true, false, true, false, true }));
        click(form.CheckBox3());
        click(form.CheckBox2());
        click(form.CancelButton());
    }));
    // Ticks changed before "Cancel" stay as well, as on a dialog that was only hidden.
    QVERIFY(!runcommand([](TForm6 &form) {
        QCOMPARE(ticks(form), QList<bool>({ true, true, false, false, true }));
        // Escape cancels; clear the ticks for the tests that follow.
        click(form.CheckBox1());
        click(form.CheckBox2());
        QTest::keyClick(&form, Qt::Key_Escape);
    }));
}

void tst_tform6::chosengroupsonly()
{
    m_guide->saverelative = false;
    settings().bewaarrelatief = false;
    QVERIFY(runcommand([](TForm6 &form) {
        QCOMPARE(ticks(form), QList<bool>({ false, false, false, false, false }));
        click(form.CheckBox2());
        click(form.CheckBox5());
        // Return presses the default button "OK".
        form.CheckBox5()->setFocus();
        QTest::keyClick(&form, Qt::Key_Return);
    }));
    QVERIFY(m_guide->changed);
    QVERIFY(m_guide->saverelative);
    QVERIFY(settings().bewaarrelatief);
    QVERIFY(!QFileInfo::exists(settingspath()));
    // Every node's item, nested ones too: the settings files only.
    for (const char *caption : { "A", "A1", "B" }) {
        const tstarter *it = item(caption);
        QCOMPARE(it->curvixini, QStringLiteral("..\\ini\\curvix.ini"));
        QCOMPARE(it->numoradocument, m_root + "/gidsen/data/" + caption + ".sta");
        QCOMPARE(it->extraprogram, m_root + "/programma/extra.exe");
        QCOMPARE(it->curvixdocument, QStringLiteral("C:\\Lessen\\grafiek.cvx"));
    }
    QVERIFY(m_guide->root->children.isEmpty()); // the tree stays the only holder of the structure

    // Then the documents and the program: a name made relative is never changed again.
    QVERIFY(runcommand([](TForm6 &form) {
        click(form.CheckBox2());
        click(form.CheckBox1());
        click(form.CheckBox3());
        click(form.OKButton());
    }));
    QCOMPARE(item("A1")->numoradocument, QStringLiteral("data\\A1.sta"));
    QCOMPARE(item("A1")->extraprogram, QStringLiteral("..\\programma\\extra.exe"));
    QCOMPARE(item("A1")->curvixini, QStringLiteral("..\\ini\\curvix.ini"));
    QCOMPARE(item("B")->curvixdocument, QStringLiteral("C:\\Lessen\\grafiek.cvx"));

    QVERIFY(runcommand([](TForm6 &form) {
        click(form.CheckBox1());
        click(form.CheckBox3());
        click(form.OKButton());
    }));
}

void tst_tform6::cancelchangesnothing()
{
    QVERIFY(!runcommand([](TForm6 &form) {
        click(form.CheckBox1());
        click(form.CheckBox2());
        click(form.CheckBox3());
        click(form.CheckBox4());
        click(form.CheckBox5());
        click(form.CancelButton());
    }));
    QVERIFY(!m_guide->changed);
    QVERIFY(!m_guide->saverelative);
    QCOMPARE(item("A")->numoradocument, m_root + "/gidsen/data/A.sta");
    QCOMPARE(item("A")->curvixini, m_root + "/ini/curvix.ini");
    QVERIFY(!QFileInfo::exists(settingspath()));
    QVERIFY(MessageDialog::shown().isEmpty());

    QVERIFY(!runcommand([](TForm6 &form) {
        QCOMPARE(ticks(form), QList<bool>({ true, true, true, true, false }));
        for (QCheckBox *box :
            { form.CheckBox1(), form.CheckBox2(), form.CheckBox3(), form.CheckBox4() })
            click(box);
        click(form.CancelButton());
    }));
}

void tst_tform6::programlocations_data()
{
    QTest::addColumn<bool>("writable");
    QTest::newRow("saved") << true;
    QTest::newRow("cannot save") << false;
}

void tst_tform6::programlocations()
{
    QFETCH(bool, writable);
    if (!writable) {
        // A program folder that is a file: guide.INI cannot be written there.
        QVERIFY(writebytes(m_root + "/plain", "file"));
        setprogramfolder(m_root + "/plain");
    }
    const QString prog = programfolder();
    settings().stored[tsettings::numora] = prog + "bin/NUMORA.EXE";
    settings().stored[tsettings::gc] = "CURVIX.EXE";
    settings().stored[tsettings::kaart] = "C:\\Prog\\Atlaro.exe";

    QVERIFY(runcommand([](TForm6 &form) {
        QCOMPARE(ticks(form), QList<bool>({ false, false, false, false, false }));
        click(form.CheckBox4());
        click(form.OKButton());
    }));
    QCOMPARE(settings().stored[tsettings::numora], QStringLiteral("bin\\NUMORA.EXE"));
    QCOMPARE(settings().stored[tsettings::gc], QStringLiteral("CURVIX.EXE"));
    QCOMPARE(settings().stored[tsettings::kaart], QStringLiteral("C:\\Prog\\Atlaro.exe"));
    // No item name was chosen.
    QCOMPARE(item("A")->numoradocument, m_root + "/gidsen/data/A.sta");
    if (writable) {
        QVERIFY(MessageDialog::shown().isEmpty());
        const QByteArray ini = readbytes(settingspath());
        QVERIFY2(ini.contains("NUMORA=bin\\NUMORA.EXE"), ini.constData());
        QVERIFY2(ini.contains("BEWAARRELATIEF=0"), ini.constData());
    } else {
        QCOMPARE(MessageDialog::shown().size(), 1);
        QCOMPARE(MessageDialog::shown().first().type, MessageDialog::Plain);
        QCOMPARE(MessageDialog::shown().first().text,
            QStringLiteral("Saving does not work. The file guide"));
    }

    QVERIFY(runcommand([](TForm6 &form) {
        click(form.CheckBox4());
        click(form.CancelButton());
    }) == false);
}

void tst_tform6::help()
{
    QVERIFY(!runcommand([this](TForm6 &form) {
        click(form.HelpButton());
        // The manual's section opens beside the dialog, which stays for the author's choice.
        QVERIFY(form.isVisible());
        QCOMPARE(m_platform.opens.size(), 1);
        QCOMPARE(m_platform.opens.first().target,
            helpurlfor(QCoreApplication::applicationFilePath(), helptopic::relativepaths));
        click(form.CancelButton());
    }));
    QVERIFY(!m_guide->changed);
}

void tst_tform6::sameasroutellorelative()
{
    // A guide file with names on this system, on a Windows drive, relative and nested.
    const QString in = m_root + "/gidsen/les.rto";
    QVERIFY(writeguideat(in, "A(A1(A1a)),B", [&](tstartplanning &g) {
        g.saverelative = true;
        tstarter *a1 = g.root->children.at(0)->children.at(0);
        a1->numoradocument = m_root + "/gidsen/data/som.sta";
        a1->curvixini = m_root + "/INI/curvix.ini";
        a1->extraprogram = m_root + "/programma/extra.exe";
        a1->children.at(0)->atlarodocument = "C:\\Kaarten\\wereld.atl";
        g.root->children.at(1)->mediafile = m_root + "/media/film.avi";
        g.root->children.at(1)->numoraini = "ini\\numora.ini";
    }));

    // The author opens it and converts the files and the settings files.
    treestate::cleartree(&m_tree);
    guidereadresult read = readguidefile(in);
    QVERIFY(read.doc);
    m_context.replace(std::move(read.doc));
    m_guide = m_context.guide();
    treestate::vultreeview(&m_tree, m_guide->root);
    clearitemlists(m_guide->root);
    QVERIFY(runcommand([](TForm6 &form) {
        QCOMPARE(ticks(form), QList<bool>({ false, false, false, false, true }));
        click(form.CheckBox1());
        click(form.CheckBox2());
        click(form.OKButton());
    }));
    treestate::createtreefrom(&m_tree, m_guide->root);
    m_guide->fullpath = m_root + "/gidsen/dialoog.rto";
    QString error;
    QVERIFY2(writeguidefile(*m_guide, &error), qPrintable(error));
    clearitemlists(m_guide->root);

    // The command on the same file, written beside it, gives the same bytes.
    QProcess routello;
    routello.start(QStringLiteral(ROUTELLO_CLI),
        { "relative", in, m_root + "/gidsen/opdracht.rto", "--inifiles", "--files" });
    QVERIFY(routello.waitForFinished(60000));
    QCOMPARE(routello.exitCode(), 0);
    const QByteArray dialog = readbytes(m_root + "/gidsen/dialoog.rto");
    QCOMPARE(readbytes(m_root + "/gidsen/opdracht.rto"), dialog);
    QVERIFY(dialog.contains("data\\som.sta"));
    QVERIFY(dialog.contains("..\\INI\\curvix.ini"));
    QVERIFY(dialog.contains("C:\\Kaarten\\wereld.atl"));
    QVERIFY(dialog.contains((m_root + "/programma/extra.exe").toUtf8()));

    QVERIFY(runcommand([](TForm6 &form) {
        click(form.CheckBox1());
        click(form.CheckBox2());
        click(form.CancelButton());
    }) == false);
}

QTEST_MAIN(tst_tform6)
#include "tst_tform6.moc"
