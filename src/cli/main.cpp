// routello: the guide tools without a window, for people who manage many guides and for tests.

#include "model/guidejson.h"
#include "model/guidefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

const char usage[] =
    "Gebruik: routello OPDRACHT [ARGUMENTEN]\n"
    "\n"
    "Opdrachten:\n"
    "  dump --json BESTAND   toon de routello zoals die gelezen wordt, als JSON\n"
    "  resave IN UIT         lees IN en schrijf die als versie 38 naar UIT\n"
    "\n"
    "Opties:\n"
    "  -h, --help            toon deze hulp\n"
    "  -v, --version         toon de versie\n"
    "\n"
    "Afsluitcode: 0 gelukt, 1 bestand niet te lezen of te schrijven, 2 verkeerd gebruik.\n";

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

int dump(const QStringList &args)
{
    if (args.size() != 2 || args.at(0) != QLatin1String("--json"))
        return usageerror(QStringLiteral("dump verwacht --json BESTAND"));
    const guidereadresult result = readguidefile(args.at(1));
    if (!result.doc) {
        err(result.error);
        return 1;
    }
    out(guidejson(result));
    return 0;
}

int resave(const QStringList &args)
{
    if (args.size() != 2)
        return usageerror(QStringLiteral("resave verwacht IN UIT"));
    guidereadresult result = readguidefile(args.at(0));
    if (!result.doc) {
        err(result.error);
        return 1;
    }
    for (const QString &warning : result.warnings)
        err(QString(warning).replace(QChar(13), QLatin1Char('\n')));
    if (result.fileversion > currentguideversion) {
        // Writing the empty stand-in guide would pass off a lost guide as converted.
        err(QStringLiteral("%1 is niet omgezet.").arg(args.at(0)));
        return 1;
    }
    result.doc->fullpath = args.at(1);
    QString error;
    if (!writeguidefile(*result.doc, &error)) {
        err(error);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("routello"));
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return usageerror(QStringLiteral("geen opdracht gegeven"));
    const QString command = args.takeFirst();
    if (command == QLatin1String("-h") || command == QLatin1String("--help")) {
        out(usage);
        return 0;
    }
    if (command == QLatin1String("-v") || command == QLatin1String("--version")) {
        out(QByteArray("routello " MAAKROUTELLO_VERSION "\n"));
        return 0;
    }
    if (command == QLatin1String("dump"))
        return dump(args);
    if (command == QLatin1String("resave"))
        return resave(args);
    return usageerror(QStringLiteral("onbekende opdracht '%1'").arg(command));
}
