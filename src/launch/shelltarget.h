#pragma once

#include <QString>
#include <QUrl>

// Whether the target of a picture-or-sound or association item is opened as an image: its
// extension (from the last dot, a closing quote included) is .JPG, .JPEG or .BMP in any case.
bool isimagetarget(const QString &target);

// What the desktop should open for an item's target: a web address as it stands, otherwise
// the local file, with one pair of surrounding quotes dropped and made absolute against
// `guidefolder`.
QUrl shelltargeturl(const QString &target, const QString &guidefolder);
