/*
 * Builds the fixed start-section tables of two sibling programs on first use and finds a code's
 * row in them. Each table comes from a helper in the anonymous namespace and is kept in a
 * function-local static, so callers receive a reference that stays valid for the life of the
 * program. The row order of each table is the order the author sees, and sectionrow returns an
 * index into that order.
 */
#include "sections.h"

namespace
{

QList<section> numora()
{
    const char *captions[] = { "Startscherm", "Gegevens invoeren", "Gegevens importeren",
        "Variabelen bewerken", "Gegevens sorteren", "Gegevens filteren", "Turven",
        "Frequentietabel", "Klassen indelen", "Cumulatieve frequenties",
        "Relatieve frequenties", "Staafdiagram", "Histogram", "Frequentiepolygoon",
        "Cirkeldiagram", "Beelddiagram", "Lijndiagram", "Stam-en-bladdiagram", "Boxplot",
        "Spreidingsdiagram", "Somfrequentiepolygoon", "Gemiddelde", "Mediaan", "Modus",
        "Kwartielen", "Spreidingsbreedte", "Interkwartielafstand", "Standaardafwijking",
        "Variantie", "Uitschieters", "Kruistabel", "Samenhang", "Correlatie",
        "Regressielijn", "Tijdreeks", "Trend", "Steekproef trekken", "Populatie en steekproef",
        "Kansen schatten", "Kansboom", "Vaasmodel", "Simulatie", "Dobbelstenen", "Munten gooien",
        "Binomiale verdeling", "Normale verdeling", "Klokvorm", "Vuistregels",
        "Betrouwbaarheidsinterval", "Hypothese toetsen", "Verschil tussen groepen",
        "Effectgrootte", "Enquete maken", "Onderzoek opzetten", "Verslag maken",
        "Tabellen vergelijken", "Grafieken vergelijken", "Misleidende grafieken", "Oefentoets",
        "Eindopdracht" };
    // The loop bound must equal the number of captions, 60: a caption added without raising it is
    // dropped. fromLatin1 fits only because every caption here is plain ASCII.
    QList<section> rows;
    // Codes leave room between the groups, as the program numbers its screens.
    for (int i = 0; i < 60; ++i)
        rows.append({ i == 0 ? 0 : 100 + 10 * i, QString::fromLatin1(captions[i]) });
    return rows;
}

QList<section> curvix()
{
    // Codes here are written out, not computed. The captions with ë or ö use QStringLiteral, so
    // they keep their accents.
    return {
        { 1001, QStringLiteral("Assenstelsel") },
        { 1002, QStringLiteral("Punten plotten") },
        { 1003, QStringLiteral("Lineaire functies") },
        { 1004, QStringLiteral("Richtingscoëfficiënt") },
        { 1005, QStringLiteral("Kwadratische functies") },
        { 1006, QStringLiteral("Top en symmetrieas") },
        { 1007, QStringLiteral("Snijpunten berekenen") },
        { 1008, QStringLiteral("Tabellen bij formules") },
        { 1101, QStringLiteral("Exponentiële groei") },
        { 1102, QStringLiteral("Logaritmen") },
        { 1103, QStringLiteral("Gebroken functies") },
        { 1104, QStringLiteral("Wortelfuncties") },
        { 1105, QStringLiteral("Periodieke functies") },
        { 1106, QStringLiteral("Transformaties") },
        { 2001, QStringLiteral("Helling en raaklijn") },
        { 2002, QStringLiteral("Afgeleide") },
        { 2003, QStringLiteral("Extremen") },
        { 2004, QStringLiteral("Oppervlakte onder grafiek") },
        { 2101, QStringLiteral("Parameterkrommen") },
        { 2102, QStringLiteral("Poolcoördinaten") },
        { 2103, QStringLiteral("Differentiaalvergelijkingen") },
        { 2104, QStringLiteral("Kegelsneden") },
    };
}

} // namespace

const QList<section> &numorasections()
{
    // A function-local static is built once, thread-safely, on the first call; later calls return
    // the same list.
    static const QList<section> table = numora();
    return table;
}

const QList<section> &curvixsections()
{
    static const QList<section> table = curvix();
    return table;
}

int sectionrow(const QList<section> &sections, qint32 code)
{
    // This is a linear scan that returns the first matching row. Both tables have unique codes, so
    // the first match is the only one.
    for (int i = 0; i < sections.size(); ++i)
        if (sections.at(i).code == code)
            return i;
    // Codes between the numora steps have no row: 100 gives -1, because row 1 starts at 110.
    return -1;
}
