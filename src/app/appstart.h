#pragma once

#include <QStringList>

#include <memory>

class QTranslator;
class Tmenuform;

// The program's start as a user starts it, shared by main() and the test that drives the
// whole program: the application's names and icon, the standard dialogs in Dutch, and the
// intro window that hands over to the main window.

// After the application object exists; `translator` must live as long as it.
void prepareapplication(QTranslator &translator);

// The intro window, shown maximised; a click on it runs the main window on `guides` (the
// guide files named on the command line) and closes it once the main window has closed.
std::unique_ptr<Tmenuform> showintro(const QStringList &guides);
