/*
 * The "Picture Editor" dialog holds one pictureslot and the image decoded from it, shows that
 * image fitted into a fixed white preview panel, and lists the image's size beside the size of the
 * place it will fill. setpicture and settargetsize each store their value and call presenteer.
 * presenteer hides the preview when there is no decodable image, and otherwise hands the layout to
 * bepaalafmetingen. "Openen" replaces the slot only when pictureload succeeds, and "Schoon" puts
 * in an empty slot. The static edit runs the dialog modally and copies the slot back to the caller
 * only on "OK".
 */
#include "tpictureform.h"

#include "widgets/namedcontrols.h"
#include "picture/picturefit.h"
#include "picture/pictureload.h"
#include "widgets/lookdialogs.h"
#include "widgets/messagedialog.h"
#include "widgets/picturebox.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// Where "Openen" starts: the folder of the last picture opened in this run.
QString &lastfolder()
{
    // A function-local static, so one folder is shared by every dialog opened in the process. It
    // is empty until a file is first chosen.
    static QString folder;
    return folder;
}


// A read-only value display. Its accessible name lets screen readers and tests find it, and its
// text can be selected with the mouse so a size can be copied.
QLabel *valuelabel(QWidget *parent, const QString &accessiblename)
{
    auto *label = new QLabel(parent);
    label->setAccessibleName(accessiblename);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for any size up to five digits, so the dialog keeps its size.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
    return label;
}

// A titled width/height pair. The form layout moves both labels into the group, although they were
// created with the dialog as parent.
QGroupBox *sizegroup(QWidget *parent, const QString &title, QLabel *width, QLabel *height)
{
    auto *group = new QGroupBox(title, parent);
    auto *form = new QFormLayout(group);
    form->addRow(QStringLiteral("Breedte"), width);
    form->addRow(QStringLiteral("Hoogte"), height);
    return group;
}

} // namespace

// The widgets are made in the initializer list, and the body only lays them out. Its last step,
// presenteer, fills the labels before any picture or target size is set.
Tpictureform::Tpictureform(QWidget *parent)
    : QDialog(parent)
    , m_panel(new QWidget(this))
    , m_paintbox(new PictureBox(m_panel))
    , m_picturewidth(valuelabel(this, QStringLiteral("Breedte image")))
    , m_pictureheight(valuelabel(this, QStringLiteral("Hoogte image")))
    , m_targetwidth(valuelabel(this, QStringLiteral("Breedte scherm")))
    , m_targetheight(valuelabel(this, QStringLiteral("Hoogte scherm")))
    , m_open(namedbutton(this, "BitBtn4", QStringLiteral("&Openen")))
    , m_clear(namedbutton(this, "BitBtn5", QStringLiteral("&Schoon")))
    , m_ok(namedbutton(this, "OKBtn", QStringLiteral("OK")))
    , m_cancel(namedbutton(this, "CancelBtn", QStringLiteral("Cancel")))
    , m_help(namedbutton(this, "HelpBtn", QStringLiteral("&Help")))
{
    setObjectName(QStringLiteral("pictureform"));
    setWindowTitle(QStringLiteral("Picture Editor"));

    // The preview's pixels are the ones the fit counts with: no border inside the panel.
    m_panel->setObjectName(QStringLiteral("Panel1"));
    m_panel->setAccessibleName(QStringLiteral("Voorbeeld"));
    // The fixed size is the same panelwidth/panelheight that bepaalafmetingen hands to picturefit,
    // so the fitted box is in the panel's own coordinates.
    m_panel->setFixedSize(panelwidth, panelheight);
    m_panel->setAutoFillBackground(true);
    QPalette white = m_panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_panel->setPalette(white);
    m_paintbox->setObjectName(QStringLiteral("PaintBox1"));
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *framelayout = new QVBoxLayout(frame);
    // Margins equal to the frame's width keep the panel just inside the drawn border, so its
    // visible area stays exactly panel-sized.
    framelayout->setContentsMargins(frame->frameWidth(), frame->frameWidth(),
        frame->frameWidth(), frame->frameWidth());
    framelayout->addWidget(m_panel);

    auto *previewbuttons = new QHBoxLayout;
    previewbuttons->addWidget(m_open);
    previewbuttons->addWidget(m_clear);
    previewbuttons->addStretch(1);
    auto *left = new QVBoxLayout;
    left->addWidget(frame);
    left->addLayout(previewbuttons);

    auto *right = new QVBoxLayout;
    right->addWidget(sizegroup(
        this, QStringLiteral("Afmetingen image"), m_picturewidth, m_pictureheight));
    right->addWidget(sizegroup(
        this, QStringLiteral("Afmetingen scherm"), m_targetwidth, m_targetheight));
    right->addStretch(1);

    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    // "Help" has nothing to show for this dialog, so it is not offered.
    m_help->setVisible(false);
    // Enter means "OK" also after a click on "Openen" or "Schoon" left the focus there.
    m_open->setAutoDefault(false);
    m_clear->setAutoDefault(false);
    m_ok->setDefault(true);
    QHBoxLayout *buttons = buttonrow({ m_help, m_ok, m_cancel });

    auto *layout = new QVBoxLayout(this);
    // With SetFixedSize the dialog takes its layout's size hint and cannot be resized. Together
    // with the fixed panel and the minimum-width labels, this keeps it steady when new numbers
    // arrive.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    // Focus moves through Openen, Schoon, OK and Cancel. The hidden Help button is left out.
    setTabOrder(m_open, m_clear);
    setTabOrder(m_clear, m_ok);
    setTabOrder(m_ok, m_cancel);

    connect(m_open, &QPushButton::clicked, this, &Tpictureform::BitBtn4Click);
    connect(m_clear, &QPushButton::clicked, this, &Tpictureform::BitBtn5Click);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    presenteer();
}

