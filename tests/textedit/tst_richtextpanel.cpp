/*
 * Drives one RichTextPanel per test through its actions, keys and mouse clicks, with FakeDialogs
 * standing in for every EditorDialogs question. init installs the fake through
 * EditorDialogs::settest, builds and shows a new panel, and clears the recorded MessageDialog
 * output; cleanup destroys the panel before removing the fake. FakeDialogs hands out queued
 * answers first in, first out, and an empty queue plays the part of a cancelled dialog. Files live
 * in a QTemporaryDir, and documents are checked through the editor's QTextDocument, the panel's
 * actions and signals, and the RVF writer and reader.
 */
#include "richtext/itemtext.h"
#include "richtext/rvfwriter.h"
#include "richtext/rvfreader.h"
#include "richtext/checkpointformat.h"
#include "richtext/textcommands.h"
#include "tempguide.h"
#include "textedit/editordialogs.h"
#include "textedit/richtextedit.h"
#include "textedit/richtextpanel.h"
#include "widgets/messagedialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QScopeGuard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>

// Answers the editor's questions from queues, and notes what the colour picker saw.
class FakeDialogs : public EditorDialogs
{
public:
    // File names handed out in order; an empty queue yields a null QString, which the panel treats
    // as cancelled.
    QStringList opennames, savenames;
    // With no colour queued, colour() returns an invalid QColor, which acts as a cancelled pick.
    QList<QColor> colours;
    // A queued Link with a null text leaves the dialog's text as the panel passed it; only the
    // target is always overwritten.
    QList<Link> links;
    // Every name the panel suggests to the save dialog, so tests can count save questions and
    // check the proposal.
    QStringList proposed;
    // Set once any toolbar button for picking is seen pressed during colour(); tests reset it
    // between triggers.
    bool buttondownwhilepicking = false;
    RichTextPanel *panel = nullptr;
    // The check in colour() runs only when both panel and picking are set.
    QAction *picking = nullptr;

    QColor colour(QWidget *, const QColor &, const QString &) override
    {
        if (panel && picking) {
            // All three toolbars are searched. widgetForAction gives null where the action is not
            // on a bar, and the cast filters out widgets that are not tool buttons.
            for (int i = 0; i < 3; ++i) {
                auto *button =
                    qobject_cast<QToolButton *>(panel->toolbar(i)->widgetForAction(picking));
                if (button && button->isDown())
                    buttondownwhilepicking = true;
            }
        }
        return colours.isEmpty() ? QColor() : colours.takeFirst();
    }
    QString openfilename(QWidget *, const QString &, const QString &) override
    {
        return opennames.isEmpty() ? QString() : opennames.takeFirst();
    }
    QString savefilename(QWidget *, const QString &, const QString &name, const QString &) override
    {
        // The proposal is recorded before the answer, so a cancelled save still counts as one
        // question.
        proposed.append(name);
        return savenames.isEmpty() ? QString() : savenames.takeFirst();
    }
    bool link(QWidget *, Link *link) override
    {
        if (links.isEmpty())
            return false;
        const Link answer = links.takeFirst();
        // Only a null text keeps link->text; an empty but non-null text would clear it.
        if (!answer.text.isNull())
            link->text = answer.text;
        link->target = answer.target;
        return true;
    }
    // Always 3 rows by 2 columns, which tableCommands expects.
    bool tablesize(QWidget *, int *rows, int *columns) override
    {
        *rows = 3;
        *columns = 2;
        return true;
    }
};

// The editor panel on its own: documents on disk, the save question, the colour buttons,
// tables, links and pasting.
class tst_richtextpanel : public QObject
{
    Q_OBJECT

private slots:
    // Non-interactive message dialogs return the next set answer and record what they would have
    // shown.
    void initTestCase() { MessageDialog::setInteractive(false); }
    void init()
    {
        // Each test counts its own messages from zero.
        MessageDialog::clearshown();
        // Reassigning clears queues and flags while the member keeps its address, so the pointer
        // given to settest stays valid.
        m_dialogs = FakeDialogs();
        EditorDialogs::settest(&m_dialogs);
        m_panel = std::make_unique<RichTextPanel>(richtext::editorstylesheet::rvfwindow());
        // Lets colour() find the toolbars of this panel.
        m_dialogs.panel = m_panel.get();
        m_panel->show();
        // The window must be exposed before QTest sends it keys and mouse clicks.
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    }
    void cleanup()
    {
        // The panel goes first, while the fake it may still call is installed.
        m_panel.reset();
        EditorDialogs::settest(nullptr);
    }

