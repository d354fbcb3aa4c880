#pragma once

// The pictures of the guided tour, drawn here so that the example is made from its source: the
// three header pictures, the page background, the pictures in item texts and the picture files
// that items open. No text is drawn, so the pictures do not depend on the installed fonts.

#include <QColor>
#include <QImage>

namespace rondleiding
{

// The header's colour; the left picture's transparent colour is the banner's under it.
QColor headercolour();

// Left header picture: a set square, a protractor and a pencil on the banner's colour, which
// the bitmap makes transparent (its bottom-left pixel) so the banner shows through.
QImage leftpicture();
// Middle header picture: a pale banner of squared paper, stretched behind the title lines.
QImage middlepicture();
// Right header picture: a parabola in a coordinate system on a card.
QImage rightpicture();
// Page background: a soft gradient with a faint grid.
QImage backgroundpicture();

// In item texts: a pie with three of its eight pieces coloured, and a right-angled triangle.
QImage piepicture();
QImage trianglepicture();

// Opened by items: the three kinds of angle side by side, and a tangram square.
QImage anglespicture();
QImage tangrampicture();

} // namespace rondleiding
