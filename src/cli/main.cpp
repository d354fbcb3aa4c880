// routello: the guide tools without a window, for people who manage many guides and for tests.

#include "arguments.h"
#include "command.h"
#include "startup.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>

namespace
{

// main searches this table by name, in order. The last field is the function that runs the
// command. The bool is the passthrough flag main tests, set only for start. The two numbers match
// the positional arguments in each usage text, for example 1 and -1 for findprogram's NAAM... and
// 0 and 0 for associate.
const command commands[] = {
    { "dump", "dump --json BESTAND", "toon de routello zoals die gelezen wordt, als JSON",
        { { "json" } }, 1, 1, false, dumpcommand },
    { "resave", "resave IN UIT", "lees IN en schrijf die als versie 38 naar UIT", {}, 2, 2, false,
        resavecommand },
    { "text", "text [--html] BESTAND", "toon een RTF- of RVF-bestand als tekst of HTML",
        { { "html" } }, 1, 1, false, textcommand },
    { "convert", "convert IN UIT",
        "zet een RVF-, RTF- of HTML-bestand om naar het\n"
        "formaat van UIT (.rvf, .rtf, .html of .txt)",
        {}, 2, 2, false, convertcommand },
    { "commandlines", "commandlines [--ini INI] BESTAND", "de opdrachtregel van elk item",
        { { "ini", "INI" } }, 1, 1, false, commandlinescommand },
    { "check", "check [--ini INI] BESTAND", "controleer alle bestanden en programma's",
        { { "ini", "INI" } }, 1, 1, false, checkcommand },
    { "files", "files [--ini INI] BESTAND", "de bestanden die in het zipbestand kunnen",
        { { "ini", "INI" } }, 1, 1, false, filescommand },
    { "pack", "pack [--all] [--new] [--ini INI] BESTAND",
        "maak het zipbestand naast de routello; met --new\n"
        "een nieuw in plaats van het oude bij te werken",
        { { "all" }, { "new" }, { "ini", "INI" } }, 1, 1, false, packcommand },
    { "overview", "overview [--html] [--parts LIJST] BESTAND",
        "het overzicht; LIJST uit tekstvenster,bestanden,\n"
        "ontop,gelinkt (standaard tekstvenster,ontop)",
        { { "html" }, { "parts", "LIJST" } }, 1, 1, false, overviewcommand },
    { "findprogram", "findprogram [--after JJJJ-MM-DD] [--root MAP]... NAAM...",
        "zoek programma's op de vaste schijven",
        { { "after", "JJJJ-MM-DD" }, { "root", "MAP", true } }, 1, -1, false, findprogramcommand },
    { "associate", "associate [--ini INI]", "koppel de bestandstypen aan de programma's",
        { { "ini", "INI" } }, 0, 0, false, associatecommand },
    { "readonly", "readonly on|off [--ini INI] BESTAND",
        "zet de bestanden van de routello (niet) read-only", { { "ini", "INI" } }, 2, 2, false,
        readonlycommand },
    { "start", "start PROGRAMMA [ARG]...", "start een programma, een Windows-programma via Wine",
        {}, 1, -1, true, startcommand },
    { "relative", "relative [--files] [--inifiles] [--program] IN UIT",
        "schrijf IN als UIT, met namen relatief tot de map van UIT",
        { { "files" }, { "inifiles" }, { "program" } }, 2, 2, false, relativecommand },
};

// A command's entry in --help: the description from column 28, below the usage when that is
// too long to leave room.
QByteArray helpentry(const command &c)
{
    // Example: "  dump --json BESTAND" is 21 bytes, so 7 spaces pad it to column 28. A usage of 28
    // bytes or more puts its description on the next line after 28 spaces, because the test is
    // strictly less-than.
    const QByteArray indent(28, ' ');
    const QByteArray usage = QByteArray("  ") + c.usage;
    QByteArray text = usage;
    text += usage.size() < indent.size() ? QByteArray(indent.size() - usage.size(), ' ')
                                         : '\n' + indent;
    // Each line break inside a description is followed by the indent, so continuation lines also
    // start at column 28.
    text += QByteArray(c.description).replace("\n", '\n' + indent);
    return text + '\n';
}

// Lists every command in table order, followed by the options and the exit codes; 2 is the value
// usageerror returns.
QByteArray usage()
{
    QByteArray text = "Gebruik: routello OPDRACHT [ARGUMENTEN]\n\nOpdrachten:\n";
    for (const command &c : commands)
        text.append(helpentry(c));
    text.append("\nOpties:\n"
                "  -h, --help                toon deze hulp\n"
                "  -v, --version             toon de versie\n"
                "\n"
                "Afsluitcode: 0 gelukt, 1 een bestand lukte niet (of de controle vond fouten),\n"
                "2 verkeerd gebruik.\n");
    return text;
}

} // namespace

// Every stdout write passes through shownnames, so a /proc/self/fd/N name that namearguments put
// in place of an argument appears as the user gave it. The flush after each call keeps stdout text
// from sitting in a buffer behind later stderr lines.
void out(const QByteArray &text)
{
    const QByteArray bytes = shownnames(text);
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    fflush(stdout);
}

// err appends the newline itself, so callers pass a single line without one. C leaves stderr
// unbuffered by default, so no flush is needed here.
void err(const QString &text)
{
    const QByteArray bytes = shownnames((text + QLatin1Char('\n')).toUtf8());
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

// Returns 2, the exit code for wrong usage, so callers can return its result directly.
int usageerror(const QString &why)
{
    err(QStringLiteral("routello: ") + why);
    err(QStringLiteral("Probeer 'routello --help'."));
    return 2;
}

int main(int argc, char **argv)
{
    installmessagehandler();
    // Past the file size limit a write fails with a message, and the old file stays.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("routello"));
    // Arguments are read as bytes from argv rather than as decoded strings, so a name that is not
    // UTF-8 keeps its exact bytes until namearguments handles it.
    QList<QByteArray> raw = rawarguments(argc, argv);
    if (raw.isEmpty())
        return usageerror(QStringLiteral("geen opdracht gegeven"));
    const QString name = QString::fromUtf8(raw.takeFirst());
    // Help and version are recognised only as the first argument; anywhere later they are left to
    // the command's own parsing.
    if (name == QLatin1String("-h") || name == QLatin1String("--help")) {
        out(usage());
        return 0;
    }
    if (name == QLatin1String("-v") || name == QLatin1String("--version")) {
        out(QByteArray("routello " MAAKROUTELLO_VERSION "\n"));
        return 0;
    }
    // Linear search through the table; the first entry whose name matches runs, and main returns
    // its result.
    for (const command &c : commands) {
        if (name != QLatin1String(c.name))
            continue;
        QStringList args;
        if (c.passthrough) {
            // What a started program gets is text; it opens its own files.
            for (const QByteArray &arg : std::as_const(raw))
                args.append(QFile::decodeName(arg));
        } else if (QString error; !namearguments(raw, &args, &error)) {
            err(error);
            return 1;
        }
        arguments parsed;
        // A parse that fails gives 2; otherwise the exit code is whatever the command returns.
        return parsed.parse(c, args) ? c.run(parsed) : 2;
    }
    // Reached only when no entry in the table matched the name.
    return usageerror(QStringLiteral("onbekende opdracht '%1'").arg(name));
}
