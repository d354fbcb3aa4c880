/*
 * Fills the two guides of the guided tour with their items. Each item text is composed with
 * chained itemtextbuilder calls and stored on the item by the local add helper. Kind-specific
 * fields are then set on the returned item: documents, on-top files, sections, a linked guide.
 * addtouritems creates the main guide's top-level entries in a fixed order, and the items appear
 * in the tree in the order they are added. addpuzzleitems fills the linked guide and closes it
 * with an end item. Every relative path set here names a file that writetourfiles produces.
 */
#include "rondleidingitems.h"

#include "examplefiles.h"
#include "itemtextbuilder.h"
#include "rondleidingpictures.h"

#include "model/itemkind.h"

namespace rondleiding
{

namespace
{

// Link target for the fractions page; only addfractions uses it.
const QString wikipedia = QStringLiteral("https://nl.wikipedia.org/wiki/Breuk_(wiskunde)");

// Always stores the builder's text on the new item; how the text and its flags end up on the item
// is up to itemtextbuilder::store. Returns the item so fields can be set on it in the same
// expression.
tstarter *add(tstartplanning &doc, tstarter *parent, const QString &caption, qint32 kind,
    const itemtextbuilder &text)
{
    tstarter *item = additem(doc, parent, caption, kind);
    text.store(item);
    return item;
}

// Where the started program shows its on-top text, in percent of the screen.
void ontop(tstarter *item, int left, int top, int width, int height)
{
    item->ontopleft = left;
    item->ontoptop = top;
    item->ontopwidth = width;
    item->ontopheight = height;
    // Because the flag is set here, every item given a box through this helper also shows its
    // on-top text.
    item->showontop = true;
}

// A top-level item with no program. Its text has a heading, an introduction, a subheading, three
// bullets, and a line whose middle part gets the keyword style.
void addwelcome(tstartplanning &doc)
{
    itemtextbuilder text;
    text.headingline(QStringLiteral("Welkom in de wiskundeles!"))
        .line(QStringLiteral("Deze routello leidt je langs de opdrachten van deze periode. Links "
                             "staan de opdrachten; klik er één aan en lees hier wat je gaat doen."))
        .subheadingline(QStringLiteral("Zo werk je"))
        .bullets({ QStringLiteral("Lees eerst de uitleg bij de opdracht."),
            QStringLiteral("Dubbelklik op de opdracht: het programma start vanzelf."),
            QStringLiteral("Maak de opdracht af en kom dan terug naar deze lijst.") })
        .keywordline(QStringLiteral("Woorden in deze kleur zijn "),
            QStringLiteral("belangrijke begrippen"),
            QStringLiteral(". Die moet je kennen voor de toets."));
    add(doc, doc.root, QStringLiteral("Welkom"), kindnone, text);
}

// Creates the fractions group and then two children that take its pointer as their parent: a
// Lectoro exercise and a worksheet opened by file association.
void addfractions(tstartplanning &doc)
{
    itemtextbuilder text;
    text.headingline(QStringLiteral("Wat is een breuk?"))
        .keywordline(QStringLiteral("Een "), QStringLiteral("breuk"),
            QStringLiteral(" is een deel van een geheel. Van deze taart zijn drie van de acht "
                           "stukken oranje: dat is "))
        .run(QStringLiteral("3/8"), itemtextbuilder::keywords)
        .run(QStringLiteral(" van de taart."))
        .paragraph(true)
        .picture(piepicture())
        .subheadingline(QStringLiteral("Breuken, kommagetallen en procenten"))
        .table(
            { { QStringLiteral("Breuk"), QStringLiteral("Kommagetal"), QStringLiteral("Procent") },
                { QStringLiteral("1/2"), QStringLiteral("0,5"), QStringLiteral("50%") },
                { QStringLiteral("1/4"), QStringLiteral("0,25"), QStringLiteral("25%") },
                { QStringLiteral("3/8"), QStringLiteral("0,375"), QStringLiteral("37,5%") },
                { QStringLiteral("3/4"), QStringLiteral("0,75"), QStringLiteral("75%") } })
        .paragraph()
        .run(QStringLiteral("Meer lezen? Kijk bij "))
        .link(QStringLiteral("Breuk op Wikipedia"), wikipedia)
        .run(QStringLiteral("."));
    tstarter *fractions = add(doc, doc.root, QStringLiteral("Breuken"), kindnone, text);

    itemtextbuilder practise;
    practise.subheadingline(QStringLiteral("Oefenen met Lectoro"))
        .line(QStringLiteral(
            "Je krijgt twintig vragen over breuken. Bij elke fout zie je de uitleg."))
        .line(QStringLiteral("Lukt het niet? Vraag het je buurman of de docent."));
    // The document is one of the fixed files that writetourfiles writes under bestanden.
    add(doc, fractions, QStringLiteral("Breuken oefenen"), kindlectoro, practise)->lectorodocument
        = QStringLiteral("bestanden\\breuken.vrg");

    itemtextbuilder worksheet;
    worksheet.subheadingline(QStringLiteral("Werkblad"))
        .keywordline(QStringLiteral("Het werkblad opent in je tekstverwerker. Print het en maak "),
            QStringLiteral("opgave 1 tot en met 6"),
            QStringLiteral(". Lever het in bij de docent."));
    // Opens the RTF that worksheet() in rondleidingfiles builds.
    add(doc, fractions, QStringLiteral("Werkblad breuken"), kindassociation, worksheet)
        ->associationfile
        = QStringLiteral("bestanden\\werkblad-breuken.rtf");
}

// The geometry group gets three children: a picture shown as media, an extra program with its own
// document, and a Breinix mindmap with an on-top text.
void addgeometry(tstartplanning &doc)
{
    itemtextbuilder text;
    text.headingline(QStringLiteral("Hoeken en driehoeken"))
        .keywordline(QStringLiteral("In een "), QStringLiteral("rechthoekige driehoek"),
            QStringLiteral(" is één hoek precies 90 graden. De andere twee hoeken zijn samen "
                           "ook 90 graden."))
        .paragraph(true)
        .picture(trianglepicture())
        .keywordline(QStringLiteral("Het hokje in de hoek betekent: hier zit een "),
            QStringLiteral("rechte hoek"), QStringLiteral("."));
    tstarter *geometry = add(doc, doc.root, QStringLiteral("Meetkunde"), kindnone, text);

    itemtextbuilder angles;
    angles.subheadingline(QStringLiteral("Kijkplaat"))
        .line(QStringLiteral("Bekijk de drie soorten hoeken: een scherpe, een rechte en een stompe "
                             "hoek. Welke hoek is het grootst?"));
    add(doc, geometry, QStringLiteral("Soorten hoeken"), kindmedia, angles)->mediafile
        = QStringLiteral("plaatjes\\hoeken.jpg");

    itemtextbuilder drawing;
    drawing.subheadingline(QStringLiteral("Tekenen op het tekenbord"))
        .line(QStringLiteral("Teken drie driehoeken: een scherphoekige, een rechthoekige en een "
                             "stomphoekige. Meet daarna alle hoeken met je geodriehoek."));
    tstarter *board
        = add(doc, geometry, QStringLiteral("Driehoeken tekenen"), kindextraprogram, drawing);
    // A kindextraprogram item names both the program, here a wrapper script under programmas, and
    // the document it is given.
    board->extraprogram = QStringLiteral("programmas\\tekenbord");
    board->extradocument = QStringLiteral("bestanden\\driehoeken.tkb");

    itemtextbuilder shapes;
    shapes.subheadingline(QStringLiteral("Mindmap in Breinix"))
        .line(QStringLiteral("Maak een mindmap van de vlakke figuren die je kent: vierkant, "
                             "rechthoek, ruit, parallellogram, driehoek en cirkel."))
        .line(QStringLiteral("Schrijf bij elke figuur één eigenschap."));
    tstarter *mindmap = add(doc, geometry, QStringLiteral("Vlakke figuren"), kindbreinix, shapes);
    mindmap->breinixdocument = QStringLiteral("bestanden\\figuren.bnx");
    mindmap->breinixontop = QStringLiteral("bestanden\\figuren-opdracht.rvf");
    // Places the box from 62% to 96% across and from 8% to 38% down the screen.
    ontop(mindmap, 62, 8, 34, 30);
}

// The graphs group gets one item each for Numora, Curvix and Atlaro. Each item names a document
// and an on-top text, and each gets its own box on screen.
void addgraphs(tstartplanning &doc)
{
    itemtextbuilder text;
    text.headingline(QStringLiteral("Tellen, meten en tekenen"))
        .line(QStringLiteral("Met getallen uit je eigen klas en uit heel Nederland maak je "
                             "tabellen en grafieken."));
    tstarter *graphs
        = add(doc, doc.root, QStringLiteral("Grafieken en statistiek"), kindnone, text);

    itemtextbuilder lengths;
    lengths.subheadingline(QStringLiteral("Staafdiagram in Numora"))
        .keywordline(QStringLiteral("Numora opent met de lengtes van klas 1B. Maak een "),
            QStringLiteral("staafdiagram"),
            QStringLiteral(" en zoek de langste en de kortste leerling."));
    // Numora takes four files: document, ini, on-top text and lessons. All four are written by
    // writetourfiles.
    tstarter *numora
        = add(doc, graphs, QStringLiteral("Hoe lang is onze klas?"), kindnumora, lengths);
    numora->numorasection = 210; // "Staafdiagram"
    numora->numoradocument = QStringLiteral("bestanden\\lengtes.nmr");
    numora->numoraini = QStringLiteral("bestanden\\numora-klas1.ini");
    numora->numoraontop = QStringLiteral("bestanden\\lengtes-opdracht.rtf");
    numora->numoralessons = QStringLiteral("bestanden\\lengtes.vrg");
    // The box spans 60% to 98% across and 5% to 45% down.
    ontop(numora, 60, 5, 38, 40);

    itemtextbuilder lines;
    lines.subheadingline(QStringLiteral("Lijnen in Curvix"))
        .keywordline(QStringLiteral("Curvix tekent de lijn "), QStringLiteral("y = 2x + 1"),
            QStringLiteral(
                ". Verander de getallen in de formule en kijk wat er met de lijn gebeurt."));
    // Set up like the Numora item, with document, ini, on-top text and lessons fields, but a
    // different section.
    tstarter *curvix = add(doc, graphs, QStringLiteral("Lijnen en formules"), kindcurvix, lines);
    curvix->curvixsection = 1003; // "Lineaire functies"
    curvix->curvixdocument = QStringLiteral("bestanden\\lijnen.cvx");
    curvix->curvixini = QStringLiteral("bestanden\\curvix-klas1.ini");
    curvix->curvixontop = QStringLiteral("bestanden\\lijnen-opdracht.rvf");
    curvix->curvixlessons = QStringLiteral("bestanden\\lijnen.vrg");
    ontop(curvix, 55, 10, 40, 35);

    itemtextbuilder provinces;
    provinces.subheadingline(QStringLiteral("Kaart in Atlaro"))
        .line(
            QStringLiteral("Atlaro laat een kaart en een tabel van Nederland zien. Welke provincie "
                           "heeft de meeste inwoners? Rond de getallen af op duizendtallen."));
    tstarter *atlaro
        = add(doc, graphs, QStringLiteral("Inwoners per provincie"), kindatlaro, provinces);
    atlaro->atlarodocument = QStringLiteral("bestanden\\provincies.atl");
    atlaro->atlaroontop = QStringLiteral("bestanden\\provincies-opdracht.rtf");
    atlaro->atlaronumber = 3;
    atlaro->atlaroview = 3; // "Tabel en Kaart"
    atlaro->atlarolevel = 4; // "Provincie"
    // This box sits in the lower left, 5% to 45% across and 55% to 90% down, unlike the other
    // boxes near the top right.
    ontop(atlaro, 5, 55, 40, 35);
}

} // namespace

// The order of these calls fixes the order of the top-level items: the four groups, then the link
// to the puzzle guide, then the end item.
void addtouritems(tstartplanning &doc)
{
    addwelcome(doc);
    addfractions(doc);
    addgeometry(doc);
    addgraphs(doc);

    itemtextbuilder puzzles;
    puzzles.subheadingline(QStringLiteral("Nog tijd over?"))
        .line(QStringLiteral("Dubbelklik hier voor een tweede routello met puzzels. Met \"Terug "
                             "naar de rondleiding\" kom je weer in deze lijst."));
    // The bare file name matches the name writetour saves the puzzle guide under, in the same
    // folder.
    add(doc, doc.root, QStringLiteral("Puzzels en uitdagingen"), kindguide, puzzles)->linkedguide
        = QStringLiteral("puzzels.rto");

    itemtextbuilder stop;
    stop.line(
        QStringLiteral("Dubbelklik hier als je klaar bent voor vandaag. Tot de volgende les!"));
    add(doc, doc.root, QStringLiteral("Stoppen"), kindend, stop);
}

// Fills the linked guide: a tangram picture, a Lectoro quiz, and an end item as the last entry.
void addpuzzleitems(tstartplanning &doc)
{
    itemtextbuilder tangram;
    tangram.headingline(QStringLiteral("Zeven stukken, één vierkant"))
        .line(
            QStringLiteral("Een tangram bestaat uit zeven stukken. Leg met alle zeven stukken een "
                           "vierkant. Kun je ook een kat of een huis leggen?"));
    add(doc, doc.root, QStringLiteral("Tangram"), kindmedia, tangram)->mediafile
        = QStringLiteral("plaatjes\\tangram.png");

    itemtextbuilder quiz;
    quiz.headingline(QStringLiteral("Voor echte rekenaars"))
        .keywordline(QStringLiteral("Tien lastige vragen. Tip: maak de breuken eerst "),
            QStringLiteral("gelijknamig"), QStringLiteral("."));
    add(doc, doc.root, QStringLiteral("Breukenpuzzel"), kindlectoro, quiz)->lectorodocument
        = QStringLiteral("bestanden\\breukenpuzzel.vrg");

    itemtextbuilder back;
    back.line(QStringLiteral("Dubbelklik hier om terug te gaan naar de rondleiding."));
    // The tour's link text quotes this caption in quotation marks, so renaming one means changing
    // the other.
    add(doc, doc.root, QStringLiteral("Terug naar de rondleiding"), kindend, back);
}

} // namespace rondleiding
