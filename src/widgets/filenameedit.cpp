/*
 * A line edit with a browse button. browse works out a start folder from the typed name and the
 * base-folder function, records the request, then takes the next queued answer or runs the file
 * dialog, and writes back a cleaned absolute path. queued and records are function-local statics
 * shared by every FileNameEdit, so queued answers go, in order, to whichever edits browse next.
 * Double-clicks on the line edit are caught by the event filter and reported with the edit's tag.
 */
#include "filenameedit.h"

#include "platform/filenames.h"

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

QList<FileNameEdit::Record> &records()
{
    static QList<FileNameEdit::Record> asked;
    return asked;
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
    // The button takes no focus, so clicking it leaves the focus in the edit, and focus given to
    // this widget goes to the edit.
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

QString FileNameEdit::basefolder() const
{
    // An unset function gives an empty string, which namedpath takes as the current folder.
    return m_basefolder ? m_basefolder() : QString();
}

QString FileNameEdit::namedpath() const
{
    const QString name = m_edit->text().trimmed();
    // A blank or whitespace-only name has no path.
    if (name.isEmpty())
        return QString();
    const QString base = basefolder();
    const QString path
        = absolutename(name, base.isEmpty() ? QDir::currentPath() : QDir(base).absolutePath());
    // A drive or network name that does not resolve here stays a Windows name: no path.
    return QDir::isAbsolutePath(path) ? path : QString();
}

QString FileNameEdit::startFolder() const
{
    const QString path = namedpath();
    if (!path.isEmpty()) {
        const QFileInfo file(path);
        // Only the folder has to exist, not the file. Otherwise the base folder is used, cleaned,
        // or an empty string when there is none.
        if (file.dir().exists())
            return file.absolutePath();
    }
    const QString base = basefolder();
    return base.isEmpty() ? base : QDir::cleanPath(base);
}

void FileNameEdit::browse()
{
    const QString folder = startFolder();
    // The request is recorded before it is answered, so tests see it whether the seam answers it
    // or the dialog is cancelled.
    records().append({ m_title, folder, m_filter });
    QString chosen;
    if (!queued().isEmpty()) {
        // Answers are used in the order they were queued.
        chosen = queued().takeFirst();
    } else {
        // A named file that exists is shown selected in its folder.
        const QFileInfo named(namedpath());
        const QString start = named.isFile() ? named.absoluteFilePath() : folder;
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

const QList<FileNameEdit::Record> &FileNameEdit::asked()
{
    return records();
}

void FileNameEdit::clearasked()
{
    records().clear();
}

bool FileNameEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::MouseButtonDblClick)
        emit doubleClicked(m_tag);
    return QWidget::eventFilter(watched, event);
}
