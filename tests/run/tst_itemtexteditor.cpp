/*
 * Tests the item text editor on the authoring page by driving the real main window through
 * mainwindowtest. startwith builds a guide from a shape string into m_form, and select clicks tree
 * nodes. Each selection change writes the previous item's text back into its tstarter and loads
 * the new item's text. Some tests build a standalone ItemTextEditor to check actions, boxes and
 * paragraph commands without a window. Dialog answers are queued before the actions that ask:
 * colours through colouranswers, names through InputBox and confirmations through MessageDialog.
 */
#include "recordingplatform.h"
#include "guidebuilder.h"
#include "mainwindowtest.h"

#include "model/settings.h"
#include "model/tstarter.h"
#include "model/guidecontext.h"
#include "richtext/textcommands.h"
#include "author/itemtexteditor.h"
#include "author/makepage.h"
#include "widgets/treestate.h"
#include "run/tstarterform.h"
#include "textedit/editordialogs.h"
#include "textedit/richtextedit.h"
#include "richtext/itemtext.h"
#include "widgets/inputbox.h"
#include "textedit/trichviewform.h"
#include "widgets/mainmenu.h"
#include "widgets/messagedialog.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QTreeWidget>

// Answers the editor's colour questions from a list while it lives.
struct colouranswers : EditorDialogs
{
    // Colours are handed out first in, first out. When the list is empty an invalid QColor is
    // returned.
    QList<QColor> answers;
    // Construction installs this object as the editor's dialogs and destruction removes it. Its
    // lifetime therefore bounds when the queued answers apply.
    colouranswers() { EditorDialogs::settest(this); }
    ~colouranswers() override { EditorDialogs::settest(nullptr); }
    QColor colour(QWidget *, const QColor &, const QString &) override
    {
        return answers.isEmpty() ? QColor() : answers.takeFirst();
    }
};

