#pragma once

#include <QString>
#include <QtGlobal>

// A font as a guide stores it: face name, style bits, toolkit height, pitch and colour.
struct guidefont
{
    enum stylebit { bold = 1, italic = 2, underline = 4, strikeout = 8 };
    enum pitchvalue { defaultpitch = 0, variablepitch = 1, fixedpitch = 2 };

    QString name;
    qint32 style = 0;
    qint32 height = 0;
    qint32 pitch = defaultpitch;
    qint32 colour = 0;

    bool operator==(const guidefont &o) const
    {
        return name == o.name && style == o.style && height == o.height && pitch == o.pitch
            && colour == o.colour;
    }
    bool operator!=(const guidefont &o) const { return !(*this == o); }
};

// The toolkit's default text colour (system colour "window text").
constexpr qint32 colourwindowtext = qint32(0x80000008u);

// Height of a font of `points` at 96 dots per inch, as the toolkit stores it (12 pt is -16),
// so that guides do not depend on the author's screen.
constexpr qint32 fontheight(int points)
{
    // MulDiv rounds half away from zero.
    return -((points * 96 + 36) / 72);
}

inline guidefont makefont(const char *name, int points, qint32 style = 0)
{
    guidefont f;
    f.name = QString::fromLatin1(name);
    f.style = style;
    f.height = fontheight(points);
    f.pitch = guidefont::defaultpitch;
    f.colour = colourwindowtext;
    return f;
}
