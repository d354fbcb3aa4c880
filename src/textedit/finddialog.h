#pragma once

#include <QDialog>

class QTextEdit;

// Find and replace in a rich-text editor, non-modal and kept per editor: "Zoek" finds the next
// match from the cursor, wrapping once; replace changes the current match and finds the next.
class FindDialog : public QDialog
{
    Q_OBJECT
public:
    FindDialog(QTextEdit *editor, QWidget *parent = nullptr);

    // Shows the dialog for finding only, or for finding and replacing.
    void showfind();
    void showreplace();

    // The search itself, also used by "Zoek volgende" without the dialog.
    bool findnext();
    void setsearchtext(const QString &text);
    QString searchtext() const;
    void setcasesensitive(bool on);
    void setwholewords(bool on);
    void setreplacetext(const QString &text);
    bool replace();
    int replaceall();

private:
    void showfor(bool replacing);

    class Controls;
    Controls *m_controls;
    QTextEdit *m_editor;
};
