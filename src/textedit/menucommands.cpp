/*
 * Builds the panel's extra menu actions and carries out each one on the editor's text cursor and
 * document. The constructor creates every action through make, which names it and connects it to a
 * member slot; actions that need an argument are wired to lambdas instead. Most commands open a
 * choice or property dialog from MenuDialogs or EditorDialogs and return quietly when it is
 * cancelled. They then apply only what changed, grouping document edits in one edit block so a
 * single undo reverts them. updatestates runs on each cursor or format change to keep the all-caps
 * check mark and the table actions in step with the cursor.
 */
#include "menucommands.h"
#include "platform/clipboardcontent.h"
#include "platform/desktop/desktopplatform.h"

#include "editordialogs.h"
#include "menudialogs.h"
#include "richtext/documentcopy.h"
#include "richtext/documentfile.h"
#include "richtext/imagebytes.h"
#include "richtext/itemtext.h"
#include "richtext/mimecontent.h"
#include "richtext/textcommands.h"
#include "richtextedit.h"
#include "richtextpanel.h"
#include "widgets/messagedialog.h"

#include <QAction>
#include <QFontDatabase>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

namespace {

// One character in the chosen case; `previous` decides where a word starts.
QChar casedchar(QChar c, QChar previous, MenuCommands::charactercase kind)
{
    // Each case maps one character to one QChar, so the text length never changes; setcase relies
    // on that to keep positions valid.
    switch (kind) {
    case MenuCommands::charactercase::upper:
        return c.toUpper();
    case MenuCommands::charactercase::lower:
        return c.toLower();
    case MenuCommands::charactercase::words:
        // Words mode uppercases a character only when the one before is not a letter, digit or
        // apostrophe: in "it's ok" the s after the apostrophe stays lower and the o after the
        // space becomes upper.
        return previous.isLetterOrNumber() || previous == u'\'' ? c.toLower() : c.toUpper();
    }
    // Reached only for a kind outside the three cases; the character is then returned unchanged.
    return c;
}

// The cells a cursor covers: its cell selection, else its own cell.
struct cellrange {
    // Null when the cursor is outside any table; the other fields then stay 0.
    QTextTable *table = nullptr;
    // rows and columns are counts, not end indexes: the range covers row to row + rows - 1.
    int row = 0, column = 0, rows = 0, columns = 0;
};

cellrange cellsof(const QTextCursor &cursor)
{
    cellrange r;
    r.table = cursor.currentTable();
    if (!r.table)
        return r;
    // A complex selection is a rectangle of cells; selectedTableCells fills first row, row count,
    // first column and column count, in the argument order used here.
    if (cursor.hasComplexSelection()) {
        cursor.selectedTableCells(&r.row, &r.rows, &r.column, &r.columns);
    } else {
        // Without a cell selection the cursor's own cell counts, with its span, so a cell merged
        // over two columns gives columns = 2.
        const QTextTableCell cell = r.table->cellAt(cursor);
        r.row = cell.row();
        r.column = cell.column();
        r.rows = cell.rowSpan();
        r.columns = cell.columnSpan();
    }
    return r;
}

// The picture right after or right before the cursor, as a cursor selecting it.
QTextCursor pictureat(const QTextCursor &cursor)
{
    // Checks the character at the selection start first, then the one before it, so a caret just
    // after a picture also finds it.
    for (int position : { cursor.selectionStart(), cursor.selectionStart() - 1 }) {
        // Skips positions before the document and the last character, which is the closing
        // paragraph separator.
        if (position < 0 || position + 1 >= cursor.document()->characterCount())
            continue;
        QTextCursor c(cursor.document());
        c.setPosition(position);
        c.setPosition(position + 1, QTextCursor::KeepAnchor);
        // A picture is a single object replacement character with an image format; both must hold.
        if (c.charFormat().isImageFormat() && c.selectedText() == QString(QChar::ObjectReplacementCharacter))
            return c;
    }
    // A null cursor tells the caller that no picture was found.
    return QTextCursor();
}

} // namespace

