// Writes the small example guides that the tests open, and their files, into the folder given
// on the command line. The results are committed under examples/rekenen.

#include "examplefiles.h"
#include "model/itemkind.h"

#include <QPainter>

namespace {

// Wraps text in a minimal RTF document: a fixed header with a single font-table entry, the text
// unchanged, then a closing paragraph mark. The text is copied as raw bytes, so any backslash
// control words in it reach the RTF reader as control words.
QByteArray rtf(const char *text)
{
    return QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ") + text
        + "\\par}";
}

// Adds the item through additem. Only when text is non-null does it attach an RTF item text and
// set both itemtextisrtf and hasitemtext; with a null text the item keeps whatever additem gave
// it. It returns the item so callers can set kind-specific fields in the same expression.
tstarter *add(tstartplanning &doc, tstarter *parent, const char *caption, qint32 kind,
              const char *text = nullptr)
{
    tstarter *item = additem(doc, parent, QString::fromUtf8(caption), kind);
    if (text) {
        item->itemtext = std::make_unique<tRVF>(rtf(text));
        item->itemtextisrtf = true;
        item->hasitemtext = true;
    }
    return item;
}

// Paints a square picture with a filled circle inset by 20% of size on every side; for size 64 the
// circle spans 12.8 to 51.2 pixels both ways.
QByteArray sunjpeg(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor(0x87, 0xce, 0xeb));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xff, 0xc8, 0x00));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(size * 0.2, size * 0.2, size * 0.6, size * 0.6));
    // Ends painting before the image is encoded, so picturefile reads the finished picture.
    p.end();
    return picturefile(image, "JPG", 80);
}

bool writeexample(const QDir &dir)
{
    const double datevalue = 46369.0; // 13 December 2026
    auto guide = emptyguide(datevalue);
    tstartplanning &doc = *guide;
    doc.titletext1 = QStringLiteral("Rekenen met grafieken");
    doc.titletext2 = QStringLiteral("een voorbeeldroutello");
    doc.titletext3 = QStringLiteral("groep 8 en brugklas");
    doc.listtitle = QStringLiteral("Opdrachten");
    doc.listsubtitle = QStringLiteral("Dubbelklik om te starten");
    doc.leftjpeg = std::make_unique<tjpegplaatje>(sunjpeg(64));

    add(doc, doc.root, "Welkom", kindnone,
        "Welkom bij deze routello. Kies links een opdracht en dubbelklik erop om te beginnen.");
    // The group is created first because the next two items take its pointer as their parent.
    tstarter *graphs = add(doc, doc.root, "Grafieken", kindnone, "Twee opdrachten met grafieken.");
    tstarter *parabola = add(doc, graphs, "Parabolen tekenen", kindcurvix,
                             "Teken de parabool y = x\\'b2 en lees de top af.");
    parabola->curvixdocument = QStringLiteral("bestanden\\parabool.cvx");
    parabola->curvixontop = QStringLiteral("bestanden\\parabool.rtf");
    parabola->curvixsection = 1001;
    tstarter *lengths = add(doc, graphs, "Lengtes meten", kindnumora,
                            "Meet de lengte van je klasgenoten en maak een tabel.");
    lengths->numoradocument = QStringLiteral("bestanden\\lengtes.num");
    lengths->numorasection = 0;
    add(doc, doc.root, "Uitleg lezen", kindassociation, "Lees eerst de uitleg.")->associationfile =
        QStringLiteral("bestanden\\uitleg.txt");
    add(doc, doc.root, "Zonnestelsel", kindmedia)->mediafile = QStringLiteral("plaatjes\\zon.jpg");
    // linkedguide is a bare file name, and it is the name the second guide is saved under below in
    // the same folder.
    add(doc, doc.root, "Vervolg", kindguide, "Hier gaat het verder.")->linkedguide =
        QStringLiteral("vervolg.rto");

    auto nextguide = emptyguide(datevalue);
    tstartplanning &next = *nextguide;
    next.titletext1 = QStringLiteral("Vervolg");
    next.listtitle = QStringLiteral("Extra oefening");
    add(next, next.root, "Nog eens lezen", kindassociation)->associationfile =
        QStringLiteral("bestanden\\uitleg.txt");
    add(next, next.root, "Terug", kindend, "Terug naar de eerste routello.");

    return saveguide(doc, dir.filePath(QStringLiteral("begin.rto")))
        && saveguide(next, dir.filePath(QStringLiteral("vervolg.rto")))
        && writefile(dir.filePath(QStringLiteral("bestanden/uitleg.txt")),
                     "Een grafiek laat zien hoe twee grootheden samenhangen.\n")
        && writefile(dir.filePath(QStringLiteral("bestanden/parabool.cvx")), "y = x^2\n")
        && writefile(dir.filePath(QStringLiteral("bestanden/lengtes.num")), "lengte\n152\n161\n148\n")
        && writefile(dir.filePath(QStringLiteral("bestanden/parabool.rtf")),
                     rtf("Waar ligt de top van de parabool?"))
        && writefile(dir.filePath(QStringLiteral("plaatjes/zon.jpg")), sunjpeg(160));
}

} // namespace

// Hands the command line and writeexample to rungenerator and returns its result as the exit
// status.
int main(int argc, char **argv)
{
    return rungenerator(argc, argv, writeexample);
}
