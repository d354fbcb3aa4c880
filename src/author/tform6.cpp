/*
 * Provides the dialog choosing which groups of a guide's paths become relative, and the menu
 * command that drives it. Verandermappen1Click checks that the guide has a file, presets the boxes
 * from lastchoice with saverelative taken from the guide, runs the dialog, keeps the ticks in
 * lastchoice and, on "OK", hands form.choice() to applyrelativechoice. setchoice and choice map
 * the five boxes one to one onto relativechoice fields, so a choice set and read back comes out
 * unchanged.
 */
#include "tform6.h"

#include "widgets/namedcontrols.h"
#include "model/guidecontext.h"
#include "model/tstartplanning.h"
#include "platform/desktop/desktopplatform.h"
#include "platform/helpfile.h"
#include "widgets/messagedialog.h"
#include "widgets/manualopen.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{

// The dialog lives once per run in the author's eyes: its boxes keep what was last ticked.
relativechoice &lastchoice()
{
    // Made on the first call with relativechoice's default values and kept for the rest of the
    // process.
    static relativechoice choice;
    return choice;
}



} // namespace

// The object names given here are the names the header's accessors stand for.
TForm6::TForm6(QWidget *parent)
    : QDialog(parent)
    , m_files(namedcheckbox(this, "CheckBox1", QStringLiteral("Namen bestanden")))
    , m_inifiles(namedcheckbox(this, "CheckBox2", QStringLiteral("Namen inifiles")))
    , m_program(namedcheckbox(this, "CheckBox3", QStringLiteral("Naam extra programma")))
    , m_locations(namedcheckbox(this, "CheckBox4", QStringLiteral("Plek basis software")))
    , m_saverelative(
          namedcheckbox(this, "CheckBox5", QStringLiteral("Nieuwe Bestanden relatief bewaren")))
    , m_ok(namedbutton(this, "OKButton", QStringLiteral("OK")))
    , m_cancel(namedbutton(this, "CancelButton", QStringLiteral("Cancel")))
    , m_help(namedbutton(this, "HelpButton", QStringLiteral("&Help")))
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Relatieve paden"));

    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    for (const QString &text :
        { QStringLiteral(
              "Relatieve paden worden gegeven op basis van de map waarin de routello staat."),
            QStringLiteral(
                "Relatieve paden maken het gemakkelijker om een routello te verplaatsen.") })
        lines->addWidget(new QLabel(text, this));

    auto *boxes = new QVBoxLayout;
    // Boxes are stacked in the same order as the fields in setchoice and choice.
    for (QCheckBox *box : { m_files, m_inifiles, m_program, m_locations, m_saverelative })
        boxes->addWidget(box);

    m_ok->setDefault(true);
    QHBoxLayout *buttons = buttonrow({ m_ok, m_cancel, m_help });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lines);
    layout->addSpacing(8);
    layout->addLayout(boxes);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Help is the only button with its own slot; OK and Cancel end the modal loop.
    connect(m_help, &QPushButton::clicked, this, &TForm6::HelpButtonClick);
}

void TForm6::setchoice(const relativechoice &choice)
{
    // Each box shows one field; setchoice does not touch the buttons.
    m_files->setChecked(choice.groups.files);
    m_inifiles->setChecked(choice.groups.settingsfiles);
    m_program->setChecked(choice.groups.program);
    m_locations->setChecked(choice.programlocations);
    m_saverelative->setChecked(choice.saverelative);
}

// A fresh relativechoice, so any field without a box keeps its default.
relativechoice TForm6::choice() const
{
    relativechoice choice;
    choice.groups.files = m_files->isChecked();
    choice.groups.settingsfiles = m_inifiles->isChecked();
    choice.groups.program = m_program->isChecked();
    choice.programlocations = m_locations->isChecked();
    choice.saverelative = m_saverelative->isChecked();
    return choice;
}

void TForm6::HelpButtonClick()
{
    showmanual(this, helptopic::relativepaths, activeplatform());
}

bool Verandermappen1Click(QWidget *parent, GuideContext &context)
{
    // With no guide shown the command does nothing and reports false, without a message.
    if (!context.guide())
        return false;
    tstartplanning &guide = *context.guide();
    // Both the file name and the full path are required because relative names are computed from
    // the guide's folder.
    if (guide.filename.isEmpty() || guide.fullpath.isEmpty()) {
        MessageDialog::show(parent, MessageDialog::Warning,
            QStringLiteral("Bewaar het bestand eerst op schijf"), MessageDialog::Ok);
        return false;
    }

    TForm6 form(parent);
    // A copy, so the guide's own saverelative replaces only what is shown; that box thus follows
    // the guide rather than the last tick.
    relativechoice shown = lastchoice();
    shown.saverelative = guide.saverelative;
    form.setchoice(shown);
    const bool accepted = form.exec() == QDialog::Accepted;
    // Ticks stay for the next opening, also after "Cancel", as on a form that is only hidden.
    lastchoice() = form.choice();
    if (!accepted)
        return false;

    // The conversion runs inside context.withitemlists, so guideitems(guide) is evaluated within
    // that call and not before it.
    const relativeresult result = context.withitemlists(
        [&] { return applyrelativechoice(guide, guideitems(guide), form.choice()); });
    // A failure to save the settings only produces a message; the guide has been converted, so the
    // result is still true.
    if (result.settingsfailed)
        MessageDialog::showmessage(parent, QStringLiteral("Saving does not work. The file guide"));
    return true;
}
