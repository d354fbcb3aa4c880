#pragma once

// Everything the guided tour names besides its two guides: stand-in documents of the sibling
// programs, on-top texts, a worksheet, pictures, stand-in programs (small shell scripts that
// show what they were started with) and the guide.INI that tells routello where those are.

#include <QDir>

namespace rondleiding
{

bool writetourfiles(const QDir &dir);

} // namespace rondleiding
