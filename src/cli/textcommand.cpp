#include "command.h"

int textcommand(const QStringList &)
{
    err(QStringLiteral("routello: text is nog niet beschikbaar"));
    return 2;
}
