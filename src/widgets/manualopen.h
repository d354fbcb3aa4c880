#pragma once

#include "platform/helpfile.h"

#include <QUrl>

class Platform;
class QWidget;

// Every "Help" of the program: opens the manual at `topic` beside `parent`, and says so on
// `parent` when it cannot be opened (no web browser, the manual not installed).
void showmanual(QWidget *parent, helptopic topic, Platform &platform);

// The same for one page of the manual, given by its address.
void showmanualpage(QWidget *parent, const QUrl &page, Platform &platform);
