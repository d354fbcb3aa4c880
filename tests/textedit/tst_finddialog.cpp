// Find and replace in a real text edit: matches from the cursor with one wrap-around, case and
// whole words, replacing the current match, and replacing everything as one undo step.
#include "textedit/finddialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

// Each test builds its own QTextEdit and a FindDialog bound to it, sets the dialog's options
// through its setters and then checks the edit's text and cursor.
class tst_finddialog : public QObject
{
    Q_OBJECT

private slots:
    void labels();
    void findnext_data();
    void findnext();
    void notfoundkeepscursor();
    void replacecurrentmatch();
    void replaceall_data();
    void replaceall();
    void replaceallkeepsformats();
    void buttons();
    void selectionbecomessearchtext_data();
    void selectionbecomessearchtext();
};

namespace {

// Setting a position without KeepAnchor also clears any selection.
void placecursor(QTextEdit &edit, int position)
{
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(position);
    edit.setTextCursor(cursor);
}

// Collects the texts of all labels and of all buttons, check boxes included, so one list can be
// searched for every caption.
QStringList texts(const QWidget &dialog)
{
    QStringList out;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        out.append(label->text());
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        out.append(button->text());
    return out;
}

// Returns null when no push button carries exactly `text`.
QPushButton *button(const QWidget &dialog, const QString &text)
{
    for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

} // namespace

void tst_finddialog::labels()
{
    QTextEdit edit;
    FindDialog dialog(&edit);
    const QStringList shown = texts(dialog);
    for (const char *expected : { "Zoek naar:", "Vervang door:", "Hoofdlettergevoelig",
             "Hele woorden", "Zoek volgende", "Vervang", "Alles vervangen", "Sluiten" }) {
        // The message names the caption that is missing.
        QVERIFY2(shown.contains(QString::fromUtf8(expected)), expected);
    }
}

void tst_finddialog::findnext_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("casesensitive");
    QTest::addColumn<bool>("wholewords");
    QTest::addColumn<int>("expected"); // start of the selected match, -1 for none

    // A match that starts before the cursor is skipped: from position 1, inside the first "kat",
    // the next match is the one at 4.
    QTest::newRow("after the cursor") << "kat kat kat" << 1 << "kat" << false << false << 4;
    // From 5, inside "hond", there is nothing further on, so the search wraps and finds the match
    // at 0.
    QTest::newRow("wraps to the start") << "kat hond" << 5 << "kat" << false << false << 0;
    QTest::newRow("case ignored") << "een KAT" << 0 << "kat" << false << false << 4;
    QTest::newRow("case sensitive skips") << "KAT kat" << 0 << "kat" << true << false << 4;
    QTest::newRow("case sensitive none") << "KAT" << 0 << "kat" << true << false << -1;
    QTest::newRow("whole words skip parts") << "katten kat" << 0 << "kat" << false << true << 7;
    QTest::newRow("whole words none") << "katten" << 0 << "kat" << false << true << -1;
    // The paragraph break takes one position, so "kat" after "hond\n" starts at 5.
    QTest::newRow("second paragraph") << "hond\nkat" << 0 << "kat" << false << false << 5;
    // An empty search text finds nothing.
    QTest::newRow("empty search") << "kat" << 0 << "" << false << false << -1;
}

void tst_finddialog::findnext()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(QString, search);
    QFETCH(bool, casesensitive);
    QFETCH(bool, wholewords);
    QFETCH(int, expected);
    QTextEdit edit;
    edit.setPlainText(text);
    placecursor(edit, from);
    FindDialog dialog(&edit);
    dialog.setsearchtext(search);
    dialog.setcasesensitive(casesensitive);
    dialog.setwholewords(wholewords);
    QCOMPARE(dialog.findnext(), expected >= 0);
    if (expected >= 0) {
        QCOMPARE(edit.textCursor().selectionStart(), expected);
        // Compared in lower case, since a case-insensitive match selects the document's own
        // spelling, such as "KAT".
        QCOMPARE(edit.textCursor().selectedText().toLower(), search.toLower());
    }
}

void tst_finddialog::notfoundkeepscursor()
{
    QTextEdit edit;
    edit.setPlainText("alpha beta");
    placecursor(edit, 3);
    FindDialog dialog(&edit);
    dialog.setsearchtext("gamma");
    QVERIFY(!dialog.findnext());
    // A failed search leaves the cursor where it was and selects nothing.
    QCOMPARE(edit.textCursor().position(), 3);
    QVERIFY(!edit.textCursor().hasSelection());
}

void tst_finddialog::replacecurrentmatch()
{
    QTextEdit edit;
    edit.setPlainText("een kat, twee kat, drie kat");
    placecursor(edit, 0);
    FindDialog dialog(&edit);
    dialog.setsearchtext("kat");
    dialog.setreplacetext("hond");
    // Nothing selected yet: the first press only finds.
    QVERIFY(!dialog.replace());
    QCOMPARE(edit.toPlainText(), QStringLiteral("een kat, twee kat, drie kat"));
    QCOMPARE(edit.textCursor().selectionStart(), 4);
    // Then each press replaces the match and selects the next one.
    QVERIFY(dialog.replace());
    QCOMPARE(edit.toPlainText(), QStringLiteral("een hond, twee kat, drie kat"));
    QCOMPARE(edit.textCursor().selectedText(), QStringLiteral("kat"));
    // After "kat" becomes "hond", the text is one character longer, so the second "kat" now starts
    // at 15 instead of 14.
    QCOMPARE(edit.textCursor().selectionStart(), 15);
    // A selection that is not a match is left alone.
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    // Selecting "een" (0 to 3) does not match the search text, so replace returns false.
    QVERIFY(!dialog.replace());
    QCOMPARE(edit.toPlainText(), QStringLiteral("een hond, twee kat, drie kat"));
}

