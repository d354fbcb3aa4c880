#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

// A file name with a browse button: the line edit takes typing, the button opens the file
// dialog with the edit's filter and puts the chosen file's full path in the edit. Tests queue
// the dialog's answers instead of clicking in it.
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

    QLineEdit *edit() const { return m_edit; }
    QToolButton *button() const { return m_button; }

    // Opens the dialog as the button does.
    void browse();

    // Test seam: the next browse returns `path` (empty: cancelled) without a window.
    static void setNextFileName(const QString &path);
    static bool hasNextFileName();

signals:
    void textChanged(const QString &text); // on every change, typed or set
    void doubleClicked(int tag);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_edit;
    QToolButton *m_button;
    QString m_filter;
    QString m_title;
    int m_tag = 0;
};
