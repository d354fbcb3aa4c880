/*
 * A dialog that edits a guide's header titles, fonts, colours, pictures, clock and update address.
 * load copies the guide into the widgets and into working copies: the font slots, three colour
 * values, the hand colours and the pictures. It then applies the restriction flags and sets which
 * remove buttons are visible. The font, colour and picture buttons change only those working
 * copies and refresh their previews, the button, swatch, clock or preview box. Nothing reaches the
 * guide until store copies it all back and marks the guide changed.
 */
#include "tform2.h"

#include "model/tstartplanning.h"
#include "picture/pictureload.h"
#include "widgets/analogclock.h"
#include "widgets/guidelook.h"
#include "widgets/lookdialogs.h"
#include "widgets/messagedialog.h"
#include "widgets/namedcontrols.h"
#include "widgets/picturebox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

// A 41x41 boxed colour swatch. Auto-fill makes it paint its Window palette colour, which fillshape
// sets.
QFrame *makeshape(QWidget *parent, const char *name)
{
    auto *shape = new QFrame(parent);
    shape->setObjectName(QString::fromLatin1(name));
    shape->setFrameShape(QFrame::Box);
    shape->setFixedSize(41, 41);
    shape->setAutoFillBackground(true);
    return shape;
}

// The guide keeps colours as qint32; GuideLook::colour turns one into the QColor the swatch
// paints.
void fillshape(QFrame *shape, qint32 colour)
{
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, GuideLook::colour(colour));
    shape->setPalette(palette);
}

// Only "OK" answers Enter.
QPushButton *makebutton(QWidget *parent, const char *name, const QString &caption)
{
    // An auto-default button would take Enter while it has focus.
    QPushButton *button = namedbutton(parent, name, caption);
    button->setAutoDefault(false);
    return button;
}

QLineEdit *makeedit(QWidget *parent, const char *name, const QString &accessible)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(accessible);
    return edit;
}

// The place's integer value is used directly as the index into m_pictures.
constexpr int index(pictureplace place)
{
    return int(place);
}

} // namespace

// The two tabs are built first because they create the edits, buttons and swatches that load and
// verwerkrechten use later. The update address sits below the tabs, so it shows on both.
TForm2::TForm2(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Titels en Vormgeving"));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    m_tabs->addTab(buildheadertab(), QStringLiteral("KOP"));
    m_tabs->addTab(builditemstab(), QStringLiteral("ITEMS"));

    auto *address = new QLabel(QStringLiteral("Adres van de map met updates op internet (bijvoorbeeld "
                                              "www.routello.nl/updates/); spaties vallen weg."),
        this);
    address->setWordWrap(true);
    Edit5 = makeedit(this, "Edit5", QStringLiteral("Update adres"));
    address->setBuddy(Edit5);

    // OK is not made with makebutton, so it stays the default button and answers Enter.
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = makebutton(this, "CancelBtn", QStringLiteral("Annuleren"));
    HelpBtn = makebutton(this, "HelpBtn", QStringLiteral("&Help"));
    // The box arranges the buttons by role. The clicks are connected directly, so the box's own
    // signals go unused.
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(OKBtn, QDialogButtonBox::AcceptRole);
    buttons->addButton(CancelBtn, QDialogButtonBox::RejectRole);
    buttons->addButton(HelpBtn, QDialogButtonBox::HelpRole);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &TForm2::helprequested);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(address);
    layout->addWidget(Edit5);
    layout->addWidget(buttons);
}

// The field indexes both names and m_fontbuttons, so it must be below fontcount. SpeedButton7 and
// SpeedButton8 are the middle and right picture buttons, so the last name skips to SpeedButton9.
QPushButton *TForm2::makefontbutton(fontfield field, const QString &caption, const QString &name)
{
    static const char *names[fontcount] = { "SpeedButton1", "SpeedButton2", "SpeedButton3",
        "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton9" };
    QPushButton *button = makebutton(this, names[field], caption);
    button->setAccessibleName(name);
    button->setToolTip(name);
    // Each lambda holds its own field, so every button opens the dialog for its own font slot.
    // showfont and verwerkrechten find the button later through m_fontbuttons.
    connect(button, &QPushButton::clicked, this, [this, field] { choosefont(field); });
    m_fontbuttons[field] = button;
    return button;
}

