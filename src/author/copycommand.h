#pragma once

class GuideContext;
class MainMenu;
class MakePage;
class WindowServices;

// Connects "Kopieer vanaf andere routello" of the options menu.
void connectcopycommand(
    MainMenu &menu, MakePage &page, GuideContext &context, WindowServices &services);

// The command: asks in TKopieerform for a guide file and the parts to take, copies them into
// the shown guide, appends taken-over items to the authoring tree as one undo step, and shows
// the guide afresh. A file that does not give a sound guide is named and the dialog stays.
void Kopieervanafandereroutello1Click(
    MakePage &page, GuideContext &context, WindowServices &services);