QWidget *Tpictureform::paintbox() const
{
    return m_paintbox;
}

// The slot is taken by value and moved in. It is decoded here once, so presenteer and
// bepaalafmetingen work only with m_image and never decode again.
void Tpictureform::setpicture(pictureslot slot)
{
    m_slot = std::move(slot);
    m_image = m_slot.image();
    presenteer();
}

void Tpictureform::settargetsize(QSize size)
{
    m_target = size;
    presenteer();
}

// The image labels follow m_image, while the target labels are refreshed from m_target on every
// call, whatever the picture.
void Tpictureform::presenteer()
{
    // A picture that cannot be decoded is kept as it is, but there is nothing to show of it.
    if (m_image.isNull()) {
        m_paintbox->hide();
        // The box is emptied as well as hidden, so it keeps no image from the previous slot.
        m_paintbox->setpicture(QImage());
        m_picturewidth->setText(QStringLiteral("..."));
        m_pictureheight->setText(QStringLiteral("..."));
    } else {
        bepaalafmetingen();
        m_paintbox->show();
    }
    m_targetwidth->setText(QString::number(m_target.width()));
    m_targetheight->setText(QString::number(m_target.height()));
}

// Needs a non-null m_image. picturefit gives the box inside the panel and whether the picture is
// stretched. The geometry and stretch are set before the picture is handed over.
void Tpictureform::bepaalafmetingen()
{
    m_picturewidth->setText(QString::number(m_image.width()));
    m_pictureheight->setText(QString::number(m_image.height()));
    const picturefit fit = picturefit::fit(QSize(panelwidth, panelheight), m_image.size());
    m_paintbox->setGeometry(fit.box);
    m_paintbox->setstretch(fit.stretched);
    m_paintbox->setpicture(m_image);
}

void Tpictureform::BitBtn4Click()
{
    const QString file
        = LookDialogs::current().openpicture(this, pictureload::filter(), lastfolder());
    // An empty name means the file dialog was cancelled, and nothing changes.
    if (file.isEmpty())
        return;
    // The folder is remembered even when the file then fails to load, so the next "Openen" starts
    // in the same place.
    lastfolder() = QFileInfo(file).absolutePath();
    // A file that cannot be read leaves the picture that was there.
    pictureload::result loaded = pictureload::loadfile(file);
    // loadfile's reason is already in Dutch and is shown as it is. m_slot and m_image stay
    // untouched.
    if (!loaded.ok()) {
        MessageDialog::show(this, MessageDialog::Error, loaded.error);
        return;
    }
    setpicture(std::move(loaded.slot));
}

void Tpictureform::BitBtn5Click()
{
    // An empty slot gives a null image, so the preview is hidden and "..." is shown. The caller
    // sees this only after "OK".
    setpicture(pictureslot());
}

// The form lives on the stack, and setpicture receives a copy of `slot`. On Cancel, or when the
// dialog is closed, the caller's slot stays as it was.
bool Tpictureform::edit(QWidget *parent, pictureslot &slot, QSize target)
{
    Tpictureform form(parent);
    form.setpicture(slot);
    form.settargetsize(target);
    form.presenteer();
    if (form.exec() != QDialog::Accepted)
        return false;
    // Moving out of the form is fine here, because the form is destroyed when edit returns.
    slot = std::move(form.m_slot);
    return true;
}
