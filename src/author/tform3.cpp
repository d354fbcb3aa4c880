/*
 * Builds the dialog that edits where each sibling program is installed, one file-name edit per
 * entry of the rows table, plus the menu and associations check boxes. The rows table drives
 * construction, fill, take and the autofill alike, and m_edits is indexed by tsettings::program
 * rather than by row. Inifile1Click is the path the menu takes: instance supplies the dialog, fill
 * copies the process-wide settings in, exec shows it, and only on "OK" does take write back before
 * saving, making the paths absolute and, if ticked, registering associations.
 */
#include "tform3.h"

#include "model/programlocations.h"
#include "package/windows/drivesearchdialog.h"
#include "package/windows/systemcommands.h"
#include "widgets/filenameedit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// The edits in the dialog's order, with their labels and names.
struct row {
    // Index into m_edits and settings.stored; each value occurs once in rows, so each listed
    // program gets exactly one edit, and a program absent from rows keeps a null entry in m_edits.
    tsettings::program program;
    // Used both as the grid label and as the file dialog's title.
    const char *label;
    const char *name;
};

// Table order is the top-to-bottom grid order, which need not follow the enum order.
const row rows[] = {
    { tsettings::numora, "Numora", "bestandnumora" },
    { tsettings::gc, "Curvix", "LMDFileOpenEdit1" },
    { tsettings::mindmap, "Breinix", "bestandmindmap" },
    { tsettings::kaart, "Kaart", "LMDFileOpenEdit2" },
    { tsettings::vragen, "Lectoro", "LMDFileOpenEdit3" },
    { tsettings::tutorix, "Tutorix", "LMDFileOpenEdit5" },
    { tsettings::rvf, "Notaro", "LMDFileOpenEdit4" },
};

} // namespace

TForm3::TForm3(QWidget *parent)
    : QDialog(parent)
    , m_menu(new QCheckBox(QStringLiteral("Menu Routello tonen"), this))
    , m_associations(new QCheckBox(QStringLiteral("Associaties Windows"), this))
    , m_autofill(new QPushButton(QStringLiteral("Automatisch vullen"), this))
    , m_ok(new QPushButton(QStringLiteral("OK"), this))
    , m_cancel(new QPushButton(QStringLiteral("Annuleren"), this))
    , m_help(new QPushButton(QStringLiteral("Help"), this))
{
    setObjectName(QStringLiteral("Form3"));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("Geef de plek aan waar de programma's staan"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    // Column 0 holds the label and column 1 the edit; line counts the rows placed so far.
    auto *grid = new QGridLayout;
    int line = 0;
    for (const row &r : rows) {
        auto *label = new QLabel(QString::fromLatin1(r.label), this);
        auto *edit = new FileNameEdit(this);
        edit->setObjectName(QString::fromLatin1(r.name));
        edit->setMinimumWidth(380);
        edit->setDialogTitle(QString::fromLatin1(r.label));
        // The three spellings of the extension let names in any of those cases match the pattern.
        edit->setFilter(QStringLiteral("Programma's (*.exe *.EXE *.Exe);;Alle bestanden (*)"));
        // The buddy is the inner line edit, the widget that actually takes focus.
        label->setBuddy(edit->edit());
        grid->addWidget(label, line, 0);
        grid->addWidget(edit, line, 1);
        m_edits[r.program] = edit;
        ++line;
    }
    layout->addLayout(grid);
    m_menu->setObjectName(QStringLiteral("CheckBox1"));
    m_associations->setObjectName(QStringLiteral("CheckBox2"));
    layout->addWidget(m_menu);
    layout->addWidget(m_associations);

    auto *buttons = new QHBoxLayout;
    m_autofill->setObjectName(QStringLiteral("Button2"));
    buttons->addWidget(m_autofill);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_help);
    // Help is hidden and has no connection.
    m_help->setVisible(false);
    layout->addLayout(buttons);
    // Return accepts; with autoDefault off, focusing "Automatisch vullen" does not make it the
    // Return target.
    m_ok->setDefault(true);
    m_autofill->setAutoDefault(false);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_autofill, &QPushButton::clicked, this, &TForm3::Button2Click);
}

// Only the menu box is refilled; "Associaties Windows" keeps its tick from the previous opening of
// the same dialog.
void TForm3::fill(const tsettings &settings)
{
    for (const row &r : rows)
        m_edits[r.program]->setText(settings.stored[r.program]);
    m_menu->setChecked(settings.menuroutello);
}

// Only the stored locations and menuroutello are written; every other settings field stays as it
// was.
void TForm3::take(tsettings &settings) const
{
    for (const row &r : rows)
        settings.stored[r.program] = m_edits[r.program]->text();
    settings.menuroutello = m_menu->isChecked();
}

// The current texts go to autofillsearches so it can decide which programs to look for.
void TForm3::Button2Click()
{
    programtexts texts;
    for (const row &r : rows)
        texts[r.program] = m_edits[r.program]->text();
    const QList<programsearch> searches = autofillsearches(texts, programfolder());
    QStringList found;
    // Cancelled: every edit stays as it was.
    if (!DriveSearchDialog::run(this, searches, &found))
        return;
    // found is read by the same index as searches; value(i) yields an empty string past its end,
    // so a program with no result keeps its edit.
    for (qsizetype i = 0; i < searches.size(); ++i)
        if (!found.value(i).isEmpty())
            m_edits[searches.at(i).program]->setText(found.at(i));
}

TForm3 *TForm3::instance(QWidget *parent)
{
    // The QPointer becomes null when the dialog is destroyed, and then a new one is made with the
    // parent of that call; otherwise a later parent is ignored.
    static QPointer<TForm3> form;
    if (!form)
        form = new TForm3(parent);
    return form;
}

bool TForm3::Inifile1Click(QWidget *parent, const QString &menucaption, const QString &guideprogram)
{
    TForm3 *form = instance(parent);
    form->fill(settings());
    QString caption = menucaption;
    // "&Plek Basissoftware" becomes "Plek Basissoftware" as title.
    if (const qsizetype amp = caption.indexOf(u'&'); amp >= 0)
        caption.remove(amp, 1);
    form->setWindowTitle(caption);
    if (form->exec() != QDialog::Accepted)
        return false;
    // take must run before saving so the written file holds the new values.
    form->take(settings());
    savesettingsorsay(parent);
    // Also when the file could not be written, the locations follow the dialog.
    makesettingsabsolute();
    // Associations are registered only after "OK", and never when the box is unticked.
    if (form->CheckBox2()->isChecked())
        registerassociations(parent, guideprogram);
    return true;
}