// Parented to the panel, so Qt deletes this object and every action it makes along with the panel;
// the editor is fetched once here.
MenuCommands::MenuCommands(RichTextPanel *panel)
    : QObject(panel)
    , m_panel(panel)
    , m_editor(panel->editor())
{
    actionPasteSpecial = make("actionPasteSpecial", &MenuCommands::pastespecial);
    actionCharacterCase = make("actionCharacterCase", &MenuCommands::choosecase);
    actionInsertPageBreak = make("actionInsertPageBreak", &MenuCommands::insertpagebreak);
    actionRemovePageBreak = make("actionRemovePageBreak", &MenuCommands::removepagebreak);
    actionParagraph = make("actionParagraph", &MenuCommands::paragraphdialog);
    actionParaBorders = make("actionParaBorders", &MenuCommands::bordersdialog);
    actionListDialog = make("actionListDialog", &MenuCommands::listdialog);
    // A null slot makes an unconnected action; the lambda below wires it because it needs the
    // toggled state.
    actionWordWrap = make("actionWordWrap", nullptr);
    actionWordWrap->setCheckable(true);
    // The check mark starts from the editor's wrap mode; toggling off selects NoWrap and toggling
    // on wraps at the widget width.
    actionWordWrap->setChecked(m_editor->lineWrapMode() != QTextEdit::NoWrap);
    connect(actionWordWrap, &QAction::toggled, this, [this](bool on) {
        m_editor->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    });
    actionSpacing1 = make("actionSpacing1", nullptr);
    actionSpacing15 = make("actionSpacing15", nullptr);
    actionSpacing2 = make("actionSpacing2", nullptr);
    // Spacing values are percentages of the normal line height, so 150 is one and a half lines.
    connect(actionSpacing1, &QAction::triggered, this, [this] { setlinespacing(100); });
    connect(actionSpacing15, &QAction::triggered, this, [this] { setlinespacing(150); });
    connect(actionSpacing2, &QAction::triggered, this, [this] { setlinespacing(200); });

    actionFontDialog = make("actionFontDialog", &MenuCommands::fontdialog);
    actionFontExtended = make("actionFontExtended", &MenuCommands::extendedfontdialog);
    actionAllCaps = make("actionAllCaps", nullptr);
    actionAllCaps->setCheckable(true);
    // triggered on a checkable action carries its new checked state, which setallcapitals takes as
    // its on argument.
    connect(actionAllCaps, &QAction::triggered, this, &MenuCommands::setallcapitals);
    actionFontShrinkStep = make("actionFontShrinkStep", nullptr);
    actionFontGrowStep = make("actionFontGrowStep", nullptr);
    // -1 and 1 only give the direction; stepfontsize moves to the neighbouring standard size.
    connect(actionFontShrinkStep, &QAction::triggered, this, [this] { stepfontsize(-1); });
    connect(actionFontGrowStep, &QAction::triggered, this, [this] { stepfontsize(1); });

    actionBackgroundDialog = make("actionBackgroundDialog", &MenuCommands::backgrounddialog);
    actionFillColour = make("actionFillColour", &MenuCommands::fillcolourdialog);
    actionObjectProperties = make("actionObjectProperties", &MenuCommands::objectproperties);

    actionInsertFile = make("actionInsertFile", &MenuCommands::insertfiledialog);
    actionHorizontalLine = make("actionHorizontalLine", &MenuCommands::inserthorizontalline);
    actionSymbol = make("actionSymbol", &MenuCommands::symboldialog);

    // Builds one table selection action; when selecttablepart fails, for example outside a table,
    // the action beeps.
    auto select = [this](const char *name, tablepart part) {
        QAction *action = make(name, nullptr);
        connect(action, &QAction::triggered, this, [this, part] {
            if (!selecttablepart(part))
                activeplatform().beep();
        });
        return action;
    };
    actionSelectTable = select("actionSelectTable", tablepart::table);
    actionSelectColumns = select("actionSelectColumns", tablepart::columns);
    actionSelectRows = select("actionSelectRows", tablepart::rows);
    actionSelectCell = select("actionSelectCell", tablepart::cell);
    // Same pattern for vertical cell alignment: the action beeps when setcellalignment returns
    // false.
    auto align = [this](const char *name, QTextCharFormat::VerticalAlignment alignment) {
        QAction *action = make(name, nullptr);
        connect(action, &QAction::triggered, this, [this, alignment] {
            if (!setcellalignment(alignment))
                activeplatform().beep();
        });
        return action;
    };
    actionCellTop = align("actionCellTop", QTextCharFormat::AlignTop);
    actionCellMiddle = align("actionCellMiddle", QTextCharFormat::AlignMiddle);
    actionCellBottom = align("actionCellBottom", QTextCharFormat::AlignBottom);
    actionCellDefault = align("actionCellDefault", QTextCharFormat::AlignNormal);
    actionGridLines = make("actionGridLines", nullptr);
    actionGridLines->setCheckable(true);
    // The editor holds the grid line state; the check mark starts from it and toggling goes
    // straight to setgridlines.
    actionGridLines->setChecked(m_editor->gridlines());
    connect(actionGridLines, &QAction::toggled, m_editor, &RichTextEdit::setgridlines);
    actionTableProperties = make("actionTableProperties", &MenuCommands::tableproperties);

    // Both signals refresh the states; the direct call sets them for the starting cursor before
    // any signal fires.
    connect(m_editor, &QTextEdit::cursorPositionChanged, this, &MenuCommands::updatestates);
    connect(m_editor, &QTextEdit::currentCharFormatChanged, this, &MenuCommands::updatestates);
    updatestates();
}

