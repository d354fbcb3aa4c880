/*
 * Writes into one folder every file that the guided tour's items and its guide.INI refer to. Fixed
 * text documents come from a table of path and content pairs. The worksheet and the on-top texts
 * are composed with itemtextbuilder and written as RTF or RVF. Pictures come from the
 * rondleidingpictures functions, and the shell scripts under programmas are written executable.
 * writetourfiles sends every write through one lambda, which keeps the first failure in a shared
 * flag.
 */
#include "rondleidingfiles.h"

#include "examplefiles.h"
#include "itemtextbuilder.h"
#include "rondleidingpictures.h"

#include <initializer_list>
#include <utility>

namespace rondleiding
{

namespace
{

// The sibling programs' own formats lie outside the program; these are readable stand-ins.
const std::pair<const char *, const char *> documents[] = {
    { "bestanden/breuken.vrg",
        "[Lectoro]\nTitel=Breuken oefenen\nVraag1=Hoeveel is 1/2 + 1/4?\nAntwoord1=3/4\n"
        "Vraag2=Schrijf 0,75 als breuk.\nAntwoord2=3/4\nVraag3=Welke breuk is groter: 2/3 of 3/5?\n"
        "Antwoord3=2/3\n" },
    { "bestanden/breukenpuzzel.vrg",
        "[Lectoro]\nTitel=Breukenpuzzel\nVraag1=Hoeveel is 1/3 + 1/6?\nAntwoord1=1/2\n"
        "Vraag2=Hoeveel is 3/4 - 2/3?\nAntwoord2=1/12\n" },
    { "bestanden/driehoeken.tkb", "# Tekenbord\nraster=1 cm\npunten=A(1,1) B(7,1) C(1,5)\n" },
    { "bestanden/figuren.bnx",
        "[Breinix]\nMidden=Vlakke figuren\nTak1=Vierhoeken\nTak2=Driehoeken\nTak3=Cirkel\n" },
    { "bestanden/lengtes.nmr",
        "naam;lengte (cm)\nAnouk;152\nBram;161\nDaan;148\nFatima;157\nJesse;166\nLotte;155\n"
        "Milan;159\nNoor;150\nSem;163\nYara;154\n" },
    { "bestanden/numora-klas1.ini", "[NUMORA]\nKlas=1B\nDecimalen=0\nStartgrafiek=staaf\n" },
    { "bestanden/lengtes.vrg",
        "[Lectoro]\nTitel=Lengtes\nVraag1=Wie is de langste leerling?\nAntwoord1=Jesse\n" },
    { "bestanden/lijnen.cvx", "[Curvix]\nFormule1=y = 2x + 1\nVenster=-5 5 -5 10\n" },
    { "bestanden/curvix-klas1.ini", "[CURVIX]\nRaster=1\nSchuifregelaars=0\n" },
    { "bestanden/lijnen.vrg",
        "[Lectoro]\nTitel=Lijnen\nVraag1=Waar snijdt y = 2x + 1 de y-as?\nAntwoord1=(0,1)\n" },
    { "bestanden/provincies.atl",
        "[Atlaro]\nNiveau=provincie\nGegeven=inwoners\nGroningen=590000\nFriesland=655000\n"
        "Drenthe=500000\nOverijssel=1170000\nFlevoland=440000\nGelderland=2140000\n"
        "Utrecht=1390000\nNoord-Holland=2950000\nZuid-Holland=3800000\nZeeland=390000\n"
        "Noord-Brabant=2620000\nLimburg=1120000\n" },
};

// Each stand-in program is a line that hands its name to the shared one.
const std::pair<const char *, const char *> programs[] = {
    { "numora", "Numora" },
    { "curvix", "Curvix" },
    { "breinix", "Breinix" },
    { "lectoro", "Lectoro" },
    { "atlaro", "Atlaro" },
    { "notaro", "Notaro" },
    { "tutorix", "Tutorix" },
    { "tekenbord", "Tekenbord" },
};

// A shell script that takes the program name as its first argument and the guide's arguments after
// it. It joins them into a message with one argument per line and prints the message to standard
// error. When a display is set and xmessage is found, it replaces itself with an xmessage window
// that closes after 30 seconds; otherwise it exits after printing.
const char standin[] = R"(#!/bin/sh
# Stands in for a program of the example guide: shows what the guide started it with.
naam=$1
shift
bericht="$naam is gestart (voorbeeldprogramma) met:"
for argument in "$@"; do
    bericht="$bericht
  $argument"
done
printf '%s\n' "$bericht" >&2
if [ -n "${DISPLAY:-}" ] && command -v xmessage >/dev/null 2>&1; then
    exec xmessage -center -timeout 30 "$bericht"
fi
)";

// Where routello finds the stand-ins: relative to this file's folder.
const char settingsfile[]
    = "[ROUTELLO]\r\nGC=programmas\\curvix\r\nNUMORA=programmas\\numora\r\n"
      "MINDMAP=programmas\\breinix\r\nKAART=programmas\\atlaro\r\nVRAGEN=programmas\\lectoro\r\n"
      "MENUROUTELLO=1\r\nBEWAARRELATIEF=1\r\nRVF=programmas\\notaro\r\nTUTORIX="
      "programmas\\tutorix\r\n";

// Returns a wrapper script that runs voorbeeldprogramma from the wrapper's own folder, passing
// name first and then its own arguments. For "Numora" the second line reads exec "$(dirname
// "$0")/voorbeeldprogramma" Numora "$@". Because the path is taken from $0, the folder can be
// moved as a whole.
QByteArray program(const char *name)
{
    return QByteArray("#!/bin/sh\nexec \"$(dirname \"$0\")/voorbeeldprogramma\" ") + name
        + " \"$@\"\n";
}

// The worksheet in RTF: a heading, a line for name and class, a subheading, then one line per
// exercise in the listed order.
QByteArray worksheet()
{
    itemtextbuilder text;
    text.headingline(QStringLiteral("Werkblad breuken"))
        .line(QStringLiteral("Naam: ............................   Klas: ......"))
        .subheadingline(QStringLiteral("Opgaven"));
    for (const QString &exercise :
        { QStringLiteral("1. Kleur 3/4 van een rechthoek van 4 bij 2 hokjes."),
            QStringLiteral("2. Schrijf 0,2 als breuk."), QStringLiteral("3. Hoeveel is 1/2 + 1/3?"),
            QStringLiteral("4. Welke breuk is groter: 5/8 of 2/3?"),
            QStringLiteral("5. Maak 6/8 zo eenvoudig mogelijk."),
            QStringLiteral("6. Hoeveel procent is 3/5?") })
        text.line(exercise);
    return text.rtf();
}

// Chooses which of itemtextbuilder's outputs ontoptext returns. Each call in writetourfiles picks
// the format that matches the extension of the file it writes.
enum class format { rtf, rvf };

// An on-top text as the started program shows it beside its window.
QByteArray ontoptext(format f, std::initializer_list<QString> lines)
{
    itemtextbuilder text;
    // Every on-top text opens with the same subheading; an empty list yields only that subheading.
    text.subheadingline(QStringLiteral("Opdracht"));
    for (const QString &line : lines)
        text.line(line);
    return f == format::rtf ? text.rtf() : text.rvf();
}

} // namespace

