#pragma once

class QWidget;

// Runs a window as the application's modal window until it is closed for good.
class ModalRun
{
public:
    // Shows `window` maximised and modal and returns once it has closed. The window is
    // deleted when it closes; a close that the window refuses keeps the loop running.
    static int exec(QWidget *window, bool maximised = true);
};
