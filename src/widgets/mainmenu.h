#pragma once

#include <QAction>
#include <QList>
#include <QObject>

class QMenu;
class QMenuBar;

// The menus of the main window, every action built here with its Dutch caption and an object
// name after its handler, so other windows and tests reach them by name. An entry whose
// command is not connected yet stays disabled.
class MainMenu : public QObject
{
    Q_OBJECT
public:
    explicit MainMenu(QMenuBar *bar, QObject *parent = nullptr);

    // "Bestand"
    QAction *Nieuw1, *Open1, *Bewaar1, *Bewaarals1, *Hoofdmenu1;
    // "Vormgeving"
    QAction *Plek1, *Resetposities1;
    // "Paden"
    QAction *Inifile1, *Verandermappen1;
    // "Controle"
    QAction *Test1;
    // "Opties"
    QAction *Tekstopdracht1, *Zipbestandmaken1, *Readonly1, *Nietreadonly1,
        *Kopieervanafandereroutello1, *Overzichtmaken, *Updateadres1, *Aanpassenfontenachtergrond1,
        *Menutonen1;
    // Hidden logbook entries; both check marks mirror the guide's logbook flag.
    QAction *Logboek1, *Printenlogboek1, *Logboek2;
    // "Help"
    QAction *Help1, *Info1;
    // "Toon klok" of the header's context menu, checked from the guide.
    QAction *toonklok1;

    QMenu *Bestand1, *Vormgeving1, *Paden1, *Controle1, *Opties1, *Help2;
    // Options menu that is never shown.
    QMenu *Verborgenopties1;

    // Connects `action` to `slot` of `receiver` and enables it: the command now exists.
    template <typename Receiver, typename Slot>
    void implement(QAction *action, Receiver *receiver, Slot slot)
    {
        connect(action, &QAction::triggered, receiver, slot);
        markimplemented(action);
    }
    void markimplemented(QAction *action);
    bool isimplemented(const QAction *action) const;

    // While a linked guide is shown, "Open" and "Titels en vormgeving" are disabled.
    void setlinkedguide(bool linked);

    void setlogbook(bool checked);

    // Undo and redo of the authoring tree, between "Bewaar als" and "Sluiten". They follow
    // their undo stack, not the list of commands built here.
    void addeditentries(QAction *undo, QAction *redo);

    QList<QAction *> allactions() const { return m_actions; }

private:
    QAction *make(QMenu *menu, const char *name, const QString &caption);
    void updateenabled(QAction *action);

    QList<QAction *> m_actions;
    bool m_linked = false;
    QAction *m_editseparator = nullptr;
};
