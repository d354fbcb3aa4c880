#include "command.h"

int commandlinescommand(const QStringList &)
{
    err(QStringLiteral("routello: commandlines is nog niet beschikbaar"));
    return 2;
}

int checkcommand(const QStringList &)
{
    err(QStringLiteral("routello: check is nog niet beschikbaar"));
    return 2;
}
