#pragma once

#include "liststyle.h"
#include "parastyle.h"
#include "textstyle.h"

#include <QByteArray>
#include <QColor>
#include <QMargins>
#include <QVector>

namespace richtext
{

class delphiwriter;

// The bodies of RVF's style and layout records as the component writes them: bare
// collections of TFontInfo, TParaInfo and TRVListInfo items with only the properties that
// differ from the component's defaults (Tabs always), and the 33 bytes of a layout.
namespace rvfstylewriter
{

QByteArray textstyles(const QVector<textstyle> &styles);
QByteArray parastyles(const QVector<parastyle> &styles);
QByteArray liststyles(const QVector<liststyle> &lists);
// Version 0 (a whole layout): margins in pixels, no text width limits, no reading order.
QByteArray layout(const QMargins &margins);
// A TColor as a signed decimal number (for header lines): $00BBGGRR, clNone when invalid.
qint32 tcolor(const QColor &colour);
// A colour property: by Delphi's name when it has one, else its number.
void colour(delphiwriter &w, const char *property, const QColor &c);

} // namespace rvfstylewriter

} // namespace richtext
