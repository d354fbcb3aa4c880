#include "mainwindowtest.h"
#include "tempguide.h"

#include "author/makepage.h"
#include "author/propertypages.h"
#include "model/itemkind.h"
#include "widgets/filemarkdelegate.h"
#include "widgets/filemarks.h"
#include "widgets/filenameedit.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QToolTip>

// Missing files shown live in both trees of the real window: an emblem and a tooltip line per
// file on the item's node, following the files on disk and the item's names, never the guide.
class tst_filemarks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_env.begin(); }
    void init()
    {
        QVERIFY(m_env.init());
        // The lessons player where the settings put it by default: only files are marked.
        QVERIFY(touch("LECTORO"));
    }
    void cleanup()
    {
        m_form.reset();
        m_env.end();
    }

    void marksFollowTheFilesAndTheNames()
    {
        QVERIFY(touch("a.vrg"));
        QVERIFY(touch("c.vrg"));
        m_env.startwith(m_form, "A,B,C", QSize(900, 600), [](tstartplanning &g) {
            const char *names[] = { "a.vrg", "b.vrg", "c.vrg" };
            for (int i = 0; i < 3; ++i) {
                g.root->children[i]->kind = kindlectoro;
                g.root->children[i]->lectorodocument = names[i];
            }
        });
        QTreeWidget *tree = m_form->authoringtree();
        QTRY_COMPARE(marks(tree), (QStringList { "", "Ontbreekt: b.vrg", "" }));
        QCOMPARE(findnode(tree, "B")->toolTip(0), QStringLiteral("Ontbreekt: b.vrg"));
        QVERIFY(emblemshown(tree, "B"));
        QVERIFY(!emblemshown(tree, "C"));

        // Behind the program's back: b comes, c goes; the marks follow when the author returns.
        QVERIFY(touch("b.vrg"));
        QVERIFY(QFile::remove(m_env.dir->filePath("c.vrg")));
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(m_form.get(), &activate);
        QTRY_COMPARE(marks(tree), (QStringList { "", "", "Ontbreekt: c.vrg" }));
        QVERIFY(!emblemshown(tree, "B"));
        QVERIFY(emblemshown(tree, "C"));
        QVERIFY(!m_form->guide()->changed);

        // The test tree shows the same marks, its tooltip naming the file.
        QTabBar *tabs = m_form->tabbar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QTreeWidget *test = m_form->testtree();
        QTRY_COMPARE(marks(test), (QStringList { "", "", "Ontbreekt: c.vrg" }));
        QVERIFY(emblemshown(test, "C"));
        const QRect row = test->visualItemRect(findnode(test, "C"));
        QHelpEvent help(QEvent::ToolTip, row.center(), test->viewport()->mapToGlobal(row.center()));
        QApplication::sendEvent(test->viewport(), &help);
        QTRY_VERIFY(QToolTip::text().contains(QStringLiteral("Ontbreekt: c.vrg")));
        QVERIFY(!m_form->guide()->changed);

        // A name typed on the property page is checked at once.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        clicknode(tree, findnode(tree, "A"));
        auto *document
            = m_form->makepage()->propertypages()->findChild<FileNameEdit *>("bestandvragen");
        QVERIFY(document && document->isVisible());
        document->edit()->selectAll();
        QTest::keyClicks(document->edit(), "weg.vrg");
        QTRY_COMPARE(marks(tree), (QStringList { "Ontbreekt: weg.vrg", "", "Ontbreekt: c.vrg" }));
    }

    // A closed group shows that something inside it is missing; opened, the item itself does.
    void closedGroupShowsAMarkInside()
    {
        QVERIFY(touch("a.vrg"));
        m_env.startwith(m_form, "G(A,B),C", QSize(900, 600), [](tstartplanning &g) {
            tstarter *group = g.root->children[0];
            for (int i = 0; i < 2; ++i) {
                group->children[i]->kind = kindlectoro;
                group->children[i]->lectorodocument = i == 0 ? "a.vrg" : "b.vrg";
            }
        });
        QTreeWidget *tree = m_form->authoringtree();
        // Away from the group, so its row is not painted as selected.
        clicknode(tree, findnode(tree, "C"));
        QTreeWidgetItem *group = findnode(tree, "G");
        group->setExpanded(false);
        QTRY_VERIFY(emblemshown(tree, "G"));
        QCOMPARE(group->toolTip(0), QString());

        group->setExpanded(true);
        QTRY_VERIFY(emblemshown(tree, "B"));
        QVERIFY(!emblemshown(tree, "G"));
        QVERIFY(!emblemshown(tree, "A"));

        // The file arrives: the closed group is clear again.
        QVERIFY(touch("b.vrg"));
        group->setExpanded(false);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(m_form.get(), &activate);
        QTRY_VERIFY(!emblemshown(tree, "G"));
        QVERIFY(!m_form->guide()->changed);
    }

private:
    bool touch(const QString &name) { return writebytes(m_env.dir->filePath(name), {}); }

    // Every top-level node's tooltip lines, in order.
    static QStringList marks(const QTreeWidget *tree)
    {
        QStringList all;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            all.append(FileMarks::missingfiles(tree->topLevelItem(i)).join(u'\n'));
        return all;
    }

    // Whether the node's row shows the emblem: pixels other than the list's colour where the
    // delegate puts it.
    static bool emblemshown(QTreeWidget *tree, const QString &caption)
    {
        QTreeWidgetItem *node = findnode(tree, caption);
        QStyleOptionViewItem option;
        option.initFrom(tree->viewport());
        option.widget = tree;
        option.rect = tree->visualItemRect(node);
        option.font = tree->font();
        option.fontMetrics = QFontMetrics(tree->font());
        option.text = node->text(0);
        option.features |= QStyleOptionViewItem::HasDisplay;
        const QRect where = FileMarkDelegate::emblemrect(option);
        const QImage shot = tree->viewport()->grab().toImage();
        const QColor base = tree->palette().color(QPalette::Base);
        int other = 0;
        for (int y = where.top(); y <= where.bottom(); ++y)
            for (int x = where.left(); x <= where.right(); ++x)
                other += shot.pixelColor(x, y) != base;
        return other > where.width() * where.height() / 8;
    }

    mainwindowtest m_env;
    std::unique_ptr<TstarterForm> m_form;
};

QTEST_MAIN(tst_filemarks)
#include "tst_filemarks.moc"