    // New, save (asks for a name, proposes RVF), save again in place, reopen: the same text.
    // Saving the file does not count as handing the text back to whoever owns it.
    void newSaveReopen()
    {
        QTemporaryDir dir;
        // The second argument is true for the untitled document and false once it has a file on
        // disk.
        QSignalSpy titles(m_panel.get(), &RichTextPanel::documentfilechanged);
        m_panel->newdocument();
        QCOMPARE(titles.last().at(0).toString(), QStringLiteral("Untitled.rvf"));
        QVERIFY(titles.last().at(1).toBool());
        QVERIFY(m_panel->modified());
        QTest::keyClicks(m_panel->editor(), "Opdracht 1");

        // No extension is given; the panel adds ".rvf".
        const QString path = dir.filePath(QStringLiteral("Brief"));
        m_dialogs.savenames << path;
        m_panel->actionSave->trigger();
        QCOMPARE(m_dialogs.proposed.value(0), QStringLiteral("Untitled.rvf"));
        QVERIFY(readbytes(path + QStringLiteral(".rvf")).startsWith("-8 1 3\r\n"));
        QCOMPARE(m_panel->filename(), path + QStringLiteral(".rvf"));
        QCOMPARE(titles.last().at(0).toString(), path + QStringLiteral(".rvf"));
        QVERIFY(!titles.last().at(1).toBool());
        QVERIFY(!m_panel->editor()->document()->isModified());
        // The panel's own modified flag is separate from the document's and stays set after a save
        // to disk.
        QVERIFY(m_panel->modified());

        QTest::keyClicks(m_panel->editor(), "!");
        m_panel->actionSave->trigger();
        // Once a file name is known, a second save writes in place.
        QCOMPARE(m_dialogs.proposed.size(), 1); // saved in place, no question

        m_panel->newdocument();
        m_dialogs.opennames << path + QStringLiteral(".rvf");
        m_panel->actionOpen->trigger();
        QCOMPARE(m_panel->editor()->toPlainText(), QStringLiteral("Opdracht 1!"));
        // Opening a file leaves the document unmodified.
        QVERIFY(!m_panel->editor()->document()->isModified());
    }

    // A document opened from anything but RVF or RTF is never overwritten in another format.
    void openedTextIsSavedUnderANewName()
    {
        QTemporaryDir dir;
        const QString text = dir.filePath(QStringLiteral("notitie.txt"));
        QVERIFY(writebytes(text, "regel een"));
        QVERIFY(m_panel->opendocument(text));
        QCOMPARE(m_panel->editor()->toPlainText(), QStringLiteral("regel een"));
        // A null name cancels the save question, so savedocument reports false.
        m_dialogs.savenames << QString(); // cancelled
        QVERIFY(!m_panel->savedocument());
        // The proposal keeps the folder and name but swaps the extension for .rvf.
        QCOMPARE(m_dialogs.proposed.value(0), dir.filePath(QStringLiteral("notitie.rvf")));
        QCOMPARE(readbytes(text), QByteArray("regel een"));
    }