// The item text editor of the authoring page in the real main window: typing and styling, the
// write-back when another item is selected, the empty-text rule and untouched blocks.
class tst_itemtexteditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The environment is begun once for all tests, then prepared per test in init.
        m_env.begin();
    }
    void init()
    {
        QVERIFY(m_env.init());
    }
    void cleanup()
    {
        // The window is destroyed before the environment ends, because it still uses what the
        // environment set up.
        m_form.reset();
        m_env.end();
    }

    void typedBoldTextIsWrittenBackAndShownAgain()
    {
        startwith("A,B");
        // Selecting B first makes the later click on A a real change of item, which loads A into
        // the editor.
        select("B");
        select("A");
        QTextEdit *editor = texteditor()->editor();
        QVERIFY(!editor->isReadOnly());
        editor->setFocus();
        QTest::keyClicks(editor, "Hallo wereld");
        QVERIFY(texteditor()->modified());
        QTextCursor cursor(editor->document());
        cursor.setPosition(0);
        // Selects "Hallo", the first five characters, for the bold action.
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        texteditor()->actionBold->trigger();

        // Leaving A writes its text back as RTF and marks the guide changed. B has no text, so the
        // editor empties and B stays without a block.
        select("B");
        tstarter *a = item("A");
        QVERIFY(a->itemtext);
        QVERIFY(a->itemtextisrtf);
        QVERIFY(a->hasitemtext);
        QVERIFY(a->itemtext->bytes().startsWith("{\\rtf"));
        QVERIFY(m_form->guide()->changed);
        QVERIFY(editor->toPlainText().isEmpty());
        QVERIFY(!item("B")->itemtext);

        // Reselecting loads the stored bytes, not the edited document. charformatat(2) reads the
        // 'a' in "Hallo", which is bold; position 8 reads the 'e' of "wereld", which is normal.
        select("A");
        QCOMPARE(editor->toPlainText(), QStringLiteral("Hallo wereld"));
        QVERIFY(!texteditor()->modified());
        QCOMPARE(charformatat(2).fontWeight(), int(QFont::Bold));
        QCOMPARE(charformatat(8).fontWeight(), int(QFont::Normal));
    }

    void emptiedTextRemovesTheBlock()
    {
        startwith("A,B", [](tstartplanning &g) {
            setitemtext(g.root->children.first(), "{\\rtf1\\ansi Weg ermee\\par}");
        });
        select("B");
        select("A");
        QTextEdit *editor = texteditor()->editor();
        QCOMPARE(editor->toPlainText(), QStringLiteral("Weg ermee"));
        editor->setFocus();
        editor->selectAll();
        // Deleting everything leaves an empty text. Writing back an empty text removes the block
        // from the item instead of storing empty RTF.
        QTest::keyClick(editor, Qt::Key_Delete);
        QVERIFY(editor->toPlainText().isEmpty());

        select("B");
        tstarter *a = item("A");
        QVERIFY(!a->itemtext);
        QVERIFY(!a->hasitemtext);
        QVERIFY(m_form->guide()->changed);
    }

    // Before a guide is replaced its nodes go; the text goes back into the item while it exists
    // and the editor lets go of it.
    void textIsWrittenBackWhenTheTreeIsEmptied()
    {
        startwith("A,B");
        select("B");
        select("A");
        tstarter *a = item("A");
        QTextEdit *editor = texteditor()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, "Bewaard");
        // Clearing the tree writes the text back while the item still exists, then leaves the
        // editor empty, read-only and unmodified.
        treestate::cleartree(m_form->authoringtree());
        QVERIFY(a->itemtext);
        QVERIFY(a->hasitemtext);
        QVERIFY(editor->toPlainText().isEmpty());
        QVERIFY(editor->isReadOnly());
        QVERIFY(!texteditor()->modified());
    }

    // The test page shows what was typed on the authoring page.
    void switchingToTheTestPageWritesBack()
    {
        startwith("A,B");
        select("B");
        select("A");
        QTextEdit *editor = texteditor()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, "Naar de test");
        // Switching pages writes back in the same way a selection change does.
        m_form->showtestpage();
        tstarter *a = item("A");
        QVERIFY(a->hasitemtext);
        QVERIFY(a->itemtext);
        QVERIFY(!texteditor()->modified());
    }

    // The font in the boxes when the last text went back is where the next new text starts.
    void fontCarriesOverToTheNextItem()
    {
        startwith("A,B");
        select("B");
        select("A");
        ItemTextEditor *text = texteditor();
        QComboBox *font = text->cmbFont();
        // The last listed family is certain to exist in the font box.
        const QString listed = font->itemText(font->count() - 1);
        font->setEditText(listed);
        text->cmbFontClick();
        // Size 20 has to be one of the listed sizes for the index to be set.
        const int twenty = text->cmbFontSize()->findText(QStringLiteral("20"));
        QVERIFY(twenty >= 0);
        text->cmbFontSize()->setCurrentIndex(twenty);
        text->cmbFontSizeClick();
        text->editor()->setFocus();
        QTest::keyClicks(text->editor(), "x");
        // Position 1 reads the typed 'x', which takes the applied size.
        QCOMPARE(charformatat(1).fontPointSize(), 20.0);

        select("B");
        // B's new text does not start at size 20 on its own. Only carryfontover applies the box
        // values saved when A's text went back.
        QVERIFY(charformatat(0).fontPointSize() != 20.0);
        m_form->makepage()->carryfontover();
        QTest::keyClicks(text->editor(), "y");
        QCOMPARE(charformatat(1).fontPointSize(), 20.0);
        QCOMPARE(charformatat(1).fontFamilies().toStringList(), QStringList { listed });
    }

    void uneditedBlockKeepsItsBytes_data()
    {
        // Three cases: real RTF, RTF bytes flagged as not RTF, and bytes that load as no text.
        // Each must survive viewing unchanged.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("isrtf");
        QTest::newRow("rtf") << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs30 "
                                           "{\\b Vet} en gewoon\\par}")
                             << true;
        QTest::newRow("rtf marked as rvf") << QByteArray("{\\rtf1\\ansi Verkeerd gemerkt\\par}")
                                           << false;
        QTest::newRow("unreadable") << QByteArray("\x01\x02 geen tekst", 12) << false;
    }
    void uneditedBlockKeepsItsBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, isrtf);
        startwith("A,B", [&](tstartplanning &g) {
            setitemtext(g.root->children.first(), bytes, isrtf);
        });
        // A is shown twice and written back twice without edits. Its bytes, its flag and the
        // guide's changed state must stay exactly as loaded.
        for (const char *caption : { "A", "B", "A", "B" })
            select(caption);
        tstarter *a = item("A");
        QVERIFY(a->itemtext);
        QCOMPARE(a->itemtext->bytes(), bytes);
        QCOMPARE(a->itemtextisrtf, isrtf);
        QVERIFY(a->hasitemtext);
        QVERIFY(!m_form->guide()->changed);
    }

    void fontSizeBoxAppliesAndFollowsTheText()
    {
        startwith("A,B");
        select("B");
        select("A");
        QTextEdit *editor = texteditor()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, "Groot klein");
        QTextCursor cursor(editor->document());
        cursor.setPosition(0);
        // Selects "Groot" before applying size 20. Position 8 then reads the 'l' of "klein", which
        // keeps its old size.
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        texteditor()->cmbFontSize()->setEditText(QStringLiteral("20"));
        texteditor()->cmbFontSizeClick();
        QCOMPARE(charformatat(2).fontPointSize(), 20.0);
        QVERIFY(charformatat(8).fontPointSize() != 20.0);

        // Moving the cursor brings the box in line without applying anything.
        cursor.setPosition(9);
        editor->setTextCursor(cursor);
        // Position 9 lies inside "klein", so the box follows the text away from 20.
        QVERIFY(texteditor()->cmbFontSize()->currentText() != QStringLiteral("20"));
        cursor.setPosition(2);
        editor->setTextCursor(cursor);
        QCOMPARE(texteditor()->cmbFontSize()->currentText(), QStringLiteral("20"));
        // Syncing the box must not leave the editor in its updating state.
        QVERIFY(!texteditor()->updating());

        // A size that is no number changes nothing.
        editor->selectAll();
        texteditor()->cmbFontSize()->setEditText(QStringLiteral("groot"));
        texteditor()->cmbFontSizeClick();
        // The whole text was selected, yet a non-numeric size leaves "Groot" at 20.
        QCOMPARE(charformatat(2).fontPointSize(), 20.0);
    }

    // A listed name is applied to the selection; a name the list lacks changes nothing.
    void fontNameBox()
    {
        ItemTextEditor editor;
        QComboBox *box = editor.cmbFont();
        QVERIFY(box->count() > 0);
        const QString listed = box->itemText(box->count() - 1);
        editor.editor()->setPlainText(QStringLiteral("Letters"));
        editor.editor()->selectAll();
        const QString before = editor.editor()->currentCharFormat().font().family();
        box->setEditText(QStringLiteral("Geen Bestaand Lettertype"));
        // An unlisted name is ignored, so the family stays as it was.
        editor.cmbFontClick();
        QCOMPARE(editor.editor()->currentCharFormat().font().family(), before);

        box->setEditText(listed);
        editor.cmbFontClick();
        QTextCursor at(editor.editor()->document());
        at.setPosition(3);
        // Position 3 reads the 'e' of "Letters", inside the selection that the listed family was
        // applied to.
        QCOMPARE(at.charFormat().fontFamilies().toStringList(), QStringList { listed });
        QCOMPARE(box->currentText(), listed);
    }

    void toolbarHints_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("statustip");
        // Object names, tooltips and status tips are compared exactly as written here.
        QTest::newRow("bold") << "rvActionFontBold1" << "Vet"
                              << "Verandert de style van geselecteerde tekst naar vet";
        QTest::newRow("italic") << "rvActionFontItalic1" << "Schuin"
                                << "Verandert de style van geselecteerde tekst naar schuin";
        QTest::newRow("underline")
            << "rvActionFontUnderline1" << "Onderstrepen"
            << "Verandert de stijl van geselecteerde tekst naar onderstreept";
        QTest::newRow("strike out")
            << "rvActionFontStrikeOut1" << "Doorhalen"
            << "Verandert de style van geselecteerde tekst naar doorhalen";
        QTest::newRow("overline") << "rvActionFontOverline1" << "Bovenstreep"
                                  << "Plaatst een lijn boven geselecteerde tekst";
        QTest::newRow("grow") << "rvActionFontGrowOnePoint1" << "Vergroot letterype met 1 punt"
                              << "Vergroot lettertype van tekst met 1 punt";
        QTest::newRow("shrink") << "rvActionFontShrinkOnePoint1"
                                << "Verklein letterype met 1 punt"
                                << "Verkleint lettertype van tekst met 1 punt";
        QTest::newRow("indent") << "rvActionIndentInc1" << "Inspringen vergroten"
                                << "Vergroot inspringen in paragraaf";
        QTest::newRow("outdent without status text")
            << "rvActionIndentDec1" << "Inspringen verkleinen" << "";
        QTest::newRow("left") << "rvActionAlignLeft1" << "Links uitlijnen"
                              << "Links uitlijnen van tekst";
        QTest::newRow("centre") << "rvActionAlignCenter1" << "Centreren"
                                << "Centreert de tekst";
        QTest::newRow("right") << "rvActionAlignRight1" << "Rechts uitlijnen"
                               << "Rechts uitlijnen van tekst";
        QTest::newRow("justify") << "rvActionJustify1" << "Uitvullen" << "Uitvullen van de tekst";
        QTest::newRow("undo") << "rvActionUndo1" << "Ongedaan maken"
                              << "Maakt de laatste actie ongedaan";
        QTest::newRow("redo") << "rvActionRedo1" << "Opnieuw uitvoeren"
                              << "Voert de laatste actie opnieuw uit";
        QTest::newRow("cut") << "rvActionCut1" << "Knip"
                             << "Knippen van selectie en plaatst dit op het klembord";
        QTest::newRow("copy") << "rvActionCopy1" << "Kopieer"
                              << "Kopieeren van selectie en plaatst dit op het klembord";
        QTest::newRow("paste") << "rvActionPaste1" << "Plakken"
                               << "Plakt de inhoud van het klembord";
    }
    void toolbarHints()
    {
        QFETCH(QString, action);
        QFETCH(QString, tooltip);
        QFETCH(QString, statustip);
        ItemTextEditor editor;
        auto *found = editor.findChild<QAction *>(action);
        QVERIFY(found);
        QCOMPARE(found->toolTip(), tooltip);
        QCOMPARE(found->statusTip(), statustip);
        bool onbar = false;
        // The editor has three toolbars; the action must sit on at least one of them.
        for (int i = 0; i < 3; ++i)
            onbar = onbar || editor.toolbar(i)->actions().contains(found);
        QVERIFY(onbar);
    }

    // Growing and shrinking keeps the sizes of the runs apart; never below one point.
    void growAndShrinkEachRun()
    {
        ItemTextEditor editor;
        QTextCursor cursor(editor.editor()->document());
        QTextCharFormat small;
        small.setFontPointSize(10);
        QTextCharFormat large;
        large.setFontPointSize(20);
        // Two runs: "kl" at 10 points at positions 1 to 2 and "GR" at 20 points at positions 3 to
        // 4.
        cursor.insertText(QStringLiteral("kl"), small);
        cursor.insertText(QStringLiteral("GR"), large);
        editor.editor()->selectAll();
        editor.actionFontGrow->trigger();
        auto sizeat = [&](int position) {
            QTextCursor at(editor.editor()->document());
            at.setPosition(position);
            return at.charFormat().fontPointSize();
        };
        // Growing adds one point to each run separately, giving 11 and 21.
        QCOMPARE(sizeat(1), 11.0);
        QCOMPARE(sizeat(2), 11.0);
        QCOMPARE(sizeat(3), 21.0);
        QCOMPARE(sizeat(4), 21.0);
        // Twelve shrinks would take 11 down to -1, but the size stops at 1. The large run goes
        // from 21 to 9.
        for (int i = 0; i < 12; ++i)
            editor.actionFontShrink->trigger();
        QCOMPARE(sizeat(1), 1.0);
        QCOMPARE(sizeat(4), 9.0);
    }

    void indentEverySelectedParagraph()
    {
        ItemTextEditor editor;
        editor.editor()->setPlainText(QStringLiteral("een\ntwee\ndrie"));
        QTextCursor cursor(editor.editor()->document());
        cursor.setPosition(1);
        // The selection runs from inside "een" to position 6 inside "twee", so blocks 0 and 1 are
        // indented and "drie" is not.
        cursor.setPosition(6, QTextCursor::KeepAnchor);
        editor.editor()->setTextCursor(cursor);
        editor.actionIndentInc->trigger();
        QTextDocument *doc = editor.editor()->document();
        QCOMPARE(doc->findBlockByNumber(0).blockFormat().indent(), 1);
        QCOMPARE(doc->findBlockByNumber(1).blockFormat().indent(), 1);
        QCOMPARE(doc->findBlockByNumber(2).blockFormat().indent(), 0);
        editor.actionIndentDec->trigger();
        // The second decrease finds indent 0 already and leaves it there rather than going
        // negative.
        editor.actionIndentDec->trigger();
        QCOMPARE(doc->findBlockByNumber(0).blockFormat().indent(), 0);
    }

    void alignmentButtonsAreOneGroup()
    {
        ItemTextEditor editor;
        editor.editor()->setPlainText(QStringLiteral("Midden"));
        editor.actionAlignCenter->trigger();
        // Alignment can carry flags beyond the horizontal ones, so it is masked before comparing.
        QCOMPARE(editor.editor()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // The alignment actions are exclusive: checking one unchecks the previously checked one.
        QVERIFY(editor.actionAlignCenter->isChecked());
        QVERIFY(!editor.actionAlignLeft->isChecked());
        editor.actionAlignRight->trigger();
        QVERIFY(editor.editor()->alignment() & Qt::AlignRight);
        QVERIFY(!editor.actionAlignCenter->isChecked());
    }

    // The kind box's row is the kind, but for "Einde", which stores 100; it goes back with the
    // text on every write-back, edited or not.
    void kindIsWrittenBackFromTheKindBox()
    {
        startwith("A,B", [](tstartplanning &guide) { guide.root->children.first()->kind = 3; });
        select("A");
        QComboBox *kind = m_form->makepage()->kindbox();
        // Rows 0 to 9 store their row number as the kind. Row 10, "Einde", stores 100.
        QCOMPARE(kind->count(), 11);
        QCOMPARE(kind->currentIndex(), 3);
        QCOMPARE(kind->itemText(10), QStringLiteral("Einde"));

        m_form->guide()->changed = false;
        // Changing the box writes the kind into the item at once and marks the guide changed.
        kind->setCurrentIndex(10);
        QCOMPARE(item("A")->kind, 100);
        QVERIFY(m_form->guide()->changed);
        select("B");
        QCOMPARE(kind->currentIndex(), 0);
        select("A");
        QCOMPARE(kind->currentIndex(), 10);
        QCOMPARE(item("A")->kind, 100);
        // Write-back happened, but no text was typed, so A still has no item text.
        QVERIFY(!item("A")->hasitemtext);
    }

    void smallScreenTakesOnlyTheButtons_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("hidden");
        // Only a width of exactly 800 hides the rarer buttons; 799 and 801 keep them.
        QTest::newRow("800") << 800 << true;
        QTest::newRow("799") << 799 << false;
        QTest::newRow("801") << 801 << false;
    }
    // On a screen exactly 800 pixels wide the rarer buttons leave the toolbars, but their
    // commands stay in the hidden "&Font" menu and the context menu; a wider screen brings
    // the buttons back in their places.
    void smallScreenTakesOnlyTheButtons()
    {
        QFETCH(int, width);
        QFETCH(bool, hidden);
        startwith("A");
        select("A");
        ItemTextEditor *editor = texteditor();
        const auto onbars = [editor] {
            QList<QAction *> all;
            for (int i = 0; i < 3; ++i)
                all += editor->toolbar(i)->actions();
            return all;
        };
        // The offscreen screen is 800 pixels wide: the window started without those buttons.
        m_form->hidesmallscreenbuttons(1024);
        const QList<QAction *> full = onbars();
        // 48 actions plus the two widget actions that hold the font boxes.
        QCOMPARE(full.size(), 48 + 2); // with the font boxes
        m_form->hidesmallscreenbuttons(width);
        const QList<QAction *> small = editor->smallscreenactions();
        QCOMPARE(small.size(), 16);
        for (QAction *action : small) {
            QCOMPARE(onbars().contains(action), !hidden);
            // Hidden buttons are taken off the toolbars, but the actions stay visible so the menus
            // still show them.
            QVERIFY(action->isVisible());
        }
        // Bold and insert-table are not among the small-screen actions and stay on the bars at
        // every width.
        QVERIFY(onbars().contains(editor->actionBold));
        QVERIFY(onbars().contains(editor->actionInsertTable));

        auto *font = m_form->findChild<QMenu *>(QStringLiteral("Font1"));
        QVERIFY(font);
        for (QAction *action : { editor->actionStrikeOut, editor->actionOverline })
            QVERIFY(font->actions().contains(action) && action->isVisible());

        // Right-click in a table cell: the table's row, column and cell commands are offered.
        RichTextEdit *text = editor->editor();
        QTextCursor cursor = text->textCursor();
        // Inserts a 2×2 table at the cursor and moves the cursor into a cell, so the context menu
        // sees a table.
        richtext::inserttable(cursor, 2, 2);
        text->setTextCursor(cursor);
        QVERIFY(text->textCursor().currentTable());
        const QList<QAction *> offered = contextmenuactions(text);
        for (QAction *action : { editor->actionRowAbove, editor->actionRowBelow,
                 editor->actionColumnLeft, editor->actionColumnRight, editor->actionDeleteRows,
                 editor->actionDeleteColumns, editor->actionMergeCells, editor->actionSplitCells }) {
            QVERIFY2(offered.contains(action), qPrintable(action->objectName()));
            QVERIFY(action->isVisible() && action->isEnabled());
        }

        m_form->hidesmallscreenbuttons(1024);
        // Restoring the width brings back the same actions in the same order.
        QCOMPARE(onbars(), full);
    }

    // A link in the item text is followed only on Ctrl+click, relative to the guide's folder.
    void ctrlClickFollowsALink()
    {
        startwith("A");
        // The recording platform logs open requests instead of launching anything.
        RecordingPlatform fake;
        m_form->setplatform(&fake);
        select("A");
        RichTextEdit *editor = texteditor()->editor();
        QTextCursor cursor(editor->document());
        cursor.insertText(QStringLiteral("zie "));
        QTextCharFormat link = editor->linkstyle();
        link.setAnchor(true);
        link.setAnchorHref(QStringLiteral("uitleg.pdf"));
        cursor.insertText(QStringLiteral("uitleg"), link);
        // Moving the cursor to the start means the clicks below are the only thing placing the
        // cursor on the link.
        editor->setTextCursor(QTextCursor(editor->document()));
        QTextCursor onlink(editor->document());
        // "zie " takes positions 0 to 3, so position 6 lies inside "uitleg" and its rectangle's
        // centre is on the link.
        onlink.setPosition(6);
        const QPoint where = editor->cursorRect(onlink).center();

        QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, where);
        QVERIFY(fake.opens.isEmpty());
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::ControlModifier, where);
        QCOMPARE(fake.opens.size(), 1);
        // The relative href is resolved against the guide's folder.
        QCOMPARE(fake.opens.first().target,
            QUrl::fromLocalFile(m_env.dir->filePath(QStringLiteral("uitleg.pdf"))));
        m_form->setplatform(nullptr);
    }

    // "RVF Tekstverwerker" writes the item text back first; while the window is open a new
    // document starts white, afterwards new item texts get the list colour again.
    void rvfEditorWindowOpensWithWhiteNewDocuments()
    {
        startwith("A", [](tstartplanning &guide) { guide.listcolour = 0x00FFCC; });
        QVERIFY(m_form->menu()->Tekstopdracht1->isEnabled());
        select("A");
        // While no window is open, new texts start in the guide's list colour, which here is not
        // white.
        const QColor list = RichTextPanel::defaultcolour();
        QVERIFY(list != QColor(Qt::white));
        QTest::keyClicks(texteditor()->editor(), "Opdracht");

        Trichviewform *window = m_form->richviewform();
        QColor whileopen;
        bool sawwindow = false;
        // The zero timer runs inside the event loop that the click starts for the window, so it
        // can inspect the window while open and close it. The click returns only after that.
        QTimer::singleShot(0, window, [&] {
            sawwindow = window->isVisible();
            whileopen = RichTextPanel::defaultcolour();
            window->panel()->newdocument();
            // Clearing modified closes the window as an unmodified document.
            window->panel()->setmodified(false);
            window->close();
        });
        m_form->makepage()->rvfbutton()->click();
        QVERIFY(sawwindow);
        QCOMPARE(whileopen, QColor(Qt::white));
        QVERIFY(!window->isVisible());
        QCOMPARE(RichTextPanel::defaultcolour(), list);
        QVERIFY(item("A")->hasitemtext);
        QVERIFY(!texteditor()->modified());
        // canonicalPath is used so that a temporary folder reached through a symlink compares
        // equal to the current path.
        QCOMPARE(QDir::currentPath(), QDir(m_env.dir->path()).canonicalPath());
    }

    // What the author types in one item stays there: in the next item, however it is reached,
    // typing starts plain, the buttons and font boxes show that, and Ctrl+I still turns
    // italic on. The next item's own text shows in its own format.
    void formatsStayWithTheirItem_data()
    {
        QTest::addColumn<QString>("typing");
        QTest::addColumn<QString>("move");
        // Six ways of styling times six ways of moving to the next item give 36 rows.
        const QStringList typings { "Ctrl+I", "Ctrl+B", "Ctrl+U", "Vet button", "colour button",
            "Ctrl+U and colour button" };
        const QStringList moves { "click", "click on a text", "down key", "Insert key",
            "sub item button", "undo" };
        for (const QString &typing : typings) {
            for (const QString &move : moves)
                QTest::newRow(qPrintable(typing + QStringLiteral(" / ") + move)) << typing << move;
        }
    }
    void formatsStayWithTheirItem()
    {
        QFETCH(QString, typing);
        QFETCH(QString, move);
        startwith("A,B,C", [](tstartplanning &g) {
            setitemtext(g.root->children.at(2),
                "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Gewoon\\par}");
        });
        QTreeWidget *tree = m_form->authoringtree();
        ItemTextEditor *text = texteditor();
        RichTextEdit *editor = text->editor();
        // Lives for the whole test, so the colour button's question is answered from the queue.
        colouranswers colours;
        if (move == u"undo") {
            // A tree step to take back: B above A.
            select("B");
            clickbutton("SpeedButton2");
            QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("B"));
        }
        select("A");
        // The font boxes are recorded before any styling; the next item must show these same
        // values.
        const QString family = text->cmbFont()->currentText();
        const QString size = text->cmbFontSize()->currentText();
        editor->setFocus();
        if (typing.contains(u"Ctrl+I"))
            QTest::keyClick(editor, Qt::Key_I, Qt::ControlModifier);
        if (typing.contains(u"Ctrl+B"))
            QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier);
        if (typing.contains(u"Ctrl+U"))
            QTest::keyClick(editor, Qt::Key_U, Qt::ControlModifier);
        if (typing.contains(u"Vet"))
            clickaction(text->actionBold);
        if (typing.contains(u"colour")) {
            colours.answers.append(QColor(Qt::blue));
            clickaction(text->actionTextColour);
        }
        QTest::keyClicks(editor, "Opmaak");
        const QTextCharFormat typed = charformatat(3);
        // At least one of the requested styles must have reached the typed text.
        QVERIFY(typed.fontItalic() || typed.fontWeight() >= QFont::Bold || typed.fontUnderline()
            || typed.foreground().color() == QColor(Qt::blue));

        QString next = QStringLiteral("B");
        if (move == u"click") {
            select("B");
        } else if (move == u"click on a text") {
            select("C");
            next = QStringLiteral("C");
        } else if (move == u"down key") {
            tree->setFocus();
            QTest::keyClick(tree, Qt::Key_Down);
        } else if (move == u"Insert key") {
            // The Insert key and the sub-item button both ask for a name, answered in advance with
            // "D".
            InputBox::setNextAnswer(true, QStringLiteral("D"));
            tree->setFocus();
            QTest::keyClick(tree, Qt::Key_Insert);
            next = QStringLiteral("D");
        } else if (move == u"sub item button") {
            InputBox::setNextAnswer(true, QStringLiteral("D"));
            clickbutton("BitBtn4");
            next = QStringLiteral("D");
        } else if (move == u"undo") {
            tree->setFocus();
            QTest::keyClick(tree, Qt::Key_Z, Qt::ControlModifier);
            // After the undo A is on top again and B remains current, matching next.
            QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("A"));
        }
        // QTRY_COMPARE gives a selection that settles through queued events time to arrive.
        QTRY_COMPARE(tree->currentItem()->text(0), next);
        QVERIFY(tree->currentItem()->isSelected());
        QCOMPARE(editor->toPlainText(), next == u"C" ? QStringLiteral("Gewoon") : QString());
        for (QAction *style : { text->actionBold, text->actionItalic, text->actionUnderline })
            QVERIFY2(!style->isChecked(), qPrintable(style->objectName()));
        QCOMPARE(text->cmbFont()->currentText(), family);
        QCOMPARE(text->cmbFontSize()->currentText(), size);

        editor->setFocus();
        QTest::keyClicks(editor, "x");
        QTest::keyClick(editor, Qt::Key_I, Qt::ControlModifier);
        QVERIFY(text->actionItalic->isChecked());
        QTest::keyClicks(editor, "y");
        const auto plain = [](const QTextCharFormat &f) {
            return !f.fontItalic() && f.fontWeight() < QFont::Bold && !f.fontUnderline()
                && (f.foreground().style() == Qt::NoBrush || f.foreground().color() == Qt::black);
        };
        QVERIFY(plain(charformatat(1)));
        QVERIFY(charformatat(2).fontItalic());
        if (next == u"C")
            QCOMPARE(charformatat(1), charformatat(3));

        // Both texts went back into their items as they were typed.
        select(next == u"C" ? "B" : "C");
        QTextDocument stored;
        QVERIFY(item(next)->itemtext);
        QVERIFY(richtext::loadblock(item(next)->itemtext->bytes(), true, &stored));
        QVERIFY(stored.toPlainText().startsWith(QStringLiteral("xy")));
        QTextCursor at(&stored);
        at.setPosition(1);
        QVERIFY(plain(at.charFormat()));
        at.setPosition(2);
        QVERIFY(at.charFormat().fontItalic());
        select("A");
        QCOMPARE(editor->toPlainText(), QStringLiteral("Opmaak"));
        // A's stored text must come back with the same style it was typed in.
        const QTextCharFormat back = charformatat(3);
        QCOMPARE(back.fontItalic(), typed.fontItalic());
        QCOMPARE(back.fontWeight() >= QFont::Bold, typed.fontWeight() >= QFont::Bold);
        QCOMPARE(back.fontUnderline(), typed.fontUnderline());
        QCOMPARE(back.foreground().color(), typed.foreground().color());
    }

    // A list's number shows in the look of its own paragraph, also once the text went back
    // into the item and is shown again: a bold heading before it leaves it alone.
    void listNumberKeepsItsLook_data()
    {
        QTest::addColumn<bool>("boldoffbeforeenter");
        QTest::addColumn<bool>("boldnumber");
        QTest::newRow("bold off before the new paragraph") << true << false;
        // When bold is turned off only after Enter, the new paragraph's block format stays bold,
        // and so does its number.
        QTest::newRow("bold off in the new paragraph") << false << true;
    }
    void listNumberKeepsItsLook()
    {
        QFETCH(bool, boldoffbeforeenter);
        QFETCH(bool, boldnumber);
        startwith("A,B");
        select("A");
        ItemTextEditor *text = texteditor();
        RichTextEdit *editor = text->editor();
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier);
        QTest::keyClicks(editor, "Kop");
        if (boldoffbeforeenter)
            QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Return);
        if (!boldoffbeforeenter)
            QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier);
        clickaction(text->actionNumbering);
        QTest::keyClicks(editor, "een");
        const auto number = [editor] {
            const QTextBlock listed = editor->document()->findBlockByNumber(1);
            // The list marker is drawn in the block's char format, so that format is what the test
            // reads.
            return listed.textList() && listed.charFormat().fontWeight() >= QFont::Bold;
        };
        QCOMPARE(number(), boldnumber);
        // "Kop" and its separator take positions 0 to 3, so position 5 reads the first 'e' of
        // "een", which is never bold.
        QVERIFY(charformatat(5).fontWeight() < QFont::Bold);

        select("B");
        select("A");
        QVERIFY(editor->document()->findBlockByNumber(1).textList());
        QCOMPARE(number(), boldnumber);
        QVERIFY(charformatat(5).fontWeight() < QFont::Bold);
        // Position 2 reads the 'o' in the heading, which stays bold after the round trip.
        QVERIFY(charformatat(2).fontWeight() >= QFont::Bold);
    }

    // "Nieuw" empties a text only when the author says so, and Ctrl+Z brings it back.
    void newTextAsksFirstAndIsUndone()
    {
        startwith("A,B", [](tstartplanning &g) {
            setitemtext(g.root->children.first(),
                "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 {\\b Vet} en gewoon\\par}");
        });
        select("A");
        ItemTextEditor *text = texteditor();
        RichTextEdit *editor = text->editor();
        const QString question = QStringLiteral("Wil je de hele tekst van dit item wissen?");
        // Clears the record of shown dialogs, so the counts below start at zero.
        MessageDialog::clearshown();

        MessageDialog::setNextAnswer(MessageDialog::No);
        // Answering No leaves the text and the modified flag as they were.
        clickaction(text->actionNew);
        QCOMPARE(MessageDialog::shown().size(), 1);
        QCOMPARE(MessageDialog::shown().last().text, question);
        QCOMPARE(MessageDialog::shown().last().type, MessageDialog::Confirmation);
        QCOMPARE(MessageDialog::shown().last().buttons, MessageDialog::Yes | MessageDialog::No);
        QCOMPARE(editor->toPlainText(), QStringLiteral("Vet en gewoon"));
        QVERIFY(!text->modified());

        MessageDialog::setNextAnswer(MessageDialog::Yes);
        // Answering Yes empties the text, marks it modified, and typing then starts without the
        // old bold.
        clickaction(text->actionNew);
        QCOMPARE(MessageDialog::shown().size(), 2);
        QVERIFY(editor->toPlainText().isEmpty());
        QVERIFY(text->modified());
        QTest::keyClicks(editor, "x");
        QVERIFY(charformatat(1).fontWeight() < QFont::Bold);

        editor->setFocus();
        // The first Ctrl+Z takes back the typed 'x' and the second takes back the clearing,
        // restoring the bold "Vet".
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor->toPlainText(), QStringLiteral("Vet en gewoon"));
        QVERIFY(charformatat(2).fontWeight() >= QFont::Bold);
        select("B");
        QVERIFY(item("A")->hasitemtext);
        QTextDocument stored;
        QVERIFY(richtext::loadblock(item("A")->itemtext->bytes(), true, &stored));
        QCOMPARE(stored.toPlainText(), QStringLiteral("Vet en gewoon"));

        // An empty text is started anew without a question.
        clickaction(text->actionNew);
        // The count stays at 2, showing that no question was asked for an already empty text.
        QCOMPARE(MessageDialog::shown().size(), 2);
        QVERIFY(editor->toPlainText().isEmpty());
    }

