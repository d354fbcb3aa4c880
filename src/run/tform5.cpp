/*
 * Builds the file check's results dialog: a read-only, unwrapped, fixed-width text box above a
 * right-aligned OK button that accepts the dialog. setlines and lines write and read the box.
 * showresults opens it modally or modelessly, depending on one flag that setmodal sets for every
 * instance.
 */
#include "tform5.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// A function-local static holds one flag for all dialogs, and it starts out modal.
bool &modalshowing()
{
    static bool modal = true;
    return modal;
}

} // namespace

TForm5::TForm5(QWidget *parent)
    : QDialog(parent)
    , m_memo(new QPlainTextEdit(this))
    , m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Resultaten controle"));
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_ok->setObjectName(QStringLiteral("Button1"));
    // The lines line up by their blanks, and the author may copy them but not edit them.
    m_memo->setReadOnly(true);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_ok->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_memo, 1);
    layout->addLayout(buttons);
    resize(640, 400);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm5::setlines(const QStringList &lines)
{
    m_memo->setPlainText(lines.join(u'\n'));
}

QStringList TForm5::lines() const
{
    const QString text = m_memo->toPlainText();
    // An empty box reads back as an empty list rather than one empty line, so setlines of an empty
    // list reads back empty.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void TForm5::showresults()
{
    if (modalshowing())
        exec();
    else
        show();
}

void TForm5::setmodal(bool modal)
{
    modalshowing() = modal;
}
