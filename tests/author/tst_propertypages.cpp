/*
 * Drives the authoring window's property pages with QTest mouse, keyboard and wheel events, then
 * checks both the widgets and the tstarter items behind the tree nodes. Each test builds a guide
 * through the mainwindowtest environment, optionally adjusting the tstartplanning before the
 * window shows. It then selects a node with clicknode and works controls found by object name
 * under PropertyPages. For double-click tests a RecordingPlatform replaces the real platform, so
 * opens, program starts and search-path lookups are recorded rather than done. Tests that change
 * the global settings put a default tsettings back at their end.
 */
#include "recordingplatform.h"
#include "guidebuilder.h"
#include "mainwindowtest.h"

#include "author/guidelifecycle.h"
#include "author/itemtexteditor.h"
#include "author/makepage.h"
#include "author/propertypages.h"
#include "launch/filedoubleclick.h"
#include "model/guidecontext.h"
#include "model/guidefile.h"
#include "model/sections.h"
#include "model/settings.h"
#include "model/tstartplanning.h"
#include "run/tstarterform.h"
#include "tempguide.h"
#include "textedit/richtextedit.h"
#include "widgets/filenameedit.h"
#include "widgets/treestate.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QUndoStack>
#include <QWheelEvent>
#include <QToolButton>

