#pragma once

#include "model/settings.h"

#include <QDialog>

#include <array>

class FileNameEdit;
class QCheckBox;
class QPushButton;

// "Plek Basissoftware": where the sibling programs are installed, the show-menu option and
// whether to register the file associations. Created once per run and refilled each time.
class TForm3 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    // The edit of each program setting (indexed by tsettings::program).
    FileNameEdit *edit(tsettings::program program) const { return m_edits[program]; }
    QCheckBox *CheckBox1() const { return m_menu; }
    QCheckBox *CheckBox2() const { return m_associations; }
    QPushButton *Button2() const { return m_autofill; }
    QPushButton *okbutton() const { return m_ok; }
    QPushButton *cancelbutton() const { return m_cancel; }

    void fill(const tsettings &settings);
    // The dialog's texts and check box into `settings` (stored locations only).
    void take(tsettings &settings) const;

    // The one dialog of the run, made on first use.
    static TForm3 *instance(QWidget *parent);

    // The menu command "Plek Basissoftware": fills the dialog from the process-wide settings,
    // shows it with `menucaption` (its first '&' dropped) as title; on "OK" stores and saves
    // the settings, makes the absolute paths and registers the associations when "Associaties
    // Windows" is ticked, with `guideprogram` for the guides. Returns whether "OK" was pressed.
    static bool Inifile1Click(
        QWidget *parent, const QString &menucaption, const QString &guideprogram);

public slots:
    // "Automatisch vullen": searches the drives for the missing programs.
    void Button2Click();

private:
    std::array<FileNameEdit *, tsettings::programcount> m_edits {};
    QCheckBox *m_menu;
    QCheckBox *m_associations;
    QPushButton *m_autofill;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QPushButton *m_help;
};
