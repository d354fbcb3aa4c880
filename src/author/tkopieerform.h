#pragma once

#include "model/guidecopy.h"

#include <QDialog>

#include <array>
#include <functional>

class FileNameEdit;
class QCheckBox;
class QPushButton;
class tstartplanning;

// The dialog "Kopieer vanuit andere routello": the guide to copy from and which of its parts
// to take. It only asks; the command does the copying.
class TKopieerform : public QDialog
{
    Q_OBJECT
public:
    explicit TKopieerform(QWidget *parent = nullptr);

    // Enables each option as the restriction flags of `guide`, the guide copied into, allow;
    // a disabled option is unchecked.
    void prepareform(const tstartplanning &guide);

    QString filename() const;
    copyselection selection() const;

    // Runs on "OK" while the dialog is still up; the dialog closes only when it returns true,
    // so a name that does not lead to a guide can be corrected.
    void setconfirm(std::function<bool()> confirm) { m_confirm = std::move(confirm); }

    FileNameEdit *bestandroutello() const { return m_file; }
    QCheckBox *option(copypart part) const { return m_options[std::size_t(part)]; }
    QPushButton *OKBtn() const { return m_ok; }
    QPushButton *CancelBtn() const { return m_cancel; }
    QPushButton *HelpBtn() const { return m_help; }

private:
    void bestandroutelloChange(const QString &text);
    void OKBtnClick();
    void HelpBtnClick();

    FileNameEdit *m_file;
    std::array<QCheckBox *, copypartcount> m_options {};
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QPushButton *m_help;
    std::function<bool()> m_confirm;
};
