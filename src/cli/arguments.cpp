/*
 * Turns a command's option specs into a QCommandLineParser and parses the arguments after the
 * command's name. It then enforces what the parser does not: single-valued options given once, and
 * the positional count limits. parse sets m_command first, and usageerror reads it. The accessors
 * only read the parser's state back, so they mean something only after parse.
 */
#include "arguments.h"

#include "command.h"

bool arguments::parse(const command &c, const QStringList &args)
{
    m_command = &c;
    for (const optionspec &o : c.options) {
        const QString name = QString::fromLatin1(o.name);
        // An option with a value gets that value's name; one without becomes a flag.
        m_parser.addOption(o.value
                ? QCommandLineOption(name, QString(), QString::fromLatin1(o.value))
                : QCommandLineOption(name));
    }
    if (c.passthrough)
        m_parser.setOptionsAfterPositionalArgumentsMode(
            QCommandLineParser::ParseAsPositionalArguments);
    // The parser skips the first entry as the program's name.
    if (!m_parser.parse(QStringList { QString::fromLatin1(c.name) } + args)) {
        const QStringList unknown = m_parser.unknownOptionNames();
        if (unknown.isEmpty()) {
            usageerror(); // a value missing, or one given to a flag
            return false;
        }
        // Only the first unknown option is reported. One-letter names get one dash, others two:
        // "x" becomes "-x", "all" becomes "--all".
        const QString &name = unknown.first();
        usageerror(QStringLiteral("onbekende optie '%1%2' voor %3")
                       .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name,
                           QString::fromLatin1(c.name)));
        return false;
    }
    bool ok = true;
    // Which of two values would count is anybody's guess.
    for (const optionspec &o : c.options)
        ok = ok && (!o.value || o.repeatable || values(o.name).size() <= 1);
    m_positional = m_parser.positionalArguments();
    // A maxpositional of -1 means no upper limit. With min 1 and max 2, zero or three positionals
    // fail.
    ok = ok && m_positional.size() >= c.minpositional
        && (c.maxpositional < 0 || m_positional.size() <= c.maxpositional);
    if (!ok)
        usageerror();
    return ok;
}

bool arguments::isset(const char *option) const
{
    return m_parser.isSet(QString::fromLatin1(option));
}

QString arguments::value(const char *option) const
{
    return m_parser.value(QString::fromLatin1(option));
}

QStringList arguments::values(const char *option) const
{
    return m_parser.values(QString::fromLatin1(option));
}

int arguments::usageerror(const QString &why) const
{
    if (!why.isEmpty())
        err(QStringLiteral("routello: ") + why);
    // The usage "pack [--all] …" is said as "pack verwacht [--all] …".
    const QString name = QString::fromLatin1(m_command->name);
    // This relies on the usage text starting with the command's name, since exactly name.size()
    // characters are dropped.
    return ::usageerror(
        name + QStringLiteral(" verwacht") + QString::fromUtf8(m_command->usage).mid(name.size()));
}