// The property page of the selected item, driven by mouse and keyboard in the real window:
// which page a kind shows, what each control writes, and what a double-click opens.
class tst_propertypages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once for the whole run; the per-test init below must then succeed before each test.
        m_env.begin();
    }
    void init()
    {
        QVERIFY(m_env.init());
        // Recorded calls are cleared per test, so counts such as a single open refer only to the
        // running test.
        m_fake.clear();
    }
    void cleanup()
    {
        // The window is destroyed first, while the environment it was started in still exists.
        m_form.reset();
        m_env.end();
    }

    // row is the position in the kind box, kind the value stored on the item; they match except in
    // the last row. An empty heading expects the page to have no QLabel or an empty first one.
    void kindSelectsPageAndOntopGroup_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("ontop");
        QTest::addColumn<QString>("heading");
        // Row 0 is the only row expected to leave the guide unchanged, since Home does not move
        // the box.
        QTest::newRow("Geen") << 0 << 0 << false << "";
        QTest::newRow("Numora") << 1 << 1 << true << "Numora-Statistiek ";
        QTest::newRow("Curvix") << 2 << 2 << true << "Curvix";
        QTest::newRow("Associaties") << 3 << 3 << false << "Associaties (Word, Excel etc.)";
        QTest::newRow("Beeld en geluid") << 4 << 4 << false << "Beeld en geluid";
        QTest::newRow("Extra") << 5 << 5 << false << "Starten Extra programma";
        QTest::newRow("Routello") << 6 << 6 << false << "Routello";
        QTest::newRow("Breinix") << 7 << 7 << true << "Breinix";
        QTest::newRow("Lectoro") << 8 << 8 << false << "Lectoro";
        QTest::newRow("Kaart") << 9 << 9 << true << "Kaart";
        // Row 10 stores kind 100, so the stored kind is not always the row number.
        QTest::newRow("Einde") << 10 << 100 << false << "";
    }
    void kindSelectsPageAndOntopGroup()
    {
        QFETCH(int, row);
        QFETCH(int, kind);
        QFETCH(bool, ontop);
        QFETCH(QString, heading);
        startwith("A,B");
        clicknode(tree(), findnode(tree(), "A"));
        QComboBox *kinds = page()->kindbox();
        kinds->setFocus();
        // Chosen with the keyboard from the top row.
        QTest::keyClick(kinds, Qt::Key_Home);
        // Each Down moves one row from the top. For example, row 10 takes ten presses and lands on
        // the entry whose stored kind is 100.
        for (int i = 0; i < row; ++i)
            QTest::keyClick(kinds, Qt::Key_Down);
        QCOMPARE(kinds->currentIndex(), row);
        QCOMPARE(item("A")->kind, kind);
        // The notebook page follows the box row, not the stored kind; for the last row the page
        // index is 10 while the kind is 100.
        QCOMPARE(pages()->notebook()->currentIndex(), row);
        QCOMPARE(pages()->ontopgroup()->isVisible(), ontop);
        // The first QLabel child of the shown page is taken as its heading; a page without labels
        // compares as an empty string.
        const auto labels = pages()->notebook()->currentWidget()->findChildren<QLabel *>();
        QCOMPARE(labels.isEmpty() ? QString() : labels.first()->text(), heading);
        // Boldness is checked only where a heading is expected.
        if (!heading.isEmpty())
            QVERIFY(labels.first()->font().bold());
        // Any row other than the top one must mark the guide changed.
        QCOMPARE(m_form->guide()->changed, row != 0);
    }

    // A kind chosen in the box is one step of the tree's undo: Ctrl+Z in the tree brings the
    // old kind and its page back, Ctrl+Y the new one, from wherever the selection is; a commit
    // afterwards keeps what undo left.
    void kindChangeIsOneUndoStep()
    {
        // A starts as kind 1, so its Numora page (index 1) shows on selection.
        startwith("A,B", [](tstartplanning &g) { g.root->children[0]->kind = 1; });
        clicknode(tree(), findnode(tree(), "A"));
        // A field typed before the kind change is checked again after undo, to show the kind step
        // does not take typed names with it.
        typeinto("bestandnumora", "les.nmr");
        QComboBox *kinds = page()->kindbox();
        kinds->setFocus();
        // One Down from row 1 gives row 2, which stores kind 2.
        QTest::keyClick(kinds, Qt::Key_Down);
        QCOMPARE(item("A")->kind, 2);
        QCOMPARE(pages()->notebook()->currentIndex(), 2);
        // The pushed step carries this text on the page's undo stack.
        QCOMPARE(page()->undostack()->undoText(), QStringLiteral("soort item"));

        // A real mouse click on the viewport moves keyboard focus into the tree, so Ctrl+Z below
        // reaches the tree and not the kind box.
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {},
            tree()->visualItemRect(findnode(tree(), "A")).center());
        QTest::keyClick(tree(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(item("A")->kind, 1);
        QCOMPARE(kinds->currentIndex(), 1);
        QCOMPARE(pages()->notebook()->currentIndex(), 1);
        QCOMPARE(item("A")->numoradocument, QStringLiteral("les.nmr"));

        // Redo is done with B selected; the check after it expects the selection to move back to
        // A, the item the step belongs to.
        clicknode(tree(), findnode(tree(), "B"));
        QTest::keyClick(tree(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(item("A")->kind, 2);
        QCOMPARE(tree()->currentItem()->text(0), QStringLiteral("A"));
        QCOMPARE(kinds->currentIndex(), 2);

        // Undo again, then select away and back so the box and page are reloaded from the item
        // rather than kept from before.
        QTest::keyClick(tree(), Qt::Key_Z, Qt::ControlModifier);
        clicknode(tree(), findnode(tree(), "B"));
        clicknode(tree(), findnode(tree(), "A"));
        QCOMPARE(item("A")->kind, 1);
        QCOMPARE(kinds->currentIndex(), 1);
        // The same kind again is no step.
        kinds->setFocus();
        // Down then Up returns the box to kind 1. QUndoStack::count includes undone steps until a
        // new push discards them, so the count shows how many steps this round trip left.
        QTest::keyClick(kinds, Qt::Key_Down);
        QTest::keyClick(kinds, Qt::Key_Up);
        QCOMPARE(item("A")->kind, 1);
        QCOMPARE(page()->undostack()->count(), 2);
    }

    // The wheel over a list or spin box without the keyboard focus scrolls the page past it; the
    // item keeps its kind and values. Once the box has the focus the wheel works as usual.
    void wheelChangesOnlyAFocusedBox_data()
    {
        // The column holds the object name of the control under the wheel.
        QTest::addColumn<QString>("box");
        QTest::newRow("Programmakeuze") << "ComboBox4";
        QTest::newRow("on-top links") << "LMDSpinEdit1";
    }
    void wheelChangesOnlyAFocusedBox()
    {
        QFETCH(QString, box);
        // Kind 1 shows the Numora page and the on-top group, where both named controls must be
        // visible.
        startwith("A,B", [](tstartplanning &g) { g.root->children[0]->kind = 1; });
        clicknode(tree(), findnode(tree(), "A"));
        QWidget *field = m_form->findChild<QWidget *>(box);
        QVERIFY(field && field->isVisible());
        // Reads the row of a list or the number of a spin box; a control of any other type is not
        // handled.
        const auto value = [&] {
            if (auto *list = qobject_cast<QComboBox *>(field))
                return list->currentIndex();
            return qobject_cast<QSpinBox *>(field)->value();
        };
        const auto wheel = [&] {
            // One notch of 120 units downward at the control's centre, with no pixel delta.
            const QPoint at = field->rect().center();
            QWheelEvent turn(at, field->mapToGlobal(at), QPoint(), QPoint(0, -120),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            // sendEvent delivers straight to the control regardless of focus, so the control
            // itself must pass the wheel on while it lacks focus.
            QApplication::sendEvent(field, &turn);
        };
        const int before = value();
        const int kind = item("A")->kind;
        const int left = item("A")->ontopleft;
        wheel();
        QCOMPARE(value(), before);
        // The wheel must not give the control keyboard focus on its way past.
        QVERIFY(!field->hasFocus());
        QCOMPARE(item("A")->kind, kind);
        QCOMPARE(item("A")->ontopleft, left);
        QVERIFY(!m_form->guide()->changed);

        field->setFocus();
        // Focus can arrive after an event round, hence the retrying check.
        QTRY_VERIFY(field->hasFocus());
        wheel();
        // With focus, the same notch must change the value and mark the guide changed.
        QVERIFY(value() != before);
        QVERIFY(m_form->guide()->changed);
    }

    // Fields typed and browsed on one kind's page survive a change of kind and come back,
    // and reach the file.
    void fieldsAreWrittenAtOnceAndSaved()
    {
        startwith("A,B", [](tstartplanning &g) { g.root->children[0]->kind = 1; });
        clicknode(tree(), findnode(tree(), "A"));
        QCOMPARE(pages()->notebook()->currentIndex(), 1);
        // The C++ escape leaves one backslash, so the stored name is les, a backslash, data.nmr.
        typeinto("bestandnumora", "les\\data.nmr");
        typeinto("ininumora", "numora.ini");
        // Presets the name the browse button's dialog returns, so the button fills the edit
        // without a real dialog.
        FileNameEdit::setNextFileName(m_env.dir->filePath("les/kop.rtf"));
        QTest::mouseClick(fileedit("NUMORARTFbestand")->button(), Qt::LeftButton);
        // The browsed name is stored as returned, as the full path under the test folder.
        QCOMPARE(item("A")->numoraontop, m_env.dir->filePath("les/kop.rtf"));
        QCOMPARE(item("A")->numoradocument, QStringLiteral("les\\data.nmr"));

        auto *left = pages()->findChild<QSpinBox *>("LMDSpinEdit1");
        left->setFocus();
        // Selecting all first makes the typed -1 replace the old number instead of adding to it.
        left->selectAll();
        QTest::keyClicks(left, "-1");
        QCOMPARE(item("A")->ontopleft, -1);
        auto *sections = pages()->findChild<QComboBox *>("ComboBox2");
        // A change made in code writes the item too, and the item gets the section code at row 3
        // of the table, not the row number.
        sections->setCurrentIndex(3);
        QCOMPARE(item("A")->numorasection, numorasections().at(3).code);

        // To Curvix and back: the Numora names are shown again.
        page()->kindbox()->setCurrentIndex(2);
        QCOMPARE(fileedit("bestandnumora")->text(), QStringLiteral("les\\data.nmr"));
        // A Curvix name typed on the same item is saved alongside the Numora ones, so one item
        // keeps the fields of several kinds.
        typeinto("CURVbestand", "c.cvx");
        page()->kindbox()->setCurrentIndex(1);
        QCOMPARE(fileedit("bestandnumora")->text(), QStringLiteral("les\\data.nmr"));
        QCOMPARE(pages()->findChild<QComboBox *>("ComboBox2")->currentIndex(), 3);

        // Another item shows its own (empty) names.
        clicknode(tree(), findnode(tree(), "B"));
        // B's empty edit shows the page is refilled from the selected item and not carried over.
        QCOMPARE(fileedit("bestandnumora")->text(), QString());

        const QString path = m_env.dir->filePath("begin.rto");
        // Saves to begin.rto in the test folder; the file is then read back, and a null doc means
        // reading failed.
        m_form->lifecycle()->Bewaar1Click();
        guidereadresult read = readguidefile(path);
        QVERIFY(read.doc);
        // The first child of the root is A, the item edited above.
        const tstarter *a = read.doc->root->children[0];
        QCOMPARE(a->kind, 1);
        QCOMPARE(a->numoradocument, QStringLiteral("les\\data.nmr"));
        QCOMPARE(a->numoraini, QStringLiteral("numora.ini"));
        QCOMPARE(a->curvixdocument, QStringLiteral("c.cvx"));
        QCOMPARE(a->ontopleft, -1);
        QCOMPARE(a->numorasection, numorasections().at(3).code);
    }

    // "Toon" marks the guide changed like every other control; the map lists store rows.
    void toonAndMapLists()
    {
        // Kind 9 shows the page with the map lists and the on-top check box.
        startwith("A", [](tstartplanning &g) { g.root->children[0]->kind = 9; });
        clicknode(tree(), findnode(tree(), "A"));
        QVERIFY(!m_form->guide()->changed);
        auto *toon = pages()->findChild<QCheckBox *>("LMDCheckBox1");
        // Clicks at x 5, near the box's left edge, where the check indicator sits.
        QTest::mouseClick(toon, Qt::LeftButton, {}, QPoint(5, toon->height() / 2));
        // After one click showontop is false, and that click alone marks the guide changed.
        QVERIFY(!item("A")->showontop);
        QVERIFY(m_form->guide()->changed);
        auto *level = pages()->findChild<QComboBox *>("ComboBox3");
        QCOMPARE(level->currentText(), QStringLiteral("Default"));
        level->setCurrentIndex(4);
        // This list stores its row number directly, unlike the section lists, which store codes
        // from a table.
        QCOMPARE(item("A")->atlarolevel, 4);
        auto *view = pages()->findChild<QComboBox *>("ComboBox5");
        QCOMPARE(view->currentText(), QStringLiteral("Tabel en Kaart"));
    }

    // A stored code no row carries stays stored; -1 shows no row.
    void sectionCodes()
    {
        // A holds a code that matches no row, B holds -1; both are kind 2, whose section list is
        // ComboBox1.
        startwith("A,B", [](tstartplanning &g) {
            g.root->children[0]->kind = 2;
            g.root->children[0]->curvixsection = 7777;
            g.root->children[1]->kind = 2;
            g.root->children[1]->curvixsection = -1;
        });
        auto *list = pages()->findChild<QComboBox *>("ComboBox1");
        // B is selected first so that A is then loaded by a change of selection from another item.
        clicknode(tree(), findnode(tree(), "B"));
        QCOMPARE(list->currentIndex(), -1);
        clicknode(tree(), findnode(tree(), "A"));
        QCOMPARE(list->currentIndex(), -1);
        // Showing no row must not write -1 over the stored code or mark the guide changed.
        QCOMPARE(item("A")->curvixsection, 7777);
        QVERIFY(!m_form->guide()->changed);
        // Row counts of the two section lists. The first Numora code is 0, so 0 is a real row and
        // distinct from -1.
        QCOMPARE(list->count(), 22);
        QCOMPARE(pages()->findChild<QComboBox *>("ComboBox2")->count(), 60);
        QCOMPARE(numorasections().first().code, 0);
    }

    // Without a selected item the page keeps what it showed, kind box included, and refuses
    // typing and a kind instead of dropping them.
    void noItemRefusesInput()
    {
        startwith("A", [](tstartplanning &g) {
            g.root->children[0]->kind = 1;
            g.root->children[0]->numoradocument = "a.nmr";
        });
        QTreeWidgetItem *a = findnode(tree(), "A");
        clicknode(tree(), a);
        QVERIFY(a->isSelected());
        // Ctrl+click takes the selection away.
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::ControlModifier,
            tree()->visualItemRect(a).center());
        QVERIFY(tree()->selectedItems().isEmpty());
        // The box keeps the last item's kind text but is disabled, and the page, its names and the
        // on-top group stay shown but disabled.
        QCOMPARE(page()->kindbox()->currentText(), QStringLiteral("Numora"));
        QVERIFY(!page()->kindbox()->isEnabled());
        QCOMPARE(pages()->notebook()->currentIndex(), 1);
        QCOMPARE(fileedit("bestandnumora")->text(), QStringLiteral("a.nmr"));
        QVERIFY(!pages()->notebook()->isEnabled());
        QVERIFY(!pages()->ontopgroup()->isEnabled());
        QVERIFY(!m_form->guide()->changed);

        // Selecting A again enables the controls without changing its kind.
        clicknode(tree(), a);
        QVERIFY(page()->kindbox()->isEnabled());
        QVERIFY(pages()->notebook()->isEnabled());
        QCOMPARE(item("A")->kind, 1);
    }

    // Every control of the four pages with an on-top group can be seen whole and used at the
    // screen size the program is made for, and file names get room at the next size. With a
    // wide tree the pages may scroll, but every control can still be reached.
    void pagesFitTheScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("treewidth");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("mayscroll");
        // These are the four kinds whose rows in the kind test expect the on-top group.
        for (const int kind : { 1, 2, 7, 9 }) {
            const QByteArray name = QByteArray::number(kind);
            // Both sizes with a 220 pixel tree must fit without scrolling; the 330 pixel tree at
            // 800x600 is allowed to scroll.
            QTest::newRow("800x600 kind " + name) << QSize(800, 600) << 220 << kind << false;
            QTest::newRow("1024x768 kind " + name) << QSize(1024, 768) << 220 << kind << false;
            QTest::newRow("800x600 wide tree kind " + name)
                << QSize(800, 600) << 330 << kind << true;
        }
    }
    void pagesFitTheScreen()
    {
        QFETCH(QSize, size);
        QFETCH(int, treewidth);
        QFETCH(int, kind);
        QFETCH(bool, mayscroll);
        // Calls the environment directly to pass the window size; the tree width is set on the
        // planning before the window opens.
        m_env.startwith(m_form, "Item,Ander", size, [&](tstartplanning &g) {
            g.root->children[0]->kind = kind;
            g.treewidth = treewidth;
        });
        QCOMPARE(m_form->size(), size);
        clicknode(tree(), findnode(tree(), "Item"));
        QCOMPARE(pages()->notebook()->currentIndex(), kind);
        QVERIFY(pages()->ontopgroup()->isVisible());

        // The kind box and the direct children of the on-top group are checked with the direct
        // children of the shown page.
        QList<QWidget *> controls { page()->kindbox() };
        controls += pages()->ontopgroup()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        const QList<QWidget *> onpage
            = pages()->notebook()->currentWidget()->findChildren<QWidget *>(
                Qt::FindDirectChildrenOnly);
        auto *scroll = pages()->findChild<QScrollArea *>();
        int files = 0;
        for (QWidget *control : controls + onpage) {
            // The name only labels a failure: the object name, or else the control's text
            // property.
            const QString name = control->objectName().isEmpty()
                ? control->property("text").toString()
                : control->objectName();
            // Only page controls are scrolled into view; the kind box and on-top group must be
            // whole without scrolling even with the wide tree.
            if (mayscroll && onpage.contains(control))
                scroll->ensureWidgetVisible(control, 0, 0);
            // Once the layouts have followed the new page.
            QTRY_VERIFY2(whollyshown(control), qPrintable(name));
            if (auto *file = qobject_cast<FileNameEdit *>(control)) {
                ++files;
                // Each file name's edit needs at least 200 pixels unless the row allows scrolling.
                QVERIFY2(mayscroll || file->edit()->width() >= 200, qPrintable(name));
            }
        }
        // Each of these pages must have a file name edit, so the width check cannot pass with
        // nothing checked.
        QVERIFY(files > 0);
        // The item text keeps a few lines.
        QTextEdit *text = page()->itemtexteditor()->editor();
        QVERIFY(whollyshown(text));
        // At least three line spacings of the editor's own font.
        QVERIFY(text->height() >= 3 * text->fontMetrics().lineSpacing());
    }

    // The browse dialog opens in the folder of the named file, taken against the guide's
    // folder by the platform's rules for stored names, else in the guide's folder.
    void browseStartsInTheNamedFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder"); // below the guide's folder
        // The expected folder is the cleaned path of the guide folder plus this column. An empty
        // column gives the guide folder itself, since cleanPath drops the trailing slash. Here LES
        // is written in capitals, while les/data.nmr is the one created.
        QTest::newRow("relative, other case") << "LES\\Data.NMR" << QStringLiteral("les");
        QTest::newRow("file not there yet") << "les\\nieuw.nmr" << QStringLiteral("les");
        QTest::newRow("folder not there") << "weg\\data.nmr" << QString();
        QTest::newRow("empty") << QString() << QString();
        // The @ is replaced below by the guide folder, which makes this name absolute.
        QTest::newRow("absolute") << "@/elders/x.nmr" << QStringLiteral("elders");
        QTest::newRow("drive not here") << "Q:\\lessen\\x.nmr" << QString();
    }
    void browseStartsInTheNamedFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, folder);
        // Only les and elders exist under the guide folder; weg does not.
        QVERIFY(writebytes(m_env.dir->filePath("guide/les/data.nmr"), "x"));
        QVERIFY(QDir().mkpath(m_env.dir->filePath("guide/elders")));
        // No drive of a Wine prefix stands for Q:.
        const QByteArray prefix = qgetenv("WINEPREFIX");
        // Puts the old value back, or unsets it if it was null, on every exit from the test,
        // including a failed check.
        const auto restore = qScopeGuard([&] {
            prefix.isNull() ? qunsetenv("WINEPREFIX") : qputenv("WINEPREFIX", prefix);
        });
        // Points the variable at a folder under the test directory for this test.
        qputenv("WINEPREFIX", QFile::encodeName(m_env.dir->filePath("wine")));
        const QString guidefolder = m_env.dir->filePath("guide");
        name.replace("@", guidefolder);
        QVERIFY(writeguideat(guidefolder + "/begin.rto", "A", [&](tstartplanning &g) {
            g.root->children[0]->kind = 1;
            g.root->children[0]->numoradocument = name;
        }));
        // The guide is written at a chosen path and opened from there at 1024x768, rather than
        // through startwith.
        mainwindowtest::showform(m_form, { guidefolder + "/begin.rto" }, QSize(1024, 768));
        clicknode(tree(), findnode(tree(), "A"));

        // Empties the record of dialog requests, and the empty preset name makes the dialog return
        // nothing.
        FileNameEdit::clearasked();
        FileNameEdit::setNextFileName(QString()); // cancelled
        QTest::mouseClick(fileedit("bestandnumora")->button(), Qt::LeftButton);
        // One click must ask exactly once, with the expected start folder and title.
        QCOMPARE(FileNameEdit::asked().size(), 1);
        QCOMPARE(FileNameEdit::asked()[0].folder, QDir::cleanPath(guidefolder + "/" + folder));
        QCOMPARE(FileNameEdit::asked()[0].title, QStringLiteral("Naam bestand"));
        // A cancelled dialog leaves the stored name as it was.
        QCOMPARE(item("A")->numoradocument, name);
    }

    // A screen reader hears each control by its own label.
    void controlsCarryTheirLabels()
    {
        startwith("A");
        // Reads the Name text of the control's accessible interface, or an empty string if there
        // is none.
        auto nameof = [](QWidget *w) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
            return face ? face->text(QAccessible::Name) : QString();
        };
        // The four on-top spins, each with the label text it must be announced with.
        const QList<std::pair<const char *, const char *>> ontop { { "LMDSpinEdit1", "Links" },
            { "LMDSpinEdit3", "Boven" }, { "LMDSpinEdit2", "Breedte" },
            { "LMDSpinEdit4", "Hoogte" } };
        for (const auto &[spin, label] : ontop)
            QCOMPARE(nameof(pages()->findChild<QSpinBox *>(spin)), QString::fromLatin1(label));
        QCOMPARE(page()->kindbox()->accessibleName(), QStringLiteral("Programmakeuze"));

        int rows = 0;
        for (int p = 0; p < pages()->notebook()->count(); ++p) {
            // Each notebook page is assumed to be laid out by a QFormLayout.
            auto *form = static_cast<QFormLayout *>(pages()->notebook()->widget(p)->layout());
            for (int r = 0; r < form->rowCount(); ++r) {
                QLayoutItem *labelitem = form->itemAt(r, QFormLayout::LabelRole);
                QLayoutItem *fielditem = form->itemAt(r, QFormLayout::FieldRole);
                // Rows without both a label and a field are skipped and not counted.
                if (!labelitem || !fielditem)
                    continue;
                auto *label = qobject_cast<QLabel *>(labelitem->widget());
                QWidget *field = fielditem->widget();
                QVERIFY(label);
                const QString expected = label->text().trimmed();
                ++rows;
                // A file name edit is announced by its label on the line edit, and its button's
                // name must contain that label.
                if (auto *file = qobject_cast<FileNameEdit *>(field)) {
                    QCOMPARE(nameof(file->edit()), expected);
                    QVERIFY(nameof(file->button()).contains(expected));
                } else if (qobject_cast<QSpinBox *>(field)) {
                    QCOMPARE(nameof(field), expected);
                } else {
                    // A list is announced with its row; its label comes through the buddy.
                    QCOMPARE(label->buddy(), field);
                }
            }
        }
        // The number of labelled rows over all pages, so every row added or removed changes it.
        QCOMPARE(rows, 23);
    }

    // A number below the least a spin edit takes is brought to that least when the field is
    // left, shown and stored; within range it stays as typed; no number keeps the old one.
    void spinClampsWhenLeft_data()
    {
        // Each row gives the spin's object name, the text typed and the value expected once the
        // field is left.
        QTest::addColumn<QString>("spin");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        // Typing -5 into left gives -1, the least it takes; top likewise goes from -120 to -1.
        QTest::newRow("left -5") << "LMDSpinEdit1" << QStringLiteral("-5") << -1;
        QTest::newRow("top -120") << "LMDSpinEdit3" << QStringLiteral("-120") << -1;
        // -1 for width and 0 for height are within range and stay as typed.
        QTest::newRow("width -1") << "LMDSpinEdit2" << QStringLiteral("-1") << -1;
        QTest::newRow("height 0") << "LMDSpinEdit4" << QStringLiteral("0") << 0;
        // The map number takes -5, so its least is no higher than that.
        QTest::newRow("map number -5") << "SpinEdit1" << QStringLiteral("-5") << -5;
        // A lone minus is no number, so the old value stays; 23 is taken to be what left held
        // before.
        QTest::newRow("left - alone") << "LMDSpinEdit1" << QStringLiteral("-") << 23;
    }
    void spinClampsWhenLeft()
    {
        QFETCH(QString, spin);
        QFETCH(QString, typed);
        QFETCH(int, stored);
        // Kind 9 shows both the on-top spins and the map number spin.
        startwith("A", [](tstartplanning &g) { g.root->children[0]->kind = 9; });
        clicknode(tree(), findnode(tree(), "A"));
        auto *box = pages()->findChild<QSpinBox *>(spin);
        const int before = box->value();
        auto *edit = box->findChild<QLineEdit *>();
        // Focus is given by a mouse click into the spin's line edit, as a user would.
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QTRY_VERIFY(box->hasFocus());
        // Ctrl+A selects the whole text so the typed text replaces it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, typed);
        // Before the field is left, the text is exactly as typed; clamping happens only on
        // leaving.
        QCOMPARE(edit->text(), typed);
        // Tab leaves the field, which is when the value is settled, shown and stored.
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(!box->hasFocus());
        QCOMPARE(edit->text(), QString::number(stored));
        QCOMPARE(box->value(), stored);
        const tstarter *a = item("A");
        // Picks the item field that belongs to the spin's name; any other name is read as the map
        // number.
        const int value = spin == "LMDSpinEdit1" ? a->ontopleft
            : spin == "LMDSpinEdit3"             ? a->ontoptop
            : spin == "LMDSpinEdit2"             ? a->ontopwidth
            : spin == "LMDSpinEdit4"             ? a->ontopheight
                                                 : a->atlaronumber;
        QCOMPARE(value, stored);
        // The guide is marked changed exactly when the settled value differs from the one before.
        QCOMPARE(m_form->guide()->changed, stored != before);
    }

    // What a double-click opens, by tag, with a recording platform.
    void doubleClicks()
    {
        // A file holding only the two bytes MZ, the header of a Windows executable.
        const QString notaro = m_env.dir->filePath("prog/notaro.exe");
        QVERIFY(writebytes(notaro, "MZ"));
        // On disk the name is les/Data.NMR, while the item stores LES with a backslash and
        // data.nmr in other case.
        QVERIFY(writebytes(m_env.dir->filePath("les/Data.NMR"), "x"));
        startwith("A", [](tstartplanning &g) {
            g.root->children[0]->kind = 1;
            g.root->children[0]->numoradocument = "LES\\data.nmr";
            // No lessons file is written, so this name is missing.
            g.root->children[0]->numoralessons = "les\\weg.vrg";
        });
        // The recorder replaces the platform after the window has started.
        m_form->setplatform(&m_fake);
        // After start-up, which reads the settings file.
        settings().absolute[tsettings::rvf] = notaro;
        clicknode(tree(), findnode(tree(), "A"));

        QTest::mouseDClick(fileedit("bestandnumora")->edit(), Qt::LeftButton);
        QCOMPARE(m_fake.opens.size(), 1);
        // The open goes to the file as spelled on disk, not as stored on the item.
        QCOMPARE(m_fake.opens[0].target, QUrl::fromLocalFile(m_env.dir->filePath("les/Data.NMR")));

        // An empty on-top edit starts the editor from the settings.
        QTest::mouseDClick(fileedit("NUMORARTFbestand")->edit(), Qt::LeftButton);
        // One start is recorded, and its command line names the editor set in the settings.
        QCOMPARE(m_fake.starts.size(), 1);
        QVERIFY(m_fake.starts[0].commandline.contains("notaro.exe"));

        // A missing lessons file asks the search path for the lesson player.
        QTest::mouseDClick(fileedit("Numoralesbestand")->edit(), Qt::LeftButton);
        // The search path is asked only for the lesson player.
        QCOMPARE(m_fake.searched, QStringList { "Lectoro.exe" });

        // An edit without a tag opens nothing.
        QTest::mouseDClick(fileedit("ininumora")->edit(), Qt::LeftButton);
        // The counts are unchanged from before, so this edit neither opened nor started anything.
        QCOMPARE(m_fake.opens.size(), 1);
        QCOMPARE(m_fake.starts.size(), 1);
        // Default settings are put back for the tests that follow.
        settings() = tsettings();
    }

    // A double-click that cannot start or open says what was tried and what to do; one that
    // works says nothing.
    void doubleClickFailuresSay_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("unknown"); // the program whose location is cleared, or -1
        QTest::addColumn<int>("startfailure");
        QTest::addColumn<int>("openfailure");
        QTest::addColumn<QStringList>("said"); // empty: nothing is said
        // Kept as int so the rows can carry it in int columns.
        const int none = int(launchfailure::none);
        // Each listed part must appear in the one error message; here the editor's location is
        // cleared.
        QTest::newRow("editor without a location")
            << "NUMORARTFbestand" << "" << int(tsettings::rvf) << none << none
            << QStringList { "Notaro kan niet worden gestart", "\"Plek Basissoftware\"" };
        // The mindmap location is set below to prog/weg.exe, which is never written.
        QTest::newRow("program not where the settings say")
            << "bestandmindmap" << "" << -1 << none << none
            << QStringList { "Breinix kan niet worden gestart", "bestaat niet",
                   "\"Plek Basissoftware\"" };
        // The recorder reports that the start failed.
        QTest::newRow("editor that does not start")
            << "NUMORARTFbestand" << "" << -1 << int(launchfailure::notstarted) << none
            << QStringList { "Notaro kan niet worden gestart", "notaro.exe", "weigert" };
        // weg.nmr is never written, so the file is missing.
        QTest::newRow("missing file") << "bestandnumora" << "weg.nmr" << -1 << none << none
                                      << QStringList { "weg.nmr", "bestaat niet", "knop" };
        // The file exists, but the recorder reports that nothing opens it.
        QTest::newRow("file that nothing opens")
            << "bestandnumora" << "les\\data.nmr" << -1 << none
            << int(launchfailure::noopener) << QStringList { "Data.NMR", "geen programma" };
        QTest::newRow("lesson player not found")
            << "Numoralesbestand" << "weg.vrg" << -1 << none << none
            << QStringList { "Lectoro.exe", "bestaat niet", "Installeer Lectoro" };
        // A file that opens must bring up no message at all.
        QTest::newRow("file that opens") << "bestandnumora" << "les\\data.nmr" << -1 << none
                                         << none << QStringList();
    }
    void doubleClickFailuresSay()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(int, unknown);
        QFETCH(int, startfailure);
        QFETCH(int, openfailure);
        QFETCH(QStringList, said);
        QVERIFY(writebytes(m_env.dir->filePath("prog/notaro.exe"), "MZ"));
        QVERIFY(writebytes(m_env.dir->filePath("les/Data.NMR"), "x"));
        startwith("A,B", [](tstartplanning &g) {
            g.root->children[0]->kind = 1;
            // B is kind 7, whose page holds the Breinix edit.
            g.root->children[1]->kind = 7;
        });
        m_form->setplatform(&m_fake);
        settings().absolute[tsettings::rvf] = m_env.dir->filePath("prog/notaro.exe");
        settings().absolute[tsettings::mindmap] = m_env.dir->filePath("prog/weg.exe");
        // Clears the location of the one program chosen by the row.
        if (unknown >= 0)
            settings().absolute[unknown].clear();
        // Failures for the recorder to report on its next start or open.
        m_fake.startfailure = launchfailure(startfailure);
        m_fake.openfailure = launchfailure(openfailure);
        // The Breinix edit is on B's page, the Numora edits on A's.
        clicknode(tree(), findnode(tree(), edit == "bestandmindmap" ? "B" : "A"));
        QVERIFY(fileedit(qPrintable(edit))->isVisible());
        typeinto(qPrintable(edit), text);
        // Only messages from the double-click below are counted.
        MessageDialog::clearshown();

        QTest::mouseDClick(fileedit(qPrintable(edit))->edit(), Qt::LeftButton);
        if (said.isEmpty()) {
            QVERIFY(MessageDialog::shown().isEmpty());
        } else {
            QCOMPARE(MessageDialog::shown().size(), 1);
            const QString message = MessageDialog::shown().first().text;
            // A failure is an error message, not another type.
            QCOMPARE(MessageDialog::shown().first().type, MessageDialog::Error);
            for (const QString &part : said)
                QVERIFY2(message.contains(part), qPrintable(message));
        }
        settings() = tsettings();
    }

    // A guide never saved takes names against the program's folder, without an error.
    void unsavedGuideUsesProgramFolder()
    {
        QVERIFY(writebytes(m_env.dir->filePath("kaart.atl"), "x"));
        tsettings none;
        // Calls the double-click decision directly, with the test folder as the base for names and
        // empty settings.
        const filedoubleclick target = filedoubleclicktarget(0, "kaart.atl", m_env.dir->path(), none);
        QCOMPARE(target.what, filedoubleclick::openfile);
        QCOMPARE(target.path, m_env.dir->filePath("kaart.atl"));
        // Tag 7 with no name yields nothing to do.
        QCOMPARE(filedoubleclicktarget(7, QString(), m_env.dir->path(), none).what,
            filedoubleclick::nothing);
        // A Windows program starts; it does not open in another program.
        QVERIFY(writebytes(m_env.dir->filePath("Prog.EXE"), "MZ"));
        // prog.exe matches Prog.EXE on disk despite the case, and gives a program start.
        QCOMPARE(filedoubleclicktarget(0, "prog.exe", m_env.dir->path(), none).what,
            filedoubleclick::startprogram);
        // With tag 8 and a missing lessons file, the lesson player is started.
        QCOMPARE(filedoubleclicktarget(8, "weg.vrg", m_env.dir->path(), none).what,
            filedoubleclick::startlectoro);
    }