    void unreadableFileIsReported()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kapot.rvf"));
        // Five non-text bytes repeated 20 times, 100 bytes that the reader cannot accept.
        QVERIFY(writebytes(path, QByteArray("\x00\x01\x02\xff\xfe", 5).repeated(20)));
        QTest::keyClicks(m_panel->editor(), "blijft");
        QVERIFY(!m_panel->opendocument(path));
        QCOMPARE(MessageDialog::shown().size(), 1);
        QVERIFY(MessageDialog::shown().first().text.contains(QStringLiteral("kapot.rvf")));
        // A failed open leaves the text that was there.
        QCOMPARE(m_panel->editor()->toPlainText(), QStringLiteral("blijft"));
    }

    void closeQuery_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        // Yes saves under the queued name and closes, No closes without saving, and Cancel keeps
        // the panel open.
        QTest::newRow("Ja") << int(MessageDialog::Yes) << true << true;
        QTest::newRow("Nee") << int(MessageDialog::No) << true << false;
        QTest::newRow("Annuleer") << int(MessageDialog::Cancel) << false << false;
    }
    void closeQuery()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        // An unmodified panel closes without asking.
        QVERIFY(m_panel->closequery()); // nothing changed: no question
        QCOMPARE(MessageDialog::shown().size(), 0);
        QTest::keyClicks(m_panel->editor(), "nieuw");
        // The name is queued in every row; only the Yes row uses it, so the file's absence proves
        // no save happened.
        m_dialogs.savenames << dir.filePath(QStringLiteral("a.rtf"));
        // The answer must be set before closequery asks.
        MessageDialog::setNextAnswer(MessageDialog::Button(answer));
        QCOMPARE(m_panel->closequery(), closes);
        QCOMPARE(MessageDialog::shown().size(), 1);
        QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("a.rtf"))), saved);
    }

    // The colour buttons show pressed while the picker is open; a cancelled picker changes
    // nothing.
    void colourButtons()
    {
        QTest::keyClicks(m_panel->editor(), "kleur");
        m_panel->editor()->selectAll();
        // Tells colour() which action's button must be down while the picker is open.
        m_dialogs.picking = m_panel->actionTextColour;
        m_dialogs.colours << QColor(Qt::red);
        m_panel->actionTextColour->trigger();
        QVERIFY(m_dialogs.buttondownwhilepicking);
        QTextCursor cursor(m_panel->editor()->document());
        // charFormat reports the character before the cursor, here the second letter of "kleur".
        cursor.setPosition(2);
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::red));

        m_dialogs.picking = m_panel->actionBackground;
        m_dialogs.buttondownwhilepicking = false;
        // With no colour queued, the pick is cancelled; the button still showed pressed.
        m_panel->actionBackground->trigger(); // cancelled
        QVERIFY(m_dialogs.buttondownwhilepicking);
        m_dialogs.colours << QColor(Qt::green);
        // Clearing the flag first shows that only the background change sets it again.
        m_panel->setmodified(false);
        m_panel->actionBackground->trigger();
        // The background is stored on the root frame, not on the characters.
        QCOMPARE(m_panel->editor()->document()->rootFrame()->frameFormat().background().color(),
            QColor(Qt::green));
        QVERIFY(m_panel->modified());
    }

    // Table commands are only offered inside a table; one undo takes a command back.
    void tableCommands()
    {
        QVERIFY(!m_panel->actionRowBelow->isEnabled());
        // The fake table size makes this a 3 by 2 table, with the cursor placed inside it.
        m_panel->actionInsertTable->trigger();
        QTextTable *table = m_panel->editor()->textCursor().currentTable();
        QVERIFY(table);
        QCOMPARE(table->rows(), 3);
        QCOMPARE(table->columns(), 2);
        QVERIFY(m_panel->actionRowBelow->isEnabled());
        m_panel->actionRowBelow->trigger();
        QCOMPARE(table->rows(), 4);
        // A single undo removes the whole inserted row.
        m_panel->actionUndo->trigger();
        QCOMPARE(table->rows(), 3);
        // A new table shows its grid; the side buttons toggle, "Geen randen" hides them all.
        QVERIFY(m_panel->actionBorderAll->isChecked());
        // Switching one side off also unchecks "all", and switching it back checks the side again.
        m_panel->actionBorderLeft->trigger();
        QVERIFY(!m_panel->actionBorderLeft->isChecked());
        QVERIFY(!m_panel->actionBorderAll->isChecked());
        m_panel->actionBorderLeft->trigger();
        QVERIFY(m_panel->actionBorderLeft->isChecked());
        m_panel->actionBorderNone->trigger();
        QVERIFY(!m_panel->actionBorderLeft->isChecked());
        QVERIFY(!m_panel->actionBorderTop->isChecked());
    }

    // An inserted link takes the selection as its text; Ctrl+click follows it, a plain
    // click does not.
    void insertAndFollowLink()
    {
        QTest::keyClicks(m_panel->editor(), "lees dit");
        QTextCursor cursor(m_panel->editor()->document());
        cursor.setPosition(5);
        // Selects "dit", positions 5 to 8.
        cursor.setPosition(8, QTextCursor::KeepAnchor);
        m_panel->editor()->setTextCursor(cursor);
        // A null text keeps the selection as the link's text, so the plain text stays the same.
        m_dialogs.links << EditorDialogs::Link { QString(), QStringLiteral("https://example.org/") };
        m_panel->actionInsertLink->trigger();
        QCOMPARE(m_panel->editor()->toPlainText(), QStringLiteral("lees dit"));

        QSignalSpy jumps(m_panel.get(), &RichTextPanel::editorJump);
        QTextCursor onlink(m_panel->editor()->document());
        onlink.setPosition(6);
        // Position 6 lies inside the link, and the centre of its cursor rectangle is a point on
        // it.
        const QPoint where = m_panel->editor()->cursorRect(onlink).center();
        QTest::mouseClick(m_panel->editor()->viewport(), Qt::LeftButton, Qt::NoModifier, where);
        QCOMPARE(jumps.size(), 0);
        QTest::mouseClick(m_panel->editor()->viewport(), Qt::LeftButton, Qt::ControlModifier, where);
        QCOMPARE(jumps.size(), 1);
        // The signal's first argument is the link target.
        QCOMPARE(jumps.first().first().toString(), QStringLiteral("https://example.org/"));

        // With the cursor in the link, the link itself is edited, not a second one added.
        QTextCursor inside(m_panel->editor()->document());
        // A cursor with no selection inside the link.
        inside.setPosition(6);
        m_panel->editor()->setTextCursor(inside);
        m_dialogs.links << EditorDialogs::Link { QString(), QStringLiteral("https://example.org/b") };
        m_panel->actionInsertLink->trigger();
        QCOMPARE(m_panel->editor()->toPlainText(), QStringLiteral("lees dit"));
        // The target is replaced in place: same text, new target at position 6.
        QCOMPARE(richtext::linkat(*m_panel->editor()->document(), 6),
            QStringLiteral("https://example.org/b"));
    }

    // Return after a checkpoint or a link starts a paragraph without them: typed on, the text
    // is written with the one checkpoint and the one link it had.
    void newParagraphLeavesCheckpointAndLinkBehind_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("checkpoint") << false;
        QTest::newRow("link") << true;
    }
    void newParagraphLeavesCheckpointAndLinkBehind()
    {
        QFETCH(bool, link);
        QTextDocument source;
        QTextCharFormat marked;
        if (link) {
            marked.setAnchor(true);
            // An href with quotes in it goes through the RVF writer and reader like any other.
            marked.setAnchorHref(QStringLiteral("say=\"hi\""));
        } else {
            richtext::setcheckpoint(&marked, { QStringLiteral("stap1"), QString(), 0 });
        }
        // "begin" carries either the link or the checkpoint in its character format.
        QTextCursor(&source).insertText(QStringLiteral("begin"), marked);
        QStringList warnings;
        const QByteArray bytes = richtext::rvfwriter::write(source, &warnings);
        // The panel's document is filled from RVF bytes, as opening a file would do.
        QVERIFY(richtext::rvfreader::read(bytes, m_panel->editor()->document()));

        RichTextEdit *editor = m_panel->editor();
        editor->setFocus();
        // Return is pressed right after the marked text, where the new paragraph could inherit its
        // format.
        editor->moveCursor(QTextCursor::End);
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, QStringLiteral("verder"));
        QCOMPARE(editor->toPlainText(), QStringLiteral("begin\nverder"));

        // The text is written and read back once more, so the count reflects what a saved file
        // holds.
        QTextDocument back;
        QVERIFY(richtext::rvfreader::read(
            richtext::rvfwriter::write(*editor->document(), &warnings), &back));
        int marks = 0;
        for (QTextBlock block = back.begin(); block.isValid(); block = block.next()) {
            // Checkpoints set on a paragraph's block character format count as well as those on
            // fragments.
            if (richtext::paragraphcheckpointof(block.charFormat()))
                ++marks;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                // Only anchors with a target count as links, so an empty anchor left in the new
                // paragraph would not be counted.
                if (link ? f.isAnchor() && !f.anchorHref().isEmpty()
                         : richtext::checkpointof(f).has_value())
                    ++marks;
            }
        }
        // Exactly one: the mark on "begin"; the "verder" paragraph carries none.
        QCOMPARE(marks, 1);
    }

    // Pasted RTF arrives with its look; a pasted address becomes a link.
    void pasteRtfAndAddress()
    {
        // The clipboard takes ownership of each QMimeData passed to setMimeData.
        auto *rtf = new QMimeData;
        rtf->setData(QStringLiteral("text/rtf"), QByteArray("{\\rtf1\\ansi {\\b vet} gewoon}"));
        QApplication::clipboard()->setMimeData(rtf);
        m_panel->editor()->setFocus();
        m_panel->actionPaste->trigger();
        QCOMPARE(m_panel->editor()->toPlainText(), QStringLiteral("vet gewoon"));
        QTextCursor cursor(m_panel->editor()->document());
        // Position 1 reports the format of "v", the first letter of the bold "vet".
        cursor.setPosition(1);
        QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));

        auto *url = new QMimeData;
        url->setUrls({ QUrl(QStringLiteral("https://example.org/les")) });
        QApplication::clipboard()->setMimeData(url);
        m_panel->actionPaste->trigger();
        cursor.movePosition(QTextCursor::End);
        // One step left from the end reports the format of the last pasted character.
        cursor.movePosition(QTextCursor::Left);
        QCOMPARE(cursor.charFormat().anchorHref(), QStringLiteral("https://example.org/les"));
    }

    // The font boxes: a name not in the list beeps and changes nothing; a size that is no
    // number changes nothing; the editor gets the focus back when asked to.
    // A new or opened document starts typing in its own format: what was typed in the text
    // before, and the buttons that showed it, do not carry over.
    void newAndOpenedTextsStartInTheirOwnFormat()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("gewoon.rtf"));
        // In RTF, \fs20 is in half points, so the opened text is 10 pt Arial.
        QVERIFY(writebytes(path, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Gewoon\\par}"));
        RichTextEdit *editor = m_panel->editor();
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_I, Qt::ControlModifier);
        QTest::keyClicks(editor, "schuin");
        m_panel->actionNew->trigger();
        QVERIFY(!m_panel->actionItalic->isChecked());
        QTest::keyClicks(editor, "a");
        // Position 1 reports the format of the "a" just typed.
        QVERIFY(!charformatat(1).fontItalic());

        QTest::keyClick(editor, Qt::Key_U, Qt::ControlModifier);
        QTest::keyClicks(editor, "onder");
        m_dialogs.opennames << path;
        m_panel->actionOpen->trigger();
        QCOMPARE(editor->toPlainText(), QStringLiteral("Gewoon"));
        // An opened document puts the cursor at its start.
        QCOMPARE(editor->textCursor().position(), 0);
        QVERIFY(!m_panel->actionUnderline->isChecked());
        QTest::keyClicks(editor, "b");
        QVERIFY(!charformatat(1).fontUnderline());
        // Position 1 is the typed "b" and 2 is the "G" of the opened text; equal formats mean
        // typing takes the file's format.
        QCOMPARE(charformatat(1), charformatat(2));
    }

    // Emptying the text takes tables, lists, alignment and colour with it, as one step that
    // a single undo takes back whole.
    void emptyTextIsOneUndoableStep()
    {
        // The default colour applies to the emptied text; the scope guard restores white even when
        // a check fails.
        RichTextPanel::setdefaultcolour(QColor(Qt::yellow));
        const auto restore = qScopeGuard([] { RichTextPanel::setdefaultcolour(Qt::white); });
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("oud.rtf"));
        QVERIFY(writebytes(path, "{\\rtf1\\ansi Oud\\par}"));
        m_dialogs.opennames << path;
        m_panel->actionOpen->trigger();
        QTextDocument *doc = m_panel->editor()->document();
        QTextCursor cursor(doc);
        cursor.movePosition(QTextCursor::End);
        QTextCharFormat italic;
        italic.setFontItalic(true);
        // The italic text gives undo a character format to bring back, checked at the end.
        cursor.insertText(QStringLiteral("Lijst"), italic);
        richtext::togglelist(cursor, richtext::listkind::numbering);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        cursor.mergeBlockFormat(centred);
        cursor.movePosition(QTextCursor::End);
        // The table starts in a new block after the list paragraph.
        cursor.insertBlock();
        QVERIFY(richtext::inserttable(cursor, 2, 2));
        richtext::applybackground(doc, QColor(Qt::green));
        // Recorded so undo can be checked against the whole text.
        const QString before = doc->toPlainText();
        // Cleared so that emptying alone must set the flag.
        m_panel->setmodified(false);

        m_panel->emptytext();
        QVERIFY(richtext::isemptytext(*doc));
        QVERIFY(doc->rootFrame()->childFrames().isEmpty());
        QVERIFY(!doc->begin().textList());
        QVERIFY(!(doc->begin().blockFormat().alignment() & Qt::AlignHCenter));
        // The background falls back to the default colour, not the green one that was applied.
        QCOMPARE(doc->rootFrame()->frameFormat().background().color(), QColor(Qt::yellow));
        QVERIFY(m_panel->modified());
        QVERIFY(!m_panel->actionItalic->isChecked());
        QVERIFY(m_panel->actionUndo->isEnabled());
        // Saving the new text asks for a name instead of writing over the old file.
        QVERIFY(m_panel->filename().isEmpty());
        m_panel->actionSave->trigger();
        QCOMPARE(m_dialogs.proposed.size(), 1);
        QCOMPARE(readbytes(path), QByteArray("{\\rtf1\\ansi Oud\\par}"));

        // One undo brings back text, list, alignment, table, background and italics together.
        m_panel->actionUndo->trigger();
        QCOMPARE(doc->toPlainText(), before);
        QVERIFY(doc->begin().textList());
        QVERIFY(doc->begin().blockFormat().alignment() & Qt::AlignHCenter);
        QCOMPARE(doc->rootFrame()->childFrames().size(), 1);
        QCOMPARE(doc->rootFrame()->frameFormat().background().color(), QColor(Qt::green));
        // Position 6 reports a character of the italic "Lijst".
        QVERIFY(charformatat(6).fontItalic());
    }

    void fontBoxes()
    {
        // The panel is asked to hand the focus back to the editor after a font name is chosen.
        m_panel->setfocusafterfontname(true);
        QTest::keyClicks(m_panel->editor(), "abc");
        m_panel->editor()->selectAll();
        const QTextCharFormat before = m_panel->editor()->currentCharFormat();
        // No list entry is selected, so only the typed name is left to apply.
        m_panel->cmbFont()->setCurrentIndex(-1);
        m_panel->cmbFont()->setEditText(QStringLiteral("Geen Bestaand Lettertype"));
        m_panel->cmbFontClick();
        QCOMPARE(m_panel->editor()->currentCharFormat().fontFamilies(), before.fontFamilies());
        // QTRY_VERIFY polls, because the focus may move only once events have been processed.
        QTRY_VERIFY(m_panel->editor()->hasFocus());
        // A size that is not a number must leave the point size as it was.
        m_panel->cmbFontSize()->setEditText(QStringLiteral("groot"));
        m_panel->cmbFontSizeClick();
        QCOMPARE(m_panel->editor()->currentCharFormat().fontPointSize(), before.fontPointSize());
    }

private:
    // QTextCursor::charFormat gives the format of the character before position, so position 1
    // means the first character.
    QTextCharFormat charformatat(int position) const
    {
        QTextCursor cursor(m_panel->editor()->document());
        cursor.setPosition(position);
        return cursor.charFormat();
    }

    // Declared before m_panel, so it is destroyed after the panel that calls it.
    FakeDialogs m_dialogs;
    std::unique_ptr<RichTextPanel> m_panel;
};

// QTEST_MAIN builds the QApplication; the moc include is needed for the Q_OBJECT classes in this
// .cpp.
QTEST_MAIN(tst_richtextpanel)
#include "tst_richtextpanel.moc"
