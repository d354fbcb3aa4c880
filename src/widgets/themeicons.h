#pragma once

#include <QIcon>
#include <QString>

#include <vector>

class QObject;

// Icons of the toolbar buttons, menu entries and tree buttons: the desktop's icon theme with
// breeze behind it, a few SVGs of our own where breeze has no fitting picture, and one table
// (icontable.cpp) that says which action or button gets which.
namespace themeicons
{

enum class source { theme, own };

struct entry {
    const char *object; // object name of the action or button
    source from;
    const char *icon; // the theme's icon name, or the name of our own SVG
    // Drawn as a last resort when the icon is missing (no theme installed); empty for menu
    // entries, which then go without.
    const char *sign;
};

// At start-up, before any window: themes are looked up in the system's icon folders, breeze
// fills in what the desktop's theme lacks (and is the theme where the desktop names none).
void install();

const std::vector<entry> &table();
// The table's row for an object name, or null.
const entry *find(const QString &object);
// The picture of a row from its source; null when the theme or our file lacks it.
QIcon load(const entry &row);
// Every action and button under `root` (root included) that the table names gets its icon.
void apply(QObject *root);
// A short sign drawn on a transparent square: only when the picture is missing.
QIcon glyph(const QString &sign);

} // namespace themeicons
