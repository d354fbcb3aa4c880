#pragma once

#include "model/guidefont.h"
#include "model/pictureslot.h"

#include <QDialog>

#include <array>

class AnalogClock;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class PictureBox;
class tstartplanning;

// "Titels en Vormgeving": the guide's titles, fonts, colours, pictures, clock and update
// address on two tabs. It works on copies; nothing reaches the guide before "OK".
class TForm2 : public QDialog
{
    Q_OBJECT
public:
    // The seven fonts, in the order of their buttons.
    enum fontfield {
        titlefont1,
        titlefont2,
        titlefont3,
        listsubtitlefont,
        listtitlefont,
        itemfont,
        textcaptionfont,
        fontcount
    };

    explicit TForm2(QWidget *parent = nullptr);

    // Every field from the guide into the working copies; the flags applied.
    void load(const tstartplanning &guide);
    // Enables each control of flags 1 to 8 exactly when its flag is set.
    void verwerkrechten(const tstartplanning &guide);
    // "OK": the working copies into the guide, which is then changed.
    void store(tstartplanning &guide) const;

    // The working copies, for tests.
    const guidefont &workingfont(fontfield field) const { return m_fonts[field]; }
    const pictureslot &workingpicture(pictureplace place) const
    {
        return m_pictures[std::size_t(place)];
    }
    qint32 headercolour() const { return m_headercolour; }
    qint32 listcolour() const { return m_listcolour; }
    qint32 headingcolour() const { return m_headingcolour; }
    AnalogClock *clock() const { return LMDClock1; }
    QTabWidget *tabs() const { return m_tabs; }
    PictureBox *preview() const { return PaintBox1; }
    QPushButton *fontbutton(fontfield field) const { return m_fontbuttons[field]; }

    QLineEdit *Edit1, *Edit2, *Edit6; // title lines
    QLineEdit *Edit4, *Edit3; // list title, subtitle
    QLineEdit *Edit5; // update address
    QCheckBox *CheckBox1, *CheckBox2;
    QPushButton *BitBtn1, *SpeedButton7, *SpeedButton8; // header pictures
    QPushButton *Button1, *Button2, *Button3; // their "Verwijder"
    QPushButton *BitBtn5, *Button4; // background picture and its "Verwijder"
    QPushButton *BitBtn2, *BitBtn3, *BitBtn4; // header, list, heading colours
    QPushButton *BitBtn6, *BitBtn7, *BitBtn8; // hand colours
    QPushButton *OKBtn, *CancelBtn, *HelpBtn;

signals:
    // "Help": the manual's contents.
    void helprequested();

private:
    QWidget *buildheadertab();
    QWidget *builditemstab();
    QPushButton *makefontbutton(fontfield field, const QString &caption, const QString &name);
    void choosefont(fontfield field);
    void choosecolour(qint32 &value, QFrame *shape);
    void choosehand(int hand);
    void loadpicture(pictureplace place);
    void removepicture(pictureplace place);
    // "Verwijder" shown exactly for the places that hold a picture.
    void FormActivate();
    void showfont(fontfield field);
    void showcolours();

    QTabWidget *m_tabs;
    QFrame *Shape1, *Shape2, *Shape3;
    AnalogClock *LMDClock1;
    PictureBox *PaintBox1;
    std::array<QPushButton *, fontcount> m_fontbuttons {};
    std::array<guidefont, fontcount> m_fonts {};
    std::array<pictureslot, 4> m_pictures;
    qint32 m_headercolour = 0, m_listcolour = 0, m_headingcolour = 0;
    std::array<qint32, 3> m_hands {};
    // The background's file dialog starts where it was last used.
    QString m_lastbackground;
    QString m_guidefolder;
};
