#include "settings.h"

#include "paths.h"
#include "platform/savefile.h"
#include "win1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// Header-only, byte strings only: texts are decoded here, not by the library.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <optional>
#include <string>

namespace {

const char *const section = "ROUTELLO";
const char *const menukey = "MENUROUTELLO";
const char *const relativekey = "BEWAARRELATIEF";
const QByteArray utf8signature("\xEF\xBB\xBF");

QString &folderoverride()
{
    static QString folder;
    return folder;
}

// Key names match without regard to case, as the profile calls do; a key given twice reads as
// its first occurrence and is written in that place.
struct profile
{
    CSimpleIniA ini{false, true, false};
    bool utf8 = false; // a UTF-8 signature makes the texts UTF-8 instead of Windows-1252
    bool crlf = false;

    explicit profile(const QByteArray &bytes)
    {
        ini.SetSpaces(false);
        utf8 = bytes.startsWith(utf8signature);
        crlf = bytes.contains("\r\n");
        if (ini.LoadData(bytes.constData(), size_t(bytes.size())) < 0)
            ini.Reset();
    }

    const char *value(const char *key) const { return ini.GetValue(section, key, nullptr); }

    // Replaces the key's value in its place, in the spelling the file already has.
    void set(const char *key, const char *value)
    {
        std::string name = key;
        CSimpleIniA::TNamesDepend keys;
        ini.GetAllKeys(section, keys);
        for (const auto &entry : keys)
            if (QByteArray(entry.pItem).compare(key, Qt::CaseInsensitive) == 0)
                name = entry.pItem;
        ini.SetValue(section, name.c_str(), value, nullptr, true);
    }
};

// The profile calls drop one pair of matching quotes around a value.
QByteArray unquoted(QByteArray value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')
        && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// As the profile's integer read: optional sign and leading digits; no digits is no number.
std::optional<bool> profilebool(const char *value)
{
    const char *p = value;
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p == '+' || *p == '-')
        ++p;
    bool digits = false;
    bool nonzero = false;
    for (; *p >= '0' && *p <= '9'; ++p) {
        digits = true;
        nonzero = nonzero || *p != '0';
    }
    if (!digits)
        return std::nullopt;
    return nonzero;
}

// guide.INI itself, or a name that differs only in case (a copy from a Windows install).
QString besidesettingsfile()
{
    const QString exact = settingspath();
    if (QFileInfo::exists(exact))
        return exact;
    const QDir folder(programfolder());
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names)
        if (name.compare(QLatin1String("guide.INI"), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    return exact;
}

// An installed program lives in a folder only the administrator may write (/usr/bin): there the
// settings a teacher saves go to a file of their own, which then wins over the one beside the
// program. A folder that is no folder at all stays an error, as before.
bool besidewritable(const QString &beside)
{
    const QFileInfo folder(programfolder());
    if (!folder.isDir())
        return true;
    // A safe save writes a new file beside the old one, so the folder must take it.
    const QFileInfo file(beside);
    return folder.isWritable() && (!file.exists() || file.isWritable());
}

// The file loadsettings reads.
QString existingsettingsfile()
{
    const QString beside = besidesettingsfile();
    if (!besidewritable(beside) && QFileInfo::exists(usersettingspath()))
        return usersettingspath();
    return beside;
}

QByteArray withlineends(QByteArray text, bool crlf)
{
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    if (crlf)
        text.replace("\n", "\r\n");
    return text;
}

} // namespace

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

QString programfolder()
{
    QString folder = folderoverride();
    if (folder.isEmpty()) {
        if (QCoreApplication::instance())
            folder = QCoreApplication::applicationDirPath();
        else if (const QFileInfo self(QStringLiteral("/proc/self/exe")); self.exists())
            folder = QFileInfo(self.symLinkTarget()).absolutePath();
        else
            folder = QDir::currentPath();
    }
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

void setprogramfolder(const QString &folder)
{
    folderoverride() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

QString settingspath()
{
    return programfolder() + QStringLiteral("guide.INI");
}

QString usersettingspath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/maakroutello/guide.INI");
}

void makesettingsabsolute()
{
    const QString folder = programfolder();
    QDir::setCurrent(folder);
    tsettings &s = settings();
    for (int i = 0; i < tsettings::programcount; ++i)
        s.absolute[i] = absolutename(s.stored[i], folder);
}

void loadsettings(const QString &path)
{
    tsettings read;
    QFile file(path.isEmpty() ? existingsettingsfile() : path);
    if (file.open(QIODevice::ReadOnly)) {
        const profile p(file.readAll());
        for (int i = 0; i < tsettings::programcount; ++i) {
            if (const char *v = p.value(settingkeys[i])) {
                const QByteArray bytes = unquoted(QByteArray(v));
                read.stored[i] = p.utf8 ? QString::fromUtf8(bytes) : decodewin1252(bytes);
            }
        }
        if (const char *v = p.value(menukey))
            read.menuroutello = profilebool(v).value_or(read.menuroutello);
        if (const char *v = p.value(relativekey))
            read.bewaarrelatief = profilebool(v).value_or(read.bewaarrelatief);
    }
    tsettings &s = settings();
    s.stored = read.stored;
    s.menuroutello = read.menuroutello;
    s.bewaarrelatief = read.bewaarrelatief;
    makesettingsabsolute();
}

bool savesettings(QString *error)
{
    const QString beside = besidesettingsfile();
    const bool own = !besidewritable(beside);
    const QString path = own ? usersettingspath() : beside;
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };

    // Keep what else the file holds: other sections, other keys, comments.
    QByteArray old;
    if (QFile in(own && !QFileInfo::exists(path) ? beside : path); in.exists()) {
        if (!in.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("Kan bestand %1 niet lezen:\n%2.")
                            .arg(QDir::toNativeSeparators(path), in.errorString()));
        old = in.readAll();
    }
    profile p(old);

    const tsettings &s = settings();
    const auto settext = [&](int i) {
        const QString &text = s.stored[i];
        QByteArray bytes;
        if (p.utf8)
            bytes = text.toUtf8();
        else if (!encodewin1252(text, &bytes))
            return fail(QStringLiteral("Kan bestand %1 niet schrijven:\nde instelling %2 (%3) bevat "
                                       "een teken dat Windows-1252 niet kent.")
                            .arg(QDir::toNativeSeparators(path), QLatin1String(settingkeys[i]), text));
        // One line per key: a break or a nul would end the value early or forge other keys.
        if (bytes.contains('\n') || bytes.contains('\r') || bytes.contains('\0'))
            return fail(QStringLiteral("Kan bestand %1 niet schrijven:\nde instelling %2 bevat een "
                                       "regeleinde of nulteken.")
                            .arg(QDir::toNativeSeparators(path), QLatin1String(settingkeys[i])));
        p.set(settingkeys[i], bytes.constData());
        return true;
    };
    const auto setbool = [&](const char *key, bool value) {
        p.set(key, value ? "1" : "0");
    };

    if (!settext(tsettings::gc) || !settext(tsettings::numora) || !settext(tsettings::mindmap)
        || !settext(tsettings::kaart) || !settext(tsettings::vragen))
        return false;
    setbool(menukey, s.menuroutello);
    setbool(relativekey, s.bewaarrelatief);
    if (!settext(tsettings::rvf) || !settext(tsettings::tutorix))
        return false;

    std::string text;
    if (p.ini.Save(text, p.utf8) < 0)
        return fail(QStringLiteral("Kan bestand %1 niet schrijven.").arg(QDir::toNativeSeparators(path)));
    const QByteArray bytes = withlineends(QByteArray::fromStdString(text), p.crlf);

    QString reason;
    if (own && !QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(QStringLiteral("Kan map %1 niet maken.")
                        .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    if (!savebytes(path, bytes, &reason))
        return fail(reason);
    makesettingsabsolute();
    return true;
}

void makeprogramlocationsrelative()
{
    // The base is a file in the program folder; only its folder counts.
    const QString base = programfolder() + QStringLiteral("guide.INI");
    tsettings &s = settings();
    for (QString &location : s.stored)
        location = relativeifabsolute(base, location);
}