QWidget *TForm2::buildheadertab()
{
    auto *tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("TabSheet1"));

    auto *titles = new QGridLayout;
    // One entry per title row: the edit member to fill, and the font slot for its button. "Derde
    // regel" becomes the label "&Derde regel" and the font button's accessible name "Font derde
    // regel".
    const struct {
        const char *name;
        const char *caption;
        QLineEdit **edit;
        fontfield font;
    } lines[] = {
        { "Edit1", "Eerste regel", &Edit1, titlefont1 },
        { "Edit2", "Tweede regel", &Edit2, titlefont2 },
        { "Edit6", "Derde regel", &Edit6, titlefont3 },
    };
    int row = 0;
    for (const auto &line : lines) {
        const QString caption = QString::fromLatin1(line.caption);
        auto *label = new QLabel(QStringLiteral("&") + caption, tab);
        *line.edit = makeedit(tab, line.name, caption);
        label->setBuddy(*line.edit);
        titles->addWidget(label, row, 0);
        titles->addWidget(*line.edit, row, 1);
        titles->addWidget(
            makefontbutton(line.font, QStringLiteral("Font"), QStringLiteral("Font ") + caption.toLower()),
            row, 2);
        ++row;
    }
    titles->setColumnStretch(1, 1);
    // After three rows row is 3, so the check box sits under the third edit, in the edits' column.
    CheckBox1 = new QCheckBox(QStringLiteral("Teksten &centreren in kop"), tab);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    titles->addWidget(CheckBox1, row, 1);

    BitBtn2 = makebutton(tab, "BitBtn2", QStringLiteral("Kleur\nkop"));
    Shape1 = makeshape(tab, "Shape1");
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        choosecolour(m_headercolour, Shape1);
        // The clock's face follows the header.
        LMDClock1->setfacecolour(GuideLook::colour(m_headercolour));
    });
    auto *colour = new QHBoxLayout;
    colour->addWidget(BitBtn2);
    colour->addWidget(Shape1);
    colour->addStretch(1);

    auto *pictures = new QGroupBox(QStringLiteral("Plaatjes"), tab);
    auto *picturegrid = new QGridLayout(pictures);
    BitBtn1 = makebutton(pictures, "BitBtn1", QStringLiteral("Beeld\nLinks"));
    SpeedButton7 = makebutton(pictures, "SpeedButton7", QStringLiteral("Beeld\nMidden"));
    SpeedButton8 = makebutton(pictures, "SpeedButton8", QStringLiteral("Beeld\nRechts"));
    Button1 = makebutton(pictures, "Button1", QStringLiteral("Verwijder Links"));
    Button2 = makebutton(pictures, "Button2", QStringLiteral("Verwijder Midden"));
    Button3 = makebutton(pictures, "Button3", QStringLiteral("Verwijder Rechts"));
    // Three parallel arrays: index i pairs a load button, a remove button and a place, all in
    // column i.
    const std::array<QPushButton *, 3> loads { BitBtn1, SpeedButton7, SpeedButton8 };
    const std::array<QPushButton *, 3> removes { Button1, Button2, Button3 };
    const std::array<pictureplace, 3> places { pictureplace::left, pictureplace::middle,
        pictureplace::right };
    for (int i = 0; i < 3; ++i) {
        const pictureplace place = places[std::size_t(i)];
        picturegrid->addWidget(loads[std::size_t(i)], 0, i);
        picturegrid->addWidget(removes[std::size_t(i)], 1, i);
        // A hidden "Verwijder" keeps its place, so the buttons do not jump.
        QSizePolicy keep = removes[std::size_t(i)]->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        removes[std::size_t(i)]->setSizePolicy(keep);
        connect(loads[std::size_t(i)], &QPushButton::clicked, this,
            [this, place] { loadpicture(place); });
        connect(removes[std::size_t(i)], &QPushButton::clicked, this,
            [this, place] { removepicture(place); });
    }

    auto *clockgroup = new QGroupBox(QStringLiteral("Klok"), tab);
    LMDClock1 = new AnalogClock(clockgroup);
    LMDClock1->setObjectName(QStringLiteral("LMDClock1"));
    LMDClock1->setFixedSize(100, 76);
    CheckBox2 = new QCheckBox(QStringLiteral("Toon &klok"), clockgroup);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    BitBtn6 = makebutton(clockgroup, "BitBtn6", QStringLiteral("Kleur\nurenwijzer"));
    BitBtn7 = makebutton(clockgroup, "BitBtn7", QStringLiteral("Kleur\nminutenwijzer"));
    BitBtn8 = makebutton(clockgroup, "BitBtn8", QStringLiteral("Kleur\nsecondenwijzer"));
    // Index i is 0, 1 or 2, the hour, minute and second hand, the same order m_hands uses in load
    // and store.
    const std::array<QPushButton *, 3> hands { BitBtn6, BitBtn7, BitBtn8 };
    for (int i = 0; i < 3; ++i)
        connect(hands[std::size_t(i)], &QPushButton::clicked, this, [this, i] { choosehand(i); });
    auto *clocklayout = new QGridLayout(clockgroup);
    // The clock spans both rows of column 0. The check box spans the three hand-button columns
    // above them.
    clocklayout->addWidget(LMDClock1, 0, 0, 2, 1);
    clocklayout->addWidget(CheckBox2, 0, 1, 1, 3);
    clocklayout->addWidget(BitBtn6, 1, 1);
    clocklayout->addWidget(BitBtn7, 1, 2);
    clocklayout->addWidget(BitBtn8, 1, 3);

    auto *layout = new QVBoxLayout(tab);
    layout->addLayout(titles);
    layout->addLayout(colour);
    layout->addWidget(pictures);
    layout->addWidget(clockgroup);
    layout->addStretch(1);
    return tab;
}

