#pragma once

class GuideContext;
class MainMenu;
class WindowServices;

// Connects the menu entries of packaging and read-only marking ("Zipbestand maken",
// "Overzicht maken", "Zet bestanden Read-only", "Zet bestanden niet read only") to the shown
// guide of `context` and the window's services.
void connectpackagecommands(MainMenu &menu, GuideContext &context, WindowServices &services);
