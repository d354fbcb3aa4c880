/*
 * Provides a non-modal find and replace dialog that works on one QTextEdit. The nested Controls
 * object holds pointers to the dialog's fields and turns the two check boxes into the flags that
 * every search uses. showfind and showreplace both go through showfor, which takes the editor's
 * selection as the search text and shows or hides the replace controls. The buttons call findnext,
 * replace and replaceall and report the outcome in the status line. replace relies on the
 * selection left by the previous findnext, and replaceall makes all its changes in one edit block.
 */
#include "finddialog.h"
#include "platform/desktop/desktopplatform.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

// The dialog's fields and buttons; a child of the dialog, so it goes with it.
class FindDialog::Controls : public QObject
{
public:
    // Parented to the dialog, so it is deleted with it.
    explicit Controls(QObject *parent)
        : QObject(parent)
    {
    }

    // With neither box checked the flags are empty, which gives a forward search that ignores
    // case.
    QTextDocument::FindFlags flags() const
    {
        QTextDocument::FindFlags f;
        if (casesensitive->isChecked())
            f |= QTextDocument::FindCaseSensitively;
        if (wholewords->isChecked())
            f |= QTextDocument::FindWholeWords;
        return f;
    }

    QLineEdit *search = nullptr;
    QLabel *replacelabel = nullptr;
    QLineEdit *replacement = nullptr;
    QCheckBox *casesensitive = nullptr;
    QCheckBox *wholewords = nullptr;
    QPushButton *findbutton = nullptr;
    QPushButton *replacebutton = nullptr;
    QPushButton *replaceallbutton = nullptr;
    QPushButton *closebutton = nullptr;
    QLabel *status = nullptr;
};

FindDialog::FindDialog(QTextEdit *editor, QWidget *parent)
    : QDialog(parent)
    , m_controls(new Controls(this))
    , m_editor(editor)
{
    Controls &c = *m_controls;
    c.search = new QLineEdit(this);
    c.replacement = new QLineEdit(this);
    c.replacelabel = new QLabel(QStringLiteral("Vervang door:"), this);
    c.replacelabel->setBuddy(c.replacement);
    auto *searchlabel = new QLabel(QStringLiteral("Zoek naar:"), this);
    searchlabel->setBuddy(c.search);
    c.casesensitive = new QCheckBox(QStringLiteral("Hoofdlettergevoelig"), this);
    c.wholewords = new QCheckBox(QStringLiteral("Hele woorden"), this);
    c.status = new QLabel(this);
    c.findbutton = new QPushButton(QStringLiteral("Zoek volgende"), this);
    c.replacebutton = new QPushButton(QStringLiteral("Vervang"), this);
    c.replaceallbutton = new QPushButton(QStringLiteral("Alles vervangen"), this);
    c.closebutton = new QPushButton(QStringLiteral("Sluiten"), this);
    // As the default button it is pressed when Enter is hit in a field.
    c.findbutton->setDefault(true);

    auto *fields = new QGridLayout;
    fields->addWidget(searchlabel, 0, 0);
    fields->addWidget(c.search, 0, 1);
    fields->addWidget(c.replacelabel, 1, 0);
    fields->addWidget(c.replacement, 1, 1);
    fields->addWidget(c.casesensitive, 2, 1);
    fields->addWidget(c.wholewords, 3, 1);
    // The status line spans both columns under the fields.
    fields->addWidget(c.status, 4, 0, 1, 2);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(c.findbutton);
    buttons->addWidget(c.replacebutton);
    buttons->addWidget(c.replaceallbutton);
    buttons->addWidget(c.closebutton);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    // Stretch 1 gives all extra width to the field column; the button column keeps its size.
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    connect(c.findbutton, &QPushButton::clicked, this, [this] {
        const bool found = findnext();
        // A hit clears any earlier message; a miss shows one and beeps through the platform.
        m_controls->status->setText(found ? QString() : QStringLiteral("Tekst niet gevonden."));
        if (!found)
            activeplatform().beep();
    });
    connect(c.replacebutton, &QPushButton::clicked, this, [this] {
        replace();
        m_controls->status->clear();
    });
    connect(c.replaceallbutton, &QPushButton::clicked, this, [this] {
        const int n = replaceall();
        m_controls->status->setText(QStringLiteral("%1 keer vervangen.").arg(n));
    });
    connect(c.closebutton, &QPushButton::clicked, this, &QDialog::close);
    // The three action buttons can be used only while the search field holds text.
    connect(c.search, &QLineEdit::textChanged, this, [this](const QString &text) {
        const bool any = !text.isEmpty();
        m_controls->findbutton->setEnabled(any);
        m_controls->replacebutton->setEnabled(any);
        m_controls->replaceallbutton->setEnabled(any);
    });
    // The buttons start disabled because the field starts empty and textChanged has not fired yet.
    // Text set later through takeselection or setsearchtext enables them.
    c.findbutton->setEnabled(false);
    c.replacebutton->setEnabled(false);
    c.replaceallbutton->setEnabled(false);
    // Non-modal, so the author can keep editing the text while the dialog is open.
    setModal(false);
}

