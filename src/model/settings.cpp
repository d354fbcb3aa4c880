#include "settings.h"

// Placeholder until the settings file is read and written; defaults only.
tsettings::tsettings()
{
    stored = {QStringLiteral("CURVIX.EXE"), QStringLiteral("notaro.exe"), QStringLiteral("Tutorix"),
              QStringLiteral("NUMORA.EXE"), QStringLiteral("BREINIX.exe"), QStringLiteral("Atlaro"),
              QStringLiteral("LECTORO")};
}

tsettings &settings()
{
    static tsettings s;
    return s;
}
