#include "callbacktree.h"
#include "model/filecollection.h"
#include "model/guidecontext.h"
#include "model/settings.h"
#include "package/windows/packagemenu.h"
#include "package/windows/tmaakzipform.h"
#include "package/zippackage.h"
#include "packageguides.h"
#include "ziptools.h"
#include "run/filecheckcommand.h"
#include "run/tform5.h"
#include "widgets/messagedialog.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace
{

QStringList members(const QString &archive)
{
    QProcess p;
    p.start("unzip", { "-Z1", archive });
    p.waitForFinished();
    QStringList names
        = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    names.sort();
    return names;
}

QStringList column(const QTreeWidget *list, int c)
{
    QStringList out;
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        out.append(list->topLevelItem(r)->text(c));
    return out;
}

// A mouse click on the check box of a row, where the style draws it.
void clickcheckbox(QTreeWidget *list, QTreeWidgetItem *row)
{
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualItemRect(row);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box
        = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
}

// Calls `act` on the modal dialog of type T once it shows.
template <typename T> void whenshown(const std::function<void(T *)> &act)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start();
}

} // namespace

// The zip dialog and the "Zipbestand maken" command driven as the author does: real guides and
// files, mouse clicks on the rows' check boxes after sorting, the archive checked with unzip.
class tst_tmaakzipform : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<tstartplanning> m_guide;
    QString at(const QString &relative) const { return m_dir->filePath(relative); }

    // A guide whose collection order is not the order of the file names: zeta before alfa,
    // a picture in a sub-folder, a document above the guide's folder.
    void makeguide()
    {
        m_guide = emptyguide();
        additem(*m_guide, m_guide->root, "Z", kindmedia)->mediafile = "zeta.rvf";
        additem(*m_guide, m_guide->root, "A", kindmedia)->mediafile = "Alfa.rvf";
        additem(*m_guide, m_guide->root, "P", kindmedia)->mediafile = "plaatjes\\a.jpg";
        additem(*m_guide, m_guide->root, "B", kindassociation)->associationfile = at("Data/b.doc");
        for (const char *f : { "Les/zeta.rvf", "Les/Alfa.rvf", "Data/b.doc" })
            QVERIFY(makefile(at(f)));
        QVERIFY(makefile(at("Les/plaatjes/a.jpg"), 2048));
        QVERIFY(saveguideat(*m_guide, at("Les/Guide1.RTO")));
    }

