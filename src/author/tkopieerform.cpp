/*
 * Provides the dialog for copying chosen parts from another guide file: a file-name edit and a
 * grid of check boxes, one per copypart, built from optionrows. prepareform disables and unticks
 * the parts that copyallowed refuses for the current guide, and selection reports a part only when
 * its box is both enabled and ticked. "OK" stays disabled while the name is empty, and OKBtnClick
 * closes the dialog only when m_confirm is unset or returns true, so a caller can keep it open.
 */
#include "tkopieerform.h"

#include "widgets/namedcontrols.h"
#include "model/tstartplanning.h"
#include "platform/desktop/desktopplatform.h"
#include "platform/helpfile.h"
#include "widgets/filenameedit.h"
#include "widgets/manualopen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// One row per copypart: its box's object name, caption and initial tick.
struct optionrow {
    copypart part;
    const char *name;
    const char *caption;
    bool checked;
};

// In the dialog's order; the header's parts in the left column, the list's in the right.
constexpr std::array<optionrow, copypartcount> optionrows { {
    { copypart::headerpictures, "checkbox1", "Plaatjes kop en klok", true },
    { copypart::titlelayout, "checkbox2", "Layout titels kop", true },
    { copypart::titles, "checkbox3", "Titels", true },
    { copypart::updateaddress, "checkbox4", "www adres", true },
    { copypart::listtitlelayout, "CheckBox5", "Lay-out titels", true },
    { copypart::listtitles, "CheckBox6", "Titels items", true },
    { copypart::background, "CheckBox7", "Achtergrond", true },
    { copypart::itemlayout, "CheckBox8", "Layout items", true },
    { copypart::items, "CheckBox9", "Items", false },
} };
// Rows with index 0 to 3 go to column 0; the rest start again at row 0 of column 1, e.g. CheckBox9
// at index 8 lands at row 4, column 1.
constexpr int leftcolumnrows = 4;


} // namespace

TKopieerform::TKopieerform(QWidget *parent)
    : QDialog(parent)
    , m_file(new FileNameEdit(this))
    , m_ok(namedbutton(this, "OKBtn", QStringLiteral("OK")))
    , m_cancel(namedbutton(this, "CancelBtn", QStringLiteral("Annuleren")))
    , m_help(namedbutton(this, "HelpBtn", QStringLiteral("Help")))
{
    setObjectName(QStringLiteral("Kopieerform"));
    setWindowTitle(QStringLiteral("Kopieer vanuit andere routello"));

    auto *label = new QLabel(QStringLiteral("&Naam routello"), this);
    label->setBuddy(m_file->edit());
    m_file->setObjectName(QStringLiteral("bestandroutello"));
    m_file->setFilter(QStringLiteral("Routello (*.rto *.RTO)"));
    m_file->setDialogTitle(QStringLiteral("Naam routello"));
    m_file->setMinimumWidth(360);
    m_file->edit()->setAccessibleName(QStringLiteral("Naam routello"));

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    // Placement depends on the position in the table, while m_options is indexed by part, so the
    // table order need not follow the enum order.
    for (int i = 0; i < copypartcount; ++i) {
        const optionrow &row = optionrows[std::size_t(i)];
        auto *box = new QCheckBox(QString::fromLatin1(row.caption), this);
        box->setObjectName(QLatin1String(row.name));
        box->setChecked(row.checked);
        m_options[std::size_t(row.part)] = box;
        if (i < leftcolumnrows)
            grid->addWidget(box, i, 0);
        else
            grid->addWidget(box, i - leftcolumnrows, 1);
    }

    // "OK" waits for a name; Return presses it once it is there.
    m_ok->setEnabled(false);
    m_ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *b : { m_ok, m_cancel, m_help })
        buttons->addWidget(b);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_file);
    layout->addSpacing(8);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    // Tab moves from the name through the boxes in table order, down the left column and then the
    // right, and finally to the buttons.
    QWidget *previous = m_file->edit();
    for (const optionrow &row : optionrows) {
        QWidget::setTabOrder(previous, option(row.part));
        previous = option(row.part);
    }
    for (QPushButton *b : { m_ok, m_cancel, m_help }) {
        QWidget::setTabOrder(previous, b);
        previous = b;
    }
    m_file->setFocus();

    // Every text change re-evaluates whether "OK" may be pressed.
    connect(m_file, &FileNameEdit::textChanged, this, &TKopieerform::bestandroutelloChange);
    connect(m_ok, &QPushButton::clicked, this, &TKopieerform::OKBtnClick);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_help, &QPushButton::clicked, this, &TKopieerform::HelpBtnClick);
}

// Refused parts are unticked as well as disabled; parts that are allowed keep whatever tick they
// already had and are not re-ticked.
void TKopieerform::prepareform(const tstartplanning &guide)
{
    for (const optionrow &row : optionrows) {
        QCheckBox *box = option(row.part);
        const bool allowed = copyallowed(guide, row.part);
        box->setEnabled(allowed);
        if (!allowed)
            box->setChecked(false);
    }
}

QString TKopieerform::filename() const
{
    return m_file->text();
}

copyselection TKopieerform::selection() const
{
    copyselection chosen;
    for (const optionrow &row : optionrows)
        chosen.set(row.part, option(row.part)->isEnabled() && option(row.part)->isChecked());
    return chosen;
}

void TKopieerform::bestandroutelloChange(const QString &text)
{
    // Any non-empty text enables "OK"; whether the file exists is not checked here.
    m_ok->setEnabled(!text.isEmpty());
}

void TKopieerform::OKBtnClick()
{
    // The name is checked again so no path reaches accept with an empty name.
    if (filename().isEmpty())
        return;
    // An empty m_confirm accepts at once; a confirm returning false leaves the dialog open with
    // its choices intact.
    if (!m_confirm || m_confirm())
        accept();
}

void TKopieerform::HelpBtnClick()
{
    // The manual opens at the copying topic for the active platform.
    showmanual(this, helptopic::copying, activeplatform());
}
