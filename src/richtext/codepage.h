#pragma once

#include <QByteArray>
#include <QString>

// Windows code pages of 8-bit rich text: Windows-1252 through the guide's own bijective
// codec, the others through iconv. Unknown code pages fall back to Windows-1252.
namespace richtext {

QString decodecodepage(int codepage, const char *data, qsizetype size);

// The Windows code page of a font charset (RTF \fcharset, the RVF style's Charset); 0 when
// the charset names none (DEFAULT_CHARSET, SYMBOL_CHARSET, unknown).
int codepageofcharset(int charset);

} // namespace richtext