// Member slots here take no arguments; a null slot leaves the connection to the caller.
QAction *MenuCommands::make(const char *name, void (MenuCommands::*slot)())
{
    // The window sets the captions; the name says what the action is until then.
    auto *action = new QAction(QLatin1String(name), this);
    // The object name lets the window find the action and set its caption.
    action->setObjectName(QLatin1String(name));
    if (slot)
        connect(action, &QAction::triggered, this, slot);
    return action;
}

QStringList MenuCommands::symbols()
{
    // Splitting by QChar relies on each symbol being one UTF-16 code unit, which holds for every
    // symbol listed.
    static const QString all = QStringLiteral("©®™€£¥°±×÷½¼¾²³µ§¶•…–—‘’“”«»←→↑↓↔∞≈≠≤≥√∑πΩαβγδλσ♠♣♥♦✓");
    QStringList list;
    for (QChar c : all)
        list.append(QString(c));
    return list;
}

void MenuCommands::updatestates()
{
    const QTextCursor cursor = m_editor->textCursor();
    // The check mark follows the format at the cursor, so moving into all-caps text checks it
    // without a click.
    actionAllCaps->setChecked(m_editor->currentCharFormat().fontCapitalization() == QFont::AllUppercase);
    const bool intable = cursor.currentTable() != nullptr;
    for (QAction *action : { actionSelectTable, actionSelectColumns, actionSelectRows,
             actionSelectCell, actionCellTop, actionCellMiddle, actionCellBottom,
             actionCellDefault, actionTableProperties }) {
        // Every table command, table properties included, is disabled while the cursor is outside
        // a table.
        action->setEnabled(intable);
    }
}

void MenuCommands::pastespecial()
{
    const QMimeData *data = pastecontent();
    // A null result means there is nothing to paste, which beeps.
    if (!data) {
        activeplatform().beep();
        return;
    }
    QStringList choices;
    QList<bool> formatted;
    bool rich = false;
    // Formatted paste is offered only if some accepted type other than text/plain is present;
    // plain text alone gives only the second choice.
    for (const QString &type : richtext::acceptedmimetypes())
        rich = rich || (type != u"text/plain" && data->hasFormat(type));
    if (rich) {
        choices.append(QStringLiteral("Met opmaak"));
        formatted.append(true);
    }
    if (data->hasText()) {
        choices.append(QStringLiteral("Platte tekst (zonder opmaak)"));
        formatted.append(false);
    }
    if (choices.isEmpty()) {
        activeplatform().beep();
        return;
    }
    int index = 0;
    if (!MenuDialogs::current().choose(m_panel, QStringLiteral("Plakken speciaal"),
            QStringLiteral("Plakken als:"), choices, &index))
        return;
    // formatted runs parallel to choices, so index picks the matching flag; QList::value gives
    // false for an index out of range, which falls back to plain text.
    if (formatted.value(index)) {
        m_editor->paste();
        return;
    }
    QTextCursor cursor = m_editor->textCursor();
    // Plain text takes the current character format, so it matches the text at the cursor.
    if (!richtext::insertplaintext(cursor, data->text(), m_editor->currentCharFormat()))
        activeplatform().beep();
    // Hands the editor the cursor as insertplaintext left it.
    m_editor->setTextCursor(cursor);
}

