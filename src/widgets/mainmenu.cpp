/*
 * Builds the main window's menu bar, a hidden second options menu and one action outside any menu.
 * Every action comes from make(), which names it, starts it disabled and unimplemented, and
 * records it in m_actions. Callers enable an action through markimplemented; updateenabled then
 * applies the linked-guide rule, under which Open1 and Plek1 stay disabled. addeditentries and
 * setlogbook change entries after construction.
 */
#include "mainmenu.h"

#include "themeicons.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace
{
// Dynamic property name on each action; an action without it reads as not implemented, since an
// invalid QVariant converts to false.
const char *implementedproperty = "implemented";
}

MainMenu::MainMenu(QMenuBar *bar, QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("MainMenu1"));

    Bestand1 = bar->addMenu(QStringLiteral("&Bestand"));
    Bestand1->setObjectName(QStringLiteral("Bestand1"));
    Nieuw1 = make(Bestand1, "Nieuw1", QStringLiteral("&Nieuw"));
    Open1 = make(Bestand1, "Open1", QStringLiteral("&Open"));
    Bewaar1 = make(Bestand1, "Bewaar1", QStringLiteral("&Bewaar"));
    Bewaarals1 = make(Bestand1, "Bewaarals1", QStringLiteral("Bewaar &als"));
    // Kept as the anchor for addeditentries, which puts undo and redo just above it.
    m_editseparator = Bestand1->addSeparator();
    Hoofdmenu1 = make(Bestand1, "Hoofdmenu1", QStringLiteral("&Sluiten"));

    Vormgeving1 = bar->addMenu(QStringLiteral("&Vormgeving"));
    Vormgeving1->setObjectName(QStringLiteral("Vormgeving1"));
    Plek1 = make(Vormgeving1, "Plek1", QStringLiteral("&Titels en vormgeving"));
    Resetposities1 = make(Vormgeving1, "Resetposities1", QStringLiteral("&Reset posities"));

    Paden1 = bar->addMenu(QStringLiteral("&Paden"));
    Paden1->setObjectName(QStringLiteral("Paden1"));
    Inifile1 = make(Paden1, "Inifile1", QStringLiteral("&Plek Basissoftware"));
    Verandermappen1 = make(Paden1, "Verandermappen1", QStringLiteral("&Relatieve paden"));

    Controle1 = bar->addMenu(QStringLiteral("&Controle"));
    Controle1->setObjectName(QStringLiteral("Controle1"));
    Test1 = make(Controle1, "Test1", QStringLiteral("&Test files"));

    Opties1 = bar->addMenu(QStringLiteral("&Opties"));
    Opties1->setObjectName(QStringLiteral("Opties1"));
    Tekstopdracht1 = make(Opties1, "Tekstopdracht1", QStringLiteral("&RVF Tekstverwerker"));
    Zipbestandmaken1 = make(Opties1, "Zipbestandmaken1", QStringLiteral("&Zipbestand maken"));
    Readonly1 = make(Opties1, "Readonly1", QStringLiteral("Zet bestanden Read-only"));
    Readonly1->setData(1); // the tag that selects the direction of the marking
    Nietreadonly1 = make(Opties1, "Nietreadonly1", QStringLiteral("Zet bestanden niet read only"));
    Nietreadonly1->setData(0);
    Kopieervanafandereroutello1 = make(
        Opties1, "Kopieervanafandereroutello1", QStringLiteral("&Kopieer vanaf andere routello"));
    Overzichtmaken = make(Opties1, "Overzichtmaken", QStringLiteral("&Overzicht maken"));
    Updateadres1 = make(Opties1, "Updateadres1", QStringLiteral("&Update adres"));
    Aanpassenfontenachtergrond1 = make(
        Opties1, "Aanpassenfontenachtergrond1", QStringLiteral("&Aanpassen font en achtergrond"));
    Menutonen1 = make(Opties1, "Menutonen1", QStringLiteral("&Menu routello tonen"));
    Logboek1 = make(Opties1, "Logboek1", QStringLiteral("Logboek"));
    Logboek1->setCheckable(true);
    Printenlogboek1 = make(Opties1, "Printenlogboek1", QStringLiteral("Printen logboek"));

    Verborgenopties1 = new QMenu(QStringLiteral("Opties"), bar);
    Verborgenopties1->setObjectName(QStringLiteral("Verborgenopties1"));
    bar->addMenu(Verborgenopties1);
    // The hidden menu stays in the bar but its title is not shown; its Logboek2 is kept in step
    // with Logboek1 by setlogbook.
    Verborgenopties1->menuAction()->setVisible(false);
    Logboek2 = make(Verborgenopties1, "Logboek2", QStringLiteral("Logboek"));
    Logboek2->setCheckable(true);

    Help2 = bar->addMenu(QStringLiteral("&Help"));
    Help2->setObjectName(QStringLiteral("Help2"));
    Help1 = make(Help2, "Help1", QStringLiteral("&Help"));
    Info1 = make(Help2, "Info1", QStringLiteral("&Info"));

    // With no menu, make parents the action to this object, so it is deleted with the MainMenu.
    toonklok1 = make(nullptr, "toonklok1", QStringLiteral("Toon klok"));
    toonklok1->setCheckable(true);

    // The logbook is not a feature of this program; its entries only carry the flag.
    Printenlogboek1->setVisible(false);
    Logboek1->setVisible(false);
    Logboek2->setVisible(false);
    // Runs last, once every action has its object name, as the icon table is keyed by object
    // names.
    themeicons::apply(bar);
}

QAction *MainMenu::make(QMenu *menu, const char *name, const QString &caption)
{
    auto *action = new QAction(caption, menu ? static_cast<QObject *>(menu) : this);
    action->setObjectName(QString::fromLatin1(name));
    // Both start off; only markimplemented turns an action on.
    action->setProperty(implementedproperty, false);
    action->setEnabled(false);
    if (menu)
        menu->addAction(action);
    m_actions.append(action);
    return action;
}

void MainMenu::markimplemented(QAction *action)
{
    action->setProperty(implementedproperty, true);
    updateenabled(action);
}

bool MainMenu::isimplemented(const QAction *action) const
{
    return action->property(implementedproperty).toBool();
}

void MainMenu::updateenabled(QAction *action)
{
    bool enabled = isimplemented(action);
    // Being implemented is not enough: with a linked guide, Open1 and Plek1 stay off, and
    // setlinkedguide rechecks both whenever the link changes.
    if (m_linked && (action == Open1 || action == Plek1))
        enabled = false;
    action->setEnabled(enabled);
}

void MainMenu::setlinkedguide(bool linked)
{
    m_linked = linked;
    updateenabled(Open1);
    updateenabled(Plek1);
}

void MainMenu::addeditentries(QAction *undo, QAction *redo)
{
    // The new separator lands just above m_editseparator, then undo and redo go between the two:
    // Bewaarals1, separator, undo, redo, separator, Hoofdmenu1.
    Bestand1->insertSeparator(m_editseparator);
    Bestand1->insertActions(m_editseparator, { undo, redo });
}

void MainMenu::setlogbook(bool checked)
{
    Logboek1->setChecked(checked);
    Logboek2->setChecked(checked);
}
