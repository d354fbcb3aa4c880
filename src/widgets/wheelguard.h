#pragma once

class QWidget;

// Lets `field` (a list box or spin box) take the mouse wheel only while it has the keyboard
// focus. Otherwise the wheel goes on to what holds it, so scrolling a page past the field
// never changes its value; a click or Tab gives it the focus, and then the wheel works.
void wheelonlywithfocus(QWidget *field);