void MenuCommands::choosecase()
{
    int index = 0;
    if (!MenuDialogs::current().choose(m_panel, QStringLiteral("Character Case"),
            QStringLiteral("Zet de selectie in:"),
            { QStringLiteral("HOOFDLETTERS"), QStringLiteral("kleine letters"),
                QStringLiteral("Elk Woord Met Hoofdletter") },
            &index))
        return;
    // The order matches the three names shown in the dialog; qBound clamps any other index, so 5
    // picks words.
    static const charactercase kinds[3] = { charactercase::upper, charactercase::lower,
        charactercase::words };
    setcase(kinds[qBound(0, index, 2)]);
}

void MenuCommands::setcase(charactercase kind)
{
    QTextCursor cursor = m_editor->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    if (!cursor.hasSelection())
        return;
    QTextDocument *doc = m_editor->document();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // Character by character the length stays the same, so every run keeps its place and
    // its format.
    QTextCursor edit(doc);
    edit.beginEditBlock();
    // The character before the selection seeds words mode, so selecting "ld" inside "world" keeps
    // the l lower because r precedes it.
    QChar previous = start > 0 ? doc->characterAt(start - 1) : QChar(u' ');
    // Walks each block overlapping the selection and, inside it, the fragments, which are runs of
    // one character format.
    for (QTextBlock block = doc->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Clips the fragment to the selection: a fragment at 10 of length 8 with a selection
            // from 12 to 15 gives from 12 and to 15.
            const int from = qMax(start, fragment.position());
            const int to = qMin(end, fragment.position() + fragment.length());
            if (from >= to)
                continue;
            const QString text = fragment.text().mid(from - fragment.position(), to - from);
            QString cased = text;
            for (qsizetype i = 0; i < cased.size(); ++i) {
                cased[i] = casedchar(text.at(i), previous, kind);
                previous = text.at(i);
            }
            // Runs that casing does not change are not rewritten, keeping the undo step small.
            if (cased == text)
                continue;
            edit.setPosition(from);
            edit.setPosition(to, QTextCursor::KeepAnchor);
            // The replacement has the same length and the fragment's own format, so later
            // positions and formats stay as they were.
            edit.insertText(cased, fragment.charFormat());
        }
        // Each new paragraph starts a word, so in words mode the first character of the next block
        // is capitalised.
        previous = u' ';
    }
    edit.endEditBlock();
    // Reselects the original range, which still covers the same characters since no length
    // changed.
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
}

void MenuCommands::insertpagebreak()
{
    QTextCursor cursor = m_editor->textCursor();
    cursor.beginEditBlock();
    // The cursor ends in the new paragraph, which gets the break, so the text after the cursor
    // starts the next page.
    cursor.insertBlock();
    QTextBlockFormat format = cursor.blockFormat();
    // The flag is OR-ed in so a break-after policy already in the copied format is kept.
    format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(format);
    cursor.endEditBlock();
    m_editor->setTextCursor(cursor);
}

void MenuCommands::removepagebreak()
{
    // Every paragraph of the selection, and the break after the one before it.
    QTextCursor cursor = m_editor->textCursor();
    QTextDocument *doc = m_editor->document();
    QTextBlock first = doc->findBlock(cursor.selectionStart());
    const QTextBlock last = doc->findBlock(cursor.selectionEnd());
    QTextCursor edit(doc);
    edit.beginEditBlock();
    // Clears any break policy on each paragraph from the first to the last of the selection; the
    // loop stops at last or at the document end.
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.pageBreakPolicy() != QTextFormat::PageBreak_Auto) {
            format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
            edit.setPosition(block.position());
            edit.setBlockFormat(format);
        }
        if (block == last)
            break;
    }
    // A break after the preceding paragraph also puts the selection on a new page, so it is
    // cleared too, with any other policy bits that paragraph had.
    const QTextBlock before = first.previous();
    if (before.isValid() && before.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter) {
        QTextBlockFormat format = before.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        edit.setPosition(before.position());
        edit.setBlockFormat(format);
    }
    edit.endEditBlock();
}

void MenuCommands::setlinespacing(int percent)
{
    QTextCursor cursor = m_editor->textCursor();
    QTextBlockFormat format;
    // The format holds only the line height, so merging leaves alignment, margins and other
    // properties of each selected paragraph as they are.
    format.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
    cursor.mergeBlockFormat(format);
}

