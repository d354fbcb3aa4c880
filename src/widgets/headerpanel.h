#pragma once

#include <QColor>
#include <QWidget>

#include <array>

class AnalogClock;
class PictureBox;
class TitleLine;
class tstartplanning;

// The header of the run view: panel colour, left, middle and right pictures, the clock and
// the three title lines that the author drags into place.
class HeaderPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int linecount = 3;

    explicit HeaderPanel(QWidget *parent = nullptr);

    // The guide's colour, title texts and fonts, clock and pictures, as when it is shown.
    void prepare(const tstartplanning &guide);
    // Panel colour and pictures from the guide; the title lines placed by the guide's positions
    // or centred.
    void toonkop(const tstartplanning &guide);
    // Shows and colours the clock and moves it to the right end.
    void toonklok(const tstartplanning &guide);
    // What a resize of the main window does to the header: the right-hand parts to the right
    // end and, when the guide centres its titles, the lines centred by the resize rule. The
    // header does it on its own resizes; the main window calls it when showing a guide ends
    // without a change of size.
    void formresize();
    // Writes the title lines' current positions into the guide (when it is saved).
    void storetitlepositions(tstartplanning &guide) const;

    QColor colour() const { return m_colour; }
    bool centretitles() const { return m_centretitles; }
    PictureBox *leftpicture() const { return m_left; }
    PictureBox *middlepicture() const { return m_middle; }
    PictureBox *rightpicture() const { return m_right; }
    AnalogClock *clock() const { return m_clock; }
    TitleLine *titleline(int index) const { return m_lines[std::size_t(index)]; }

signals:
    // A title line was dragged to a new place.
    void titlemoved(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange();
    void centrelines(int centre);
    void droptitle(TitleLine *line, QPoint from, QPoint to);

    QColor m_colour = Qt::white;
    bool m_centretitles = false;
    PictureBox *m_middle;
    PictureBox *m_left;
    PictureBox *m_right;
    AnalogClock *m_clock;
    std::array<TitleLine *, linecount> m_lines {};
};
