#include "guidefile.h"

qint32 fileversion = 0;

QString loaderrortext() { return QStringLiteral("Fout bij laden"); }
QString newerversiontext()
{
    return QStringLiteral("Dit bestand is aangemaakt met latere versie van de Routello\rKan bestand niet laden.");
}
guidereadresult readguide(QIODevice &) { return {}; }
guidereadresult readguidefile(const QString &) { return {}; }
bool writeguide(const tstartplanning &, QIODevice &, QString *) { return false; }
bool writeguidefile(tstartplanning &, QString *) { return false; }
