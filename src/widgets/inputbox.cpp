/*
 * Implements a one-line text dialog and a static ask() that either runs it modally or, for tests,
 * answers from a queue without opening a window. The queue, the record of questions and the
 * interactive flag live in one function-local static that all the static members share.
 */
#include "inputbox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace
{

struct seamstate {
    QList<std::pair<bool, QString>> answers;
    QList<InputBox::Record> asked;
    bool interactive = true;
};

seamstate &seam()
{
    static seamstate s;
    return s;
}

} // namespace

InputBox::InputBox(
    QWidget *parent, const QString &title, const QString &prompt, const QString &value)
    : QDialog(parent)
    , m_prompt(new QLabel(prompt, this))
    , m_edit(new QLineEdit(this))
{
    setWindowTitle(title);
    setObjectName(QStringLiteral("inputbox"));
    m_edit->setMaxLength(maxlength);
    m_edit->setText(value);
    m_edit->selectAll();
    m_prompt->setBuddy(m_edit);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Annuleer"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
    // At least 300 pixels, wider for a long prompt: a prompt 320 wide gives 360.
    setMinimumWidth(qMax(300, m_prompt->sizeHint().width() + 40));
    m_edit->setFocus();
}

QString InputBox::text() const
{
    return m_edit->text();
}

bool InputBox::ask(QWidget *parent, const QString &title, const QString &prompt, QString &value)
{
    seamstate &s = seam();
    // A queued answer, or non-interactive mode, takes the test path; the question is recorded in
    // both cases.
    if (!s.answers.isEmpty() || !s.interactive) {
        s.asked.append({ title, prompt, value });
        // Nothing queued: the question counts as cancelled and `value` is untouched.
        if (s.answers.isEmpty())
            return false;
        auto [ok, text] = s.answers.takeFirst();
        // Cut just as the line edit's maximum length cuts typed text; a false answer leaves
        // `value` alone.
        if (ok)
            value = text.left(maxlength);
        return ok;
    }
    InputBox box(parent, title, prompt, value);
    if (box.exec() != QDialog::Accepted)
        return false;
    value = box.text();
    return true;
}

void InputBox::setNextAnswer(bool ok, const QString &text)
{
    seam().answers.append({ ok, text });
}
void InputBox::setInteractive(bool interactive)
{
    seam().interactive = interactive;
}
const QList<InputBox::Record> &InputBox::asked()
{
    return seam().asked;
}
void InputBox::clearasked()
{
    // Clears pending answers too, so one test's leftovers cannot answer the next.
    seam().asked.clear();
    seam().answers.clear();
}