QWidget *TForm2::builditemstab()
{
    auto *tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("TabSheet2"));

    auto *headings = new QGroupBox(QStringLiteral("KOP inhoudsopgave"), tab);
    auto *headinggrid = new QGridLayout(headings);
    auto *titlelabel = new QLabel(QStringLiteral("&Titel"), headings);
    Edit4 = makeedit(headings, "Edit4", QStringLiteral("Titel"));
    titlelabel->setBuddy(Edit4);
    auto *subtitlelabel = new QLabel(QStringLiteral("&Subtitel"), headings);
    Edit3 = makeedit(headings, "Edit3", QStringLiteral("Subtitel"));
    subtitlelabel->setBuddy(Edit3);
    headinggrid->addWidget(titlelabel, 0, 0);
    headinggrid->addWidget(Edit4, 0, 1);
    headinggrid->addWidget(makefontbutton(listtitlefont, QStringLiteral("Font"),
                               QStringLiteral("Font titel")),
        0, 2);
    headinggrid->addWidget(subtitlelabel, 1, 0);
    headinggrid->addWidget(Edit3, 1, 1);
    headinggrid->addWidget(makefontbutton(listsubtitlefont, QStringLiteral("Font"),
                               QStringLiteral("Font subtitel")),
        1, 2);
    BitBtn4 = makebutton(headings, "BitBtn4", QStringLiteral("Achtergrond\nkleur"));
    BitBtn4->setAccessibleName(QStringLiteral("Achtergrondkleur kop inhoudsopgave"));
    Shape3 = makeshape(headings, "Shape3");
    auto *headingcolour = new QHBoxLayout;
    headingcolour->addWidget(BitBtn4);
    headingcolour->addWidget(Shape3);
    headingcolour->addStretch(1);
    // The colour row sits under the edits and the font buttons, spanning columns 1 and 2.
    headinggrid->addLayout(headingcolour, 2, 1, 1, 2);
    headinggrid->setColumnStretch(1, 1);
    connect(BitBtn4, &QPushButton::clicked, this, [this] { choosecolour(m_headingcolour, Shape3); });

    auto *items = new QGroupBox(QStringLiteral("Items inhoudsopgave"), tab);
    auto *itemslayout = new QHBoxLayout(items);
    itemslayout->addWidget(makefontbutton(itemfont, QStringLiteral("Tekst font en kleur"),
        QStringLiteral("Tekst font en kleur items")));
    BitBtn3 = makebutton(items, "BitBtn3", QStringLiteral("Achtergrond\nkleur"));
    BitBtn3->setAccessibleName(QStringLiteral("Achtergrondkleur items"));
    Shape2 = makeshape(items, "Shape2");
    itemslayout->addWidget(BitBtn3);
    itemslayout->addWidget(Shape2);
    itemslayout->addStretch(1);
    connect(BitBtn3, &QPushButton::clicked, this, [this] { choosecolour(m_listcolour, Shape2); });

    auto *caption = new QGroupBox(QStringLiteral("Kop tekstvenster"), tab);
    auto *captionlayout = new QHBoxLayout(caption);
    captionlayout->addWidget(makefontbutton(textcaptionfont, QStringLiteral("Tekst font en kleur"),
        QStringLiteral("Tekst font en kleur kop tekstvenster")));
    captionlayout->addStretch(1);

    auto *background = new QGroupBox(QStringLiteral("Achtergrond"), tab);
    auto *backgroundlayout = new QGridLayout(background);
    BitBtn5 = makebutton(background, "BitBtn5", QStringLiteral("Achtergrond\nBMP of JPEG"));
    Button4 = makebutton(background, "Button4", QStringLiteral("Verwijder"));
    Button4->setAccessibleName(QStringLiteral("Verwijder achtergrond"));
    // As with the picture remove buttons, a hidden Verwijder keeps its space.
    QSizePolicy keep = Button4->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    Button4->setSizePolicy(keep);
    // The background stretched over the box, blue without one.
    PaintBox1 = new PictureBox(background);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setFixedSize(160, 100);
    PaintBox1->setstretch(true);
    // The blue Window colour shows through whenever there is no background picture to draw.
    QPalette blue = PaintBox1->palette();
    blue.setColor(QPalette::Window, Qt::blue);
    PaintBox1->setPalette(blue);
    PaintBox1->setAutoFillBackground(true);
    backgroundlayout->addWidget(BitBtn5, 0, 0);
    backgroundlayout->addWidget(Button4, 1, 0, Qt::AlignTop);
    backgroundlayout->addWidget(PaintBox1, 0, 1, 2, 1);
    // The empty column 2 takes the extra width, so the preview stays next to the buttons.
    backgroundlayout->setColumnStretch(2, 1);
    connect(BitBtn5, &QPushButton::clicked, this, [this] { loadpicture(pictureplace::background); });
    connect(Button4, &QPushButton::clicked, this,
        [this] { removepicture(pictureplace::background); });

    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(headings);
    layout->addWidget(items);
    layout->addWidget(caption);
    layout->addWidget(background);
    layout->addStretch(1);
    return tab;
}