namespace {

// A selection within one paragraph is what the author wants to find.
void takeselection(const QTextEdit *editor, QLineEdit *search)
{
    // A null editor gives empty text, so the search field keeps its last text.
    const QString selected = editor ? editor->textCursor().selectedText() : QString();
    // selectedText marks paragraph breaks with U+2029 and embedded objects with U+FFFC, so a
    // selection holding either is not taken.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator)
        && !selected.contains(QChar::ObjectReplacementCharacter))
        search->setText(selected);
}

} // namespace

void FindDialog::showfind()
{
    showfor(false);
}

void FindDialog::showreplace()
{
    showfor(true);
}

void FindDialog::showfor(bool replacing)
{
    takeselection(m_editor, m_controls->search);
    setWindowTitle(replacing ? QStringLiteral("Vervangen") : QStringLiteral("Zoeken"));
    // The replace label, field and buttons show only when replacing; the find controls stay in
    // both modes.
    m_controls->replacelabel->setVisible(replacing);
    m_controls->replacement->setVisible(replacing);
    m_controls->replacebutton->setVisible(replacing);
    m_controls->replaceallbutton->setVisible(replacing);
    m_controls->status->clear();
    // Raising and activating also bring forward a dialog that is already open behind the editor.
    show();
    raise();
    activateWindow();
    m_controls->search->setFocus();
    // Selecting all lets the author type a new search text over the old one.
    m_controls->search->selectAll();
}

bool FindDialog::findnext()
{
    const QString text = searchtext();
    if (text.isEmpty() || !m_editor)
        return false;
    // QTextEdit::find searches forward from the cursor. On success it selects the match and moves
    // the cursor there.
    if (m_editor->find(text, m_controls->flags()))
        return true;
    // Once round from the start; the cursor stays where it was when nothing matches.
    const QTextCursor before = m_editor->textCursor();
    // A new cursor on the document starts at position 0. For example, in "ab ab" with the cursor
    // after the second "ab", the first search fails and this one finds the first "ab".
    QTextCursor start(m_editor->document());
    m_editor->setTextCursor(start);
    if (m_editor->find(text, m_controls->flags()))
        return true;
    // With no match anywhere, the author's cursor and selection come back unchanged.
    m_editor->setTextCursor(before);
    return false;
}

void FindDialog::setsearchtext(const QString &text)
{
    m_controls->search->setText(text);
}

QString FindDialog::searchtext() const
{
    return m_controls->search->text();
}

void FindDialog::setcasesensitive(bool on)
{
    m_controls->casesensitive->setChecked(on);
}

void FindDialog::setwholewords(bool on)
{
    m_controls->wholewords->setChecked(on);
}

void FindDialog::setreplacetext(const QString &text)
{
    m_controls->replacement->setText(text);
}

namespace {

// The editor's selection is a match when searching from its start finds exactly it.
bool selectionmatches(const QTextEdit *editor, const QString &text, QTextDocument::FindFlags flags)
{
    const QTextCursor cursor = editor->textCursor();
    if (!cursor.hasSelection())
        return false;
    // This cursor has no selection, so the document search starts at its position, which is the
    // selection's start.
    QTextCursor from(editor->document());
    from.setPosition(cursor.selectionStart());
    const QTextCursor found = editor->document()->find(text, from, flags);
    // For example, a case-sensitive search for "abc" does not match a selected "Abc", because the
    // search finds another place or nothing.
    return !found.isNull() && found.selectionStart() == cursor.selectionStart()
        && found.selectionEnd() == cursor.selectionEnd();
}

} // namespace

bool FindDialog::replace()
{
    if (searchtext().isEmpty() || !m_editor || m_editor->isReadOnly())
        return false;
    bool replaced = false;
    // A click only replaces when the current selection is a match, such as one left by findnext;
    // otherwise it just moves on to the next match.
    if (selectionmatches(m_editor, searchtext(), m_controls->flags())) {
        QTextCursor cursor = m_editor->textCursor();
        // Inserting over the selection replaces the matched text.
        cursor.insertText(m_controls->replacement->text());
        m_editor->setTextCursor(cursor);
        replaced = true;
    }
    // Moves on to the next match so that repeated clicks walk through the text; whether this
    // search succeeds does not change the return value.
    findnext();
    return replaced;
}

int FindDialog::replaceall()
{
    const QString text = searchtext();
    if (text.isEmpty() || !m_editor || m_editor->isReadOnly())
        return 0;
    QTextDocument *doc = m_editor->document();
    const QString replacement = m_controls->replacement->text();
    QTextCursor edit(doc);
    QTextCursor found(doc);
    int count = 0;
    // One edit block makes the whole run a single undo step.
    edit.beginEditBlock();
    // Each search starts behind the last replacement, so a replacement that contains the
    // search text is not replaced again.
    while (true) {
        // found never carries a selection here, so each search starts at its position: 0 the first
        // time, then the end of the last replacement.
        found = doc->find(text, found, m_controls->flags());
        if (found.isNull())
            break;
        edit.setPosition(found.selectionStart());
        edit.setPosition(found.selectionEnd(), QTextCursor::KeepAnchor);
        edit.insertText(replacement);
        // For example, with search "a", replacement "aa" and text "a a", the first match gives "aa
        // a". The next search starts at 2 and finds the "a" at 3, giving "aa aa" and a count of 2.
        found.setPosition(edit.position());
        ++count;
    }
    edit.endEditBlock();
    // The editor cursor moves to the end of the last replacement only when something was replaced.
    if (count > 0)
        m_editor->setTextCursor(edit);
    return count;
}