// Once a write fails, ok stays false and the short-circuit in the lambda skips every later write.
// The remaining calls still run, and the function returns false.
bool writetourfiles(const QDir &dir)
{
    bool ok = true;
    // Captures dir and ok by reference. executable is passed as true only for the scripts under
    // programmas.
    const auto write = [&](const char *name, const QByteArray &bytes, bool executable = false) {
        ok = ok && writefile(dir.filePath(QString::fromLatin1(name)), bytes, executable);
    };
    // The documents are written in table order, each as its literal text.
    for (const auto &[name, text] : documents)
        write(name, text);
    write("bestanden/werkblad-breuken.rtf", worksheet());
    write("bestanden/lengtes-opdracht.rtf",
        ontoptext(format::rtf,
            { QStringLiteral("1. Kies Staafdiagram."),
                QStringLiteral("2. Zet de leerlingen op volgorde."),
                QStringLiteral("3. Wie is het langst?") }));
    write("bestanden/lijnen-opdracht.rvf",
        ontoptext(format::rvf,
            { QStringLiteral("Maak de lijn steiler."),
                QStringLiteral("Laat de lijn door (0,3) gaan.") }));
    write("bestanden/figuren-opdracht.rvf",
        ontoptext(format::rvf, { QStringLiteral("Geef elke tak een eigen kleur.") }));
    write("bestanden/provincies-opdracht.rtf",
        ontoptext(format::rtf, { QStringLiteral("Zet de provincies op volgorde van inwoners.") }));
    write("plaatjes/hoeken.jpg", picturefile(anglespicture(), "JPG", 85));
    write("plaatjes/tangram.png", picturefile(tangrampicture(), "PNG"));
    write("programmas/voorbeeldprogramma", standin, true);
    for (const auto &[file, name] : programs)
        write((QByteArray("programmas/") + file).constData(), program(name), true);
    // guide.INI goes to the top of dir. Its program entries are relative paths to the wrapper
    // scripts written just above.
    write("guide.INI", settingsfile);
    return ok;
}

} // namespace rondleiding
