// guide.INI as the program reads it at start-up, from arbitrary bytes: SimpleIni parses it, the
// texts are decoded and the program locations made absolute. A value read is one line of the
// file, so saving the settings back never refuses what was read.
#include "fuzzcheck.h"
#include "workfolder.h"

#include "model/settings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>

using fuzzcheck::check;

namespace {

// The program folder of the run.
QDir folder()
{
    return QDir(fuzzcheck::workfolder("settings_fuzzer"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setprogramfolder(folder().path());
    // The programs of the defaults are there, so most names are found without a folder
    // listing; drive letters map into the empty run folder, the same on every machine.
    for (const QString &name : tsettings().stored)
        check(QFile(folder().filePath(name)).open(QIODevice::WriteOnly), "cannot make a program");
    qputenv("WINEPREFIX", QFile::encodeName(folder().path()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray path = QFile::encodeName(settingspath());
    std::FILE *file = std::fopen(path.constData(), "wb");
    check(file && std::fwrite(data, 1, size, file) == size && std::fclose(file) == 0,
          "cannot write guide.INI");

    // Loading makes the program folder current; libFuzzer's relative paths need it back.
    const QString current = QDir::currentPath();
    loadsettings();
    QDir::setCurrent(current);

    const tsettings defaults;
    const tsettings &s = settings();
    for (int i = 0; i < tsettings::programcount; ++i) {
        const QString &value = s.stored[i];
        check(value == defaults.stored[i] || value.size() <= qsizetype(size), "a setting longer than the file");
        check(!value.contains(u'\n') && !value.contains(u'\r') && !value.contains(QChar(0)),
              "a setting holds a line break or a nul");
    }
    return 0;
}
