#include "filenameedit.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace
{

QList<QString> &queued()
{
    static QList<QString> names;
    return names;
}

} // namespace

FileNameEdit::FileNameEdit(QWidget *parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_button(new QToolButton(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);
    m_button->setText(QStringLiteral("..."));
    m_button->setToolTip(QStringLiteral("Bladeren"));
    m_button->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(m_edit);
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::textChanged, this, &FileNameEdit::textChanged);
    connect(m_button, &QToolButton::clicked, this, &FileNameEdit::browse);
}

QString FileNameEdit::text() const
{
    return m_edit->text();
}

void FileNameEdit::setText(const QString &text)
{
    m_edit->setText(text);
}

void FileNameEdit::browse()
{
    QString chosen;
    if (!queued().isEmpty()) {
        chosen = queued().takeFirst();
    } else {
        // Start where the current name points, when it points somewhere.
        const QFileInfo current(m_edit->text());
        const QString start = current.isAbsolute() ? current.absolutePath() : QString();
        chosen = QFileDialog::getOpenFileName(this, m_title, start, m_filter);
    }
    if (!chosen.isEmpty())
        m_edit->setText(QDir::cleanPath(QFileInfo(chosen).absoluteFilePath()));
}

void FileNameEdit::setNextFileName(const QString &path)
{
    queued().append(path);
}

bool FileNameEdit::hasNextFileName()
{
    return !queued().isEmpty();
}

bool FileNameEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::MouseButtonDblClick)
        emit doubleClicked(m_tag);
    return QWidget::eventFilter(watched, event);
}
