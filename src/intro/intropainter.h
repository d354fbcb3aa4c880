#pragma once

#include "model/introlayout.h"

#include <QImage>
#include <QString>

#include <array>

class QPainter;

// Draws the intro window's page and its stars from the measures of IntroLayout.
class IntroPainter
{
public:
    static QString title() { return QStringLiteral("maakprogramma"); }
    static QString label(int slot);
    static QString iconname(int slot);

    static QFont titlefont(IntroLayout::Look look, int width);
    static QFont labelfont(int width);

    // What a page is drawn with.
    struct artwork {
        QImage picture2, picture3;
        std::array<QImage, IntroLayout::slotcount> icons;
    };

    // The page (frame, buttons, bottom strip, pictures, title) into `page`.
    static void drawpage(QPainter &p, const IntroLayout::page &page, const artwork &art);
    // The stars of the page's look, drawn over the copied page.
    static void drawstars(QPainter &p, const IntroLayout::page &page);

    // `tekenster2`: a big star with its symbol; `tekenster`: a small star.
    static void tekenster2(
        QPainter &p, const IntroLayout::star &s, const QColor &outer, const QColor &inner);
    static void tekenster(QPainter &p, const IntroLayout::star &s, int width, const QColor &outer,
        const QColor &inner);
};