void TForm2::load(const tstartplanning &guide)
{
    Edit1->setText(guide.titletext1);
    Edit2->setText(guide.titletext2);
    Edit6->setText(guide.titletext3);
    Edit4->setText(guide.listtitle);
    Edit3->setText(guide.listsubtitle);
    Edit5->setText(guide.updateaddress);
    CheckBox1->setChecked(guide.centretitles);
    CheckBox2->setChecked(guide.showclock);

    // The order of these braces must match fontfield's values, because store and showfont read the
    // slots by fontfield name.
    m_fonts = { guide.titlefont1, guide.titlefont2, guide.titlefont3, guide.listsubtitlefont,
        guide.listtitlefont, guide.itemfont, guide.textcaptionfont };
    for (int f = 0; f < fontcount; ++f)
        showfont(fontfield(f));
    m_headercolour = guide.headercolour;
    m_listcolour = guide.listcolour;
    m_headingcolour = guide.headingcolour;
    showcolours();
    m_hands = { guide.hourhandcolour, guide.minutehandcolour, guide.secondhandcolour };
    LMDClock1->sethandcolours(GuideLook::colour(m_hands[0]), GuideLook::colour(m_hands[1]),
        GuideLook::colour(m_hands[2]));
    // The clock face takes the header colour, as it does when the header colour is chosen.
    LMDClock1->setfacecolour(GuideLook::colour(guide.headercolour));

    // All four pictures are copied, but only the background has a preview in PaintBox1.
    for (pictureplace place : { pictureplace::left, pictureplace::middle, pictureplace::right,
             pictureplace::background })
        m_pictures[std::size_t(index(place))] = pictureof(guide, place);
    PaintBox1->setpicture(
        m_pictures[std::size_t(index(pictureplace::background))].image());
    m_guidefolder = guide.folder;
    // Each load opens on the first tab.
    m_tabs->setCurrentIndex(0);

    // The restrictions set which controls are enabled. FormActivate then sets which remove buttons
    // are visible; the two settings are independent.
    verwerkrechten(guide);
    FormActivate();
}

