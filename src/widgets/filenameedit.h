#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

// A file name with a browse button: the line edit takes typing, the button opens the file
// dialog with the edit's filter in the folder of the named file and puts the chosen file's full
// path in the edit. Tests queue the dialog's answers and read back what was asked.
class FileNameEdit : public QWidget
{
    Q_OBJECT
public:
    explicit FileNameEdit(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

    // A Qt file-dialog filter ("Numora-gegevens (*.nmr *.NMR);;Alle bestanden (*)").
    QString filter() const { return m_filter; }
    void setFilter(const QString &filter) { m_filter = filter; }
    QString dialogtitle() const { return m_title; }
    void setDialogTitle(const QString &title) { m_title = title; }

    // A number the owner gives each edit, so one double-click handler serves many edits.
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // The folder relative names are taken against, asked when the dialog opens (the guide's
    // folder can change between browses); unset: the current folder.
    void setBaseFolder(std::function<QString()> folder) { m_basefolder = std::move(folder); }
    // Where the dialog opens: the folder of the named file when that folder exists (a stored
    // name resolved by the platform's rules), else the base folder.
    QString startFolder() const;

    QLineEdit *edit() const { return m_edit; }
    QToolButton *button() const { return m_button; }

    // Opens the dialog as the button does.
    void browse();

    // One dialog as it was asked for.
    struct Record {
        QString title;
        QString folder;
        QString filter;
    };

    // Test seam: the next browse returns `path` (empty: cancelled) without a window.
    static void setNextFileName(const QString &path);
    static bool hasNextFileName();
    // Every dialog asked for, answered by the seam or not.
    static const QList<Record> &asked();
    static void clearasked();

signals:
    void textChanged(const QString &text); // on every change, typed or set
    void doubleClicked(int tag);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString basefolder() const;
    // The named file as a path here; empty when there is no name or it cannot exist here.
    QString namedpath() const;

    QLineEdit *m_edit;
    QToolButton *m_button;
    QString m_filter;
    QString m_title;
    std::function<QString()> m_basefolder;
    int m_tag = 0;
};
