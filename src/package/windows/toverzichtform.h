/*
 * Declares the overview options dialog. Its accessors expose the four check boxes and the OK and
 * Annuleren buttons, so other code can tick boxes and press buttons directly.
 */
#pragma once

#include "model/overview.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

// The dialog "Overzicht maken": what the overview of a guide includes.
class Toverzichtform : public QDialog
{
    Q_OBJECT
public:
    explicit Toverzichtform(QWidget *parent = nullptr);

    // The current ticks as options, read at the time of the call.
    overviewoptions options() const;

    QCheckBox *CheckBox1() const { return m_itemtext; }
    QCheckBox *CheckBox2() const { return m_files; }
    QCheckBox *CheckBox3() const { return m_ontop; }
    QCheckBox *CheckBox4() const { return m_linked; }
    QPushButton *okbutton() const { return m_ok; }
    QPushButton *cancelbutton() const { return m_cancel; }

private:
    QCheckBox *m_itemtext;
    QCheckBox *m_files;
    QCheckBox *m_ontop;
    QCheckBox *m_linked;
    QPushButton *m_cancel;
    QPushButton *m_help;
    QPushButton *m_ok;
};
