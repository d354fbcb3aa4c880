#pragma once

#include <QString>

// The manual the help commands open for the program at `programpath`: `<name>.html` beside the
// program (a build tree, or a manual put there by hand) comes first; then the installed manual
// folder (share/doc/maakroutello/handleiding under the program's prefix), as `<name>.html` or
// `index.html`. When none exists, the name beside the program, so what is missing is named.
QString helpfilefor(const QString &programpath);
