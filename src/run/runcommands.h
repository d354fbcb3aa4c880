#pragma once

class GuideLauncher;
class MainMenu;
class MakePage;
class Trichviewform;
class TstarterForm;

// Connects the test side's commands: "Test files" and "Reset posities" of the menu, and the
// links of both item-text editors, which open as the test page's links do.
void connectruncommands(MainMenu &menu, TstarterForm &window, GuideLauncher &launcher,
    MakePage &page, Trichviewform &rvfwindow);
