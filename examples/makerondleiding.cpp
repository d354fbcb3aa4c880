// Writes the guided tour, the example that shows what the program does, into the folder given
// on the command line: start.rto with an item of every kind, the linked guide puzzels.rto, and
// every file they name. The output is committed under examples/rondleiding; a test checks that
// this program still writes it byte for byte.

#include "examplefiles.h"
#include "rondleidingfiles.h"
#include "rondleidingitems.h"
#include "rondleidingpictures.h"

namespace
{

// Colours as guides store them: 0x00BBGGRR.
constexpr qint32 rgb(int r, int g, int b)
{
    return qint32(r | g << 8 | b << 16);
}

const qint32 navy = rgb(0x1F, 0x4E, 0x79);
const qint32 darkorange = rgb(0xB8, 0x5A, 0x0C);

guidefont font(const char *name, int points, qint32 style, qint32 colour)
{
    guidefont f = makefont(name, points, style);
    f.colour = colour;
    return f;
}

// What both guides share: fonts, colours, clock and the layout of the test page.
void setlook(tstartplanning &doc, const QColor &header)
{
    doc.titlefont1 = font("Arial", 22, guidefont::bold, navy);
    doc.titlefont2 = font("Arial", 10, guidefont::italic, navy);
    doc.titlefont3 = font("Arial", 12, guidefont::bold, darkorange);
    doc.listtitlefont = font("Arial", 14, guidefont::bold, navy);
    doc.listsubtitlefont = font("Arial", 9, guidefont::italic, navy);
    doc.itemfont = font("Arial", 11, 0, colourwindowtext);
    doc.textcaptionfont = font("Arial", 13, guidefont::bold, navy);
    doc.titletop1 = 14;
    doc.titletop2 = 54;
    doc.titletop3 = 78;
    doc.headercolour = rgb(header.red(), header.green(), header.blue());
    doc.listcolour = rgb(0xFF, 0xFC, 0xF2);
    doc.headingcolour = rgb(0xE3, 0xF1, 0xFB);
    doc.hourhandcolour = navy;
    doc.minutehandcolour = rgb(0x2A, 0xA1, 0x98);
    doc.secondhandcolour = rgb(0xD9, 0x4A, 0x38);
    doc.showclock = true;
    doc.backgroundjpeg
        = std::make_unique<tjpegplaatje>(picturefile(rondleiding::backgroundpicture(), "JPG", 75));
    doc.saverelative = true;
    // Items copy the layout as they are made, so it is set first.
    doc.treewidth = 250;
    doc.leftmargin = 30;
    doc.topmargin = 16;
    doc.bottommargin = 16;
    doc.gapwidth = 30;
    doc.texttop = 16;
    doc.textwidth = 460;
}

QByteArray jpeg(const QImage &image)
{
    return picturefile(image, "JPG", 85);
}

bool writetour(const QDir &dir)
{
    const double datevalue = 46370.0; // 14 December 2026

    auto tour = emptyguide(datevalue);
    setlook(*tour, rondleiding::headercolour());
    tour->titletext1 = QStringLiteral("Wiskunde in klas 1");
    tour->titletext2 = QStringLiteral("rondleiding langs alle opdrachten");
    tour->titletext3 = QStringLiteral("Breuken · Meetkunde · Grafieken");
    tour->listtitle = QStringLiteral("Opdrachten");
    tour->listsubtitle = QStringLiteral("Dubbelklik op een opdracht om te beginnen");
    tour->leftbitmap = picturefile(rondleiding::leftpicture(), "BMP");
    tour->middlejpeg = std::make_unique<tjpegplaatje>(jpeg(rondleiding::middlepicture()));
    tour->rightjpeg = std::make_unique<tjpegplaatje>(jpeg(rondleiding::rightpicture()));
    rondleiding::addtouritems(*tour);

    auto puzzles = emptyguide(datevalue);
    setlook(*puzzles, QColor(0xDC, 0xF0, 0xD4));
    puzzles->titletext1 = QStringLiteral("Puzzels en uitdagingen");
    puzzles->titletext2 = QStringLiteral("voor wie alles af heeft");
    puzzles->titletext3 = QStringLiteral("Wiskunde in klas 1");
    puzzles->listtitle = QStringLiteral("Puzzels");
    puzzles->listsubtitle = QStringLiteral("Dubbelklik om te beginnen");
    puzzles->rightjpeg
        = std::make_unique<tjpegplaatje>(jpeg(rondleiding::tangrampicture().scaled(113, 113)));
    rondleiding::addpuzzleitems(*puzzles);

    return saveguide(*tour, dir.filePath(QStringLiteral("start.rto")))
        && saveguide(*puzzles, dir.filePath(QStringLiteral("puzzels.rto")))
        && rondleiding::writetourfiles(dir);
}

} // namespace

int main(int argc, char **argv)
{
    return rungenerator(argc, argv, writetour);
}
