/*
 * A dialog that gathers restyle settings: four check boxes choose which texts, then a font list
 * and two colour boxes. Callers read them back after it closes through choice, fontname,
 * fontcolour and fontcolourchanged. It applies nothing itself. Both colour boxes start at the
 * system's text-field colour, and that colour is also the reference that fontcolourchanged
 * compares against.
 */
#include "taanpassenform.h"

#include "widgets/namedcontrols.h"
#include "widgets/colourbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// The system's window colour: the background of text fields.
QColor windowcolour()
{
    // The Active group gives the colour of a focused window's text fields.
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

} // namespace

// m_startcolour must be initialised before the two colour boxes that take it. Member order in the
// header decides that, not the order of this list.
Taanpassenform::Taanpassenform(QWidget *parent)
    : QDialog(parent)
    , m_startcolour(windowcolour())
    , m_itemtexts(namedcheckbox(this, "Tekstvenster", QStringLiteral("&Tekstvenster"), true))
    , m_lectoro(namedcheckbox(this, "Lectoro", QStringLiteral("&Lectoro"), false))
    , m_ontop(namedcheckbox(this, "Ontopteksten", QStringLiteral("&On-top teksten"), true))
    , m_linked(namedcheckbox(this, "Gelinkteroutelloen", QStringLiteral("&Gelinkte routelloen"), false))
    , m_fonts(new QComboBox(this))
    , m_fontcolour(new ColourBox(m_startcolour, QStringLiteral("Vensterkleur"), this))
    , m_background(new ColourBox(m_startcolour, QStringLiteral("Vensterkleur"), this))
    , m_ok(namedbutton(this, "OKBtn", QStringLiteral("OK")))
    , m_cancel(namedbutton(this, "CancelBtn", QStringLiteral("Annuleren")))
    , m_help(namedbutton(this, "HelpBtn", QStringLiteral("&Help")))
{
    setObjectName(QStringLiteral("aanpassenform"));
    setWindowTitle(QStringLiteral("Aanpassen font en achtergrond"));

    auto *texts = new QGroupBox(QStringLiteral("Teksten"), this);
    texts->setObjectName(QStringLiteral("GroupBox1"));
    auto *boxes = new QVBoxLayout(texts);
    for (QCheckBox *box : { m_itemtexts, m_lectoro, m_ontop, m_linked })
        boxes->addWidget(box);
    boxes->addStretch(1);
    // Offered, but there is nothing of a Lectoro item that the pass restyles.
    m_lectoro->setToolTip(QStringLiteral("Lessenbestanden worden niet aangepast."));

    m_fonts->setObjectName(QStringLiteral("ComboBox1"));
    // Only a font the list offers: a typed name would be written into every restyled text.
    // Typing still picks an entry by its first letters.
    m_fonts->setEditable(false);
    // "None" is entry 0 and is selected by default, so an untouched list keeps the fonts; fontname
    // turns it into an empty name.
    m_fonts->addItem(nofont());
    m_fonts->addItems(QFontDatabase::families());
    m_fonts->setCurrentIndex(0);
    m_fonts->setMaxVisibleItems(20);
    m_fonts->setMinimumContentsLength(20);
    m_fontcolour->setObjectName(QStringLiteral("RVColorCombo1"));
    m_background->setObjectName(QStringLiteral("cmbColor"));

    auto *look = new QGridLayout;
    // Each label's & marks its mnemonic, and setBuddy passes it to the field. The accessible name
    // is the label without the &, e.g. "&Kleur font" becomes "Kleur font".
    const std::pair<const char *, QWidget *> rows[] = {
        { "&Font", m_fonts },
        { "&Kleur font", m_fontcolour },
        { "&Achtergrondkleur", m_background },
    };
    int row = 0;
    for (const auto &[text, field] : rows) {
        auto *label = new QLabel(QString::fromUtf8(text), this);
        label->setBuddy(field);
        field->setAccessibleName(label->text().remove(u'&'));
        look->addWidget(label, row, 0);
        look->addWidget(field, row, 1);
        ++row;
    }
    // After the loop row is 3, so the stretch goes below the last row and keeps the three rows at
    // the top.
    look->setRowStretch(row, 1);
    look->setColumnStretch(1, 1);

    auto *top = new QHBoxLayout;
    top->addWidget(texts);
    top->addSpacing(12);
    top->addLayout(look, 1);

    m_ok->setDefault(true);
    QHBoxLayout *buttons = buttonrow({ m_ok, m_cancel, m_help });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    // An explicit tab order: check boxes top to bottom, then font, the two colours, and the
    // buttons.
    setTabOrder(m_itemtexts, m_lectoro);
    setTabOrder(m_lectoro, m_ontop);
    setTabOrder(m_ontop, m_linked);
    setTabOrder(m_linked, m_fonts);
    setTabOrder(m_fonts, m_fontcolour);
    setTabOrder(m_fontcolour, m_background);
    setTabOrder(m_background, m_ok);
    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_help);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_help, &QPushButton::clicked, this, &Taanpassenform::helprequested);
}

// m_lectoro is not read here, which matches its tooltip. The font colour is not part of the choice
// either; callers ask fontcolour and fontcolourchanged for it.
richtext::restylechoice Taanpassenform::choice() const
{
    richtext::restylechoice choice;
    choice.itemtexts = m_itemtexts->isChecked();
    choice.ontoptexts = m_ontop->isChecked();
    choice.linkedguides = m_linked->isChecked();
    choice.fontname = fontname();
    choice.background = m_background->colour();
    return choice;
}

QString Taanpassenform::fontname() const
{
    // The list is not editable, so the text comes from an entry. Because the comparison ignores
    // case, "none" would also give an empty name.
    const QString name = m_fonts->currentText().trimmed();
    return name.compare(nofont(), Qt::CaseInsensitive) == 0 ? QString() : name;
}

QColor Taanpassenform::fontcolour() const
{
    return m_fontcolour->colour();
}

bool Taanpassenform::fontcolourchanged() const
{
    // Picking the window colour again counts as unchanged, because only inequality with the start
    // colour counts.
    return m_fontcolour->colour() != m_startcolour;
}
