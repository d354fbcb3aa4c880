/*
 * Drives the main window through a temporary program folder: page switches, the guide's item
 * lists, the return from a linked guide on close, the menus as shown, the caption and the widths a
 * new guide takes. initTestCase, init and cleanup bracket every test through m_env. Tests needing
 * an opened guide call startwith, which writes begin.rto and shows the form into m_form; the
 * others build a TstarterForm on the stack. Trees are compared through shapeof, in the caption
 * notation of buildguide.
 */
#include "guidebuilder.h"
#include "mainwindowtest.h"

#include "model/settings.h"
#include "model/guidecontext.h"
#include "intro/aboutbox.h"
#include "widgets/mainmenu.h"
#include "author/makepage.h"
#include "run/testpage.h"
#include "widgets/treestate.h"
#include "run/tstarterform.h"
#include "widgets/messagedialog.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QMenuBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// The main window between start-up and closing: pages, tree state across pages, menus and the
// return from a linked guide.
class tst_tstarterform : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Once per run: message dialogs are recorded instead of shown, and the current folder is
        // remembered for cleanup.
        m_env.begin();
    }
    void init()
    {
        // Each test gets a new temporary folder as program folder, so a begin.rto written by one
        // test never opens in another.
        QVERIFY(m_env.init());
    }
    void cleanup()
    {
        // The window goes before the current and program folders are put back.
        m_form.reset();
        m_env.end();
    }

    void switchingPagesKeepsTreeState()
    {
        // Twenty top-level nodes at the 420-pixel height of startwith make the tree scroll, which
        // the scrollToItem checks need; 250 is the stored tree column width.
        startwith("A(A1(A1a),A2),B,C(C1),D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T", 250);
        QTreeWidget *make = m_form->authoringtree();
        QTreeWidget *test = m_form->testtree();
        findnode(make, "A")->setExpanded(true);
        findnode(make, "A1")->setExpanded(true);
        make->setCurrentItem(findnode(make, "A2"));
        // PositionAtTop makes C the first visible node, which treestate::topnode must then report
        // on the test page.
        make->scrollToItem(findnode(make, "C"), QAbstractItemView::PositionAtTop);
        // Renamed in place: the test tree shows the new name, and nothing is out of step.
        findnode(make, "E")->setText(0, "E2");

        m_form->selecttab(1);
        QVERIFY(m_form->istestpageshown());
        QCOMPARE(shapeof(test), shapeof(make));
        QCOMPARE(shapeof(test),
            QStringLiteral("A(A1(A1a),A2),B,C(C1),D,E2,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T"));
        QVERIFY(findnode(test, "A")->isExpanded());
        QVERIFY(findnode(test, "A1")->isExpanded());
        QVERIFY(!findnode(test, "C")->isExpanded());
        QCOMPARE(treestate::selectednode(test)->text(0), QStringLiteral("A2"));
        QCOMPARE(treestate::topnode(test)->text(0), QStringLiteral("C"));
        QCOMPARE(m_form->testpage()->treecolumnwidth(), 250);
        // Each test node must point to the very tstarter of the authoring node with the same
        // caption, so both trees share items rather than copies.
        for (QTreeWidgetItem *node : treestate::allnodes(test))
            QCOMPARE(treestate::nodeitem(node), treestate::nodeitem(findnode(make, node->text(0))));
        // Both trees hold the hierarchy; the lists are empty again.
        QVERIFY(m_form->guide()->root->children.isEmpty());

        // Changes on the test page come back to the authoring page.
        findnode(test, "A")->setExpanded(false);
        findnode(test, "C")->setExpanded(true);
        test->setCurrentItem(findnode(test, "C1"));
        test->scrollToItem(findnode(test, "B"), QAbstractItemView::PositionAtTop);
        m_form->testpage()->settreecolumnwidth(310);

        // Back on tab 0, each change made on the test page, including the column width 310, must
        // reappear on the authoring tree.
        m_form->selecttab(0);
        QVERIFY(!m_form->istestpageshown());
        QVERIFY(!findnode(make, "A")->isExpanded());
        QVERIFY(findnode(make, "C")->isExpanded());
        QCOMPARE(treestate::selectednode(make)->text(0), QStringLiteral("C1"));
        QCOMPARE(treestate::topnode(make)->text(0), QStringLiteral("B"));
        QCOMPARE(m_form->makepage()->treecolumnwidth(), 310);
        QVERIFY(MessageDialog::shown().isEmpty());
    }

    void createtreeRebuildsHierarchy()
    {
        const QString shape = "A(A1(A1a),A2),B,C(C1)";
        startwith(shape);
        QVERIFY(m_form->guide()->root->children.isEmpty());
        // buildlists fills root->children from the authoring tree, so the guide's own hierarchy
        // matches the shape it was written with.
        m_form->context().buildlists();
        QCOMPARE(shapeof(m_form->guide()->root), shape);
        m_form->context().clearitemlists();
        QVERIFY(m_form->guide()->root->children.isEmpty());
        // The items survive the emptying: the tree still shows them.
        QCOMPARE(treestate::nodeitem(findnode(m_form->authoringtree(), "A1a"))->caption,
            QStringLiteral("A1a"));
    }

    void closingLinkedGuideReturnsToParent()
    {
        startwith("P1,P2(P2a)");
        tstartplanning *parent = m_form->guide();
        QTreeWidget *make = m_form->authoringtree();
        tstarter *p2 = treestate::nodeitem(findnode(make, "P2"));
        // These entries are enabled only when marked implemented, so the test can see them
        // disabled while the linked guide is current and enabled again after.
        m_form->menu()->markimplemented(m_form->menu()->Open1);
        m_form->menu()->markimplemented(m_form->menu()->Plek1);
        m_form->selecttab(1);

        // What a guide item does: the parent keeps its lists and its return item, the linked
        // guide becomes current.
        m_form->context().buildlists();
        // The parent remembers p2 as the item to select again on return.
        parent->returnitem = p2;
        // The linked guide gets its parent pointer before it replaces the current guide, so
        // closing it can find the way back.
        auto child = buildguide("K1,K2");
        child->parentguide = parent;
        m_form->context().replace(std::move(child));
        m_form->updatelinkedguidecontrols();
        // The authoring tree is refilled from the linked guide while its lists are still built;
        // only then are the lists emptied and the test tree filled.
        treestate::vultreeview(make, m_form->guide()->root);
        m_form->context().clearitemlists();
        m_form->testpage()->filltesttree();
        m_form->prepareform();
        QCOMPARE(shapeof(m_form->testtree()), QStringLiteral("K1,K2"));
        // While a linked guide is current, the tab bar and both marked entries are disabled.
        QVERIFY(!m_form->tabbar()->isEnabled());
        QVERIFY(!m_form->menu()->Open1->isEnabled());
        QVERIFY(!m_form->menu()->Plek1->isEnabled());

        // close() reports false: the window stays, and the parent comes back with both trees, its
        // selection on p2 and its lists emptied.
        QVERIFY(!m_form->close());
        QVERIFY(m_form->isVisible());
        QCOMPARE(m_form->guide(), parent);
        QCOMPARE(shapeof(make), QStringLiteral("P1,P2(P2a)"));
        QCOMPARE(shapeof(m_form->testtree()), QStringLiteral("P1,P2(P2a)"));
        QCOMPARE(treestate::nodeitem(make->currentItem()), p2);
        QVERIFY(parent->root->children.isEmpty());
        QVERIFY(m_form->tabbar()->isEnabled());
        QVERIFY(m_form->menu()->Open1->isEnabled());
        QVERIFY(m_form->menu()->Plek1->isEnabled());

        // At the top level, closing closes.
        QVERIFY(m_form->close());
        QVERIFY(!m_form->isVisible());
    }

    void menusAsShown_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries");
        // Each row names a visible menu and its visible entries in order; the test also requires
        // the six menus themselves in this order.
        QTest::newRow("Bestand") << "Bestand"
                                 << QStringList { "Nieuw", "Open", "Bewaar", "Bewaar als",
                                        "Ongedaan maken", "Opnieuw", "Sluiten" };
        QTest::newRow("Vormgeving")
            << "Vormgeving" << QStringList { "Titels en vormgeving", "Reset posities" };
        QTest::newRow("Paden") << "Paden"
                               << QStringList { "Plek Basissoftware", "Relatieve paden" };
        QTest::newRow("Controle") << "Controle" << QStringList { "Test files" };
        QTest::newRow("Opties") << "Opties"
                                << QStringList { "RVF Tekstverwerker", "Zipbestand maken",
                                       "Zet bestanden Read-only", "Zet bestanden niet read only",
                                       "Kopieer vanaf andere routello", "Overzicht maken",
                                       "Update adres", "Aanpassen font en achtergrond",
                                       "Menu routello tonen" };
        QTest::newRow("Help") << "Help" << QStringList { "Help", "Info" };
    }
    void menusAsShown()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, entries);
        TstarterForm form;
        QStringList visiblemenus;
        QMenu *found = nullptr;
        for (QAction *a : form.menuBar()->actions()) {
            // Hidden menus are left out, and mnemonic ampersands are removed so titles compare as
            // displayed.
            if (!a->isVisible())
                continue;
            const QString title = a->text().remove(u'&');
            visiblemenus.append(title);
            if (title == menu)
                found = a->menu();
        }
        QCOMPARE(visiblemenus,
            (QStringList { "Bestand", "Vormgeving", "Paden", "Controle", "Opties", "Help" }));
        QVERIFY(found);
        QStringList shown;
        // Separators and hidden entries are skipped; entries compare in menu order.
        for (QAction *a : found->actions())
            if (a->isVisible() && !a->isSeparator())
                shown.append(a->text().remove(u'&'));
        QCOMPARE(shown, entries);
    }

    void infoShowsTheAboutBox()
    {
        TstarterForm form;
        QVERIFY(form.menu()->Info1->isEnabled());
        bool seen = false;
        // A zero-time timer fires inside the modal loop that trigger starts, so it finds the about
        // box and accepts it; if no AboutBox is the active modal widget, seen stays false.
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<AboutBox *>(QApplication::activeModalWidget())) {
                seen = true;
                box->accept();
            }
        });
        form.menu()->Info1->trigger();
        QVERIFY(seen);
    }

    void entriesWithoutCommandAreDisabled()
    {
        TstarterForm form;
        MainMenu *menu = form.menu();
        // Every action needs an object name, which findChild relies on below; an action is enabled
        // exactly when the menu has it marked implemented.
        for (QAction *a : menu->allactions()) {
            QVERIFY2(!a->objectName().isEmpty(), qPrintable(a->text()));
            QCOMPARE(a->isEnabled(), menu->isimplemented(a));
        }
        QVERIFY(menu->Hoofdmenu1->isEnabled());
        QVERIFY(!menu->Printenlogboek1->isVisible());
        QVERIFY(!menu->Verborgenopties1->menuAction()->isVisible());
        QCOMPARE(menu->Readonly1->data().toInt(), 1);
        QCOMPARE(menu->Nietreadonly1->data().toInt(), 0);
        QCOMPARE(form.findChild<QAction *>("Bewaarals1"), menu->Bewaarals1);
    }

    void sluitenClosesTheWindow()
    {
        startwith("A");
        QVERIFY(m_form->isVisible());
        m_form->menu()->Hoofdmenu1->trigger();
        QVERIFY(!m_form->isVisible());
    }

    void guideLookIsApplied()
    {
        // adjust runs on the guide before it is written, so these settings come back through the
        // file.
        startwith("A", 275, [](tstartplanning &g) {
            g.logbook = true;
            g.showclock = false;
            g.listcolour = 0x0000FF; // red
        });
        QVERIFY(m_form->menu()->Logboek1->isChecked());
        QVERIFY(m_form->menu()->Logboek2->isChecked());
        QVERIFY(!m_form->menu()->toonklok1->isChecked());
        QCOMPARE(m_form->makepage()->treecolumnwidth(), 275);
        QCOMPARE(m_form->testpage()->treecolumnwidth(), 275);
        // 0x0000FF is expected to show as Qt::red, so the stored colour holds red in its low byte.
        QCOMPARE(m_form->authoringtree()->palette().color(QPalette::Base), QColor(Qt::red));
        QCOMPARE(m_form->testtree()->palette().color(QPalette::Base), QColor(Qt::red));
        // 16 pixels is 12 pt at 96 dots per inch: 12 × 96 / 72.
        QCOMPARE(m_form->authoringtree()->font().pixelSize(), 16); // Arial 12 pt
    }

    void caption_data()
    {
        QTest::addColumn<QString>("filename");
        QTest::addColumn<QString>("caption");
        // Only the part after the last slash, backslash or drive colon is kept, in its own case,
        // and joined to the program name by two spaces, a dash and two spaces; an empty file name
        // gives the program name alone.
        QTest::newRow("none") << ""
                              << "Routello";
        QTest::newRow("plain") << "les.rto"
                               << "les.rto  -  Routello";
        QTest::newRow("windows folder") << "C:\\Lessen\\LES.RTO"
                                        << "LES.RTO  -  Routello";
        QTest::newRow("relative windows") << "map\\les.rto"
                                          << "les.rto  -  Routello";
        QTest::newRow("unix folder") << "/home/juf/les.rto"
                                     << "les.rto  -  Routello";
        QTest::newRow("drive only") << "D:les.rto"
                                    << "les.rto  -  Routello";
    }
    void caption()
    {
        QFETCH(QString, filename);
        QFETCH(QString, caption);
        auto guide = buildguide("A");
        guide->filename = filename;
        QCOMPARE(TstarterForm::captionfor(guide.get()), caption);
    }

    void newGuideTakesTestPageWidths()
    {
        // No begin guide is written, so activation starts a new guide whose first top-level item
        // takes its text and gap widths from the test page, with texttop 0.
        TstarterForm form;
        form.activate();
        tstarter *item = treestate::nodeitem(form.authoringtree()->topLevelItem(0));
        QVERIFY(item);
        QCOMPARE(item->textwidth, form.testpage()->textpaintwidth());
        QCOMPARE(item->gapwidth, form.testpage()->gapwidth());
        QCOMPARE(item->texttop, 0);
    }

private:
    // Starts the main window on a begin guide of `shape`, shown at a size where the tree scrolls.
    void startwith(const QString &shape, int treewidth = 220,
        const std::function<void(tstartplanning &)> &adjust = {})
    {
        // init made the temporary folder itself the program folder, so this begin.rto is what the
        // form opens at start; treewidth travels in the guide file.
        QVERIFY(writeguideat(m_env.dir->filePath("begin.rto"), shape, [&](tstartplanning &g) {
            g.treewidth = treewidth;
            if (adjust)
                adjust(g);
        }));
        mainwindowtest::showform(m_form, {}, QSize(900, 420));
        QVERIFY(!m_form->isfrontpageshown());
    }

    mainwindowtest m_env;
    // Set by startwith; cleanup destroys it after every test.
    std::unique_ptr<TstarterForm> m_form;
};

QTEST_MAIN(tst_tstarterform)
#include "tst_tstarterform.moc"