void MenuCommands::stepfontsize(int direction)
{
    const QTextCharFormat current = m_editor->currentCharFormat();
    // A point size of 0 or less means the format sets none, so the document's default size is the
    // starting point.
    const double size = current.fontPointSize() > 0 ? current.fontPointSize()
                                                    : m_editor->document()->defaultFont().pointSizeF();
    const QList<int> sizes = QFontDatabase::standardSizes();
    double next = size;
    if (direction > 0) {
        for (int s : sizes) {
            // The 0.01 margin keeps a standard size from matching itself: growing from 12 takes
            // the next size above 12, and from 11.5 takes 12 if the list holds it.
            if (s > size + 0.01) {
                next = s;
                break;
            }
        }
    } else {
        for (auto it = sizes.crbegin(); it != sizes.crend(); ++it) {
            if (*it < size - 0.01) {
                next = *it;
                break;
            }
        }
    }
    // When no standard size lies beyond the current one, next still equals size and the command
    // beeps instead of merging.
    if (qFuzzyCompare(next, size)) {
        activeplatform().beep();
        return;
    }
    QTextCharFormat format;
    format.setFontPointSize(next);
    m_editor->mergeCurrentCharFormat(format);
    m_panel->editorCurTextStyleChanged();
}

void MenuCommands::setallcapitals(bool on)
{
    QTextCharFormat format;
    format.setFontCapitalization(on ? QFont::AllUppercase : QFont::MixedCase);
    m_editor->mergeCurrentCharFormat(format);
    // Sets the check mark as well, so it matches when the call does not come from the action
    // itself.
    actionAllCaps->setChecked(on);
}

void MenuCommands::paragraphdialog()
{
    QTextCursor cursor = m_editor->textCursor();
    const QTextBlockFormat before = cursor.blockFormat();
    QTextBlockFormat format = before;
    // The dialog edits a copy of the block format at the cursor; cancelling leaves the document
    // untouched.
    if (!MenuDialogs::current().paragraph(m_panel, &format))
        return;
    // What the dialog changed goes to every paragraph of the selection; lists, breaks and
    // line spacing stay.
    QTextBlockFormat change;
    // Only these properties are compared, and only those that differ are merged, so paragraphs in
    // a mixed selection keep their own values for everything left alone in the dialog.
    for (int property : { QTextFormat::BlockAlignment, QTextFormat::BlockLeftMargin,
             QTextFormat::BlockRightMargin, QTextFormat::TextIndent, QTextFormat::BlockTopMargin,
             QTextFormat::BlockBottomMargin }) {
        if (format.property(property) != before.property(property))
            change.setProperty(property, format.property(property));
    }
    if (!change.properties().isEmpty())
        cursor.mergeBlockFormat(change);
}