private:
    void startwith(const QString &shape, const std::function<void(tstartplanning &)> &adjust = {})
    {
        // Every window is built at 900×600, which is wider than the small-screen width.
        m_env.startwith(m_form, shape, QSize(900, 600), adjust);
    }
    ItemTextEditor *texteditor() const { return m_form->makepage()->itemtexteditor(); }
    QTreeWidgetItem *node(const QString &caption) const
    {
        // Finds a node by its caption in the authoring tree.
        return findnode(m_form->authoringtree(), caption);
    }
    tstarter *item(const QString &caption) const { return treestate::nodeitem(node(caption)); }
    void select(const QString &caption)
    {
        QTreeWidgetItem *n = node(caption);
        QVERIFY(n);
        // Clicks the way the author does, so the same write-back path runs as in use.
        clicknode(m_form->authoringtree(), n);
        QCOMPARE(m_form->authoringtree()->currentItem(), n);
        QVERIFY(n->isSelected());
    }
    // The entries of the text's context menu, those of its sub-menus included, taken while it
    // is open after a right-click in the middle of the text.
    static QList<QAction *> contextmenuactions(RichTextEdit *text)
    {
        QList<QAction *> entries;
        // The context menu runs its own event loop inside sendEvent. A 10 ms timer polls for the
        // open popup, copies its entries and those of direct sub-menus, then closes the popup so
        // sendEvent returns.
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            poll.stop();
            for (QAction *action : menu->actions()) {
                entries.append(action);
                if (action->menu())
                    entries += action->menu()->actions();
            }
            menu->close();
        });
        poll.start();
        const QPoint where = text->cursorRect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, where, text->viewport()->mapToGlobal(where));
        QApplication::sendEvent(text->viewport(), &click);
        return entries;
    }

    // Clicks the button of `action` on the text's toolbars, as the author does.
    void clickaction(QAction *action) const
    {
        QWidget *button = nullptr;
        for (int i = 0; i < 3 && !button; ++i)
            button = texteditor()->toolbar(i)->widgetForAction(action);
        QVERIFY2(button && button->isVisible(), qPrintable(action->objectName()));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void clickbutton(const char *name) const
    {
        // Finds a push button on the make page by its object name.
        auto *button = m_form->makepage()->findChild<QPushButton *>(QLatin1String(name));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QTextCharFormat charformatat(int position) const
    {
        // A cursor's char format is that of the character before its position, so position n reads
        // the nth character.
        QTextCursor cursor(texteditor()->editor()->document());
        cursor.setPosition(position);
        return cursor.charFormat();
    }

    mainwindowtest m_env;
    // Owns the window that startwith builds; cleanup resets it.
    std::unique_ptr<TstarterForm> m_form;
};

// Widgets are used, so the test needs a full QApplication.
QTEST_MAIN(tst_itemtexteditor)
#include "tst_itemtexteditor.moc"
