#pragma once

class QWidget;

// Whether a dialog is open over `window`: a modal window other than `window`'s own. The main
// window itself runs application-modal after the intro window, which is no dialog over it; a
// timer or check that took it for one would never run in the program as started.
bool dialogopenover(const QWidget *window);
