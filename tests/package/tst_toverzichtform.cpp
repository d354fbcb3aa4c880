/*
 * Tests the "Overzicht maken" options dialog and the command that runs it. The tests check the
 * default check boxes and the options that clicks produce, the overview text shown in an editor
 * window, and that cancelling builds nothing. OverzichtmakenClick only returns once its windows
 * have closed. So each test arms a polling timer through whenshown before the call, and that timer
 * clicks or reads the window once it is visible. MessageDialog is made non-interactive in init, so
 * that MessageDialog::shown() can be checked afterwards instead of a dialog waiting for input.
 */
#include "callbacktree.h"
#include "model/guidecontext.h"
#include "package/windows/packagemenu.h"
#include "package/windows/toverzichtform.h"
#include "packageguides.h"
#include "textedit/richtextedit.h"
#include "textedit/richtextpanel.h"
#include "textedit/trichviewform.h"
#include "widgets/messagedialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

namespace
{

// A click on a check box's indicator, where a user aims.
void clickbox(QCheckBox *box)
{
    // x = 8 lands on the indicator at the box's left edge, and y is the vertical middle: for a box
    // 20 pixels high the click goes to (8, 10).
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// Calls `act` on the first top-level window of type T once it shows.
template <typename T> void whenshown(const std::function<void(T *)> &act)
{
    // The timer has no parent and frees itself with deleteLater once it has found its window, so
    // each call acts on one window only.
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<T *>(w); window && window->isVisible()) {
                // The timer is stopped before act runs, so a later tick during act's event
                // processing cannot act on the same window a second time.
                timer->stop();
                timer->deleteLater();
                act(window);
                return;
            }
        }
    });
    timer->start();
}

} // namespace

// "Overzicht maken" as the author runs it: the options dialog clicked, the overview shown
// in a temporary RVF editor window that closes without a save question.
class tst_toverzichtform : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        MessageDialog::setInteractive(false);
        MessageDialog::clearshown();
    }

    void dialogDefaults()
    {
        Toverzichtform form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Overzicht maken"));
        QCOMPARE(form.CheckBox1()->text(), QStringLiteral("Tekstvenster"));
        QVERIFY(form.CheckBox1()->isChecked());
        QVERIFY(!form.CheckBox2()->isChecked());
        QVERIFY(form.CheckBox3()->isChecked());
        QVERIFY(!form.CheckBox4()->isChecked());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        clickbox(form.CheckBox2());
        clickbox(form.CheckBox1());
        if (qEnvironmentVariableIsSet("OVERVIEWFORM_SCREENSHOT"))
            form.grab().save(qEnvironmentVariable("OVERVIEWFORM_SCREENSHOT"));
        const overviewoptions o = form.options();
        // Box 2 was clicked on and box 1 off, so itemtext is false and files is true, while ontop
        // and linkedguides keep the defaults of boxes 3 and 4 checked above.
        QVERIFY(!o.itemtext && o.files && o.ontop && !o.linkedguides);
    }

    // With "Gelinkte bestanden" clicked on, the window shows the captions and file lines; it
    // has no file of its own and closes without asking; the item lists are empty afterwards.
    void showsOverview()
    {
        GuideContext context;
        context.replace(emptyguide());
        tstartplanning *guide = context.guide();
        additem(*guide, guide->root, "Plaatje", kindmedia)->mediafile = "a.jpg";
        QVERIFY(saveguideat(*guide, m_dir->filePath("g.rto")));
        // The items are kept aside and the root is emptied, so the overview can only see them
        // through the tree callback set below.
        const QList<tstarter *> items = guide->root->children;
        clearitemlists(guide->root);

        whenshown<Toverzichtform>([](Toverzichtform *form) {
            clickbox(form->CheckBox2());
            QTest::mouseClick(form->okbutton(), Qt::LeftButton);
        });
        QString shown;
        // Starts as "?" so that, if the window never shows, the comparison with an empty file name
        // fails.
        QString filename = "?";
        whenshown<Trichviewform>([&](Trichviewform *window) {
            shown = window->panel()->editor()->document()->toPlainText();
            filename = window->panel()->filename();
            window->grab().save(m_dir->filePath("overzicht.png"));
            window->close();
        });
        // When the overview asks the tree to build, the callback gives the root its saved children
        // back.
        const callbacktree tree([&](tstarter *root) { root->children = items; });
        context.settree(&tree);
        OverzichtmakenClick(nullptr, context);
        // The first line is the caption; the second is the file line, with the item name, its kind
        // and its media file.
        QCOMPARE(shown, QStringLiteral("Plaatje\nPlaatje Pictures and sound a.jpg"));
        QCOMPARE(filename, QString());
        QVERIFY(MessageDialog::shown().isEmpty());
        // The root is empty again, so the children the callback put back have been cleared by the
        // command.
        QVERIFY(guide->root->children.isEmpty());
        if (qEnvironmentVariableIsSet("OVERVIEW_SCREENSHOT"))
            QFile::copy(
                m_dir->filePath("overzicht.png"), qEnvironmentVariable("OVERVIEW_SCREENSHOT"));
    }

    void cancelShowsNothing()
    {
        GuideContext context;
        context.replace(emptyguide());
        additem(*context.guide(), context.guide()->root, "A", kindnone);
        bool built = false;
        const callbacktree tree([&](tstarter *) { built = true; });
        context.settree(&tree);
        whenshown<Toverzichtform>(
            [](Toverzichtform *form) { QTest::mouseClick(form->cancelbutton(), Qt::LeftButton); });
        OverzichtmakenClick(nullptr, context);
        // Cancelling must stop before the tree is asked to build, which would set built.
        QVERIFY(!built);
    }
};

QTEST_MAIN(tst_toverzichtform)
#include "tst_toverzichtform.moc"