private:
    // All tests that use this open the window at 1100x800, larger than the sizes checked for fit.
    void startwith(const QString &shape, const std::function<void(tstartplanning &)> &adjust = {})
    {
        m_env.startwith(m_form, shape, QSize(1100, 800), adjust);
    }
    MakePage *page() const { return m_form->makepage(); }
    PropertyPages *pages() const { return page()->propertypages(); }
    QTreeWidget *tree() const { return m_form->authoringtree(); }
    // Maps the tree node with this caption to the item it stands on.
    tstarter *item(const QString &caption) const
    {
        return treestate::nodeitem(findnode(tree(), caption));
    }
    // Looks up by object name anywhere under the pages; the result is null if no such edit exists.
    FileNameEdit *fileedit(const char *name) const
    {
        return pages()->findChild<FileNameEdit *>(QString::fromLatin1(name));
    }
    // Whether `widget` is shown whole in the window: no widget it lies in cuts it off.
    bool whollyshown(const QWidget *widget) const
    {
        const QWidget *window = m_form.get();
        if (!widget->isVisible() || widget->size().isEmpty())
            return false;
        // The widget's rectangle in window coordinates.
        const QRect rect(widget->mapTo(window, QPoint()), widget->size());
        // Every ancestor up to the window must contain that rectangle; a control scrolled below a
        // scroll area's viewport, for example, fails at the viewport.
        for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
            const QPoint at = w == window ? QPoint() : w->mapTo(window, QPoint());
            if (!QRect(at, w->size()).contains(rect))
                return false;
            // The walk stops at the window, so widgets above it are not checked.
            if (w == window)
                break;
        }
        return true;
    }
    // Replaces the whole text of a file name edit by typing; the named edit must exist.
    void typeinto(const char *name, const QString &text)
    {
        QLineEdit *edit = fileedit(name)->edit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Owns the test folder, the form's start-up and its end.
    mainwindowtest m_env;
    // Records launches instead of doing them, once it is set on the form.
    RecordingPlatform m_fake;
    // Created by each test's start-up and destroyed in cleanup.
    std::unique_ptr<TstarterForm> m_form;
};

// Creates the application object and runs every private slot as a test; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_propertypages)
#include "tst_propertypages.moc"
