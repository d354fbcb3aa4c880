#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

// The results window of the file check ("Resultaten controle"): the problem lines in a text
// box that fills the window, and an OK button that closes it.
class TForm5 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);

    // Replaces the text box's contents by `lines`, one per line.
    void setlines(const QStringList &lines);
    QStringList lines() const;

    QPlainTextEdit *Memo1() const { return m_memo; }
    QPushButton *Button1() const { return m_ok; }

    // Shows the window modally. Test seam: with modal showing off it is only shown, so a
    // test can read it and press OK.
    void showresults();
    static void setmodal(bool modal);

private:
    QPlainTextEdit *m_memo;
    QPushButton *m_ok;
};