void TForm2::verwerkrechten(const tstartplanning &guide)
{
    // Flags are numbered from 1, so allowed(3) reads restrictions[2]; true enables. Flag 1 covers
    // pictures and clock, 2 the header look, 3 the title texts, 4 the address, 5 the list headings
    // and caption look, 6 the list titles, 7 the background, 8 the item font.
    const auto allowed = [&guide](int flag) { return guide.restrictions[std::size_t(flag - 1)]; };
    for (QWidget *w : std::initializer_list<QWidget *> { BitBtn1, SpeedButton7, SpeedButton8,
             Button1, Button2, Button3, CheckBox2, BitBtn6, BitBtn7, BitBtn8 })
        w->setEnabled(allowed(1));
    for (QWidget *w : std::initializer_list<QWidget *> { BitBtn2, m_fontbuttons[titlefont1],
             m_fontbuttons[titlefont2], m_fontbuttons[titlefont3], CheckBox1 })
        w->setEnabled(allowed(2));
    for (QWidget *w : std::initializer_list<QWidget *> { Edit1, Edit2, Edit6 })
        w->setEnabled(allowed(3));
    Edit5->setEnabled(allowed(4));
    for (QWidget *w : std::initializer_list<QWidget *> { m_fontbuttons[listtitlefont], BitBtn4,
             BitBtn3, m_fontbuttons[textcaptionfont] })
        w->setEnabled(allowed(5));
    Edit4->setEnabled(allowed(6));
    Edit3->setEnabled(allowed(6));
    BitBtn5->setEnabled(allowed(7));
    Button4->setEnabled(allowed(7));
    // The item list's font follows flag 8, the subtitle's font no flag.
    m_fontbuttons[itemfont]->setEnabled(allowed(8));
}

void TForm2::store(tstartplanning &guide) const
{
    // The guide is marked changed each time this runs, whether or not any value differs.
    guide.changed = true;
    guide.titletext1 = Edit1->text();
    guide.titletext2 = Edit2->text();
    guide.titletext3 = Edit6->text();
    guide.listtitle = Edit4->text();
    guide.listsubtitle = Edit3->text();
    guide.titlefont1 = m_fonts[titlefont1];
    guide.titlefont2 = m_fonts[titlefont2];
    guide.titlefont3 = m_fonts[titlefont3];
    guide.listsubtitlefont = m_fonts[listsubtitlefont];
    guide.listtitlefont = m_fonts[listtitlefont];
    guide.itemfont = m_fonts[itemfont];
    guide.textcaptionfont = m_fonts[textcaptionfont];
    guide.headercolour = m_headercolour;
    guide.listcolour = m_listcolour;
    guide.headingcolour = m_headingcolour;
    for (pictureplace place : { pictureplace::left, pictureplace::middle, pictureplace::right,
             pictureplace::background })
        setpicture(guide, place, m_pictures[std::size_t(index(place))]);
    guide.centretitles = CheckBox1->isChecked();
    guide.hourhandcolour = m_hands[0];
    guide.minutehandcolour = m_hands[1];
    guide.secondhandcolour = m_hands[2];
    guide.showclock = CheckBox2->isChecked();
    QString address = Edit5->text();
    // Every space is dropped, not only leading and trailing ones: "a b/ c" becomes "ab/c".
    address.remove(QChar(' '));
    guide.updateaddress = address;
}

