// routello: the guide tools without a window, for people who manage many guides and for tests.

#include "command.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const command commands[] = {
    {"dump", "dump --json BESTAND       toon de routello zoals die gelezen wordt, als JSON", dumpcommand},
    {"resave", "resave IN UIT             lees IN en schrijf die als versie 38 naar UIT", resavecommand},
    {"text", "text [--html] BESTAND     toon een RTF- of RVF-bestand als tekst of HTML", textcommand},
    {"convert", "convert IN UIT            zet een RVF-, RTF- of HTML-bestand om naar het\n"
                "                            formaat van UIT (.rvf, .rtf, .html of .txt)", convertcommand},
    {"commandlines", "commandlines [--ini INI] BESTAND\n"
                     "                            de opdrachtregel van elk item", commandlinescommand},
    {"check", "check [--ini INI] BESTAND controleer alle bestanden en programma's", checkcommand},
    {"files", "files [--ini INI] BESTAND de bestanden die in het zipbestand kunnen", filescommand},
    {"pack", "pack [--all] [--ini INI] BESTAND\n"
             "                            maak het zipbestand naast de routello", packcommand},
    {"overview", "overview [--html] [--parts LIJST] BESTAND\n"
                 "                            het overzicht; LIJST uit tekstvenster,bestanden,\n"
                 "                            ontop,gelinkt (standaard tekstvenster,ontop)",
     overviewcommand},
    {"findprogram", "findprogram [--after JJJJ-MM-DD] [--root MAP]... NAAM...\n"
                    "                            zoek programma's op de vaste schijven", findprogramcommand},
    {"associate", "associate [--ini INI]     koppel de bestandstypen aan de programma's", associatecommand},
    {"readonly", "readonly on|off [--ini INI] BESTAND\n"
                 "                            zet de bestanden van de routello (niet) read-only", readonlycommand},
    {"start", "start PROGRAMMA [ARG]...  start een programma, een Windows-programma via Wine", startcommand},
    {"relative", "relative [--files] [--inifiles] [--program] IN UIT\n"
                 "                            schrijf IN als UIT, met namen relatief tot de map van UIT",
     relativecommand},
};

QByteArray usage()
{
    QByteArray text = "Gebruik: routello OPDRACHT [ARGUMENTEN]\n\nOpdrachten:\n";
    for (const command &c : commands)
        text.append("  ").append(c.helpline).append('\n');
    text.append("\nOpties:\n"
                "  -h, --help                toon deze hulp\n"
                "  -v, --version             toon de versie\n"
                "\n"
                "Afsluitcode: 0 gelukt, 1 een bestand lukte niet (of de controle vond fouten),\n"
                "2 verkeerd gebruik.\n");
    return text;
}

} // namespace

void out(const QByteArray &bytes)
{
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    fflush(stdout);
}

void err(const QString &text)
{
    const QByteArray bytes = (text + QLatin1Char('\n')).toUtf8();
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

int usageerror(const QString &why)
{
    err(QStringLiteral("routello: ") + why);
    err(QStringLiteral("Probeer 'routello --help'."));
    return 2;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("routello"));
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return usageerror(QStringLiteral("geen opdracht gegeven"));
    const QString name = args.takeFirst();
    if (name == QLatin1String("-h") || name == QLatin1String("--help")) {
        out(usage());
        return 0;
    }
    if (name == QLatin1String("-v") || name == QLatin1String("--version")) {
        out(QByteArray("routello " MAAKROUTELLO_VERSION "\n"));
        return 0;
    }
    for (const command &c : commands)
        if (name == QLatin1String(c.name))
            return c.run(args);
    return usageerror(QStringLiteral("onbekende opdracht '%1'").arg(name));
}
