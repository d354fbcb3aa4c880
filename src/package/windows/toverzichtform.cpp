/*
 * The overview options dialog starts its four check boxes from a default-constructed
 * overviewoptions, and options() reads them back field for field. OK accepts, Annuleren rejects,
 * and Help opens the overview topic of the manual without closing the dialog.
 */
#include "toverzichtform.h"

#include "platform/desktop/desktopplatform.h"
#include "platform/helpfile.h"
#include "widgets/manualopen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

Toverzichtform::Toverzichtform(QWidget *parent)
    : QDialog(parent)
    , m_itemtext(new QCheckBox(QStringLiteral("Tekstvenster")))
    , m_files(new QCheckBox(QStringLiteral("Gelinkte bestanden")))
    , m_ontop(new QCheckBox(QStringLiteral("On-top teksten")))
    , m_linked(new QCheckBox(QStringLiteral("Gelinkte routelloen")))
    , m_cancel(new QPushButton(QStringLiteral("Annuleren"), this))
    , m_help(new QPushButton(QStringLiteral("Help"), this))
    , m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("overzichtform"));
    setWindowTitle(QStringLiteral("Overzicht maken"));
    // Default-constructed options give the initial ticks, so an untouched dialog returns the
    // defaults.
    const overviewoptions defaults;
    // The accessors CheckBox1 to CheckBox4 return these same boxes in this order.
    m_itemtext->setObjectName(QStringLiteral("CheckBox1"));
    m_files->setObjectName(QStringLiteral("CheckBox2"));
    m_ontop->setObjectName(QStringLiteral("CheckBox3"));
    m_linked->setObjectName(QStringLiteral("CheckBox4"));
    m_itemtext->setChecked(defaults.itemtext);
    m_files->setChecked(defaults.files);
    m_ontop->setChecked(defaults.ontop);
    m_linked->setChecked(defaults.linkedguides);

    auto *group = new QGroupBox(QStringLiteral("Opnemen in het overzicht"), this);
    auto *boxes = new QVBoxLayout(group);
    // The boxes stack in the group in the order text window, linked files, on-top texts, linked
    // guides.
    for (QCheckBox *box : { m_itemtext, m_files, m_ontop, m_linked })
        boxes->addWidget(box);

    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    m_help->setObjectName(QStringLiteral("HelpBtn"));
    m_ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_help);
    buttons->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_help, &QPushButton::clicked, this,
        [this] { showmanual(this, helptopic::overview, activeplatform()); });
}

overviewoptions Toverzichtform::options() const
{
    overviewoptions o;
    // Each field reads its box at the time of the call, so reading after the dialog closes still
    // gives the last ticks.
    o.itemtext = m_itemtext->isChecked();
    o.files = m_files->isChecked();
    o.ontop = m_ontop->isChecked();
    o.linkedguides = m_linked->isChecked();
    return o;
}
