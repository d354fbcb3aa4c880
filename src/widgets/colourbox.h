#pragma once

#include <QColor>
#include <QComboBox>

// A drop-down list of colours, as the rich-text component's colour box: the colour it starts
// at, the sixteen standard colours, and "Meer kleuren..." for the colour dialog.
class ColourBox : public QComboBox
{
    Q_OBJECT
public:
    // `initialname` names the starting colour in the list.
    ColourBox(const QColor &initial, const QString &initialname, QWidget *parent = nullptr);

    QColor colour() const;
    // Selects `colour`, added to the list when it is none of its colours.
    void setcolour(const QColor &colour);

private:
    void chosen(int index);
    int addcolour(const QColor &colour, const QString &name);

    int m_last = 0; // the entry chosen before "Meer kleuren..."
};
