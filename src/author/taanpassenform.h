#pragma once

#include "richtext/restyle.h"

#include <QDialog>

class ColourBox;
class QCheckBox;
class QComboBox;
class QPushButton;

// "Aanpassen font en achtergrond": which texts to restyle, the font for them, the font colour
// for the RVF editor window and the background colour. It only asks; the pass is
// richtext::restyleguide.
class Taanpassenform : public QDialog
{
    Q_OBJECT
public:
    explicit Taanpassenform(QWidget *parent = nullptr);

    // The font list's word for "keep the fonts".
    static QString nofont() { return QStringLiteral("None"); }

    // The check boxes, font and background as chosen.
    richtext::restylechoice choice() const;
    // The chosen font: the selected entry's name; empty for "None".
    QString fontname() const;
    QColor fontcolour() const;
    // Whether "Kleur font" differs from the colour it started at.
    bool fontcolourchanged() const;

    QCheckBox *Tekstvenster() const { return m_itemtexts; }
    QCheckBox *Lectoro() const { return m_lectoro; }
    QCheckBox *Ontopteksten() const { return m_ontop; }
    QCheckBox *Gelinkteroutelloen() const { return m_linked; }
    QComboBox *ComboBox1() const { return m_fonts; }
    ColourBox *RVColorCombo1() const { return m_fontcolour; }
    ColourBox *cmbColor() const { return m_background; }
    QPushButton *okbutton() const { return m_ok; }
    QPushButton *cancelbutton() const { return m_cancel; }
    QPushButton *helpbutton() const { return m_help; }

signals:
    // "Help": the command shows the manual.
    void helprequested();

private:
    QColor m_startcolour;
    QCheckBox *m_itemtexts;
    QCheckBox *m_lectoro;
    QCheckBox *m_ontop;
    QCheckBox *m_linked;
    QComboBox *m_fonts;
    ColourBox *m_fontcolour;
    ColourBox *m_background;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QPushButton *m_help;
};
