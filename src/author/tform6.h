#pragma once

#include "model/relativepaths.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class GuideContext;

// The dialog "Relatieve paden": which of a guide's file names become relative to its folder,
// whether the program locations become relative to the program folder, and whether the guide
// keeps saving its names relative.
class TForm6 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr);

    void setchoice(const relativechoice &choice);
    relativechoice choice() const;

    QCheckBox *CheckBox1() const { return m_files; }
    QCheckBox *CheckBox2() const { return m_inifiles; }
    QCheckBox *CheckBox3() const { return m_program; }
    QCheckBox *CheckBox4() const { return m_locations; }
    QCheckBox *CheckBox5() const { return m_saverelative; }
    QPushButton *OKButton() const { return m_ok; }
    QPushButton *CancelButton() const { return m_cancel; }
    QPushButton *HelpButton() const { return m_help; }

private:
    void HelpButtonClick();

    QCheckBox *m_files;
    QCheckBox *m_inifiles;
    QCheckBox *m_program;
    QCheckBox *m_locations;
    QCheckBox *m_saverelative;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QPushButton *m_help;
};

// The menu command "Relatieve paden" on the shown guide of `context`, whose item lists it builds
// from the authoring tree. The caller commits the page first. Warns and stops when the guide has no
// file yet; otherwise shows TForm6, whose check boxes keep their state within a run, and on
// "OK" carries out the choice. Returns true on "OK": the guide is then marked changed and the
// caller shows the selected item again, so the converted names appear.
bool Verandermappen1Click(QWidget *parent, GuideContext &context);