private slots:
    void initTestCase() { MessageDialog::setInteractive(false); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        MessageDialog::clearshown();
        makeguide();
    }

    // Rows sorted by file name with the four columns as set; ticked unless above the guide's
    // folder; the header names the lower-case archive.
    void fillsRows()
    {
        const filecollection files = collectfiles(*m_guide, "/");
        QVERIFY(!files.failed());
        Tmaakzipform form;
        form.fill(files, archivename(m_guide->fullpath));
        QTreeWidget *list = form.ListView1();
        QCOMPARE(form.Label1()->text(),
            QStringLiteral("Het Zip bestand %1 zal worden aangemaakt.").arg(at("Les/guide1.zip")));
        QCOMPARE(column(list, 0),
            QStringList({ "a.jpg", "Alfa.rvf", "b.doc", "Guide1.RTO", "zeta.rvf" }));
        const QString outside = "..\\Data\\  \u2192 _buiten"
            + QDir::toNativeSeparators(at("Data/")).replace(u'/', u'\\');
        QCOMPARE(column(list, 1), QStringList({ "plaatjes\\", "", outside, "", "" }));
        QCOMPARE(column(list, 3),
            QStringList({ "2048", "10", "10", QString::number(QFileInfo(m_guide->fullpath).size()),
                "10" }));
        QCOMPARE(list->topLevelItem(0)->text(2),
            QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
        QList<Qt::CheckState> ticks;
        for (int r = 0; r < 5; ++r)
            ticks.append(list->topLevelItem(r)->checkState(0));
        QCOMPARE(ticks,
            QList<Qt::CheckState>(
                { Qt::Checked, Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Checked }));
        const QStringList captions { "Bestand", "Pad", "Datum", "Omvang" };
        const int widths[] = { 164, 163, 80, 70 };
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(list->headerItem()->text(c), captions.at(c));
            // The date column grows only when the system's short date would be cut off.
            if (c == 2)
                QVERIFY(list->columnWidth(c) >= widths[c]);
            else
                QCOMPARE(list->columnWidth(c), widths[c]);
            const bool right = c >= 2;
            QCOMPARE(bool(list->topLevelItem(0)->textAlignment(c) & Qt::AlignRight), right);
        }
        QVERIFY(form.zipbutton()->isDefault());
        if (qEnvironmentVariableIsSet("ZIPFORM_SCREENSHOT")) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.grab().save(qEnvironmentVariable("ZIPFORM_SCREENSHOT"));
        }
    }

    // Unticking rows after sorting leaves out exactly those files: the row decides, not its
    // place; a second run adds and replaces and never removes a member.
    void zipsTickedRows()
    {
        const filecollection files = collectfiles(*m_guide, "/");
        Tmaakzipform form;
        form.fill(files, archivename(m_guide->fullpath));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTreeWidget *list = form.ListView1();
        clickcheckbox(list, list->topLevelItem(4)); // zeta.rvf, collected first
        QCOMPARE(list->topLevelItem(4)->checkState(0), Qt::Unchecked);
        // A click on the row and the space bar toggle too: tick the outside file.
        const QRect outsiderow = list->visualItemRect(list->topLevelItem(2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
            QPoint(list->columnWidth(0) / 2, outsiderow.center().y()));
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->topLevelItem(2)->checkState(0), Qt::Checked);
        QTest::mouseClick(form.zipbutton(), Qt::LeftButton);

        QVERIFY(!form.isVisible());
        QCOMPARE(MessageDialog::shown().size(), 1);
        QCOMPARE(MessageDialog::shown().first().text, QStringLiteral("Aantal gezipte bestanden 4"));
        QCOMPARE(MessageDialog::shown().first().title, QStringLiteral("Informatie"));
        const QString archive = at("Les/guide1.zip");
        QCOMPARE(unziptest(archive), 0);
        const QString outside = "_buiten" + at("Data/b.doc");
        QCOMPARE(
            members(archive), QStringList({ "Alfa.rvf", "Guide1.RTO", outside, "plaatjes/a.jpg" }));

        // Again with every row unticked but zeta: the old members stay.
        Tmaakzipform again;
        again.fill(files, archive);
        for (int r = 0; r < 4; ++r)
            again.ListView1()->topLevelItem(r)->setCheckState(0, Qt::Unchecked);
        again.OKBtnClick();
        QCOMPARE(MessageDialog::shown().last().text, QStringLiteral("Aantal gezipte bestanden 1"));
        QCOMPARE(members(archive).size(), 5);
    }

    // A file gone between collecting and zipping: an error naming it, no count, no archive.
    void vanishedFile()
    {
        const filecollection files = collectfiles(*m_guide, "/");
        QVERIFY(QFile::remove(at("Les/Alfa.rvf")));
        Tmaakzipform form;
        form.fill(files, archivename(m_guide->fullpath));
        form.OKBtnClick();
        QCOMPARE(MessageDialog::shown().size(), 1);
        QCOMPARE(MessageDialog::shown().first().type, MessageDialog::Error);
        QVERIFY(MessageDialog::shown().first().text.contains(at("Les/Alfa.rvf")));
        QVERIFY(!QFileInfo::exists(at("Les/guide1.zip")));
    }

    // A link in the guide's folder to a file elsewhere is listed as an outside file: unticked,
    // its "Pad" saying where the archive would keep it.
    void linkLeavingTheFolder()
    {
        QVERIFY(QFile::link("../Data/b.doc", at("Les/link.doc")));
        additem(*m_guide, m_guide->root, "L", kindassociation)->associationfile = "link.doc";
        QVERIFY(saveguideat(*m_guide, at("Les/Guide1.RTO")));
        const filecollection files = collectfiles(*m_guide, "/");
        Tmaakzipform form;
        form.fill(files, archivename(m_guide->fullpath));
        QTreeWidgetItem *row = form.rowof(files.files.size() - 1);
        QCOMPARE(row->text(0), QStringLiteral("link.doc"));
        QCOMPARE(row->text(1),
            "  \u2192 _buiten" + QDir::toNativeSeparators(at("Data/")).replace(u'/', u'\\'));
        QCOMPARE(row->checkState(0), Qt::Unchecked);
        form.OKBtnClick();
        QVERIFY(!members(at("Les/guide1.zip")).contains("link.doc"));
    }

    // An old archive with a damaged member: "Zip" asks whether a new archive may take its
    // place; "Nee" leaves it exactly as it was, "Ja" writes a new one that passes unzip -t.
    // Members with unsafe names are dropped and named under the count.
    void damagedOldArchive_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("no") << int(MessageDialog::No);
        QTest::newRow("yes") << int(MessageDialog::Yes);
    }
    void damagedOldArchive()
    {
        QFETCH(int, answer);
        const QString archive = at("Les/guide1.zip");
        QVERIFY(makezip(archive, { { "oud.txt", QByteArray(4000, 'o') }, { "../x", "x" } }));
        QVERIFY(damagemember(archive, "oud.txt"));
        const QByteArray before = filebytes(archive);
        const filecollection files = collectfiles(*m_guide, "/");
        Tmaakzipform form;
        form.fill(files, archivename(m_guide->fullpath));
        MessageDialog::setNextAnswer(MessageDialog::Button(answer));
        form.OKBtnClick();
        const QList<MessageDialog::Record> &shown = MessageDialog::shown();
        QVERIFY(shown.size() >= 1);
        QCOMPARE(shown.first().buttons, MessageDialog::Yes | MessageDialog::No);
        QVERIFY2(shown.first().text.contains("oud.txt klopt niet")
                && shown.first().text.endsWith(
                    "\nEen nieuw zipbestand maken in plaats van het oude?"),
            qPrintable(shown.first().text));
        if (answer == MessageDialog::No) {
            QCOMPARE(shown.size(), 1);
            QCOMPARE(filebytes(archive), before);
            return;
        }
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.last().text, QStringLiteral("Aantal gezipte bestanden 4"));
        QCOMPARE(unziptest(archive), 0);
        QCOMPARE(members(archive),
            QStringList({ "Alfa.rvf", "Guide1.RTO", "plaatjes/a.jpg", "zeta.rvf" }));

        // Updated again: the unsafe member of another old archive goes, and is named.
        QVERIFY(makezip(archive, { { "oud.txt", "oud" }, { "../x", "x" } }));
        form.OKBtnClick();
        QCOMPARE(shown.last().text,
            QStringLiteral("Aantal gezipte bestanden 4\nUit het oude zipbestand weggelaten: ../x "
                           "(de naam valt buiten het archief)"));
        QCOMPARE(members(archive),
            QStringList({ "Alfa.rvf", "Guide1.RTO", "oud.txt", "plaatjes/a.jpg", "zeta.rvf" }));
    }

    // A file name with a control character stops the command after the question and the save,
    // as the file check's problems do: the error lists it, no dialog, no archive.
    void refusedName()
    {
        QVERIFY(makefile(at("Les/a\tb.txt")));
        additem(*m_guide, m_guide->root, "Tab", kindmedia)->mediafile = "a\tb.txt";
        QVERIFY(saveguideat(*m_guide, at("Les/Guide1.RTO")));
        const QList<tstarter *> items = m_guide->root->children;
        GuideContext context;
        tstartplanning *guide = m_guide.get();
        context.replace(std::move(m_guide));
        const callbacktree tree([&](tstarter *root) { root->children = items; });
        context.settree(&tree);
        clearitemlists(guide->root);
        zipcommandcalls calls;
        calls.checkfiles = [] { return true; };
        calls.saveguide = [] { return true; };
        // Closes the dialog should it show; stops with this test.
        bool dialogshown = false;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, [&] {
            if (auto *form = qobject_cast<Tmaakzipform *>(QApplication::activeModalWidget())) {
                dialogshown = true;
                form->reject();
            }
        });
        watch.start();
        QWidget parent;
        Zipbestandmaken1Click(&parent, context, calls);
        QCOMPARE(MessageDialog::shown().size(), 2);
        QCOMPARE(MessageDialog::shown().last().type, MessageDialog::Error);
        QCOMPARE(MessageDialog::shown().last().text,
            guide->filename + "  Tab  a\u2409b.txt  (stuurteken in de naam)");
        QVERIFY(!dialogshown);
        QVERIFY(!QFileInfo::exists(at("Les/guide1.zip")));
    }

    // The whole command: a check that finds problems, a "no" to the question or a save that
    // fails each stop it before anything is written; otherwise the dialog writes the archive.
    void command_data()
    {
        QTest::addColumn<bool>("checkok");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveok");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("written");
        QTest::newRow("problems") << false << int(MessageDialog::Ok) << true << 0 << false << false;
        QTest::newRow("cancelled")
            << true << int(MessageDialog::Cancel) << true << 1 << false << false;
        QTest::newRow("save failed")
            << true << int(MessageDialog::Ok) << false << 1 << true << false;
        QTest::newRow("zipped") << true << int(MessageDialog::Ok) << true << 2 << true << true;
    }
    void command()
    {
        QFETCH(bool, checkok);
        QFETCH(int, answer);
        QFETCH(bool, saveok);
        QFETCH(int, questions);
        QFETCH(bool, saved);
        QFETCH(bool, written);
        MessageDialog::setNextAnswer(MessageDialog::Button(answer));
        bool savecalled = false;
        int lists = 0;
        GuideContext context;
        tstartplanning *guide = m_guide.get();
        context.replace(std::move(m_guide));
        zipcommandcalls calls;
        calls.checkfiles = [&] { return checkok; };
        calls.saveguide = [&] {
            savecalled = true;
            return saveok;
        };
        // The main window rebuilds the lists from its tree; here the saved guide's own do.
        auto reread = readguidefile(guide->fullpath);
        const callbacktree tree([&](tstarter *root) {
            ++lists;
            root->children = reread.doc->root->children;
        });
        context.settree(&tree);
        clearitemlists(guide->root);
        bool dialogshown = false;
        whenshown<Tmaakzipform>([&](Tmaakzipform *form) {
            dialogshown = true;
            QTest::mouseClick(form->zipbutton(), Qt::LeftButton);
        });
        QWidget parent;
        Zipbestandmaken1Click(&parent, context, calls);
        QCOMPARE(MessageDialog::shown().size(), questions);
        if (questions > 0)
            QCOMPARE(MessageDialog::shown().first().text,
                QStringLiteral("De paden van de bestanden worden relatief gemaakt\n"
                               "en routello wordt op schijf bewaard. Doorgaan?"));
        QCOMPARE(savecalled, saved);
        QCOMPARE(dialogshown, written);
        QCOMPARE(QFileInfo::exists(at("Les/guide1.zip")), written);
        QCOMPARE(lists, written ? 1 : 0);
        QVERIFY(guide->root->children.isEmpty());
        if (written)
            QCOMPARE(members(at("Les/guide1.zip")),
                QStringList({ "Alfa.rvf", "Guide1.RTO", "plaatjes/a.jpg", "zeta.rvf" }));
    }

    // The check as the zip command runs it: problems fill the results window and stop the
    // command; a guide without problems shows nothing.
    void filecheck()
    {
        TForm5::setmodal(false);
        TForm5 results;
        additem(*m_guide, m_guide->root, "Weg", kindmedia)->mediafile = "weg.jpg";
        const QList<tstarter *> items = m_guide->root->children;
        GuideContext context;
        tstartplanning *guide = m_guide.get();
        context.replace(std::move(m_guide));
        const callbacktree all([&](tstarter *root) { root->children = items; });
        context.settree(&all);
        QVERIFY(runfilecheck(nullptr, context, results, false) != filecheckoutcome::clean);
        QVERIFY(guide->root->children.isEmpty());
        QVERIFY(results.isVisible());
        QVERIFY(results.lines().join(u'\n').contains(QLatin1String("weg.jpg")));
        results.hide();
        const callbacktree found([&](tstarter *root) { root->children = items.mid(0, 4); });
        context.settree(&found);
        QVERIFY(runfilecheck(nullptr, context, results, false) == filecheckoutcome::clean);
        QVERIFY(!results.isVisible());
        QVERIFY(MessageDialog::shown().isEmpty());
    }
};

QTEST_MAIN(tst_tmaakzipform)
#include "tst_tmaakzipform.moc"
