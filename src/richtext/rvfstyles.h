#pragma once

#include "delphivalue.h"
#include "liststyle.h"
#include "parastyle.h"
#include "textstyle.h"

#include <QColor>

namespace richtext {

// Turns the style collections of an RVF block (TFontInfo and TParaInfo items of a bare
// collection) into text and paragraph styles. Absent properties take the component's defaults.
class rvfstyles
{
public:
    static textstyle textstylefrom(const QVector<delphiproperty> &item);
    static parastyle parastylefrom(const QVector<delphiproperty> &item);
    // A Delphi TColor (vaIdent name or integer $00BBGGRR, or a system colour); invalid for
    // clNone and clDefault.
    static QColor colourfrom(const delphivalue &value);
    // A list style (TRVListInfo): its name and the QTextListFormat::Style of each level.
    static liststyle liststylefrom(const QVector<delphiproperty> &item);
    // A paragraph style's DefStyleNo: the text style of items in "the default style"; -1 none.
    static int defaultstylefrom(const QVector<delphiproperty> &item);
    // Pixels of the style's units; assumed screen pixels at 96 dpi.
    static double pixels(qint64 units) { return double(units); }
};

} // namespace richtext
