#pragma once

#include <QIcon>
#include <QString>

// Small icons for toolbar buttons that the style has none for: a short sign drawn on a
// transparent square, so every button stays narrow and readable.
namespace toolbaricons {

QIcon glyph(const QString &sign, bool bold = false, bool italic = false, bool underline = false,
    bool strikeout = false, bool overline = false);
// A filled swatch under a letter, for the colour buttons.
QIcon swatch(const QString &sign, const QColor &colour);

} // namespace toolbaricons