void MenuCommands::bordersdialog()
{
    // A border is a frame around the paragraphs. The colour is the paragraphs' own
    // background, which their files keep.
    QTextCursor cursor = m_editor->textCursor();
    QTextDocument *doc = m_editor->document();
    QTextFrame *frame = cursor.currentFrame();
    // framed means the cursor is already in a frame that is neither the root frame nor a table,
    // whose format can simply be changed.
    const bool framed = frame && frame != doc->rootFrame() && !qobject_cast<QTextTable *>(frame);
    // A new frame takes whole paragraphs of one frame, outside tables.
    const QTextBlock first = doc->findBlock(cursor.selectionStart());
    const QTextBlock last = doc->findBlock(cursor.selectionEnd());
    // Both ends must lie in one frame, so a new frame never cuts across frame boundaries.
    const bool canframe = !cursor.currentTable()
        && QTextCursor(first).currentFrame() == QTextCursor(last).currentFrame();
    // The dialog starts on Rand rondom only for an existing frame that already has a border.
    int index = framed && frame->frameFormat().border() > 0 ? 0 : 1;
    if (!MenuDialogs::current().choose(m_panel, QStringLiteral("Paragraaf randen en achtergrond"),
            QStringLiteral("Rand:"), { QStringLiteral("Rand rondom"), QStringLiteral("Geen rand") },
            &index))
        return;
    // The colour is asked even when no border is chosen; an invalid colour from a cancelled picker
    // leaves the background as it is.
    const QColor colour = EditorDialogs::current().colour(m_panel,
        cursor.blockFormat().background().color(), QStringLiteral("Paragraaf achtergrond"));
    QTextFrameFormat format = framed ? frame->frameFormat() : QTextFrameFormat();
    // Border 1 with padding 4 for a border, 0 and 0 for none; an existing frame keeps its other
    // frame properties.
    format.setBorder(index == 0 ? 1 : 0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setPadding(index == 0 ? 4 : 0);
    QTextCursor edit(doc);
    edit.beginEditBlock();
    QTextCursor target = cursor; // the paragraphs that get the colour
    QTextFrame *added = nullptr;
    if (framed) {
        frame->setFrameFormat(format);
    } else if (index == 0 && canframe) {
        // The first paragraph inside a new frame starts with a plain format: it gets its own
        // back.
        const QTextBlockFormat firstformat = first.blockFormat();
        QTextCursor whole(doc);
        whole.setPosition(first.position());
        // Spans from the first paragraph's start to just before the last paragraph's separator, so
        // whole paragraphs go into the frame.
        whole.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
        added = whole.insertFrame(format);
        if (added) {
            target = added->firstCursorPosition();
            // Restores the first paragraph's format, then extends to the frame end so the colour
            // covers every paragraph inside.
            target.setBlockFormat(firstformat);
            target.setPosition(added->lastPosition(), QTextCursor::KeepAnchor);
        }
    } else if (index == 0) {
        activeplatform().beep();
    }
    if (colour.isValid())
        richtext::setparagraphbackground(target, colour);
    edit.endEditBlock();
    if (added)
        m_editor->setTextCursor(added->firstCursorPosition());
}

void MenuCommands::listdialog()
{
    static const QTextListFormat::Style styles[] = { QTextListFormat::ListDisc,
        QTextListFormat::ListCircle, QTextListFormat::ListSquare, QTextListFormat::ListDecimal,
        QTextListFormat::ListLowerAlpha, QTextListFormat::ListUpperAlpha,
        QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman };
    const QStringList names { QStringLiteral("Geen"), QStringLiteral("• Rondje"),
        QStringLiteral("○ Cirkel"), QStringLiteral("■ Vierkant"), QStringLiteral("1. 2. 3."),
        QStringLiteral("a. b. c."), QStringLiteral("A. B. C."), QStringLiteral("i. ii. iii."),
        QStringLiteral("I. II. III.") };
    QTextCursor cursor = m_editor->textCursor();
    int index = 0;
    if (QTextList *list = cursor.currentList()) {
        // Entry 0 is Geen, so list style i shows as entry i + 1; a style not in the table leaves
        // 0.
        for (int i = 0; i < 8; ++i) {
            if (styles[i] == list->format().style())
                index = i + 1;
        }
    }
    if (!MenuDialogs::current().choose(m_panel, QStringLiteral("Opsommingstekens en nummering"),
            QStringLiteral("Soort:"), names, &index))
        return;
    cursor.beginEditBlock();
    // Entry 0 removes lists; the other entries index styles at index - 1.
    if (index <= 0) {
        richtext::removelists(cursor);
    } else if (QTextList *list = cursor.currentList()) {
        QTextListFormat format = list->format();
        format.setStyle(styles[index - 1]);
        list->setFormat(format);
    } else {
        QTextListFormat format;
        format.setStyle(styles[index - 1]);
        // A new list gets one indentation level.
        format.setIndent(1);
        cursor.createList(format);
    }
    cursor.endEditBlock();
}

void MenuCommands::fontdialog()
{
    const QTextCharFormat current = m_editor->currentCharFormat();
    // Properties the format leaves unset are filled from the document default, so the dialog shows
    // the font in effect.
    QFont font = current.font().resolve(m_editor->document()->defaultFont());
    if (!MenuDialogs::current().font(m_panel, &font))
        return;
    QTextCharFormat format;
    // Only family, size, weight, italic, underline and strike-out come from the chosen font; a
    // font without a point size leaves the size alone.
    format.setFontFamilies(QStringList { font.family() });
    if (font.pointSizeF() > 0)
        format.setFontPointSize(font.pointSizeF());
    format.setFontWeight(font.weight());
    format.setFontItalic(font.italic());
    format.setFontUnderline(font.underline());
    format.setFontStrikeOut(font.strikeOut());
    m_editor->mergeCurrentCharFormat(format);
    m_panel->editorCurTextStyleChanged();
}

void MenuCommands::extendedfontdialog()
{
    const QTextCharFormat before = m_editor->currentCharFormat();
    QTextCharFormat format = before;
    if (!MenuDialogs::current().extendedfont(m_panel, &format))
        return;
    QTextCharFormat change;
    // As in paragraphdialog, only these properties are compared and only those the dialog changed
    // are merged.
    for (int property : { QTextFormat::FontLetterSpacingType, QTextFormat::FontLetterSpacing,
             QTextFormat::TextVerticalAlignment, QTextFormat::FontCapitalization }) {
        if (format.property(property) != before.property(property))
            change.setProperty(property, format.property(property));
    }
    if (!change.properties().isEmpty())
        m_editor->mergeCurrentCharFormat(change);
}

void MenuCommands::backgrounddialog()
{
    int index = 0;
    if (!MenuDialogs::current().choose(m_panel, QStringLiteral("Achtergrond"),
            QStringLiteral("Achtergrond van het document:"),
            { QStringLiteral("Kleur kiezen..."), QStringLiteral("Standaardkleur") }, &index))
        return;
    QTextDocument *doc = m_editor->document();
    // Standaardkleur uses the panel's default colour; Kleur kiezen opens the picker, and
    // cancelling it ends without change.
    QColor colour = RichTextPanel::defaultcolour();
    if (index == 0) {
        colour = EditorDialogs::current().colour(m_panel,
            doc->rootFrame()->frameFormat().background().color(), QStringLiteral("Achtergrond"));
        if (!colour.isValid())
            return;
    }
    m_panel->setbackground(colour);
}

bool MenuCommands::setfillcolour(const QColor &colour)
{
    QTextCursor cursor = m_editor->textCursor();
    // Inside a table the colour goes to the cells; when setcellproperty returns false, the
    // paragraph background takes it instead.
    if (!richtext::setcellproperty(cursor, QTextFormat::BackgroundBrush, QBrush(colour)))
        richtext::setparagraphbackground(cursor, colour);
    return true;
}

void MenuCommands::fillcolourdialog()
{
    const QTextCursor cursor = m_editor->textCursor();
    const cellrange cells = cellsof(cursor);
    // The picker starts from the background of the range's top-left cell or, outside tables, the
    // paragraph's.
    const QColor initial = cells.table
        ? cells.table->cellAt(cells.row, cells.column).format().background().color()
        : cursor.blockFormat().background().color();
    const QColor colour = EditorDialogs::current().colour(m_panel, initial, QStringLiteral("Vul kleur"));
    if (colour.isValid())
        setfillcolour(colour);
}

void MenuCommands::objectproperties()
{
    const QTextCursor cursor = m_editor->textCursor();
    QTextCursor picture = pictureat(cursor);
    if (!picture.isNull()) {
        QTextImageFormat format = picture.charFormat().toImageFormat();
        // Pictures are kept as their file bytes; their own size comes from those.
        QByteArray kind;
        QSize pixels;
        // imagebytes reads the stored picture by its name and gives its pixel size, used where the
        // format sets no width or height.
        richtext::imagebytes(*m_editor->document(), format.name(), &kind, &pixels);
        const double width = format.width() > 0 ? format.width() : pixels.width();
        const double height = format.height() > 0 ? format.height() : pixels.height();
        // At least 1, so the starting value lies in the dialog's range of 1 to 10000.
        int value = qMax(1, qRound(width));
        if (!MenuDialogs::current().number(m_panel, QStringLiteral("Object eigenschappen"),
                QStringLiteral("Breedte van de illustratie (pixels):"), &value, 1, 10000))
            return;
        // The height follows, so the picture keeps its shape.
        format.setHeight(width > 0 ? height * value / width : value);
        format.setWidth(value);
        picture.setCharFormat(format);
        return;
    }
    // Without a picture at the cursor, the command falls back to the table's properties, and beeps
    // outside tables.
    if (cursor.currentTable()) {
        tableproperties();
        return;
    }
    activeplatform().beep();
}

bool MenuCommands::insertfile(const QString &path)
{
    QString error;
    QTextCursor cursor = m_editor->textCursor();
    // On failure insertdocumentfile fills error, which is shown; the cursor is handed back only on
    // success.
    if (!richtext::insertdocumentfile(cursor, path, &error)) {
        MessageDialog::show(m_panel, MessageDialog::Error, error);
        return false;
    }
    m_editor->setTextCursor(cursor);
    return true;
}

void MenuCommands::insertfiledialog()
{
    const QString path = EditorDialogs::current().openfilename(m_panel,
        QStringLiteral("Invoegen bestand"),
        QStringLiteral("RichView Files (*.rvf);;RTF-bestanden (*.rtf);;Tekstbestanden (*.txt);;Alle bestanden (*)"));
    if (!path.isEmpty())
        insertfile(path);
}

void MenuCommands::inserthorizontalline()
{
    // The line is an empty paragraph of its own, between the text before and after the
    // cursor; typing goes on after it.
    QTextCursor cursor = m_editor->textCursor();
    // Saved before any edit, so the line paragraph and a paragraph added after it both start from
    // the format at the cursor.
    const QTextBlockFormat plain = cursor.blockFormat();
    cursor.beginEditBlock();
    // A selection is replaced by the line.
    cursor.removeSelectedText();
    // Splitting off the text before the cursor makes the cursor's paragraph start where the line
    // goes.
    if (!cursor.atBlockStart())
        cursor.insertBlock();
    // Text after the cursor is pushed into a paragraph of its own and the cursor steps back into
    // the now empty one.
    if (!cursor.block().text().isEmpty()) {
        cursor.insertBlock();
        cursor.movePosition(QTextCursor::PreviousBlock);
    }
    QTextBlockFormat line = plain;
    line.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    // The line is a full-width trailing ruler; the break policy is cleared so the line carries no
    // page break.
    line.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
        QTextLength(QTextLength::PercentageLength, 100));
    cursor.setBlockFormat(line);
    QTextBlockFormat after = plain;
    after.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
    // Moves past the line: into the following paragraph if there is one, otherwise into a new one
    // added at the end without the ruler.
    if (cursor.block().next().isValid()) {
        cursor.movePosition(QTextCursor::NextBlock);
    } else {
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertBlock(after);
    }
    cursor.endEditBlock();
    m_editor->setTextCursor(cursor);
}

