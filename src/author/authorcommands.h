#pragma once

class GuideContext;
class GuideLifecycle;
class MainMenu;
class MakePage;
class Trichviewform;
class WindowServices;

// Connects the authoring wing's menu entries and buttons: the file lifecycle, undo and redo of
// the tree, "Test files", the RVF editor window, "Plek Basissoftware" and "Relatieve paden".
void connectauthorcommands(MainMenu &menu, MakePage &page, GuideLifecycle &lifecycle,
    GuideContext &context, WindowServices &services, Trichviewform &rvfwindow);

// "RVF Tekstverwerker": the text goes back into its item, then the editor window opens
// modally in the guide's folder, where new documents start white.
void Tekstopdracht1Click(GuideContext &context, WindowServices &services, Trichviewform &rvfwindow);
