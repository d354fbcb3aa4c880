#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QLineEdit;

// A small centred dialog that asks for one line of text, pre-filled and fully selected.
// Tests queue answers and read back what was asked instead of typing.
class InputBox : public QDialog
{
    Q_OBJECT
public:
    static constexpr int maxlength = 255;

    InputBox(QWidget *parent, const QString &title, const QString &prompt, const QString &value);

    QString text() const;
    QLineEdit *edit() const { return m_edit; }

    // Asks; on "OK" stores the edited text in `value` and returns true. "Annuleer" leaves
    // `value` alone and returns false.
    static bool ask(QWidget *parent, const QString &title, const QString &prompt, QString &value);

    // One question as it was put to the author.
    struct Record {
        QString title;
        QString prompt;
        QString value;
    };

    // Test seam: the next question is answered with `ok` and `text` (cut to maxlength)
    // without opening a window. Answers queue up; without one while not interactive, the
    // question is cancelled.
    static void setNextAnswer(bool ok, const QString &text = QString());
    static void setInteractive(bool interactive);
    static const QList<Record> &asked();
    static void clearasked();

private:
    QLabel *m_prompt;
    QLineEdit *m_edit;
};
