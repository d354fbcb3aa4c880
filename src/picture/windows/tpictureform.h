#pragma once

#include "model/pictureslot.h"

#include <QDialog>
#include <QImage>
#include <QSize>

class PictureBox;
class QLabel;
class QPushButton;
class QWidget;

// "Picture Editor": shows one picture of the guide fitted into a white preview with its own
// size and the size of the place it will fill; "Openen" loads another, "Schoon" removes it.
class Tpictureform : public QDialog
{
    Q_OBJECT
public:
    static constexpr int panelwidth = 289;
    static constexpr int panelheight = 305;

    explicit Tpictureform(QWidget *parent = nullptr);

    void setpicture(pictureslot slot);
    const pictureslot &picture() const { return m_slot; }
    void settargetsize(QSize size);
    // Shows the sizes and the preview afresh.
    void presenteer();

    // Opens the editor on a copy of `slot` for a place `target` large; on "OK" `slot` becomes
    // what the editor holds (possibly empty) and true is returned.
    static bool edit(QWidget *parent, pictureslot &slot, QSize target);

    // For tests: the preview's picture box, the size labels and the buttons.
    QWidget *paintbox() const;
    QLabel *picturewidthlabel() const { return m_picturewidth; }
    QLabel *pictureheightlabel() const { return m_pictureheight; }
    QLabel *targetwidthlabel() const { return m_targetwidth; }
    QLabel *targetheightlabel() const { return m_targetheight; }
    QPushButton *openbutton() const { return m_open; }
    QPushButton *clearbutton() const { return m_clear; }
    QPushButton *okbutton() const { return m_ok; }
    QPushButton *cancelbutton() const { return m_cancel; }
    QPushButton *helpbutton() const { return m_help; }

private:
    void BitBtn4Click();
    void BitBtn5Click();
    void bepaalafmetingen();

    pictureslot m_slot;
    QImage m_image; // m_slot decoded once; null without a picture
    QSize m_target;
    QWidget *m_panel = nullptr;
    PictureBox *m_paintbox = nullptr;
    QLabel *m_picturewidth = nullptr;
    QLabel *m_pictureheight = nullptr;
    QLabel *m_targetwidth = nullptr;
    QLabel *m_targetheight = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_help = nullptr;
};