void MenuCommands::insertsymbol(const QString &symbol)
{
    // Inserts at the editor's cursor, replacing any selection; an empty string from an
    // out-of-range index inserts nothing.
    m_editor->textCursor().insertText(symbol);
}

void MenuCommands::symboldialog()
{
    int index = 0;
    const QStringList list = symbols();
    if (MenuDialogs::current().choose(m_panel, QStringLiteral("Symbool"),
            QStringLiteral("Symbool:"), list, &index))
        insertsymbol(list.value(index));
}

bool MenuCommands::selecttablepart(tablepart part)
{
    QTextCursor cursor = m_editor->textCursor();
    const cellrange cells = cellsof(cursor);
    if (!cells.table)
        return false;
    // Starts from the covered range; each case widens it to whole columns, whole rows or the whole
    // table.
    int top = cells.row, left = cells.column;
    int bottom = cells.row + cells.rows - 1, right = cells.column + cells.columns - 1;
    switch (part) {
    case tablepart::table:
        top = left = 0;
        bottom = cells.table->rows() - 1;
        right = cells.table->columns() - 1;
        break;
    case tablepart::columns:
        top = 0;
        bottom = cells.table->rows() - 1;
        break;
    case tablepart::rows:
        left = 0;
        right = cells.table->columns() - 1;
        break;
    case tablepart::cell: {
        // The text of the cell the cursor is in.
        const QTextTableCell cell = cells.table->cellAt(cursor.position());
        cursor.setPosition(cell.firstPosition());
        cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
        m_editor->setTextCursor(cursor);
        return true;
    }
    }
    // Anchoring at the top-left cell's first position and moving to the bottom-right cell's last
    // position makes Qt select the rectangle of cells.
    cursor.setPosition(cells.table->cellAt(top, left).firstPosition());
    cursor.setPosition(cells.table->cellAt(bottom, right).lastPosition(), QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
    return true;
}

bool MenuCommands::setcellalignment(QTextCharFormat::VerticalAlignment alignment)
{
    QTextCursor cursor = m_editor->textCursor();
    // The alignment is stored as an int; the result of setcellproperty tells the action whether to
    // beep.
    return richtext::setcellproperty(cursor, QTextFormat::TextVerticalAlignment, int(alignment));
}

void MenuCommands::tableproperties()
{
    QTextTable *table = m_editor->textCursor().currentTable();
    if (!table) {
        activeplatform().beep();
        return;
    }
    QTextTableFormat format = table->format();
    // The dialog edits a copy; only a confirmed dialog replaces the table's format.
    if (MenuDialogs::current().tableproperties(m_panel, &format))
        table->setFormat(format);
}
