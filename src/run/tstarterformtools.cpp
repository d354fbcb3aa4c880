// The main window's tool commands: program locations, read-only marking, the zip package and
// the overview. Each is built elsewhere; this file only hands it the guide and the page.

#include "tstarterform.h"

#include "author/tform3.h"
#include "author/tform6.h"
#include "mainmenu.h"
#include "model/currentguide.h"
#include "model/tstartplanning.h"
#include "package/windows/packagemenu.h"
#include "package/windows/systemcommands.h"
#include "model/settings.h"
#include "tform5.h"

#include <QAction>
#include <QCoreApplication>

void TstarterForm::connecttoolcommands()
{
    m_menu->implement(m_menu->Inifile1, this, &TstarterForm::Inifile1Click);
    m_menu->implement(m_menu->Readonly1, this, [this] { Readonly1Click(m_menu->Readonly1); });
    m_menu->implement(m_menu->Nietreadonly1, this, [this] { Readonly1Click(m_menu->Nietreadonly1); });
    m_menu->implement(m_menu->Zipbestandmaken1, this, &TstarterForm::Zipbestandmaken1Click);
    m_menu->implement(m_menu->Overzichtmaken, this, &TstarterForm::OverzichtmakenClick);
    m_menu->implement(m_menu->Verandermappen1, this, &TstarterForm::Verandermappen1Click);
}

void TstarterForm::Inifile1Click()
{
    afsluitenstarter();
    TForm3::Inifile1Click(this, m_menu->Inifile1->text(), QCoreApplication::applicationFilePath());
}

void TstarterForm::Readonly1Click(QAction *entry)
{
    tstartplanning *guide = currentguide();
    if (!guide)
        return;
    afsluitenstarter();
    withitemlists([&] { ::Readonly1Click(this, *guide, entry->data().toInt()); });
}

void TstarterForm::Zipbestandmaken1Click()
{
    tstartplanning *guide = currentguide();
    if (!guide)
        return;
    afsluitenstarter();
    zipcommandcalls calls;
    calls.buildlists = [this] { buildlists(); };
    calls.checkfiles = [this, guide] {
        const bool clean = filecheckforzip(this, *guide, settings(), *m_form5, [this] { buildlists(); });
        clearitemlists();
        return clean;
    };
    calls.saveguide = [this] { return saveguide(); };
    ::Zipbestandmaken1Click(this, *guide, calls);
    clearitemlists();
}

void TstarterForm::OverzichtmakenClick()
{
    tstartplanning *guide = currentguide();
    if (!guide)
        return;
    afsluitenstarter();
    ::OverzichtmakenClick(this, *guide, [this] { buildlists(); });
    clearitemlists();
}

void TstarterForm::Verandermappen1Click()
{
    tstartplanning *guide = currentguide();
    if (!guide)
        return;
    afsluitenstarter();
    // The names shown on the page are the item's: show them again as converted.
    if (::Verandermappen1Click(this, authoringtree(), *guide))
        toonstarter();
}

void TstarterForm::findprogramsafteropen()
{
    tstartplanning *guide = currentguide();
    if (!guide)
        return;
    // The search asks which kinds the guide uses: the lists hold the structure meanwhile.
    withitemlists([&] { findprograms(this, *guide); });
}