void TForm2::showfont(fontfield field)
{
    const guidefont &f = m_fonts[field];
    QFont font = GuideLook::font(f);
    // The button shows the font, at a size that fits the button.
    if (font.pixelSize() > 18 || font.pixelSize() <= 0)
        font.setPixelSize(qBound(9, font.pixelSize() > 0 ? font.pixelSize() : 13, 18));
    QPushButton *button = m_fontbuttons[field];
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, GuideLook::colour(f.colour));
    button->setPalette(palette);
    // The tooltip shows the size as a positive number: a height of -16 reads "16 px".
    const int pixels = f.height < 0 ? -f.height : f.height;
    button->setToolTip(QStringLiteral("%1: %2, %3 px").arg(button->accessibleName(), f.name).arg(pixels));
}

void TForm2::showcolours()
{
    fillshape(Shape1, m_headercolour);
    fillshape(Shape2, m_listcolour);
    fillshape(Shape3, m_headingcolour);
}

void TForm2::choosefont(fontfield field)
{
    guidefont &f = m_fonts[field];
    QFont font = GuideLook::font(f);
    QColor colour = GuideLook::colour(f.colour);
    // A cancelled dialog leaves the slot and the button as they were.
    if (!LookDialogs::current().font(this, font, colour))
        return;
    // The previous slot is passed to guidefontof together with the chosen font and colour.
    f = GuideLook::guidefontof(font, colour, f);
    showfont(field);
}

void TForm2::choosecolour(qint32 &value, QFrame *shape)
{
    const QColor chosen = LookDialogs::current().colour(this, GuideLook::colour(value));
    // An invalid colour means the dialog was cancelled; the value and the swatch stay.
    if (!chosen.isValid())
        return;
    value = GuideLook::colourvalue(chosen, value);
    fillshape(shape, value);
}

void TForm2::choosehand(int hand)
{
    qint32 &value = m_hands[std::size_t(hand)];
    const QColor chosen = LookDialogs::current().colour(this, GuideLook::colour(value));
    if (!chosen.isValid())
        return;
    value = GuideLook::colourvalue(chosen, value);
    // The clock takes all three hands together, so all three are passed even though only one
    // changed.
    LMDClock1->sethandcolours(GuideLook::colour(m_hands[0]), GuideLook::colour(m_hands[1]),
        GuideLook::colour(m_hands[2]));
}

void TForm2::loadpicture(pictureplace place)
{
    const bool background = place == pictureplace::background;
    // The background's dialog keeps the last name; the others start afresh in the guide's folder.
    const QString start = background && !m_lastbackground.isEmpty() ? m_lastbackground : m_guidefolder;
    const QString file = LookDialogs::current().openpicture(this, pictureload::filter(), start);
    // An empty name means the dialog was cancelled. FormActivate still runs, which is harmless.
    if (!file.isEmpty()) {
        if (background)
            m_lastbackground = file;
        pictureload::result loaded = pictureload::loadfile(file);
        if (loaded.ok()) {
            m_pictures[std::size_t(index(place))] = std::move(loaded.slot);
        } else {
            // The previous picture stays.
            MessageDialog::show(this, MessageDialog::Error, loaded.error);
        }
        // The preview is refreshed even after a failed load; it then shows the picture that
        // stayed.
        if (background)
            PaintBox1->setpicture(
                m_pictures[std::size_t(index(place))].image());
    }
    FormActivate();
}

void TForm2::removepicture(pictureplace place)
{
    m_pictures[std::size_t(index(place))].clear();
    if (place == pictureplace::background)
        PaintBox1->setpicture(QImage());
    FormActivate();
}

// Runs after load, after each picture load and after each removal, so every remove button shows
// only while its place holds a picture.
void TForm2::FormActivate()
{
    const auto holds = [this](pictureplace place) {
        return !m_pictures[std::size_t(index(place))].empty();
    };
    Button1->setVisible(holds(pictureplace::left));
    Button2->setVisible(holds(pictureplace::middle));
    Button3->setVisible(holds(pictureplace::right));
    Button4->setVisible(holds(pictureplace::background));
}
