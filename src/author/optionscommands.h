#pragma once

#include "richtext/restyle.h"

class GuideContext;
class MainMenu;
class QWidget;
class Trichviewform;
class WindowServices;
class tstartplanning;

// Connects the "Opties" entries "Update adres", "Aanpassen font en achtergrond" and "Menu
// routello tonen".
void connectoptionscommands(
    MainMenu &menu, GuideContext &context, WindowServices &services, Trichviewform &rvfwindow);

// "Update adres": asks for the guide's update address; a changed address is stored as typed
// and marks the guide changed. True when it changed.
bool Updateadres1Click(QWidget *parent, tstartplanning &guide);

// "Menu routello tonen": "Ja" or "Nee" sets the show-menu option and writes guide.INI (a
// failed write is shown); "Annuleer" changes nothing. True when the settings were written.
bool Menutonen1Click(QWidget *parent);

// Before a restyle pass that writes files outside the guide (on-top files, linked guides),
// which no undo brings back: says what it will write and asks. True to go on.
bool confirmrestyle(
    GuideContext &context, WindowServices &services, const richtext::restylechoice &choice);

// "Aanpassen font en achtergrond": commits the page, asks with Taanpassenform and on "OK"
// (and the author's yes to what it will write) restyles the shown guide (and what the choice reaches), restyles the RVF editor window and
// tells the author what was and was not restyled; then shows the selected item again.
void Aanpassenfontenachtergrond1Click(
    GuideContext &context, WindowServices &services, Trichviewform &rvfwindow);
