#include "guidebuilder.h"
#include "tempguide.h"
#include "mainwindowtest.h"

#include "author/authoringtree.h"
#include "author/makepage.h"
#include "model/guidecontext.h"
#include "model/guidefile.h"
#include "model/tstartplanning.h"
#include "richtext/itemtext.h"
#include "author/itemtexteditor.h"
#include "widgets/mainmenu.h"
#include "widgets/treestate.h"
#include "author/guidelifecycle.h"
#include "run/tstarterform.h"
#include "textedit/richtextedit.h"
#include "widgets/inputbox.h"
#include "widgets/messagedialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <QTextDocument>
#include <QUndoStack>

// Building a guide's tree on the authoring page as an author does: mouse clicks on nodes and
// buttons, keys in the tree, undo and redo, and what reaches the saved file.
class tst_treeediting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_env.begin();
        InputBox::setInteractive(false);
    }
    void init()
    {
        QVERIFY(m_env.init());
        InputBox::clearasked();
    }
    void cleanup()
    {
        m_form.reset();
        m_env.end();
    }

    // A click shows and commits the item the tree shows selected, never the one before it.
    void clickShowsTheClickedItem()
    {
        startwith("Welkom,Uitleg,Zon", [](tstartplanning &g) {
            int kind = 1;
            for (tstarter *item : g.root->children) {
                setitemtext(item, "{\\rtf1\\ansi " + item->caption.toLatin1() + " tekst\\par}");
                item->kind = kind++;
            }
        });
        QTreeWidget *tree = m_form->authoringtree();
        clicknode(tree, findnode(tree, "Uitleg"));
        QCOMPARE(editortext(), QStringLiteral("Uitleg tekst"));
        QCOMPARE(page()->kindbox()->currentIndex(), 2);

        typeintext(" plus");
        page()->kindbox()->setCurrentIndex(5);
        clicknode(tree, findnode(tree, "Zon"));
        QCOMPARE(editortext(), QStringLiteral("Zon tekst"));
        QCOMPARE(page()->kindbox()->currentIndex(), 3);

        // The arrow keys select as a click does.
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Up);
        QCOMPARE(editortext(), QStringLiteral("Uitleg tekst plus"));
        QCOMPARE(page()->kindbox()->currentIndex(), 5);
        QTest::keyClick(tree, Qt::Key_Up);
        QCOMPARE(editortext(), QStringLiteral("Welkom tekst"));
        QCOMPARE(page()->kindbox()->currentIndex(), 1);
        QVERIFY(m_form->guide()->changed);
    }

    // A guide built with the keyboard alone, saved and read back.
    void keyboardBuildsAGuide()
    {
        startwith("Item 1");
        QTreeWidget *tree = m_form->authoringtree();
        clicknode(tree, findnode(tree, "Item 1"));
        tree->setFocus();

        InputBox::setNextAnswer(true, "B");
        QTest::keyClick(tree, Qt::Key_Insert);
        QCOMPARE(shapeof(tree), QStringLiteral("Item 1,B"));
        QCOMPARE(InputBox::asked().last().title, QStringLiteral("Nieuw Item"));
        QCOMPARE(InputBox::asked().last().prompt, QStringLiteral("Geef naam"));
        QCOMPARE(treestate::selectednode(tree)->text(0), QStringLiteral("B"));

        InputBox::setNextAnswer(true, "B1");
        page()->BitBtn4Click();
        QCOMPARE(InputBox::asked().last().title, QStringLiteral("Nieuw deel item of item B"));
        QCOMPARE(shapeof(tree), QStringLiteral("Item 1,B(B1)"));

        // F2 renames in place; Enter ends the edit.
        tree->setFocus();
        QVERIFY(treestate::selectednode(tree)->flags() & Qt::ItemIsEditable);
        QTest::keyClick(tree, Qt::Key_F2);
        auto *line = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(line);
        line->selectAll();
        QTest::keyClicks(line, "Eerste");
        QTest::keyClick(line, Qt::Key_Return);
        // The editor hands its text over once the event loop runs.
        QTRY_COMPARE(shapeof(tree), QStringLiteral("Item 1,B(Eerste)"));

        // Up to B, Delete asks and removes the branch; Ctrl+Z brings it back, Ctrl+Y again.
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Up);
        MessageDialog::setNextAnswer(MessageDialog::Yes);
        QTest::keyClick(tree, Qt::Key_Delete);
        QCOMPARE(MessageDialog::shown().last().text, QStringLiteral("Wil je item B verwijderen?"));
        QCOMPARE(MessageDialog::shown().last().title, QStringLiteral("Bevestiging"));
        QCOMPARE(shapeof(tree), QStringLiteral("Item 1"));
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shapeof(tree), QStringLiteral("Item 1,B(Eerste)"));
        QTest::keyClick(tree, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(shapeof(tree), QStringLiteral("Item 1"));
        QTest::keyClick(tree, Qt::Key_Z, Qt::ControlModifier);

        // Saved and read back: the file has the tree as shown, renamed caption included.
        const QString path = m_env.dir->filePath("nieuw.rto");
        m_form->lifecycle()->setsavedialog([&](const QString &) { return path; });
        m_form->menu()->Bewaarals1->trigger();
        QVERIFY(!m_form->guide()->changed);
        guidereadresult read = readguidefile(path);
        QVERIFY(read.doc);
        QCOMPARE(shapeof(read.doc->root), QStringLiteral("Item 1,B(Eerste)"));
        QCOMPARE(m_form->windowTitle(), QStringLiteral("nieuw.rto  -  Routello"));
    }

    // The buttons follow the move rules: enabled exactly when the move changes something.
    void moveButtonsAndUndo()
    {
        startwith("A,B(B1,B2),C");
        QTreeWidget *tree = m_form->authoringtree();
        clicknode(tree, findnode(tree, "A"));
        QVERIFY(!button("SpeedButton2")->isEnabled());
        QVERIFY(button("SpeedButton3")->isEnabled());
        QVERIFY(!button("SpeedButton1")->isEnabled());
        QVERIFY(!button("SpeedButton4")->isEnabled());
        QVERIFY(!m_form->guide()->changed);

        clicknode(tree, findnode(tree, "B1"));
        QTest::mouseClick(button("SpeedButton2"), Qt::LeftButton);
        QCOMPARE(shapeof(tree), QStringLiteral("B1,A,B(B2),C"));
        QCOMPARE(treestate::selectednode(tree)->text(0), QStringLiteral("B1"));
        QVERIFY(m_form->guide()->changed);
        QTest::mouseClick(button("SpeedButton3"), Qt::LeftButton);
        QCOMPARE(shapeof(tree), QStringLiteral("A,B1,B(B2),C"));
        QTest::mouseClick(button("SpeedButton4"), Qt::LeftButton);
        QCOMPARE(shapeof(tree), QStringLiteral("A(B1),B(B2),C"));
        QTest::mouseClick(button("SpeedButton1"), Qt::LeftButton);
        QCOMPARE(shapeof(tree), QStringLiteral("A,B1,B(B2),C"));

        QUndoStack *undo = page()->undostack();
        QCOMPARE(undo->count(), 4);
        for (int i = 0; i < 4; ++i)
            undo->undo();
        QCOMPARE(shapeof(tree), QStringLiteral("A,B(B1,B2),C"));
        QCOMPARE(treestate::selectednode(tree)->text(0), QStringLiteral("B1"));
        QAction *redo = m_form->findChild<QAction *>("Opnieuw1");
        QVERIFY(redo && redo->isEnabled());
        redo->trigger();
        QCOMPARE(shapeof(tree), QStringLiteral("B1,A,B(B2),C"));
    }

    // A move or rename on a saved guide sets the changed flag, so closing asks; a move that
    // changes nothing is no step and no change.
    void movesAndRenamesMarkTheGuideChanged()
    {
        startwith("A,B");
        QTreeWidget *tree = m_form->authoringtree();
        clicknode(tree, findnode(tree, "A"));
        page()->SpeedButton2Click();
        page()->SpeedButton1Click();
        QVERIFY(!m_form->guide()->changed);
        QCOMPARE(page()->undostack()->count(), 0);

        emit page()->authoringtree()->renamerequested(findnode(tree, "A"), "Anders");
        QVERIFY(m_form->guide()->changed);
        QCOMPARE(findnode(tree, "Anders")->text(0), QStringLiteral("Anders"));

        MessageDialog::setNextAnswer(MessageDialog::Cancel);
        QVERIFY(!m_form->close());
        QCOMPARE(MessageDialog::shown().last().text, QStringLiteral("Bestand gewijzigd. Bestand bewaren? "));
        MessageDialog::setNextAnswer(MessageDialog::No);
        QVERIFY(m_form->close());
    }

    // A drop goes through the same guards: into its own branch changes nothing.
    void dropsAreGuardedMoves()
    {
        startwith("A(A1),B,C");
        QTreeWidget *tree = m_form->authoringtree();
        AuthoringTree *authoring = page()->authoringtree();
        clicknode(tree, findnode(tree, "A"));
        emit authoring->droprequested(findnode(tree, "A"), findnode(tree, "A1"), 0);
        QCOMPARE(shapeof(tree), QStringLiteral("A(A1),B,C"));
        QVERIFY(!m_form->guide()->changed);

        // A drop onto the middle of a node makes it that node's last child.
        QTreeWidgetItem *parent = nullptr;
        int index = -1;
        QVERIFY(authoring->dropplace(tree->visualItemRect(findnode(tree, "C")).center(), parent, index));
        QCOMPARE(parent, findnode(tree, "C"));
        QCOMPARE(index, 0);
        emit authoring->droprequested(findnode(tree, "A"), parent, index);
        QCOMPARE(shapeof(tree), QStringLiteral("B,C(A(A1))"));
        QVERIFY(m_form->guide()->changed);
        page()->undostack()->undo();
        QCOMPARE(shapeof(tree), QStringLiteral("A(A1),B,C"));
    }

    // Deleting frees exactly the branch's items once the step can no longer be undone; an
    // edited text in the branch comes back with it and nothing writes into a deleted item.
    void deleteOwnsTheBranch()
    {
        startwith("A,B(B1(B1a)),C");
        QTreeWidget *tree = m_form->authoringtree();
        const qsizetype before = m_form->guide()->itemcount();
        clicknode(tree, findnode(tree, "B1a"));
        typeintext("getypt");
        clicknode(tree, findnode(tree, "B"));

        MessageDialog::setNextAnswer(MessageDialog::No);
        QTest::mouseClick(button("BitBtn7"), Qt::LeftButton);
        QCOMPARE(shapeof(tree), QStringLiteral("A,B(B1(B1a)),C"));

        MessageDialog::setNextAnswer(MessageDialog::Yes);
        QTest::mouseClick(button("BitBtn7"), Qt::LeftButton);
        QCOMPARE(shapeof(tree), QStringLiteral("A,C"));
        QCOMPARE(m_form->guide()->itemcount(), before - 3);
        QVERIFY(treestate::selectednode(tree));
        typeintext("x");
        clicknode(tree, findnode(tree, "C"));

        page()->undostack()->undo();
        QCOMPARE(m_form->guide()->itemcount(), before);
        clicknode(tree, findnode(tree, "B1a"));
        QCOMPARE(editortext(), QStringLiteral("getypt"));
    }

    // "Nieuw" asks about unsaved work, like "Open" and closing.
    void newGuideAsksFirst()
    {
        startwith("A,B");
        QTreeWidget *tree = m_form->authoringtree();
        clicknode(tree, findnode(tree, "B"));
        page()->SpeedButton2Click();
        MessageDialog::setNextAnswer(MessageDialog::Cancel);
        m_form->menu()->Nieuw1->trigger();
        QCOMPARE(shapeof(tree), QStringLiteral("B,A"));
        QCOMPARE(page()->undostack()->count(), 1);

        MessageDialog::setNextAnswer(MessageDialog::No);
        m_form->menu()->Nieuw1->trigger();
        QCOMPARE(shapeof(tree), QStringLiteral("Item 1"));
        QCOMPARE(page()->undostack()->count(), 0);
        QVERIFY(!m_form->guide()->changed);
        QTRY_VERIFY(page()->newitembutton()->hasFocus());
    }

    // The context entry "Edit" renames in place; the glyph buttons open and save.
    void editEntryAndGlyphButtons()
    {
        startwith("A,B");
        QTreeWidget *tree = m_form->authoringtree();
        clicknode(tree, findnode(tree, "B"));
        QCOMPARE(page()->editaction()->text(), QStringLiteral("Edit"));
        page()->editaction()->trigger();
        auto *line = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(line);
        line->setText("Twee");
        QTest::keyClick(line, Qt::Key_Enter);
        QTRY_COMPARE(shapeof(tree), QStringLiteral("A,Twee"));

        const QString path = m_env.dir->filePath("begin.rto");
        QTest::mouseClick(page()->savebutton(), Qt::LeftButton);
        QVERIFY(!m_form->guide()->changed);
        QCOMPARE(shapeof(readguidefile(path).doc->root), QStringLiteral("A,Twee"));

        QVERIFY(writeguideat(m_env.dir->filePath("ander.rto"), "X(Y)"));
        m_form->lifecycle()->setopendialog([&](const QString &) { return m_env.dir->filePath("ander.rto"); });
        QTest::mouseClick(page()->openbutton(), Qt::LeftButton);
        QCOMPARE(shapeof(tree), QStringLiteral("X(Y)"));
        QCOMPARE(treestate::selectednode(tree)->text(0), QStringLiteral("X"));
        QCOMPARE(page()->savebutton()->toolTip(), QStringLiteral("Bewaar bestand"));
        QCOMPARE(page()->openbutton()->toolTip(), QStringLiteral("Openen bestand"));
    }

    // "Bewaar als" asks before it replaces another file; a failed save keeps flag and file.
    void saveAsAsksBeforeReplacing()
    {
        startwith("A");
        const QString other = m_env.dir->filePath("ander.rto");
        QVERIFY(writeguideat(other, "X,Y"));
        const QByteArray otherbytes = readbytes(other);
        page()->SpeedButton4Click();
        QTreeWidget *tree = m_form->authoringtree();
        InputBox::setNextAnswer(true, "N");
        clicknode(tree, findnode(tree, "A"));
        page()->BitBtn1Click();
        QVERIFY(m_form->guide()->changed);

        m_form->lifecycle()->setsavedialog([&](const QString &) { return other; });
        MessageDialog::setNextAnswer(MessageDialog::No);
        m_form->menu()->Bewaarals1->trigger();
        QVERIFY(MessageDialog::shown().last().text.contains("ander.rto"));
        QCOMPARE(readbytes(other), otherbytes);
        QVERIFY(m_form->guide()->changed);

        // Saving over the guide's own file asks nothing.
        const QString own = m_form->guide()->fullpath;
        m_form->lifecycle()->setsavedialog([&](const QString &) { return own; });
        const qsizetype asked = MessageDialog::shown().size();
        m_form->menu()->Bewaarals1->trigger();
        QCOMPARE(MessageDialog::shown().size(), asked);
        QVERIFY(!m_form->guide()->changed);

        // A folder that cannot exist: the old file stays, the flag stays, the reason is named.
        page()->undostack()->undo();
        const QString bad = other + "/sub/gids.rto";
        m_form->lifecycle()->setsavedialog([&](const QString &) { return bad; });
        m_form->menu()->Bewaarals1->trigger();
        QVERIFY(m_form->guide()->changed);
        QVERIFY(MessageDialog::shown().last().text.contains("gids.rto"));
        QCOMPARE(readbytes(other), otherbytes);
    }

private:
    void startwith(const QString &shape, const std::function<void(tstartplanning &)> &adjust = {})
    {
        m_env.startwith(m_form, shape, QSize(1000, 700), adjust);
    }
    MakePage *page() const { return m_form->makepage(); }
    QPushButton *button(const char *name) const
    {
        return page()->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    QString editortext() const
    {
        return page()->itemtexteditor()->editor()->toPlainText();
    }
    void typeintext(const QString &text)
    {
        QTextEdit *editor = page()->itemtexteditor()->editor();
        editor->setFocus();
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, text);
    }

    mainwindowtest m_env;
    std::unique_ptr<TstarterForm> m_form;
};

QTEST_MAIN(tst_treeediting)
#include "tst_treeediting.moc"