void tst_finddialog::replaceall_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("casesensitive");
    QTest::addColumn<bool>("wholewords");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("count");

    QTest::newRow("all") << "a-a-a" << "a" << "b" << false << false << "b-b-b" << 3;
    // The search continues after each inserted text, so "aa" is not matched again; "a a" gives two
    // replacements, not an endless loop.
    QTest::newRow("grows without repeating") << "a a" << "a" << "aa" << false << false << "aa aa" << 2;
    // An empty replacement deletes the matches: "xaxbx" loses three x's and becomes "ab".
    QTest::newRow("removes") << "xaxbx" << "x" << "" << false << false << "ab" << 3;
    QTest::newRow("case") << "Kat kat" << "kat" << "hond" << true << false << "Kat hond" << 1;
    // Only the standalone "kat" counts; the "kat" inside "katten" is left.
    QTest::newRow("whole words") << "kat katten" << "kat" << "hond" << false << true << "hond katten" << 1;
    QTest::newRow("over paragraphs") << "kat\nkat" << "kat" << "hond" << false << false << "hond\nhond" << 2;
    QTest::newRow("none") << "hond" << "kat" << "x" << false << false << "hond" << 0;
}

void tst_finddialog::replaceall()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(QString, replacement);
    QFETCH(bool, casesensitive);
    QFETCH(bool, wholewords);
    QFETCH(QString, expected);
    QFETCH(int, count);
    QTextEdit edit;
    edit.setPlainText(text);
    FindDialog dialog(&edit);
    dialog.setsearchtext(search);
    dialog.setreplacetext(replacement);
    dialog.setcasesensitive(casesensitive);
    dialog.setwholewords(wholewords);
    QCOMPARE(dialog.replaceall(), count);
    QCOMPARE(edit.toPlainText(), expected);
    // One undo step brings the text back.
    edit.undo();
    // A single undo must restore the whole original text, so every replacement has to fall in one
    // edit block.
    QCOMPARE(edit.toPlainText(), text);
}

void tst_finddialog::replaceallkeepsformats()
{
    QTextEdit edit;
    QTextCursor cursor(edit.document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // The text becomes "vet kat gewone kat", where the first "kat" (4 to 7) is bold and the second
    // is plain.
    cursor.insertText("vet kat ", bold);
    cursor.insertText("gewone kat", QTextCharFormat());
    FindDialog dialog(&edit);
    dialog.setsearchtext("kat");
    dialog.setreplacetext("hond");
    QCOMPARE(dialog.replaceall(), 2);
    QTextCursor first(edit.document());
    first.setPosition(5); // inside the first replacement
    // A cursor's char format is that of the character before it. At 5 that is the "h" of the
    // "hond" that replaced the bold "kat", so it should be bold.
    QCOMPARE(first.charFormat().fontWeight(), int(QFont::Bold));
    QTextCursor second(edit.document());
    second.setPosition(edit.toPlainText().size());
    // At the end of the text the cursor takes the format of the last "d", which came from the
    // plain text.
    QVERIFY(second.charFormat().fontWeight() < QFont::Bold);
}

void tst_finddialog::buttons()
{
    QTextEdit edit;
    edit.setPlainText("kat kat");
    FindDialog dialog(&edit);
    dialog.showreplace();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton *find = button(dialog, "Zoek volgende");
    QPushButton *all = button(dialog, "Alles vervangen");
    QVERIFY(find && all);
    // The find button stays disabled while the search text is empty.
    QVERIFY(!find->isEnabled()); // nothing to search for yet
    dialog.setsearchtext("kat");
    dialog.setreplacetext("x");
    QVERIFY(find->isEnabled());
    QTest::mouseClick(find, Qt::LeftButton);
    QCOMPARE(edit.textCursor().selectedText(), QStringLiteral("kat"));
    // Replace all also replaces the "kat" that is still selected, so both matches change.
    QTest::mouseClick(all, Qt::LeftButton);
    QCOMPARE(edit.toPlainText(), QStringLiteral("x x"));
    // The find-only view hides the replace controls.
    dialog.showfind();
    QVERIFY(!all->isVisible());
    QTest::mouseClick(button(dialog, "Sluiten"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

void tst_finddialog::selectionbecomessearchtext_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a word") << 4 << 7 << "kat";
    QTest::newRow("nothing selected") << 4 << 4 << "eerder";
    // Positions 4 to 12 run from "kat" across the break to the end of "hond", so the selection
    // spans two paragraphs. It is ignored and the earlier search text stays.
    QTest::newRow("over two paragraphs") << 4 << 12 << "eerder";
}

void tst_finddialog::selectionbecomessearchtext()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, expected);
    QTextEdit edit;
    edit.setPlainText("een kat\nhond");
    FindDialog dialog(&edit);
    dialog.setsearchtext("eerder");
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    dialog.showfind();
    QCOMPARE(dialog.searchtext(), expected);
    dialog.close();
    // Checked again after closing, so the replace view follows the same rule as the find view.
    dialog.showreplace();
    QCOMPARE(dialog.searchtext(), expected);
}

QTEST_MAIN(tst_finddialog)
#include "tst_finddialog.moc"
